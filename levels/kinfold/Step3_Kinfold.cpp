// Level 3's constants, set-up, look timer and clip callbacks (its picks, drops, hints and happy pause:
// Step3Wishes.cpp).

#include "Step3_Kinfold.hpp"

#include "KinfoldKit.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

// Sets up the third level and runs the callbacks its clips call by name. The constants name the
// askers, props, zones, cues and the winning label, and the constructor then registers doors,
// timers, drops, picks and happy cases. During play a finished animation reaches its callback,
// which moves the next clip, posts a wish or starts the happy pause. Counters and flags such as
// loopCnt, thinkCnt, isTry and isBusy are shared with the wish reactions and decide what a
// repeated animation leads to.
LevelConstants level3() {
    LevelConstants c = kinfoldConstants(3, 29);
    c.askers = {
        heroineAsker("nuvi", "Dnuvi"),
        brotherAsker("rufo", false, {exact("cry"), exact("vomitAnim")}, {exact("sad")}),
        motherAsker("mom", {{"normal", "tense"},
                            {"normal1", "tense1"},
                            {"normalSpoon", "tenseSpoon"},
                            {"normalSpoonSyrup", "tenseSpoonSyrup"}}),
    };
    c.winClip = "nuvi3";
    // thumbShown sends nuvi3 to this label at the end of the chain. The label has no happy case,
    // so the two names must stay in step.
    c.winLabel = "endLaugh";
    c.pickables = {"handToy", "dosageToy", "phoneToy", "duckToy", "towel",
                   "tissue",  "ring",      "sidi",     "spoon",   "syrup"};
    // Once lifted, the heroine and the brother stay in hand until they land. Their old clips are
    // blanked on the lift, and returned has no case that would bring them back.
    c.noReturn = {"Dnuvi", "Drufo"};
    c.steppingHomes = {"ring", "tissue", "bowl1", "syrup"};
    // These clips stand for later places and moments. The heroine and the brother each have a clip
    // per place, and a move blanks one and sends the next to a label.
    c.blanked = {"mom", "rufo1", "nuvi1", "nuvi2", "nuvi3", "rufo2", "sidi1", "sponge"};
    c.hidden = {"phoneToy1", "duckToy1", "ring"};
    c.zones = {"hitPlace", "hitDuck",   "hitRufoFace", "hitPlace1", "hitJumper",
               "hitSidi",  "hitPlace2", "hitTable",    "hitTable1", "hitRufoFace1"};
    // The key is the name passed to playEffects, not the sound's own name; "nuviTalk" and "talk"
    // lead to the same sound.
    c.cues.add({
        {"cry", play(S::SOUND_CRY)},         {"rufoTalk", play(S::SOUND_RUFOTALK)},
        {"ring", play(S::SOUND_RING)},       {"throw", play(S::SOUND_THROW)},
        {"happy", play(S::SOUND_NUVIHAPPY)}, {"mShock", play(S::SOUND_MOMSHOCK)},
        {"no", play(S::SOUND_NO)},           {"shock", play(S::SOUND_SHOCK)},
        {"vomit", play(S::SOUND_VOMIT)},     {"duck", play(S::SOUND_MUSICDUCK)},
        {"appear", play(S::SOUND_APPEAR)},   {"nuviTalk", play(S::SOUND_TALK)},
        {"talk", play(S::SOUND_TALK)},       {"disLike", play(S::SOUND_RUFYDISLIKE)},
        {"slurp", play(S::SOUND_SLURP)},     {"momLaugh", play(S::SOUND_MLAUGH1)},
        {"tryOut", play(S::SOUND_TRY)},      {"mGood", play(S::SOUND_MGOOD)},
        {"yummy", play(S::SOUND_YUMMY)},     {"jumper", play(S::SOUND_RUFOHAPPY)},
    });
    return c;
}

} // namespace

// The rows, timers and callbacks registered here capture this, so the level must stay at one
// address for as long as they can be called.
Step3_Kinfold::Step3_Kinfold() : KinfoldLevel(3, level3()) {
    registerDoors();
    makeTimers();
    addDrops();
    pickRows();
    addHappyCases();
}

