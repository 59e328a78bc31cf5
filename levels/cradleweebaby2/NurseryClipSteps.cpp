/*
 * Builds the clip steps that the level clips put in their rows. Each helper returns a step that is
 * kept and run later against a clip, so its arguments are moved into the step and owned by it. The
 * counted replays all go through one template, while the bubble and wait steps reach the level
 * through clip::with and the child steps look their path up on the clip at the time they run.
 */
#include "NurseryClipSteps.hpp"

#include "CradleweeBaby2Level.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

namespace cw::cradleweebaby2::nursery {

namespace {
using Level = CradleweeBaby2Level;
constexpr int Level::*loops = &Level::talkCount;

// A template because the restart point is either a frame number or a label. With limit 3 and the
// counter at 0, the checks finding 0, 1 and 2 add one and replay, and the check finding 3 runs
// `then`.
template <class Restart>
clip::Step replayed(const clip::Counter& counter, int limit, clip::Steps then, Restart restart) {
    // The reset goes in front of the caller's steps, so they already see 0 and the next counted
    // clip on the same counter starts afresh.
    then.insert(then.begin(), clip::zero(counter));
    return clip::ifCount(counter, limit, std::move(then),
                         {clip::add(counter), clip::playFrom(std::move(restart))});
}
} // namespace

clip::Step afterPasses(int limit, clip::Steps then, int restart) {
    return replayed(loops, limit, std::move(then), restart);
}

clip::Step afterPasses(clip::Counter counter, int limit, clip::Steps then, int restart) {
    return replayed(counter, limit, std::move(then), restart);
}

clip::Step afterPasses(int limit, clip::Steps then, std::string restart) {
    return replayed(loops, limit, std::move(then), std::move(restart));
}

clip::Step talkLoop(int limit) {
    return afterPasses(limit, {clip::stopSound(CradleweeBaby2Sounds::SOUND_TALK)}, "continuetalk");
}

clip::Step talkRepeats(int limit) {
    return afterPasses(limit, {}, "continuetalk");
}

clip::Step hint(std::string wish) {
    return clip::with<Level>([wish = std::move(wish)](Level& l, Clip&) { l.showHint(wish); });
}

// The bubble is put on the wish first and moved second, the same order as in rufoHint.
clip::Step hint(std::string wish, double x, double y) {
    return clip::with<Level>([wish = std::move(wish), x, y](Level& l, Clip&) {
        l.showHint(wish);
        l.setHintPos(x, y);
    });
}

clip::Step rufoHint(std::string wish) {
    return clip::with<Level>([wish = std::move(wish)](Level& l, Clip&) { l.showHint(l.asker("M"), wish); });
}

clip::Step rufoHint(std::string wish, double x, double y) {
    return clip::with<Level>([wish = std::move(wish), x, y](Level& l, Clip&) {
        l.showHint(l.asker("M"), wish);
        l.setHintPos(l.asker("M"), x, y);
    });
}

clip::Step childTo(std::string path, int frame) {
    return [path = std::move(path), frame](Clip& c) { c.mc(path).gotoAndStop(frame); };
}

clip::Step childTo(std::string path, std::string label) {
    return [path = std::move(path), label = std::move(label)](Clip& c) { c.mc(path).gotoAndStop(label); };
}

clip::Step childPlaying(std::string path, int frame) {
    return [path = std::move(path), frame](Clip& c) { c.mc(path).gotoAndPlay(frame); };
}

clip::Step childShown(std::string path, bool shown) {
    return [path = std::move(path), shown](Clip& c) { c.mc(path).visible = shown; };
}

ClipRow repeating(std::string symbol, int testFrame, clip::Counter counter, int limit, int orUp) {
    ClipRow row{std::move(symbol),
                {{testFrame, {afterPasses(std::move(counter), limit, {clip::holderTo(1)})}}}};
    row.orUp = orUp;
    return row;
}

clip::Step nuviWaitsAgain() {
    return clip::with<Level>([](Level& l, Clip&) { l.restartWait(l.nuvi()); });
}

// The list is built on the first call and lives to the end of the program, so callers may keep the
// reference.
const std::vector<int>& heroineSounds() {
    using S = CradleweeBaby2Sounds;
    static const std::vector<int> ids{S::SOUND_SOB, S::SOUND_LAUGH, S::SOUND_TENSED, S::SOUND_WATCH,
                                      S::SOUND_CLAP};
    return ids;
}

} // namespace cw::cradleweebaby2::nursery
