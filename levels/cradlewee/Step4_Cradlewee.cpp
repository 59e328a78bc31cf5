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
    dropRows();
    pickRows();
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
    restartWait(nuvi());
    openWish(nuvi());
}

void Step4_Cradlewee::sceneSteps() {
    show("book1", !shown("mom2"));
}

bool Step4_Cradlewee::askedBy(const std::string& bubble, const std::string& label) const {
    return isOpen(bubble) && hintShows(bubble, label);
}

// Every scored step: the impatience count restarts and the score and bar move.
void Step4_Cradlewee::stepScored() {
    restartWait(nuvi());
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

// Drops on the zones and things given to Nuvi, in this order. Each scores by the level's own steps
// with the copy released among them.
void Step4_Cradlewee::dropRows() {
    auto wish = [this](const char* w) { return nextAction() == w; };
    addSceneDrop({.copy = "Dmom",
                  .target = "hitMom2",
                  .then = [this] { momPlaced(true); },
                  .when = [=, this] { return wish("mom1") && isOpen("hint") && handOn("mom24"); }});
    addSceneDrop({.copy = "Dmom",
                  .target = "hitMom1",
                  .then = [this] { momPlaced(false); },
                  .when = [=, this] { return wish("mom") && handOn("mom14"); }});
    addSceneDrop({.copy = "Dcloth",
                  .target = "hitCrib",
                  .then = [this] { clothInCrib(); },
                  .when = [=, this] { return wish("cloth") && isOpen("hintM") && handOn("drop_cloth"); }});
    addSceneDrop({.copy = "Dlollypop",
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Lollypop); },
                  .when = [=, this] { return wish("lollypop") && isOpen("hint"); }});
    addSceneDrop({.copy = "Ddoll",
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Doll); },
                  .when = [=, this] { return wish("doll1") && askedBy("hint", "doll1"); }});
    addSceneDrop({.copy = "Dbook",
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Book); },
                  .when = [=, this] { return wish("book") && isOpen("hint"); }});
    addSceneDrop({.copy = "Dpacifier",
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Pacifier); },
                  .when = [=, this] { return wish("pacifier") && isOpen("hintM"); }});
}

// The mother carried to her place by the crib, or back to the first.
void Step4_Cradlewee::momPlaced(bool toPlace2) {
    send("baby1", "normal");
    const char* mom = toPlace2 ? "mom2" : "mom1";
    show(mom);
    if (toPlace2) input(mom, true);
    send(mom, "normal");
    input(toPlace2 ? "hitMom2" : "hitMom1", false);
    openWish(nuvi());
    removeDragObject();
    pointHand(1);
    close("hint");
    stepScored();
    setWish(toPlace2 ? "hanging_toy" : "sleeping_time");
    if (!toPlace2) placeAt("hintM", 196.45, 155.7, 1, 1);
    restartTimer("cribTurns");
}

void Step4_Cradlewee::clothInCrib() {
    send("baby1", "normal");
    send("mom1", "normal");
    send("crib", "cloth");
    input("hitCrib", false);
    openWish(nuvi());
    removeDragObject();
    pointHand(1);
    close("hintM");
    holdBack(nuvi(), false);
    stepScored();
    setWish("swaddle1");
    pointHand(std::string("swaddle1"));
    input("hitSwaddle1", true);
}

// Things dropped on Nuvi.
void Step4_Cradlewee::givenToNuvi(Gift gift) {
    std::string bubble = "hint";
    if (gift == Gift::Lollypop) {
        holdTaps(true);
        hide("mom1");
        show("mom12");
        send("baby1", "give_lollypop");
        hide("crib");
    } else if (gift == Gift::Doll) {
        holdTaps(true);
        send("baby1", "show_doll");
        hide("crib");
    } else if (gift == Gift::Book) {
        send("baby1", "read_story");
        send("crib", "normal_new_nappy");
        playEffects("talk");
        startTimer("talksPlayOut");
        loopCnt = 0;
    } else {
        holdTaps(true);
        hide("mom1");
        show("mom12");
        send("mom12", "normal");
        send("baby1", "pacifier");
        hide("crib");
        holdBack(nuvi(), false);
        bubble = "hintM";
    }
    closeWish(nuvi());
    stopMoodSounds(nuvi());
    close(bubble);
    pointHand(1);
    removeDragObject(); // the home stays as the pick left it
    stepScored();
}

