#include "Step4_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {

using S = CradleweeSounds;

LevelConstants level4Constants() {
    LevelConstants c = cradleweeConstants(4, 180, 30, 10);
    c.bubbleDelay = 3;
    c.happyPause = 20;
    c.firstWishAfter = 10;
    c.winClip = "baby1";
    c.noReturn = {"Dbaby", "Dmom"};
    c.zones = {"hitMom1", "hitMom2", "hitCrib", "hitSwaddle1", "hitSwaddle2", "hitSwaddle3", "hitLamp"};
    c.hidden = {"baby2", "mom2", "mom12"};
    c.steppingHomes = {"lollypop"};
    c.returnPoints = {{"doll", {473, 433}}, {"music_toy", {207, 418}}};
    c.cues.add(nurseryCues());
    c.cues.add({{"ok", play(S::SOUND_OK)},
                {"dustBin", play(S::SOUND_DUSTBIN)},
                {"laughMom", play(S::SOUND_LAUGH2)}});
    return c;
}

FrameRow level4Row() {
    FrameRow r;
    r.places = {"baby1", "baby2"};
    r.ladder = heroineLadder({""}, true);
    r.jump = heroineJump({""}, true);
    r.motherDelay = 4;
    r.sweep = heroineSweep({""});
    return r;
}

} // namespace

Step4_Cradlewee::Step4_Cradlewee() : CradleweeLevel(level4Constants(), level4Row()) {
    makeTimers();
    names().bind("lookBabyDone", [this] { lookBabyDone(); });
    names().bind("yesMomDone", [this] { yesMomDone(); });
}

void Step4_Cradlewee::levelSetScreen() {
    send("baby1", "normal");
    for (const char* name : {"baby2", "mom2", "mom12"})
        input(name, false);
    send("mom1", "normal");
    send("crib", "normal_new_nappy");
}

void Step4_Cradlewee::levelInit() {
    place("H", 1);
    for (const auto& zone : constants().zones)
        input(zone, false, false);
    show("book");
}

void Step4_Cradlewee::decideFirstAction() {
    postWish("lollypop");
    nuvi().restartWait();
    nuvi().openWish();
}

void Step4_Cradlewee::sceneSteps() {
    show("book1", !shown("mom2"));
}

bool Step4_Cradlewee::askedBy(const std::string& bubble, const std::string& label) const {
    return isOpen(bubble) && hintShows(bubble, label);
}

// Every served step: the impatience count restarts and the score and bar move.
void Step4_Cradlewee::served() {
    nuvi().restartWait();
    updateScoreBar();
}

// Bubble callbacks.

void Step4_Cradlewee::actHint() {
    if (nextAction() == "mom1" && shown("mom1"))
        pointHand(std::string("mom14"));
    else if (nextAction() == "hanging_toy")
        pointHand(std::string("hanging_toy"));
    else if (nextAction() == "lamp")
        input("hitLamp", true);
    else if (nextAction() == "doll1" && shown("crib.doll") && !labelIs("baby1", "thinking"))
        pointHand(std::string("doll"));
}

void Step4_Cradlewee::actHintM() {
    if (nextAction() == "blanket") {
        pointHand(std::string("blanket"));
        input("hitBlanket", true);
    } else if (nextAction() == "cloth" && carries("Dcloth")) {
        pointHand(std::string("drop_cloth"));
    } else if (nextAction() == "pacifier" && hintShows("hintM", "pacifier")) {
        pointHand(std::string(carries("Dpacifier") ? "give_pacifier" : "pacifier"));
    }
}

