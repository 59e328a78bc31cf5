/*
 * Turns a level's FrameRow into the askers and places of the single-wish form, and gives the
 * levels their timers. The constructor adds the heroine, and the mother where the row wants her,
 * to the constants before the base is built, then opens the heroine's wish. Scene and talk timers
 * all count in the one `loopCnt`, so two running at once would advance each other's count. A
 * sceneWait has no length and runs until the level stops it.
 */
#include "CradleweeLevel.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {

// The heroine as the form's asker, and the mother where the level counts her bubble's delay.
LevelConstants withAskers(LevelConstants constants, const FrameRow& row) {
    AskerRow heroine;
    heroine.suffix = "H";
    heroine.bubble = "hint";
    // A row without places gives an empty clip name, since front() may not be called on an empty
    // list.
    heroine.clip = row.places.empty() ? std::string() : row.places.front();
    heroine.tick = "BabyReaction";
    heroine.period = row.period;
    heroine.ladder = row.ladder;
    heroine.jump = row.jump;
    heroine.costsOnlyOnJump = true;
    // The two restart flags are opposites drawn from one row field: a wrong drop restarts the
    // count either in every case or only when she is not held.
    heroine.restartsOnWrongDrop = !row.dropRestartsLate;
    heroine.restartsUnlessHeld = row.dropRestartsLate;
    heroine.restartsOnOpen = row.actHintRestarts;
    heroine.copy = "Dbaby";
    heroine.cleanup = "stopNuviLoopSounds";
    heroine.loopGuards = row.sweep;
    heroine.whileCarried = row.whileCarried;
    heroine.moodSounds = moodSoundsStopped();
    constants.askers = {heroine};
    // The defaults, -1 and false, leave the mother out; a delay of 0 already makes her an asker.
    if (row.motherDelay >= 0 || row.motherAsks)
        constants.askers.push_back(
            AskerRow{.suffix = "M", .bubble = "hintM", .bubbleDelay = row.motherDelay, .costsBar = false});
    return constants;
}

SingleWishRow singleWish(const FrameRow& row) {
    SingleWishRow r;
    r.places = {PlaceRow{.who = "H", .clips = row.places, .setsClipInUse = true}};
    r.sharedDelayCount = true;
    return r;
}

} // namespace

CradleweeLevel::CradleweeLevel(LevelConstants constants, const FrameRow& row)
    : BubbleLevel(cradleweeKit(), withAskers(std::move(constants), row), singleWish(row)) {
    openWish(nuvi()); // she starts impatient-ready: her ladder runs until a level step makes her busy
}

CradleweeLevel::~CradleweeLevel() = default;

FrameTimer& CradleweeLevel::sceneWait(std::string name, FrameTimer::Action check) {
    return addTimer(std::move(name), FrameTimer::UNTIL_STOPPED, nullptr)
        .late()
        .countsWhile([this] { return !levelPop(); })
        .every(std::move(check));
}

FrameTimer& CradleweeLevel::sceneTimer(std::string name, int length, FrameTimer::Action done) {
    return addTimer(std::move(name), length, std::move(done)).countingIn(loopCnt).late().countsWhile([this] {
        return !levelPop();
    });
}

FrameTimer& CradleweeLevel::talkTimer(std::string name, const TalkLoop& talk, FrameTimer::Action done) {
    return sceneTimer(std::move(name), talk.plays, std::move(done))
        .countsWhile(
            [this, talk] { return labelIs(talk.pose, talk.poseLabel) && labelIs(talk.talk, talk.end); })
        .every([this, talk] {
            // With `plays` at 2, the first end brings loopCnt to 1 and the talk starts again; the
            // second brings it to 2, so the clip is left at its end and `done` runs.
            if (loopCnt < talk.plays) clip(talk.talk).gotoAndPlay(talk.start);
        });
}

void CradleweeLevel::addSceneDrop(DropRule rule) {
    rule.keepsCopy = true;
    addDrop(std::move(rule));
}

// withAskers() makes no askers but "H" and "M", so whatever is not "H" is taken for the mother; a
// further asker would need its own branch.
void CradleweeLevel::wishOpened(Asker& a) {
    if (a.row().suffix == "H")
        actHint();
    else
        actHintM();
}

} // namespace cw::cradlewee
