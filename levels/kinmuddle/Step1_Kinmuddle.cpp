#include "Step1_Kinmuddle.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

#include <cstdio>

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;

LevelConstants level1() {
    LevelConstants c = kinmuddleConstants(1, 360, 4, 9, false, "baby6", "end_laugh");
    c.firstWishAfter = 45;
    c.noReturn.push_back("DdirtyNappy");
    c.steppingHomes = {"paper", "tissue", "apple", "milk"};
    c.keptSteps = {"paper", "tissue"}; // a missed drop leaves the stack as the pick left it
    c.hidden = {"baby2",     "baby3",  "baby4",  "baby5",       "baby6",  "nanny2", "nanny3",
                "nanny4",    "nanny5", "nanny6", "nanny7",      "plane1", "plane2", "plane3",
                "paperBall", "table1", "pant1",  "ShowerTimer", "bola1"};
    c.cues.add({{"ok", play(S::SOUND_OK)},
                {"doorOpen", play(S::SOUND_OPENDOOR)},
                {"doorClose", play(S::SOUND_CLOSEDOOR)},
                {"dustbinOpen", play(S::SOUND_DUSTBIN)},
                {"eat", play(S::SOUND_EAT)},
                {"disappear", play(S::SOUND_DISAPPEAR)},
                {"rattle", play(S::SOUND_RATTLE)},
                {"paperThrow", play(S::SOUND_THROWPAPER)},
                {"paperCrumble", play(S::SOUND_CRUMBLE)},
                {"milk", play(S::SOUND_MILK)},
                {"pour", play(S::SOUND_POUR)},
                {"shower", play(S::SOUND_SHOWER)},
                {"levelUp", play(S::SOUND_LEVELUP)},
                {"flyLong", play(S::SOUND_FLYL)},
                {"flySmall", play(S::SOUND_FLYS)},
                {"shockNanny", play(S::SOUND_SHOCKN)},
                {"nannyThink", play(S::SOUND_THINKN)},
                {"nannyScared", play(S::SOUND_SCAREDN)}});
    return c;
}

const char* const ZONES[] = {"hitBaby2",  "hitBaby3",   "hitBaby4",  "hitBaby5",
                             "hitBaby6",  "hitTable2",  "hitNanny1", "hitNanny2",
                             "hitNanny3", "hitNanny4",  "hitNanny5", "hitNanny6",
                             "hitRufoC",  "hitDustbin", "hitPant",   "steamer.hitSteamer"};

// Nuvi's label families with a suffix: they step only while she waits.
const char* const SUFFIXES1[] = {"color"};
const char* const SUFFIXES2[] = {"color", "colorHand", "color_dress", "paper", "new_paper", "draw"};

} // namespace

Step1_Kinmuddle::Step1_Kinmuddle() : KinmuddleLevel(level1()) {
    chain();
    makeTimers();
}

void Step1_Kinmuddle::levelSetScreen() {
    send("baby1", "normal");
    send("nanny1", "look_rufo");
    for (const char* name : {"baby2", "baby3", "baby4", "baby5", "baby6", "nanny2", "nanny3", "nanny4",
                             "nanny5", "nanny6", "nanny7"})
        input(name, false, mc(name).mouseChildren);
    for (const char* zone : ZONES)
        input(zone, false, false);
}

void Step1_Kinmuddle::levelInit() {
    place("H", 1);
    place("N", 1);
    playEffects("rufoSleep");
}

void Step1_Kinmuddle::decideFirstAction() {
    send("nanny1", "normal_rufo");
    next("n_nanny1");
    postN();
}

// The hand cursor follows the pointer only from a bubble's opening until both bubbles stand closed.
void Step1_Kinmuddle::attachHand() {
    if (isClosed("hintH") && isClosed("hintN")) toShowHand = true;
    if (nuvi().isWaiting() && nanny().isWaiting() && toShowHand) {
        handFollows(false);
        if (auto* hand = findClip("bigHand")) {
            hand->x = -300;
            hand->y = -300;
        }
    }
    if (!endGame() && !toShowHand) {
        handFollows(true);
        LevelKit::attachHand();
    }
}

// Timers.

void Step1_Kinmuddle::sceneSteps() {
    if (shown("ShowerTimer")) countDownS();
}

void Step1_Kinmuddle::countDownS() {
    ++showerFrames;
    if (showerFrames == 5) {
        if (auto* text = find("ShowerTimer.timeS"); text && text->asTextField()) {
            char digits[8];
            std::snprintf(digits, sizeof digits, "%02d", showerSecondsLeft);
            text->asTextField()->text = digits;
        }
        showerFrames = 0;
        --showerSecondsLeft;
    } else if (showerSecondsLeft == -1) {
        showerEnds();
    }
}

