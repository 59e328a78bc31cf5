/*
 * Runs the second level as a chain of wishes, where each served wish starts a pose and the end of
 * that pose posts the next wish. Nuvi first builds a plane from five sheets and parts and packs
 * it; then Rufo crawls in and asks for a random run of plays, and the present closes the level.
 * Picks and drops are declared once in the constructor and filtered by the open wish, while clip
 * callbacks and happy cases carry the story on. The two loop counters are shared by clips and
 * timers, so the reactions clear them before a new stretch begins. The xylophone is a close-up on
 * the level's second frame, with its own scoring.
 */
#include "Step2_Kinouting.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/Random.hpp"

#include <algorithm>
#include <array>

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

struct BarClip {
    const char* colour;
    int full;    // the frame that shows all its bars
    int playing; // the frame after it, whose light plays
};
// A colour's clip moves one frame for each bar laid: red has four loose bars, so from frame 1 it
// reaches 5, and its light is on 6. A change to LOOSE_BARS has to be matched here.
constexpr std::array<BarClip, 4> BARS{{{"red", 5, 6}, {"green", 4, 5}, {"pink", 3, 4}, {"blue", 2, 3}}};

CueTable level2Cues() {
    CueTable cues = outingCues();
    cues.add({{"hey", play(S::SOUND_HEY)},
              {"walk", play(S::SOUND_RUFOWALK)},
              {"piece", play(S::SOUND_DROPBOX)},
              {"gift", play(S::SOUND_GIFT)},
              {"plane", play(S::SOUND_PLANE)},
              {"seaSaw", play(S::SOUND_SEASAW)},
              {"bubbles", play(S::SOUND_BUBBLES)},
              {"bubble", play(S::SOUND_BUBBLE)},
              {"car", play(S::SOUND_CAR)},
              {"xylo", play(S::SOUND_XYLO)},
              {"xyloLoop", play(S::SOUND_XYLOLOOP)}});
    return cues;
}

LevelConstants level2() {
    LevelConstants c;
    c.number = 2;
    c.clock = 240;
    c.countsDown = false;
    c.barStep = 3;
    c.bonusFactor = 10;
    c.firstWishAfter = 5;
    c.happyPause = 20;
    // Rufo has no figure to step until he has crawled in.
    c.askers = {outingNuvi("nuvi1"), outingRufo("", {""}, true)};
    c.winClip = "nuvi2";
    c.winLabel = "endLaugh";
    c.steppingHomes = {"paper", "sheet", "gift2"};
    c.blanked = {"seasawMc", "nuvi2", "rufo2"};
    c.hidden = {"gift1", "gift2", "planePart"};
    c.zones = {"hitPaper", "hitGift", "hitPlace", "hitGift1", "hitSeasaw",
               "hitCar",   "hitred",  "hitgreen", "hitblue",  "hitpink"};
    c.cues = level2Cues();
    return c;
}

// For targets that must go on taking input after a drop, because a later step uses them again.
DropRule keepingTarget(DropRule rule) {
    rule.disablesTarget = false;
    return rule;
}

constexpr const char* LOOSE_BARS[] = {"blue1",  "pink1", "pink2", "green1", "green2",
                                      "green3", "red1",  "red2",  "red3",   "red4"};

} // namespace

