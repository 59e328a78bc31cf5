/*
 * Runs a shopping trip in which Granny and Nuvi move from section to section and fill a trolley.
 * Two speech bubbles hold the state: hint for Nuvi's wishes and ghint for Granny's, and the rules
 * registered in the constructor each wait for one of those labels. Reactions show the goods in the
 * trolley, change the pose clips and move each character's row to the clip at the next section.
 * The toys and the lamps are drawn in random order and counted by checkComplete() and
 * checkActComplete(), while the other steps follow a fixed chain. A hidden bubble still keeps its
 * label, and several steps depend on that.
 */
#include "Step4_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

#include <map>
#include <tuple>
#include <utility>

namespace cw::cradleweebaby2 {

namespace {

LevelConstants level4() {
    LevelConstants c = CradleweeBaby2Level::constants(4, 5, "nuvi3");
    // Granny's row starts on the clip "granny"; grannyAtTheWallpapers() and bothAtTheBeds() later
    // move it to granny1 and granny2. The suffix "G" is what the rules and asker("G") use to reach
    // it.
    c.askers.push_back(AskerRow{.suffix = "G",
                                .bubble = "ghint",
                                .clip = "granny",
                                .tick = "charReaction",
                                .period = 70,
                                .ladder = {to(exact("normal"), "tense", "", When::Called)},
                                .runs = TickRuns::EveryFrame,
                                .costsBar = false});
    c.zones = {"hitgrannydrop", "hitnuvidrop3", "hitnuvidrop2", "hitnuvigranny", "hitdropnuvigranny"};
    using S = CradleweeBaby2Sounds;
    c.cues.add({{"no", play(S::SOUND_NO)},
                {"wow", play(S::SOUND_WOW)},
                {"wellDone", play(S::SOUND_WELLDONE)},
                {"good", play(S::SOUND_GOOD)},
                {"ballHit", play(S::SOUND_BALLHIT)},
                {"grannyNuvi", play(S::SOUND_GRANNYNUVI)},
                {"grannyLaugh", play(S::SOUND_GRANNYLAUGH)},
                {"starLamp", play(S::SOUND_STARLAMP)},
                {"dollMovement", play(S::SOUND_DOLLMOVEMENT)},
                {"windChimes1", play(S::SOUND_WINDCHIMES1)},
                {"windChimes2", play(S::SOUND_WINDCHIMES2)},
                {"ballToss", play(S::SOUND_BALLTOSS2)}});
    return c;
}

// Each string does several jobs: it is the block's clip on the shelf, the label of the carried
// copy and, without its first five characters, the image in the trolley. A new entry needs clips
// under those names, and the count of 4 in letterInTheTrolley() has to follow.
const std::vector<std::string> LETTERS{"drag_ralpha", "drag_ualpha", "drag_falpha", "drag_oalpha"};

} // namespace

Step4_CradleweeBaby2::Step4_CradleweeBaby2() : CradleweeBaby2Level(level4()) {
    drops();
    taps();
    picks();
}

// Hides the characters who appear later and empties the trolley before the first wish. Granny
// opens the level, so the first wish goes to her bubble and not to Nuvi's.
void Step4_CradleweeBaby2::levelSetInitState() {
    for (const char* name : {"granny1", "granny2", "nuvi3", "nuvi1", "nuvi2", "nuvi4"})
        send(name, "blank");
    // An image on "blank" is still to be fetched; trolley() shows it by sending it to frame 1.
    // Some names differ from the goods: the bed appears as mat and the bag as mat1.
    for (const char* image : {"wallpaper", "mat1", "mat", "ball", "moonlamp", "snake", "snake1", "ralpha",
                              "ualpha", "falpha", "oalpha"})
        send(std::string("trolley.") + image, "blank");
    setCurrentBaby("nuvi");
    SetHand();
    showHint(asker("G"), "h_wallpaper");
    setHintPos(asker("G"), 84, 215); // over Granny on the left, its tail on her
}

// Tells whether a bubble is visible and fully opened, whatever wish it holds; a bubble that cannot
// be found counts as closed.
bool Step4_CradleweeBaby2::shown(const std::string& bubble) const {
    auto* b = findClip(bubble);
    return b && b->visible && b->currentLabel() == "end";
}

void Step4_CradleweeBaby2::trolley(const std::string& image) {
    send("trolley." + image, 1);
}

// Nuvi set down at her next place: the clip there shows her and takes the ladder.
void Step4_CradleweeBaby2::moveNuvi(const std::string& to) {
    setCurrentBaby(to);
}

// Asks for the next toy and does nothing when the draw gives an empty name. List entries are bare
// names: "snake" becomes the wish h_snake. The lamp list in getActOrder() holds complete labels
// instead.
void Step4_CradleweeBaby2::getOrder() {
    const std::string toy = draw(orderArray);
    if (toy.empty()) return;
    // Mirroring is switched over, not set, so it may happen only once here. checkComplete() raises
    // the count before it asks for the next toy, so later calls see 1 or 2 and leave the bubble as
    // it is; wallpaperInTheTrolley() turns it back.
    if (totalToyCount == 0) mirrorHint(); // mirrored over the toy section until the wallpaper is fetched
    resetHint();
    showHint("h_" + toy);
    setHintPos(245, 250); // over Nuvi at the trolley, its tail on her, below the shelves
    send("nuvi1", "normal");
}

// Asks for the next lamp. Both lamps return to frame 1, so the one switched on before is dark
// again when the other is wanted.
void Step4_CradleweeBaby2::getActOrder() {
    const std::string lamp = draw(actArray);
    if (lamp.empty()) return;
    resetHint();
    showHint(lamp);
    setHintPos(400, 230); // over Nuvi at the lamps, clear of the lamps she asks for
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    send("moonlamp", 1);
    send("cloudlamp", 1);
}

// Counts finished toy wishes. Counts 1 and 2 bring another toy; the third empties the list, plays
// the "wow" ending and clears the bubble.
void Step4_CradleweeBaby2::checkComplete() {
    if (++totalToyCount >= 3) {
        orderArray.clear();
        playEffects("wow");
        send("nuvi1", "wow");
        resetHint();
    } else {
        resetHint();
        getOrder();
    }
}

// The first lamp leads to the other one. The second resets both lamps, restarts Nuvi's waiting
// time and sends her to the choosing pose.
void Step4_CradleweeBaby2::checkActComplete() {
    if (++totalActCount >= 2) {
        actArray.clear();
        send("moonlamp", 1);
        send("cloudlamp", 1);
        restartWait(nuvi());
        send("nuvi2", "finger choosing");
    } else {
        getActOrder();
        send("nuvi2", "normal");
    }
}

// Registers what each carried thing does where it lands. The football has two rows with the same
// copy and label: first it goes to Nuvi to play with, then, under h_ball1, into the trolley.
void Step4_CradleweeBaby2::drops() {
    // A drop counts while the row's wish stands in the bubble, shown or not.
    // The section zones take no more drops; the trolley and Nuvi stay open.
    addDrop(guardedDrop(
        "Dgranny", "", "G", "h_wallpaper", "hitgrannydrop", [this] { grannyAtTheWallpapers(); }, true));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_toysec", "hitnuvidrop", [this] { nuviAtTheToys(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_football", "H", "h_football", "nuvi1.hitnuvi",
        [this] { send("nuvi1", "ball play"); }, false));
    addDrop(guardedDrop(
        "Dobject", "drag_football", "H", "h_ball1", "trolley.hittrolley", [this] { ballInTheTrolley(); },
        false));
    addDrop(guardedDrop(
        "Dobject", "drag_snake", "H", "h_snake", "trolley.hittrolley", [this] { snakeInTheTrolley(); },
        false));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_lampsec", "hitnuvidrop2", [this] { nuviAtTheLamps(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_moonlamp", "H", "h_moonlamp1", "trolley.hittrolley",
        [this] { moonLampInTheTrolley(); }, false));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_granny", "hitnuvidrop3", [this] { nuviAtTheWallpapers(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_wallpaper", "G", "h_wallpaper1", "trolley.hittrolley",
        [this] { wallpaperInTheTrolley(); }, false));
    addDrop(guardedDrop(
        "Dgrannynuvi", "", "H", "h_bedsec", "hitdropnuvigranny", [this] { bothAtTheBeds(); }, true));
    addDrop(guardedDrop(
        "Dobject", "drag_bed", "H", "h_bed", "trolley.hittrolley", [this] { bedInTheTrolley(); }, false));
    // The bag's is the only rule in this level that is flagged as last.
    DropRule bag = guardedDrop(
        "Dobject", "drag_bg", "H", "h_bg", "trolley.hittrolley", [this] { bagInTheTrolley(); }, false);
    bag.last = true;
    addDrop(bag);
    ;
    // The letter blocks: each in the trolley counts as a served step; the fourth ends the toy wish.
    for (const std::string& letter : LETTERS) {
        // One wish covers four blocks, so the trolley has to stay open: closing it after the first
        // would leave the other three nowhere to go. The letter is captured as a copy, which the
        // reaction keeps for as long as the rule exists.
        DropRule block{.copy = "Dobject", .target = "trolley.hittrolley", .then = [this, letter] {
                           letterInTheTrolley(letter);
                       }};
        block.copyLabel = letter;
        block.when = [this] { return wishIs("h_alphabets"); };
        block.disablesTarget = false;
        addDrop(block);
    }
}

