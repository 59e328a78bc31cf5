/*
 * Assembles what the day-out levels have in common: the kit settings, the cue tables, the rows
 * that describe both askers, and small helpers over the bubble level. The row builders return
 * plain data that a level puts in its constants before construction. The helpers work on the
 * living level, swapping the clip an asker's ladder steps and setting wishes whose bubble stays
 * closed.
 */
#include "OutingLevel.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "levels/kinouting/KinoutingKitRow.hpp"
#include "sound/catalogues/KinoutingSounds.hpp"

#include "runtime/DisplayObjectContainer.hpp"

namespace cw::kinouting {
namespace {

using S = KinoutingSounds;

} // namespace

const KitSettings& outingKit() {
    // Built on the first call and shared by every later one, so the reference stays valid for all
    // levels.
    static const KitSettings row = kinoutingKitRow();
    return row;
}

namespace {
CueTable outingExtras() {
    return {{"talk", play(S::SOUND_TALK)},
            {"stopTalk", stop(S::SOUND_TALK)},
            {"mTense", play(S::SOUND_MTENSE)},
            {"mSob", play(S::SOUND_MSOB)},
            {"mLaugh", play(S::SOUND_MLAUGH)}};
}
} // namespace

// Without "click" and "cry": level 2's picks make no sound.
CueTable outingCues() {
    CueTable cues = heroineCues(
        S::table(), {"sob", "stopSob", "watch", "laugh", "stopLaugh", "tense", "drop", "stopCry", "clap"});
    return cues.add(outingExtras());
}

CueTable outingCuesWithClick() {
    CueTable cues = heroineCues(S::table());
    cues.add(outingExtras());
    return cues.add({{"mCry", play(S::SOUND_MCRY)}});
}

AskerRow outingNuvi(const std::string& clip, bool guards) {
    AskerRow nuvi{.suffix = "H",
                  .bubble = "bubbleH",
                  .clip = clip,
                  .tick = "NuviReaction",
                  .period = 60,
                  .ladder = ladders::heroine(),
                  .jump = ladders::heroineJump()};
    // Without guards the cleanup cue and the guard list both stay at their defaults; the two are
    // set together.
    if (guards) {
        nuvi.cleanup = "stopNuviLoopSounds";
        nuvi.loopGuards = {{"stopCry", -1, {contains("crying")}},
                           {"stopSob", -1, {contains("sobbing"), contains("ExpSobbing")}},
                           {"", S::SOUND_WATCH, {contains("watch")}},
                           {"", S::SOUND_TENSED, {contains("tense"), contains("ExpTense")}}};
    }
    return nuvi;
}

AskerRow outingRufo(const std::string& clip, std::initializer_list<std::string> families, bool guards) {
    AskerRow rufo{.suffix = "M", .bubble = "bubbleM", .clip = clip, .tick = "RufoReaction", .period = 60};
    MoodLadder ladder, jump;
    for (const std::string& f : families) {
        // Matches are exact, so the families do not mix: with "" and "2" given, "normal2" goes to
        // "tense2" and is not caught by the rule for "normal". At the top the ladder swings
        // between "sobbing" and "tense".
        ladder = ladder.plus({to(exact("normal" + f), "tense" + f, "mTense"),
                              to(exact("tense" + f), "sobbing" + f, "mSob"),
                              to(exact("sobbing" + f), "tense" + f, "mTense")});
        // The jump has no rule for "sobbing": a wrong drop can raise his mood by a rung but never
        // eases it.
        jump = jump.plus(
            {to(exact("normal" + f), "tense" + f, "mTense"), to(exact("tense" + f), "sobbing" + f, "mSob")});
    }
    rufo.ladder = ladder;
    rufo.jump = jump;
    if (guards) {
        rufo.cleanup = "stopRufoLoopSounds";
        rufo.loopGuards = {{"", S::SOUND_MTENSE, {contains("tense")}},
                           {"", S::SOUND_MSOB, {contains("sobbing")}}};
    }
    return rufo;
}

OutingLevel::OutingLevel(LevelConstants constants) : BubbleLevel(outingKit(), std::move(constants)) {}

std::shared_ptr<rt::MovieClip> OutingLevel::clipAt(const std::string& path) const {
    auto* object = find(path);
    return object ? std::dynamic_pointer_cast<rt::MovieClip>(object->shared()) : nullptr;
}

rt::MovieClip* OutingLevel::currentOf(const std::string& suffix) {
    return asker(suffix).current().get();
}

void OutingLevel::setCurrent(const std::string& suffix, const std::string& path) {
    // An empty path, or one that leads to no movie clip, leaves the asker without a figure.
    useClip(asker(suffix), path.empty() ? nullptr : clipAt(path));
}

bool OutingLevel::frameIs(const std::string& path, int frame) const {
    auto* clip = findClip(path);
    // False also when there is no clip at the path, so conditions may ask about instances that are
    // absent.
    return clip && clip->currentFrame() == frame;
}

void OutingLevel::setWish(Asker& asker, const std::string& wish) {
    // The order matters: the wish is posted first, and then the bubble that belongs to it is
    // called off.
    post(asker, wish);
    cancelBubble(asker);
}

} // namespace cw::kinouting
