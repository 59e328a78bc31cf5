#pragma once
// Small builders for the parts of a settings row that follow the episodes' naming rules.

#include "episode/EpisodeSettings.hpp"

#include "runtime/Fwd.hpp"
#include "sound/SoundCatalogue.hpp"

#include <initializer_list>
#include <memory>
#include <string>

namespace cw {

// Screen class names: the kind and the episode joined by an underscore (Welcome_Sample,
// SettingScreen_Sample ...), or with the episode first (Demo_Welcome), where the exit popup keeps
// the usual order (ExitScreen_Demo).
std::map<ScreenKind, std::string> screenClassNames(const std::string& episode, bool episodeFirst,
                                                   std::initializer_list<ScreenKind> kinds);

// Levels 1 to count built by Step1_<episode> ... Stepcount_<episode>, each with its own card.
std::vector<LevelEntry> numberedLevels(const std::string& episode, int count);

// Levels 1 to count to the catalogue's MUSIC_INGAME1 ... MUSIC_INGAMEcount, and the screens' three tracks.
void setTracks(EpisodeSettings& row, const SoundCatalogue& catalogue, int count);

// The part of a row that follows from the episode's names and catalogue: class names, screens, the
// sound controller, and numbered levels with an in-game track each.
template <class Controller>
EpisodeSettings episodeRow(const std::string& name, const std::string& containerClass,
                           const std::string& levelBaseClass, std::initializer_list<ScreenKind> screens,
                           bool episodeFirst, int levels) {
    EpisodeSettings s;
    s.name = name;
    s.containerClass = containerClass;
    s.levelBaseClass = levelBaseClass;
    s.screenClasses = screenClassNames(name, episodeFirst, screens);
    s.makeSoundController = [](rt::LibraryPtr library) { return std::make_shared<Controller>(library); };
    s.maxLevel = s.playerLevels = levels;
    s.levels = numberedLevels(name, levels);
    setTracks(s, Controller::table(), levels);
    return s;
}

// The swaps of the episodes whose instruction and credits take the welcome's place (numbers 1 to 7);
// only what the welcome's swap removes differs between them.
std::map<int, SwapRule> replacingSwaps(std::vector<ScreenKind> welcomeRemoves);

// clearGraphics rules of the episodes whose welcome, won and lost screens have an off frame: those go to
// frame 2 (after their remove() where callsRemove) and stop the music; the card silences the music, the
// instruction screen stops it. welcomeStops: effects the welcome's removal stops besides.
std::map<ScreenKind, ClearRule> offFrameClearRules(bool callsRemove, std::vector<int> welcomeStops);

// clearGraphics rules that call remove() on the welcome, won and lost screens before they go.
std::map<ScreenKind, ClearRule> removingClearRules();

// The hint-form family's defaults, set right after episodeRow: the level form, the pause flag set in
// main, no pointer over the lost screen, the level's track asked again on a replay, resume at 80/80. A
// hint-form row lists only where it differs from these.
void hintFormDefaults(EpisodeSettings& row);

// Screen states of the episodes whose instruction, settings and credits lie over the welcome.
StateNames overlayStates();
// Screen states of the episodes whose instruction and credits take the welcome's place.
StateNames replacingStates();

} // namespace cw
