/*
 * Builds the asker rows that a level puts into its constants, one fixed for the heroine and one
 * filled from parameters for the others. Both come back as plain values, so a level may still
 * change a field before the kit gets them, as level 1 does with Rufo's copy and whileCarried.
 */
#include "PlaynookAskers.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

std::vector<LoopGuard> stopping(std::initializer_list<int> ids) {
    std::vector<LoopGuard> guards;
    // One guard for each id, in the order given; only the id is set, and the other fields keep
    // their defaults.
    for (int id : ids)
        guards.push_back({.id = id});
    return guards;
}

AskerRow heroineAsker(const std::string& clip) {
    using S = PlaynookSounds;
    return {.suffix = "hint",
            .bubble = "hint",
            .clip = clip,
            .tick = "babyReaction",
            .period = 60,
            .ladder = ladders::hintHeroine(),
            .jump = ladders::hintHeroineJump().plus({stay(exact("sobbing")), stay(contains("Expsobbing"))}),
            .runs = TickRuns::EveryFrame,
            .costsOnlyOnJump = true,
            .restartsOnWrongDrop = true,
            .copy = "Dbaby",
            .whileCarried =
                stopping({S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CLAP, S::SOUND_LAUGH})};
}

AskerRow otherAsker(const std::string& bubble, const std::string& clip, const std::string& tick, int period,
                    MoodLadder ladder, MoodLadder jump, bool restarts, int bubbleDelay) {
    // Fields not named keep their defaults: such an asker has no copy to carry until the level
    // names one.
    return {.suffix = bubble,
            .bubble = bubble,
            .clip = clip,
            .tick = tick,
            .period = period,
            .ladder = std::move(ladder),
            .jump = std::move(jump),
            .bubbleDelay = bubbleDelay,
            .runs = TickRuns::WhileCalled,
            .restartsOnWrongDrop = restarts};
}

} // namespace cw::playnook
