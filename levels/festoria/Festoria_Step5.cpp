/*
 * Runs the hair styling and last dressing steps of the party as a chain of wishes. The constructor
 * registers drops, taps, picks and happy pauses; each reaction updates the flags and body frames,
 * sends the character clips to labels and either posts the next wish or leaves that to a chain
 * callback. Asker H is Nuvi and M her mother, shown by nuvi1 and mom1 at the table and by nuvi2
 * and mom2 at the second spot. The hint hand is part of the state: several rules accept a drop or
 * tap only while hand1 stands on a given frame, so pointHand numbers and rule numbers must agree.
 */
#include "Festoria_Step5.hpp"
#include "episode/clip/Clip.hpp"

#include "DressUp.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

// The hair states exclude one another, and hairTo clears them through this list, so a new hair
// flag has to be added here. Where the code pairs a flag with a hairMC frame, the entry at index i
// goes with frame i + 2: HAIR_CURLER is index 2 and frame 4, EAR_RING2 is index 7 and frame 9.
constexpr bool PartyFlags::*HAIR_FLAGS[] = {
    &PartyFlags::REMOVE_HAIRBOW, &PartyFlags::COMB_DONE, &PartyFlags::HAIR_CURLER, &PartyFlags::REMOVE_CURLER,
    &PartyFlags::HAND_MOVE,      &PartyFlags::BROOCH,    &PartyFlags::EAR_RING1,   &PartyFlags::EAR_RING2};
// A lookup name, used exactly as spelled. The jewel picks and secondEarRingOn append paths such as
// ".icons2.icon1.earRing1" to it.
const char* const JEWELS = "jewllIcon";
// Where wishOpened puts hitPlaceLeg back for the shoes, after the socks drop has parked it.
constexpr double LEG_X = 217.8;

AskerRow heroine() {
    AskerRow a = partyHeroine("nuvi1");
    // The laugh row names both labels this scene sends with the laugh sound: "laugh" from
    // laughNuvi and "endLaugh" from endTheLevel.
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), exact("ExpSobbingJuice")}},
        {"", S::SOUND_WATCH, {exact("watch")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("ExpTenseJuice")}},
        {"",
         S::SOUND_LAUGH,
         {exact("laugh"), exact("ExpLaughGift"), exact("endLaugh"), exact("laughWithUmbrella")}},
    };
    return a;
}

// The mother turns from calm to tense, without a sound.
AskerRow mother() {
    // The suffix "M" is the key by which the rules, asker() and wish() reach her, so it must match
    // the asker given in each row.
    AskerRow a{.suffix = "M", .bubble = "bubbleM", .clip = "mom1", .tick = "MomReaction", .period = 50};
    a.ladder = ladders::calmToTense(0, true);
    a.jump = ladders::calmToTense(0, true);
    return a;
}

// Adds its rows to the table from dressUpCues. Of these names the methods below play only "comb",
// in combGiven; "click", "doorOpen" and "laugh" are not added here.
CueTable hairCues() {
    CueTable cues = dressUpCues();
    return cues.add({
        {"iconsDisappear", play(S::SOUND_ICONSDISAPPEAR)},
        {"comb", play(S::SOUND_COMB)},
        {"stopComb", stop(S::SOUND_COMB)},
        {"dontMove", play(S::SOUND_DONTMOVE)},
        {"beautifulNecklace", play(S::SOUND_BEAUTIFULNECKLACE)},
        {"soBeautiful", play(S::SOUND_SOBEAUTIFUL)},
        {"readyForParty", play(S::SOUND_READYFORPARTY)},
        {"letMeBring", play(S::SOUND_LETMEBRING)},
        {"pickMatchingEarrings", play(S::SOUND_PICKEARRINGS)},
    });
}

