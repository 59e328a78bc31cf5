/*
 * Keeps rows of clip steps in one store shared by the whole module and registers them as clip
 * classes in the shelf's library. Classes with a factory of their own skip the store, and pose
 * clips become rows first.
 */
#include "LevelClips.hpp"

#include "Playnook.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/library/Symbol.hpp"

#include <deque>

namespace cw::playnook {

namespace {

// A deque, because add() hands out references to its rows: appending leaves earlier elements where
// they are, which a vector would not promise.
std::deque<ClipRow>& rows() {
    static std::deque<ClipRow> all; // the module is never unloaded: rows outlive every clip
    return all;
}

} // namespace

ClipRow& ClipShelf::add(ClipRow row) {
    ClipRow& kept =
        rows().emplace_back(std::move(serving(up_, serves_, {std::move(row)}, elsewhere_).front()));
    registerClip(kept, Playnook::statics(), library_);
    return kept;
}

ClipRow& ClipShelf::add(const std::string& symbol) {
    return add(ClipRow{symbol, {}});
}

void ClipShelf::add(const std::string& symbol, std::function<std::shared_ptr<rt::DisplayObject>()> factory) {
    rt::ClassSpace::shared().registerClass(symbol, std::move(factory), library_);
}

void addPoseClip(ClipShelf& shelf, const std::string& symbol, const std::vector<clip::PoseRow>& poses) {
    const rt::Symbol* art = shelf.library() ? shelf.library()->symbol(symbol) : nullptr;
    shelf.add(art ? clip::poseClip(symbol, poses, art) : ClipRow{symbol, {}});
}

} // namespace cw::playnook
