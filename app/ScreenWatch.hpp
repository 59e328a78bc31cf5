#pragma once
// The main screen: the set of names of the stage's and the host's direct children. A change of that set
// is a screen change (for --shots and the monkey's list of screens).

#include <memory>
#include <set>
#include <string>

namespace rt {
class DisplayObject;
}

namespace app {

using Screen = std::set<std::string>;

// Runtime-made names ("instance12") are replaced by the clip's symbol name, so that a screen built afresh
// is the same screen.
std::string screenName(rt::DisplayObject& object);
Screen mainScreen(const rt::DisplayObject* host);
std::string describe(const Screen& screen);

class ScreenWatch {
public:
    explicit ScreenWatch(std::weak_ptr<rt::DisplayObject> host) : host_(std::move(host)) {}

    // True when the main screen differs from the last check; the first check is a change.
    bool changed();
    const Screen& screen() const { return screen_; }
    // A name that entered at the last change (for file names), or "screen" when names only left.
    const std::string& entered() const { return entered_; }

private:
    std::weak_ptr<rt::DisplayObject> host_;
    Screen screen_;
    std::string entered_;
    bool first_ = true;
};

} // namespace app
