#include "Festoria_Step6.hpp"

#include "Festoria.hpp"
#include "PartyScene.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "sound/SoundController.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

// Nuvi: the heroine's steps, also from her second calm pose and from crying; no step from
// "ExpWatchRufo" while she waits.
AskerRow nuvi() {
    AskerRow a{.suffix = "H", .bubble = "bubbleH", .tick = "BabyReaction", .period = 50};
    a.ladder = MoodLadder{to(exact("normal555"), "watch", "watch")}
                   .plus(ladders::heroine())
                   .plus({to(exact("crying"), "sobbing", "sob")});
    a.jump = MoodLadder{to(exact("normal555"), "tense", "tense")}
                 .plus(ladders::heroineJump())
                 .plus({nextFrame(contains("ExpWatch"), "tense")});
    a.cleanup = "stopNuviLoopSounds";
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), exact("ExpSobbingJuice"), exact("ExpSobbingRufo")}},
        {"", S::SOUND_WATCH, {exact("watch"), exact("ExpWatchRufo")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("ExpTenseJuice"), exact("ExpTenseRufo")}},
        {"", S::SOUND_LAUGH, {exact("laugh"), exact("laugh2"), exact("ExpLaughGift"), exact("endLaugh")}},
    };
    return a;
}

// Mia and Kayla: calm, tense, sobbing and back to tense; their own sounds stop while they are carried.
AskerRow guest(const std::string& suffix, const std::string& bubble, const std::string& copy,
               const std::string& who, int tense, int sob, int laugh) {
    AskerRow a{.suffix = suffix, .bubble = bubble, .tick = suffix + "Reaction", .period = 50};
    a.ladder = ladders::threeStep("tense", "sobbing", who + "Tense", who + "Sobbing")
                   .plus({nextFrame(contains("ExpNormal"))});
    a.jump = ladders::threeStepJump("tense", "sobbing", who + "Tense", who + "Sobbing")
                 .plus({nextFrame(contains("ExpNormal"))});
    a.copy = copy;
    a.cleanup = "stop" + suffix + "LoopSounds";
    a.whileCarried = {{"", tense}, {"", sob}};
    a.loopGuards = {{"", sob, {exact("sobbing")}},
                    {"", tense, {exact("tense")}},
                    {"", laugh, {exact("laugh"), exact("endLaugh")}}};
    return a;
}

// The aunt turns tense once and stays so, without a sound.
AskerRow aunty() {
    AskerRow a{.suffix = "Aunty", .bubble = "bubbleAunty", .tick = "AuntyReaction", .period = 50};
    a.ladder = ladders::calmToTense(0, true);
    a.jump = ladders::calmToTense(0, true);
    return a;
}

AskerRow emily() {
    AskerRow a{.suffix = "Emily", .bubble = "bubbleEmily", .tick = "EmilyReaction", .period = 50};
    const MoodLadder variants{nextFrame(contains("ExpNormal"), "emilyTense"),
                              nextFrame(contains("ExpTense"), "emilySobbing")};
    a.ladder = ladders::threeStep("tense", "sobbing", "emilyTense", "emilySobbing").plus(variants);
    a.jump = ladders::threeStepJump("tense", "sobbing", "emilyTense", "emilySobbing").plus(variants);
    a.cleanup = "stopEmilyLoopSounds";
    a.loopGuards = {{"", S::SOUND_EMILYSOBBING, {exact("sobbing"), exact("ExpSobbingGift")}},
                    {"", S::SOUND_EMILYTENSE, {exact("tense"), exact("ExpTenseGift")}},
                    {"", S::SOUND_EMILYLAUGH, {exact("laugh"), exact("endLaugh")}}};
    return a;
}

// Rufo goes on from sobbing to crying, and a wrong drop takes him there too.
AskerRow rufo() {
    AskerRow a{.suffix = "Rufo", .bubble = "bubbleRufo", .tick = "RufoReaction", .period = 50};
    a.ladder = rufoLadder();
    a.jump = {to(exact("normal"), "tense", "rufoTense"), to(exact("tense"), "sobbing", "rufoSobbing"),
              to(exact("sobbing"), "crying", "rufoCry"), nextFrame(contains("ExpNormal"), "rufoTense")};
    a.cleanup = "stopRufoLoopSounds";
    a.loopGuards = {{"", S::SOUND_RUFOTENSE, {exact("tense")}},
                    {"", S::SOUND_RUFOSOBBING, {exact("sobbing")}},
                    {"", S::SOUND_RUFOCRY, {exact("crying")}}};
    return a;
}

