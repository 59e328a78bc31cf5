/*
 * Plays the bedtime level as a chain of wishes: the constructor fills tables of drops, picks and
 * timers, and the wish now set decides which row may react. The bubble callbacks point the hand or
 * open a zone, the rows check the hand, the wish or the crib's label, and the reaction changes the
 * poses and sets the next wish. Some reactions hold the taps or start a timer, and the chain then
 * goes on from timer steps and clip callbacks. These share loopCnt with the reactions, so a new
 * count has to begin at zero.
 */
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
    // levelInit switches all of these off, and each is opened again only when its own step is
    // reached, so a new zone here also needs a place that opens it.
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

// The rows are tried in the order they are added, so the order inside dropRows and pickRows is
// part of the behaviour. The two bound names let clips call these methods by name.
Step4_Cradlewee::Step4_Cradlewee() : CradleweeLevel(level4Constants(), level4Row()) {
    dropRows();
    pickRows();
    makeTimers();
    names().bind("lookBabyDone", [this] { lookBabyDone(); });
    names().bind("yesMomDone", [this] { yesMomDone(); });
}

void Step4_Cradlewee::levelSetScreen() {
    send("baby1", "normal");
    // Of these three only mom2 gets its input back, in momPlaced, because she has to be picked up
    // again from her second place.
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
    impatient(nuvi());
}

void Step4_Cradlewee::sceneSteps() {
    // book1 gives way to the mother at her second place and comes back as soon as mom2 is hidden.
    show("book1", !shown("mom2"));
}

// Both tests are needed, since the same bubble serves many lines and being open does not tell
// which one it shows.
bool Step4_Cradlewee::askedBy(const std::string& bubble, const std::string& label) const {
    return isOpen(bubble) && hintShows(bubble, label);
}

// Bubble callbacks.

void Step4_Cradlewee::actHint() {
    // The hand marks the place to pick from. Once the mother is carried, actProp moves it on to
    // mom24, and the drop row accepts her only there.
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
        // With the pacifier carried the hand goes to give_pacifier, otherwise to the pacifier
        // itself.
        pointHand(std::string(carries("Dpacifier") ? "give_pacifier" : "pacifier"));
    }
}

// Drops on the zones and things given to Nuvi, in this order, each serving the wish it names (the
// mother's where her bubble asks), the copy released among the reaction's steps.
void Step4_Cradlewee::dropRows() {
    // The wish is named after where the mother is taken from, the zone after where she goes: mom1
    // ends on hitMom2, and mom, in the next row, on hitMom1.
    addSceneDrop({.copy = "Dmom",
                  .wishes = {"mom1"},
                  .target = "hitMom2",
                  .then = [this] { momPlaced(true); },
                  .when = [this] { return handOn("mom24"); },
                  .disablesTarget = false});
    // This row must work with the bubble closed, because actProp closes hintM as soon as she is
    // picked up for this wish.
    addSceneDrop({.copy = "Dmom",
                  .wishes = {"mom"},
                  .target = "hitMom1",
                  .then = [this] { momPlaced(false); },
                  .when = [this] { return handOn("mom14"); },
                  .disablesTarget = false,
                  .atOpenBubble = false});
    // The zone is not disabled by the row, since clothInCrib switches hitCrib off itself.
    addSceneDrop({.copy = "Dcloth",
                  .asker = "M",
                  .wish = "cloth",
                  .target = "hitCrib",
                  .then = [this] { clothInCrib(); },
                  .when = [this] { return handOn("drop_cloth"); },
                  .disablesTarget = false});
    addSceneDrop({.copy = "Dlollypop", .wishes = {"lollypop"}, .target = "baby1", .then = [this] {
                      givenToNuvi(Gift::Lollypop);
                  }});
    addSceneDrop({.copy = "Ddoll",
                  .wishes = {"doll1"},
                  .target = "baby1",
                  .then = [this] { givenToNuvi(Gift::Doll); },
                  .when = [this] { return hintShows("hint", "doll1"); }});
    addSceneDrop({.copy = "Dbook", .wishes = {"book"}, .target = "baby1", .then = [this] {
                      givenToNuvi(Gift::Book);
                  }});
    addSceneDrop({.copy = "Dpacifier", .asker = "M", .wish = "pacifier", .target = "baby1", .then = [this] {
                      givenToNuvi(Gift::Pacifier);
                  }});
}

