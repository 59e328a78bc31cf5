// The party's taps, all rows: the drops that serve wishes (zones first, then the characters), the picks
// that lift a thing or a character onto the pointer, and the picks that serve without carrying (the
// curtain, Emily).

#include "Festoria.hpp"
#include "Festoria_Step6.hpp"
#include "PartyScene.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <optional>

namespace cw::festoria {

// The pieces of cake, by the aunt's wish: the hint hand's frame while carried, and who takes the drop.
const Festoria_Step6::CakePiece Festoria_Step6::CAKE_PIECES[] = {
    {"fr_emilyCake", 19, "emily2", ""}, {"fr_rufoCake", 20, "rufo2", ""}, {"fr_nuviCake", 21, "", "H"},
    {"fr_kaylaCake", 22, "", "Kayla"},  {"fr_miaCake", 23, "", "Mia"},    {"fr_auntyCake", 24, "", "Aunty"}};

// Zone drops: the copy on the zone while the hint hand points there; the zone is used up.
void Festoria_Step6::addZoneDrops() {
    auto zoneDrop = [this](const char* copy, const char* who, const char* wish, const char* zone, int hand,
                           std::function<void()> effects) {
        return party::zoneDrop(*this, copy, who, wish, zone, hand, std::move(effects));
    };
    addDrop(zoneDrop("Dkayla", "Kayla", "fr_curtain", "hitPlaceKeepBoth1", 3,
                     [this] { waitBehindCurtain("Kayla"); }));
    addDrop(
        zoneDrop("Dmia", "Mia", "fr_curtain", "hitPlaceKeepBoth1", 3, [this] { waitBehindCurtain("Mia"); }));
    addDrop(zoneDrop("Dkayla", "Kayla", "fr_chair", "hitPlaceKaylaChair", 6, [this] { kaylaSeated(); }));
    addDrop(zoneDrop("Dkayla", "Kayla", "fr_wannaSeat", "hitPlaceKaylaChair", 6,
                     [this] { kaylaSeatedToWatch(); }));
    addDrop(zoneDrop("Dmia", "Mia", "fr_chair", "hitPlaceMiaChair", 8, [this] { miaSeated(); }));
    addDrop(
        zoneDrop("Dboth2", "H", "fr_curtain", "hitPlaceKeepBoth1", 10, [this] { waitBehindCurtain("H"); }));
    addDrop(zoneDrop("Dboth2", "H", "fr_chair", "hitPlaceKeepNuviRufo", 12, [this] { nuviSeated(); }));
    addDrop(
        zoneDrop("Dboth2", "H", "fr_wannaSeat", "hitPlaceKeepNuviRufo", 12, [this] { nuviSeatedToWatch(); }));
    addDrop(zoneDrop("Dmia", "Mia", "fr_outside", "hitPlaceKeepMia100", 14, [this] { miaOutside(); }));
    addDrop(
        zoneDrop("Daunty", "Aunty", "fr_wannaGo", "hitPlaceKeepBoth1", 3, [this] { auntyBringsJuice(); }));
    addDrop(zoneDrop("Dboth33", "Aunty", "fr_curtain", "hitPlaceKeepBoth1", 16, [this] {
        loopCnt = 0;
        waitBehindCurtain("Aunty");
    }));
    addDrop(zoneDrop("Dall", "Aunty", "fr_pickAll", "hitPlaceKeepAll", 17, [this] { everyoneGathered(); }));
    DropRule chair1 =
        zoneDrop("Dchair", "Mia", "fr_keepChair1", "hitPlaceKeepChair1", 26, [this] { firstChairsPlaced(); });
    chair1.atOpenBubble = true;
    addDrop(chair1);
    DropRule chair2 = zoneDrop("Dchair", "Mia", "fr_keepChair2", "hitPlaceKeepChair2", 28,
                               [this] { secondChairsPlaced(); });
    chair2.atOpenBubble = true;
    addDrop(chair2);
    addDrop(
        zoneDrop("Dboth10", "Mia", "fr_wannaSeat", "hitPlaceKeep10", 30, [this] { miaAndAuntySeated(); }));
    addDrop(zoneDrop("Dboth33", "Aunty", "fr_wannaSeat2", "hitPlaceKeepAuntyEmily", 35,
                     [this] { auntyAndEmilySeated(); }));
    // Either big balloon hangs where Mia's wish says.
    for (const char* copy : {"DmainBalloon1", "DmainBalloon2"})
        for (const auto& [wish, place, hanging, hand] :
             {std::tuple{"fr_balloon1", "hitPlaceDropBalloon1", "balloon1", 37},
              std::tuple{"fr_balloon2", "hitPlaceDropBalloon2", "balloon2", 38}}) {
            const std::string hung = hanging;
            addDrop(zoneDrop(copy, "Mia", wish, place, hand, [this, hung] { balloonHung(hung); }));
        }
    addDrop(zoneDrop("Daunty", "Aunty", "fr_emily", "hitPlaceKeepAuntyNearEmily", 39,
                     [this] { auntyNearEmily(); }));
}

// Character drops: the copy on the character shown by the asker's clip in use.
void Festoria_Step6::addCharacterDrops() {
    // `who` is the asker whose clip must be `clip`; `served` the asker whose wish it serves; a wish with a
    // bubble wants it open, a wish without one the hint hand on `hand`.
    auto onCharacter = [this](const char* copy, const char* who, const char* clip, const char* served,
                              const char* wish, int hand, const char* target, std::function<void()> effects) {
        DropRule rule{.copy = copy, .asker = served, .wish = wish, .target = target, .then = [this, effects] {
                          stopExpSounds();
                          effects();
                      }};
        const std::string path = clip, suffix = who;
        rule.atOpenBubble = hand == 0;
        rule.when = [this, path, suffix, hand] {
            return asker(suffix).current().get() == findClip(path) &&
                   (hand == 0 || mc("hand1").currentFrame() == hand);
        };
        return rule;
    };
    auto juice = [this](const char* suffix) {
        return [this, suffix] {
            pose(suffix, "juiceDrinking");
            randomOrder3();
        };
    };
    auto cake = [this](const char* suffix) {
        return [this, suffix] {
            pose(suffix, "eating");
            pose("Aunty", "normal");
            randomOrder1();
        };
    };
    addDrop(onCharacter("Djuice", "H", "nuvi1", "H", "fr_nuviJuice", 0, "nuvi1", juice("H")));
    addDrop(onCharacter("Dcake", "H", "nuvi3", "Aunty", "fr_nuviCake", 21, "nuvi3", cake("H")));
    addDrop(onCharacter("Dgift", "H", "nuvi3", "H", "fr_gift", 0, "nuvi3", [this] {
        pose("H", "forYou");
        sendIfThere("emily2.emily", "look_ramp");
    }));
    addDrop(onCharacter("Dcake", "Rufo", "rufo2.rufo", "Aunty", "fr_rufoCake", 20, "rufo2", cake("Rufo")));
    addDrop(
        onCharacter("Djuice", "Rufo", "rufo2.rufo", "Rufo", "fr_rufoJuice", 0, "rufo2.rufo", juice("Rufo")));
    addDrop(onCharacter("Djuice", "Kayla", "kayla1", "Kayla", "fr_kaylaJuice", 0, "kayla1", juice("Kayla")));
    addDrop(onCharacter("Dcake", "Kayla", "kayla4", "Aunty", "fr_kaylaCake", 22, "kayla4", cake("Kayla")));
    addDrop(
        onCharacter("Dbomb", "Kayla", "kayla4", "Kayla", "fr_bomb", 0, "kayla4", [this] { bombGiven(); }));
    addDrop(onCharacter("Djuice", "Mia", "mia1", "Mia", "fr_miaJuice", 0, "mia1", [this, juice] {
        loopCnt = 0;
        juice("Mia")();
    }));
    addDrop(onCharacter("Dcake", "Mia", "mia3", "Aunty", "fr_miaCake", 23, "mia3", cake("Mia")));
    addDrop(onCharacter("Dcake", "Aunty", "aunty4", "Aunty", "fr_auntyCake", 24, "aunty4",
                        [this] { pose("Aunty", "eating"); }));
    addDrop(onCharacter("Dcake", "Aunty", "aunty4", "Aunty", "fr_emilyCake", 19, "aunty4", [this] {
        hideBlank("emily2");
        pose("Aunty", "feedCake");
    }));
}

namespace {

// The asker's clip in use to "blank", hidden (and taking no taps when asked).
void blankPose(Asker& a, bool inputOff) {
    if (!a.current()) return;
    a.current()->gotoAndStop("blank");
    a.current()->visible = false;
    if (inputOff) {
        a.current()->mouseEnabled = false;
        a.current()->mouseChildren = false;
    }
}

} // namespace

// Picks with empty hands and the taps that serve without carrying, in the order of the chain; the gift,
// the big balloons and the popper are the pickables' default pick.
void Festoria_Step6::pickRows() {
    addPicks({
        {.name = "hitPlacePickChair",
         .when = whileOpen("Mia", "fr_keepChair1"),
         .tap = [this] { pickChair(true); }},
        {.name = "hitPlacePickChair",
         .when = whileOpen("Mia", "fr_keepChair2"),
         .tap = [this] { pickChair(false); }},
        {.name = "hitPlacePick10",
         .when = whileOpen("Mia", "fr_wannaSeat"),
         .tap = [this] { miaAndAuntyLifted(); }},
        {.name = "hitPlacePickAuntyEmily",
         .when = whileOpen("Aunty", "fr_wannaSeat2"),
         .tap = [this] { auntyAndEmilyLifted(); }},
    });
    // A glass off the tray for the first who wants juice.
    for (const auto& [who, wish] : {std::pair{"H", "fr_nuviJuice"}, std::pair{"Kayla", "fr_kaylaJuice"},
                                    std::pair{"Mia", "fr_miaJuice"}, std::pair{"Rufo", "fr_rufoJuice"}}) {
        const std::string suffix = who;
        addPick({.name = "juiceTray", .when = whileOpen(who, wish), .tap = [this, suffix] {
                     pickJuice(suffix);
                 }});
    }
    addPicks({
        {.name = "mia1",
         .when = party::openAtHand(*this, "Mia", "fr_curtain", 2),
         .tap = [this] { miaTakenToCurtain(); }},
        {.name = "mia1", .when = whileOpen("Mia", "fr_outside"), .tap = [this] { miaTakenOutside(); }},
        {.name = "kayla2",
         .when = party::openAtHand(*this, "Kayla", "fr_chair", 5),
         .tap = [this] { kaylaTakenToChair(); }},
        {.name = "kayla2",
         .when = whileOpen("Kayla", "fr_wannaSeat"),
         .tap = [this] { kaylaTakenToChair(); }},
        {.name = "mia2",
         .when = party::openAtHand(*this, "Mia", "fr_chair", 7),
         .tap = [this] { miaTakenToChair(); }},
        {.name = "nuvi1",
         .when = party::openAtHand(*this, "H", "fr_curtain", 9),
         .tap = [this] { nuviTakenToCurtain(); }},
        {.name = "hitPlacePickNuviRufo",
         .when = party::openAtHand(*this, "H", "fr_chair", 11),
         .tap = [this] { nuviTakenToChair(605.5); }},
        {.name = "hitPlacePickNuviRufo",
         .when = whileOpen("H", "fr_wannaSeat"),
         .tap = [this] { nuviTakenToChair({}); }},
        {.name = "kayla1",
         .when = party::openAtHand(*this, "Kayla", "fr_curtain", 36),
         .tap = [this] { kaylaTakenToCurtain(); }},
        {.name = "aunty1",
         .when = whileOpen("Aunty", "fr_wannaGo"),
         .tap = [this] { auntyTakenToCurtain(); }},
        {.name = "aunty100",
         .when = whileOpen("Aunty", "fr_curtain"),
         .tap = [this] { auntyAndEmilyTakenToCurtain(); }},
        {.name = "aunty2",
         .when = party::awaitedAtHand(*this, "Aunty", "fr_emily", 41),
         .tap = [this] { auntyTakenToEmily(); }},
        {.name = "hitPlacePickAll",
         .when = party::awaitedAtHand(*this, "Aunty", "fr_pickAll", 40),
         .tap = [this] { everyoneLifted(); }},
    });
    // A piece of cake for the one the aunt's wish names, while the hint hand points at the cake.
    for (const CakePiece& piece : CAKE_PIECES)
        addPick({.name = "hitPlaceCake",
                 .when = party::awaitedAtHand(*this, "Aunty", piece.wish, 18),
                 .tap = [this, &piece] { pickCake(piece); }});
    // The curtain of the ramp walk opens for the first asker (Kayla, Mia, Nuvi, the aunt) who waits
    // behind it: a wish without a bubble, guarded by the hint hand.
    for (const char* who : {"Kayla", "Mia", "H", "Aunty"}) {
        const std::string suffix = who;
        addPick({.name = "curtain",
                 .asker = who,
                 .wish = "fr_openCurtain",
                 .when = party::handOn(*this, 4),
                 .tap = [this, suffix] { curtainOpensFor(suffix); },
                 .atOpenBubble = false});
    }
    // Emily blows her candle or opens her gift.
    addPicks({
        {.name = "emily2", .asker = "Emily", .wish = "fr_blowCandle", .tap = [this] { tapEmily(true); }},
        {.name = "emily2", .asker = "Emily", .wish = "fr_clickMe", .tap = [this] { tapEmily(false); }},
    });
}

// The common steps of a lift: the tapped thing stops taking taps (a pick zone is parked), the drop zone
// is readied, the hint hand points on, the asker's bubble closes and the copy is carried.
void Festoria_Step6::lift(const std::string& suffix, const char* copy, int toHand, const char* zone,
                          std::optional<double> x) {
    stopExpSounds();
    const std::string& tapped = str();
    if (tapped.rfind("hitPlace", 0) == 0)
        parkZone(tapped);
    else if (auto* clip = findClip(tapped))
        clip->mouseEnabled = false;
    if (zone) readyZone(zone, x.value_or(0), x.has_value());
    pointHand(toHand);
    closeBubble(asker(suffix));
    carry(copy);
}

// The lifts.
void Festoria_Step6::miaAndAuntyLifted() {
    lift("Mia", "Dboth10", 30, "hitPlaceKeep10");
    blankPose(asker("Aunty"), true);
    blankPose(asker("Mia"), true);
}

void Festoria_Step6::auntyAndEmilyLifted() {
    lift("Aunty", "Dboth33", 35, "hitPlaceKeepAuntyEmily");
    hideBlank("curtainAunty2");
    input("curtainAunty2", false, false);
}

void Festoria_Step6::miaTakenToCurtain() {
    kaylaCanCome = kaylaCanCome2 = auntyCanCome = auntyCanCome2 = nuviCanCome = nuviCanCome2 = false;
    sendIfThere("curtain", "ani2");
    lift("Mia", "Dmia", 3, "hitPlaceKeepBoth1", 386);
    blankPose(asker("Mia"), true);
}

void Festoria_Step6::miaTakenOutside() {
    lift("Mia", "Dmia", 14, "hitPlaceKeepMia100");
    blankPose(asker("Mia"), false);
}

void Festoria_Step6::kaylaTakenToChair() {
    lift("Kayla", "Dkayla", 6, "hitPlaceKaylaChair", 523);
    blankPose(asker("Kayla"), false);
}

void Festoria_Step6::miaTakenToChair() {
    lift("Mia", "Dmia", 8, "hitPlaceMiaChair");
    blankPose(asker("Mia"), false);
}

void Festoria_Step6::nuviTakenToCurtain() {
    sendIfThere("curtain", "ani2");
    lift("H", "Dboth2", 10, "hitPlaceKeepBoth1", 386);
    blankPose(asker("H"), true);
    sendIfThere("rufo2", "blank");
    if (auto& r = asker("Rufo").current()) r->mouseEnabled = false;
}

void Festoria_Step6::nuviTakenToChair(std::optional<double> zoneX) {
    lift("H", "Dboth2", 12, "hitPlaceKeepNuviRufo", zoneX);
    blankPose(asker("H"), false);
}

void Festoria_Step6::kaylaTakenToCurtain() {
    clearArrivals();
    sendIfThere("curtain", "ani2");
    lift("Kayla", "Dkayla", 3, "hitPlaceKeepBoth1", 386.7);
    blankPose(asker("Kayla"), false);
}

void Festoria_Step6::auntyTakenToCurtain() {
    auntyCanComeVeryFirst = false;
    lift("Aunty", "Daunty", 3, "hitPlaceKeepBoth1", 386.7);
    blankPose(asker("Aunty"), false);
    sendIfThere("curtain", "ani2");
}

void Festoria_Step6::auntyAndEmilyTakenToCurtain() {
    lift("Aunty", "Dboth33", 16, "hitPlaceKeepBoth1", 386.7);
    hideBlank("emily3");
    input("emily3", false, false);
    blankPose(asker("Aunty"), false);
    sendIfThere("curtain", "ani2");
}

void Festoria_Step6::auntyTakenToEmily() {
    lift("Aunty", "Daunty", 39, "hitPlaceKeepAuntyNearEmily");
    blankPose(asker("Aunty"), false);
}

void Festoria_Step6::everyoneLifted() {
    lift("Aunty", "Dall", 17, "hitPlaceKeepAll");
    closeBubble(asker("H"));
    hideBlank("curtainAunty2");
    sendIfThere("rufo2", "blank2");
    mc("rufo2").visible = false;
    for (const char* who : {"H", "Mia", "Kayla"})
        blankPose(asker(who), false);
}

// The curtain opens for `who`: the arrival flags say who walks out (its wish is served by the row).
void Festoria_Step6::curtainOpensFor(const std::string& who) {
    if (who == "Kayla") {
        kaylaCanCome = false;
        kaylaCanCome2 = true;
        showAt("curtainKayla", "normal");
    } else if (who == "Mia") {
        kaylaCanCome = false;
        miaCanCome = true;
        showAt("curtainMia", "normal");
    } else if (who == "H") {
        kaylaCanCome = kaylaCanCome2 = miaCanCome = nuviCanCome2 = false;
        nuviCanCome = true;
        playFromIfThere("curtainBaby", 1);
        mc("curtainBaby").visible = true;
    } else {
        kaylaCanCome = kaylaCanCome2 = miaCanCome = nuviCanCome = nuviCanCome2 = auntyCanCome = false;
        auntyCanCome2 = true;
        setPointer("Aunty", "aunty3");
        auto& waiting = mc("curtainAunty");
        waiting.gotoAndStop(1);
        waiting.visible = true;
    }
    stopExpSounds();
    mc("curtain").mouseEnabled = false;
    playFromIfThere("curtain", 2);
}

// `who` waits behind the curtain for its tap.
void Festoria_Step6::waitBehindCurtain(const char* who) {
    sendIfThere("curtain", "end");
    pointHand(4);
    mc("curtain").mouseEnabled = true;
    setWithoutBubble(who, "fr_openCurtain", 4);
}

// Nuvi on her chair with Rufo beside her.
void Festoria_Step6::seatNuvi(const char* label, const char* rufoLabel) {
    setPointer("H", "nuvi1");
    party::flags().NUVI_SEAT_ON_CHAIR = true; // her hair shows the party style from now on
    showAt("nuvi1", label);
    auto& holder = mc("rufo2");
    holder.gotoAndStop(1);
    holder.visible = true;
    setPointer("Rufo", "rufo2.rufo");
    pose("Rufo", rufoLabel);
}

void Festoria_Step6::kaylaSeated() {
    setPointer("Kayla", "kayla1");
    showAt("kayla1", "normal");
    miaAskForCurtain();
}

void Festoria_Step6::kaylaSeatedToWatch() {
    setPointer("Kayla", "kayla1");
    showAt("kayla1", "normal");
    kaylaCanCome = kaylaCanCome2 = false;
    nuviCanCome2 = true;
    mc("curtainBaby").visible = true;
    playFromIfThere("curtainBaby", 1);
    playFromIfThere("curtain", 2);
}

void Festoria_Step6::miaSeated() {
    setPointer("Mia", "mia1");
    showAt("mia1", "normal");
    loopCnt = 0;
    pose("H", "canYouCome");
    sendIfThere("rufo2.rufo", "look_baby_nuvi");
}

void Festoria_Step6::nuviSeated() {
    seatNuvi("normal", "normal");
    loopCnt = 0;
    auntyAskForEmily();
}

void Festoria_Step6::nuviSeatedToWatch() {
    sendIfThere("mia1", "lookAtNuvi");
    seatNuvi("whereIsBirthdayGirl", "look_baby_nuvi");
    goAll({"aunty1", "kayla1"}, "lookAtNuvi");
}

void Festoria_Step6::miaOutside() {
    setPointer("Mia", "mia11");
    showAt("mia11", "goOutside");
    loopCnt = 0;
}

void Festoria_Step6::auntyBringsJuice() {
    loopCnt = 0;
    sendIfThere("curtain", "end");
    playFromIfThere("juiceTray", 2);
}

void Festoria_Step6::everyoneGathered() {
    loopCnt = 0;
    setPointer("H", "nuvi3");
    setPointer("Aunty", "aunty4");
    setPointer("Kayla", "kayla4");
    setPointer("Mia", "mia3");
    auto& stroller = mc("emily2");
    stroller.gotoAndStop(1);
    stroller.visible = true;
    auto& holder = mc("rufo2");
    holder.gotoAndStop(1);
    sendIfThere("rufo2.rufo", "normal");
    holder.visible = true;
    setPointer("Rufo", "rufo2.rufo");
    setPointer("Emily", "emily2.emily");
    for (const char* who : {"H", "Aunty", "Kayla", "Mia", "Emily"})
        if (auto& c = asker(who).current()) {
            c->gotoAndStop("normal");
            c->visible = true;
        }
    mirror("bubbleMia", true);
    mirror("bubbleKayla", false);
    wish("Kayla", "fr_bomb", 262, 192); // over Kayla, its tail at her head, clear of Mia
}

void Festoria_Step6::firstChairsPlaced() {
    pose("Mia", "normal");
    for (const char* c : {"chair1", "chair2"})
        show(c, true);
    showAt("aunty20", "normal");
    auntyCanComeVeryFirst = true;
    playFromIfThere("curtain", 2);
}

void Festoria_Step6::secondChairsPlaced() {
    pose("Mia", "normal");
    for (const char* c : {"chair3", "chair4"})
        show(c, true);
    wish("Mia", "fr_keepChair1");
}

void Festoria_Step6::miaAndAuntySeated() {
    setPointer("Mia", "mia1");
    setPointer("Aunty", "aunty1");
    showAt("mia1", "normal");
    showAt("aunty1", "normal");
    showAt("curtainKayla", "normal");
    kaylaCanCome2 = false;
    kaylaCanCome = true;
    playFromIfThere("curtain", 2);
}

void Festoria_Step6::auntyAndEmilySeated() {
    setPointer("Aunty", "aunty1");
    mc("emily3").gotoAndStop(1);
    setPointer("Emily", "emily3.emily");
    closeWait("Mia");
    sendIfThere("mia1", "normal");
    showAt("emily3.emily", "normal");
    mc("emily3").visible = true;
    showAt("aunty1", "normal");
    loopCnt = 0;
    pose("H", "think");
}

void Festoria_Step6::auntyNearEmily() {
    setPointer("Aunty", "aunty100");
    showAt("aunty100", "normal");
    mc("aunty100").mouseEnabled = true;
    auntyAskForCurtain();
}

void Festoria_Step6::balloonHung(const std::string& hanging) {
    mc("hitPlaceDropBalloon1").mouseEnabled = false;
    mc("hitPlaceDropBalloon2").mouseEnabled = false;
    pose("Mia", "normal");
    loopCnt = 0;
    auto& balloon = mc(hanging);
    balloon.gotoAndStop(1);
    balloon.visible = true;
    mc("mainBalloon1").mouseEnabled = false;
    mc("mainBalloon2").mouseEnabled = false;
    randomOrder4();
}

void Festoria_Step6::bombGiven() {
    pose("Kayla", "ExpNormalBomb");
    setPointer("Emily", "emily2.emily");
    wish("Emily", "fr_blowCandle", 497, 191);
}

// A chair off the stack, for the first place or the second.
void Festoria_Step6::pickChair(bool first) {
    stopExpSounds();
    playEffects("click");
    parkZone("hitPlacePickChair");
    readyZone(first ? "hitPlaceKeepChair1" : "hitPlaceKeepChair2");
    pointHand(first ? 26 : 28);
    auto& stack = mc("chairMC");
    stack.gotoAndStop(stack.currentFrame() + 1);
    carry("Dchair");
}

// A glass off the tray for `who`.
void Festoria_Step6::pickJuice(const std::string& who) {
    playEffects("click");
    mc("juiceTray").mouseEnabled = false;
    auto& tray = mc("juiceTray.tray");
    tray.gotoAndStop(tray.currentFrame() + 1); // one glass fewer
    carry("Djuice");
    if (auto& c = asker(who).current()) c->mouseEnabled = true;
}

// A piece of cake for the one the aunt's wish names.
void Festoria_Step6::pickCake(const CakePiece& p) {
    stopExpSounds();
    playEffects("click");
    parkZone("hitPlaceCake");
    pointHand(p.hand);
    auto& cakeClip = mc("cake");
    cakeClip.gotoAndStop(cakeClip.currentFrame() + 1);
    carry("Dcake");
    if (*p.eater)
        tappable(p.eater);
    else if (auto& c = asker(p.suffix).current())
        c->mouseEnabled = true;
}

// Emily blows her candle or opens her gift.
void Festoria_Step6::tapEmily(bool candle) {
    stopExpSounds();
    mc("emily2").mouseEnabled = false;
    if (candle) {
        setPointer("Emily", "emily2.emily");
        pose("Emily", "blowing");
        goAll({"mia3", "nuvi3"}, "lookAtLilly");
        sendIfThere("aunty4", "lookAtMia");
        sendIfThere("rufo2.rufo", "lookAtNuvi");
        for (const char* prop : {"emily2.chairFront", "trolly", "knife", "cake"})
            show(prop, false);
    } else {
        pose("Emily", "openGift");
    }
}

} // namespace cw::festoria