// Picks and the taps that score a step without carrying anything, in the order of the old switch.
void Step4_Cradlewee::pickRows() {
    auto wish = [this](const char* w) { return nextAction() == w; };
    addPicks({
        {.name = "hanging_toy",
         .when = [=, this] { return wish("hanging_toy") && isOpen("hint") && frameOf("hanging_toy") == 1; },
         .tap = [this] { hangingToyPlayed(); }},
    });
    for (int n = 1; n <= 3; ++n) {
        const std::string step = "swaddle" + std::to_string(n);
        const std::string before = n == 1 ? "cloth" : "swaddle" + std::to_string(n - 1);
        addPick({.name = "hitSwaddle" + std::to_string(n),
                 .when = [this, step,
                          before] { return nextAction() == step && handOn(step) && labelIs("crib", before); },
                 .tap = [this, n] { swaddled(n); }});
    }
    addPicks({
        {.name = "hitBlanket",
         .when =
             [=, this] {
                 return wish("blanket") && handOn("blanket") && labelIs("crib", "swaddle3") &&
                        askedBy("hintM", "blanket");
             },
         .tap = [this] { blanketOn(); }},
        {.name = "hitLamp",
         .when = [=, this] { return wish("lamp") && isOpen("hint"); },
         .tap = [this] { lampOff(); }},
        {.name = "button",
         .when = [=, this] { return wish("button") && handOn("button"); },
         .tap = [this] { buttonPressed(); }},
        {.name = "music_toy",
         .when = [=, this] { return wish("music_toy") && isOpen("hintM"); },
         .tap = [this] { musicToyPlayed(); }},
        {.name = "book"},
        {.name = "pacifier"},
        {.name = "cloth"},
        {.name = "doll", .home = "crib.doll"},
        {.name = "lollypop", .when = [this] { return frameOf("lollypop") == 1; }},
        {.name = "mom1", .when = [=, this] { return wish("mom1") && isOpen("hint"); }, .copy = "Dmom"},
        {.name = "mom2",
         .when = [=, this] { return wish("mom") && askedBy("hintM", "mom"); },
         .copy = "Dmom"},
        {.name = "music_toy",
         .when = [=, this] { return wish("music_toy") && !isOpen("hintM"); },
         .home = "crib.music_toy"},
    });
}

// The taps' reactions.

void Step4_Cradlewee::hangingToyPlayed() {
    input("hanging_toy", false, false);
    send("baby1", "normal");
    send("hanging_toy", 2);
    playEffects("hanging_toy");
    close("hint");
    pointHand(1);
    startTimer("cribTurns");
    startTimer("talksPlayOut");
    loopCnt = 0;
    stepScored();
}

void Step4_Cradlewee::swaddled(int n) {
    input("hitSwaddle" + std::to_string(n), false);
    send("baby1", "normal");
    send("crib", "swaddle" + std::to_string(n));
    if (n < 3) {
        setWish("swaddle" + std::to_string(n + 1));
        pointHand(nextAction());
        input("hitSwaddle" + std::to_string(n + 1), true);
    } else {
        setWish("blanket");
        pointHand(1);
        request(asker("M"));
        holdBack(nuvi(), true);
    }
    stepScored();
}

void Step4_Cradlewee::blanketOn() {
    closeWish(nuvi());
    input("hitBlanket", false);
    send("baby1", "normal");
    close("hintM");
    holdBack(nuvi(), false);
    clip("crib.blanket").gotoAndPlay(2);
    setWish("lamp");
    pointHand(1);
    stepScored();
}

void Step4_Cradlewee::lampOff() {
    input("hitLamp", false);
    send("baby1", "normal");
    send("lamp", 2);
    playEffects("switch");
    input("lamp", false);
    closeWish(nuvi());
    setWish("button");
    close("hint");
    pointHand(std::string("button"));
    stepScored();
}

void Step4_Cradlewee::buttonPressed() {
    openWish(nuvi());
    send("baby1", "normal");
    send("button", 2);
    playEffects("switch");
    send("lamp", 3);
    setWish("pacifier");
    close("hint");
    pointHand(1);
    request(asker("M"));
    holdBack(nuvi(), true);
    stepScored();
}

void Step4_Cradlewee::musicToyPlayed() {
    holdTaps(true);
    send("baby1", "normal");
    send("crib.music_toy", 2);
    playEffects("music_toy");
    close("hintM");
    pointHand(1);
    holdBack(nuvi(), false);
    restartTimer("cribTurns");
    stepScored();
}

void Step4_Cradlewee::actProp() {
    if (carries("Ddoll") && askedBy("hint", "doll1")) pointHand(1);
    if (carries("Dmom") && nextAction() == "mom1") {
        pointHand(std::string("mom24"));
        input("hitMom2", true);
    } else if (carries("Dmom") && nextAction() == "mom") {
        close("hintM");
        holdBack(nuvi(), false);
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