void Step1_Kinmuddle::startShower() {
    send("bath", 3);
    playEffects("doorClose");
    playEffects("shower");
    show("ShowerTimer");
}

void Step1_Kinmuddle::showerEnds() {
    send("bath", 2);
    stopEffect(S::SOUND_SHOWER);
    playEffects("doorOpen");
    if (shown("nanny4")) {
        showPlace("H", 3);
        send("baby3", "come_out");
        calm(nuvi());
        nuviOutOfShower.start();
    } else if (shown("baby2")) {
        showPlace("N", 5);
        send("nanny5", "come_out");
        calm(nanny());
        nannyOutOfShower.start();
    }
    hide("ShowerTimer");
    showerSecondsLeft = 10;
    if (auto* text = find("ShowerTimer.timeS"); text && text->asTextField()) text->asTextField()->text = "10";
}

// The level timers, counted by the kit after the happy pause in the count they share, loopCnt.
void Step1_Kinmuddle::makeTimers() {
    auto timer = [this](const char* name, int length, FrameTimer::Action done) -> FrameTimer& {
        return sceneTimer(name, length, std::move(done));
    };
    nannyDozesOff = timer("nannyDozesOff", 10, [this] { send("nanny1", "sleep"); });
    wishPose = timer("wishPose", 3, [this] { poseForTheWish(); }).keepsCount();
    nuviOutOfShower = timer("nuviOutOfShower", 3, [this] { mc("baby3.b1").gotoAndPlay(2); });
    nannyOutOfShower = timer("nannyOutOfShower", 3, [this] { mc("nanny5.n1").gotoAndPlay(2); });
    nuviEyesNanny = timer("nuviEyesNanny", 3, [this] { send("baby4", "look_nanny_plane"); });
    nannyBackToMagazine = timer("nannyBackToMagazine", 17, [this] {
        show("magazine");
        send("nanny6", "normal");
        postN();
    });
    rattleStops = timer("rattleStops", 27, [this] {
        show("rattle");
        stopEffect(S::SOUND_RATTLE);
        send("nanny2", "normal_rufo");
        playEffects("rufoSleep");
        postN();
    });
}

// The nanny's or Nuvi's pose for the wish now set; another wish keeps the timer counting.
void Step1_Kinmuddle::poseForTheWish() {
    const std::string w = nextAction();
    if (w == "h_bath1") {
        send("nanny4", "scold_nuvi1");
    } else if (w == "n_milk1") {
        send("nanny2", "think");
        say("hintN", "think");
        playEffects("nannyThink");
    } else if (w == "n_apple") {
        send("baby5", "pull_dress");
    } else if (w == "n_comic") {
        send("baby6", "still_hungry");
        send("nanny2", "look_baby6");
    } else if (w == "n_nanny14") {
        send("nanny7", "go_out");
        playEffects("disappear");
    } else {
        wishPose.start();
        return;
    }
    loopCnt = 0;
}

bool Step1_Kinmuddle::happyCases() {
    if (labelIs("baby2", "laugh_pencil")) {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGHM);
        send("baby2", "Dpencil");
        send("crib.rufo", "laugh");
        send("nanny2", "upset");
        askCalm(nanny());
        return true;
    }
    if (labelIs("baby6", "laugh_plane") && labelIs("crib.rufo", "laugh_new")) {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGHM);
        send("baby6", "normal_plane");
        send("crib.rufo", "normal_new");
        holdH();
        return true;
    }
    if (labelIs("baby6", "laugh_plane")) {
        playEffects("stopLaugh");
        send("baby6", "look_crib");
        holdH();
        return true;
    }
    return false;
}

// Pointer: the dustbin's lid opens over its zone while the nappy or the paper ball goes there.
void Step1_Kinmuddle::levelMove(rt::Event&) {
    const bool nappy = carries("DdirtyNappy") && nextAction() == "n_Dnappy" && standsAt("N", 2);
    const bool ball = carries("Dbola1") && nextAction() == "n_bola" && standsAt("N", 1);
    if (!(nappy || ball) || !isOpen("hintN")) return;
    if (pointerOver("hitDustbin")) {
        send("dustbin", 2);
        playEffects("dustbinOpen");
    } else {
        send("dustbin", 1);
    }
}

// Bubbles.

