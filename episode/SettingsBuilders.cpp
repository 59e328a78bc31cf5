/*
 * Fills the repeated parts of an episode's settings row. episodeRow chains the class names, the
 * numbered levels and the tracks; the swap, clear and state tables are returned by value, so a row
 * can take one and change its own copy.
 */
#include "episode/SettingsBuilders.hpp"

namespace cw {

namespace {
// The stem of a class name, which differs from screenKindName's word: Setting is "SettingScreen"
// here and "setting" there. Container has no stem, so listing it among the kinds would give a bare
// "_Sample".
std::string kindClassName(ScreenKind kind) {
    switch (kind) {
    case ScreenKind::Welcome:
        return "Welcome";
    case ScreenKind::Tutorial:
        return "Tutorial";
    case ScreenKind::Instruction:
        return "Instruction";
    case ScreenKind::Setting:
        return "SettingScreen";
    case ScreenKind::Credits:
        return "CreditScreen";
    case ScreenKind::YouWin:
        return "YouWin";
    case ScreenKind::YouLose:
        return "YouLose";
    case ScreenKind::Pause:
        return "PauseScreen";
    case ScreenKind::Exit:
        return "ExitScreen";
    case ScreenKind::Container:
        return "";
    }
    return "";
}
} // namespace

std::map<ScreenKind, std::string> screenClassNames(const std::string& episode, bool episodeFirst,
                                                   std::initializer_list<ScreenKind> kinds) {
    std::map<ScreenKind, std::string> names;
    for (ScreenKind kind : kinds) {
        const std::string k = kindClassName(kind);
        // With Demo, Pause becomes Demo_PauseScreen when the episode goes first and
        // PauseScreen_Demo when not; Exit takes the second form either way.
        names[kind] = episodeFirst && kind != ScreenKind::Exit ? episode + "_" + k : k + "_" + episode;
    }
    return names;
}

// Row number, player level and card number are all n here; an episode with several scenes to a
// player level has to change them afterwards. A count of 0 gives an empty list.
std::vector<LevelEntry> numberedLevels(const std::string& episode, int count) {
    std::vector<LevelEntry> levels;
    for (int n = 1; n <= count; ++n) {
        LevelEntry entry;
        entry.number = n;
        entry.className = "Step" + std::to_string(n) + "_" + episode;
        entry.playerLevel = n;
        entry.card = n;
        levels.push_back(entry);
    }
    return levels;
}

void setTracks(EpisodeSettings& row, const SoundCatalogue& catalogue, int count) {
    // Writes only levels 1 to count; tracks already set for higher levels stay.
    for (int level = 1; level <= count; ++level)
        row.levelMusic[level] = catalogue.musicId("MUSIC_INGAME" + std::to_string(level));
    row.musicWelcome = catalogue.musicId("MUSIC_WELCOME");
    row.musicWon = catalogue.musicId("MUSIC_YOUWIN");
    row.musicLost = catalogue.musicId("MUSIC_GAMEOVER");
}

std::map<int, SwapRule> replacingSwaps(std::vector<ScreenKind> welcomeRemoves) {
    using K = ScreenKind;
    // Each entry is the swap's number, the screen it brings and the screens it removes. The card
    // (4) and the container (5) remove each other, so play can go back and forth between them.
    return {{1, {K::Welcome, std::move(welcomeRemoves)}},
            {2, {K::Instruction, {K::Welcome}}},
            {3, {K::Credits, {K::Welcome}}},
            {4, {K::Tutorial, {K::Welcome, K::Container}}},
            {5, {K::Container, {K::Welcome, K::Tutorial}}},
            {6, {K::YouWin, {K::Tutorial, K::Container}}},
            {7, {K::YouLose, {K::Tutorial, K::Container}, false, true}}};
}

std::map<ScreenKind, ClearRule> offFrameClearRules(bool callsRemove, std::vector<int> welcomeStops) {
    using K = ScreenKind;
    const ClearRule endScreen{.callsRemove = callsRemove, .toFrame2 = true, .stopsMusic = true};
    // Starts as a copy of the end screens' rule, so a change to that rule reaches the welcome too;
    // only the effects to stop are added.
    ClearRule welcome = endScreen;
    welcome.stops = std::move(welcomeStops);
    return {{K::Welcome, welcome},
            {K::YouLose, endScreen},
            {K::YouWin, endScreen},
            {K::Tutorial, {.silencesMusicIfChild = true}},
            {K::Instruction, {.stopsMusicIfChild = true}}};
}

std::map<ScreenKind, ClearRule> removingClearRules() {
    const ClearRule removed{.callsRemove = true};
    return {{ScreenKind::Welcome, removed}, {ScreenKind::YouLose, removed}, {ScreenKind::YouWin, removed}};
}

// Plain assignments: a row's own values for these fields must be written after this call, or they
// are overwritten.
void hintFormDefaults(EpisodeSettings& row) {
    row.form = LevelForm::Hint;
    row.mainSetsPauseFlag = true;
    row.lostShowsPointer = false;
    row.levelStartMusic = LevelMusicAtStart::OnReplay;
    row.resumeVolumes = {80, 80};
}

StateNames overlayStates() {
    // Closing the credits leads back to the settings, while closing the settings or the
    // instruction leads to the menu.
    return {.welcome = "menu",
            .instruction = "inst",
            .credits = "credit",
            .setting = "setting",
            .closeInstruction = "menu",
            .closeSetting = "menu",
            .closeCredits = "setting",
            .tutorial = "play",
            .level = "game",
            .won = "win",
            .lost = "lose",
            .pause = "pause",
            .resume = "game"};
}

StateNames replacingStates() {
    // The setting and close states are not named here and keep the defaults of StateNames.
    return {.welcome = "menu",
            .instruction = "play",
            .credits = "play",
            .tutorial = "play",
            .level = "play",
            .won = "play",
            .lost = "play",
            .pause = "pause",
            .resume = "play"};
}

} // namespace cw