CueTable partyCues() {
    // Without "stopSob": this level's guards stop the sob by its id.
    CueTable cues =
        heroineCues(S::table(), {"click", "drop", "watch", "tense", "sob", "laugh", "stopLaugh", "clap"});
    return cues.add({
        {"miaTense", play(S::SOUND_MIATENSE)},
        {"miaSobbing", play(S::SOUND_MIASOBBING)},
        {"kaylaTense", play(S::SOUND_KAYLATENSE)},
        {"kaylaSobbing", play(S::SOUND_KAYLASOBBING)},
        {"emilyTense", play(S::SOUND_EMILYTENSE)},
        {"emilySobbing", play(S::SOUND_EMILYSOBBING)},
        {"rufoTense", play(S::SOUND_RUFOTENSE)},
        {"rufoSobbing", play(S::SOUND_RUFOSOBBING)},
        {"rufoCry", play(S::SOUND_RUFOCRY)},
        {"stopClap", stop(S::SOUND_CLAP)},
        {"emilyLaugh", play(S::SOUND_EMILYLAUGH)},
        {"newGLaugh", play(S::SOUND_LAUGHNEWG)},
        {"auntyClap", play(S::SOUND_AUNTYCLAP)},
        {"groupClap", play(S::SOUND_GROUPCLAP)},
        {"stopGroupClap", stop(S::SOUND_GROUPCLAP)},
        {"groupCheers", play(S::SOUND_GROUPCHEERS)},
        {"stopGroupCheers", stop(S::SOUND_GROUPCHEERS)},
        {"happyBirthday", play(S::SOUND_ALLSAYSHAPPYBIRTHDAY)},
        {"appear", play(S::SOUND_APPEAR)},
        {"curtain", play(S::SOUND_CURTAIN)},
        {"dollFlying", play(S::SOUND_DOLLFLYING)},
        {"trayAppear", play(S::SOUND_CARDAPPEAR)},
        {"momHiSay", play(S::SOUND_MOMHI)},
        {"beautifulDecor", play(S::SOUND_BEAUTIFULDECOR)},
        {"iWillGetHer", play(S::SOUND_IWILLGETHER)},
        {"auntyKiss", play(S::SOUND_AUNTYKISS)},
        {"cutTalkingTalk", play(S::SOUND_CAKECUTTALK)},
        {"kiss", play(S::SOUND_KISS)},
        {"nuviHiSay", play(S::SOUND_NUVIHI)},
        {"willYouJoin", play(S::SOUND_WILLYOUJOIN)},
        {"walkTheRamp", play(S::SOUND_WALKTHERAMP)},
        {"whereIsBirthdayGirl", play(S::SOUND_WHEREISBIRTHDAYGIRL)},
        {"thisGiftIsForU", play(S::SOUND_THISGIFTISFORU)},
        {"rufoYes", play(S::SOUND_RUFOYES)},
        {"kaylaHiSound", play(S::SOUND_KAYLAHI)},
        {"confetti", play(S::SOUND_CONFETTI)},
        {"miaHiSound", play(S::SOUND_MIAHI)},
        {"miaThanx", play(S::SOUND_MIATHANX)},
        {"miaKiss", play(S::SOUND_MIAKISS)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
    });
}

LevelConstants birthdayParty() {
    LevelConstants c = partyConstants(4, 360, 17);
    c.hidesMouse = false;
    c.firstWishAfter = 3;
    c.happyPause = 15;
    c.askers = {
        nuvi(),
        guest("Mia", "bubbleMia", "Dmia", "mia", S::SOUND_MIATENSE, S::SOUND_MIASOBBING, S::SOUND_MIALAUGH),
        guest("Kayla", "bubbleKayla", "Dkayla", "kayla", S::SOUND_KAYLATENSE, S::SOUND_KAYLASOBBING,
              S::SOUND_KAYLALAUGH),
        aunty(),
        emily(),
        rufo()};
    c.askers[1].clip = "mia10";
    c.pickables = {"gift", "mainBalloon1", "mainBalloon2", "bomb"};
    c.blanked = {"aunty100", "aunty20",      "aunty10",     "curtainAunty2", "happyBirthday", "kayla1",
                 "nuvi1",    "rufo1",        "rufo2",       "balloon1",      "balloon2",      "emily3",
                 "aunty1",   "mia1",         "mia11",       "nuvi2",         "nuvi3",         "emily2",
                 "kayla2",   "kayla4",       "aunty2",      "aunty3",        "aunty4",        "mia2",
                 "mia3",     "curtainAunty", "curtainBaby", "curtainMia",    "curtainKayla"};
    c.hidden = {"bomb", "trolly", "knife", "cake", "chair1", "chair2", "chair3", "chair4"};
    c.zones = {"hitPlaceKeepAuntyNearEmily",
               "hitPlaceDropBalloon1",
               "hitPlaceDropBalloon2",
               "hitPlaceKeepAuntyEmily",
               "hitPlacePickAuntyEmily",
               "juiceTray",
               "hitPlacePick10",
               "hitPlaceKeep10",
               "hitPlacePickChair",
               "hitPlaceKeepChair1",
               "hitPlaceKeepChair2",
               "mainBalloon1",
               "mainBalloon2",
               "hitPlaceKeepBoth1",
               "hitPlaceKaylaChair",
               "hitPlaceMiaChair",
               "hitPlacePickNuviRufo",
               "hitPlaceKeepNuviRufo",
               "hitPlaceKeepMia100",
               "hitPlacePickAll",
               "hitPlaceKeepAll",
               "hitPlaceCake"};
    c.winClip = "nuvi3";
    c.winLabel = "endLaugh";
    c.finalLaugh = 40;
    c.winCues = {"stopLaugh"};
    c.cues = partyCues();
    return c;
}

} // namespace

