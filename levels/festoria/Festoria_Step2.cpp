/*
 * Runs the bath as a chain of wishes held by asker "H", Nuvi, from taking off Rufo's clothes to
 * his bathrobe. Opening a wish's bubble enables its tap target, a pick puts a copy on the pointer,
 * and a drop, a rub or a tap on a thing serves the wish. The reaction then sends pose labels to
 * the clips, and a callback or the end of a happy pause posts the next wish. The hint hand's frame
 * gates many of the drops, and a few booleans remember which laugh is running, because several
 * share one label. Rufo has two clips, rufo1 outside the tub and rufo2 inside it. The last laugh
 * hands the game back to the bedroom.
 */
#include "Festoria_Step2.hpp"

#include "Festoria.hpp"
#include "PartyScene.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

#include "episode/clip/Clip.hpp"
#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

using party::flags;

// Hint hand frames of the bath.
enum Hand {
    // These are frame numbers of hand1, and they also work as gates: most drop rules compare the
    // hand's current frame with one of them. A value must therefore stay the same in the pick that
    // points the hand and in the drop that checks it.
    CLOTHES = 3,
    RUFO_TO_TUB = 4,
    CAP_TO_NUVI = 5,
    BUBBLE_SOAP = 6,
    LIQUID_SOAP = 7,
    RUB_BODY = 8,
    TURTLE = 9,
    RUFO_OUT = 10,
    CAP_TO_PLACE = 11,
    RUFO_CLOTHES = 12,
    SHOWER_TO_NUVI = 15,
    TOWEL = 16,
    BATHROBE = 17,
    SPONGE = 19,
    SHAMPOO = 20,
};

// Frames of the pointer moves each rub needs are counted by the clips they step.
constexpr int HAND_RUB_MOVES = 30;
constexpr int FILL_FRAMES = 20;

// Rufo only reacts in the bath: no bubble, no impatience, but his looping sounds are guarded.
AskerRow rufoInTheBath() {
    // The row starts on rufo1; setRufo moves this asker to rufo2 when he goes into the tub and
    // back when he comes out.
    AskerRow a{.suffix = "M",
               .bubble = "bubbleM",
               .clip = "rufo1",
               .copy = "Drufo",
               .cleanup = "stopRufoLoopSounds"};
    // Each entry ties a looping sound to the exact labels it belongs to. Rufo's laugh has four,
    // among them laugh20 from laughNuvi20 and laugh2 from showerDone, so a new laughing label
    // needs its own entry.
    a.loopGuards = {
        {"", S::SOUND_RUFOCLAP, {exact("clap")}},
        {"", S::SOUND_RUFOLAUGH, {exact("laugh"), exact("laugh20"), exact("endLaugh"), exact("laugh2")}},
    };
    a.whileCarried = {{"", S::SOUND_RUFOTENSE}, {"", S::SOUND_RUFOSOBBING}};
    return a;
}

AskerRow nuviInTheBath() {
    AskerRow a = partyHeroine("nuvi1");
    // The assignment replaces the whole guard list of the shared heroine row, so each looping
    // label Nuvi uses in the bath has to be listed here.
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), exact("ExpSobbingJuice")}},
        {"", S::SOUND_WATCH, {exact("watch")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("ExpTenseJuice"), exact("tenseRufo")}},
        {"", S::SOUND_CLAP, {exact("clap"), exact("clap10")}},
        {"",
         S::SOUND_LAUGH,
         {exact("laugh"), exact("endLaugh"), exact("laugh5"), exact("laugh20"), exact("laugh21")}},
    };
    return a;
}

LevelConstants bath() {
    LevelConstants c = partyConstants(2, 300, 17); // the clock comes from the bedroom
    c.askers = {nuviInTheBath(), rufoInTheBath()};
    c.pickables = {"sponge", "shower", "towel", "bathrobe"};
    c.noReturn = {"Dnuvi",   "Dturtle",  "DbubbleSoap", "DliquidSoap", "Dcrocodile",
                  "Drufo",   "Drufo2",   "Dcloth",      "Dsponge",     "Dtowel",
                  "Dshower", "Dshower2", "Dprotector",  "Dshampoo",    "Dbathrobe"};
    c.blanked = {"rufo2", "shampoo2", "bubbleSoap2", "turtle2", "crocodile2"};
    c.hidden = {"protector", "bathtub.waterSrjAnim"};
    c.zones = {"protector",
               "hitPlaceKeepCloth",
               "hitPlaceKeepRufo",
               "hitPlaceKeepRufo2",
               "hitPlaceBubbleSoap",
               "hitPlaceLiquidSoap",
               "hitPlaceKeepTurtle",
               "hitPlaceShampoo",
               "hitPlaceKeepCap",
               "hitPlacePickProtector",
               "hitPlacePickBubbleSoap",
               "hitPlacePickLiquidSoap",
               "hitPlacePickTurtle",
               "hitPlacePickShampoo",
               "hitPlaceTakeCap",
               "hitPlaceBody1",
               "sponge",
               "shower",
               "towel",
               "bathrobe",
               "crocodile2"};
    c.winClip = "";
    c.winLabel = ""; // the bath hands back; it never shows the popup
    c.cues = rufoRoomCues();
    // The bath's cues are added to those of Rufo's room. The keys match the names this class
    // passes to playEffects, such as "filling" and "stopFilling", so a key and its callers have to
    // be renamed together.
    c.cues.add({
        // In the bath Rufo's sobbing cue plays his tense sound.
        {"rufoSobbing", play(S::SOUND_RUFOTENSE)},
        {"stopRufoSobbing", stop(S::SOUND_RUFOTENSE)},
        {"stopRufoTense", stop(S::SOUND_RUFOTENSE)},
        {"shower", play(S::SOUND_SHOWER)},
        {"stopShower", stop(S::SOUND_SHOWER)},
        {"filling", play(S::SOUND_WATERFILLING)},
        {"stopFilling", stop(S::SOUND_WATERFILLING)},
        {"rufoClap", play(S::SOUND_RUFOCLAP)},
        {"stopRufoClap", stop(S::SOUND_RUFOCLAP)},
        {"kiss", play(S::SOUND_KISS)},
        {"letMeBathe", play(S::SOUND_LETMEBATHE)},
        {"waterIsWarm", play(S::SOUND_WATERISWARM)},
        {"crocodileAppear", play(S::SOUND_CARDAPPEAR)},
        {"bubbleBurst", play(S::SOUND_BUBBLEBURST)},
        {"waterMovement", play(S::SOUND_WATERMOVEMENT)},
        {"stopWaterMovement", stop(S::SOUND_WATERMOVEMENT)},
        {"splash", play(S::SOUND_SPLASH)},
        {"liquidDrop", play(S::SOUND_LIQUIDDROP)},
    });
    return c;
}

} // namespace

