/*
 * Reduces what is on show to a set of names and reports when that set differs from the one seen at
 * the previous check. Being a set, it ignores the order of children and counts equal names once,
 * so a second child of the same name is no change.
 */
#include "app/ScreenWatch.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/Symbol.hpp"

#include <regex>

namespace app {

std::string screenName(rt::DisplayObject& object) {
    static const std::regex made("instance[0-9]+");
    if (!std::regex_match(object.name, made)) return object.name;
    const rt::MovieClip* clip = object.asMovieClip();
    if (clip && clip->symbol()) return clip->symbol()->name;
    return "instance";
}

Screen mainScreen(const rt::DisplayObject* host) {
    Screen screen;
    for (const auto& child : rt::Stage::current().children())
        screen.insert(screenName(*child));
    if (const rt::DisplayObjectContainer* c = host ? host->asContainer() : nullptr) {
        for (const auto& child : c->children())
            screen.insert(screenName(*child));
    }
    return screen;
}

std::string describe(const Screen& screen) {
    std::string out;
    for (const auto& name : screen)
        out += (out.empty() ? "" : " ") + name;
    return out.empty() ? "(empty)" : out;
}

bool ScreenWatch::changed() {
    // If the host is gone, the set holds the stage's children alone.
    auto host = host_.lock();
    Screen now = mainScreen(host.get());
    if (!first_ && now == screen_) return false;
    first_ = false;
    entered_ = "screen";
    // Names come in sorted order: from {a, b} to {b, c, d} the entered name is "c".
    for (const auto& name : now) {
        if (!screen_.count(name)) {
            entered_ = name;
            break;
        }
    }
    screen_ = std::move(now);
    return true;
}

} // namespace app