Festoria_Step6::Festoria_Step6() : BubbleLevel(festoriaKit(), birthdayParty()) {
    stop();
    addZoneDrops();
    addCharacterDrops();
    pickRows();
}

// Set-up.

void Festoria_Step6::levelSetScreen() {
    party::showScore(*this, gameScore());
    for (const auto& name : constants().hidden)
        input(name, false, false);
}

void Festoria_Step6::levelInit() {
    sendIfThere("mia10", "normal");
}

void Festoria_Step6::decideFirstAction() {
    setBubblePos(asker("Mia"), 554, 160);
    randomOrder4();
}

// Helpers.

void Festoria_Step6::goAll(std::initializer_list<const char*> paths, const std::string& label) {
    for (const char* path : paths)
        sendIfThere(path, label);
}

void Festoria_Step6::showAt(const std::string& path, const std::string& label) {
    if (auto* c = findClip(path)) {
        c->gotoAndStop(label);
        c->visible = true;
    }
}

void Festoria_Step6::hideBlank(const std::string& path) {
    if (auto* c = findClip(path)) {
        c->gotoAndStop("blank");
        c->visible = false;
    }
}

void Festoria_Step6::pose(const std::string& suffix, const std::string& label) {
    if (auto& current = asker(suffix).current()) current->gotoAndStop(label);
}

void Festoria_Step6::setPointer(const std::string& suffix, const std::string& path) {
    useClip(asker(suffix), party::clipPtr(*this, path));
}

void Festoria_Step6::wish(const std::string& suffix, const std::string& w) {
    post(asker(suffix), w);
}

void Festoria_Step6::wish(const std::string& suffix, const std::string& w, double x, double y) {
    setBubblePos(asker(suffix), x, y);
    post(asker(suffix), w);
}

// A wish shown by the hint hand alone: no bubble, so its asker never grows impatient over it.
void Festoria_Step6::setWithoutBubble(const std::string& suffix, const std::string& w, int hand) {
    Asker& a = asker(suffix);
    post(a, w);
    cancelBubble(a);
    pointHand(hand);
}

void Festoria_Step6::closeWait(const std::string& suffix) {
    calm(asker(suffix));
}

void Festoria_Step6::mirror(const std::string& bubble, bool mirrored) {
    if (auto* b = findClip(bubble)) b->scaleX = mirrored ? -1 : 1;
}

void Festoria_Step6::parkZone(const std::string& zone) {
    party::parkZone(*this, zone);
}

void Festoria_Step6::readyZone(const std::string& zone, double x, bool placed) {
    if (auto* z = findClip(zone)) {
        z->mouseEnabled = true;
        if (placed) z->x = x;
    }
}

void Festoria_Step6::tappable(const std::string& path) {
    if (auto* c = findClip(path)) {
        c->mouseEnabled = true;
        c->mouseChildren = false;
    }
}

void Festoria_Step6::stopExpSounds() {
    party::stopExpSounds(*this);
}

void Festoria_Step6::clearArrivals() {
    kaylaCanCome = kaylaCanCome2 = miaCanCome = nuviCanCome = nuviCanCome2 = auntyCanCome = auntyCanCome2 =
        auntyCanComeVeryFirst = false;
}