Festoria_Step2::Festoria_Step2() : BubbleLevel(festoriaKit(), bath()) {
    flags().RUFO_DRESS = false; // before the figures are built: Rufo's parts show him undressed
    // These calls only register rules. Their lambdas capture this and run later, when a tap, a
    // drop or the end of a happy pause matches.
    addDrops();
    pickRows();
    addHappyCases();
    names().bind("towelDried",
                 [this] { towelRubbingDone(); }); // the water drops' clip, shared with the bedroom
}

// Set-up.

void Festoria_Step2::levelSetScreen() {
    party::showScore(*this, gameScore());
    // The cap clip itself takes no taps: the cap is picked up through hitPlacePickProtector and
    // taken off Rufo through hitPlaceTakeCap.
    mc("protector").mouseEnabled = false;
}

void Festoria_Step2::levelInit() {
    // For the first tray, icon n shows frame n. nuviLaughEnds changes this to n + 3 for the second
    // tray, so icon2 goes from frame 2 to frame 5.
    for (int i = 1; i <= 3; ++i)
        mc("icons.icons2.icon" + std::to_string(i)).gotoAndStop(i);
    // The shampoo zone serves twice, first as the bottle's drop target and then as the place to
    // rub. It is parked after the drop, so its x is kept here for wishOpened to put it back.
    shampooZoneX_ = mc("hitPlaceShampoo").x;
    send("rufo1", "ExpNormalCloth");
    send("nuvi1", "normal");
}

void Festoria_Step2::decideFirstAction() {
    send("nuvi1", "getReady"); // her opening pose and Rufo's answer lead to the first wish
}

// Nuvi's bubble stands between her and Rufo, its tail at her, and from the clothes' drop on above her.
void Festoria_Step2::wish(const std::string& w) {
    Asker& h = asker("H");
    if (w == "fr_removeCloth")
        setBubblePos(h, 265, 194);
    else
        setBubblePos(h, 300, 200);
    post(h, w);
}

// Works on whichever of Rufo's clips is current, so callers need not know whether he is in the
// tub. Without a current clip it does nothing.
void Festoria_Step2::goRufo(const std::string& label) {
    if (auto* r = currentRufo()) r->gotoAndStop(label);
}

// Binds asker "M" to another of Rufo's clips and shows it. The clip he leaves is not hidden here,
// because rufoLifted already did that when he was picked up.
void Festoria_Step2::setRufo(const std::string& path) {
    useClip(asker("M"), party::clipPtr(*this, path));
    auto& r = mc(path);
    r.visible = true;
}