// The mother carried to her place by the crib, or back to the first.
void Step4_Cradlewee::momPlaced(bool toPlace2) {
    // Puts the real mother in place before the carried copy is removed. The next wish is only set
    // here, not posted: cribTurns brings it up later, after the infant's cry for hanging_toy or
    // after 15 counts for sleeping_time.
    send("baby1", "normal");
    const char* mom = toPlace2 ? "mom2" : "mom1";
    show(mom);
    if (toPlace2) input(mom, true);
    send(mom, "normal");
    input(toPlace2 ? "hitMom2" : "hitMom1", false);
    openWish(nuvi());
    removeDragObject();
    restartWait(nuvi());
    setWish(toPlace2 ? "hanging_toy" : "sleeping_time");
    // happyCases had moved her bubble to the crib at 272, 186; it has to follow her back to the
    // first place.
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
    holdBack(nuvi(), false);
    restartWait(nuvi());
    // The hand and the zone are both set here because the first swaddling tap is accepted without
    // a bubble, but only with the hand on swaddle1.
    setWish("swaddle1");
    pointHand(std::string("swaddle1"));
    input("hitSwaddle1", true);
}

// Things dropped on Nuvi.
void Step4_Cradlewee::givenToNuvi(Gift gift) {
    // Lollypop, doll and pacifier hide the crib and hold the taps while their clip plays; noNuvi,
    // dollShowed and pacifierDone release them. A new gift that holds the taps needs such a
    // release too.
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
        // The book holds nothing back and keeps the crib in view, since the infant laughs during
        // the reading. The count is zeroed so that talkLoops plays the story three times.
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
    }
    calm(nuvi());
    stopMoodSounds(nuvi());
    removeDragObject(); // the home stays as the pick left it
}

