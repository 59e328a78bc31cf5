#include "LevelClips.hpp"

#include "Playnook.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/SoundController.hpp"

#include "runtime/ClassSpace.hpp"

#include <algorithm>
#include <cctype>
#include <deque>

namespace cw {

namespace {

// The scripts and pose tables live for the run: the classes built from them may be created any time.
std::deque<ClipScript>& scripts() {
    static std::deque<ClipScript> all;
    return all;
}
std::deque<std::vector<PoseRow>>& poseTables() {
    static std::deque<std::vector<PoseRow>> all;
    return all;
}

// The frame numbers of "7", "5-9" or a label of the clip (none when the clip lacks it).
std::vector<int> framesOf(const rt::MovieClip& clip, const std::string& where) {
    if (where.empty() || !std::isdigit(static_cast<unsigned char>(where[0]))) {
        const int frame = clip.frameOfLabel(where);
        return frame ? std::vector<int>{frame} : std::vector<int>{};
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

ClipScript& ClipShelf::add(const std::string& symbol) {
    ClipScript& script = scripts().emplace_back();
    script.symbol = symbol;
    add(symbol, [&script] { return std::make_shared<ScriptedClip>(script, Playnook::statics()); });
    return script;
}

void ClipShelf::add(const std::string& symbol, std::function<std::shared_ptr<rt::DisplayObject>()> factory) {
    rt::ClassSpace::shared().registerClass(symbol, std::move(factory), library_);
}

void appendAction(ClipScript& script, int frame, std::function<void(ScriptedClip&)> action) {
    auto& slot = script.frames[frame];
    if (!slot) {
        slot = std::move(action);
        return;
    }
    slot = [before = std::move(slot), after = std::move(action)](ScriptedClip& clip) {
        before(clip);
        after(clip);
    };
}

std::vector<int> allBut(const std::vector<int>& set, int kept) {
    std::vector<int> stops;
    std::copy_if(set.begin(), set.end(), std::back_inserter(stops), [kept](int id) { return id != kept; });
    return stops;
}

PoseClip::PoseClip(const std::vector<PoseRow>& rows) : rows_(rows) {}

PoseClip::~PoseClip() = default;

void PoseClip::construct() {
    for (const auto& row : rows_)
        for (const auto& where : row.frames)
            for (int frame : framesOf(*this, where))
                addFrameScript(frame, [this, &row] {
                    if (row.rests) stop();
                    if (const auto& sounds = Playnook::statics().soundController)
                        for (int id : row.stops)
                            sounds->stopSound(id);
                });
}

void addPoseClip(ClipShelf& shelf, const std::string& symbol, std::vector<PoseRow> rows) {
    const auto& table = poseTables().emplace_back(std::move(rows));
    shelf.add(symbol, [&table] { return std::make_shared<PoseClip>(table); });
}

} // namespace cw