// Drops that serve wishes: onto zones, then onto Nuvi, then onto Rufo.
void Festoria_Step2::addDrops() {
    auto zoneDrop = [this](const char* copy, const char* wish, const char* zone, int hand, bool atOpenBubble,
                           bool stopsMoods, std::function<void()> then) {
        // Builds a drop rule that parks its zone before the reaction runs, so the zone is used up
        // by the time the next wish is posted. The rule keeps the bare zone pointer after this
        // call returns, so callers must pass string literals.
        DropRule rule{
            .copy = copy, .asker = "H", .wish = wish, .target = zone, .then = [this, zone, stopsMoods, then] {
                if (stopsMoods) party::stopExpSounds(*this);
                party::parkZone(*this, zone);
                then();
            }};
        rule.atOpenBubble = atOpenBubble;
        // The drop counts only while the hint hand shows the frame set by the matching pick. The
        // turtle, for example, is accepted only with hand1 on frame 9.
        rule.when = [this, hand] { return mc("hand1").currentFrame() == hand; };
        return rule;
    };
    // This is the one zone drop that leaves the mood sounds running.
    addDrop(zoneDrop("Dcloth", "fr_removeCloth", "hitPlaceKeepCloth", CLOTHES, false, false,
                     [this] { clothesOff(); }));
    addDrop(
        zoneDrop("Drufo", "fr_rufo", "hitPlaceKeepRufo", RUFO_TO_TUB, true, true, [this] { rufoInTub(); }));
    addDrop(zoneDrop("DbubbleSoap", "fr_bubbleSoap", "hitPlaceBubbleSoap", BUBBLE_SOAP, false, true,
                     [this] { bubbleSoapPoured(); }));
    // The soap's effect shows on the sponge clip, which moves on here; rubSponge later lets the
    // player pick that sponge up.
    addDrop(zoneDrop("DliquidSoap", "fr_liquidSoap", "hitPlaceLiquidSoap", LIQUID_SOAP, false, true, [this] {
        send("nuvi1", "normal");
        party::step(*this, "sponge");
    }));
    addDrop(zoneDrop("Dturtle", "fr_turtle", "hitPlaceKeepTurtle", TURTLE, false, true,
                     [this] { turtleInTub(); }));
    addDrop(zoneDrop("Dshampoo", "fr_shampoo", "hitPlaceShampoo", SHAMPOO, true, true, [this] {
        send("nuvi1", "normal");
        party::step(*this, "shampoo2");
    }));
    addDrop(zoneDrop("Drufo2", "fr_rufo2", "hitPlaceKeepRufo2", RUFO_OUT, true, true,
                     [this] { rufoOutOfTub(); }));
    addDrop(zoneDrop("Dprotector", "fr_takeCap", "hitPlaceKeepCap", CAP_TO_PLACE, false, true,
                     [this] { capPutAway(); }));
    // Onto Nuvi: the cap for Rufo, the shower for the wash and the rinse.
    DropRule cap{
        .copy = "Dprotector", .asker = "H", .wish = "fr_protector", .target = "nuvi1", .then = [this] {
            party::stopExpSounds(*this);
            send("nuvi1", "dropProtector");
        }};
    cap.atOpenBubble = false;
    addDrop(cap);
    auto shower = [this](const char* copy, const char* wish, bool wets, const char* nuviPose,
                         const char* rufoPose) {
        // The body wash and the rinse use the same shower but carry different copies, so each has
        // its own wish and poses. Nuvi's label matters later: headRinsePass counts only under
        // "washRufo", the rinse pose, and ignores "washRufo1".
        DropRule rule{.copy = copy,
                      .asker = "H",
                      .wish = wish,
                      .target = "nuvi1",
                      .then = [this, wets, nuviPose, rufoPose] {
                          party::stopExpSounds(*this);
                          // Set before the poses change and cleared by towelRubbingDone once Rufo
                          // is dry. The rinse leaves it alone, as the body wash has already set
                          // it.
                          if (wets) flags().WATER_OVER_BODY = true;
                          send("nuvi1", nuviPose);
                          goRufo(rufoPose);
                          // rinsePass counts up from here, so a count left over from an earlier
                          // scene would end the rinse too soon.
                          loopCnt = 0;
                          playEffects("shower");
                      }};
        rule.atOpenBubble = false;
        rule.when = [this] { return mc("hand1").currentFrame() == SHOWER_TO_NUVI; };
        return rule;
    };
    addDrop(shower("Dshower2", "fr_shower2", false, "washRufo", "takeShower"));
    addDrop(shower("Dshower", "fr_shower", true, "washRufo1", "takeShower2"));
    // Onto Rufo: the bathrobe, which starts the last laugh.
    DropRule robe{
        .copy = "Dbathrobe", .asker = "H", .wish = "fr_bathrobe", .target = "rufo1", .then = [this] {
            bathrobeOn();
        }};
    robe.atOpenBubble = false;
    // The robe is accepted only when Rufo stands outside the tub, that is, when rufo1 is his
    // current clip.
    robe.when = [this] { return currentRufo() == &mc("rufo1"); };
    addDrop(robe);
}

// The happy pauses' continuations: Nuvi's label, then which pause ran.
void Festoria_Step2::addHappyCases() {
    // The plain "laugh" label is shared by several reactions, so nuviLaughEnds has to look at
    // flags; the numbered labels lead to one continuation each. In rufoClap Nuvi plays laugh5,
    // which has no row here, so that pause is recognised by the "clap" label on rufo2 instead.
    addHappyCase({"nuvi1", exact("laugh"), [this] { nuviLaughEnds(); }});
    addHappyCase({"nuvi1", exact("laugh20"), [this] { nuviLaugh20Ends(); }});
    addHappyCase({"nuvi1", exact("laugh21"), [this] { nuviLaugh21Ends(); }});
    addHappyCase({"nuvi1", exact("clap10"), [this] { nuviClap10Ends(); }});
    addHappyCase({"rufo2", exact("clap"), [this] { rufoClapEnds(); }});
}

// Back to the bedroom for its return visit, with the clock, score and bar.
void Festoria_Step2::handBack() {
    // Input is cut first, so that no tap reaches the bath while the handover runs.
    mouseEnabled = false;
    handOverAndEnd();
}

