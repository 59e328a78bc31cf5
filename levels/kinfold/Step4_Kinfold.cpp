// Level 4's constants, the layout draw and set-up, its four timers and its clip callbacks (its picks,
// drops, stroke, hints and happy pause: Step4Wishes.cpp).

#include "Step4_Kinfold.hpp"

#include "Kinfold.hpp"
#include "KinfoldKit.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

LevelConstants level4() {
    LevelConstants c = kinfoldConstants(4, 29);
    c.askers = {
        heroineAsker("", "Dnuvi"),
        brotherAsker("", true, {exact("cry"), exact("gloveCry"), exact("cry1")},
                     {exact("sad"), exact("sad1")}),
    };
    c.winLabel = ""; // the level ends by its sleep timer, not by a happy pause
    c.pickables = {"book", "cow", "dog", "twister", "bendy", "dress", "glove", "bone", "ball", "rattle"};
    c.noReturn = {"Dnuvi", "Drufo"};
    c.hidden = {"cow1", "rattle1", "ball1", "bone1"};
    c.zones = {"hitDog",  "hitWalker", "hitRufoFloor", "hitNuviFloor", "hitRufoFace", "hitBed",
               "hitBed1", "hitLight",  "hitTwister",   "hitNuviCrib",  "hitRufoCrib", "hitBlanket"};
    c.cues.add({
        {"cry", play(S::SOUND_CRY)},
        {"dogWalk", play(S::SOUND_DOGWALK)},
        {"dogDance", play(S::SOUND_DOGDANCE)},
        {"throw", play(S::SOUND_THROW)},
        {"poem", play(S::SOUND_POEM)},
        {"prayer", play(S::SOUND_PRAYER)},
        {"scream", play(S::SOUND_SCREAM)},
        {"rufoHappy", play(S::SOUND_RUFOHAPPY)},
        {"talk", play(S::SOUND_TALK)},
        {"rattle", play(S::SOUND_RATTLE)},
        {"hit", play(S::SOUND_HIT)},
        {"frog", play(S::SOUND_FROG)},
        {"rufo", play(S::SOUND_RUFO)},
        {"rufoShout", play(S::SOUND_MSHOUT)},
        {"switch", play(S::SOUND_SWITCHON)},
        {"sleep", play(S::SOUND_SLEEP)},
        {"mLaugh1", play(S::SOUND_MLAUGH1)},
        {"car", play(S::SOUND_CAR)},
        {"rattle1", play(S::SOUND_RATTLEDROP)},
    });
    return c;
}

} // namespace

Step4_Kinfold::Step4_Kinfold() : KinfoldLevel(4, level4()) {
    registerDoors();
    makeTimers();
    addDrops();
    pickRows();
    addHappyCases();
}

void Step4_Kinfold::registerDoors() {
    names().bindFlag("notFloor", [this] { return !floor(); });
    const std::pair<const char*, void (Step4_Kinfold::*)()> calls[] = {
        {"walkDone", &Step4_Kinfold::walkDone},         {"ballThrown", &Step4_Kinfold::ballThrown},
        {"boneThrown", &Step4_Kinfold::boneThrown},     {"lookDone", &Step4_Kinfold::lookDone},
        {"pushDone", &Step4_Kinfold::pushDone},         {"biteDone", &Step4_Kinfold::biteDone},
        {"nuviLookDone", &Step4_Kinfold::nuviLookDone}, {"thinkDone", &Step4_Kinfold::thinkDone},
        {"goNearCrib", &Step4_Kinfold::goNearCrib},     {"nuviLookDone1", &Step4_Kinfold::nuviLookDone1},
        {"tryDone", &Step4_Kinfold::tryDone},           {"thinkSuitDone", &Step4_Kinfold::thinkSuitDone},
        {"storyDone", &Step4_Kinfold::storyDone},       {"timeToPamper", &Step4_Kinfold::timeToPamper},
        {"pamperDone", &Step4_Kinfold::pamperDone},     {"poemDone", &Step4_Kinfold::poemDone},
        {"diagDone", &Step4_Kinfold::diagDone},         {"rufoDoPrayer", &Step4_Kinfold::rufoDoPrayer},
        {"seeNuvi", &Step4_Kinfold::seeNuvi},           {"wannaSleep", &Step4_Kinfold::wannaSleep},
        {"rattleThrown", &Step4_Kinfold::rattleThrown},
    };
    for (const auto& [name, fn] : calls)
        names().bind(name, [this, fn = fn] { (this->*fn)(); });
}

