#include "Step4_Kinouting.hpp"
#include "episode/clip/Clip.hpp"

#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/Random.hpp"

#include <algorithm>

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

constexpr double MARK_X = 400, MARK_Y = 250, OFF_STAGE = -500;

CueTable level4Cues() {
    CueTable cues = outingCuesWithClick();
    cues.add({{"swish", play(S::SOUND_DOWN1)},
              {"sAppear", play(S::SOUND_SAPPEAR)},
              {"bAppear", play(S::SOUND_BAPPEAR)},
              {"bDisappear", play(S::SOUND_BDISAPPEAR)},
              {"angry", play(S::SOUND_ANGRY)},
              {"tease", play(S::SOUND_TEASE)},
              {"laugh1", play(S::SOUND_LAUGH1)},
              {"right", play(S::SOUND_RIGHT)},
              {"wrong", play(S::SOUND_WRONG)},
              {"crib", play(S::SOUND_SEASAW)},
              {"exp1", play(S::SOUND_EXP1)},
              {"funny", play(S::SOUND_FUNNY)},
              {"boo", play(S::SOUND_BOO)},
              {"koty", play(S::SOUND_KOTY)},
              {"thank", play(S::SOUND_THANKS)}});
    return cues;
}

LevelConstants level4() {
    LevelConstants c;
    c.number = 4;
    c.clock = 240;
    c.countsDown = false;
    c.bonusFactor = 6;
    c.firstWishAfter = 5;
    c.happyPause = 20;
    c.barStep = 15; // a right face
    // Rufo only asks: no mood ladder runs in this level, and no loop-sound guards.
    AskerRow rufo = outingRufo("crib.crib1.rufo.innerRufo", {}, false);
    c.askers = {rufo};
    c.winClip = "nuvi";
    c.winLabel = "clap";
    c.winCues = {}; // the clap stops with every other effect as the popup comes up
    c.cues = level4Cues();
    return c;
}

struct Window {
    int from, to;
    const char* face;
};
constexpr Window WINDOWS[] = {{8, 10, "fr_2"},  {13, 17, "fr_3"}, {21, 24, "fr_4"}, {29, 32, "fr_5"},
                              {36, 40, "fr_6"}, {44, 49, "fr_1"}, {51, 53, "fr_2"}};

// The face before and after another in the cycle 1 .. 6, 1.
std::string neighbour(const std::string& face, int by) {
    const int n = face[3] - '0';
    return "fr_" + std::to_string((n - 1 + by + 6) % 6 + 1);
}

} // namespace

Step4_Kinouting::Step4_Kinouting() : OutingLevel(level4()) {
    makeTimers();
    addPick({.name = "hitBtn", .tap = [this] { stopTapped(); }}); // the strip's stop button
}

std::string Step4_Kinouting::faceAt(int stripFrame) {
    for (const Window& w : WINDOWS)
        if (stripFrame >= w.from && stripFrame <= w.to) return w.face;
    return {};
}

std::string Step4_Kinouting::getSmiley() const {
    auto* popup = findClip("optMc.mc");
    return popup && findClip("optMc")->currentFrame() == 2 ? faceAt(popup->currentFrame()) : std::string();
}

void Step4_Kinouting::levelInit() {
    allowPicks(false);
    // The tutorial turn comes at the first start of the level after the title screen.
    auto& s = Kinouting::statics();
    isTutorial = !s.popUpFlag;
    s.popUpFlag = true;
    stopClock(isTutorial);
}

void Step4_Kinouting::decideFirstAction() {
    send("nuvi", "diag1Anim");
}

void Step4_Kinouting::decideExp() {
    int face;
    if (isTutorial) {
        randIndex = 1;
        face = FACES[1];
    } else {
        if (!smileyFlag) {
            randIndex = std::min(28, static_cast<int>(rt::Random::shared().next() * 29));
            smileyFlag = true;
        }
        face = FACES[static_cast<std::size_t>(randIndex)];
        randIndex = (randIndex + 1) % 29;
    }
    post(asker("M"), "fr_" + std::to_string(face));
}

void Step4_Kinouting::wishOpened(Asker&) {
    loopCntM = 0;
    boxOpens.start();
}

void Step4_Kinouting::openBox() {
    send("optMc", 1);
    mc("optMc.mc").gotoAndPlay(2);
}

// The turn's phases, all counting in Rufo's loop counter, in this order; a phase that hands over to a
// later one gives it its first count in the same frame.
void Step4_Kinouting::makeTimers() {
    textPopupReads = addTimer("textPopupReads", 20, [this] {
                         mc("popMc.mc").gotoAndPlay("fr_cnt");
                         playEffects("swish");
                     }).countingIn(loopCntM);
    markShows = addTimer("markShows", 5, [this] {
                    auto& mark = isFlag ? child("rightMc") : child("wrongMc");
                    if (isFlag) playEffects("right");
                    mark.x = MARK_X;
                    mark.y = MARK_Y;
                    if (!isFlag) playEffects("wrong");
                    scoreTheFace();
                    markHides.start();
                }).countingIn(loopCntM);
    markHides = addTimer("markHides", 10, [this] {
                    child("rightMc").x = OFF_STAGE;
                    child("wrongMc").x = OFF_STAGE;
                    if (isTutorial)
                        tutorialEnds.start();
                    else
                        send("nuvi", expStr);
                }).countingIn(loopCntM);
    boxOpens = addTimer("boxOpens", 5,
                        [this] {
                            if (isTutorial) send("tutorialMc", 1);
                            openBox();
                        })
                   .countingIn(loopCntM)
                   .lengthFrom([this] { return isTutorial ? 40 : 5; })
                   .at(5, [this] {
                       if (isTutorial) send("tutorialMc", 2);
                   });
    rufoStopsReacting = addTimer("rufoStopsReacting", 20, [this] {
                            if (auto* rufo = currentOf("M")) rufo->gotoAndStop("normal");
                            stopEffect(S::SOUND_MCRY);
                            mc("nuvi.innerNuvi").gotoAndPlay("fr_go");
                        }).countingIn(loopCntM);
    picksAfterArrow = addTimer("picksAfterArrow", 20,
                               [this] {
                                   send("tutorialMc", 1);
                                   send("bubbleM", 1);
                                   allowPicks(true);
                               })
                          .countingIn(loopCntM)
                          .keepsCount();
    tutorialEnds = addTimer("tutorialEnds", 30,
                            [this] {
                                isTutorial = false;
                                stopClock(false);
                                send("tutorialMc", 1);
                                send("nuvi", expStr);
                            })
                       .countingIn(loopCntM)
                       .at(10, [this] { send("tutorialMc", 4); });
}

