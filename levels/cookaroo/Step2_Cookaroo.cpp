/*
 * Plays the second kitchen level, from loading a tray at the fridge to cooking, stirring and
 * mashing, as one chain of wishes. The constructor and tapRows declare what serves a wish; the
 * reaction sets poses, and the callbacks of those poses post the next wish or start a happy pause,
 * which happyCases resolves by the heroine's pose. H moves between three clips of the heroine:
 * baby in the kitchen, the zoomed one at the fridge, and baby1 on the way back. Stirring is the
 * exception: levelMove collects marks under the pointer while isLine is set.
 */
#include "Step2_Cookaroo.hpp"

#include "KitchenKit.hpp"

#include "sound/SoundController_Cookaroo.hpp"

#include "runtime/Event.hpp"

namespace cw::cookaroo {
namespace {

using S = CookarooSounds;

const char* const ZOOMED = "babyZoom.zoomMc.baby1";
const char* const FRIDGE = "babyZoom.zoomMc.freezeMc";
// Ends in a dot so that a knob's name can be appended directly; the fridge path has none, and its
// users add the dot themselves.
const char* const KNOBS = "gasButtonMc.mc.btnMc.";

// The clock, spatula, mash and pour words have Stop partners naming the same sound id. Three of
// those are used here: waitFrCoockDone, spatulaMixAnimDone and masherBack end what an earlier step
// began.
CueTable level2Cues() {
    CueTable cues = kitchenCues();
    cues.add(brotherCues(false)).add(talkCues(true, true));
    cues.add({
        {"rufoSlurpSound", play(S::SOUND_RUFOSLURP)},
        {"rufoHitSpoon", play(S::SOUND_SPOONHITRUFO)},
        {"chutkiSound", play(S::SOUND_CHUTAKI)},
        {"clockSound", play(S::SOUND_CLOCKRING)},
        {"clockSoundStop", stop(S::SOUND_CLOCKRING)},
        {"burngasOnSound", play(S::SOUND_CLOCKSINGLE)},
        {"clockCmpleteSound", play(S::SOUND_AFTERCLOCK)},
        {"fridgeOpenSound", play(S::SOUND_FRIDGEOPEN)},
        {"fridgeCloseSound", play(S::SOUND_FRIDGECLOSE)},
        {"nuviNoSay", play(S::SOUND_NUVINO)},
        {"nuviGoodSay", play(S::SOUND_NUVIGOOD)},
        {"nuviNiceSay", play(S::SOUND_NUVINICE)},
        {"nuviKissSound", play(S::SOUND_NUVIKISS)},
        {"nuviPerfectSay", play(S::SOUND_NUVIPERFECT)},
        {"smellSound", play(S::SOUND_NUVISMELL)},
        {"milkPourSound", play(S::SOUND_POURMILK)},
        {"milkPourSoundStop", stop(S::SOUND_POURMILK)},
        {"smashSound", play(S::SOUND_SMASH)},
        {"smashBowlSound", play(S::SOUND_SMASHBOWL)},
        {"smashBowlSoundStop", stop(S::SOUND_SMASHBOWL)},
        {"mixingSpatulaSound", play(S::SOUND_MIXINGSPATULA)},
        {"mixingSpatulaSoundStop", stop(S::SOUND_MIXINGSPATULA)},
        {"oatsDropSound", play(S::SOUND_OATSDROP)},
        {"oatsDropSoundStop", stop(S::SOUND_OATSDROP)},
        {"foodDropping", play(S::SOUND_FOODDROP)},
        {"swishSound", play(S::SOUND_SWISH)},
        {"highlighSel", play(S::SOUND_HIGHLIGHTSEL)},
    });
    return cues;
}

LevelConstants level2() {
    LevelConstants c = kitchenConstants(2, 3, 10, 10);
    c.askers = {kitchenHeroine("baby")};
    c.winClip = "baby";
    c.hidesMouse = true;
    c.pickables = {"trayMc", "hitAppleBolw", "hitBerryBolw", "hitMilkBottle", "spoonMc", "panHit", "oatsMc"};
    c.steppingHomes = {"spoonMc"};
    // None of these copies has a branch in actProp or returned. The Tbl copies are the bowls taken
    // from the table tray; the fridge copies have the same names without that ending and do go
    // back.
    c.noReturn = {"Dbaby",  "DhitAppleBolwTbl", "DhitBerryBolwTbl", "DhitMilkBottleTbl",
                  "Dspoon", "DcoockedPan",      "DmasherMc"};
    c.blanked = {"baby1", "stoveBowl"};
    // stoveBowl is also in the blanked list; saucepanPlaced is what first shows it.
    c.hidden = {"babyZoom", "arrowShow1", "arrowShow2", "stoveBowl", "pureeBar"};
    c.zones = {"hitBaby1Place",  "hitFreezePlace", "hitCloseFreezePlace", "hitAppleBolw",   "hitBerryBolw",
               "hitMilkBottle",  "hitBaby1Zoom",   "hitBabyPlace",        "panHit",         "hitPanPlace",
               "hitButtonOnGas", "hitButtonOnMc",  "hitButtonLowMc",      "hitButtonOffMc", "hitTrayBowls",
               "hitDropArea",    "hitPourBowl"};
    c.cues = level2Cues();
    return c;
}

// The three things the heroine loads from the fridge onto her tray.
struct FridgeItem {
    const char* wish;
    const char* copy;
    const char* zone; // its pick zone
    const char* item; // the thing in the fridge, hidden while it is carried
};
// Carrying DhitAppleBolw, for example, hides appleBowl in the fridge and works on the zone
// hitAppleBolw. actProp and returned both walk this table, so a new row is covered by both.
constexpr FridgeItem FRIDGE_ITEMS[] = {{"wantAppleBowl", "DhitAppleBolw", "hitAppleBolw", "appleBowl"},
                                       {"wantBerryBowl", "DhitBerryBolw", "hitBerryBolw", "berryBowl"},
                                       {"wantMilkBottl", "DhitMilkBottle", "hitMilkBottle", "milkBottl"}};

// A drop on a character: the character goes on taking taps.
DropRule onCharacter(DropRule rule) {
    rule.disablesTarget = false;
    return rule;
}

} // namespace

Step2_Cookaroo::Step2_Cookaroo() : BubbleLevel(cookarooKit(), level2()) {
    makeTimers();
    // The glow is set up once here; knob puts it on a knob and takes it off.
    gf.color = rt::Color{255, 255, 0, 255};
    gf.alpha = 1;
    gf.blurX = 7;
    gf.blurY = 10;
    gf.strength = 3;

    // A served drop of a carried item also sets the heroine's counter back.
    auto item = [this](DropRule rule) { return kitchen::countingAfresh(loopCntH, std::move(rule)); };
    // Builds the three fridge drops. The captured pointers must stay valid as long as the rule
    // does, which the string literals passed below ensure.
    auto fridgeItem = [this, item](const char* copy, const char* wish, const char* zone, const char* tray,
                                   std::function<void()> then) {
        addDrop(item({.copy = copy,
                      .asker = "H",
                      .wish = wish,
                      .target = "hitBaby1Zoom",
                      .then = [this, zone, tray, then] {
                          input(zone, false);
                          // Set before the reaction runs, because trayPose reads it to draw the
                          // tray: after the berries it is "berry".
                          trayPlateStr = tray;
                          then();
                      }}));
    };
    addDrop(onCharacter(
        item({.copy = "DtrayMc", .asker = "H", .wish = "wantTray", .target = "baby", .then = [this] {
                  send("baby", "ExpNormalPlate");
                  postWish("wantBackSidePlace");
              }})));
    fridgeItem("DhitAppleBolw", "wantAppleBowl", "hitAppleBolw", "apple", [this] {
        trayPose(ZOOMED);
        postWish("wantBerryBowl");
    });
    fridgeItem("DhitBerryBolw", "wantBerryBowl", "hitBerryBolw", "berry", [this] {
        trayPose(ZOOMED);
        postWish("wantMilkBottl");
    });
    // The milk only starts the praise; niceSayDone redraws the tray and posts closeFreeze.
    fridgeItem("DhitMilkBottle", "wantMilkBottl", "hitMilkBottle", "milk",
               [this] { send(ZOOMED, "niceSay"); });
    addDrop(onCharacter(
        item({.copy = "DspoonMc", .asker = "H", .wish = "wantSpoon", .target = "rufo", .then = [this] {
                  spoonGiven();
              }})));
    addDrop(item(
        {.copy = "DpanHit", .asker = "H", .wish = "wantSaucepan", .target = "hitPanPlace", .then = [this] {
             saucepanPlaced();
         }}));
    addDrop(item({.copy = "DhitMilkBottleTbl",
                  .asker = "H",
                  .wish = "wantMilkBox",
                  .target = "hitDropArea",
                  .then = [this] {
                      both("lookATSaucepan", "lookAtBowl");
                      send("stoveBowl", "dropMilkANim");
                  }}));
    // Clears the table, the stove and its bowl from view while the heroine tips a bowl in.
    // appleBowlAnimDone and berryBowlAnimDone show the three again, so the lists must agree.
    auto tipBowl = [this](const char* pose) {
        send("rufo", "lookAtBowl");
        send("baby", pose);
        for (const char* hidden : {"table1", "gasMc", "stoveBowl"})
            show(hidden, false);
    };
    addDrop(item({.copy = "DhitAppleBolwTbl",
                  .asker = "H",
                  .wish = "wantAppleBowlTbl",
                  .target = "hitBabyPlace",
                  .then = [tipBowl] { tipBowl("appleBowlAnim"); }}));
    addDrop(item({.copy = "DhitBerryBolwTbl",
                  .asker = "H",
                  .wish = "wantBerryBowlTbl",
                  .target = "hitBabyPlace",
                  .then = [tipBowl] { tipBowl("berryBowlAnim"); }}));
    addDrop(
        item({.copy = "DoatsMc", .asker = "H", .wish = "wantOats", .target = "hitDropArea", .then = [this] {
                  oatsPoured();
              }}));
    addDrop(item(
        {.copy = "Dspoon", .asker = "H", .wish = "wantSpoonSpa", .target = "hitDropArea", .then = [this] {
             oatsStirred();
         }}));
    addDrop(item({.copy = "DcoockedPan",
                  .asker = "H",
                  .wish = "wantCockSuacePan",
                  .target = "hitPourBowl",
                  .then = [this] { cookedPanPlaced(); }}));
    addDrop(item(
        {.copy = "DmasherMc", .asker = "H", .wish = "wantMasher", .target = "hitPourBowl", .then = [this] {
             input("masherMc", false);
             // The first mash starts the bar at frame 2; the later ones start it at a label.
             mash("pureeMixAnim1", 2, "");
         }}));
    tapRows();
}

// The taps, the heroine's lifts and set-downs and the later mashes, in the order of the chain. The
// knobs act for their own wish with the hint hand on the knob; the heroine's wish closes when she is
// lifted, and the second and third mash show no bubble, so those rows test the wish alone.
void Step2_Cookaroo::tapRows() {
    // Builds a knob's tap row. The sound plays and the zone closes before the reaction, so one
    // offer is answered by one tap, and wishOpened opens the zone again for a later one.
    auto knobRow = [this](const char* zone, const char* wish, const char* hand, std::function<void()> then) {
        addTap({.name = zone,
                .asker = "H",
                .wish = wish,
                .then =
                    [this, zone, then] {
                        playEffects("burngasOnSound");
                        input(zone, false);
                        then();
                    },
                .when = [this, hand] { return mc("hand1").currentLabel() == hand; }});
    };
    knobRow("hitButtonOnMc", "OnButtnWants", "onBtnLbl", [this] { flameOn(); });
    knobRow("hitButtonLowMc", "lowButtnWants", "lowBtnLbl", [this] { flameLow(); });
    knobRow("hitButtonOffMc", "offButtnWants", "offBtnLbl", [this] { flameOff(); });
    addDrops({
        {.copy = "Dbaby",
         .asker = "H",
         .wish = "wantBackSidePlace",
         .target = "hitBaby1Place",
         .then = [this] { setDownAtFridge(); },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .asker = "H",
         .wish = "wantKitchenSide",
         .target = "hitBabyPlace",
         .then = [this] { setDownInKitchen(); },
         .atOpenBubble = false},
    });
    // Both later mashes use the same copy and target. The hand test holds because masherBack
    // points the hand at the bowl before it gives the masher back.
    for (const char* wish : {"secondMasher", "thirdMasher"})
        addDrop({.copy = "DmasherMc",
                 .asker = "H",
                 .wish = wish,
                 .target = "hitPourBowl",
                 .then = [this, wish] { mashedAgain(wish); },
                 .when = [this] { return mc("hand1").currentLabel() == "pourBwlLbl"; },
                 .atOpenBubble = false});
    // Two rows are named baby: with clickMeFrFirst the tap starts the level, with
    // wantBackSidePlace it lifts her. The wish keeps them apart.
    addPicks({
        {.name = "baby",
         .asker = "H",
         .wish = "clickMeFrFirst",
         .when = heroineIs("baby"),
         .tap = [this] { firstTapServed(); },
         .atOpenBubble = false},
        {.name = "baby",
         .when = heroineWants("baby", "wantBackSidePlace"),
         .tap = [this] { kitchen::liftHeroine(*this, "baby", 2, "baby1Lbl", "hitBaby1Place"); }},
        {.name = "baby1",
         .when = heroineWants("baby1", "wantKitchenSide"),
         .tap =
             [this] {
                 kitchen::liftHeroine(*this, "baby1", 3, "babyLbl", "hitBabyPlace");
                 // While she is carried from the fridge H has no clip, so heroineIs is false for
                 // any path; setDownInKitchen gives her one again.
                 heroine("");
             }},
        {.name = "hitFreezePlace", .asker = "H", .wish = "openFreeze", .tap = [this] { fridgeOpened(); }},
        {.name = "hitCloseFreezePlace",
         .asker = "H",
         .wish = "closeFreeze",
         .tap = [this] { fridgeClosed(); }},
        {.name = "hitTrayBowls",
         .when = whileOpen("H", "wantMilkBox"),
         .tap =
             [this] {
                 // The three hitTrayBowls rows share one zone, and the open wish decides which
                 // bowl leaves the tray. Milk goes to the saucepan, the two fruit bowls to the
                 // heroine.
                 trayBowlTaken("DhitMilkBottleTbl", "milkBox");
                 input("hitDropArea", true);
                 pointHand("stoveDropPanLbl");
             }},
        {.name = "hitTrayBowls",
         .when = whileOpen("H", "wantAppleBowlTbl"),
         .tap =
             [this] {
                 trayBowlTaken("DhitAppleBolwTbl", "applBowl");
                 input("hitBabyPlace", true);
                 pointHand("babyLbl"); // where the bowl goes, the place the heroine was set down at
             }},
        {.name = "hitTrayBowls",
         .when = whileOpen("H", "wantBerryBowlTbl"),
         .tap =
             [this] {
                 trayBowlTaken("DhitBerryBolwTbl", "berryBowl");
                 input("hitBabyPlace", true);
                 pointHand("babyLbl"); // where the bowl goes, the place the heroine was set down at
             }},
        {.name = "spoon", .when = whileOpen("H", "wantSpoonSpa"), .tap = [this] { spatulaTaken(); }},
        {.name = "stoveBowl",
         .when = whileOpen("H", "wantCockSuacePan"),
         .tap = [this] { cookedPanTaken(); }},
        {.name = "masherMc", .when = whileOpen("H", "wantMasher"), .tap = [this] { masherTaken(); }},
    });
}

// Compares the clip H has at the moment of the test with the one found by path. No current clip
// gives false, so an absent clip cannot match a path that finds nothing.
LevelKit::Gate Step2_Cookaroo::heroineIs(const std::string& path) {
    return [this, path] {
        const Asker& h = asker("H");
        return h.current() && h.current().get() == findClip(path);
    };
}

// Adds the wish to the test of the clip. Both gate and string are copied into the closure, since
// the row keeps it after this call.
LevelKit::Gate Step2_Cookaroo::heroineWants(const std::string& path, const std::string& wish) {
    return [this, is = heroineIs(path), wish] { return is() && wants(asker("H"), wish); };
}

// Set-up.

void Step2_Cookaroo::levelSetScreen() {
    input("baby", true);
    send("baby", "normal");
    // These stay closed until their wishes open: wishOpened opens each one in turn.
    for (const char* closed : {"oatsMc", "spoon", "masherMc", "spoonMc"})
        input(closed, false);
}

void Step2_Cookaroo::levelInit() {
    heroine("baby");
}

void Step2_Cookaroo::decideFirstAction() {
    kitchen::placeBubble(*this, "bubbleH", 1, 1, 449.45, 123.4);
    // The first wish is only a tap on the heroine: it shows no bubble and never makes her wait.
    noteWish(asker("H"), "clickMeFrFirst");
    pointHand("nuviClkLbl");
}

// An empty place matches none of the three tests, so the bubble is not placed anew. Kitchen uses
// the same spot as decideFirstAction.
void Step2_Cookaroo::postWish(const std::string& wish, std::optional<Place> place) {
    if (place == Place::Kitchen) kitchen::placeBubble(*this, "bubbleH", 1, 1, 449.45, 123.4);
    if (place == Place::Zoom) kitchen::placeBubble(*this, "bubbleH", 1, 1, 310, 122);
    if (place == Place::Fridge) kitchen::placeBubble(*this, "bubbleH", -1, 1, 120, 145);
    post(asker("H"), wish);
}

// The heroine's label comes first and the brother's second; the two are often different poses, as
// in noToRufoSay with takeBerries.
void Step2_Cookaroo::both(const std::string& heroineLabel, const std::string& brother) {
    send("baby", heroineLabel);
    send("rufo", brother);
}

void Step2_Cookaroo::heroine(const std::string& path) {
    useClip(asker("H"), path.empty() ? nullptr : kitchen::clipPtr(*this, path));
}

// Puts the clip in its tray pose and then sets the inner tray to what has been loaded so far. The
// clip is a parameter because the zoomed heroine and baby1 must show the same load.
void Step2_Cookaroo::trayPose(const std::string& clip) {
    send(clip, "ExpNormalPlate2");
    mc(clip + ".babyMc.trayMc").gotoAndStop(trayPlateStr);
}

// Puts a copy in the player's hold from within a pick's reaction, at its first frame.
void Step2_Cookaroo::lift(const std::string& copy) {
    carry(copy);
    mc(copy).gotoAndStop(1);
}

// Replaces the knob's whole filter list, so a filter set elsewhere on a knob would be lost.
void Step2_Cookaroo::knob(const std::string& name, bool glow) {
    auto& k = mc(KNOBS + name);
    if (glow)
        k.filters = {gf};
    else
        k.filters.clear();
}

// Offers.

void Step2_Cookaroo::wishOpened(Asker& a) {
    const std::string& wish = a.nextAction();
    if (wish == "openFreeze") {
        input("hitFreezePlace", true);
        pointHand("freezeLbl");
    } else if (wish == "wantAppleBowl") {
        input("hitAppleBolw", true);
    } else if (wish == "wantBerryBowl") {
        input("hitBerryBolw", true);
    } else if (wish == "wantMilkBottl") {
        input("hitMilkBottle", true);
    } else if (wish == "closeFreeze") {
        input("hitCloseFreezePlace", true);
        pointHand("freezeClsLbl");
    } else if (wish == "wantSpoon") {
        input("spoonMc", true);
        // If the spoon is already in hand when the wish opens, the hint goes straight to the
        // brother instead of the spoon box.
        pointHand(carries("DspoonMc") ? "rufoLbl" : "spoonBoxLbl");
    } else if (wish == "wantSaucepan") {
        input("panHit", true);
        pointHand("saucePanLbl");
    } else if (wish == "OnButtnWants") {
        knob("BtnOn", true);
        pointHand("onBtnLbl");
        input("hitButtonOnMc", true);
    } else if (wish == "lowButtnWants") {
        knob("BtnLow", true);
        pointHand("lowBtnLbl");
        input("hitButtonLowMc", true);
    } else if (wish == "offButtnWants") {
        knob("BtnOn", true); // the on knob glows for the off wish too
        pointHand("offBtnLbl");
        input("hitButtonOffMc", true);
    } else if (wish == "wantMilkBox" || wish == "wantAppleBowlTbl" || wish == "wantBerryBowlTbl") {
        // One zone serves three wishes; the pick rows sort out which bowl is meant.
        input("hitTrayBowls", true);
        pointHand("trayBowlLbl");
    } else if (wish == "wantOats") {
        input("oatsMc", true);
        pointHand("oatsLbl");
    } else if (wish == "wantSpoonSpa") {
        input("spoon", true);
        pointHand("spaSpoonLbl");
    } else if (wish == "wantCockSuacePan") {
        // The pan and the masher open without a hint hand; their pick reactions point it at the
        // bowl afterwards.
        input("stoveBowl", true, false);
    } else if (wish == "wantMasher") {
        input("masherMc", true);
    }
}

void Step2_Cookaroo::actProp() {
    const Asker& h = asker("H");
    for (const FridgeItem& f : FRIDGE_ITEMS)
        if (carries(f.copy)) {
            // The thing leaves the fridge whenever its copy is carried, wanted or not; the zones
            // and the hand change only for the item that is being asked for.
            show(std::string(FRIDGE) + "." + f.item, false);
            if (wants(h, f.wish)) {
                input(f.zone, false);
                input("hitBaby1Zoom", true);
                pointHand("trayHintLbl");
            }
        }
    // The pan's picture steps on at the pick-up and back in returned, independent of the wish, so
    // the pair must stay balanced.
    if (carries("DpanHit")) mc("panMc").nextFrame();
    if (carries("DspoonMc") && wants(h, "wantSpoon")) pointHand("rufoLbl");
    if (carries("DpanHit") && wants(h, "wantSaucepan")) {
        input("hitPanPlace", true);
        pointHand("stovePanLbl");
    }
    if (carries("DoatsMc") && wants(h, "wantOats")) {
        input("hitDropArea", true);
        pointHand("stoveDropPanLbl");
    }
}

// Mirrors actProp: what was hidden is shown, the drop place closes and the hand goes back to where
// the prop is taken. It runs on the same conditions, so a new branch there needs its match here.
void Step2_Cookaroo::returned() {
    const Asker& h = asker("H");
    for (const FridgeItem& f : FRIDGE_ITEMS)
        if (carries(f.copy)) {
            show(std::string(FRIDGE) + "." + f.item, true);
            if (wants(h, f.wish)) {
                input(f.zone, true);
                input("hitBaby1Zoom", false);
                pointHand("blank");
            }
        }
    if (carries("DpanHit")) mc("panMc").prevFrame();
    if (carries("DspoonMc") && wants(h, "wantSpoon")) pointHand("spoonBoxLbl");
    if (carries("DpanHit") && wants(h, "wantSaucepan")) {
        input("hitPanPlace", false);
        pointHand("saucePanLbl");
    }
    if (carries("DoatsMc") && wants(h, "wantOats")) {
        input("hitDropArea", false);
        pointHand("oatsLbl");
    }
}

// The rows' reactions.

void Step2_Cookaroo::flameOn() {
    knob("BtnOn", false);
    // Knob frames through the three steps: here On and Med go to 2; flameLow sets Low to 2 and Med
    // back to 1, leaving On at 2; flameOff puts On and Low at 1, so all three end at 1.
    mc(std::string(KNOBS) + "BtnOn").gotoAndStop(2);
    mc(std::string(KNOBS) + "BtnMed").gotoAndStop(2);
    send("gasMc.burner", "flameOn");
    both("normal", "normal");
    mc("spoonMc").gotoAndStop(1);
    // Ends the brother's banging, which the spoon drop set going, before the cooking starts.
    stopEffect(S::SOUND_SPOONHITRUFO);
    postWish("wantMilkBox");
}

// The poses that follow have no rung of the ladder: the wait stays open.
void Step2_Cookaroo::flameLow() {
    loopCntH = 0;
    openWish(asker("H"));
    knob("BtnLow", false);
    mc(std::string(KNOBS) + "BtnLow").gotoAndStop(2);
    mc(std::string(KNOBS) + "BtnMed").gotoAndStop(1);
    send("gasMc.burner", "flameLow");
    send("baby", "waitFrCookAnim");
    // Starts the timer picture; waitFrCoockDone later resets and hides it and stops the clock
    // sound.
    mc("timerBatMc").gotoAndPlay(2);
}

void Step2_Cookaroo::flameOff() {
    loopCntH = 0;
    openWish(asker("H"));
    // The on knob is the one that glowed for this wish, so its glow is the one to clear.
    knob("BtnOn", false);
    mc(std::string(KNOBS) + "BtnOn").gotoAndStop(1);
    mc(std::string(KNOBS) + "BtnLow").gotoAndStop(1);
    send("gasMc.burner", "flameNormal");
    send("rufo", "lookAtBowl");
    send("baby", "smellAnim");
}

void Step2_Cookaroo::setDownAtFridge() {
    send("baby1", "normal");
    show("babyZoom", true);
    mc("babyZoom").gotoAndPlay(2);
    playEffects("swishSound");
    send(ZOOMED, "ExpNormalPlate1");
    // From here the zoomed clip stands for the heroine, so the fridge wishes wait on it;
    // midLevelDone passes the part to baby1.
    heroine(ZOOMED);
}

void Step2_Cookaroo::setDownInKitchen() {
    send("baby", "normal");
    input("baby", true);
    heroine("baby");
    show("trayMc", true);
    // The tray is scenery at first: it plays its entry, and the bowls on it are reached through
    // hitTrayBowls.
    input("trayMc", false, false);
    send("trayMc", "appear");
}

// The labels do not run in plain order: the first mash plays pureeMixAnim1, the second
// pureeMixAnim2 and the third pureeMixAnim, whose callback ends the mashing.
void Step2_Cookaroo::mashedAgain(const std::string& wish) {
    loopCntH = 0;
    input("masherMc", false);
    if (wish == "secondMasher")
        mash("pureeMixAnim2", 0, "secLbl");
    else
        mash("pureeMixAnim", 0, "thirdLbl");
}

// The frame counts only when the label is empty; with a label such as "secLbl" the frame is
// ignored and the callers pass 0.
void Step2_Cookaroo::mash(const std::string& bowlLabel, int barFrame, const std::string& barLabel) {
    both("lookAtBowl", "lookAtBowl");
    playEffects("smashBowlSound");
    send("pourBowl", bowlLabel);
    show("pureeBar", true);
    if (barLabel.empty())
        mc("pureeBar").gotoAndPlay(barFrame);
    else
        mc("pureeBar").gotoAndPlay(barLabel);
}

void Step2_Cookaroo::firstTapServed() {
    // Clearing the wish makes a second tap miss its row while the pose runs; lookHereThereDone
    // posts the next wish.
    noteWish(asker("H"), "");
    send("baby", "lookHereThere");
}

void Step2_Cookaroo::fridgeOpened() {
    input("hitFreezePlace", false);
    playEffects("fridgeOpenSound");
    mc(FRIDGE).gotoAndStop(2);
    send(ZOOMED, "lookAtFreeze");
}

void Step2_Cookaroo::fridgeClosed() {
    input("hitCloseFreezePlace", false);
    playEffects("fridgeCloseSound");
    mc(FRIDGE).gotoAndStop(1);
    trayPose(ZOOMED);
    // baby1 is given the same tray as the zoomed clip before the zoom plays out, so the load
    // matches when midLevelDone blanks the zoom.
    trayPose("baby1");
    playEffects("swishSound");
    mc("babyZoom").gotoAndPlay("midLevel");
}

// The bowl on the tray is hidden because its copy is now in hand, and the zone closes so that a
// second bowl cannot be taken during the carry.
void Step2_Cookaroo::trayBowlTaken(const std::string& copy, const std::string& bowl) {
    lift(copy);
    input("hitTrayBowls", false);
    show("trayMc." + bowl, false);
}

void Step2_Cookaroo::spatulaTaken() {
    lift("Dspoon");
    input("spoon", false);
    // The spoon stays at frame 2 while it is in use; spatuaRemoveAnimDone puts it back to 1.
    mc("spoon").gotoAndStop(2);
    input("hitTrayBowls", false);
    input("hitDropArea", true);
    pointHand("stoveDropPanLbl");
}

void Step2_Cookaroo::cookedPanTaken() {
    lift("DcoockedPan");
    input("stoveBowl", false);
    // The carried copy stands in for the pan; dropCocokedAnimDone shows the bowl again, blank.
    show("stoveBowl", false);
    input("hitPourBowl", true);
    pointHand("pourBwlLbl");
}

void Step2_Cookaroo::masherTaken() {
    lift("DmasherMc");
    input("masherMc", false);
    show("masherMc", false);
    // The later mashes need no pick, as masherBack puts the masher into the hold itself.
    allowPicks(false); // for the rest of the level
    input("hitPourBowl", true);
    pointHand("pourBwlLbl");
}

// The stirring gesture: moves with the button held over the marks of the shown arrow.
void Step2_Cookaroo::levelMove(rt::Event& event) {
    // A move event that is not a mouse event gives null here and is ignored, as are moves made
    // while no arrow is waiting.
    auto* move = dynamic_cast<rt::MouseEvent*>(&event);
    if (isLine && move && move->buttonDown) checkHits();
}

// The marks add up over many moves and may be touched in any order. A move over the third mark
// returns before the test, so with the other two already touched the stir comes with the next move
// that is off that mark.
void Step2_Cookaroo::checkHits() {
    for (const char* arrow : {"arrowShow1", "arrowShow2"}) {
        if (!child(arrow).visible) continue;
        const std::string a = arrow;
        if (pointerOver(a + ".hitA1")) h1 = true;
        if (pointerOver(a + ".hitA2")) h2 = true;
        if (pointerOver(a + ".hitA3")) {
            h3 = true;
            return; // a move over the third mark ends the test
        }
    }
    if (!isLine || !h1 || !h2 || !h3) return;
    // Cleared before the stir so that the second arrow starts with no marks; isLine stays off
    // until spatulaMixAnimDone shows that arrow.
    h1 = h2 = h3 = false;
    isLine = false;
    scoreWithoutWish(); // a stir
    stir();
}

void Step2_Cookaroo::stir() {
    // Read before the arrow is hidden below, since it picks both the mixing pose and the arrow to
    // hide.
    const bool first = child("arrowShow1").visible;
    if (!first && !child("arrowShow2").visible) return;
    // Picking stays off from the first stir until the second has finished mixing.
    if (first) allowPicks(false);
    handFollows(true);
    send("baby", "lookATSaucepan");
    playEffects("mixingSpatulaSound");
    send("rufo", "lookAtBowl");
    send("stoveBowl", first ? "spatulaMixAnim1" : "spatulaMixAnim");
    show(first ? "arrowShow1" : "arrowShow2", false);
}

// Timers and the happy pause.

// The tasting pause counts in the heroine's loop counter and, when it ends, leaves that count standing
// and sets the brother's to 0.
void Step2_Cookaroo::makeTimers() {
    names().bindCounter("loopCnt", loopCnt);
    names().bindCounter("loopCntH", loopCntH);
    tastingPause = addTimer("tastingPause", 15,
                            [this] {
                                loopCnt = 0;
                                send("baby", "lookTasty");
                            })
                       .countingIn(loopCntH)
                       .keepsCount();
}

// Maps the pose to the next wish: laughSpoon to wantSaucepan, clapMilk to wantSpoonSpa and
// laughWatch to offButtnWants. The final laugh uses endLaugh for the heroine, which matches none,
// so false is returned and no wish follows.
bool Step2_Cookaroo::happyCases() {
    const std::string label = mc("baby").currentLabel();
    if (label != "laughSpoon" && label != "clapMilk" && label != "laughWatch") return false;
    playEffects("stopLaugh");
    stopEffect(S::SOUND_CLAP);
    Asker& h = asker("H");
    calm(h);
    loopCntH = 0;
    if (label == "laughSpoon") {
        send("baby", "normal");
        postWish("wantSaucepan");
    } else if (label == "clapMilk") {
        both("normal", "normal");
        postWish("wantSpoonSpa");
    } else {
        both("normal", "normal");
        postWish("offButtnWants");
    }
    return true;
}

// Clip callbacks, in the order of the chain.

void Step2_Cookaroo::spoonBangs() {
    // Silent from flyKissAnimDone on, which sets the flag.
    if (!isSpoonSound) playEffects("rufoHitSpoon");
}

void Step2_Cookaroo::lookHereThereDone() {
    send("baby", "normal");
    postWish("wantTray");
}

void Step2_Cookaroo::babyZoomDone() {
    send("baby1", "blank");
    postWish("openFreeze", Place::Zoom);
}

void Step2_Cookaroo::lookAtFreezeDone() {
    // A call made while another pose shows is dropped, so the apple wish is not posted twice.
    if (mc(ZOOMED).currentLabel() != "lookAtFreeze") return;
    loopCntH = 0;
    trayPose(ZOOMED);
    postWish("wantAppleBowl");
}

void Step2_Cookaroo::niceSayDone() {
    trayPose(ZOOMED);
    postWish("closeFreeze");
}

// Ends the close view: the zoom goes blank, baby1 appears laughing and becomes the heroine's clip,
// and its input opens so that she can be lifted for wantKitchenSide.
void Step2_Cookaroo::midLevelDone() {
    send("babyZoom", "blank");
    send("baby1", "laughBowlAll");
    playEffects("laugh");
    heroine("baby1");
    input("baby1", true);
}

void Step2_Cookaroo::laughBowlAllDone() {
    playEffects("stopLaugh");
    trayPose("baby1");
    postWish("wantKitchenSide", Place::Fridge);
}

// First step of a run without wishes: the brother looks at the tray, reaches for the berries, is
// refused and sulks, and takeBerriesDone then posts wantSpoon.
void Step2_Cookaroo::appearDone() {
    send("trayMc", "AllSruff");
    loopCnt = 0;
    send("rufo", "lookAtTray");
}

void Step2_Cookaroo::lookAtTrayDone() {
    both("noToRufoSay", "takeBerries");
}

void Step2_Cookaroo::takeBerriesDone() {
    both("normal", "lookAngryAnim");
    postWish("wantSpoon", Place::Kitchen);
}

void Step2_Cookaroo::lookAtRufoDone() {
    send("baby", "flyKissAnim");
}

void Step2_Cookaroo::flyKissAnimDone() {
    // The flag goes up before the sound is stopped; otherwise the next bang of the spoon clip
    // would start it again.
    isSpoonSound = true;
    stopEffect(S::SOUND_SPOONHITRUFO);
    send("baby", "laughSpoon");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step2_Cookaroo::dropMilkANimDone() {
    both("normal", "normal");
    // Puts back the box that trayBowlTaken hid.
    show("trayMc.milkBox", true);
    playEffects("smashSound");
    send("stoveBowl", "withMilk");
    postWish("wantAppleBowlTbl");
}

void Step2_Cookaroo::appleBowlAnimDone() {
    both("normal", "normal");
    // Brings back what tipBowl took away, then shows the bowl with its new content.
    show("table1", true);
    show("gasMc", true);
    show("stoveBowl", true);
    send("stoveBowl", "withApple");
    postWish("wantBerryBowlTbl");
}

void Step2_Cookaroo::berryBowlAnimDone() {
    both("normal", "normal");
    show("table1", true);
    show("gasMc", true);
    show("stoveBowl", true);
    send("stoveBowl", "withBerry");
    postWish("wantOats");
}

void Step2_Cookaroo::dropOtasAnimDone() {
    show("oatsMc", true);
    input("oatsMc", false);
    send("stoveBowl", "withOats");
    // happyCases looks for clapMilk when the pause ends, so the pose is set before the pause
    // starts.
    send("baby", "clapMilk");
    playEffects("clap");
    startHappy();
}

void Step2_Cookaroo::spatulaMixAnimDone() {
    // The first mix leads to the second arrow with picking still off; the second one allows picks
    // again and has the spatula taken out.
    if (mc("stoveBowl").currentLabel() == "spatulaMixAnim1") {
        send("rufo", "normal");
        playEffects("mixingSpatulaSoundStop");
        send("stoveBowl", "spoonWithBowl");
        show("arrowShow2", true);
        isLine = true;
        return;
    }
    allowPicks(true);
    handFollows(true);
    playEffects("mixingSpatulaSoundStop");
    send("stoveBowl", "spatuaRemoveAnim");
}

void Step2_Cookaroo::spatuaRemoveAnimDone() {
    mc("spoon").gotoAndStop(1);
    show("spoon", true);
    input("spoon", false);
    send("stoveBowl", "finalPrdct");
    send("rufo", "normal");
    send("baby", "thumbUpAnim1");
}

// Two endings share this callback: thumbUpAnim follows the last mash and starts the tasting pause,
// while thumbUpAnim1 follows the stirring and asks for the low flame.
void Step2_Cookaroo::thumbUpAnimDone() {
    const std::string label = mc("baby").currentLabel();
    if (label == "thumbUpAnim") {
        send("baby", "normal");
        tastingPause.start();
    } else if (label == "thumbUpAnim1") {
        send("baby", "normal");
        postWish("lowButtnWants");
    }
}

void Step2_Cookaroo::timerBatMcDone() {
    playEffects("clockSound");
}

// Clears away the cooking wait, with clock sound, spoon and timer picture, before the laugh whose
// pose leads happyCases to the off knob.
void Step2_Cookaroo::waitFrCoockDone() {
    playEffects("clockSoundStop");
    mc("spoonMc").gotoAndStop(1);
    mc("timerBatMc").gotoAndStop(1);
    show("timerBatMc", false);
    both("laughWatch", "laughWatch");
    playEffects("clockCmpleteSound");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step2_Cookaroo::smellAnimDone() {
    both("normal", "normal");
    postWish("wantCockSuacePan");
}

void Step2_Cookaroo::dropCocokedAnimDone() {
    both("normal", "normal");
    show("stoveBowl", true);
    // The bowl returns empty and closed to input, since its content is now in the pouring bowl.
    send("stoveBowl", "blank");
    input("stoveBowl", false, false);
    postWish("wantMasher");
}

// After the first and the second mash the masher comes back onto the pointer by itself.
void Step2_Cookaroo::masherBack(const std::string& nextWish) {
    playEffects("smashBowlSoundStop");
    input("hitPourBowl", true);
    // The wish is noted, not posted, which is why the rows for the later mashes test the wish
    // alone.
    noteWish(asker("H"), nextWish);
    pointHand("pourBwlLbl");
    auto& masher = mc("DmasherMc");
    // The copy is placed over the bowl before it is carried, as no pick gives it a starting point
    // this time.
    masher.x = 426.7;
    masher.y = 324.55;
    carry("DmasherMc");
}

void Step2_Cookaroo::pureeMixAnim1Done() {
    masherBack("secondMasher");
}
void Step2_Cookaroo::pureeMixAnim2Done() {
    masherBack("thirdMasher");
}

// The last mash gives no masher back: the bar goes, the masher returns to the table closed to
// input, and the heroine's thumbs-up leads to the tasting.
void Step2_Cookaroo::pureeMixAnimDone() {
    playEffects("smashBowlSoundStop");
    show("pureeBar", false);
    show("masherMc", true);
    input("masherMc", false);
    send("pourBowl", "endDish");
    send("baby", "thumbUpAnim");
}

void Step2_Cookaroo::lookTastyDone() {
    both("lookAtBowl", "lipLickng");
}

void Step2_Cookaroo::lipLickngDone() {
    both("endLaugh", "laughWatch");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
    // The bar is filled and the last wish reported here directly, because no drop or tap row ends
    // this level.
    setBar(100);
    lastWishServed();
}

void Step2_Cookaroo::laughBowlDone() {
    playEffects("stopLaugh");
    trayPose(ZOOMED);
    postWish("wantMilkBottl");
}

void Step2_Cookaroo::hurraySayDone() {
    send("baby", "normal");
    postWish("wantCockSuacePan");
}

void Step2_Cookaroo::spoonGiven() {
    // The spoon stays with the brother; the heroine's look at him leads through the blown kiss to
    // the laugh and wantSaucepan.
    input("spoonMc", false);
    send("rufo", "playSpoon");
    send("baby", "lookAtRufo");
}

void Step2_Cookaroo::saucepanPlaced() {
    input("panHit", false);
    // First showing of the stove bowl, blank so that each later step can set its content by label.
    show("stoveBowl", true);
    send("stoveBowl", "blank");
    send("baby", "normal");
    postWish("OnButtnWants", Place::Kitchen);
}

void Step2_Cookaroo::oatsPoured() {
    input("oatsMc", false);
    send("rufo", "lookAtBowl");
    send("baby", "lookATSaucepan");
    send("stoveBowl", "dropOtasAnim");
}

void Step2_Cookaroo::oatsStirred() {
    input("spoon", false);
    send("baby", "lookATSaucepan");
    send("stoveBowl", "spoonWithBowl");
    show("arrowShow1", true);
    // Only now do pointer moves count towards a stir, with the first arrow in view to supply the
    // marks.
    isLine = true;
}

void Step2_Cookaroo::cookedPanPlaced() {
    both("lookAtBowl", "lookAtBowl");
    // The bowl's finished content is hidden before the pouring pose starts.
    show("pourBowl.allPrdct", false);
    send("pourBowl", "dropCocokedAnim");
}

} // namespace cw::cookaroo