// Registers the lamps, which answer a wish, and the shop toys, which have no asker or wish and so
// react whatever is being asked.
void Step4_CradleweeBaby2::taps() {
    // The lamps are switched on by a tap on the wished one.
    addTap({.name = "moonlamp", .asker = "H", .wish = "h_moonlamp", .then = [this] { moonLampOn(); }});
    addTap({.name = "cloudlamp", .asker = "H", .wish = "h_cloudlamp", .then = [this] { cloudLampOn(); }});
    // The shop's toys that play once when tapped, until Nuvi's win pose.
    const std::pair<const char*, const char*> props[] = {
        {"light1", "windChimes1"}, {"light2", "windChimes2"}, {"alltoy", "dollMovement"}};
    for (const auto& [prop, cue] : props)
        addTap({.name = prop,
                .then =
                    [this, p = prop, c = cue] {
                        send(p, 2);
                        playEffects(c);
                    },
                .when =
                    [this, p = prop] {
                        // Frame 1 means at rest. The tap sends the toy to frame 2, so further taps
                        // are ignored until it is back on frame 1 and its sound is not started
                        // over itself.
                        return clip("nuvi3").currentLabel() != "happy" && clip(p).currentFrame() == 1;
                    }});
}

// What the open wishes let the player lift: Granny and Nuvi to their next section, the things for the
// trolley.
void Step4_CradleweeBaby2::picks() {
    addPick({.name = "hitgranny", .when = whileOpen("G", "h_wallpaper"), .tap = [this] { grannyLifted(); }});
    // Each row gives the wish, the clip Nuvi stands in at that time and the zone of her next
    // place. The three rules share the hit area hitnuvi, so only the wish tells them apart.
    const std::tuple<const char*, const char*, const char*> moves[] = {{"h_toysec", "nuvi", "hitnuvidrop"},
                                                                       {"h_lampsec", "nuvi1", "hitnuvidrop2"},
                                                                       {"h_granny", "nuvi2", "hitnuvidrop3"}};
    for (const auto& [wish, from, dropZone] : moves)
        addPick({.name = "hitnuvi", .when = whileOpen("H", wish), .tap = [this, f = from, z = dropZone] {
                     liftNuvi(f, z);
                 }});
    addPicks({
        {.name = "hitball", .when = whileOpen("H", "h_football"), .tap = [this] { footballTaken(); }},
        // The ball Nuvi played with waits for her hidden wish: no bubble shows it.
        {.name = "hitpickball",
         .when = [this] { return wishIs("h_ball1"); },
         .tap = [this] { ballPickedUp(); }},
        {.name = "snake",
         .when = whileOpen("H", "h_snake"),
         .tap = [this] { forTheTrolley("snake", "drag_snake"); }},
    });
    // A block already in the trolley is gone from the shelf.
    for (const std::string& letter : LETTERS)
        addPick(
            {.name = letter,
             .when = [this, letter, open = whileOpen("H", "h_alphabets")] { return open() && lies(letter); },
             .tap = [this, letter] { forTheTrolley(letter, letter); }});
    addPicks({
        {.name = "moonlamp1",
         .when = whileOpen("H", "h_moonlamp1"),
         .tap =
             [this] {
                 // The hand is not pointed here as forTheTrolley() does; SetHand() has its own
                 // case for a carried drag_moonlamp.
                 send("moonlamp1", "blank");
                 pickUp("drag_moonlamp");
             }},
        {.name = "wallpaper",
         .when = whileOpen("G", "h_wallpaper1"),
         .tap = [this] { forTheTrolley("wallpaper", "drag_wallpaper"); }},
        {.name = "hitnuvigranny", .when = whileOpen("H", "h_bedsec"), .tap = [this] { bothLifted(); }},
        {.name = "bed", .when = whileOpen("H", "h_bed"), .tap = [this] { forTheTrolley("bed", "drag_bed"); }},
        {.name = "bg", .when = whileOpen("H", "h_bg"), .tap = [this] { forTheTrolley("bg", "drag_bg"); }},
    });
}

