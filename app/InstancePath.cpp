#include "app/InstancePath.hpp"

#include "app/TextPieces.hpp"

#include "runtime/library/PrintableText.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/Stage.hpp"

#include <algorithm>
#include <deque>

namespace app {
namespace {

std::vector<std::string> split(const std::string& path) {
    std::vector<std::string> names;
    forEachPiece(path, '.', [&](std::string_view name) { names.emplace_back(name); });
    if (!path.empty() && path.back() == '.') names.emplace_back();
    return names;
}

rt::DisplayObject* findBelow(const rt::DisplayObject& from, const std::string& name) {
    std::deque<const rt::DisplayObject*> queue{&from};
    while (!queue.empty()) {
        const rt::DisplayObjectContainer* c = queue.front()->asContainer();
        queue.pop_front();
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
    std::string walked = "the stage";
    for (const auto& name : split(path)) {
        rt::DisplayObject* next = findBelow(*at, name);
        if (!next) return {nullptr, "no " + rt::quotedExcerpt(name) + " below " + walked};
        walked = walked == "the stage" ? name : walked + "." + name;
        at = next;
    }
    return {at, {}};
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