// Her bubble up right over her on the floor, clear of most of the bed behind her.
void Step4_Kinfold::herFloorBubble() {
    setBubblePos(H(), 690, 184);
}

// The layout is drawn as the level is built: "floor" opens with both children on the floor, "bed" with
// the heroine on the bed and the brother in his crib.
void Step4_Kinfold::levelSetScreen() {
    rArr = {"floor", "bed"};
    rAct = drawBranch();
    std::vector<std::string> blank{"nuvi2", "nuvi3", "dog1", "twister1"};
    if (floor()) {
        blank.insert(blank.end(), {"nuvi", "rufo"});
        herFloorBubble();
        setBubblePos(B(), 270, 290); // right of him on the floor, under the shelf
        clip("bubbleB").scaleX = 1;
    } else {
        blank.insert(blank.end(), {"nuvi1", "rufo1"});
    }
    for (const auto& name : blank) {
        send(name, "blank");
        input(name, false, false);
    }
}

void Step4_Kinfold::levelInit() {
    setCurrent(H(), floor() ? "nuvi1" : "nuvi");
    setCurrent(B(), floor() ? "rufo1" : "rufo");
}

void Step4_Kinfold::decideFirstAction() {
    loopCnt = 0;
    post(H(), "wantDog");
}

// The level's frame timers, all counting in loopCnt, in the order they are counted. The prayer's own
// passes count in the same counter: its timer ends at 30 or more. The glove's is counted late, after the
// happy pause.
void Step4_Kinfold::makeTimers() {
    addTimer("nuviThinksOfSuit", 15, [this] { send("nuvi2", "thinkSuit"); }).countingIn(loopCnt).exactly();
    addTimer("prayerEnds", 30, [this] {
        send("nuvi2", "normal");
        stopEffect(S::SOUND_PRAYER);
        send("rufo", "sleepAnim1");
        post(H(), "goToBed");
    }).countingIn(loopCnt);
    addTimer("childrenAsleep", 30, [this] { childrenAsleep(); }).countingIn(loopCnt).exactly();
    addTimer("nuviEyesGlove", 30, [this] { send("nuvi1", "lookAnim2"); })
        .countingIn(loopCnt)
        .exactly()
        .late();
}

// Both children asleep: the level is won.
void Step4_Kinfold::childrenAsleep() {
    setBar(100);
    winNow();
}

void Step4_Kinfold::walkDone() {
    send(floor() ? "nuvi1" : "nuvi", "normal");
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_DOGWALK);
    calm(H());
    send("dog1", 1);
    input("rufo", true, false);
    post(B(), floor() ? "wantGlove" : "wantWalker");
}

void Step4_Kinfold::boneThrown() {
    send("nuvi", "laugh");
    playEffects("laugh");
    show("bone1");
    send("dog1", "danceAnim");
    playEffects("dogDance");
    startHappy();
}

void Step4_Kinfold::ballThrown() {
    send("nuvi", "laugh1");
    if (!floor()) {
        playEffects("clap");
        send("rufo1", "clap");
    }
    playEffects("laugh");
    show("ball1");
    send("dog1", "danceAnim");
    playEffects("dogDance");
    startHappy();
}

void Step4_Kinfold::lookDone() {
    send("nuvi", "normal");
    input("nuvi", true, false);
    calm(H());
    post(H(), "pickMe");
}