// Bubbles opened: the wish's tap targets.
void Festoria_Step2::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    // Only Nuvi's bubble unlocks anything. Since the targets are enabled here and not when the
    // wish is posted, the player has to open the bubble first.
    if (a.row().suffix != "H" || !wants(a, w)) return;
    // Uses the current clip, so the same helper serves rufo1 before and after the bath and rufo2
    // while he is in the tub.
    auto rufoTakesTaps = [this] {
        if (auto* r = currentRufo()) input(r->name, true, false);
    };
    if (w == "fr_removeCloth") {
        rufoTakesTaps();
        pointHand(RUFO_CLOTHES);
    } else if (w == "fr_onWater") {
        // fr_offWater has no branch of its own, because its tap gTab sits in the same bathtub clip
        // that is switched on here.
        input("bathtub", true, true);
    } else if (w == "fr_rufo") {
        rufoTakesTaps();
    } else if (w == "fr_protector") {
        mc("hitPlacePickProtector").mouseEnabled = true;
    } else if (w == "fr_bubbleSoap") {
        mc("hitPlacePickBubbleSoap").mouseEnabled = true;
    } else if (w == "fr_liquidSoap") {
        mc("hitPlacePickLiquidSoap").mouseEnabled = true;
    } else if (w == "fr_rubSponge") {
        pointHand(RUB_BODY);
        mc("hitPlaceBody1").mouseEnabled = true;
    } else if (w == "fr_rubHand") {
        // Moves over Rufo count as rubbing only from now on; rubMoves clears the flag when enough
        // have been counted.
        canRub = true;
    } else if (w == "fr_turtle") {
        mc("hitPlacePickTurtle").mouseEnabled = true;
    } else if (w == "fr_shower" || w == "fr_shower2") {
        input("shower", true, false);
    } else if (w == "fr_shampoo") {
        mc("hitPlacePickShampoo").mouseEnabled = true;
    } else if (w == "fr_rubShampoo") {
        // Brings the parked zone back to the x saved in levelInit, this time as the area to rub.
        auto& zone = mc("hitPlaceShampoo");
        zone.mouseEnabled = true;
        zone.x = shampooZoneX_;
    } else if (w == "fr_rufo2") {
        rufoTakesTaps();
        party::parkZone(*this, "hitPlaceBody1");
    } else if (w == "fr_towel") {
        input("towel", true, false);
    } else if (w == "fr_takeCap") {
        mc("hitPlaceTakeCap").mouseEnabled = true;
    } else if (w == "fr_bathrobe") {
        input("bathrobe", true, false);
        rufoTakesTaps();
    }
}

// The one shower clip serves two wishes with separate drop rules. While the rinse is the next
// action the carried copy is Dshower2; otherwise it is "D" plus the name, so towel gives Dtowel.
std::string Festoria_Step2::copyFor(const std::string& name) {
    if (asker("H").nextAction() == "fr_shower2") return "Dshower2";
    return "D" + name;
}

// Lists both copies a pick may have produced, since copyFor decides by the wish of the moment. A
// further variant in copyFor has to be added here too.
std::vector<std::string> Festoria_Step2::copiesFor(const std::string& name) const {
    return {defaultCopyOf(name), "Dshower2"};
}

// The generic pick's follow-up, by the copy now carried.
void Festoria_Step2::actProp() {
    Asker& h = asker("H");
    // The sponge works the other way round from the other props: picking it up is what posts its
    // wish. The hand is cleared until the bubble opens, when wishOpened points it at the body.
    if (carries("Dsponge")) {
        pointHandNone();
        calm(h);
        wish("fr_rubSponge");
    } else if ((carries("Dshower") && h.nextAction() == "fr_shower") ||
               (carries("Dshower2") && h.nextAction() == "fr_shower2")) {
        // The wire moves one frame on while the shower is in use; bodyWashDone and showerDone move
        // it back with -1. The hand frame set next is what lets the shower be dropped on Nuvi.
        party::step(*this, "wireMC");
        pointHand(SHOWER_TO_NUVI);
    } else if (carries("Dbathrobe") && h.nextAction() == "fr_bathrobe") {
        pointHand(BATHROBE);
    } else if (carries("Dtowel") && h.nextAction() == "fr_towel") {
        pointHand(TOWEL);
        auto& towel = mc("towel");
        towel.visible = true;
        // Frame 2 stays in view while the towel is carried, and towelRubbingDone steps it back to
        // frame 1. The picture in the bubble is looked up with findClip because it may not be
        // there.
        towel.gotoAndStop(2);
        if (auto* picture = findClip("bubbleH.hint.towelMCC"))
            picture->gotoAndStop(picture->currentFrame() + 1);
    }
}

// Picks with empty hands and the taps on the taps, in the order of the chain; the sponge, the shower,
// the towel and the bathrobe are the pickables' default pick.
void Festoria_Step2::pickRows() {
    // The two rufo1 rows are told apart by the wish: under fr_removeCloth a tap takes his clothes,
    // under fr_rufo it lifts Rufo himself.
    addPicks({
        {.name = "rTab", .asker = "H", .wish = "fr_onWater", .tap = [this] { waterTurnedOn(); }},
        {.name = "gTab", .asker = "H", .wish = "fr_offWater", .tap = [this] { waterTurnedOff(); }},
        {.name = "hitPlacePickProtector",
         .when = whileOpen("H", "fr_protector"),
         .tap = [this] { capTakenForNuvi(); }},
        trayRow("hitPlacePickBubbleSoap", "fr_bubbleSoap", "DbubbleSoap", BUBBLE_SOAP, "icons.icons2.icon3",
                "hitPlaceBubbleSoap"),
        trayRow("hitPlacePickLiquidSoap", "fr_liquidSoap", "DliquidSoap", LIQUID_SOAP, "icons.icons2.icon1",
                "hitPlaceLiquidSoap"),
        trayRow("hitPlacePickTurtle", "fr_turtle", "Dturtle", TURTLE, "icons.icons2.icon2",
                "hitPlaceKeepTurtle"),
        {.name = "hitPlacePickShampoo",
         .when = whileOpen("H", "fr_shampoo"),
         .tap = [this] { shampooTaken(); }},
        {.name = "rufo1",
         .when = party::openAtHand(*this, "H", "fr_removeCloth", RUFO_CLOTHES),
         .tap = [this] { clothesTaken(); }},
        {.name = "rufo1",
         .when = whileOpen("H", "fr_rufo"),
         .tap = [this] { rufoLifted("rufo1", "Drufo", RUFO_TO_TUB, "hitPlaceKeepRufo"); }},
        {.name = "rufo2",
         .when = whileOpen("H", "fr_rufo2"),
         .tap = [this] { rufoLifted("rufo2", "Drufo2", RUFO_OUT, "hitPlaceKeepRufo2"); }},
        {.name = "hitPlaceTakeCap",
         .when = party::whileAwaited(*this, "H", "fr_takeCap"),
         .tap = [this] { capTakenOff(); }},
    });
}

