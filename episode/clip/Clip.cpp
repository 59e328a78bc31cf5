/*
 * Turns rows of data into clip classes: registering a row hands the class space a factory, and the
 * clip it makes runs the row's steps as frame scripts. Steps act through the clip on a target, a
 * ClipTarget among its ancestors, and on the sound controller in the statics. Factories hold the
 * row and the statics by address, so both must outlive the registration.
 */
#include "episode/clip/Clip.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/clip/ClipTarget.hpp"
#include "sound/SoundController.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>

#include <deque>
#include <utility>

namespace cw {

Clip::Clip(const ClipRow& row, EpisodeStatics& statics) : row_(row), statics_(statics) {
    for (const auto& [frame, steps] : row_.frames)
        addFrameScript(frame, [this, &steps = steps] {
            const auto keep = shared(); // a step may take the clip off its holder
            rt::DisplayObjectContainer* target = findTarget();
            // The target is fixed and kept alive for the whole list, so a step that detaches the
            // clip does not lose it for the steps after. The previous one is saved and put back,
            // since a step may set off another frame script of this clip before it returns.
            rt::DisplayObjectContainer* outer = std::exchange(serving_, target);
            auto outerKept = std::exchange(servingKept_, target ? target->shared() : nullptr);
            run(steps);
            serving_ = outer;
            servingKept_ = std::move(outerKept);
        });
}

Clip::~Clip() = default;

void Clip::run(const clip::Steps& steps) {
    for (const auto& step : steps)
        step(*this);
}

// 1 is the parent, 2 the parent's parent; null when the chain ends sooner.
rt::DisplayObjectContainer* Clip::ancestor(int steps) const {
    rt::DisplayObjectContainer* at = parent();
    for (int i = 1; at && i < steps; ++i)
        at = at->parent();
    return at;
}

rt::DisplayObjectContainer* Clip::targetObject() const {
    // Outside a frame script nothing is fixed, so the search runs afresh from where the clip now
    // hangs.
    return serving_ ? serving_ : findTarget();
}

rt::DisplayObjectContainer* Clip::findTarget() const {
    rt::DisplayObjectContainer* at = targetAt(row_.up);
    // The second depth is tried only when the first gives no accepted target, for a clip that is
    // placed at two depths.
    if (!at && row_.orUp > 0) at = targetAt(row_.orUp);
    return at;
}

rt::DisplayObjectContainer* Clip::targetAt(int up) const {
    rt::DisplayObjectContainer* at = nullptr;
    // A positive depth is taken exactly; otherwise the nearest ClipTarget above is used. If the
    // row's serves test refuses that one, the search ends with null and does not climb further.
    if (up > 0) {
        at = ancestor(up);
    } else {
        for (at = parent(); at && !dynamic_cast<ClipTarget*>(at); at = at->parent()) {
        }
    }
    if (!dynamic_cast<ClipTarget*>(at)) return nullptr;
    return !row_.serves || row_.serves(*at) ? at : nullptr;
}

ClipTarget* Clip::target() const {
    return dynamic_cast<ClipTarget*>(targetObject());
}

rt::MovieClip* Clip::holder() const {
    return parent() ? parent()->asMovieClip() : nullptr;
}

SoundController* Clip::sound() const {
    return statics_.soundController.get();
}

void Clip::playSound(int id) const {
    // Without a sound controller the request is silently dropped.
    if (SoundController* s = sound()) s->playSound(id);
}

void Clip::stopSound(int id) const {
    if (SoundController* s = sound()) s->stopSound(id);
}

void registerClip(const ClipRow& row, EpisodeStatics& statics, const rt::LibraryPtr& library) {
    // A step on a frame the art's clip never reaches would never run. (A symbol the art lacks is no
    // fault: its row waits for art that places it.)
    const rt::Symbol* symbol = library ? library->symbol(row.symbol) : nullptr;
    // A symbol with no frames counts as having one. A row acting on frame 12 of a 10-frame symbol
    // is reported, yet still registered.
    if (symbol && lastActingFrame(row) > std::max(1, symbol->frames))
        rt::reportProblem("clip \"" + row.symbol + "\" has " + std::to_string(symbol->frames) +
                          " frames but acts on frame " + std::to_string(lastActingFrame(row)));
    EpisodeStatics* s = &statics;
    rt::ClassSpace::shared().registerClass(
        row.symbol, [&row, s] { return std::make_shared<Clip>(row, *s); }, library);
}

void registerClipTable(const std::vector<ClipRow>& rows, EpisodeStatics& statics,
                       const rt::LibraryPtr& library) {
    // The factories keep references to these very elements, so the vector must not grow, shrink or
    // go away afterwards.
    for (const ClipRow& row : rows)
        registerClip(row, statics, library);
}

void registerClips(std::vector<ClipRow> rows, EpisodeStatics& statics, const rt::LibraryPtr& library) {
    static std::deque<std::vector<ClipRow>> kept; // modules are never unloaded: rows outlive every clip
    // A deque does not move its elements when it grows at the end, so rows registered earlier stay
    // where their factories point.
    registerClipTable(kept.emplace_back(std::move(rows)), statics, library);
}

std::vector<ClipRow> serving(int up, ClassTest serves, std::vector<ClipRow> rows, const Depths& elsewhere) {
    for (ClipRow& row : rows) {
        // A row's own depth wins, then the one listed for its symbol, then the common one. With up
        // 2 and A listed at 3, a row A without a depth gets 3, other rows without one get 2, and a
        // row that says 1 keeps 1.
        if (auto at = elsewhere.find(row.symbol); at != elsewhere.end() && row.up == 0) row.up = at->second;
        if (row.up == 0) row.up = up;
        if (!row.serves) row.serves = serves;
    }
    return rows;
}

void servedBy(ClassTest serves, std::vector<ClipRow>& rows, const std::vector<std::string>& names) {
    // Replaces a test the row already has, where serving() only fills an empty one.
    for (ClipRow& row : rows)
        if (std::find(names.begin(), names.end(), row.symbol) != names.end()) row.serves = serves;
}

int lastActingFrame(const ClipRow& row) {
    // The frames are ordered by number, so the last key is the highest; 0 for a row without frames
    // never trips registerClip's check.
    return row.frames.empty() ? 0 : row.frames.rbegin()->first;
}

} // namespace cw