// Points the hand at the thing to tap or lift while a bubble is open, then at the destination
// while something is carried. Wishes without an entry, such as h_snake, leave the hand as it was.
void Step4_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    if (shown("hint") && wish != "h_alphabets") {
        // Built once, on the first call, and shared by later ones.
        static const std::map<std::string, std::string> hands{
            {"h_cloudlamp", "hand_cloudlamp"}, {"h_moonlamp", "hand_moonlamp"},
            {"h_moonlamp1", "hand_moonlamp1"}, {"h_bg", "hand_bg"},
            {"h_granny", "hand_nuvipick"},     {"h_ball1", "hand_ball3"},
            {"h_football", "hand_ball3"}};
        if (auto it = hands.find(wish); it != hands.end()) pointHand(it->second);
    }
    // Granny's wish is the label of a child inside her bubble. If that child cannot be found, the
    // wish is an empty string, which matches none of the comparisons below.
    auto* g = findClip("ghint.hint");
    const std::string grannyWish = g ? g->currentLabel() : std::string{};
    if (shown("ghint") && grannyWish == "h_wallpaper1") pointHand("hand_wallpaperpick");
    // What follows dereferences dragObject(), so it needs something in hand.
    if (!carrying()) return;
    const std::string copy = dragObject()->name;
    const std::string label = dragObject()->currentLabel();
    const bool atEnd = clip("hint").currentLabel() == "end";
    if (copy == "Dnuvi" && atEnd) {
        if (wish == "h_toysec") pointHand("hand_toysec");
        if (wish == "h_granny") pointHand("hand_nuvidrop");
        if (wish == "h_lampsec") pointHand("hand_lampsec");
    } else if (copy == "Dgranny" && grannyWish == "h_wallpaper") {
        pointHand("hand_wallpapersec");
    } else if (copy == "Dgrannynuvi" && wish == "h_bedsec") {
        pointHand("hand_bedsec");
    } else if (copy == "Dobject") {
        // The wallpaper is checked against Granny's wish and the other goods against Nuvi's, since
        // the two have separate bubbles. The football under h_football is meant for Nuvi and not
        // the trolley, so it gets no hand at all.
        if ((label == "drag_moonlamp" && wish == "h_moonlamp1") || (label == "drag_bg" && wish == "h_bg") ||
            (label == "drag_bed" && wish == "h_bed") ||
            (label == "drag_wallpaper" && grannyWish == "h_wallpaper1"))
            pointHand("hand_trolley");
        else if (label == "drag_football" && wish == "h_football")
            pointHandNone();
    }
}