Step2_Kinouting::Step2_Kinouting() : OutingLevel(level2()) {
    // Both timers count in the heroine's loop counter.
    xylophonePlays = addTimer("xylophonePlays", XYLO_PLAY_FRAMES, [this] { endXylo(); }).countingIn(loopCntH);
    nuviCallsRufo = addTimer("nuviCallsRufo", 10, [this] { send("nuvi2", "rufoDiag"); }).countingIn(loopCntH);
    // One pair of rules for each sheet number. The number is part of the wish, so only the pair of
    // the current round can match, and sheetPressed learns which pose to play.
    for (int n = 1; n <= 5; ++n) {
        const std::string sheet = std::to_string(n);
        addDrop(keepingTarget({.copy = "Dpaper",
                               .asker = "H",
                               .wish = "wantPaper" + sheet,
                               .target = "nuvi1.hit",
                               .then = [this, n] { sheetPressed(n); }}));
        addDrop(keepingTarget(
            {.copy = "Dpart", .asker = "H", .wish = "wantPart" + sheet, .target = "hitPaper", .then = [this] {
                 partAdded();
             }}));
    }
    addDrop({.copy = "Dbox", .asker = "H", .wish = "wantBox", .target = "hitGift", .then = [this] {
                 boxOnGift();
             }});
    addDrop({.copy = "Dplane", .asker = "H", .wish = "wantPlane", .target = "hitGift", .then = [this] {
                 planeInBox();
             }});
    addDrop({.copy = "Dbox", .asker = "H", .wish = "wantGift", .target = "hitGift1", .then = [this] {
                 giftGiven();
             }});
    addDrop(keepingTarget({.copy = "Dplane",
                           .asker = "M",
                           .wish = "wantPlane",
                           .target = "rufo2",
                           .then = [this] { planeToRufo(); },
                           .last = true}));

    carriedDrops();
    pickRows();

    // The label on Nuvi's clip when the happy pause ends chooses the next link. On "nuvi2",
    // "laugh1" comes from the seesaw, "laugh2" from the xylophone and "clap" from the bubbles or
    // the car. "endLaugh" has no case here, being the level's win label.
    addHappyCase({"nuvi1", exact("clap"), [this] { nuviClapEnds(); }});
    addHappyCase({"nuvi1", exact("laugh"), [this] { nuviLaughEnds(); }});
    addHappyCase({"nuvi2", exact("laugh1"), [this] { nuviLaugh1Ends(); }});
    addHappyCase({"nuvi2", exact("laugh2"), [this] { nuviLaugh2Ends(); }});
    addHappyCase({"nuvi2", exact("clap"), [this] { nuvi2ClapEnds(); }});
}

// resetPeraH and resetPeraM of this level also clear the loop counter of the asker's clips.
void Step2_Kinouting::resetH() {
    resetWish(asker("H"));
    loopCntH = 0;
}

void Step2_Kinouting::resetM() {
    resetWish(asker("M"));
    loopCntM = 0;
}

void Step2_Kinouting::both(const std::string& label) {
    // Both figures get the same label, so it has to exist on each of them.
    send("nuvi2", label);
    send("rufo2", label);
}

void Step2_Kinouting::decideFirstAction() {
    send("nuvi1", "surpriseDiag");
}

void Step2_Kinouting::wishOpened(Asker& a) {
    const std::string& wish = a.nextAction();
    if (a.row().suffix == "H") {
        if (wish == "openBox") pointHand(4);
        // The finished plane is picked up through this zone, which is why the zone opens with the
        // wish.
        if (wish == "wantPlane") zone("hitPaper", true);
        return;
    }
    if (wish == "openGift") pointHand(8);
    if (wish == "fr_seaSaw") zone("hitSeasaw", true);
    if (wish == "fr_bubble") pointHand(9);
    if (wish == "fr_car") {
        // Rufo himself is what the player lifts for the car, so his figure has to take input now.
        input("rufo2", true, false);
        pointHand(12);
    }
}