void Step1_Kinmuddle::actHintH() {
    toShowHand = false;
    const std::string& w = nextAction();
    if (w == "h_table1" && carries("Dtable")) {
        show("table1");
        child("table1").alpha = 0.4;
        pointHand("drop_table2");
        input("hitTable2", true, false);
    } else if (w == "h_paper1") {
        pointHand("paper");
    } else if (w == "h_Dpencil") {
        pointHand("pencil");
    } else if (w == "h_bath1") {
        pointHand("bath1");
    } else if (w == "h_Dplane3") {
        mc("crib").mouseChildren = true;
        input("crib.plane", true, false);
    }
}

void Step1_Kinmuddle::actHintN() {
    toShowHand = false;
    const std::string& w = nextAction();
    if (w == "n_nanny1") {
        pointHand("nanny1");
    } else if (w == "n_nanny8") {
        pointHand("pick_nanny");
    } else if (w == "n_Dnappy") {
        pointHand("pick_nappy");
        mc("nanny2").mouseChildren = true;
        input("nanny2.dirtyNappy", true, false);
    } else if (w == "n_pant") {
        pointHand("pick_Dnappy");
    } else if (w == "n_paper") {
        pointHand("paper");
    } else if (w == "n_tissue") {
        pointHand("tissue");
    } else if (w == "n_bath1") {
        pointHand("bath1");
    } else if (w == "n_comic") {
        pointHand("comic");
    } else if (w == "n_magazine" && !carries("Dmagazine")) {
        pointHand("book");
    } else if (w == "n_napkin" && !carries("Dnapkin")) {
        pointHand("napkin");
    } else if (w == "n_remote" && !carries("Dremote")) {
        pointHand("remote");
    } else if (w == "n_milk2") {
        input("steamer.milk", true, false);
    } else if (w == "n_rufo2") {
        mc("crib").mouseChildren = true;
        mc("crib.rufo").mouseEnabled = true;
    } else if (w == "n_rufo3") {
        mc("nanny2").mouseChildren = true;
        input("nanny2.rufo", true, false);
    }
}

// The wrong drop: the hint hand and zone resets, the copies that stay carried, the repairs at home.

void Step1_Kinmuddle::wrongDropSteps() {
    const bool open = wants(nextAction());
    if (!open) return;
    const std::string& w = nextAction();
    if (carries("Dbola1") && w == "n_bola") {
        pointHand(1);
        input("hitDustbin", false, mc("hitDustbin").mouseChildren);
    } else if (carries("Dtable") && w == "h_table1") {
        pointHand(1);
        input("hitTable2", false, mc("hitTable2").mouseChildren);
        child("table1").alpha = 0;
        hide("table1");
    } else if ((carries("Dcomic") && w == "n_comic") ||
               (carries("Dpaper") && (w == "h_paper1" || w == "n_paper")) ||
               (carries("Dapple") && w == "n_apple")) {
        pointHand(1);
    } else if (carries("Dmilk") && w == "n_milk1") {
        pointHand(1);
        input("steamer.hitSteamer", false, mc("steamer.hitSteamer").mouseChildren);
    }
}

bool Step1_Kinmuddle::refusesReturn() {
    const bool open = wants(nextAction());
    const std::string& w = nextAction();
    return (open && carries("Dmilk") && w == "n_milk2") || (open && carries("Dpant") && w == "n_pant") ||
           (open && carries("Dplane1") && w == "h_Dplane3") || (carries("Dplane2") && isOpen("hintH"));
}

void Step1_Kinmuddle::returned() {
    // The hint hand points at the pick again while the wish waits.
    static const struct {
        const char *copy, *wish, *hand;
    } again[] = {{"Dcomic", "n_comic", "comic"},     {"Dmagazine", "n_magazine", "book"},
                 {"Dpencil", "h_Dpencil", "pencil"}, {"Dpaper", "h_paper1", "paper"},
                 {"Dpaper", "n_paper", "paper"},     {"Dtissue", "n_tissue", "tissue"},
                 {"Dnapkin", "n_napkin", "napkin"},  {"Dremote", "n_remote", "remote"}};
    if (!wants(nextAction())) return;
    for (const auto& row : again)
        if (carries(row.copy) && nextAction() == row.wish) pointHand(row.hand);
}

// Ladders.

int Step1_Kinmuddle::nuviPlace() const {
    // Coming out of the bathroom, Nuvi's place counts only while she is impatient.
    for (int n = 1; n <= 6; ++n)
        if (standsAt("H", n) && (n != 3 || !findAsker("H")->isWaiting())) return n;
    return 0;
}