LevelConstants hairSalon() {
    LevelConstants c = partyConstants(3, 360, 12);
    c.happyPause = 30;
    // The order matters: atTable reads the first asker and takes it to be Nuvi.
    c.askers = {heroine(), mother()};
    // The brooch is left out because pickRows gives it a row of its own with the copy Dbrooch2.
    c.pickables = {"comb", "hairCurler", "gloves", "socks", "shoes", "umbrella", "spray"};
    // Dsocks and Dshoes are not in this list, and returned() takes the hint hand away when one of
    // them goes home. The other copies for which actProp points the hand (DhairCurler, Dbrooch2,
    // Dnecklace) are all listed.
    c.noReturn = {"Dnuvi",    "DearRing1",   "DearRing2", "Dnecklace", "Dmom",
                  "DhairBow", "DhairCurler", "Dboth",     "Dbrooch2"};
    // nuvi2 and mom2 come into play only when bothAtSecondSpot makes them visible and current.
    c.blanked = {"nuvi2", "mom2", "mom3", "rufo1"};
    c.hidden = {"cupboard.sleeperMC"};
    // Each of these gets its mouseEnabled switched on by name when its step comes, in wishOpened,
    // in actProp or in the reaction that leads to it. A zone added here needs such a line too.
    c.zones = {"hitDoorPlace",
               "hitPlaceHairBow",
               "hitPlaceKeepHairBow",
               "comb",
               "brooch",
               "hairCurler",
               "hitPlaceRemoveCurler",
               "hitPlaceKeepCurler",
               "hitPlaceKeepBrooch",
               "hitPlacePickBoth",
               "hitPlaceKeepBoth",
               "gloves",
               "socks",
               "hitPlaceLeg",
               "shoes",
               "umbrella"};
    // The clip and label must match what endTheLevel sends: nuvi2 to "endLaugh".
    c.winClip = "nuvi2";
    c.winLabel = "endLaugh";
    c.finalLaugh = 40;
    c.winCues = {"stopLaugh", "stopMomLaugh", "stopRufoLaugh"};
    // Next acts once the popup rests; Home and Replay also wait for the stars.
    PopupRule popup = festoriaKit().popup;
    // The rule was copied into a local first, so the gate and the gated buttons set here stay with
    // this scene.
    popup.gate = &EpisodeStatics::starFlag;
    popup.gatedButtons = Buttons::Replay | Buttons::Home;
    c.popup = popup;
    c.cues = hairCues();
    return c;
}

} // namespace

// The tables are filled once here. Their lambdas keep this and look clips and askers up when they
// run, so they follow the change from nuvi1 to nuvi2 without being registered again.
Festoria_Step5::Festoria_Step5() : BubbleLevel(festoriaKit(), hairSalon()) {
    stop();
    addDrops();
    tapRows();
    pickRows();
    addHappyRows();
    // The jewel display is the bedroom's icon tray clip, which reaches its room by name.
    names().bind("trayOpens", {});
    // The second half of opening the jewel box: jewelBoxOpened posts the ear ring wish with its
    // bubble cancelled, and this callback queues the bubble again.
    names().bind("trayShown", [this] { jewelsShown(); });
    names().bindFlag("jewelDisplay", [] { return true; });
    names().bindFlag("secondSetDue", [] { return false; });
}