// Drops on the zones.
void Step4_Cradlewee::dropTests() {
    const bool toPlace2 = carries("Dmom") && nextAction() == "mom1" && isOpen("hint") && handOn("mom24") &&
                          pointerOver("hitMom2");
    const bool toPlace1 =
        carries("Dmom") && nextAction() == "mom" && handOn("mom14") && pointerOver("hitMom1");
    const bool cloth = carries("Dcloth") && nextAction() == "cloth" && isOpen("hintM") &&
                       handOn("drop_cloth") && pointerOver("hitCrib");
    if (toPlace2 || toPlace1) {
        send("baby1", "normal");
        const char* mom = toPlace2 ? "mom2" : "mom1";
        show(mom);
        if (toPlace2) input(mom, true);
        send(mom, "normal");
        input(toPlace2 ? "hitMom2" : "hitMom1", false);
        nuvi().openWish();
        removeDragObject();
        pointHand(1);
        close("hint");
        served();
        setWish(toPlace2 ? "hanging_toy" : "sleeping_time");
        if (toPlace1) placeAt("hintM", 196.45, 155.7, 1, 1);
        restartTimer("cribTurns");
    } else if (cloth) {
        send("baby1", "normal");
        send("mom1", "normal");
        send("crib", "cloth");
        input("hitCrib", false);
        nuvi().openWish();
        removeDragObject();
        pointHand(1);
        close("hintM");
        nuvi().holdBack(false);
        served();
        setWish("swaddle1");
        pointHand(std::string("swaddle1"));
        input("hitSwaddle1", true);
    }
    if (carrying()) onBabyClick();
}

// Things dropped on Nuvi.
void Step4_Cradlewee::onBabyClick() {
    if (!pointerOver("baby1")) return;
    std::string bubble = "hint";
    if (carries("Dlollypop") && nextAction() == "lollypop" && isOpen("hint")) {
        wishes().holdTaps(true);
        hide("mom1");
        show("mom12");
        send("baby1", "give_lollypop");
        hide("crib");
    } else if (carries("Ddoll") && nextAction() == "doll1" && askedBy("hint", "doll1")) {
        wishes().holdTaps(true);
        send("baby1", "show_doll");
        hide("crib");
    } else if (carries("Dbook") && nextAction() == "book" && isOpen("hint")) {
        send("baby1", "read_story");
        send("crib", "normal_new_nappy");
        playEffects("talk");
        startTimer("talksPlayOut");
        loopCnt = 0;
    } else if (carries("Dpacifier") && nextAction() == "pacifier" && isOpen("hintM")) {
        wishes().holdTaps(true);
        hide("mom1");
        show("mom12");
        send("mom12", "normal");
        send("baby1", "pacifier");
        hide("crib");
        nuvi().holdBack(false);
        bubble = "hintM";
    } else {
        return;
    }
    nuvi().closeWish();
    stopMoodSounds(nuvi());
    close(bubble);
    pointHand(1);
    removeDragObject(); // the home stays as the pick left it
    served();
}

// Picks and taps.

void Step4_Cradlewee::pick(const std::string& name) {
    if (tapServes(name)) return;
    bool picks = name == "book" || name == "pacifier" || name == "cloth" || name == "doll";
    if (name == "lollypop") picks = clip("lollypop").currentFrame() == 1;
    if (name == "mom1") picks = nextAction() == "mom1" && isOpen("hint");
    if (name == "mom2") picks = nextAction() == "mom" && askedBy("hintM", "mom");
    if (name == "music_toy") picks = nextAction() == "music_toy" && !isOpen("hintM");
    if (picks) attachDragObject();
}