// Picks and the taps that score a step without carrying anything, in the order of the old switch.
void Step4_Cradlewee::pickRows() {
    // The rows outlive this method, so they capture the helper by value; a reference to it would
    // dangle once pickRows returns.
    auto wish = [this](const char* w) { return nextAction() == w; };
    addPicks({
        {.name = "hanging_toy",
         .wish = "hanging_toy",
         .when = [this] { return frameOf("hanging_toy") == 1; },
         .tap = [this] { hangingToyPlayed(); }},
    });
    // Each tap requires the label left by the one before, which keeps the order: hitSwaddle1 needs
    // the crib at cloth, hitSwaddle3 needs it at swaddle2. The strings are copied into each row,
    // as they end with the pass of the loop.
    for (int n = 1; n <= 3; ++n) {
        const std::string step = "swaddle" + std::to_string(n);
        const std::string before = n == 1 ? "cloth" : "swaddle" + std::to_string(n - 1);
        addPick({.name = "hitSwaddle" + std::to_string(n),
                 .wish = step,
                 .when = [this, step, before] { return handOn(step) && labelIs("crib", before); },
                 .tap = [this, n] { swaddled(n); },
                 .atOpenBubble = false});
    }
    // music_toy has two rows: the first answers the mother's bubble with a tap, the last carries
    // the toy and requires that bubble closed, so the two do not compete.
    addPicks({
        {.name = "hitBlanket",
         .asker = "M",
         .wish = "blanket",
         .when =
             [this] {
                 return handOn("blanket") && labelIs("crib", "swaddle3") && hintShows("hintM", "blanket");
             },
         .tap = [this] { blanketOn(); }},
        {.name = "hitLamp", .wish = "lamp", .tap = [this] { lampOff(); }},
        {.name = "button",
         .wish = "button",
         .when = [this] { return handOn("button"); },
         .tap = [this] { buttonPressed(); },
         .atOpenBubble = false},
        {.name = "music_toy", .asker = "M", .wish = "music_toy", .tap = [this] { musicToyPlayed(); }},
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
    // cribTurns had stopped itself when it posted the wish, so it is started again to count 20
    // towards the clap, while talksPlayOut keeps the toy's talk going.
    input("hanging_toy", false, false);
    send("baby1", "normal");
    send("hanging_toy", 2);
    playEffects("hanging_toy");
    startTimer("cribTurns");
    startTimer("talksPlayOut");
    loopCnt = 0;
    restartWait(nuvi());
}

void Step4_Cradlewee::swaddled(int n) {
    input("hitSwaddle" + std::to_string(n), false);
    send("baby1", "normal");
    send("crib", "swaddle" + std::to_string(n));
    // Taps 1 and 2 open the next zone: after swaddled(1) the wish, the hand and the zone all stand
    // at swaddle2. The wish is set first because the hand is pointed by reading it back. Tap 3
    // passes the turn to the mother, who asks for the blanket.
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
    restartWait(nuvi());
}

// The lamp is set as the wish but stays unposted while the blanket clip plays; blanketDone posts
// it and makes Nuvi impatient again.
void Step4_Cradlewee::blanketOn() {
    calm(nuvi());
    input("hitBlanket", false);
    send("baby1", "normal");
    holdBack(nuvi(), false);
    clip("crib.blanket").gotoAndPlay(2);
    setWish("lamp");
}

void Step4_Cradlewee::lampOff() {
    input("hitLamp", false);
    send("baby1", "normal");
    send("lamp", 2);
    playEffects("switch");
    // The lamp and its zone are both closed, and the hand moves to the button, whose row needs the
    // hand there but no open bubble.
    input("lamp", false);
    calm(nuvi());
    setWish("button");
    pointHand(std::string("button"));
}

void Step4_Cradlewee::buttonPressed() {
    openWish(nuvi());
    send("baby1", "normal");
    send("button", 2);
    playEffects("switch");
    send("lamp", 3);
    setWish("pacifier");
    request(asker("M"));
    holdBack(nuvi(), true);
    restartWait(nuvi());
}

// Frame 2 of the toy is what cribTurns waits for, along with the pacifier label, so the timer is
// restarted here to count 20 until sleep. The taps stay held through the steps that follow up to
// lookBabyDone.
void Step4_Cradlewee::musicToyPlayed() {
    holdTaps(true);
    send("baby1", "normal");
    send("crib.music_toy", 2);
    playEffects("music_toy");
    holdBack(nuvi(), false);
    restartTimer("cribTurns");
    restartWait(nuvi());
}

// Runs for the thing in the hand and moves the pointing hand from its home to its destination. The
// zones for the mother and the cloth are opened only here, so they react only once something is
// carried to them.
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

// Takes the hand off the drop place when the cloth or pacifier is let go elsewhere, but only if it
// was pointing there, so another hint is left alone.
void Step4_Cradlewee::beforeReturn() {
    if ((carries("Dcloth") && nextAction() == "cloth" && handOn("drop_cloth")) ||
        (carries("Dpacifier") && nextAction() == "pacifier" && handOn("give_pacifier")))
        pointHand(1);
}

// Points back at the pacifier or the doll once it is home, provided the bubble asking for it is
// still open.
void Step4_Cradlewee::returned() {
    const auto& home = targetObject()->name;
    if (home == "pacifier" && nextAction() == "pacifier" && askedBy("hintM", "pacifier"))
        pointHand(std::string("pacifier"));
    else if (home == "doll" && nextAction() == "doll1" && askedBy("hint", "doll1"))
        pointHand(std::string("doll"));
}

} // namespace cw::cradlewee
