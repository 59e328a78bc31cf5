/*
 * Runs the bathroom level, which alternates between the room and a close-up of the tub. In the
 * room, wishes of the mother and the heroine are served by taps and drops, and the names bound to
 * the clips pass from each finished animation to the next wish. In the close-up the baby's
 * requests appear in bubbleRufo but are stored as the heroine's wish, so the usual completion and
 * scoring still apply. Washing and drying are counted from pointer moves in levelMove, and two
 * short timers end them. The flags isZoom and isMove say which of these phases is active.
 */
#include "Step2_Cradlewee1.hpp"

#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include <algorithm>

namespace cw::cradlewee1 {

namespace {

using S = Cradlewee1Sounds;

// The list serves twice: the level row registers these zones, and washEnds switches them all off.
// A zone left out of it would stay live after the close-up.
const std::vector<std::string> ZONES{"hitDiper", "hitDustbin", "hitButton", "hitRufo", "hitW1",  "hitW2",
                                     "hitW3",    "hitW4",      "hitW5",     "hitW6",   "hitTub", "hitShampoo",
                                     "hitTowel", "hitTubRufo", "hitHeater", "hitW11",  "hitW22", "hitW33",
                                     "hitW44",   "hitW55",     "hitW66",    "hitW77"};

Cradlewee1Row row2() {
    return {
        .number = 2,
        .clock = 180,
        .barStep = 4,
        .bonusFactor = 8,
        .parkX = -300,
        .hidesMouse = true,
        .momFamilies = 4,
        .momJumpFamilies = 4,
        .momClip = "mom1",
        .cues =
            {
                {"mLaugh1", play(S::SOUND_MLAUGH1)}, {"shampoo", play(S::SOUND_SHAMPOO)},
                {"thanks", play(S::SOUND_THANX)},    {"good", play(S::SOUND_GOOD)},
                {"dustbin", play(S::SOUND_DUSTBIN)}, {"tap", play(S::SOUND_TAP)},
                {"mNo", play(S::SOUND_MNO)},         {"chutki", play(S::SOUND_CHUTKI)},
                {"sorry", play(S::SOUND_SORRY)},     {"ok", play(S::SOUND_OK)},
                {"shower", play(S::SOUND_SHOWER)},   {"camera", play(S::SOUND_CAMERA)},
                {"beep", play(S::SOUND_BEEP)},       {"itsOk", play(S::SOUND_MITSOK)},
                {"smile", play(S::SOUND_MOM)},       {"water", play(S::SOUND_WATER)},
                {"water1", play(S::SOUND_WATER1)},   {"sure", play(S::SOUND_SURE)},
                {"swish", play(S::SOUND_SWISH)},
            },
        .zones = ZONES,
        .blanked = {"mom2", "mom3", "rufo2", "nuvi1"},
        .motherOnlyInRoom = true,
    };
}

constexpr int SPOTS = 7;
constexpr int DROPS = 6;
constexpr int FIRST_WIPE = 5;  // moves over the brother
constexpr int SECOND_WIPE = 2; // moves over a spot per step of its foam
constexpr int FOAM_STEP = 4;   // frames a rub or a wipe moves a clip on
constexpr int SETTLE = 5;      // frames after the wash and after the drying
constexpr double HANDED_X = 400, HANDED_Y = 265;

// The spot zones hitW11 .. hitW77 and the drying drops hitW1 .. hitW6, by number.
std::string spotZone(int i) {
    // Doubling the digit keeps spots and drops apart: spot 3 gives 33 and so hitW33, while drop 3
    // is hitW3.
    return "hitW" + std::to_string(i * 11);
}
std::string dropZone(int i) {
    return "hitW" + std::to_string(i);
}
// The zone's spot: its name without the first three letters (hitW33 drives W33).
std::string spotOf(const std::string& zone) {
    return "rufo2." + zone.substr(3);
}
// Returns 0 for a name that is not a spot. hitW33 has six characters and equal digits, so it gives
// 3; hitW12 fails on the digits and hitW88 on the range.
int spotNumber(const std::string& zone) {
    if (zone.size() != 6 || zone.rfind("hitW", 0) != 0 || zone[4] != zone[5]) return 0;
    const int n = zone[4] - '0';
    return n >= 1 && n <= SPOTS ? n : 0;
}
// The length tells a drop from a spot: hitW6 gives 6, hitW66 is too long and gives 0, and hitW7 is
// beyond the six drops.
int dropNumber(const std::string& zone) {
    if (zone.size() != 5 || zone.rfind("hitW", 0) != 0) return 0;
    const int n = zone[4] - '0';
    return n >= 1 && n <= DROPS ? n : 0;
}

// Capped at the last frame, so extra strokes are harmless: in a clip of 10 frames, frame 8 plus 4
// stays at 10.
void stepClip(rt::MovieClip& c, int frames) {
    c.gotoAndStop(std::min(c.currentFrame() + frames, c.totalFrames()));
}

} // namespace

Step2_Cradlewee1::Step2_Cradlewee1() : Cradlewee1Level(row2()) {
    // The seven wCnt counters belong to the spots, and the first six are used again for the drying
    // drops, which is why rufoZoomDone zeroes them.
    names().addCounters(
        {"loopCntH", "loopCntM", "wCnt1", "wCnt2", "wCnt3", "wCnt4", "wCnt5", "wCnt6", "wCnt7"});
    makeTimers();
    rules();
    bathOperations();
    afterBathOperations();
}

// The level's own timeline: the bathroom on frame 1, the zoom into the tub, the close-up on frame 10.
void Step2_Cradlewee1::construct() {
    // Frame 1 holds the room still. When wantNapkinServed plays from frame 2, the timeline runs on
    // to frame 10, which stops it and reports the close-up as reached.
    addFrameScript(1, [this] { stop(); });
    addFrameScript(10, [this] {
        stop();
        call("zoomInDone1");
    });
    Cradlewee1Level::construct();
}

void Step2_Cradlewee1::levelSetScreen() {
    send("mom1", "normal1");
}

void Step2_Cradlewee1::decideFirstAction() {
    zone("hitHeater", true);
    post(mother(), "clickHeater");
}

void Step2_Cradlewee1::wishOpened(Asker& a) {
    if (&a != &heroine()) return;
    // The wish itself stays set after this, which babyAsks depends on; the baby's own bubble shows
    // it instead.
    if (isZoom) closeWish(a); // no impatience in the close-up
    // Covers the case where the towel is already in hand when the wish opens; actProp covers a
    // towel carried while the wish is open.
    if (a.nextAction() == "wantTowel" && carries("Dcloth")) {
        zone("hitRufo", true);
        pointHand(3);
    }
}

// Both must hold: the stored wish matches and the bubble has reached its canAct label. Gestures
// made while the bubble is still opening therefore do not count.
bool Step2_Cradlewee1::babyAsks(const std::string& wish) {
    return heroine().nextAction() == wish && label("bubbleRufo") == "canAct";
}

// The wish is stored before the bubble plays. A picture of 0 or less leaves the hint as it stands.
void Step2_Cradlewee1::babyBubble(const std::string& wish, int picture) {
    setWish(heroine(), wish);
    if (picture > 0) send("bubbleRufo.hint", picture);
    playFrom("bubbleRufo", 2);
}

// A close-up wish completed: its bubble closes and the heroine's wish is cleared.
void Step2_Cradlewee1::babyServed(const std::string& wish) {
    send("bubbleRufo", 1);
    if (!completeWish(heroine(), wish)) scoreWithoutWish(); // a wish served already still scores its step
    // The wish is emptied last, so a caller that wants a follow-up must call babyBubble after this
    // method, as the lotion step in levelMove does.
    noteWish(heroine(), "");
}

// True once all seven foam clips stand at their end label. Cutting three letters off hitW33 leaves
// W33, which makes the path rufo2.FW33.
bool Step2_Cradlewee1::foamDone() {
    for (int i = 1; i <= SPOTS; ++i)
        if (label("rufo2.F" + spotZone(i).substr(3)) != "end") return false;
    return true;
}

void Step2_Cradlewee1::spotZones(bool on) {
    for (int i = 1; i <= SPOTS; ++i)
        zone(spotZone(i), on);
}

// The settling pauses after the washing and the drying share one count.
void Step2_Cradlewee1::makeTimers() {
    // Each timer is started in levelMove when the last spot or drop is finished, and leaves the
    // result on screen for 5 frames before the scene changes.
    washSettles = addTimer("washSettles", SETTLE, [this] { washEnds(); }).countingIn(waitCnt);
    dryingSettles = addTimer("dryingSettles", SETTLE, [this] { dryingEnds(); }).countingIn(waitCnt);
}

// Back in the bathroom: the brother cries until the mirror makes him laugh.
void Step2_Cradlewee1::washEnds() {
    removeDragObject();
    send("bubbleRufo", 1);
    // Must come before the wishes are emptied and reset below, or there would be no cleanRufo1
    // left to complete.
    completeWish(heroine(), "cleanRufo1"); // the wipe, done when the wash began to settle, served now
    spotZones(false);
    noteWish(heroine(), "");
    noteWish(mother(), "");
    gotoAndStop(1);
    send("rufo2", "blank");
    // The room starts again with all zones off; later steps switch on the ones they need.
    for (const auto& z : ZONES)
        zone(z, false);
    for (const char* c : {"mom2", "mom3", "rufo2", "nuvi1"}) {
        send(c, "blank");
        input(c, false, false);
    }
    roomShown(true);
    resetWish(asker("H"));
    resetWish(asker("M"));
    // From here wishOpened no longer closes the heroine's wishes, so her bubbles in the room work
    // again.
    isZoom = false;
    send("rufo1", 7);
    playEffects("mCry");
    allowPicks(true);
    sharedCount("loopCntH") = 0;
    send("nuvi", "fr_tenseDown");
}

// The towel copy is removed and the towel on the shelf shown again, so wantWrap can be served
// later with cloth1. The story goes on in rufoZoomOutDone.
void Step2_Cradlewee1::dryingEnds() {
    removeDragObject();
    completeWish(mother(), "wantCloth"); // the drying drops all wiped: her towel wish is done
    show("cloth2");
    clip("rufo2.mc").play(); // the zoom-out
}

// The heater's switch, tapped while the heater stands zoomed in: a step of the mother's heater wish.
bool Step2_Cradlewee1::heaterZoomedIn() const {
    // Picks being off is part of the test: clickHeaterServed forbids them for the whole heater
    // scene and zoomOutDone allows them again.
    return !carrying() && !carrier().picksAllowed() && label("heater") == "end";
}

void Step2_Cradlewee1::heaterSwitchedOn() {
    glow("heater.mc.btn1", false);
    pointHandNone();
    scoreWithoutWish(); // a step of the mother's heater wish, which the heater's tap serves
    playEffects("beep");
    zone("hitButton", false);
    // Playing on from the end label leads out of the heater's close-up; zoomOutDone then posts
    // openTap.
    clip("heater").play();
    playEffects("swish");
}

void Step2_Cradlewee1::actProp() {
    if (carries("Dcloth") && open(heroine(), "wantTowel")) {
        zone("hitRufo", true);
        pointHand(3);
    }
}

// Undoes what actProp switched on. It takes effect only while the towel still counts as carried
// and the wish is open.
void Step2_Cradlewee1::returned() {
    if (carries("Dcloth") && open(heroine(), "wantTowel")) {
        zone("hitRufo", false);
        pointHandNone();
    }
}

// The wipes and the rubbing of the close-up, and the drying, by the zone under the pointer: gestures
// counted over moves, which no row says.
void Step2_Cradlewee1::levelMove(rt::Event& event) {
    // The branches below are tried in the order of the bath, and the first three return when their
    // phase applies, so one move feeds one phase.
    const std::string over = targetName(event);
    if (carries("Dwnapkin") && babyAsks("cleanRufo") && over == "hitTubRufo") {
        int& strokes = sharedCount("loopCntH");
        // Moves 1 to 4 return here; the 5th wipes him clean. The counter is taken by reference, so
        // setting strokes to 0 resets the shared count.
        if (++strokes < FIRST_WIPE) return;
        strokes = 0;
        send("rufo2", 2);
        send("rufo2.sNapkin", 2);
        removeDragObject();
        zone("hitTubRufo", false);
        babyServed("cleanRufo");
        return;
    }
    // Rubbing is done with the bare hand, so nothing may be carried.
    if (!carrying() && babyAsks("applyLotion")) {
        if (const int n = spotNumber(over)) {
            int& c = sharedCount("wCnt" + std::to_string(n));
            if (++c >= 1) {
                c = 0;
                auto& rub = clip(spotOf(over) + ".mc");
                stepClip(rub, FOAM_STEP);
                // The foam copies the frame of the rub on the same spot: a rub moved from frame 1
                // to 5 puts the foam at 5, and the two stay in step.
                clip("rufo2.F" + over.substr(3)).gotoAndStop(rub.currentFrame());
            }
        }
        // Six finished spots are not enough. The move that brings the seventh to its end also
        // closes this wish and opens the next.
        if (!foamDone()) return;
        babyServed("applyLotion");
        send("rufo2", 6);
        allowPicks(true);
        babyBubble("removeSoap", 4);
        zone("hitTowel", true);
        return;
    }
    // The running check keeps moves made during the settling pause from starting the timer again.
    if (carries("Dwnapkin") && babyAsks("cleanRufo1") && !washSettles.running()) {
        if (const int n = spotNumber(over)) {
            int& c = sharedCount("wCnt" + std::to_string(n));
            // Two moves over a spot make one step of 4 frames; the count then starts over for that
            // spot.
            if (++c >= SECOND_WIPE) {
                c = 0;
                stepClip(clip("rufo2.F" + over.substr(3)), FOAM_STEP);
            }
        }
        if (!foamDone()) return;
        washSettles.start(); // the wish stays the heroine's until the wash settles, which serves it
        spotZones(false);
        noteWish(mother(), "");
        return;
    }
    // Set by rufoZoomDone and cleared below as soon as the six drops are dry, so dryingSettles is
    // started once per drying.
    if (isMove) {
        if (const int n = dropNumber(over)) {
            int& c = sharedCount("wCnt" + std::to_string(n));
            if (++c >= 1) {
                c = 0;
                stepClip(clip("rufo2.mc.mc1.mc11.w" + std::to_string(n)), FOAM_STEP);
            }
        }
        bool dry = true;
        for (int i = 1; i <= DROPS; ++i)
            dry = dry && label("rufo2.mc.mc1.mc11.w" + std::to_string(i)) == "end";
        if (!dry) return;
        dryingSettles.start();
        isMove = false;
    }
}

// The taps, picks and drops, in the order of the chain.
void Step2_Cradlewee1::rules() {
    // This row names no asker or wish, as the tap is only a step within the heater scene;
    // heaterZoomedIn alone decides whether it applies.
    addTap({.name = "hitButton",
            .then = [this] { heaterSwitchedOn(); },
            .when = [this] { return heaterZoomedIn(); }});
    pickRows();
    addTap(
        {.name = "hitHeater", .asker = "M", .wish = "clickHeater", .then = [this] { clickHeaterServed(); }});
    addTap({.name = "hit", .asker = "H", .wish = "openTap", .then = [this] { openTapServed(); }});
    addTap({.name = "hit", .asker = "H", .wish = "wantShower", .then = [this] { wantShowerServed(); }});
    addTap({.name = "hit1", .asker = "M", .wish = "dropRufo", .then = [this] { dropRufoServed(); }});
    addDropOnCharacter(
        {.copy = "DhNapkin", .asker = "H", .wish = "wantNapkinH", .target = "nuvi.hit", .then = [this] {
             wantNapkinHServed();
         }});
    addDropOnCharacter(
        {.copy = "Dmirror", .asker = "H", .wish = "wantMirror", .target = "nuvi.hit", .then = [this] {
             wantMirrorServed();
         }});
    // This row and the next share the target hitRufo. The copy carried and the open wish tell the
    // towel from the baby.
    addDrop({.copy = "Dcloth", .asker = "H", .wish = "wantTowel", .target = "hitRufo", .then = [this] {
                 wantTowelServed();
             }});
    addDrop({.copy = "Drufo", .asker = "M", .wish = "wantRufo", .target = "hitRufo", .then = [this] {
                 wantRufoServed();
             }});
    addDropOnCharacter(
        {.copy = "Drufo", .asker = "M", .wish = "wantRufo1", .target = "mom1.hit1", .then = [this] {
             wantRufo1Served();
         }});
    addDropOnCharacter(
        {.copy = "Dcloth1", .asker = "M", .wish = "wantWrap", .target = "mom1.hit1", .then = [this] {
             wantWrapServed();
         }});
    closeUpDrops();
    // The last wish: from here the clock can no longer lose the level.
    addDropOnCharacter({.copy = "Dcamera",
                        .asker = "H",
                        .wish = "wantCamera",
                        .target = "nuvi.hit",
                        .then = [this] { wantCameraServed(); },
                        .last = true});
}

void Step2_Cradlewee1::pickRows() {
    // These props have no condition and no reaction of their own; what they are good for is
    // decided by the drop rows.
    for (const char* home : {"cloth", "cloth1", "hNapkin", "mirror", "camera", "shampoo"})
        addPick({.name = home});
    // Taking sNapkin serves its wish at once, without a drop. The other rows only start a carry
    // under their condition and leave the wish to a later step.
    addPicks({
        {.name = "sNapkin", .asker = "M", .wish = "wantNapkin", .tap = [this] { wantNapkinServed(); }},
        {.name = "cloth2", .when = whileOpen("M", "wantCloth"), .tap = [this] { towelTaken(); }},
        {.name = "hitTowel",
         .when = [this] { return babyAsks("removeSoap"); },
         .tap = [this] { napkinTaken(); }},
        {.name = "hitShampoo",
         .when = [this] { return babyAsks("wantShampoo"); },
         .tap = [this] { shampooTaken(); }},
        {.name = "rufo1", .when = whileOpen("M", "wantRufo"), .tap = [this] { rufoTakenFromTub(); }},
        {.name = "rufo2", .when = whileOpen("M", "wantRufo1"), .tap = [this] { rufoTakenWrapped(); }},
    });
}

// The close-up's drops: the napkin dipped in the tub (the wish set without a bubble), and the shampoo
// on each of the seven spots, steps of the heroine's shampoo wish that the seventh completes.
void Step2_Cradlewee1::closeUpDrops() {
    addDrop({.copy = "DsNapkin",
             .asker = "H",
             .wish = "dipInWater",
             .target = "hitTub",
             .then = [this] { napkinDipped(); },
             .when = [this] { return isZoom; },
             .atOpenBubble = false});
    for (int i = 1; i <= SPOTS; ++i) {
        // The name is captured by value in both closures, since this local ends with each pass of
        // the loop while the row lives on.
        const std::string zone = spotZone(i);
        addDrop({.copy = "Dshampoo",
                 .target = zone,
                 .then = [this, zone] { shampooDropped(zone); },
                 .when = [this, zone] { return shampooFits(zone); },
                 .disablesTarget = false});
    }
}

void Step2_Cradlewee1::bathOperations() {
    names().bind("actHintM", [this] { // the brother's bubble calls the mother's
        impatient(mother());
    });
    // The switch becomes tappable only after the zoom, together with its glow and the pointing
    // hand.
    names().bind("zoomInDone", [this] {
        glow("heater.mc.btn1", true);
        zone("hitButton", true);
        pointHand(15);
    });
    names().bind("zoomOutDone", [this] {
        send("heater", 1);
        post(heroine(), "openTap");
        allowPicks(true);
    });
    // Restores what openTapServed changed: the tap is visible again, and nuvi replaces nuvi1.
    names().bind("waterFilled", [this] {
        send("rufo1", 3);
        show("tap");
        send("nuvi1", "blank");
        send("mom1", "goodDiag");
        send("nuvi", "fr_viewMom");
        resetWish(asker("H"));
        sharedCount("loopCntH") = 0;
    });
    names().bind("thanksDone", [this] {
        send("mom1", "normal2");
        send("nuvi", "normal");
        post(mother(), "dropRufo");
    });
    names().bind("rufoDroped", [this] {
        send("rufo1", 4);
        send("mom3", "blank");
        send("mom1", "normal");
        send("nuvi", "normal");
        post(heroine(), "wantNapkinH");
    });
    names().bind("noDone", [this] {
        send("mom1", "fr_view3");
        send("nuvi", "napkinDropAnim");
    });
    names().bind("napkinDroped", [this] {
        send("nuvi", "normal");
        send("mom1", "normal");
        post(mother(), "wantNapkin");
    });
    // The wish is set without a bubble; only the hand at the tub hints at the dip.
    names().bind("zoomInDone1", [this] {
        pointHand(5);
        setWish(heroine(), "dipInWater");
    });
    names().bind("dipInDone", [this] {
        ++dipCnt;
        handBack("Dwnapkin", HANDED_X, HANDED_Y);
        sharedCount("loopCntH") = 0;
        send("rufo2.napkin", 1);
        zone("hitTubRufo", true);
        // The napkin is dipped twice. The first dip leads to wiping the dry baby (cleanRufo), the
        // second, after the rubbing, to wiping off the soap (cleanRufo1, picture 5).
        if (dipCnt == 1)
            babyBubble("cleanRufo");
        else
            babyBubble("cleanRufo1", 5);
    });
    names().bind("waterAppeared", [this] {
        send("rufo2", 3);
        allowPicks(true);
        babyBubble("wantShampoo", 2);
        zone("hitShampoo", true);
    });
}

// The names the clips call after the bath: the lotion, the shower, the drying and the end.
void Step2_Cradlewee1::afterBathOperations() {
    names().bind("lotionDroped", [this] {
        // Drops 1 to 6 give the bottle back for the next spot. The 7th falls through, zeroes the
        // count and completes the wish before applyLotion replaces it.
        if (++sharedCount("loopCntH") < SPOTS) {
            handBack("Dshampoo", HANDED_X, HANDED_Y);
            return;
        }
        sharedCount("loopCntH") = 0;
        completeWish(heroine(), "wantShampoo"); // the seventh drop of shampoo
        babyBubble("applyLotion", 3);
        send("rufo2", 5);
        for (int i = 1; i <= SPOTS; ++i)
            send(spotOf(spotZone(i)), 3);
        show("rufo2.shampoo");
    });
    names().bind("fingerClapDone", [this] {
        send("nuvi", "normal");
        post(heroine(), "wantMirror");
    });
    names().bind("mirrorDone", [this] {
        send("nuvi", "normal");
        send("mom1", "normal");
        post(heroine(), "wantShower");
    });
    names().bind("dontDone", [this] {
        send("mom1", "fr_view3");
        clip("nuvi1.innerNuvi").gotoAndPlay("fr_go");
    });
    // The counterpart of wantShowerServed: nuvi1 goes blank, nuvi returns and the shower prop
    // reappears.
    names().bind("showerDone", [this] {
        send("nuvi1", "blank");
        send("nuvi", "fr_viewMom");
        send("mom1", "coldDiag");
        show("shower");
    });
    names().bind("coldDone", [this] {
        send("mom1", "fr_view3");
        send("nuvi", "sorryAnim");
        send("rufo1", 12);
    });
    names().bind("sorryDone", [this] {
        send("mom1", "okAnim");
        send("nuvi", "fr_viewMom");
    });
    names().bind("bathDone", [this] {
        send("nuvi", "normal");
        send("mom1", "normal");
        post(heroine(), "wantTowel");
    });
    names().bind("rufoZoomDone", [this] {
        // Drying starts only here, when the close-up is reached. The counters still hold what the
        // washing left in them, so they are cleared with the zones' switching on.
        isMove = true;
        for (int i = 1; i <= DROPS; ++i) {
            sharedCount("wCnt" + std::to_string(i)) = 0;
            zone(dropZone(i), true);
        }
    });
    names().bind("rufoZoomOutDone", [this] {
        send("rufo2", 3);
        allowPicks(true);
        send("nuvi", "clap1");
        playEffects("clap");
        playEffects("momLaugh");
        // The wish for the wrap is not posted here; it follows when this happy spell ends with
        // nuvi at clap1.
        startHappy();
        send("mom1", "laugh");
    });
    names().bind("wrapDone", [this] {
        send("mom1", "normal5");
        send("nuvi", "normal");
        post(heroine(), "wantCamera");
    });
    names().bind("cameraDone", [this] {
        send("mom1", "readyDiag");
        send("nuvi", "fr_viewMom");
    });
    names().bind("readyDone", [this] {
        send("mom1", "fr_viewNuvi");
        send("nuvi", "yesDiag");
    });
    // The last link of the closing chain, which runs from the camera through the mother's and the
    // heroine's lines.
    names().bind("yesDone", [this] {
        send("nuvi", "endLaugh");
        send("mom1", "endLaugh");
        playEffects("laugh");
        playEffects("momLaugh");
        setBar(100);
        lastWishServed();
        startHappy();
    });
    addHappyCase({"nuvi", exact("clap1"), [this] {
                      stopEffect(S::SOUND_CLAP);
                      send("nuvi", "normal");
                      send("mom1", "normal");
                      resetWish(asker("H"));
                      sharedCount("loopCntH") = 0;
                      auto& bubble = clip("bubbleM");
                      // The mother's bubble is mirrored for this wish; wantWrapServed turns it
                      // back at the same place.
                      bubble.scaleX = -1;
                      bubble.x = 560;
                      bubble.y = 190;
                      post(mother(), "wantWrap");
                  }});
}

// The picks' reactions.
void Step2_Cradlewee1::wantNapkinServed() {
    carryFree("DsNapkin");
    send("nuvi", "normal");
    send("mom1", "normal");
    send("rufo1", 3);
    // Set before the timeline leaves the room, so wishes opened from here on are handled as
    // close-up wishes.
    isZoom = true;
    roomShown(false);
    zone("hitTub", true);
    gotoAndPlay(2);
    playEffects("swish");
}

void Step2_Cradlewee1::towelTaken() {
    allowPicks(false);
    show("cloth2", false);
    send("mom1", "normal");
    // Her impatience for the towel ends now, though the wish is scored only in dryingEnds, when
    // the drops have been wiped.
    resetWish(asker("M"));
    carryFree("Dcloth2");
    send("rufo2", 4);
}

// Starts the second dip: the napkin is taken up again and the same dipInWater drop applies, but
// dipInDone then finds a count of 2.
void Step2_Cradlewee1::napkinTaken() {
    zone("hitTowel", false);
    send("rufo2.sNapkin", 1);
    send("bubbleRufo", 1);
    carryFree("DsNapkin");
    zone("hitTub", true);
    pointHand(5);
    setWish(heroine(), "dipInWater");
}

void Step2_Cradlewee1::shampooTaken() {
    carryFree("Dshampoo");
    send("bubbleRufo", 1);
    zone("hitShampoo", false);
    send("rufo2", 4);
    // The bottle stays hidden in the scene while it is carried; lotionDroped shows it again after
    // the seventh spot.
    show("rufo2.shampoo", false);
    spotZones(true);
}

void Step2_Cradlewee1::rufoTakenFromTub() {
    carryFree("Drufo");
    send("rufo1", 3);
    zone("hitRufo", true);
    pointHand(3);
}

void Step2_Cradlewee1::rufoTakenWrapped() {
    // The copy is set to its second frame before it is carried, unlike in rufoTakenFromTub, where
    // it is taken up as it stands.
    send("Drufo", 2);
    carryFree("Drufo");
    send("rufo2", 1);
}

// The close-up drops' reactions.
void Step2_Cradlewee1::napkinDipped() {
    allowPicks(false);
    // With the wish emptied, the same dip cannot be served twice while its animation runs;
    // dipInDone sets the next one.
    noteWish(heroine(), "");
    clip("rufo2.napkin").gotoAndStop(2);
}

// A spot accepts shampoo only at frame 1, and shampooDropped moves it to 2. The seven drops
// counted in lotionDroped therefore fall on seven different spots.
bool Step2_Cradlewee1::shampooFits(const std::string& zone) {
    return !targetObject() && heroine().nextAction() == "wantShampoo" && isZoom && str() == zone &&
           clip(spotOf(zone)).currentFrame() == 1;
}

void Step2_Cradlewee1::shampooDropped(const std::string& zone) {
    allowPicks(false);
    clip(spotOf(zone)).gotoAndStop(2);
}

// The rows' reactions, each named after the wish it serves.
void Step2_Cradlewee1::clickHeaterServed() {
    sharedCount("loopCntM") = 0;
    zone("hitHeater", false);
    send("mom1", "normal2");
    playFrom("heater", 2);
    playEffects("swish");
    // Besides stopping picks, this is the state heaterZoomedIn looks for.
    allowPicks(false);
}

// nuvi1 plays the scene in place of nuvi, who is blanked meanwhile; waterFilled swaps them back.
void Step2_Cradlewee1::openTapServed() {
    sharedCount("loopCntH") = 0;
    send("nuvi", "blank");
    show("tap", false);
    send("nuvi1", "openAnim");
    send("mom1", "fr_view1");
}

void Step2_Cradlewee1::wantShowerServed() {
    show("shower", false);
    send("nuvi", "blank");
    sharedCount("loopCntH") = 0;
    send("nuvi1", "showerAnim");
}

void Step2_Cradlewee1::dropRufoServed() {
    sharedCount("loopCntM") = 0;
    send("nuvi", "fr_viewDown");
    // mom3 stands in for mom1 while the baby is lowered, and rufoDroped reverses it, so the mother
    // is not shown twice.
    send("mom1", "blank");
    send("mom3", "dropAnim");
}

void Step2_Cradlewee1::wantNapkinHServed() {
    sharedCount("loopCntH") = 0;
    send("nuvi", "hNapkinDiag");
    send("mom1", "fr_view3");
}

void Step2_Cradlewee1::wantMirrorServed() {
    sharedCount("loopCntH") = 0;
    send("nuvi", "mirrorDiag");
    send("mom1", "fr_view3");
}

void Step2_Cradlewee1::wantTowelServed() {
    sharedCount("loopCntH") = 0;
    send("nuvi", "normal");
    send("rufo2", 1);
    // rufo2 gets its input back, which washEnds took away together with that of the other blanked
    // clips.
    input("rufo2", true, true);
    input("rufo1", true, false);
    post(mother(), "wantRufo");
}

void Step2_Cradlewee1::wantRufoServed() {
    sharedCount("loopCntM") = 0;
    send("mom1", "normal");
    send("rufo2", 2);
    post(mother(), "wantCloth");
}

void Step2_Cradlewee1::wantRufo1Served() {
    sharedCount("loopCntM") = 0;
    send("mom1", "wrapAnim");
    send("nuvi", "fr_viewMom");
}

void Step2_Cradlewee1::wantWrapServed() {
    sharedCount("loopCntM") = 0;
    auto& bubble = clip("bubbleM");
    bubble.scaleX = 1;
    bubble.x = 560;
    bubble.y = 190;
    send("mom1", "normal4");
    // The pointer is kept from the children of rufo2, so a press reaches rufo2 itself, the name
    // its pick row listens for.
    input("rufo2", true, false);
    post(mother(), "wantRufo1");
}

void Step2_Cradlewee1::wantCameraServed() {
    // With the last wish served, no more props can be picked up during the closing scene.
    allowPicks(false);
    sharedCount("loopCntH") = 0;
    send("nuvi", "cameraAnim");
}

} // namespace cw::cradlewee1