// The pick of a thing on the icon tray while Nuvi wants it.
PickRule Festoria_Step2::trayRow(const char* zone, const char* wish, const char* copy, int hand,
                                 const char* icon, const char* dropZone) {
    // The lambda outlives this call and holds only pointers to the names, so string literals have
    // to be passed here as well.
    return {.name = zone, .when = whileOpen("H", wish), .tap = [=, this] {
                trayPick(zone, copy, hand, icon, dropZone);
            }};
}

// A thing lifted from the icon tray: its icon empties, its pick zone is used up and its drop zone, if
// any, takes the drop.
void Festoria_Step2::trayPick(const char* zone, const char* copy, int hand, const char* icon,
                              const char* dropZone) {
    // For the turtle this sets hand frame 9, carries Dturtle, blanks icon2, parks the pick zone
    // and enables hitPlaceKeepTurtle. The hand frame is needed for more than show, since the
    // zone's drop rule tests it. A null drop zone means the thing goes onto a character.
    playEffects("click");
    pointHand(hand);
    carry(copy);
    mc(icon).gotoAndStop("blank");
    party::parkZone(*this, zone);
    if (dropZone) mc(dropZone).mouseEnabled = true;
}

// The picks' reactions.
void Festoria_Step2::waterTurnedOn() {
    noteWish(asker("H"), "");
    // The tap goes dead at once, so the water cannot be started twice.
    mc("bathtub.rTab").mouseEnabled = false;
    mc("bathtub.waterFlow").gotoAndPlay(2);
    party::stopExpSounds(*this);
    send("nuvi1", "lookAtRufo5");
    goRufo("lookAtWater");
    playEffects("filling");
}

void Festoria_Step2::waterTurnedOff() {
    noteWish(asker("H"), "");
    mc("bathtub.gTab").mouseEnabled = false;
    // play() lets the flow clip run on from where it stands, whereas turning the water on jumped
    // to frame 2.
    mc("bathtub.waterFlow").play();
    party::stopExpSounds(*this);
    send("nuvi1", "normal");
    playEffects("stopFilling");
}

void Festoria_Step2::capTakenForNuvi() {
    // No drop zone is passed because the cap goes onto Nuvi, so her clip is enabled as the target
    // instead.
    trayPick("hitPlacePickProtector", "Dprotector", CAP_TO_NUVI, "icons.icons2.icon2", nullptr);
    input("nuvi1", true, false);
}

void Festoria_Step2::shampooTaken() {
    auto& bottle = mc("shampoo2");
    // The bottle goes back to frame 1 before it is shown, since the drop and shampooDroppingDone
    // each step it forward from there.
    bottle.gotoAndStop(1);
    bottle.visible = true;
    trayPick("hitPlacePickShampoo", "Dshampoo", SHAMPOO, "icons.icons2.icon3", "hitPlaceShampoo");
}

void Festoria_Step2::clothesTaken() {
    playEffects("click");
    pointHand(CLOTHES);
    carry("Dcloth");
    // Rufo takes no taps while his clothes are being carried; wishOpened enables him again when
    // Nuvi asks for him in the tub.
    if (auto* r = currentRufo()) r->mouseEnabled = false;
    mc("hitPlaceKeepCloth").mouseEnabled = true;
    goRufo("normal");
}

// Rufo lifted off his pose onto the pointer; the place he is carried to takes the drop.
void Festoria_Step2::rufoLifted(const char* pose, const char* copy, int hand, const char* place) {
    // The pose is blanked, hidden and disabled so that Rufo is seen only as the carried copy. The
    // reaction to the drop then shows his other clip through setRufo.
    pointHand(hand);
    carry(copy);
    send(pose, "blank");
    mc(pose).visible = false;
    input(pose, false, false);
    mc(place).mouseEnabled = true;
}

void Festoria_Step2::capTakenOff() {
    playEffects("click");
    carry("Dprotector");
    // The flag changes before the pose is sent, in the same order as in capOnHead, where the pose
    // sent after it makes his face show the cap.
    flags().HEAD_PROTECTOR = false;
    goRufo("normal");
    if (auto* r = currentRufo())
        if (auto* head = findClip(r->name + ".rufo.headMC")) head->gotoAndStop(1);
    mc("hitPlaceKeepCap").mouseEnabled = true;
    party::parkZone(*this, "hitPlaceTakeCap");
    pointHand(CAP_TO_PLACE);
}

// The tub fills for 20 frames after the water starts; then Nuvi asks to turn it off.
void Festoria_Step2::levelTimers() {
    // While the tub is not filling, the test stops early and the counter is left alone. While it
    // fills, calls 1 to 19 return here and the 20th goes on, resetting both values before the next
    // wish is posted.
    if (!filling || ++fillingCntr < FILL_FRAMES) return;
    filling = false;
    fillingCntr = 0;
    send("nuvi1", "normal");
    calm(asker("H"));
    wish("fr_offWater");
}

// The rubs: gestures counted over moves, which no row says.
void Festoria_Step2::levelMove(rt::Event&) {
    rubMoves();
}