void Step3_Kinfold::registerDoors() {
    names().bindCounter("shockCnt", shockCnt);
    // The flag is bound through a lambda, so a clip that asks gets the value of that moment, not
    // the one at construction.
    names().bindFlag("isJump", [this] { return isJump; });
    const std::pair<const char*, void (Step3_Kinfold::*)()> calls[] = {
        {"thinkDone", &Step3_Kinfold::thinkDone},
        {"ring1Droped", &Step3_Kinfold::ring1Droped},
        {"ring2Droped", &Step3_Kinfold::ring2Droped},
        {"lookDone", &Step3_Kinfold::lookDone},
        {"shockDone", &Step3_Kinfold::shockDone},
        {"jumperSeen", &Step3_Kinfold::jumperSeen},
        {"sidiSeen", &Step3_Kinfold::sidiSeen},
        {"checkRufo", &Step3_Kinfold::checkRufo},
        {"noDone", &Step3_Kinfold::noDone},
        {"shockDone1", &Step3_Kinfold::shockDone1},
        {"vomitDiagDone", &Step3_Kinfold::vomitDiagDone},
        {"askDosageToy", &Step3_Kinfold::askDosageToy},
        {"yummyDone", &Step3_Kinfold::yummyDone},
        {"cleanDone", &Step3_Kinfold::cleanDone},
        {"rufoRingDropDone", &Step3_Kinfold::rufoRingDropDone},
        {"rufoLookDone", &Step3_Kinfold::rufoLookDone},
        {"stopJumping", &Step3_Kinfold::stopJumping},
        {"comeOut", &Step3_Kinfold::comeOut},
        {"sayNuvi", &Step3_Kinfold::sayNuvi},
        {"momShockDone", &Step3_Kinfold::momShockDone},
        {"trySyrupDone", &Step3_Kinfold::trySyrupDone},
        {"rufoSyrupDone", &Step3_Kinfold::rufoSyrupDone},
        {"thumbShown", &Step3_Kinfold::thumbShown},
        {"warmCleanDone", &Step3_Kinfold::warmCleanDone},
        {"towelCleanDone", &Step3_Kinfold::towelCleanDone},
        {"momCame", &Step3_Kinfold::momCame},
    };
    // The table is local and gone after the constructor, so each lambda copies its method pointer.
    // The form "fn = fn" is needed because a structured binding can't be captured by plain name
    // before C++20.
    for (const auto& [name, fn] : calls)
        names().bind(name, [this, fn = fn] { (this->*fn)(); });
}

void Step3_Kinfold::levelSetScreen() {
    send("rufo", "sleeping");
}

void Step3_Kinfold::setRufo(const std::string& path) {
    rufoAt_ = path;
    // The brother's current clip is brought up to date at once, so flags that followRufo reads,
    // such as inJumper, must be set before this call.
    followRufo();
}

void Step3_Kinfold::followRufo() {
    // A fixed place wins. Without one, the brother in the walker counts only while the walker
    // shows "normal"; in other cases, as when he is carried or the walker jumps, he has no current
    // clip.
    if (!rufoAt_.empty())
        setCurrent(B(), rufoAt_);
    else if (inJumper && labelIs("walker", "normal"))
        setCurrent(B(), "walker.innerMc.rufo");
    else
        setCurrent(B(), "");
}

void Step3_Kinfold::onEnter(rt::Event& event) {
    // The walker can change its label without a call to setRufo, so the brother's clip is worked
    // out again before the base class handles the event. onDown does the same.
    followRufo();
    KinfoldLevel::onEnter(event);
}

void Step3_Kinfold::onDown(rt::Event& event) {
    followRufo();
    KinfoldLevel::onDown(event);
}

// The first-wish timer starts the heroine's thinking; its end posts her first wish.
void Step3_Kinfold::decideFirstAction() {
    loopCnt = 0;
    // The end of this thinking is the first call of thinkDone, which posts pickMe.
    clip("nuvi").gotoAndStop("thinkAnim");
    calm(H());
}

// The look timer counts in loopCnt.
void Step3_Kinfold::makeTimers() {
    // Counts to 20 in loopCnt, which other steps use and reset as well. Setting loopCnt to zero
    // while this runs would put the look off. The look itself ends in lookDone.
    addTimer("nuviLooksAtRufo", 20,
             [this] {
                 send("nuvi1", "lookRufo");
                 calm(H());
             })
        .countingIn(loopCnt)
        .exactly();
}

void Step3_Kinfold::thinkDone() {
    // One callback serves three thinkings, told apart by their number: the first posts pickMe, the
    // second, after jumperSeen, posts placeRufo, and the third, after the clap at the walker,
    // starts the look at the sidi. Adding a thinking earlier would shift the others.
    ++thinkCnt;
    calm(H());
    if (thinkCnt == 1) {
        send("nuvi", "normal");
        post(H(), "pickMe");
    } else if (thinkCnt == 2) {
        loopCnt = 0;
        send("nuvi1", "normal");
        send("bubbleH", 1);
        post(H(), "placeRufo");
    } else if (thinkCnt == 3) {
        loopCnt = 0;
        send("nuvi1", "lookSidi");
    }
}

void Step3_Kinfold::ring1Droped() {
    show("duckToy1");
    step("duckToy1", 1);
    // The label decides what follows the pause: "laugh" here leads to the brother being sick,
    // "ringClap" in ring2Droped to his wish to be picked up.
    send("nuvi1", "laugh");
    playEffects("laugh");
    startHappy();
}

void Step3_Kinfold::ring2Droped() {
    show("duckToy1");
    step("duckToy1", 1);
    send("nuvi1", "ringClap");
    playEffects("clap");
    startHappy();
}

void Step3_Kinfold::lookDone() {
    loopCnt = 0;
    send("nuvi1", "shockAnim");
    playEffects("shock");
    calm(H());
}

void Step3_Kinfold::shockDone() {
    send("nuvi1", "tense");
    post(H(), "cleanRufo");
}

void Step3_Kinfold::cleanDone() {
    send("rufo", "normal");
    // The second ring is asked for only after the cleaning, so ring wishes one and two never stand
    // open together.
    post(H(), "wantRing2");
}