void Step2_Kinouting::actProp() {
    // Dresses the copy just lifted and opens the place it may be dropped on. The same copy can
    // serve two wishes, so the box is told apart by Nuvi's wish and the plane by the name it was
    // picked under.
    const std::string& copy = dragObject()->name;
    const Asker& h = asker("H");
    if (copy == "Dpaper") {
        // The stack is a stepping home and has already moved on: when it stands on frame 3, the
        // copy shows 2.
        dragObject()->gotoAndStop(mc("paper").currentFrame() - 1); // the sheet the stack showed
    } else if (copy == "Dpart") {
        dragObject()->gotoAndStop(mc("planePart").currentFrame());
        pointHand(2);
        zone("hitPaper", true);
    } else if (copy == "Dbox" && h.nextAction() == "wantBox") {
        zone("hitGift", true);
        pointHand(3);
    } else if (copy == "Dbox") {
        zone("hitGift1", true);
        pointHand(7);
    } else if (copy == "Dplane" && str() == "hitPaper") {
        // Only the plane from the assembly sheet needs a zone; the one out of the box goes
        // straight to Rufo's figure.
        zone("hitGift", true);
        pointHand(5);
    } else if (copy == "DxyloPart") {
        // Cuts the single digit at the end, so "green3" gives the label "green"; a two-digit bar
        // number would break this.
        dragObject()->gotoAndStop(str().substr(0, str().size() - 1)); // the bar's colour
        if (str() == "blue1") pointHand(11);
    }
}

// The glide home of a wrong drop has ended: the zones and hint hand of the wish go back.
void Step2_Kinouting::returned() {
    const std::string& copy = dragObject()->name;
    const Asker& h = asker("H");
    if (copy == "Dpart") {
        pointHand(1);
        zone("hitPaper", false);
    } else if (copy == "Dbox" && h.nextAction() == "wantBox") {
        zone("hitGift", false);
        pointHand(1);
    } else if (copy == "Dplane" && targetObject()->name == "sheet") {
        // The home tells the two planes apart: only the one from "sheet" had opened this zone.
        zone("hitGift", false);
        pointHand(1);
    } else if (copy == "DxyloPart" && dragObject()->currentFrame() == 1) {
        pointHand(10);
    }
}

// The picks: the sheets, parts, box and plane while their wish is open (the plane off the assembly sheet,
// later out of the box in front of Rufo), the gift boxes and the plays
// Rufo asks for (each scoring two bar frames), Nuvi and Rufo lifted, and the xylophone's loose bars, the
// blue one first.
void Step2_Kinouting::pickRows() {
    // The number is read at each check, not when the row is built: with `partCnt` at 3 the stack
    // answers to "wantPaper3" only.
    const auto wantsNext = [this](const char* wish) {
        return [this, wish] { return wants(asker("H"), wish + std::to_string(partCnt)); };
    };
    addPicks({
        {.name = "paper", .when = wantsNext("wantPaper"), .copy = "Dpaper"},
        {.name = "planePart", .when = wantsNext("wantPart"), .copy = "Dpart"},
        {.name = "gift3", .when = whileOpen("H", "wantBox"), .copy = "Dbox"},
        {.name = "gift3", .when = whileOpen("H", "wantGift"), .copy = "Dbox"},
        {.name = "hitPaper", .when = whileOpen("H", "wantPlane"), .copy = "Dplane", .home = "sheet"},
        {.name = "hitGift1", .when = whileOpen("M", "wantPlane"), .copy = "Dplane", .home = "gift2"},
        {.name = "gift1",
         .asker = "H",
         .wish = "openBox",
         .when = [this] { return frameIs("gift1", 1); },
         .tap = [this] { boxOpening(); }},
        {.name = "hit", .when = whileOpen("H", "pickMe"), .tap = [this] { nuviLifted(); }},
        {.name = "gift2",
         .asker = "M",
         .wish = "openGift",
         .when = [this] { return frameIs("gift2", 1); },
         .tap = [this] { giftOpened(); }},
        {.name = "hitSeasaw",
         .asker = "M",
         .wish = "fr_seaSaw",
         .tap = [this] { seesawPlayed(); },
         .barStep = 2},
        {.name = "bubbleMc1",
         .asker = "M",
         .wish = "fr_bubble",
         .tap = [this] { bubblesPlayed(); },
         .barStep = 2},
        {.name = "rufo2", .when = whileOpen("M", "fr_car"), .tap = [this] { rufoLifted(); }},
        {.name = "xylo", .asker = "M", .wish = "fr_xylo", .tap = [this] { xyloOpened(); }, .barStep = 2},
    });
    for (const char* bar : LOOSE_BARS) {
        // Until layBar sets `xyloFlag` with the first bar laid, no bar but "blue1" can be picked
        // up.
        const bool first = std::string(bar) == "blue1";
        addPick({.name = bar, .when = [this, first] { return first || xyloFlag; }, .copy = "DxyloPart"});
    }
}