// Drops, in the order the scene tests them: the places, then on the heroine, then on the mother.
void Festoria_Step5::addDrops() {
    // Builds a rule for a drop on a place. On success the sounds stop and the zone is parked
    // before the step's own reaction runs, so a reaction may post a wish that sets up the same
    // zone again, as shoes do after socks.
    auto placeDrop = [this](const char* copy, const char* asker, const char* wish, const char* zone, int hand,
                            bool atOpenBubble, std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = asker, .wish = wish, .target = zone, .then = [this, zone, then] {
                          party::stopExpSounds(*this);
                          party::parkZone(*this, zone);
                          then();
                      }};
        // Only the brooch and the shoes pass true here; the other places rely on the wish and the
        // hand frame.
        rule.atOpenBubble = atOpenBubble;
        // The hand frame shows that the right pick came first. DhairBow counts only at frame 3,
        // which hairBowTaken sets; at frame 2, where the hand still points at the bow, the drop is
        // refused.
        rule.when = [this, hand] { return mc("hand1").currentFrame() == hand; };
        return rule;
    };
    addDrop(placeDrop("DhairBow", "M", "fr_removeHairBow", "hitPlaceKeepHairBow", 3, false,
                      [this] { hairBowRemoved(); }));
    addDrop(placeDrop("DhairCurler", "M", "fr_removeCurler", "hitPlaceKeepCurler", 5, false,
                      [this] { curlerRemoved(); }));
    addDrop(
        placeDrop("Dbrooch2", "M", "fr_brooch", "hitPlaceKeepBrooch", 6, true, [this] { broochPlaced(); }));
    addDrop(
        placeDrop("Dboth", "H", "fr_pickBoth", "hitPlaceKeepBoth", 9, false, [this] { bothAtSecondSpot(); }));
    addDrop(placeDrop("Dsocks", "M", "fr_socks", "hitPlaceLeg", 10, false, [this] { socksOn(); }));
    addDrop(placeDrop("Dshoes", "H", "fr_shoes", "hitPlaceLeg", 11, true, [this] { shoesOn(); }));
    // Builds a rule for a drop on a character. The asker owns the wish, while suffix names the
    // asker whose current clip must be the target: the necklace is the mother's wish ("M") but
    // lands on Nuvi ("H").
    auto onCharacter = [this](const char* copy, const char* asker, const char* wish, const char* who,
                              const char* suffix, std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = asker, .wish = wish, .target = who, .then = [this, then] {
                          party::stopExpSounds(*this);
                          then();
                      }};
        // The explicit this-> is needed because the parameter named asker hides the method in this
        // scope.
        rule.when = [this, who, suffix] { return this->asker(suffix).current().get() == findClip(who); };
        return rule;
    };
    DropRule curler = onCharacter("DhairCurler", "M", "fr_hairCurler", "nuvi1", "H", [this] { curlerIn(); });
    // Replaces the condition set by onCharacter, so the check for nuvi1 is repeated here. Frame 7
    // is added to it; actProp points the hand there once the curler is carried.
    curler.when = [this] {
        return asker("H").current().get() == findClip("nuvi1") && mc("hand1").currentFrame() == 7;
    };
    addDrop(curler);
    addDrop(onCharacter("DearRing1", "H", "fr_earRing1", "nuvi1", "H", [this] { firstEarRingOn(); }));
    addDrop(onCharacter("DearRing2", "H", "fr_earRing2", "nuvi1", "H", [this] { secondEarRingOn(); }));
    addDrop(onCharacter("Dnecklace", "M", "fr_necklace", "nuvi1", "H", [this] { necklaceOn(); }));
    addDrop(onCharacter("Dgloves", "H", "fr_gloves", "nuvi2", "H", [this] { glovesOn(); }));
    addDrop(onCharacter("Dumbrella", "H", "fr_umbrella", "nuvi2", "H", [this] { umbrellaGiven(); }));
    addDrop(onCharacter("Dcomb", "M", "fr_comb", "mom1", "M", [this] { combGiven(); }));
    addDrop(onCharacter("Dspray", "M", "fr_spray", "mom1", "M", [this] { sprayGiven(); }));
}

// The happy pauses: the mother's laugh at the ready daughter, Nuvi's laugh at the brooch, her clap at
// the ear rings.
void Festoria_Step5::addHappyRows() {
    // A row is chosen by clip and exact label, so these must equal what is sent before startHappy:
    // mom2 in nuviAskForUmbrella, nuvi1 in laughNuvi and clapNuvi. A renamed label would leave its
    // pause without its follow-up.
    addHappyCase({"mom2", exact("laugh_look_nuvi"), [this] { momLaughLookNuviEnds(); }});
    addHappyCase({"nuvi1", exact("laugh"), [this] { nuviLaughEnds(); }});
    addHappyCase({"nuvi1", exact("clap"), [this] { nuviClapEnds(); }});
}

// Set-up.

void Festoria_Step5::levelInit() {
    // The current clips are set before the labels are sent, since atTable, part and the drop
    // conditions all read the current clip.
    party::setCurrent(*this, *this, "H", "nuvi1");
    party::setCurrent(*this, *this, "M", "mom1");
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "normal");
}

// True until bothAtSecondSpot makes nuvi2 Nuvi's current clip. The mother's clip is not looked at,
// so the two have to be moved together.
bool Festoria_Step5::atTable() const {
    return askers().front().current().get() != findClip("nuvi2");
}

// An asker's bubble over the asker, at the table or at the second spot (Nuvi's at the table over the left
// of her head, clear of most of the mirror behind her).
void Festoria_Step5::placeBubble(Asker& a, bool nuvi, bool table) {
    // For example, Nuvi's bubble stands at (650, 185) at the table and at (218, 210) at the second
    // spot.
    if (nuvi)
        setBubblePos(a, table ? 650 : 218, table ? 185 : 210);
    else
        setBubblePos(a, table ? 560 : 112, table ? 165 : 200);
}