// The wish is set without showing a bubble, so the hand is the player's only cue. The area opened
// here is closed again by ballPickedUp().
void Step4_CradleweeBaby2::wantsTheBallPicked() {
    hiddenWish("h_ball1");
    pointHand("hand_pickball");
    zone("hitpickball", true);
}

// The same laugh ends two different scenes, and the wish still in the bubble tells which counter
// to advance. Any other wish leaves both counters alone.
void Step4_CradleweeBaby2::laughEnds() {
    const std::string wish = hintLabel();
    if (wish == "h_ball1")
        checkComplete();
    else if (wish == "h_cloudlamp")
        checkActComplete();
}

void Step4_CradleweeBaby2::wantsTheBackground() {
    resetHint();
    showHint("h_bg");
}

// Also opens hitnuvigranny, the area from which bothLifted() later takes the two together.
void Step4_CradleweeBaby2::grannyWantsTheWallpaper() {
    showHint(granny(), "h_wallpaper1");
    setHintPos(granny(), 625, 215); // over Granny at the wallpapers, its tail on her
    zone("hitnuvigranny", true);
}

// Granny's row has to move to granny1, so that her later wishes and waiting play on the clip that
// is on stage. The cast gives a null pointer if the object found is not a MovieClip.
void Step4_CradleweeBaby2::grannyAtTheWallpapers() {
    useClip(granny(), std::dynamic_pointer_cast<rt::MovieClip>(clip("granny1").shared()));
    send("granny1", "wall selection");
    send("nuvi", "normal");
    showHint("h_toysec");
    setHintPos(135, 235); // over Nuvi, where Granny asked
}

