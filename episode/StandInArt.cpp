#include "episode/StandInArt.hpp"

#include "episode/EpisodeSettings.hpp"

#include "runtime/library/Symbol.hpp"

#include <map>
#include <memory>

namespace cw {
namespace {

rt::Placement text(int id, const std::string& name, const std::string& value, double y, double size,
                   rt::Color color) {
    rt::Placement p;
    p.id = id;
    p.name = name;
    // 600 wide from x 100, the line is centred on the 800-wide page; its height follows the type
    // size, 26 giving 40.
    p.text = rt::TextFieldDef{value, 600, size + 14, size, color, "center", false};
    p.x = 100, p.y = y;
    // Keeps the text from taking taps.
    p.mouseEnabled = false;
    return p;
}

rt::Placement button(int id, const std::string& name, double x, double y) {
    rt::Placement p;
    p.id = id;
    p.name = name;
    p.symbol = "standInButton";
    p.x = x, p.y = y;
    return p;
}

rt::Symbol buttonSymbol() {
    rt::Symbol s;
    s.name = "standInButton";
    s.hasLook = true;
    s.look.shape = rt::ShapeKind::RoundRect;
    s.look.fill = {255, 228, 204, 255};
    s.look.stroke = {200, 150, 110, 255};
    s.look.strokeWidth = 2;
    // The box is centred on its origin, so a placement gives the button's middle: standInWin at
    // 250, 330 covers x 180 to 320 and y 305 to 355.
    s.look.box = {-70, -25, 140, 50};
    s.look.caption = "{name}";
    s.buttonMode = true;
    // Makes the button itself the target of a tap, whose name StandIn::onDown compares.
    s.mouseChildren = false;
    return s;
}

rt::Symbol pageSymbol(const std::string& levelClass) {
    rt::Symbol s;
    s.name = standInClassName(levelClass);
    s.hasLook = true;
    s.look.shape = rt::ShapeKind::Rect;
    s.look.fill = {255, 255, 255, 255};
    s.look.stroke = {255, 228, 204, 255};
    s.look.strokeWidth = 12;
    s.look.box = {0, 0, 800, 480};
    s.placements = {text(0, "standInTitle", levelClass, 100, 26, {51, 51, 68, 255}),
                    text(1, "standInNote", "stand-in level: no play here", 150, 16, {119, 119, 136, 255}),
                    button(2, "standInWin", 250, 330), button(3, "standInLose", 550, 330),
                    button(4, "standInReplay", 400, 410)};
    // The page has a single frame, and everything on it belongs to that frame.
    for (auto& p : s.placements)
        p.from = 1, p.to = 1;
    return s;
}

} // namespace

std::string standInClassName(const std::string& levelClass) {
    return "StandIn_" + levelClass;
}

rt::LibraryPtr standInLevelArt(const EpisodeSettings& settings) {
    static std::map<std::string, rt::LibraryPtr> built;
    // A reference into the cache: the first call creates a null entry, and the assignment at the
    // end fills it. Later calls with the same episode name get that library, even if their level
    // rows differ.
    rt::LibraryPtr& art = built[settings.name];
    if (art) return art;
    auto library = std::make_shared<rt::Library>();
    library->module = settings.name + " stand-in levels";
    library->file = "(built in)";
    library->symbols.emplace("standInButton", buttonSymbol());
    // Several level rows may share a class name; its page is built once.
    for (const LevelEntry& entry : settings.levels)
        if (!library->symbols.count(standInClassName(entry.className)))
            library->symbols.emplace(standInClassName(entry.className), pageSymbol(entry.className));
    art = library;
    return art;
}

} // namespace cw
