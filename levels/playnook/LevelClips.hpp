#pragma once
// The registration of the nursery levels' clip classes: rows of clip steps (episode/clip/ClipSteps.hpp)
// kept for the run, classes of the module's own, and pose clips, whose labelled frames each stop their
// character's mood sounds but the one the pose keeps.
//
//     using L = Step1_Playnook;
//     shelf.add({"bodyBaby3_4laugh_185",
//                {{1, {add(&L::laughCount)}},
//                 {11, {ifCount(&L::laughCount, 2, {zero(&L::laughCount), call(&L::laughDone)},
//                 {playFrom(1)})}}}});

#include "episode/clip/ClipSteps.hpp"
#include "episode/clip/PoseRows.hpp"

#include "runtime/Fwd.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cw::playnook {

class ClipShelf {
public:
    explicit ClipShelf(rt::LibraryPtr library) : library_(std::move(library)) {}
    // The ancestor the rows added from now on serve where they name none of their own (serving()).
    void serve(int up, ClassTest serves, Depths elsewhere = {}) {
        up_ = up;
        serves_ = serves;
        elsewhere_ = std::move(elsewhere);
    }
    // A row registered as its symbol's clip class; a row made empty may take its steps until the first
    // clip of it is built.
    ClipRow& add(ClipRow row);
    ClipRow& add(const std::string& symbol);
    // A clip class of the caller's for `symbol`.
    void add(const std::string& symbol, std::function<std::shared_ptr<rt::DisplayObject>()> factory);
    const rt::LibraryPtr& library() const { return library_; }

private:
    rt::LibraryPtr library_;
    int up_ = 0;
    ClassTest serves_ = nullptr;
    Depths elsewhere_;
};

// Registers `symbol` as a pose clip with these rows (episode/clip/PoseRows.hpp); a symbol missing from the
// library registers with no action.
void addPoseClip(ClipShelf& shelf, const std::string& symbol, const std::vector<clip::PoseRow>& rows);

} // namespace cw::playnook