// Per frame, before the clock: the tray leaves a moment after the last glass.
void Festoria_Step6::levelTimers() {
    if (!canJuice || ++juiceCntr < 20) return;
    canJuice = false;
    juiceCntr = 0;
    juiceDone();
}

// The curtain's arrival decision.
void Festoria_Step6::curtainOpened() {
    struct Arrival {
        bool Festoria_Step6::*flag;
        const char* walker;
        const char* label;
        const char* waiting;
    };
    static const Arrival arrivals[] = {
        {&Festoria_Step6::kaylaCanCome, "kayla2", "catWalk", "curtainKayla"},
        {&Festoria_Step6::kaylaCanCome2, "kayla2", "catWalk2", "curtainKayla"},
        {&Festoria_Step6::miaCanCome, "mia2", "catWalk", "curtainMia"},
        {&Festoria_Step6::nuviCanCome, "nuvi2", "catWalk2", "curtainBaby"},
        {&Festoria_Step6::nuviCanCome2, "nuvi2", "catWalk", "curtainBaby"},
        {&Festoria_Step6::auntyCanCome2, "curtainAunty2", "comeInside2", "curtainAunty"},
        {&Festoria_Step6::auntyCanCome, "curtainAunty2", "comeInside", "curtainAunty"},
        {&Festoria_Step6::auntyCanComeVeryFirst, "aunty10", "comeInsideVeryFirst", "aunty20"},
    };
    for (const Arrival& a : arrivals) {
        if (!(this->*a.flag)) continue;
        showAt(a.walker, a.label);
        hideBlank(a.waiting);
        return;
    }
}

// Bubbles opened: what the wish makes tappable and where the hint hand points.
void Festoria_Step6::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    const std::string& who = a.row().suffix;
    auto poseTappable = [&] {
        if (a.current()) {
            a.current()->mouseEnabled = true;
            a.current()->mouseChildren = false;
        }
    };
    if (w == "fr_nuviJuice" || w == "fr_rufoJuice" || w == "fr_kaylaJuice" || w == "fr_miaJuice") {
        readyZone("juiceTray");
    } else if (who == "H") {
        if (w == "fr_curtain") {
            pointHand(9);
            poseTappable();
        } else if (w == "fr_chair") {
            pointHand(11);
            readyZone("hitPlacePickNuviRufo", 389, true);
        } else if (w == "fr_wannaSeat") {
            readyZone("hitPlacePickNuviRufo");
        }
    } else if (who == "Kayla") {
        if (w == "fr_chair") pointHand(5);
        if (w == "fr_curtain") pointHand(36);
        if (w == "fr_bomb") tappable("bomb");
        if (w == "fr_chair" || w == "fr_wannaSeat" || w == "fr_curtain" || w == "fr_bomb") poseTappable();
    } else if (who == "Mia") {
        if (w == "fr_curtain") {
            pointHand(2);
            poseTappable();
        } else if (w == "fr_chair") {
            pointHand(7);
            poseTappable();
        } else if (w == "fr_balloon1" || w == "fr_balloon2") {
            tappable("mainBalloon1");
            tappable("mainBalloon2");
        } else if (w == "fr_wannaSeat") {
            readyZone("hitPlacePick10");
        } else if (w == "fr_outside") {
            poseTappable();
        } else if (w == "fr_keepChair1" || w == "fr_keepChair2") {
            readyZone("hitPlacePickChair", 204.85, true);
        }
    } else if (who == "Aunty") {
        if (w == "fr_curtain") pointHand(42);
        if (w == "fr_curtain" || w == "fr_wannaGo") poseTappable();
        if (w == "fr_wannaSeat2") readyZone("hitPlacePickAuntyEmily");
    } else if (who == "Emily") {
        if (w == "fr_blowCandle" || w == "fr_clickMe") tappable("emily2");
    }
}

// A balloon lifted: the place of the balloon Mia asks for takes it.
void Festoria_Step6::actProp() {
    if (!carries("DmainBalloon1") && !carries("DmainBalloon2")) return;
    const std::string& w = asker("Mia").nextAction();
    if (w == "fr_balloon1") {
        pointHand(37);
        readyZone("hitPlaceDropBalloon1");
    } else if (w == "fr_balloon2") {
        pointHand(38);
        readyZone("hitPlaceDropBalloon2");
    }
}

void Festoria_Step6::returned() {
    if (!carries("DmainBalloon1") && !carries("DmainBalloon2")) return;
    const std::string& w = asker("Mia").nextAction();
    if (w == "fr_balloon1" || w == "fr_balloon2") pointHandNone();
}

} // namespace cw::festoria
