#include "app/InstancePath.hpp"

#include "app/TextPieces.hpp"

#include "runtime/library/PrintableText.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>

namespace app {
namespace {

// Calls `each` with every name of the path, views into it, until it returns false; a path ending in a dot
// has a last, empty name.
template <class Each> void forEachName(const std::string& path, Each each) {
    bool going = true;
    forEachPiece(path, '.', [&](std::string_view name) { going = going && each(name); });
    if (going && !path.empty() && path.back() == '.') each(std::string_view(path).substr(path.size()));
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
    bool emptyName = false;
    forEachName(path, [&](std::string_view name) { return !(emptyName = name.empty()); });
    return emptyName ? "empty name in instance path " + rt::quotedExcerpt(path) : std::string();
}

Resolved resolvePath(const std::string& path) {
    rt::DisplayObject* at = &rt::Stage::current();
    std::optional<std::string_view> missing; // the first name not found, a view into the path
    forEachName(path, [&](std::string_view name) {
        rt::DisplayObject* next = findBelow(*at, name);
        if (!next) missing = name;
        at = next;
        return next != nullptr;
    });
    if (!missing) return {at, {}};
    const auto walked = static_cast<std::size_t>(missing->data() - path.data()); // the names found, and a dot
    return {nullptr, "no " + rt::quotedExcerpt(*missing) + " below " +
                         (walked == 0 ? std::string("the stage") : path.substr(0, walked - 1))};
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