// Posts a wish with its asker's bubble placed over the asker; without a bubble for the wishes the hint
// hand alone shows.
void Festoria_Step5::wish(const std::string& suffix, const std::string& w, bool bubble) {
    Asker& a = asker(suffix);
    placeBubble(a, suffix == "H", atTable());
    // The bubble is placed before the post and can only be cancelled after it. The wish itself
    // stays posted either way, so rules that test nextAction still match.
    post(a, w);
    if (!bubble) cancelBubble(a);
}

void Festoria_Step5::waiting(const std::string& suffix) {
    calm(asker(suffix));
}

// One hair step: every hair flag but its own cleared, and the hair on screen at once.
void Festoria_Step5::hairTo(bool PartyFlags::*flag, int frame) {
    PartyFlags& flags = party::flags();
    // Sets the given flag and clears the rest in one pass. A flag missing from HAIR_FLAGS would
    // not be set at all, and the listed ones would still be cleared.
    for (bool PartyFlags::*hair : HAIR_FLAGS)
        flags.*hair = hair == flag;
    part("hairMC", frame);
}

// Looks the part up afresh under the current Nuvi clip's baby, so the same call serves nuvi1 and
// nuvi2. If the clip or the part is absent, or the part is no movie clip, nothing happens.
void Festoria_Step5::part(const std::string& name, int frame) {
    if (auto& nuvi = asker("H").current())
        if (auto* p = nuvi->find("baby." + name))
            if (auto* clip = p->asMovieClip()) clip->gotoAndStop(frame);
}

// Bubbles opened: the wish's target takes taps, the hint hand points at it.
void Festoria_Step5::wishOpened(Asker& a) {
    // Two wishes are posted without a bubble, fr_removeCurler and frCupOpensss; their zones are
    // switched on by the callbacks that post them, so they have no branch here.
    const std::string& w = a.nextAction();
    auto on = [this](const char* name) { mc(name).mouseEnabled = true; };
    if (w == "fr_removeHairBow") {
        on("hitPlaceHairBow");
        pointHand(2);
    } else if (w == "fr_comb") {
        on("comb");
        input("mom1", true, false);
    } else if (w == "fr_hairCurler" || w == "fr_brooch") {
        on(w == "fr_brooch" ? "brooch" : "hairCurler");
        input("nuvi1", false, true);
    } else if (w == "fr_clickMe") {
        input("mom1", true, false);
    } else if (w == "fr_socks") {
        on("socks");
    } else if (w == "fr_earRing1" || w == "fr_earRing2") {
        input("nuvi1", true, false);
    } else if (w == "fr_pickBoth") {
        on("hitPlacePickBoth");
    } else if (w == "fr_gloves") {
        on("gloves");
    } else if (w == "fr_shoes") {
        on("shoes");
        input("nuvi2", true, false);
        // Socks and shoes share this zone, and the socks drop has parked it. Without the new x and
        // mouseEnabled the shoes would have no place to land.
        auto& leg = mc("hitPlaceLeg");
        leg.mouseEnabled = true;
        leg.x = LEG_X;
    } else if (w == "fr_umbrella") {
        on("umbrella");
        input("nuvi2", true, false);
    }
}

// The cupboard doors, tapped with empty hands: a wish without a bubble, guarded by the hint hand.
void Festoria_Step5::tapRows() {
    // Frame 18 is the one forOpenCupboardDone points to; the two numbers must change together.
    addTap({.name = "hitDoorPlace",
            .asker = "H",
            .wish = "frCupOpensss",
            .then = [this] { cupboardOpened(); },
            .when = party::handOn(*this, 18),
            .atOpenBubble = false});
}