// The taps that serve a step without carrying anything.
bool Step4_Cradlewee::tapServes(const std::string& name) {
    if (name == "hanging_toy" && nextAction() == "hanging_toy" && isOpen("hint") &&
        clip("hanging_toy").currentFrame() == 1) {
        input("hanging_toy", false, false);
        send("baby1", "normal");
        send("hanging_toy", 2);
        playEffects("hanging_toy");
        close("hint");
        pointHand(1);
        startTimer("cribTurns");
        startTimer("talksPlayOut");
        loopCnt = 0;
    } else if (name.rfind("hitSwaddle", 0) == 0 && name.size() == 11) {
        const int n = name.back() - '0';
        const std::string step = "swaddle" + std::to_string(n);
        const std::string before = n == 1 ? "cloth" : "swaddle" + std::to_string(n - 1);
        if (nextAction() != step || !handOn(step) || !labelIs("crib", before)) return false;
        input(name, false);
        send("baby1", "normal");
        send("crib", step);
        if (n < 3) {
            setWish("swaddle" + std::to_string(n + 1));
            pointHand(nextAction());
            input("hitSwaddle" + std::to_string(n + 1), true);
        } else {
            setWish("blanket");
            pointHand(1);
            request(asker("M"));
            nuvi().holdBack(true);
        }
    } else if (name == "hitBlanket" && nextAction() == "blanket" && handOn("blanket") &&
               labelIs("crib", "swaddle3") && askedBy("hintM", "blanket")) {
        nuvi().closeWish();
        input("hitBlanket", false);
        send("baby1", "normal");
        close("hintM");
        nuvi().holdBack(false);
        clip("crib.blanket").gotoAndPlay(2);
        setWish("lamp");
        pointHand(1);
    } else if (name == "hitLamp" && nextAction() == "lamp" && isOpen("hint")) {
        input("hitLamp", false);
        send("baby1", "normal");
        send("lamp", 2);
        playEffects("switch");
        input("lamp", false);
        nuvi().closeWish();
        setWish("button");
        close("hint");
        pointHand(std::string("button"));
    } else if (name == "button" && nextAction() == "button" && handOn("button")) {
        nuvi().openWish();
        send("baby1", "normal");
        send("button", 2);
        playEffects("switch");
        send("lamp", 3);
        setWish("pacifier");
        close("hint");
        pointHand(1);
        request(asker("M"));
        nuvi().holdBack(true);
    } else if (name == "music_toy" && nextAction() == "music_toy" && isOpen("hintM")) {
        wishes().holdTaps(true);
        send("baby1", "normal");
        send("crib.music_toy", 2);
        playEffects("music_toy");
        close("hintM");
        pointHand(1);
        nuvi().holdBack(false);
        restartTimer("cribTurns");
    } else {
        return false;
    }
    served();
    return true;
}

std::string Step4_Cradlewee::copyFor(const std::string& name) {
    if (name == "mom1" || name == "mom2") return "Dmom";
    if (name == "baby1") return "Dbaby";
    return "D" + name;
}

std::string Step4_Cradlewee::homeFor(const std::string& name) {
    if (name == "music_toy" || name == "doll") return "crib." + name;
    return name;
}

void Step4_Cradlewee::actProp() {
    if (carries("Ddoll") && askedBy("hint", "doll1")) pointHand(1);
    if (carries("Dmom") && nextAction() == "mom1") {
        pointHand(std::string("mom24"));
        input("hitMom2", true);
    } else if (carries("Dmom") && nextAction() == "mom") {
        close("hintM");
        nuvi().holdBack(false);
        pointHand(std::string("mom14"));
        input("hitMom1", true);
    } else if (carries("Dcloth") && nextAction() == "cloth") {
        pointHand(std::string("drop_cloth"));
        input("hitCrib", true);
    } else if (carries("Dpacifier") && nextAction() == "pacifier" && askedBy("hintM", "pacifier")) {
        pointHand(std::string("give_pacifier"));
    }
}

void Step4_Cradlewee::beforeReturn() {
    if ((carries("Dcloth") && nextAction() == "cloth" && handOn("drop_cloth")) ||
        (carries("Dpacifier") && nextAction() == "pacifier" && handOn("give_pacifier")))
        pointHand(1);
}

void Step4_Cradlewee::returned() {
    const auto& home = targetObject()->name;
    if (home == "pacifier" && nextAction() == "pacifier" && askedBy("hintM", "pacifier"))
        pointHand(std::string("pacifier"));
    else if (home == "doll" && nextAction() == "doll1" && askedBy("hint", "doll1"))
        pointHand(std::string("doll"));
}

} // namespace cw::cradlewee
