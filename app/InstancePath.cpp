#include "app/InstancePath.hpp"

#include "app/TextPieces.hpp"

#include "runtime/library/PrintableText.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

namespace app {
namespace {

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> names;
    forEachPiece(path, '.', [&](std::string_view name) { names.emplace_back(name); });
    if (!path.empty() && path.back() == '.') names.emplace_back();
    return names;
}

// The first object of that name breadth-first below `from`. The queue's room is kept from one lookup to
// the next: the automatic player looks paths up in every gap.
rt::DisplayObject* findBelow(const rt::DisplayObject& from, std::string_view name) {
    static std::vector<const rt::DisplayObject*> queue;
    queue.clear();
    queue.push_back(&from);
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const rt::DisplayObjectContainer* c = queue[next]->asContainer();
        if (!c) continue;
        for (const auto& child : c->children()) {
            if (child->name == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

} // namespace

std::string checkPath(const std::string& path) {
    if (path.empty()) return "empty instance path";
    for (const auto& name : split(path)) {
        if (name.empty()) return "empty name in instance path " + rt::quotedExcerpt(path);
    }
    return {};
}

Resolved resolvePath(const std::string& path) {
    rt::DisplayObject* at = &rt::Stage::current();
    std::size_t found = 0, walked = 0; // names found, and the length of the path they make
    std::string_view missing;
    bool lost = false;
    const auto step = [&](std::string_view name) {
        if (lost) return;
        rt::DisplayObject* next = findBelow(*at, name);
        if (!next) {
            lost = true;
            missing = name;
            return;
        }
        at = next;
        ++found;
        walked = static_cast<std::size_t>(name.data() - path.data()) + name.size();
    };
    forEachPiece(path, '.', step);
    if (!path.empty() && path.back() == '.')
        step(std::string_view(path).substr(path.size())); // a last, empty name
    if (!lost) return {at, {}};
    return {nullptr, "no " + rt::quotedExcerpt(missing) + " below " +
                         (found == 0 ? std::string("the stage") : path.substr(0, walked))};
}

rt::Rect visibleStageBounds(const rt::DisplayObject& object) {
    rt::Rect b = object.getBounds(nullptr);
    if (b.empty()) return {};
    const double l = std::max(b.x, 0.0), t = std::max(b.y, 0.0);
    const double r = std::min(b.x + b.width, rt::Stage::WIDTH),
                 bt = std::min(b.y + b.height, rt::Stage::HEIGHT);
    if (r <= l || bt <= t) return {};
    return {l, t, r - l, bt - t};
}

} // namespace app