// Nuvi calms down on a move that serves her; false when she already was.
bool Festoria_Step2::nuviCalm() {
    // Pointer moves come in a stream, so an early return keeps each one from sending the pose and
    // calming her again.
    if (mc("nuvi1").currentLabel() == "normal") return false;
    calm(asker("H"));
    send("nuvi1", "normal");
    return true;
}

// The four rubs: the sponge over his body, a hand to soothe him, the shampoo into his hair, the towel.
void Festoria_Step2::rubMoves() {
    Asker& h = asker("H");
    auto* r = currentRufo();
    const bool crying = r && r->currentLabel() == "crying";
    if (carries("Dsponge") && wants(h, "fr_rubSponge") && mc("hitPlaceBody1").hitTestObject(mc("Dsponge"))) {
        // Nuvi is not calmed while Rufo cries, because her tense pose is then the reaction to his
        // crying.
        if (mc("nuvi1").currentLabel() != "normal" && !crying) {
            pointHandNone();
            nuviCalm();
        }
        closeWish(h);
        party::step(*this, "rufo2.foam2");
        // Each move over the body steps the foam. From frame 4 on Rufo starts crying, and as his
        // label is then "crying", the sounds and the score are not triggered again by the next
        // move.
        if (mc("rufo2.foam2").currentFrame() >= 4 && currentRufo() &&
            currentRufo()->currentLabel() != "crying" && carries("Dsponge")) {
            goRufo("crying");
            playEffects("rufoCry");
            send("nuvi1", "tenseRufo");
            playEffects("tense");
            scoreWithoutWish();
        }
    }
    // This rub needs empty hands and an opened bubble. Moves 1 to 29 only count; the 30th swaps
    // the crying for sobbing, resets the counter and completes the wish, and the turtle is asked
    // for only if that succeeds.
    if (!carrying() && wants(h, "fr_rubHand") && canRub && pointerOver("rufo2")) {
        nuviCalm();
        if (++rubCntr >= HAND_RUB_MOVES) {
            stopEffect(S::SOUND_RUFOCRY);
            goRufo("sobbing");
            playEffects("rufoSobbing");
            canRub = false;
            rubCntr = 0;
            if (completeWish(h, "fr_rubHand")) giveTurtle();
        }
    }
    if (!carrying() && wants(h, "fr_rubShampoo") && pointerOver("hitPlaceShampoo")) {
        nuviCalm();
        calm(h);
        // Each move advances the foam and the bottle's content by one frame. Nothing is counted
        // here; the step ends in shampooRubbingDone.
        party::step(*this, "rufo2.foam1.foam");
        if (auto* shampoo = findClip("shampoo2.shampoo")) shampoo->gotoAndStop(shampoo->currentFrame() + 1);
    }
    if (carries("Dtowel") && h.nextAction() == "fr_towel" && !h.servedAlready() && pointerOver("rufo1")) {
        nuviCalm();
        calm(h);
        // Both water clips move one frame per pointer move, and one that is not there is skipped.
        // towelRubbingDone ends the step.
        for (const char* drop : {"rufo1.rufo.bodyMC.water1", "rufo1.rufo.bodyMC.water2"})
            if (auto* water = findClip(drop)) water->gotoAndStop(water->currentFrame() + 1);
    }
}

// Chain callbacks.

void Festoria_Step2::nuviAskToRemoveCloth() {
    // The usual way to ask: put Nuvi in her normal pose, calm her waiting, then post the wish, so
    // that it starts without impatience left from the last step.
    send("nuvi1", "normal");
    goRufo("ExpNormalCloth");
    calm(asker("H"));
    wish("fr_removeCloth");
}

void Festoria_Step2::laughNuvi20() {
    show("bathtub.waterSrjAnim", true);
    loopCnt = 0;
    // The label laugh20 sends the end of this pause to nuviLaugh20Ends, which asks for Rufo to be
    // put in the tub.
    send("nuvi1", "laugh20");
    goRufo("laugh20");
    playEffects("rufoLaugh");
    calm(asker("H"));
    playEffects("laugh");
    startHappy();
}

void Festoria_Step2::nuviAskForRufo() {
    send("nuvi1", "normal");
    calm(asker("H"));
    wish("fr_rufo");
}

void Festoria_Step2::laughNuviAfterSplash() {
    loopCnt = 0;
    send("nuvi1", "laugh");
    calm(asker("H"));
    playEffects("laugh");
    startHappy();
    // Marks this laugh for nuviLaughEnds, which answers it with the kiss rather than a new wish.
    _splash = true;
}

void Festoria_Step2::afterKiss() {
    mc("icons").gotoAndPlay(2);
    // The liquid soap on icon1 belongs to the second tray, so it stays hidden until nuviLaughEnds
    // shows it again.
    mc("icons.icons2.icon1").visible = false;
}

void Festoria_Step2::askForNewAct() {
    send("nuvi1", "normal");
    calm(asker("H"));
    wish("fr_protector");
}

void Festoria_Step2::nuviAskForLiquidSoap() {
    send("nuvi1", "normal");
    goRufo("normal");
    calm(asker("H"));
    wish("fr_liquidSoap");
}

void Festoria_Step2::protectorDroppingDone() {
    // nuviClap10Ends picks up this label when the pause is over and asks for the bubble soap.
    send("nuvi1", "clap10");
    goRufo("lookAtHimself");
    startHappy();
    playEffects("clap");
}

void Festoria_Step2::bothHappy() {
    _bubbleTouching = true;
    calm(asker("H"));
    laughWithRufo("laugh");
}