// The popup has come up this frame: the stop button leaves the stage first.
void Step4_Kinouting::lateTimers() {
    if (levelPop()) child("hitBtn").x = OFF_STAGE;
}

void Step4_Kinouting::stopTapped() {
    const std::string face = getSmiley();
    send("tutorialMc", 1);
    if (face.empty()) return; // between two faces: the strip spins on, the button stays armed
    stopOn(face);
}

void Step4_Kinouting::stopOn(const std::string& face) {
    Asker& rufo = asker("M");
    expStr = face + "Anim";
    isFlag = face == rufo.nextAction();
    allowPicks(false);
    // His wish is over, whichever face it was: closed, and no longer waiting. A right face is served
    // when its mark shows (scoreTheFace).
    resetWish(rufo);
    if (auto* clip = currentOf("M")) clip->gotoAndStop("normal");
    stopEffect(S::SOUND_MTENSE);
    stopEffect(S::SOUND_MSOB);
    auto& popup = strip();
    popup.gotoAndStop("fr_cnt");
    playEffects("bDisappear");
    popup.mc("mc.mc2").gotoAndStop(face);
    popup.mc("mc.mc1").gotoAndStop(neighbour(face, -1));
    popup.mc("mc.mc3").gotoAndStop(neighbour(face, 1));
    popup.play();
}

// The stopped face's mark: a right face serves Rufo's wish (+100, the bar 15 frames on), a wrong one
// costs 50 and 5 frames. The bar full on its "end" label ends the turns.
void Step4_Kinouting::scoreTheFace() {
    Asker& rufo = asker("M");
    if (isFlag) {
        completeWish(rufo, rufo.nextAction());
    } else {
        losePoints(50);
        moveBar(-5);
        mc("gameBar.heartMc").play(); // the heart beats on a loss too
    }
    auto& bar = mc("gameBar");
    const int end = bar.frameOfLabel("end");
    if (end > 0 && bar.currentFrame() >= end) {
        bar.gotoAndStop(100);
        lastWishServed();
    }
}

// Clip callbacks.

void Step4_Kinouting::diag1Done() {
    send("nuvi", "normal");
    send("popMc", 2);
    playEffects("swish");
}

void Step4_Kinouting::popUpDone() {
    send("popMc", 1);
    send("nuvi", "normal1");
    decideExp();
}

void Step4_Kinouting::setThings() {
    send("bubbleM", 1);
    if (isTutorial) {
        send("tutorialMc", 1);
        strip().play();
        return;
    }
    Asker& rufo = asker("M");
    impatient(rufo);
    loopCntM = 0;
    allowPicks(true);
}

void Step4_Kinouting::optMcGone() {
    loopCntM = 0;
    send("optMc", 1);
    markShows.start();
}

void Step4_Kinouting::expDone() {
    auto* rufo = currentOf("M");
    if (isFlag) {
        if (rufo) rufo->gotoAndStop("laugh");
        playEffects("mLaugh");
    } else {
        if (rufo) rufo->gotoAndStop("crying");
        playEffects("mCry");
    }
    isFlag = false;
    loopCntM = 0;
    rufoStopsReacting.start();
}

void Step4_Kinouting::decideNext() {
    send("nuvi", "normal1");
    if (endFlag()) {
        send("nuvi", "blank");
        send("crib", 2);
        return;
    }
    decideExp();
}

void Step4_Kinouting::saeNext() {
    send("crib", 1);
    send("nuvi", "diag2Anim");
}

void Step4_Kinouting::endLevel() {
    send("nuvi", "clap");
    playEffects("clap");
    // The crib's Rufo as it stands now: the one taken at init was left behind by the rocking.
    mc("crib.crib1.rufo.innerRufo").gotoAndStop("laugh");
    playEffects("mLaugh");
    startHappy();
}

// The strip stands still in the tutorial turn.
void Step4_Kinouting::stripShows(Clip& clip) {
    if (isTutorial) clip.stop();
    setThings();
}

// The strip shows the wished face; the tutorial arrow hides.
void Step4_Kinouting::stripReady(Clip& clip) {
    clip.mc("smileMc").gotoAndStop(asker("M").nextAction());
    if (isTutorial) clip.child("arrowMc").visible = false;
}

// The strip popup's last spinning frame: the tutorial turn stops on its first pass (face "fr_2").
void Step4_Kinouting::stripTurn(Clip& pose) {
    if (!isTutorial) {
        pose.gotoAndPlay("fr_loop");
        return;
    }
    if (++loopCntM != 1) {
        pose.gotoAndPlay("fr_loop");
        return;
    }
    pose.stop();
    pose.child("arrowMc").visible = true;
    loopCntM = 0;
    picksAfterArrow.start();
    mc("tutorialMc").gotoAndStop(3);
}

} // namespace cw::kinouting