// Picks with empty hands, in the order of the chain: the jewels from their places in the display while
// it stands open and their wish with it, the brooch as its own copy, and the places that hand over
// their copy themselves; the rest are the pickables' default pick.
void Festoria_Step5::pickRows() {
    // The jewels sit deep inside the display, so each row gives the full path of its home. The
    // display has to stand at "iconStop2" as well, which keeps ear ring 1 out of reach while the
    // display is still opening, although its wish is already posted.
    addPicks({
        {.name = "earRing1",
         .when = [this] { return jewelsOpen() && wants(asker("H"), "fr_earRing1"); },
         .home = std::string(JEWELS) + ".icons2.icon1.earRing1"},
        {.name = "earRing2",
         .when = [this] { return jewelsOpen() && wants(asker("H"), "fr_earRing2"); },
         .home = std::string(JEWELS) + ".icons2.icon2.earRing2"},
        {.name = "necklace",
         .when = [this] { return jewelsOpen() && wants(asker("M"), "fr_necklace"); },
         .home = std::string(JEWELS) + ".icons2.icon3.necklace"},
        // The brooch is taken as the copy that stays on the pointer for the mother's wish.
        {.name = "brooch", .copy = "Dbrooch2"},
        {.name = "box", .when = whileOpen("M", "fr_box"), .tap = [this] { jewelBoxOpened(); }},
        {.name = "hitPlaceHairBow",
         .when = party::openAtHand(*this, "M", "fr_removeHairBow", 2),
         .tap = [this] { hairBowTaken(); }},
        {.name = "hitPlaceRemoveCurler",
         .when =
             [this] {
                 return asker("M").nextAction() == "fr_removeCurler" && mc("hand1").currentFrame() == 4;
             },
         .tap = [this] { curlerTaken(); }},
        {.name = "mom1", .when = whileOpen("M", "fr_clickMe"), .tap = [this] { momSetsHair(); }},
        {.name = "hitPlacePickBoth", .when = whileOpen("H", "fr_pickBoth"), .tap = [this] { bothTaken(); }},
    });
}

// False if the display is absent, and at any label other than "iconStop2".
bool Festoria_Step5::jewelsOpen() const {
    auto* jewels = findClip(JEWELS);
    return jewels && jewels->currentLabel() == "iconStop2";
}

// The taps' and picks' reactions.
void Festoria_Step5::cupboardOpened() {
    // Switched off first, so the doors take no second tap. The next zone, hitPlacePickBoth, is
    // switched on by wishOpened when the new wish's bubble opens.
    mc("hitDoorPlace").mouseEnabled = false;
    mc("rightDoor").gotoAndStop(2);
    mc("leftDoor").gotoAndStop(2);
    playEffects("doorOpen");
    wish("H", "fr_pickBoth");
    sendIfThere("mom1", "normal");
    sendIfThere("nuvi1", "normal");
}

// The wish passes from the mother to Nuvi here. It is posted before the display starts to play, so
// it is already in place when jewelsShown queues the bubble for it.
void Festoria_Step5::jewelBoxOpened() {
    Asker& nuvi = asker("H");
    party::stopExpSounds(*this);
    pointHandNone();
    closeBubble(asker("M"));
    playEffects("click");
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "normal");
    post(nuvi, "fr_earRing1");
    cancelBubble(nuvi); // the display asks for the bubble once it stands open
    waiting("H");
    waiting("M");
    if (auto* jewels = findClip(JEWELS)) jewels->gotoAndPlay(2);
}

void Festoria_Step5::hairBowTaken() {
    party::stopExpSounds(*this);
    party::parkZone(*this, "hitPlaceHairBow");
    // The place to put the bow takes the mouse only now, and hand frame 3 arms its drop rule. The
    // wish stays fr_removeHairBow through both the pick and the drop.
    mc("hitPlaceKeepHairBow").mouseEnabled = true;
    pointHand(3);
    playEffects("click");
    carry("DhairBow");
    // Set directly instead of through hairTo; momAskForHairCurler clears it again when the combing
    // is over.
    party::flags().REMOVE_HAIRBOW = true;
    sendIfThere("nuvi1", "normal");
    part("hairMC", 2);
}

// The same two steps as for the bow: hand frame 4 allowed the pick, frame 5 allows the drop on
// hitPlaceKeepCurler.
void Festoria_Step5::curlerTaken() {
    party::parkZone(*this, "hitPlaceRemoveCurler");
    mc("hitPlaceKeepCurler").mouseEnabled = true;
    pointHand(5);
    playEffects("click");
    carry("DhairCurler");
    hairTo(&PartyFlags::REMOVE_CURLER, 5);
    sendIfThere("nuvi1", "normal");
    // Set again after the clip has gone to its label, because part acts on the baby found at the
    // moment of the call.
    part("hairMC", 5);
}

// The mother's wish stays open while she sets the hair: her ladder keeps counting. The tap scores by
// itself.
void Festoria_Step5::momSetsHair() {
    // Stops further taps on the mother while her hands move. Nuvi is hidden meanwhile, and
    // handMovingDone brings her back with hair frame 6.
    mc("mom1").mouseEnabled = false;
    pointHandNone();
    closeBubble(asker("M"));
    scoreWithoutWish();
    hairTo(&PartyFlags::HAND_MOVE, 6);
    sendIfThere("nuvi1", "blank");
    mc("nuvi1").visible = false;
    sendIfThere("mom1", "movingHand");
}