// The carried characters' drops ask for the wish alone: their bubbles closed when they were lifted. Both
// are served before their copy is let go. Then the xylophone's bars, each on its colour's place. Tried
// after the level's other drops.
void Step2_Kinouting::carriedDrops() {
    DropRule nuviDown{.copy = "Dnuvi", .asker = "H", .wish = "pickMe", .target = "hitPlace", .then = [this] {
                          nuviSetDown();
                      }};
    DropRule rufoInCar{.copy = "Drufo", .asker = "M", .wish = "fr_car", .target = "hitCar", .then = [this] {
                           rufoInTheCar();
                       }};
    rufoInCar.barStep = 2;
    // addDrop gets each rule after these changes. As the copy is kept, the reactions have to
    // remove it themselves.
    for (DropRule* rule : {&nuviDown, &rufoInCar}) {
        rule->disablesTarget = false;
        rule->atOpenBubble = false;
        rule->keepsCopy = true;
        addDrop(*rule);
    }
    for (const auto& bar : BARS) {
        const std::string colour = bar.colour;
        DropRule laid{
            .copy = "DxyloPart", .target = "hit" + colour, .then = [this, colour] { layBar(colour); }};
        // actProp gave the copy its colour as label, so a red bar over "hitgreen" finds no rule.
        // `isXylo` limits this to the close-up, until the last bar is laid.
        laid.when = [this, colour] { return isXylo && dragObject()->currentLabel() == colour; };
        addDrop(keepingTarget(laid));
    }
}

// The picks' and drops' reactions, in the order of the rows.

void Step2_Kinouting::boxOpening() {
    resetH();
    send("nuvi1", "lookDown");
    mc("gift1.mc").gotoAndPlay(2);
}

void Step2_Kinouting::nuviLifted() {
    send("nuvi1", "blank");
    // Without a current clip her mood ladder has nothing to step while she is carried.
    setCurrent("H", "");
    carry("Dnuvi");
    // She may have been lifted in any mood, so every looping mood sound is stopped, whichever was
    // playing.
    playEffects("stopCry");
    playEffects("stopSob");
    stopEffect(S::SOUND_WATCH);
    stopEffect(S::SOUND_TENSED);
    resetH();
    show("gift1", false);
    zone("hitPlace", true);
    pointHand(6);
}

void Step2_Kinouting::giftOpened() {
    Asker& m = asker("M");
    resetM();
    send("nuvi2", "normal");
    send("rufo2", "lookBox");
    send("gift2", 2);
    zone("hitGift1", true);
    setWish(m, "wantPlane"); // his bubble opens when the look at the box is over
}

void Step2_Kinouting::seesawPlayed() {
    zone("hitSeasaw", false);
    resetM();
    // Both figures are blanked while the seesaw clip plays; seaSawDone puts that clip back on
    // frame 1 and gives them their labels again.
    both("blank");
    loopCntH = 0;
    send("seasawMc", 2);
}

void Step2_Kinouting::bubblesPlayed() {
    resetM();
    pointHand(1);
    show("bubbleMc1", false);
    resetH();
    send("nuvi2", "bubbleAnim");
    send("rufo2", "lookNuvi");
}

void Step2_Kinouting::rufoLifted() {
    resetM();
    send("rufo2", "blank");
    carry("Drufo");
    pointHand(13);
    zone("hitCar", true);
}