void Step3_Kinfold::rufoLookDone() {
    send("rufo1", "normal");
    post(B(), "wantRing");
}

void Step3_Kinfold::rufoRingDropDone() {
    show("duckToy1");
    send("duckToy1", 2);
    send("rufo1", "clap");
    send("nuvi1", "laugh2");
    playEffects("clap");
    playEffects("laugh");
    startHappy();
}

void Step3_Kinfold::jumperSeen() {
    send("nuvi1", "thinkAnim");
    thinkNow(H(), "think1");
    calm(H());
}

void Step3_Kinfold::stopJumping() {
    send("walker", "normal");
    inner().gotoAndStop("happy");
    playEffects("mLaugh");
    // The heroine is still on "clap1" from servedPlaceRufo, so this pause ends in afterNuviClap1.
    startHappy();
}

void Step3_Kinfold::sidiSeen() {
    send("nuvi1", "normal");
    calm(H());
    post(H(), "wantSidi");
}

void Step3_Kinfold::comeOut() {
    send("walker", "normal");
    inner().gotoAndStop("tryAnim");
    playEffects("tryOut");
    // Lets checkRufo act. Until the brother tries to get out, the heroine's walks pass without
    // effect.
    isTry = true;
}

// Each walk of the heroine by the walker looks at the brother in it.
void Step3_Kinfold::checkRufo() {
    // After this guard the walks go through three stages. With isBusy false she looks at him, and
    // noDone posts playWalker. With isBusy set, the first walk finds him on "playAnim" and makes
    // him sick; the next finds "vomitAnim" and sends her to lookRufo2, on the way to dropRufo.
    if (!isTry) return;
    if (!isBusy) {
        loopCnt = 0;
        send("nuvi2", "lookRufo");
        stopEffect(S::SOUND_NUVIHAPPY);
    } else if (inner().currentLabel() != "vomitAnim") {
        stopEffect(S::SOUND_RING);
        inner().gotoAndStop("vomitAnim");
        playEffects("mCry");
    } else {
        send("nuvi2", "lookRufo2");
        stopEffect(S::SOUND_NUVIHAPPY);
    }
}

void Step3_Kinfold::noDone() {
    send("nuvi2", "lookRufo1");
    send("walker", "normal");
    stopEffect(S::SOUND_TRY);
    inner().gotoAndStop("sad");
    post(B(), "playWalker");
}

void Step3_Kinfold::shockDone1() {
    send("nuvi2", "tense");
    calm(H());
    // The wish opens the walker's third pick row, which lifts the brother out.
    post(H(), "dropRufo");
}

void Step3_Kinfold::warmCleanDone() {
    send("sponge", "blank");
    send("rufo2", "normal");
    post(H(), "wantTowel");
}

void Step3_Kinfold::towelCleanDone() {
    send("sponge", "blank");
    send("rufo2", "laugh");
    send("nuvi3", "laugh");
    playEffects("laugh");
    playEffects("mLaugh");
    startHappy();
}

void Step3_Kinfold::momCame() {
    send("mom", "normal");
    input("mom", true, false);
    // The brother on the table must take input before wantRufo is posted, since the player lifts
    // him from there to the mother.
    input("rufo2", true, false);
    post(M(), "wantRufo");
}

void Step3_Kinfold::sayNuvi() {
    // The two clips take turns: the heroine tells, the mother looks on, and vomitDiagDone then
    // sends the mother into her shock.
    send("nuvi3", "vomitDiag");
    send("mom", "lookNuvi");
}

void Step3_Kinfold::vomitDiagDone() {
    send("mom", "shockAnim");
    send("nuvi3", "normal");
}

void Step3_Kinfold::momShockDone() {
    send("mom", "normal1");
    post(M(), "wantSpoon");
}

void Step3_Kinfold::trySyrupDone() {
    send("mom", "tenseSpoonSyrup");
    calm(M());
    loopCnt = 0;
    // The brother's refusal turns to the heroine: her look leads to askDosageToy, and the mother's
    // own wish waits until yummyDone posts tryAgain.
    send("nuvi3", "lookRufo");
}

void Step3_Kinfold::askDosageToy() {
    send("nuvi3", "normal");
    calm(H());
    post(H(), "wantDosageToy");
}

void Step3_Kinfold::yummyDone() {
    send("nuvi3", "waitAnim");
    send("mom", "normalSpoonSyrup");
    post(M(), "tryAgain");
}

void Step3_Kinfold::rufoSyrupDone() {
    // The spoon and the dosage toy are shown again now that the syrup is given.
    show("spoon");
    send("mom", "ThumbsUpAnim");
    send("nuvi3", "normal");
    show("dosageToy");
}

void Step3_Kinfold::thumbShown() {
    // This is the winning label from level3, so it is sent only here, when no wish is left to
    // serve.
    send("nuvi3", "endLaugh");
    setBar(100);
    playEffects("laugh");
    send("mom", "happy");
    playEffects("momLaugh");
    playEffects("mLaugh");
    startHappy();
}

} // namespace cw::kinfold