void Festoria_Step5::bothTaken() {
    party::stopExpSounds(*this);
    party::parkZone(*this, "hitPlacePickBoth");
    mc("hitPlaceKeepBoth").mouseEnabled = true;
    pointHand(9);
    closeBubble(asker("H"));
    carry("Dboth");
    // The carried Dboth stands for the pair, so the table clips are blanked, hidden and closed to
    // input. They are still the current clips until the drop reaches bothAtSecondSpot.
    for (const char* who : {"nuvi1", "mom1"}) {
        sendIfThere(who, "blank");
        mc(who).visible = false;
        input(who, false, false);
    }
}

// Readies the target of the copy now carried. Each branch also checks the wish, so a copy carried
// at another stage changes nothing. The frames set here are the ones the drop rules wait for: 7
// curler, 6 brooch, 10 socks, 11 shoes.
void Festoria_Step5::actProp() {
    const std::string& forNuvi = asker("H").nextAction();
    const std::string& forMom = asker("M").nextAction();
    if (carries("DhairCurler") && forMom == "fr_hairCurler") {
        if (auto& nuvi = asker("H").current()) {
            // The curler is dropped on Nuvi as a whole, so she takes the mouse herself and her
            // children do not.
            nuvi->mouseEnabled = true;
            nuvi->mouseChildren = false;
        }
        pointHand(7);
    } else if (carries("Dbrooch2") && forMom == "fr_brooch") {
        mc("hairPin").visible = false;
        mc("hitPlaceKeepBrooch").mouseEnabled = true;
        pointHand(6);
    } else if (carries("Dsocks") && forMom == "fr_socks") {
        pointHand(10);
    } else if (carries("Dshoes") && forNuvi == "fr_shoes") {
        pointHand(11);
    } else if (carries("Dnecklace") && forMom == "fr_necklace") {
        pointHand(16);
    }
}

// A sock or shoe back home: the hint hand shows again at the next pick.
void Festoria_Step5::returned() {
    // With the hand gone, the rules for frames 10 and 11 no longer match until actProp points it
    // again.
    if ((carries("Dsocks") && asker("M").nextAction() == "fr_socks") ||
        (carries("Dshoes") && asker("H").nextAction() == "fr_shoes"))
        pointHandNone();
}

// Chain callbacks.

void Festoria_Step5::momAskForHairBow() {
    sendIfThere("mom1", "normal");
    wish("M", "fr_removeHairBow");
}

// Posts no wish: it hides Nuvi and goes on with the mother's "dontMove" clip. Nuvi stays hidden
// until a step such as momAskForHairCurler or handMovingDone makes nuvi1 visible again.
void Festoria_Step5::nuviAskForBrooch() {
    if (auto& nuvi = asker("H").current()) {
        nuvi->gotoAndStop("blank");
        nuvi->visible = false;
    }
    sendIfThere("mom1", "dontMove");
}

void Festoria_Step5::momAskForHairCurler() {
    sendIfThere("mom1", "normal");
    // The used comb is back in view but takes no mouse, so it cannot be picked a second time. The
    // spray, the curler and ear ring 1 are put back the same way.
    auto& comb = mc("comb");
    comb.visible = true;
    comb.mouseEnabled = false;
    // Moves the hair state on by hand from bow removed to combed; the hairMC frame is not touched
    // here.
    party::flags().REMOVE_HAIRBOW = false;
    party::flags().COMB_DONE = true;
    mc("nuvi1").visible = true;
    sendIfThere("nuvi1", "normal");
    wish("M", "fr_hairCurler");
}

void Festoria_Step5::momAskToRemoveCurler() {
    auto& spray = mc("spray");
    spray.visible = true;
    spray.mouseEnabled = false;
    sendIfThere("mom1", "normal");
    waiting("M");
    wish("M", "fr_removeCurler", false);
    // Switched on here because the wish has no bubble and so does not depend on wishOpened. Frame
    // 4 is what the pick row for this zone tests.
    mc("hitPlaceRemoveCurler").mouseEnabled = true;
    pointHand(4);
}

void Festoria_Step5::handMovingDone() {
    sendIfThere("mom1", "normal");
    mc("nuvi1").visible = true;
    sendIfThere("nuvi1", "normal");
    // Nuvi's clip was blanked during the work, so the hair frame is set again once "normal" is
    // showing and before the brooch wish is posted.
    part("hairMC", 6);
    wish("M", "fr_brooch");
}

