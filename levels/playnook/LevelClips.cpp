#include "LevelClips.hpp"

#include "Playnook.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cctype>
#include <deque>

namespace cw::playnook {

namespace {

std::deque<ClipRow>& rows() {
    static std::deque<ClipRow> all; // the module is never unloaded: rows outlive every clip
    return all;
}

// The frame numbers of "7", "5-9" or a label of the symbol (none when it lacks it).
std::vector<int> framesOf(const rt::Symbol& symbol, const std::string& where) {
    if (where.empty() || !std::isdigit(static_cast<unsigned char>(where[0]))) {
        auto it = symbol.labels.find(where);
        return it == symbol.labels.end() ? std::vector<int>{} : std::vector<int>{it->second};
    }
    const auto dash = where.find('-');
    const int first = std::stoi(where.substr(0, dash));
    const int last = dash == std::string::npos ? first : std::stoi(where.substr(dash + 1));
    std::vector<int> frames;
    for (int f = first; f <= last; ++f)
        frames.push_back(f);
    return frames;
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

std::vector<int> allBut(const std::vector<int>& set, int kept) {
    std::vector<int> stops;
    std::copy_if(set.begin(), set.end(), std::back_inserter(stops), [kept](int id) { return id != kept; });
    return stops;
}

void addPoseClip(ClipShelf& shelf, const std::string& symbol, const std::vector<PoseRow>& poses) {
    ClipRow row{symbol, {}};
    if (const rt::Symbol* art = shelf.library() ? shelf.library()->symbol(symbol) : nullptr)
        for (const auto& pose : poses)
            for (const auto& where : pose.frames)
                for (int frame : framesOf(*art, where)) {
                    clip::Steps steps;
                    if (pose.rests) steps.push_back(clip::stop());
                    steps.push_back(clip::stopSounds(pose.stops));
                    row.frames[frame] = std::move(steps);
                }
    shelf.add(std::move(row));
}

} // namespace cw::playnook