// Callers set their own flag, such as _bubbleTouching or _bodyWash, before calling this, because
// the "laugh" label alone does not tell nuviLaughEnds what comes next.
void Festoria_Step2::laughWithRufo(const char* rufoLabel) {
    send("nuvi1", "laugh");
    playEffects("laugh");
    goRufo(rufoLabel);
    playEffects("rufoLaugh");
    startHappy();
}

void Festoria_Step2::rubSponge() {
    // trayPick blanked this icon, so frame 4, its second-tray picture, is put back. Tapping the
    // sponge enabled below leads to actProp, which posts the rubbing wish.
    mc("icons.icons2.icon1").gotoAndStop(4);
    calm(asker("H"));
    pointHand(SPONGE);
    input("sponge", true, false);
}

void Festoria_Step2::rubHand() {
    closeBubble(asker("H"));
    auto& sponge = mc("sponge");
    sponge.gotoAndStop(1);
    sponge.visible = true;
    sponge.mouseEnabled = false;
    pointHandNone();
    // The sponge has to leave the pointer, since the hand rub counts only with nothing carried. It
    // is shown in its place again but can no longer be picked.
    removeDragObject();
    party::parkZone(*this, "hitPlaceBody1");
    calm(asker("H"));
    send("nuvi1", "tense");
    wish("fr_rubHand");
    if (auto* r = currentRufo()) input(r->name, true, false);
}

void Festoria_Step2::giveTurtle() {
    closeBubble(asker("H"));
    send("nuvi1", "normal");
    calm(asker("H"));
    wish("fr_turtle");
}

void Festoria_Step2::rufoClap() {
    playEffects("stopWaterMovement");
    calm(asker("H"));
    loopCnt = 0;
    send("nuvi1", "laugh5");
    playEffects("laugh");
    goRufo("clap");
    playEffects("rufoClap");
    startHappy();
}

// Nuvi's body-wash clip and the foam both call here: the wash ends once.
void Festoria_Step2::bodyWashDone() {
    // The guard comes before everything else, as a second call would step the wire back again,
    // score twice and restart the laugh.
    if (bodyWashed_) return;
    bodyWashed_ = true;
    party::step(*this, "wireMC", -1);
    closeBubble(asker("H"));
    playEffects("stopShower");
    calm(asker("H"));
    _bodyWash = true;
    laughWithRufo("laugh");
    removeDragObject();
    scoreWithoutWish();
    auto& shower = mc("shower");
    // The shower is back in its place but takes no taps until the bubble for the rinse opens.
    shower.mouseEnabled = false;
    shower.visible = true;
}

void Festoria_Step2::shampooDroppingDone() {
    party::step(*this, "shampoo2");
    // With all three flags cleared, trayShown asks for nothing when the tray clip plays on.
    _firstTime = _secondTime = _thirdTime = false;
    // Frame 6 is icon3's picture on the second tray, 3 + 3, which trayPick had blanked.
    mc("icons.icons2.icon3").gotoAndStop(6);
    mc("icons").gotoAndPlay("ani2");
    send("nuvi1", "normal");
    calm(asker("H"));
    wish("fr_rubShampoo");
}

void Festoria_Step2::shampooRubbingDone() {
    Asker& h = asker("H");
    // A call after the wish has been served ends here, so the score and the next wish come once.
    if (!awaits(h, "fr_rubShampoo")) return;
    send("nuvi1", "normal");
    completeWish(h, "fr_rubShampoo"); // the shampoo rubbed in: the bubble closes, +100
    washShampoo();
}

void Festoria_Step2::washShampoo() {
    calm(asker("H"));
    wish("fr_shower2");
    party::step(*this, "rufo2.foam1");
}

// Both rinse clips count towards the same end: the rinse ends once.
void Festoria_Step2::showerDone() {
    if (showered_) return;
    showered_ = true;
    party::step(*this, "wireMC", -1);
    calm(asker("H"));
    auto& shower = mc("shower");
    shower.mouseEnabled = false;
    shower.visible = true;
    removeDragObject();
    scoreWithoutWish();
    // Leads nuviLaughEnds to the wish for lifting Rufo out of the tub.
    _showerDone = true;
    restartHappyCount(); // Nuvi's positive reaction in the bath is always the laugh
    startHappy();
    send("nuvi1", "laugh");
    playEffects("laugh");
    goRufo("laugh2");
    // Frame 2 is the wet body; towelRubbingDone sets it back to frame 1 once he is dry.
    if (auto* r = currentRufo())
        if (auto* body = findClip(r->name + ".rufo.bodyMC")) body->gotoAndStop(2);
    playEffects("rufoLaugh");
    playEffects("stopShower");
}

// One water clip on his body calls when he is dry: the towel step ends once.
void Festoria_Step2::towelRubbingDone() {
    Asker& h = asker("H");
    // Two water clips are rubbed dry side by side, so whichever reports second finds the wish
    // already served and changes nothing.
    if (!awaits(h, "fr_towel")) return;
    flags().WATER_OVER_BODY = false;
    completeWish(h, "fr_towel"); // he is dry: the bubble closes, the hint hand too, +100
    auto& towel = mc("towel");
    towel.mouseEnabled = false;
    party::step(*this, "towel", -1);
    towel.visible = true;
    removeDragObject();
    goRufo("normal");
    if (auto* body = findClip("rufo1.rufo.bodyMC")) body->gotoAndStop(1); // dry again
    send("nuvi1", "normal");
    wish("fr_takeCap");
}

void Festoria_Step2::capOnHead() {
    party::flags().HEAD_PROTECTOR = true;
    send("rufo2", "normal"); // his face shows the cap
}