MoodLadder Step1_Kinmuddle::nuviLadder(int place) const {
    MoodLadder ladder = plainFamily("", place <= 3);
    if (place == 1)
        for (const char* s : SUFFIXES1)
            ladder = ladder.plus(
                threeFamily(std::string("normal_") + s, std::string("tense_") + s, std::string("sob_") + s));
    if (place == 2) {
        ladder = ladder.plus(plainFamily("_new", true));
        for (const char* s : SUFFIXES2)
            ladder = ladder.plus(
                threeFamily(std::string("normal_") + s, std::string("tense_") + s, std::string("sob_") + s));
    }
    return ladder;
}

MoodLadder Step1_Kinmuddle::nuviJump(int place) const {
    MoodLadder jump = plainJump();
    if (place == 1)
        for (const char* s : SUFFIXES1)
            jump = jump.plus(
                threeJump(std::string("normal_") + s, std::string("tense_") + s, std::string("sob_") + s));
    if (place == 2) {
        jump = jump.plus(plainJump("_new"));
        for (const char* s : SUFFIXES2)
            jump = jump.plus(
                threeJump(std::string("normal_") + s, std::string("tense_") + s, std::string("sob_") + s));
    }
    return jump;
}

Pairs Step1_Kinmuddle::nannyPairs(int place) const {
    Pairs pairs{{"normal", "tense"}};
    if (place == 1) pairs.push_back({"normal_rufo", "tense_rufo"});
    if (place == 2)
        pairs.insert(pairs.end(), {{"normal_sit", "tense_sit"},
                                   {"normal_rufo", "tense_rufo"},
                                   {"normal_color", "tense_color"},
                                   {"nappy_in_hand", "tense_nappy_in_hand"}});
    if (place == 6) pairs.push_back({"normal_magazine", "tense_magazine"});
    return pairs;
}

// Places.

void Step1_Kinmuddle::nuviTo(int n, double x, double y, double scaleX, double scaleY) {
    showPlace("H", n);
    nuviQuiet();
    placeAt("hintH", x, y, scaleX, scaleY);
}

void Step1_Kinmuddle::nannyTo(int n, double x, double y, double scaleX, double scaleY) {
    showPlace("N", n);
    placeAt("hintN", x, y, scaleX, scaleY);
}

// The general callbacks.

void Step1_Kinmuddle::actionDoneN() {
    close("hintN");
    const int at = placeOf("N") <= 5 ? placeOf("N") : 0;
    if (at) currentNanny = clipAt("N", at);
    const std::string& w = nextAction();
    switch (at) {
    case 1:
        send("nanny1", "normal");
        break;
    case 2:
        show("powder");
        input("powder", true, mc("powder").mouseChildren);
        if (w == "n_Dnappy") {
            send("nanny2", "nappy_in_hand");
            input("nanny2.dirtyNappy", false, mc("nanny2.dirtyNappy").mouseChildren);
        } else if (w == "n_napkin") {
            send("nanny2", "upset_milk");
        } else if (w == "n_comic") {
            send("nanny2", "normal");
        } else {
            send("nanny2", "normal_sit");
        }
        break;
    case 3:
        send("nanny3", "normal");
        break;
    case 4:
        send("nanny4", "normal");
        if (w == "n_nanny5") send("baby2", "normal_new_paper");
        restartWait(nuvi());
        break;
    case 5:
        send("nanny5", "normal");
        send("bath", 1);
        playEffects("doorClose");
        break;
    default:
        break;
    }
    postN();
}

void Step1_Kinmuddle::actionDoneH2() {
    const std::string& w = nextAction();
    if (w == "h_color") {
        send("baby2", "normal_color");
    } else if (w == "h_baby2") {
        show("colorTray");
        send("baby2", "normal_colorHand");
    } else if (w == "h_paper1") {
        send("baby2", "normal_color_dress");
    } else if (w == "h_Dplane2") {
        show("plane2");
        input("plane2", true, mc("plane2").mouseChildren);
        send("baby2", "normal_new");
    } else if (w == "h_baby7") {
        send("crib", "plane");
        send("baby2", "normal_new");
    } else if (w == "h_baby6") {
        send("baby2", "normal_draw");
    } else {
        send("baby2", "normal_new_paper");
    }
    postH();
}

void Step1_Kinmuddle::actionDoneH22() {
    placeAt("hintH", 320, 221, 1, 1);
    send("baby2", "upset_old");
    askCalm(nuvi());
}

} // namespace cw::kinmuddle