void Festoria_Step5::laughNuvi() {
    party::setCurrent(*this, *this, "H", "nuvi1");
    hairTo(&PartyFlags::BROOCH, 7);
    sendIfThere("nuvi1", "laugh");
    part("hairMC", 7);
    playEffects("laugh");
    // Starts the pause that ends in nuviLaughEnds, which is found by the label "laugh" and posts
    // the mother's jewel box wish.
    startHappy();
}

void Festoria_Step5::nuviAskForEarRing2() {
    waiting("H");
    waiting("M");
    sendIfThere("mom1", "normal");
    sendIfThere("nuvi1", "normal");
    wish("H", "fr_earRing2");
}

// Repeats the flag and frame that secondEarRingOn set, because the clip changes to "clap". The
// pause ends in nuviClapEnds, which sends the mother to "think2".
void Festoria_Step5::clapNuvi() {
    sendIfThere("mom1", "normal");
    hairTo(&PartyFlags::EAR_RING2, 9);
    sendIfThere("nuvi1", "clap");
    part("hairMC", 9);
    playEffects("clap");
    startHappy();
}

void Festoria_Step5::momAskForNecklace() {
    sendIfThere("mom1", "normal");
    wish("M", "fr_necklace");
}

// The wish without a bubble: the hint hand alone shows the cupboard doors.
void Festoria_Step5::forOpenCupboardDone() {
    wish("H", "frCupOpensss", false);
    mc("hitDoorPlace").mouseEnabled = true;
    pointHand(18);
    sendIfThere("mom1", "normal");
    sendIfThere("nuvi1", "normal");
}

void Festoria_Step5::nuviAskForSocks() {
    sendIfThere("nuvi2", "normal");
    // Posted on the mother, since the Dsocks rule and returned() both look for fr_socks on "M".
    wish("M", "fr_socks");
    mc("hitPlaceLeg").mouseEnabled = true;
}

void Festoria_Step5::nuviAskForUmbrella() {
    sendIfThere("nuvi2", "normal");
    Asker& nuvi = asker("H");
    restartWait(nuvi);
    // Only noted here; the bubble waits for momLaughLookNuviEnds, which posts the same wish
    // through wish().
    noteWish(nuvi, "fr_umbrella"); // posted with its bubble when the mother's laugh ends
    sendIfThere("mom2", "laugh_look_nuvi");
    playEffects("momLaugh");
    startHappy();
}

void Festoria_Step5::jewelsShown() {
    if (auto& nuvi = asker("H").current()) nuvi->gotoAndStop("normal");
    Asker& nuvi = asker("H");
    // The wait starts over before the bubble is queued, so the time the display took to open is
    // not counted. The position is fixed to the table, the only spot where the jewel box is used.
    restartWait(nuvi);
    queueBubble(nuvi);
    placeBubble(nuvi, true, true);
}

void Festoria_Step5::endTheLevel() {
    loopCnt = 0;
    // The qualified name runs the kit's own ending instead of calling this method again.
    BubbleKit::endTheLevel();
    sendIfThere("nuvi2", "endLaugh");
    sendIfThere("mom2", "endLaugh");
    playEffects("laugh");
    playEffects("momLaugh");
    setBar(120);
}

void Festoria_Step5::broochShows() {
    auto& brooch = mc("brooch");
    brooch.visible = true;
    // Shown but not yet to be picked; wishOpened switches the mouse on when the fr_brooch bubble
    // opens.
    brooch.mouseEnabled = false;
}

void Festoria_Step5::hairBowRemoved() {
    sendIfThere("mom1", "normal");
    auto& bow = mc("hairBow");
    // Steps on from wherever the bow stands, for example from frame 1 to frame 2.
    bow.gotoAndStop(bow.currentFrame() + 1);
    wish("M", "fr_comb");
}

void Festoria_Step5::curlerRemoved() {
    auto& curler = mc("hairCurler");
    curler.visible = true;
    curler.mouseEnabled = false;
    sendIfThere("mom1", "normal");
    wish("M", "fr_clickMe");
}

void Festoria_Step5::broochPlaced() {
    hairTo(&PartyFlags::BROOCH, 7);
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "thumbsUp");
}