// Nuvi's row moves first, because getOrder() then opens a bubble for her at the trolley.
void Step4_CradleweeBaby2::nuviAtTheToys() {
    moveNuvi("nuvi1");
    send("nuvi1", "normal");
    getOrder();
}

// The h_ball1 label has to stay in the bubble through the laugh, as laughEnds() reads it to count
// this toy.
void Step4_CradleweeBaby2::ballInTheTrolley() {
    playEffects("laugh");
    trolley("ball");
    send("nuvi1", "laugh");
}

void Step4_CradleweeBaby2::snakeInTheTrolley() {
    trolley("snake");
    playEffects("clap");
    send("nuvi1", "clap");
}

void Step4_CradleweeBaby2::nuviAtTheLamps() {
    moveNuvi("nuvi2");
    send("nuvi2", "normal");
    getActOrder();
}

// The lamp fetched here is moonlamp1 from the shelf, a different clip from the moonlamp that is
// switched on in the lamp game.
void Step4_CradleweeBaby2::moonLampInTheTrolley() {
    trolley("moonlamp");
    playEffects("superb");
    send("nuvi2", "Thumbs");
}

// Nuvi watches from nuvi4 while Granny plays her wallpaper scene; the next wish is Granny's, put
// up by grannyWantsTheWallpaper().
void Step4_CradleweeBaby2::nuviAtTheWallpapers() {
    moveNuvi("nuvi4");
    send("nuvi4", "look granny");
    send("granny1", "pink wall");
}

// Granny's errand is done and the wishes pass back to Nuvi's bubble. It is mirrored back before it
// shows h_bedsec, undoing the turn made for the first toy.
void Step4_CradleweeBaby2::wallpaperInTheTrolley() {
    send("granny1", "normal");
    trolley("wallpaper");
    send("nuvi4", "normal");
    mirrorHint(); // mirrored back
    showHint("h_bedsec");
    setHintPos(545, 225); // over Nuvi beside Granny
}

