/*
 * Builds the settings row that the shared episode flow reads for this episode. episodeRow() must
 * come first, since it creates the whole row from the class names and the screen list; the
 * assignments after it set single fields on top. Cradlewee1::settings() keeps the result in a
 * static, so a change made here reaches the document, the container and the module alike.
 */
#include "Cradlewee1Settings.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/SettingsBuilders.hpp"
#include "sound/SoundController_Cradlewee1.hpp"

namespace cw::cradlewee1 {

EpisodeSettings cradlewee1Settings() {
    using K = ScreenKind;
    using S = Cradlewee1Sounds;
    EpisodeSettings s =
        episodeRow<SoundController_Cradlewee1>("Cradlewee1", "Container_Cradlewee1", "Step_Cradlewee1",
                                               {K::Welcome, K::Tutorial, K::Instruction, K::Setting,
                                                K::Credits, K::YouWin, K::YouLose, K::Pause, K::Exit},
                                               false, 4);

    s.hasLinkSwitch = false; // its screens show their link items unconditionally

    s.states = overlayStates();

    // The keys are 1 and 4 to 7, with no entry for 2 or 3. The last entry alone spells out the two
    // trailing flags.
    s.swaps = {{1, {K::Welcome, {K::Instruction, K::Credits, K::YouWin, K::YouLose}}},
               {4, {K::Tutorial, {K::Welcome, K::Container}}},
               {5, {K::Container, {K::Welcome, K::Tutorial}}},
               {6, {K::YouWin, {K::Tutorial, K::Container}}},
               {7, {K::YouLose, {K::Tutorial, K::Container}, false, true}}};

    // The same four screens as in entry 1 of the swaps, in another order.
    s.welcomeSwapWhenHeld = {K::YouWin, K::Instruction, K::YouLose, K::Credits};
    s.welcomeStops = StopAt::BeforeInit;

    s.lostStops = StopAt::BeforeInit;

    s.levelStartMusic = LevelMusicAtStart::OnReplay;
    // Names the field that marks a replay, which OnReplay above depends on. The popup in
    // cradlewee1KitRow() uses the same field, so the two must change together.
    s.replayMark = &EpisodeStatics::isReplay;
    s.sendsLevelViews = true;

    s.forwards = Forward::Down | Forward::Enter | Forward::Move | Forward::Out | Forward::Over | Forward::Up;

    s.pauseMarks = true;
    s.resumeClick = S::SOUND_SELECTION;

    // The container comes ahead of the four screens. Instruction, Setting, Credits, Pause and Exit
    // are not in this list.
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    s.clearRules = removingClearRules();

    s.score.kept = ScoreRecord::Kept::ScoreArr;
    // Scores are kept in ScoreArr, so that group has to be reset too, or old scores would outlast
    // a reset.
    s.resetGroups = Reset::ScoreArr | Reset::Star;

    s.screenClick = S::SOUND_SELECTION;
    s.instructionBackCloses = true;
    return s;
}

} // namespace cw::cradlewee1