void Step2_Kinouting::xyloOpened() {
    // Closes Rufo's wish before the view changes. Nothing is posted until endXylo has returned to
    // frame 1 and its happy pause is over.
    resetM();
    both("blank");
    loopCntH = 0;
    resetH();
    setCurrent("H", ""); // her ladder rests during the close-up
    gotoAndStop(2);
    pointHand(10);
    for (const auto& bar : BARS)
        zone(std::string("hit") + bar.colour, true);
    isXylo = true;
}

void Step2_Kinouting::nuviSetDown() {
    // The drop rule keeps the copy, so it is removed here, before the figure at the new place
    // appears.
    removeDragObject();
    zone("hitPlace", false);
    // From here on her ladder steps the second figure; the first stays blank.
    setCurrent("H", "nuvi2");
    send("nuvi2", "normal");
    show("gift3", true);
    // Clears the counter before the timer that counts in it starts.
    resetH();
    nuviCallsRufo.start();
}

void Step2_Kinouting::rufoInTheCar() {
    removeDragObject();
    pointHand(1);
    send("car", 2);
    playEffects("car");
    zone("hitCar", false);
    send("nuvi2", "turnAnim");
}

// A bar laid on its colour's place: a step of the bar of its own, no asker's wish.
void Step2_Kinouting::layBar(const std::string& colour) {
    // Every bar scores two steps at once, whether or not it is the last.
    scoreWithoutWish(2);
    pointHand(1);
    xyloFlag = true;
    ++xyloCnt;
    step("xyloMc." + colour + "Mc");
    playEffects("xylo");
    // Everything below runs once, with the last bar.
    if (xyloCnt < XYLO_BARS) return;
    isXylo = false;
    loopCntH = 0;
    // Has to come before decideMcToPlay, which returns at once when this timer is not set going.
    xylophonePlays.start();
    // The light clips are on the frame after the full one, so all colours move there before the
    // first light is chosen.
    for (const auto& bar : BARS)
        send(std::string("xyloMc.") + bar.colour + "Mc", bar.playing);
    decideMcToPlay();
    playEffects("xyloLoop");
}