// Both rows move to the clips at the beds before those clips get their poses, so the two
// characters change place together.
void Step4_CradleweeBaby2::bothAtTheBeds() {
    useClip(granny(), std::dynamic_pointer_cast<rt::MovieClip>(clip("granny2").shared()));
    moveNuvi("nuvi3");
    send("granny2", "normal");
    send("nuvi3", "lookbed");
}

void Step4_CradleweeBaby2::bedInTheTrolley() {
    trolley("mat");
    restartWait(nuvi());
    playEffects("clap");
    send("nuvi3", "clap");
}

void Step4_CradleweeBaby2::bagInTheTrolley() {
    trolley("mat1");
    restartWait(nuvi());
    playEffects("hurray");
    send("nuvi3", "hurray");
}

// Starts from frame 2, as frame 1 is the dark lamp to which getActOrder() returns it.
void Step4_CradleweeBaby2::moonLampOn() {
    playEffects("switch");
    clip("moonlamp").gotoAndPlay(2);
    send("nuvi2", "look lamp");
}

void Step4_CradleweeBaby2::cloudLampOn() {
    playEffects("switch");
    clip("cloudlamp").gotoAndPlay(2);
    send("nuvi2", "look top");
}

// Called once per block under the single h_alphabets wish, so each scores by itself. Only the
// fourth reports to checkComplete(), which makes the whole set count as one toy out of three.
void Step4_CradleweeBaby2::letterInTheTrolley(const std::string& letter) {
    ++alphabetCount;
    scoreWithoutWish();        // each letter in the trolley scores its own step
    // "drag_" is five characters long, so substr(5) leaves the image name; a label with another
    // prefix would give the wrong clip.
    trolley(letter.substr(5)); // drag_ralpha -> ralpha
    restartWait(nuvi());
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    if (alphabetCount == 4) checkComplete();
}

// Hiding the bubble leaves its label in place, and that matters twice: the drop rule still needs
// h_wallpaper, and SetHand() compares it to point at the wallpaper section. SetHand() comes last
// because it looks at what is being carried.
void Step4_CradleweeBaby2::grannyLifted() {
    send("granny", "blank");
    clip("ghint").visible = false;
    zone("hitgrannydrop", true);
    carry("Dgranny");
    clip("Dgranny").visible = true;
    SetHand();
}

// Closing hitball keeps the football from being lifted a second time while h_football still
// stands.
void Step4_CradleweeBaby2::footballTaken() {
    send("ball", "blank");
    zone("hitball", false);
    pickUp("drag_football");
}

// The hand is set here because SetHand() has no trolley case for the football under h_ball1.
void Step4_CradleweeBaby2::ballPickedUp() {
    send("nuvi1", "normal");
    zone("hitpickball", false);
    pickUp("drag_football");
    pointHand("hand_trolley");
}

// Common lift for shelf goods: name is the clip to empty and copyLabel the look of the carried
// copy. They differ for most goods, as with snake and drag_snake, but are the same string for the
// letter blocks.
void Step4_CradleweeBaby2::forTheTrolley(const std::string& name, const std::string& copyLabel) {
    send(name, "blank");
    pickUp(copyLabel);
    pointHand("hand_trolley");
}

// Takes both characters off the stage and carries them as one copy. As in grannyLifted(), the
// bubble is only hidden, so h_bedsec still stands for the drop rule. The pick-up area closes and
// the landing area opens before the carrying starts.
void Step4_CradleweeBaby2::bothLifted() {
    send("nuvi4", "blank");
    send("granny1", "blank");
    clip("hint").visible = false;
    zone("hitnuvigranny", false);
    zone("hitdropnuvigranny", true);
    carry("Dgrannynuvi");
    clip("Dgrannynuvi").visible = true;
    SetHand();
}

} // namespace cw::cradleweebaby2