void Step4_Kinfold::nuviLookDone1() {
    loopCnt = 0;
    send("nuvi1", "tryAnim");
    input("nuvi1", true, false);
}

void Step4_Kinfold::tryDone() {
    stopEffect(S::SOUND_RUFOHAPPY);
    playEffects("tense");
    playEffects("mCry");
    send("nuvi1", "tense");
    send("rufo1", "gloveCry");
    post(B(), "moveHand");
}

void Step4_Kinfold::seeNuvi() {
    loopCnt = 0;
    send("nuvi1", "lookAnim1");
    calm(H());
}

void Step4_Kinfold::nuviLookDone() {
    loopCnt = 0;
    if (++lookCnt == 1) {
        send("nuvi1", "thinkAnim");
        thinkNow(H(), "thinkNot");
    } else if (lookCnt == 2) {
        send("nuvi1", "lookWatch");
    }
}

void Step4_Kinfold::thinkDone() {
    send("nuvi1", "normal");
    send("bubbleH", 1);
    calm(H());
    post(H(), "pushRufo");
}

void Step4_Kinfold::pushDone() {
    send("rufo1", "sad");
    send("nuvi1", "normal");
    post(B(), "biteNuvi");
}

void Step4_Kinfold::biteDone() {
    send("rufo1", "normal");
    send("nuvi1", "tense");
    playEffects("tense");
    post(B(), floor() ? "wantWalker" : "wantBendy");
}

void Step4_Kinfold::wannaSleep() {
    send("nuvi1", "lookAnim1");
    calm(H());
}

void Step4_Kinfold::goNearCrib() {
    send("nuvi1", "normal");
    post(H(), "pickMe1");
}

void Step4_Kinfold::thinkSuitDone() {
    ++thinkCnt;
    send("nuvi2", "normal");
    if (thinkCnt == 1) {
        send("bubbleH", 1);
        post(H(), "wantRufo");
    } else if (thinkCnt == 2) {
        post(H(), "wantDress");
    } else if (thinkCnt == 3) {
        post(H(), "wantBook");
    } else if (thinkCnt == 4) {
        loopCnt = 0;
        send("nuvi2", "poemAnim");
        playEffects("poem");
        changeMusicVolume(20);
    }
}

void Step4_Kinfold::storyDone() {
    stopEffect(S::SOUND_TALK);
    send("nuvi2", "normal");
    show("book");
    calm(H());
    loopCnt = 0;
    clip("bubbleB").scaleX = -1;
    setBubblePos(B(), 185, 311); // left of him in the crib, clear of Nuvi
    post(B(), "wantRattle");
}

void Step4_Kinfold::rattleThrown() {
    send("rufo", "sad1");
    playEffects("mSob");
    show("rattle1");
    loopCnt = 0;
    send("nuvi2", "lookRufo");
}

void Step4_Kinfold::timeToPamper() {
    send("nuvi2", "normal");
    loopCnt = 0;
    post(H(), "giveLove");
}

void Step4_Kinfold::pamperDone() {
    send("nuvi2", "thinkSuit");
    for (const char* name : {"crib", "crib1", "blanket1", "cow1"})
        show(name);
    send("rufo", "normal1");
    calm(H());
}

void Step4_Kinfold::poemDone() {
    stopEffect(S::SOUND_POEM);
    changeMusicVolume(50);
    send("nuvi2", "fr_d1");
    calm(H());
}

void Step4_Kinfold::diagDone() {
    send("nuvi2", "laugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

// The brother prays with her: his wish comes without a bubble, once. The heroine's prayer keeps counting
// in the counter the prayer timer counts in, so its passes could bring the wish back after it was served.
void Step4_Kinfold::rufoDoPrayer() {
    if (prayed) return;
    noteWish(B(), "doPrayer");
    cancelBubble(B());
    markThought(B(), false);
    pointHand(13);
}

} // namespace cw::kinfold
