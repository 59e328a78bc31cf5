#include "app/autoplay/ScreenName.hpp"

#include "app/InstancePath.hpp"
#include "app/autoplay/LevelView.hpp"
#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "episode/kit/LevelKit.hpp"

#include "runtime/DisplayObject.hpp"

namespace app::autoplay {
namespace {

// The player level a level number belongs to (the party's scenes share one), and whether it is the
// player level's first scene.
int playerLevel(const cw::EpisodeDocument& doc, int number, bool& first) {
    const cw::LevelEntry* entry = doc.settings().level(number);
    first = true;
    if (!entry) return number;
    for (const auto& e : doc.settings().levels)
        if (e.playerLevel == entry->playerLevel) {
            first = e.number == number;
            break;
        }
    return entry->playerLevel;
}

std::string levelName(const cw::EpisodeDocument& doc) {
    bool first = true;
    const int number = doc.statics().currentLevel;
    std::string name = "level" + std::to_string(playerLevel(doc, number, first));
    if (!first) name += "-scene" + std::to_string(number);
    return name;
}

// The episode's screen on top of its others: an overlay (pause, the exit question) over the level.
std::string episodeScreen(cw::EpisodeDocument& doc) {
    const std::pair<const std::shared_ptr<cw::Screen>*, const char*> screens[] = {
        {&doc.exitScreen, "exit"},  {&doc.pauseScreen, "pause"},    {&doc.youWin, "won"},
        {&doc.youLose, "lost"},     {&doc.tutorial, "card"},        {&doc.instruction, "instructions"},
        {&doc.setting, "settings"}, {&doc.creditScreen, "credits"}, {&doc.welcome, "welcome"},
    };
    const auto& children = doc.children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const rt::DisplayObject* child = it->get();
        for (const auto& [slot, name] : screens)
            if (*slot && slot->get() == child) {
                const std::string what = name;
                if (what == "card" || what == "pause") return levelName(doc) + "-" + what;
                return what;
            }
        if (doc.container && doc.container.get() == child) {
            LevelView level = LevelView::running();
            bool first = true;
            const std::string player =
                "level" + std::to_string(playerLevel(doc, doc.statics().currentLevel, first));
            if (!level) return doc.container->step ? player + "-stand-in" : std::string();
            // The popup ends the player level, whichever of its scenes shows it.
            if (level.kit().popupAtRest()) return player + "-popup";
            return levelName(doc);
        }
    }
    return {};
}

bool shows(const char* path) {
    const rt::DisplayObject* object = resolvePath(path).object;
    return object && object->effectivelyVisible();
}

} // namespace

std::string userScreenName() {
    if (cw::EpisodeDocument* doc = LevelView::document()) {
        const std::string screen = episodeScreen(*doc);
        return screen.empty() ? screen : doc->settings().name + "-" + screen;
    }
    // The host's instances: its exit popup, its splash's bar display, its menu of thumbnails.
    if (shows("exitpopup")) return "host-exit";
    if (shows("bar.bar")) return "host-splash";
    if (shows("btn_Games")) return "host-menu";
    return {};
}

} // namespace app::autoplay