// The same tray callback serves both trays: the first leads to the cap, the second to the liquid
// soap, and with neither flag set nothing is asked.
void Festoria_Step2::trayShown() {
    if (_firstTime)
        askForNewAct();
    else if (_secondTime)
        nuviAskForLiquidSoap();
}

void Festoria_Step2::closeTray() {
    mc("icons").gotoAndPlay("ani2");
}

// The first pass sends the empty shampoo bottle away, the sixth ends the rinse (once: both rinse clips
// count towards it).
void Festoria_Step2::rinsePass(Clip& clip) {
    // Both clips share the one counter, so the rinse takes six passes together, not six each.
    // Passes 1 to 5 replay the calling clip from frame 1; the sixth does not restart it.
    const int n = ++loopCnt;
    if (n == 1) send("shampoo2", "blank");
    if (n >= 6)
        showerDone();
    else
        clip.gotoAndPlay(1);
}

void Festoria_Step2::headRinsePass(Clip& clip) {
    // The comparison is exact, so the body wash pose "washRufo1" does not count. A clip without a
    // holder is ignored.
    if (clip.holder() && clip.holder()->currentLabel() == "washRufo") rinsePass(clip);
}

void Festoria_Step2::bathrobeOn() {
    // Picks and the pause button are switched off because this laugh leads straight to handBack
    // through nuviLaugh21Ends.
    allowPicks(false);
    mc("btnPause").mouseEnabled = false;
    party::stopExpSounds(*this);
    send("nuvi1", "laugh21");
    goRufo("ExpNormalBathrobe");
    playEffects("laugh");
    startHappy();
}

void Festoria_Step2::clothesOff() {
    send("nuvi1", "normal");
    party::step(*this, "basketMC");
    wish("fr_onWater");
}

void Festoria_Step2::rufoInTub() {
    send("nuvi1", "lookAtRufo2");
    // rufo2 becomes the current clip here, so the goRufo calls that follow reach him in the tub.
    setRufo("rufo2");
    send("rufo2", "splashing");
}

void Festoria_Step2::bubbleSoapPoured() {
    send("nuvi1", "normal");
    auto& pour = mc("bubbleSoap2");
    pour.gotoAndPlay(2);
    pour.visible = true;
}

void Festoria_Step2::turtleInTub() {
    send("nuvi1", "lookAtRufo");
    goRufo("lookAtTurtle");
    mc("turtle2").gotoAndPlay(2);
    loopCnt = 0;
    playEffects("waterMovement");
}

void Festoria_Step2::rufoOutOfTub() {
    send("nuvi1", "normal");
    setRufo("rufo1");
    send("rufo1", "normal");
    wish("fr_towel");
}

void Festoria_Step2::capPutAway() {
    // The cap is shown in its place again but stays closed to taps, as its part is over.
    mc("protector").visible = true;
    mc("protector").mouseEnabled = false;
    send("nuvi1", "normal");
    wish("fr_bathrobe");
}

void Festoria_Step2::nuviLaughEnds() {
    Asker& h = asker("H");
    stopEffect(S::SOUND_LAUGH);
    // Puts both figures back to normal. The splash branch does without it, because there Nuvi goes
    // directly into the kiss.
    auto settle = [this, &h] {
        stopEffect(S::SOUND_RUFOLAUGH);
        send("nuvi1", "normal");
        goRufo("normal");
        calm(h);
    };
    // The first flag found set decides the branch, and each branch clears its own flag so that the
    // next laugh is not taken for this one.
    if (_splash) {
        send("nuvi1", "giveKiss");
        calm(h);
        _splash = false;
    } else if (_bubbleTouching) {
        settle();
        _bubbleTouching = false;
        // Switches trayShown to the second tray before the tray plays, so that it asks for the
        // liquid soap and not the cap again.
        _firstTime = false;
        _secondTime = true;
        mc("icons").gotoAndPlay(2);
        mc("icons.icons2.icon1").visible = true;
        for (int i = 1; i <= 3; ++i)
            mc("icons.icons2.icon" + std::to_string(i)).gotoAndStop(i + 3);
    } else if (_bodyWash) {
        settle();
        _bodyWash = false;
        wish("fr_shampoo");
    } else if (_showerDone) {
        settle();
        _showerDone = false;
        wish("fr_rufo2");
    }
}

void Festoria_Step2::nuviLaugh20Ends() {
    Asker& h = asker("H");
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_RUFOLAUGH);
    restartWait(h);
    send("nuvi1", "normal");
    send("rufo1", "normal");
    nuviAskForRufo();
}

void Festoria_Step2::nuviLaugh21Ends() {
    Asker& h = asker("H");
    stopEffect(S::SOUND_LAUGH);
    // Nuvi's wait starts afresh before control goes back to the bedroom.
    restartWait(h);
    send("nuvi1", "normal");
    handBack();
}

void Festoria_Step2::nuviClap10Ends() {
    Asker& h = asker("H");
    stopEffect(S::SOUND_CLAP);
    send("nuvi1", "normal");
    goRufo("normal");
    restartWait(h);
    wish("fr_bubbleSoap");
}

void Festoria_Step2::rufoClapEnds() {
    Asker& h = asker("H");
    stopEffect(S::SOUND_RUFOCLAP);
    send("rufo2", "normal");
    send("nuvi1", "normal");
    calm(h);
    // From here the shower is picked as Dshower, because the next action is fr_shower and not yet
    // the rinse.
    wish("fr_shower");
}

} // namespace cw::festoria
