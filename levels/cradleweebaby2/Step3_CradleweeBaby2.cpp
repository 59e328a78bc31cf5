/*
 * Drives a play level as a chain of wishes shown in a speech bubble. The constructor registers
 * drop, tap and pick rules once, and each rule is guarded by the wish it answers, so the label
 * standing in the bubble is the level's real state. A reaction usually changes a clip's pose, and
 * the clips call back into the public methods, which count progress and put up the next wish. The
 * counters for corners, throws and small pillows decide when one section gives way to the next.
 * Wish labels, zone names and clip paths are plain strings that have to agree across the rules,
 * SetHand() and the reactions.
 */
#include "Step3_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

#include <algorithm>
#include <utility>

namespace cw::cradleweebaby2 {

namespace {

using S = CradleweeBaby2Sounds;

LevelConstants level3() {
    LevelConstants c = CradleweeBaby2Level::constants(3, 10, "nuvi3");
    c.barStep = 3;
    // The suffix "G" is the key by which grannyWaits() and the hitgranny tap address this asker,
    // so a change here has to be made there too. Her wishes stand in their own bubble, ghint,
    // apart from Nuvi's hint.
    c.askers.push_back(AskerRow{.suffix = "G",
                                .bubble = "ghint",
                                .clip = "granny1",
                                .tick = "charReaction",
                                .period = 70,
                                .ladder = {to(exact("normal"), "tense", "", When::Called),
                                           nextFrame(contains("Expnormal"), "", When::Called)},
                                .bubbleDelay = 30,
                                .runs = TickRuns::EveryFrame,
                                .costsBar = false});
    // These strings are matched by name with the ones given to zone(), liftNuvi() and the drop
    // rules; nothing ties them together at compile time.
    c.zones = {"hitcenter",  "hitfloor", "hitfloor1", "hitballdrop", "hitgiftdrop",
               "hitnuvisit", "hittoy",   "hitbed",    "pipe"};
    // The keys are the names handed to playEffects(), such as "swish" in ballThrown(), so renaming
    // a cue means changing both ends.
    c.cues.add({{"no", play(S::SOUND_NO)},
                {"wow", play(S::SOUND_WOW)},
                {"wellDone", play(S::SOUND_WELLDONE)},
                {"good", play(S::SOUND_GOOD)},
                {"hiNuvi", play(S::SOUND_GRANNYHI)},
                {"rightSelect", play(S::SOUND_RIGHTSELECTION)},
                {"wrongSelect", play(S::SOUND_WRONGSELECTION)},
                {"ballHit2", play(S::SOUND_BALLHIT2)},
                {"ballHit", play(S::SOUND_BALLHIT)},
                {"ballToss2", play(S::SOUND_BALLTOSS2)},
                {"swish", play(S::SOUND_SWISH)},
                {"grannyLaugh", play(S::SOUND_GRANNYLAUGH)},
                {"whatHappened", play(S::SOUND_WHATHAPPENED)},
                {"BallPass", play(S::SOUND_BALLPASS)},
                {"HToy", play(S::SOUND_HTOY)},
                {"jump", play(S::SOUND_JUMP)},
                {"rightDrop", play(S::SOUND_RIGHTDROP)},
                {"goodWork", play(S::SOUND_GOODWORK)},
                {"cribToy", play(S::SOUND_CRIBTOY)},
                {"grannyYes", play(S::SOUND_GRANNYYES)},
                {"niceGift", play(S::SOUND_NICEGIFT)},
                {"ready", play(S::SOUND_READY)}});
    return c;
}

// drops() adds one rule per entry in this order, from gym.spillow4 down to gym.spillow1, so the
// order matters where a pillow lies over two slots.
const char* const PILLOW_SLOTS[] = {"gym.spillow4", "gym.spillow3", "gym.spillow2", "gym.spillow1"};

} // namespace

// The rules built here capture this, so they hold only while the object stays at the same address.
// The order in which they are registered is not the order of play: the open wish decides which of
// them apply.
Step3_CradleweeBaby2::Step3_CradleweeBaby2() : CradleweeBaby2Level(level3()) {
    drops();
    taps();
    picks();
}

// Empties the stage and then starts the first errand. A name that finds no clip is passed over.
void Step3_CradleweeBaby2::levelSetInitState() {
    for (const char* name : {"granny1",
                             "granny2",
                             "crib",
                             "nuvi3",
                             "nuvi1",
                             "nuvi2",
                             "gym",
                             "bpillow",
                             "drag_spillow1",
                             "drag_spillow2",
                             "drag_spillow3",
                             "drag_spillow4",
                             "toy",
                             "bed",
                             "pipe",
                             "ball",
                             "b1",
                             "b2",
                             "b3",
                             "wball12",
                             "wball2",
                             "gift",
                             "gym.bed",
                             "gym.pipe1",
                             "gym.pipe2",
                             "gym.bpillow",
                             "gym.toy",
                             "gym.spillow1",
                             "gym.spillow2",
                             "gym.spillow3",
                             "gym.spillow4",
                             "ball2",
                             "wball3"})
        if (auto* c = findClip(name)) c->gotoAndStop("blank");
    // The current baby has to be set before getOrder(), which places the bubble by asking babyIs()
    // where she stands.
    setCurrentBaby("nuvi");
    SetHand();
    getOrder();
}

// True once the bubble is visible, has played through to its "end" label and carries this wish.
// While it is still opening, or when it is hidden, the answer is false even if the label already
// matches.
bool Step3_CradleweeBaby2::open(const std::string& wish) const {
    auto* bubble = findClip("hint");
    return bubble && bubble->visible && bubble->currentLabel() == "end" && hintLabel() == wish;
}

// Compares clip identity, not names: the clip found at the path has to be the very object Nuvi's
// row currently uses. A path that finds nothing gives false.
bool Step3_CradleweeBaby2::babyIs(const std::string& path) {
    auto* c = findClip(path);
    return c && nuvi().current().get() == c;
}

// Draws the next play corner and puts up its wish. The bubble follows Nuvi's present clip: x 400
// over nuvi, 250 over nuvi1 and 110 over nuvi2. The painting branch has no nuvi2 case because it
// is the painting itself that moves her to nuvi2.
void Step3_CradleweeBaby2::getOrder() {
    const std::string corner = draw(orderArray);
    if (corner == "painting") {
        resetHint();
        showHint("h_nuvipaint"); // over her where she stands, its tail down at her
        if (babyIs("nuvi")) setHintPos(400, 205);
        if (babyIs("nuvi1")) setHintPos(250, 215);
        zone("hitfloor", true);
    } else if (corner == "basketball") {
        resetHint();
        showHint("h_nuvibasketball");
        if (babyIs("nuvi2"))
            setHintPos(110, 215);
        else if (babyIs("nuvi1"))
            setHintPos(250, 215);
        else
            setHintPos(400, 205);
        zone("hitfloor1", true);
    }
}

// Counts finished corners. The first call makes the count 1 and asks for another corner; the
// second makes it 2 and calls her to the middle instead. By then she stands at nuvi1 or nuvi2,
// depending on which corner came last, so only those two bubble positions are needed.
void Step3_CradleweeBaby2::checkComplete() {
    if (++totalToyCount < 2) {
        getOrder();
        return;
    }
    orderArray.clear();
    resetHint();
    showHint("h_nuvi2");
    if (babyIs("nuvi1")) setHintPos(250, 215);
    if (babyIs("nuvi2")) setHintPos(110, 215);
    zone("hitcenter", true);
}

// A throw is armed: its outcome is drawn now and waits, unseen, in the bubble's child.
void Step3_CradleweeBaby2::getActOrder() {
    // checkActComplete() empties the list after the last throw, and without this return the size()
    // - 1 below would wrap round to a huge index.
    if (actArray.empty()) return;
    // Scales the random number to an index: with three outcomes, 0.5 gives 1.5, cut to 1, which is
    // h_wrong1. The min keeps the index at 2 even if the product reached 3. The entry is not
    // removed, so the same outcome can come up in more than one throw.
    const auto index =
        std::min(static_cast<std::size_t>(rt::Random::shared().next() * static_cast<double>(actArray.size())),
                 actArray.size() - 1);
    hiddenWish(actArray[index]);
    pointHand("hand_balldrop");
}

// Closes one throw. After the first and second the ball has to be fetched again; the third clears
// the outcomes and the markers and leads on to Granny.
void Step3_CradleweeBaby2::checkActComplete() {
    if (++totalActCount < 3) {
        resetHint();
        showHint("h_pickball");
        setHintPos(400, 205); // over Nuvi at the throw spot
        return;
    }
    actArray.clear();
    for (const char* b : {"b1", "b2", "b3"})
        send(b, "blank");
    // missed() leaves a rolled ball on frame 1, and picking it up sends it to "blank". A ball
    // still on frame 1 here was missed on the last throw and has to be put away first; otherwise
    // Granny comes at once.
    if (clip("wball2").currentFrame() == 1 || clip("wball12").currentFrame() == 1) {
        showHint("h_wball");
    } else {
        send("granny1", "come");
        playEffects("appear");
    }
}

// Fills the marker of the current throw: on attempt 2, b2 goes to frame 2 and b2.mark to frame 1
// for a catch or 2 for a miss. The range check keeps the index within the three-entry arrays, so a
// call before the first throw or after the third does nothing.
void Step3_CradleweeBaby2::mark(bool caught) {
    if (hitAttempt < 1 || hitAttempt > 3) return;
    static const char* const markers[] = {"b1", "b2", "b3"};
    static const char* const marks[] = {"b1.mark", "b2.mark", "b3.mark"};
    send(markers[hitAttempt - 1], 2);
    send(marks[hitAttempt - 1], caught ? 1 : 2);
}

// Frame 1 shows the ball where it rolled, which is what checkActComplete() looks for afterwards.
// The flag only swaps the order of Nuvi's face and the sound; both happen either way.
void Step3_CradleweeBaby2::missed(const std::string& ball, bool reactionFirst) {
    send(ball, 1);
    if (reactionFirst) negativeExpression();
    playEffects("wrongSelect");
    if (!reactionFirst) negativeExpression();
    mark(false);
}

// The list is rebuilt on each call, so both faces are available every time. With no current baby
// nothing is drawn.
void Step3_CradleweeBaby2::positiveExpression() {
    std::vector<std::string> faces{"hurrayExp", "yeahExp"};
    if (auto* baby = currentBaby()) baby->gotoAndStop(draw(faces));
}

void Step3_CradleweeBaby2::negativeExpression() {
    std::vector<std::string> faces{"no", "wrong"};
    if (auto* baby = currentBaby()) baby->gotoAndStop(draw(faces));
}

// Answers according to the wish still standing in the bubble, so it has to run before the next
// wish replaces it. For the small pillows she goes back to "normal" until dropCount reaches 4;
// then the bubble is hidden and the thumbs pose replaces the normal one.
void Step3_CradleweeBaby2::afterDrop() {
    const std::string wish = hintLabel();
    if (wish == "h_bed") {
        playEffects("laugh");
        send("nuvi3", "laughsit");
    } else if (wish == "h_pillow") {
        playEffects("wow");
        send("nuvi3", "wow");
    } else if (wish == "h_pipe") {
        playEffects("clap");
        send("nuvi3", "clap");
    } else if (wish == "h_toy") {
        playEffects("hurray");
        send("nuvi3", "hurray");
    } else if (wish == "h_spillow") {
        send("nuvi3", "normal");
        if (dropCount == 4) {
            clip("hint").visible = false;
            send("nuvi3", "thumbs");
        }
    }
}

// Each row names the carried copy, its label where one copy stands for many things, the asker, the
// wish, the target and the reaction. The final flag tells whether the target stops taking drops
// afterwards: spots used for one step pass true, while Nuvi and the gym pass false.
void Step3_CradleweeBaby2::drops() {
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_nuvipaint", "hitfloor1", [this] { paintingBegins(); }, true));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_nuvibasketball", "hitfloor", [this] { backForTheBall(); }, true));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_nuvi2", "hitcenter",
        [this] {
            setCurrentBaby("nuvi");
            send("nuvi", "askplay");
        },
        true));
    addDrop(guardedDrop(
        "Dobject", "drag_ball", "H", "h_ball", "nuvi1.hitnuvi1",
        [this] {
            playEffects("swish");
            send("nuvi1", "ball throw");
        },
        false));
    addDrop(guardedDrop(
        "Dobject", "drag_ball", "H", "h_ball1", "hitballdrop", [this] { throwsBegin(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_ball", "H", "h_pickball", "hitballdrop", [this] { ballAtTheThrowSpot(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_ball", "H", "h_wball", "hitfloor1", [this] { grannyComes(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_gift", "H", "h_gift", "nuvi.hitnuvi", [this] { send("nuvi", "opengift"); }, false));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_sit", "hitnuvisit", [this] { seatedByTheBed(); }, true));
    // Shared shape for the gym parts that only turn the gym to a new label and make Nuvi look. The
    // inner lambda copies gymLabel because it outlives this call. The last argument works out the
    // closing flag from the name: "hitbed" and "hittoy" begin with "hit" and close after the drop,
    // while "gym" stays open for later parts.
    const auto gymPart = [this](const std::string& label, const std::string& wish, const std::string& target,
                                const std::string& gymLabel) {
        addDrop(guardedDrop(
            "Dobject", label, "H", wish, target,
            [this, gymLabel] {
                send("gym", gymLabel);
                send("nuvi3", "lookbed");
            },
            target.rfind("hit", 0) == 0));
    };
    gymPart("drag_bed", "h_bed", "hitbed", "bed");
    gymPart("drag_pipe", "h_pipe", "gym", "pipe2");
    gymPart("drag_toy", "h_toy", "hittoy", "toy");
    DropRule pillow = guardedDrop(
        "Dobject", "drag_pillow", "H", "h_pillow", "gym.bpillow", [this] { pillowLaid(); }, false);
    // Alpha doubles as the record of what has been laid: pillowLaid() sets it to 1, after which
    // this condition fails and the place takes no second pillow.
    pillow.when = [this] { return clip("gym.bpillow").alpha < 1; };
    addDrop(pillow);
    addDrop(guardedDrop(
        "Dobject", "drag_candy", "H", "h_candy", "nuvi3.hitnuvi", [this] { send("nuvi3", "candy"); }, false));
    addDrop(guardedDrop(
        "Drufo", "", "H", "h_rufo", "gym.hitgym", [this] { rufoInTheGym(); }, false));
    // The small pillows: each fills the first empty slot it lies over, which then takes no input.
    for (const char* path : PILLOW_SLOTS) {
        DropRule slot = guardedDrop(
            "Dobject", "drag_spillow", "", "", path, [this, path] { smallPillowLaid(path); }, true);
        // This condition carries the wish check itself, since the row above was given an empty
        // asker and wish. The slot is looked up at each test, and one that cannot be found simply
        // refuses the drop.
        slot.when = [this, path] {
            auto* s = findClip(path);
            return wishIs("h_spillow") && s && s->alpha < 1;
        };
        addDrop(slot);
    }
}

// Registers the taps that answer a wish directly, without anything being carried.
void Step3_CradleweeBaby2::taps() {
    // Taps on what the open wish names.
    addTap({.name = "hitgranny", .asker = "G", .wish = "h_granny", .then = [this] {
                playEffects("appear");
                send("granny1", "go");
            }});
    addTap({.name = "cribtoy", .asker = "H", .wish = "h_cribtoy", .then = [this] { cribToyPlays(); }});
    addTap({.name = "hittoy", .asker = "H", .wish = "h_toyclick", .then = [this] { gymToyPlays(); }});
    // A throw: its drawn outcome waits, unseen, in the bubble's child; the tap that laid the ball does not
    // also throw it.
    const std::pair<const char*, const char*> throws[] = {
        {"h_right", "ball catch"}, {"h_wrong1", "ball catch1"}, {"h_wrong2", "ball catch2"}};
    // The wish and pose are copied into the lambdas because the array and the loop variables are
    // gone once taps() returns, while the string literals they point to remain. atOpenBubble is
    // false since the drawn outcome never shows in an open bubble; the label alone has to match.
    for (const auto& [wish, catchPose] : throws)
        addTap({.name = "ball",
                .asker = "H",
                .wish = wish,
                .then = [this, pose = catchPose] { ballThrown(pose); },
                .when = [this, w = wish] { return hintLabel() == w && !armedThisTap_; },
                .atOpenBubble = false});
}

// What the open wish lets the player lift: Nuvi to her next place, the ball, Granny's gift, the gym's parts
// and Rufo.
void Step3_CradleweeBaby2::picks() {
    const std::pair<const char*, const char*> moves[] = {{"h_nuvipaint", "hitfloor1"},
                                                         {"h_nuvibasketball", "hitfloor"},
                                                         {"h_nuvi2", "hitnuvisit"},
                                                         {"h_sit", "hitnuvisit"}};
    // Three hit areas times four wishes make twelve rules, so Nuvi can be lifted from whichever
    // clip she stands in. The wish alone chooses the zone that receives her.
    for (const char* name : {"hitnuvi", "hitnuvi1", "hitnuvi2"})
        for (const auto& [wish, dropZone] : moves)
            addPick({.name = name, .when = whileOpen("H", wish), .tap = [this, z = dropZone] {
                         liftNuvi("", z);
                     }});
    for (const char* ball : {"ball1", "ball2"})
        for (const char* wish : {"h_ball", "h_ball1"})
            addPick({.name = ball, .when = lying(ball, wish), .tap = [this, ball] { ballTaken(ball, ""); }});
    // Lets the ball be taken out of Nuvi's hands after a catch. The pose has to contain "ball" and
    // also begin with "Exp": "ball catch" itself fails the second test, so the ball cannot be
    // lifted while the catch still plays.
    addPick({.name = "hitnuvi",
             .when =
                 [this, open = whileOpen("H", "h_pickball")] {
                     const std::string pose = clip("nuvi").currentLabel();
                     return open() && pose.find("ball") != std::string::npos && pose.rfind("Exp", 0) == 0;
                 },
             .tap = [this] { ballTakenFromNuvi(); }});
    // The ball is fetched from where it rolled, not from the other spot.
    for (const char* ball : {"wball12", "wball2"}) {
        // The same rolled ball goes to different places: back to the throw spot while throws
        // remain, or to hitfloor1 once they are over. Each zone is named here because an earlier
        // drop there closed it, and ballTaken() has to open it again.
        addPick({.name = ball, .when = lying(ball, "h_pickball"), .tap = [this, ball] {
                     ballTaken(ball, "hitballdrop");
                 }});
        addPick({.name = ball, .when = lying(ball, "h_wball"), .tap = [this, ball] {
                     ballTaken(ball, "hitfloor1");
                 }});
    }
    addPick({.name = "gift", .when = whileOpen("H", "h_gift"), .tap = [this] {
                 send("gift", "blank");
                 pickUp("drag_gift");
             }});
    for (const char* part : {"bed", "pipe"})
        addPick({.name = part, .when = whileOpen("H", std::string("h_") + part), .tap = [this, part] {
                     send(part, "blank");
                     pickUp(std::string("drag_") + part);
                 }});
    // All four pillows share one wish, so any of them may be taken first.
    for (const char* pillow : {"drag_spillow1", "drag_spillow2", "drag_spillow3", "drag_spillow4"})
        addPick({.name = pillow, .when = whileOpen("H", "h_spillow"), .tap = [this, pillow] {
                     smallPillowTaken(pillow);
                 }});
    addPicks({
        {.name = "bpillow", .when = whileOpen("H", "h_pillow"), .tap = [this] { pillowTaken(); }},
        {.name = "candy", .when = whileOpen("H", "h_candy"), .tap = [this] { candyTaken(); }},
        {.name = "toy", .when = whileOpen("H", "h_toy"), .tap = [this] { toyTaken(); }},
        {.name = "hitrufo", .when = whileOpen("H", "h_rufo"), .tap = [this] { rufoLifted(); }},
    });
}

// Builds the open-wish test once and combines it with a fresh look at the prop on each call. Both
// captures are copies, since the reference parameters would not outlive this function.
LevelKit::Gate Step3_CradleweeBaby2::lying(const std::string& prop, const std::string& wish) {
    return [this, prop, open = whileOpen("H", wish)] { return open() && lies(prop); };
}

// A mark that lasts one tap, which no row says: the tap that laid the ball ends here, the next may throw.
void Step3_CradleweeBaby2::clickActivity(const std::string&) {
    armedThisTap_ = false;
}

// Points the helping hand at what to do next. The first half covers things to tap or lift while
// the bubble is open; the second covers where to put down what is being carried.
void Step3_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    auto* bubble = findClip("hint");
    const bool atEnd = bubble && bubble->currentLabel() == "end";
    if (open(wish)) {
        if (wish == "h_toy") pointHand("hand_toypick");
        if (wish == "h_cribtoy") pointHand("hand_cribtoy");
        if (wish == "h_toyclick") pointHand("hand_bedtoy");
        // This wish names no single pillow, so each of the four gets the filter instead of one
        // hand position.
        if (wish == "h_spillow")
            for (int i = 1; i <= 4; ++i)
                if (auto* p = find("drag_spillow" + std::to_string(i))) p->filters = {gf()};
    }
    // Below this point dragObject() is dereferenced, which relies on something being carried.
    if (!carrying()) return;
    const std::string copy = dragObject()->name;
    const std::string label = dragObject()->currentLabel();
    // Nuvi and Rufo have copies of their own and are told apart by name. Everything else travels
    // as the shared object copy, so the checks further down look at its label.
    if (copy == "Dnuvi" && atEnd) {
        if (wish == "h_nuvipaint") pointHand("hand_paintdrop");
        if (wish == "h_nuvibasketball") pointHand("hand_basketballdrop");
        if (wish == "h_nuvi2") pointHand("hand_center");
        if (wish == "h_sit") pointHand("hand_sit");
    }
    if (copy == "Drufo" && wish == "h_rufo" && atEnd) pointHand("hand_gym");
    if (label == "drag_ball" && (wish == "h_ball1" || wish == "h_pickball")) pointHand("hand_balldrop");
    if (label == "drag_ball" && wish == "h_wball") pointHand("hand_paintdrop");
    if ((label == "drag_bed" && wish == "h_bed") || (label == "drag_pipe" && wish == "h_pipe"))
        pointHand("hand_gym");
    if (label == "drag_toy" && wish == "h_toy") pointHand("hand_gymtoy");
}

// Called for a catch; outside attempts 1 to 3 only the happy face is shown, with no marker and no
// sound.
void Step3_CradleweeBaby2::caughtTheBall() {
    if (hitAttempt >= 1 && hitAttempt <= 3) {
        mark(true);
        playEffects("rightSelect");
    }
    positiveExpression();
}

void Step3_CradleweeBaby2::wantsTheGift() {
    showHint("h_gift");
    mirrorHint();         // mirrored for the rest of the level
    setHintPos(400, 205); // over Nuvi at the gift, its tail on her
}

void Step3_CradleweeBaby2::grannyWaits() {
    showHint(asker("G"), "h_granny");
    setHintPos(asker("G"), 540, 210);
}

// Hands over from the gift scene to the crib toy, whose tap rule waits for this wish.
void Step3_CradleweeBaby2::grannyGone() {
    resetHint();
    send("nuvi", "normal");
    showHint("h_cribtoy");
}

// The pipe zone goes off while the small pillows are wanted; wantsTheCandy() and wantsThePipe()
// switch it back on, and the pipe has to be on before it can be asked for.
void Step3_CradleweeBaby2::wantsTheSmallPillows() {
    showHint("h_spillow");
    zone("pipe", false);
}

void Step3_CradleweeBaby2::wantsThePillow() {
    resetHint();
    showHint("h_pillow");
}

void Step3_CradleweeBaby2::wantsTheCandy() {
    zone("pipe", true);
    showHint("h_candy");
}

void Step3_CradleweeBaby2::wantsThePipe() {
    zone("pipe", true);
    showHint("h_pipe");
}

void Step3_CradleweeBaby2::paintingBegins() {
    setCurrentBaby("nuvi2");
    clip("brush1").visible = false;
    send("nuvi2", "painting");
}

// The bubble position is the one getOrder() uses for nuvi1, so it stays over her when the wish
// changes.
void Step3_CradleweeBaby2::backForTheBall() {
    setCurrentBaby("nuvi1");
    send("nuvi1", "normal");
    showHint("h_ball");
    setHintPos(250, 215);
}

// Reached when the last throw was a miss and the ball has been put away. It ends in the same
// "come" pose and cue as checkActComplete() does after a catch, so both ways meet in Granny's
// scene.
void Step3_CradleweeBaby2::grannyComes() {
    send("wball3", 1);
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    send("granny1", "come");
    playEffects("appear");
}

// Opens hitbed before asking for the bed, as that is where the bed is dropped, and makes nuvi3 the
// current clip, which the gym reactions address from here on.
void Step3_CradleweeBaby2::seatedByTheBed() {
    zone("hitbed", true);
    setCurrentBaby("nuvi3");
    send("nuvi3", "normal");
    showHint("h_bed");
    setHintPos(460, 220);
}

void Step3_CradleweeBaby2::pillowLaid() {
    playEffects("rightDrop");
    clip("gym.bpillow").alpha = 1;
    send("nuvi3", "lookbed");
}

// The toy's own drop closed hittoy, and the next wish is a tap on that same area, so it has to be
// opened again here.
void Step3_CradleweeBaby2::rufoInTheGym() {
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    send("gym", "rufo");
    zone("hittoy", true);
    showHint("h_toyclick");
}

void Step3_CradleweeBaby2::cribToyPlays() {
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    send("crib.cribtoy", 2);
    clip("crib.cribtoy.toy").gotoAndPlay(2);
    playEffects("cribToy");
    send("crib", "looktoy");
}

// Closing hittoy first keeps further taps from starting the toy again while the scene plays.
void Step3_CradleweeBaby2::gymToyPlays() {
    zone("hittoy", false);
    playEffects("HToy");
    clip("gym.toy").gotoAndPlay(2);
    playEffects("clap");
    send("nuvi3", "toyclap");
    playEffects("rufoLaugh");
    send("gym.rufo", "laugh look");
}

// The ball laid at the throw spot: the next throw is drawn.
void Step3_CradleweeBaby2::ballAtTheThrowSpot() {
    armedThisTap_ = true;
    send("ball", 1);
    send("nuvi", "normal");
    getActOrder();
}

// The first ball at the throw spot: the three markers start empty.
void Step3_CradleweeBaby2::throwsBegin() {
    for (const char* b : {"b1", "b2", "b3"})
        send(b, 1);
    ballAtTheThrowSpot();
}

// Raising alpha to 1 shows the pillow and makes the slot refuse another. The count goes up before
// Nuvi looks, since afterDrop() reads it to tell the fourth pillow from the earlier ones.
void Step3_CradleweeBaby2::smallPillowLaid(const std::string& slot) {
    clip(slot).alpha = 1;
    scoreWithoutWish(); // each small pillow scores its own step
    ++dropCount;
    restartWait(nuvi());
    playEffects("rightDrop");
    send("nuvi3", "lookbed");
    if (dropCount == 4) clip("hint").visible = false;
}

// The attempt is counted before the pose changes, so mark() finds the right marker: the first
// throw makes it 1, which is b1.
void Step3_CradleweeBaby2::ballThrown(const std::string& catchPose) {
    ++hitAttempt;
    playEffects("swish");
    send("ball", "blank");
    send("nuvi", catchPose);
}

// An empty dropZone leaves the zones as they are, which the first ball uses; the rolled balls name
// the zone to open.
void Step3_CradleweeBaby2::ballTaken(const std::string& where, const std::string& dropZone) {
    if (!dropZone.empty()) zone(dropZone, true);
    send(where, "blank");
    pickUp("drag_ball");
}

// The drop that laid the previous ball closed hitballdrop, so it is opened again before the ball
// is carried there.
void Step3_CradleweeBaby2::ballTakenFromNuvi() {
    send("nuvi", "normal");
    zone("hitballdrop", true);
    pickUp("drag_ball");
}

void Step3_CradleweeBaby2::smallPillowTaken(const std::string& pillow) {
    send("gym", "spillows");
    send(pillow, 2);
    pickUp("drag_spillow");
}

void Step3_CradleweeBaby2::pillowTaken() {
    send("gym", "bpillow");
    send("bpillow", "blank");
    pickUp("drag_pillow");
}

// Moves on one frame from wherever the clip stands, so from frame 1 it goes to frame 2.
void Step3_CradleweeBaby2::candyTaken() {
    send("candy", clip("candy").currentFrame() + 1);
    pickUp("drag_candy");
}

// hittoy is the toy's drop target and has to be open before the carrying starts.
void Step3_CradleweeBaby2::toyTaken() {
    send("toy", "blank");
    zone("hittoy", true);
    pickUp("drag_toy");
}

// Clears the crib and silences its toy, because Rufo leaves with both still running. SetHand()
// comes last: its carrying branch only points at the gym once Drufo is being carried.
void Step3_CradleweeBaby2::rufoLifted() {
    send("crib", "blank_crib");
    send("crib.cribtoy", 1);
    stopEffect(S::SOUND_CRIBTOY);
    carry("Drufo");
    clip("Drufo").visible = true;
    SetHand();
}

} // namespace cw::cradleweebaby2