void Festoria_Step5::bothAtSecondSpot() {
    // Both current clips change before the wish is posted, because wish() asks atTable where the
    // bubble goes and the glove and umbrella drops accept only nuvi2.
    party::setCurrent(*this, *this, "H", "nuvi2");
    party::setCurrent(*this, *this, "M", "mom2");
    for (const char* who : {"nuvi2", "mom2"}) {
        mc(who).visible = true;
        sendIfThere(who, "normal");
    }
    wish("H", "fr_gloves");
}

void Festoria_Step5::socksOn() {
    party::flags().SOCKS = true;
    // Hidden since the start through the hidden list; it appears once the socks are on.
    mc("cupboard.sleeperMC").visible = true;
    sendIfThere("nuvi2", "normal");
    part("legMC", 2);
    sendIfThere("mom2", "normal");
    wish("H", "fr_shoes");
}

void Festoria_Step5::shoesOn() {
    // Socks and shoes are exclusive states: the shoes flag takes over from the socks flag.
    party::flags().SOCKS = false;
    party::flags().SHOES = true;
    loopCnt = 0;
    sendIfThere("mom2", "lookAtNuviMirrorNuvi");
    sendIfThere("nuvi2", "hurray");
    playEffects("hurray");
}

void Festoria_Step5::curlerIn() {
    hairTo(&PartyFlags::HAIR_CURLER, 4);
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "normal");
    loopCnt = 0;
    wish("M", "fr_spray");
}

void Festoria_Step5::firstEarRingOn() {
    hairTo(&PartyFlags::EAR_RING1, 8);
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "noNuvi");
}

void Festoria_Step5::secondEarRingOn() {
    // Ear ring 1 shows in the display again but takes no mouse, so only its look returns.
    auto& first = mc(std::string(JEWELS) + ".icons2.icon1.earRing1");
    first.visible = true;
    first.mouseEnabled = false;
    hairTo(&PartyFlags::EAR_RING2, 9);
    sendIfThere("nuvi1", "normal");
    sendIfThere("mom1", "thumbsUp2");
}

void Festoria_Step5::necklaceOn() {
    party::flags().NECKLACE = true;
    sendIfThere("nuvi1", "wow2");
    sendIfThere("mom1", "lookAtNuviMirrorNuvi");
    waiting("H");
    mc(JEWELS).gotoAndPlay("ani2");
}

void Festoria_Step5::glovesOn() {
    party::flags().GLOVES = true;
    sendIfThere("nuvi2", "normal");
    // The gloves cover four separate parts, and each goes to frame 2 after "normal" and before
    // "wearGloves" starts.
    for (const char* p : {"hand1", "hand2", "elbow1", "elbow2"})
        part(p, 2);
    sendIfThere("nuvi2", "wearGloves");
    waiting("M");
}

void Festoria_Step5::umbrellaGiven() {
    loopCnt = 0;
    sendIfThere("nuvi2", "givingPose");
    sendIfThere("mom2", "lookAtNuviMirrorNuvi");
    waiting("M");
}

void Festoria_Step5::combGiven() {
    mc("mom1").mouseEnabled = false;
    // Nuvi's own clip is blanked, closed to input and hidden while the mother's "combing" clip
    // runs; momAskForHairCurler shows her again.
    sendIfThere("nuvi1", "blank");
    input("nuvi1", false, false);
    mc("nuvi1").visible = false;
    loopCnt = 0;
    sendIfThere("mom1", "combing");
    playEffects("comb");
}

void Festoria_Step5::sprayGiven() {
    mc("mom1").mouseEnabled = false;
    sendIfThere("mom1", "doingSpray");
    playEffects("spray");
    loopCnt = 0;
}

void Festoria_Step5::momLaughLookNuviEnds() {
    // The laugh is stopped before both clips return to "normal", then the umbrella wish noted
    // earlier gets its bubble.
    stopEffect(S::SOUND_MOMLAUGH);
    sendIfThere("nuvi2", "normal");
    sendIfThere("mom2", "normal");
    waiting("H");
    wish("H", "fr_umbrella");
}

void Festoria_Step5::nuviLaughEnds() {
    stopEffect(S::SOUND_LAUGH);
    sendIfThere("nuvi1", "normal");
    waiting("H");
    waiting("M");
    wish("M", "fr_box");
}

void Festoria_Step5::nuviClapEnds() {
    stopEffect(S::SOUND_CLAP);
    loopCnt = 0;
    sendIfThere("nuvi1", "normal");
    waiting("H");
    waiting("M");
    sendIfThere("mom1", "think2");
}

} // namespace cw::festoria
