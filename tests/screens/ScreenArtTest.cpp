// The stand-in art and the screens' rows agree: every screen the episode's document creates has a row
// and a library symbol, every child path and label that a row's steps use exists there, and every
// screen of every episode can be built, armed, run through its timed cues and clips, and disarmed
// without a single report of a missing name; the settings and pause panels hold their buttons whole, and
// the end screens leave the host's back button's corner free.

#include "ScreenFixture.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/LibraryLoader.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/ScreenRegistry.hpp"

#include <functional>
#include <set>

namespace cwtest {
namespace {

const cw::ScreenRow* rowOf(const cw::EpisodeScreens& e, cw::ScreenKind kind) {
    switch (kind) {
    case cw::ScreenKind::Welcome:
        return &e.welcome;
    case cw::ScreenKind::Tutorial:
        return &e.tutorial;
    case cw::ScreenKind::Instruction:
        return &e.instruction;
    case cw::ScreenKind::Setting:
        return &e.setting;
    case cw::ScreenKind::Credits:
        return &e.credits;
    case cw::ScreenKind::YouWin:
        return &e.youWin;
    case cw::ScreenKind::YouLose:
        return &e.youLose;
    case cw::ScreenKind::Pause:
        return &e.pause;
    case cw::ScreenKind::Exit:
        return &e.exit;
    case cw::ScreenKind::Container:
        return nullptr;
    }
    return nullptr;
}

bool usesChild(cw::Op op) {
    using cw::Op;
    return op == Op::ToFrame || op == Op::PlayFrom || op == Op::NextFrame || op == Op::Hide ||
           op == Op::Show || op == Op::HideWithoutLinks || op == Op::FrameFromFlag;
}

// Every step list of a row.
std::vector<const cw::Steps*> stepLists(const cw::ScreenRow& s) {
    std::vector<const cw::Steps*> lists{&s.init, &s.remove};
    for (const auto& [name, list] : s.taps)
        lists.push_back(&list);
    for (const auto& [frame, list] : s.frames)
        lists.push_back(&list);
    for (const auto& [name, list] : s.callbacks)
        lists.push_back(&list);
    for (const auto& cue : s.listen.counter.cues)
        lists.push_back(&cue.steps);
    return lists;
}

// The symbol of the child at a dotted path of `symbol` (any frame), or null.
const rt::Symbol* symbolAt(const rt::Library& lib, const rt::Symbol* symbol, const std::string& path) {
    std::size_t from = 0;
    while (symbol && from <= path.size()) {
        const std::size_t dot = path.find('.', from);
        const std::string step = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        const rt::Symbol* next = nullptr;
        for (const auto& p : symbol->placements)
            if (p.name == step && !p.symbol.empty()) next = lib.symbol(p.symbol);
        symbol = next;
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return symbol;
}

class Art : public ScreenFixture, public ::testing::WithParamInterface<cw::EpisodeId> {
protected:
    // Builds each of the episode's screens of those kinds on the stage, lets `frames` pass, hands it to
    // `look`, and takes it down again.
    void onScreens(cw::EpisodeDocument& d, std::initializer_list<cw::ScreenKind> kinds, int frames,
                   const std::function<void(cw::Screen&)>& look) {
        for (cw::ScreenKind kind : kinds) {
            auto it = d.settings().screenClasses.find(kind);
            if (it == d.settings().screenClasses.end()) continue;
            SCOPED_TRACE(it->second);
            auto screen = std::dynamic_pointer_cast<cw::Screen>(make(it->second));
            ASSERT_TRUE(screen);
            rt::Stage::current().addChild(screen);
            screen->init();
            ticks(frames);
            look(*screen);
            screen->remove();
            rt::Stage::current().removeChild(screen.get());
        }
    }
};

TEST_P(Art, EveryNameTheRowsUseIsInTheLibrary) {
    cw::EpisodeDocument& d = start(GetParam(), false);
    const cw::EpisodeScreens& rows = cw::screensOf(GetParam());
    rt::LibraryPtr lib = rt::ClassSpace::shared().libraryOf(d.settings().name);
    ASSERT_TRUE(lib);
    for (cw::ScreenKind kind :
         {cw::ScreenKind::Welcome, cw::ScreenKind::Tutorial, cw::ScreenKind::Instruction,
          cw::ScreenKind::Setting, cw::ScreenKind::Credits, cw::ScreenKind::YouWin, cw::ScreenKind::YouLose,
          cw::ScreenKind::Pause, cw::ScreenKind::Exit}) {
        const cw::ScreenRow& screen = *rowOf(rows, kind);
        SCOPED_TRACE(std::string(cw::screenKindName(kind)));
        ASSERT_EQ(screen.present, d.settings().has(kind)); // the row and the document agree on the screens
        if (!screen.present) continue;
        const std::string& symbolName = d.settings().screenClass(kind);
        const rt::Symbol* symbol = lib->symbol(symbolName);
        ASSERT_TRUE(symbol) << symbolName;
        std::vector<std::string> paths;
        for (const cw::Steps* list : stepLists(screen))
            for (const cw::Step& step : *list) {
                if (!usesChild(step.op) || step.optional) continue;
                paths.push_back(step.path);
                if (step.label.empty()) continue;
                const rt::Symbol* target = symbolAt(*lib, symbol, step.path);
                ASSERT_TRUE(target) << step.path;
                EXPECT_TRUE(target->labels.count(step.label)) << step.path << " lacks label " << step.label;
            }
        if (!screen.rating.clip.empty()) paths.push_back(screen.rating.clip);
        if (!screen.listen.hand.empty()) paths.push_back(screen.listen.hand);
        if (kind == cw::ScreenKind::YouWin || kind == cw::ScreenKind::YouLose) paths.push_back("finalScore");
        if (kind == cw::ScreenKind::Exit)
            paths.insert(paths.end(), {"blackPatch", "exitpopup.btnYes", "exitpopup.btnNo"});
        for (const std::string& missing : rt::checkNames(*lib, symbolName, paths, {}))
            ADD_FAILURE() << missing;
        int frames = 1;
        for (const auto& [level, frame] : screen.cardFrames)
            frames = std::max(frames, frame);
        EXPECT_GE(symbol->frames, frames);
    }
    for (const cw::LinkRow& link : rows.links)
        EXPECT_TRUE(lib->symbol(link.symbol)) << link.symbol;
    for (const cw::ClipRow& clip : rows.clips)
        EXPECT_TRUE(lib->symbol(clip.symbol)) << clip.symbol;
    if (!rows.logo.symbol.empty())
        for (const auto& missing : rt::checkNames(*lib, rows.logo.symbol, {"btnLogo"}, {}))
            ADD_FAILURE() << missing;
}

// Each screen built on the stage on its own: init, 220 frames of cues and clips, remove.
TEST_P(Art, EveryScreenRunsItsInitCuesAndRemoveWithoutAMissingName) {
    cw::EpisodeDocument& d = start(GetParam(), false);
    for (const auto& [kind, className] : d.settings().screenClasses) {
        SCOPED_TRACE(className);
        auto screen = std::dynamic_pointer_cast<cw::Screen>(make(className));
        ASSERT_TRUE(screen);
        rt::Stage::current().addChild(screen);
        screen->init();
        // The document starts these scenes as it shows the screens.
        if (className == "YouLose_Playnook") screen->mc("animbaby.inbaby").gotoAndPlay(2);
        if (className == "YouWin_Kinouting") screen->mc("rufo.innerRufo").gotoAndPlay(2);
        ticks(220);
        screen->remove();
        rt::Stage::current().removeChild(screen.get());
    }
}

// Whether the shown node or a shown part of it writes a caption (under its box).
bool captioned(rt::DisplayObject& node) {
    if (!node.visible) return false;
    if (auto* clip = node.asMovieClip(); clip && clip->look() && !clip->look()->caption.empty()) return true;
    if (auto* children = node.asContainer())
        for (const auto& child : children->children())
            if (captioned(*child)) return true;
    return false;
}

// The shown buttons (toggles too) below `node`, by name, with the stage box each takes with its caption.
void buttonsBelow(rt::DisplayObject& node, std::vector<std::pair<std::string, rt::Rect>>& out) {
    if (!node.visible) return;
    auto* clip = node.asMovieClip();
    if (clip && clip->buttonMode) {
        rt::Rect box = node.getBounds(nullptr);
        if (captioned(node)) box.height += 24; // the caption's line under the box
        out.emplace_back(node.name, box);
        return;
    }
    if (auto* children = node.asContainer())
        for (const auto& child : children->children())
            buttonsBelow(*child, out);
}

// A button on the settings or pause panel lies wholly on it, its caption too, or wholly off it: never
// across its edge, where a child reads it as half on the screen behind.
TEST_P(Art, ButtonsLieWhollyOnTheirPanelOrOffIt) {
    cw::EpisodeDocument& d = start(GetParam(), false);
    onScreens(d, {cw::ScreenKind::Setting, cw::ScreenKind::Pause}, 2, [](cw::Screen& screen) {
        auto* panel = screen.getChildByName("settingPanel");
        if (!panel) panel = screen.getChildByName("pausePanel");
        ASSERT_TRUE(panel);
        const rt::Rect on = panel->getBounds(nullptr);
        std::vector<std::pair<std::string, rt::Rect>> buttons;
        buttonsBelow(screen, buttons);
        for (const auto& [name, b] : buttons)
            EXPECT_TRUE(on.intersected(b) == b || !on.intersects(b))
                << name << " at " << b.x << "," << b.y << " " << b.width << "x" << b.height
                << " across the panel's edge";
    });
}

// The shown pictures below `node` (a background that spans the stage aside), with their stage boxes.
void picturesBelow(rt::DisplayObject& node, std::vector<std::pair<std::string, rt::Rect>>& out) {
    if (!node.visible) return;
    if (auto* clip = node.asMovieClip(); clip && clip->look() && clip->look()->paint) {
        const rt::Rect box = node.getBounds(nullptr);
        if (box.width < 800 && (!clip->look()->emoji.empty() || clip->look()->shape != rt::ShapeKind::None))
            out.emplace_back(node.name, box);
    }
    if (auto* children = node.asContainer())
        for (const auto& child : children->children())
            picturesBelow(*child, out);
}

// The host's back button stands over every episode screen in the top-left corner: the won and lost
// screens draw nothing under it, where it would hide a picture.
TEST_P(Art, EndScreensDrawNothingUnderTheHostsBackButton) {
    const rt::LibraryLoadResult host = rt::loadLibrary(CW_SOURCE_DIR "/assets/host/library.json");
    ASSERT_TRUE(host.ok());
    const rt::Symbol* button = host.library->symbol("backButton");
    ASSERT_TRUE(button && button->hasLook);
    rt::Rect back = button->look.box;
    back.x += 50, back.y += 50; // where the host places it
    cw::EpisodeDocument& d = start(GetParam(), false);
    onScreens(d, {cw::ScreenKind::YouWin, cw::ScreenKind::YouLose}, 30, [&](cw::Screen& screen) {
        std::vector<std::pair<std::string, rt::Rect>> pictures;
        picturesBelow(screen, pictures);
        for (const auto& [name, b] : pictures)
            EXPECT_FALSE(b.intersects(back))
                << name << " at " << b.x << "," << b.y << " under the back button";
    });
}

INSTANTIATE_TEST_SUITE_P(Episodes, Art, ::testing::ValuesIn(cw::ALL_EPISODES),
                         [](const auto& info) { return std::string(cw::episodeName(info.param)); });

} // namespace
} // namespace cwtest