void Step2_Kinouting::endXylo() {
    // Undoes the close-up: the timer and loop sound stop, the bars leave their light frames, and
    // the level returns to frame 1 with the colour zones closed.
    xylophonePlays.stop();
    stopEffect(S::SOUND_XYLOLOOP);
    loopCntH = 0;
    for (const auto& bar : BARS)
        send(std::string("xyloMc.") + bar.colour + "Mc", bar.full);
    gotoAndStop(1);
    for (const auto& bar : BARS)
        zone(std::string("hit") + bar.colour, false);
    send("xylo", 2);
    send("rufo2", "laugh");
    send("nuvi2", "laugh2");
    // Gives her ladder back the figure that xyloOpened took away.
    setCurrent("H", "nuvi2");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

// The play bag: the four plays in random order, then the seesaw, bubbles and car in random order.
void Step2_Kinouting::decideRandom() {
    // The refill leaves out the xylophone, so it can come only from the bag that crawlDone fills,
    // and at most once.
    if (!bag_ || bag_->remaining().empty())
        bag_.emplace(std::vector<std::string>{"seaSaw", "bubble", "car"}, 0);
    if (randCnt < PLAY_WISHES) {
        ++randCnt;
        // The drawn word becomes part of the wish: "car" is posted as "fr_car". Bag words and the
        // wishes in the pick and drop rows must therefore agree letter for letter.
        post(asker("M"), "fr_" + bag_->draw());
        return;
    }
    // Once PLAY_WISHES plays have been asked for, the turn passes to Nuvi, whose bubble is moved
    // before the wish is posted.
    setBubblePos(asker("H"), 640, 250);
    post(asker("H"), "wantGift");
}

// Lights a bar other than the one lit last; every four lightings from a fresh bag light each bar once.
void Step2_Kinouting::decideMcToPlay() {
    // Lights may be asked for only while the xylophone timer runs.
    if (!xylophonePlays) return;
    if (lights_.empty())
        for (const auto& bar : BARS)
            lights_.push_back(std::string(bar.colour) + "Mc");
    auto drawn = [this] {
        const int n = static_cast<int>(lights_.size());
        // A draw of 0.6 with four bars left gives 2.4, cut to index 2. The upper limit keeps a
        // draw that rounds up to the size inside the list.
        return lights_[static_cast<std::size_t>(
            std::min(n - 1, static_cast<int>(rt::Random::shared().next() * n)))];
    };
    // Without this test the loop below would never end if the list held nothing but the bar lit
    // last.
    if (std::none_of(lights_.begin(), lights_.end(), [this](const std::string& b) { return b != xyloMc1; }))
        return;                             // only the bar lit last is left: nothing else could come
    if (xyloMc1.empty()) xyloMc1 = drawn(); // the very first draw only counts as the bar lit last
    std::string next;
    // A redraw can be needed after a refill, when the bar lit last is back in the list, and after
    // the very first draw, which is not removed from it. Otherwise that bar has already been
    // erased.
    do {
        next = drawn();
    } while (next == xyloMc1);
    xyloMc1 = next;
    lights_.erase(std::find(lights_.begin(), lights_.end(), next));
    mc("xyloMc." + next + ".mc").play();
}

// Clip callbacks.

void Step2_Kinouting::surpriseDiagDone() {
    send("nuvi1", "normal");
    // The number is fixed here, while the stack checks `partCnt`, so the counter has to stand at 1
    // when the level opens.
    post(asker("H"), "wantPaper1");
}

void Step2_Kinouting::pressDone() {
    // Brings back the table that sheetPressed hid for the pressing pose.
    show("table1", true);
    send("nuvi1", "normal");
    post(asker("H"), "wantPart" + std::to_string(partCnt));
}

void Step2_Kinouting::lookSheetDone() {
    // Counts finished rounds: going from 2 to 3 posts "wantPaper3", and going from 5 to 6 ends the
    // building, as there are rules for five sheets only.
    if (++partCnt == 6) {
        send("nuvi1", "clap");
        playEffects("clap");
        startHappy();
        return;
    }
    send("nuvi1", "normal");
    post(asker("H"), "wantPaper" + std::to_string(partCnt));
}

void Step2_Kinouting::boxOpened() {
    resetH();
    send("nuvi1", "normal");
    post(asker("H"), "wantPlane");
}

void Step2_Kinouting::giftDroped() {
    send("gift1", 1);
    send("gift1.mc", 1);
    send("nuvi1", "laugh");
    playEffects("laugh");
    startHappy();
}

void Step2_Kinouting::rufoDiagDone() {
    send("nuvi2", "normal");
    mc("rufo1").gotoAndPlay(2);
    playEffects("walk");
}

void Step2_Kinouting::crawlDone() {
    send("rufo1", 1);
    stopEffect(S::SOUND_RUFOWALK);
    send("rufo2", "normal");
    // Rufo's row was made without a clip, so his ladder starts to have a figure here.
    setCurrent("M", "rufo2");
    // Filled before decideRandom, which would otherwise find no bag and make one without the
    // xylophone.
    bag_.emplace(std::vector<std::string>{"seaSaw", "bubble", "xylo", "car"}, 0);
    decideRandom();
}

void Step2_Kinouting::surpriseDone() {
    send("nuvi2", "normal");
    send("rufo2", "lookBox");
    setWish(asker("M"), "openGift");
}

void Step2_Kinouting::planeDone() {
    send("rufo2", "laugh");
    // The win label goes on "nuvi2" before the happy pause starts, and the bar is filled whatever
    // the score so far.
    send("nuvi2", "endLaugh");
    setBar(100);
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

void Step2_Kinouting::seaSawDone() {
    send("seasawMc", 1);
    // The label is set before startHappy because it selects the reaction that follows, here
    // nuviLaugh1Ends.
    send("nuvi2", "laugh1");
    send("rufo2", "laugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

void Step2_Kinouting::bubbleDone() {
    // The car ends on the same label, so both plays go on through nuvi2ClapEnds.
    send("nuvi2", "clap");
    send("rufo2", "laugh");
    send("bubbleMc", 1);
    show("bubbleMc1", true);
    playEffects("mLaugh");
    playEffects("clap");
    startHappy();
}

void Step2_Kinouting::carDone() {
    stopEffect(S::SOUND_CAR);
    send("car", 1);
    send("nuvi2", "clap");
    send("rufo2", "laugh");
    playEffects("clap");
    playEffects("mLaugh");
    startHappy();
}

void Step2_Kinouting::bubblesBlown() {
    mc("rufo2").gotoAndStop("bubbleAnim");
    mc("bubbleMc").gotoAndStop(2);
}

void Step2_Kinouting::partAdded() {
    resetH();
    // The assembly sheet moves one frame for each part, so it shows the plane as far as it is
    // built.
    step("sheet");
    send("nuvi1", "lookSheet");
}

void Step2_Kinouting::boxOnGift() {
    resetH();
    // The box was hidden from the start of the level; it has to be visible and take input before
    // the wish to open it is posted.
    show("gift1", true);
    input("gift1", true, false);
    send("nuvi1", "normal");
    post(asker("H"), "openBox");
}

void Step2_Kinouting::planeInBox() {
    // The plane has left the assembly sheet for good, so the zone it was picked from closes.
    zone("hitPaper", false);
    resetH();
    send("gift1", 2);
    send("nuvi1", "lookDown");
}

void Step2_Kinouting::giftGiven() {
    resetH();
    // The second box appears in the same way as the first, but its wish is Rufo's and waits for
    // surpriseDone.
    show("gift2", true);
    input("gift2", true, false);
    send("nuvi2", "surpriseDiag");
    send("rufo2", "lookNuvi");
}

void Step2_Kinouting::planeToRufo() {
    allowPicks(false); // nothing more to pick up in this level
    resetM();
    zone("hitGift1", false);
    send("rufo2", "planeAnim");
    send("nuvi2", "lookRufo");
}

void Step2_Kinouting::sheetPressed(int n) {
    if (n == 1) {
        // The first sheet sets the bar, without the heart's pulse.
        setBar(12);
        send("gameBar.heartMc", 1);
    }
    resetH();
    show("table1", false);
    // Sheets 1 to 3 share one pose; sheet 4 takes "pressAnim1" and sheet 5 "pressAnim2".
    send("nuvi1", n <= 3 ? "pressAnim" : n == 4 ? "pressAnim1" : "pressAnim2");
}

void Step2_Kinouting::nuviClapEnds() {
    stopEffect(S::SOUND_CLAP);
    send("nuvi1", "normal");
    resetH();
    post(asker("H"), "wantBox");
}

void Step2_Kinouting::nuviLaughEnds() {
    playEffects("stopLaugh");
    send("nuvi1", "normal");
    // The wish just served is cleared before the next one is posted; the other happy reactions
    // keep this order too.
    resetH();
    post(asker("H"), "pickMe");
}

void Step2_Kinouting::nuviLaugh1Ends() {
    playEffects("stopLaugh");
    both("normal");
    resetH();
    decideRandom();
}

void Step2_Kinouting::nuviLaugh2Ends() {
    playEffects("stopLaugh");
    both("normal");
    resetH();
    resetM();
    decideRandom();
}

void Step2_Kinouting::nuvi2ClapEnds() {
    stopEffect(S::SOUND_CLAP);
    both("normal");
    resetH();
    // Rufo's side is cleared as well, since decideRandom may post his next play at once.
    resetM();
    decideRandom();
}

} // namespace cw::kinouting
