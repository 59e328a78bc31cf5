/*
 * Gives the shared screen kinds constructors that take nothing but the statics, which is the form
 * ScreenRegistrar::add needs to create them. Each screen hands the whole episode table to its
 * kind, and the kind picks its own row from it, as SettingScreen does with episode.setting. The
 * two toggles instead receive their row directly. The table comes from a function, so it is ready
 * whenever the first of these objects is built.
 */
#pragma once
// The screen classes of Cookaroo, thin over the shared screen kinds: each is its kind with
// this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/EpisodeEntries.hpp"
#include "screens/ExitPopup.hpp"
#include "screens/InstructionScreen.hpp"
#include "screens/LostScreen.hpp"
#include "screens/PauseScreen.hpp"
#include "screens/SettingScreen.hpp"
#include "screens/SoundToggle.hpp"
#include "screens/TutorialCard.hpp"
#include "screens/WelcomeScreen.hpp"
#include "screens/WonScreen.hpp"

namespace cw {

class Welcome_Cookaroo final : public WelcomeScreen {
public:
    explicit Welcome_Cookaroo(EpisodeStatics& s) : WelcomeScreen(screensOfCookaroo(), s) {}
};

// The card's frame follows currentLevel through the row's cardFrames; a level missing there leaves
// the card stopped where it stands.
class Tutorial_Cookaroo final : public TutorialCard {
public:
    explicit Tutorial_Cookaroo(EpisodeStatics& s) : TutorialCard(screensOfCookaroo(), s) {}
};

class Instruction_Cookaroo final : public InstructionScreen {
public:
    explicit Instruction_Cookaroo(EpisodeStatics& s) : InstructionScreen(screensOfCookaroo(), s) {}
};

class CreditScreen_Cookaroo final : public CreditScreen {
public:
    explicit CreditScreen_Cookaroo(EpisodeStatics& s) : CreditScreen(screensOfCookaroo(), s) {}
};

class SettingScreen_Cookaroo final : public SettingScreen {
public:
    explicit SettingScreen_Cookaroo(EpisodeStatics& s) : SettingScreen(screensOfCookaroo(), s) {}
};

class PauseScreen_Cookaroo final : public PauseScreen {
public:
    explicit PauseScreen_Cookaroo(EpisodeStatics& s) : PauseScreen(screensOfCookaroo(), s) {}
};

// Runs the youWin row, including its star rating, its laugh cycle and its single return to the
// menu.
class YouWin_Cookaroo final : public WonScreen {
public:
    explicit YouWin_Cookaroo(EpisodeStatics& s) : WonScreen(screensOfCookaroo(), s) {}
};

class YouLose_Cookaroo final : public LostScreen {
public:
    explicit YouLose_Cookaroo(EpisodeStatics& s) : LostScreen(screensOfCookaroo(), s) {}
};

class ExitScreen_Cookaroo final : public ExitPopup {
public:
    explicit ExitScreen_Cookaroo(EpisodeStatics& s) : ExitPopup(screensOfCookaroo(), s) {}
};

// The class name does not show the kind; the music row does. It makes the toggle answer to s1 and
// s2 and write musicOff.
class SoundSymbol_Cookaroo final : public SoundToggle {
public:
    explicit SoundSymbol_Cookaroo(EpisodeStatics& s) : SoundToggle(screensOfCookaroo().music, s) {}
};

// With the effects row the same code answers to s3 and s4 and writes soundOff, so the two toggles
// do not disturb each other's flag.
class SoundSymbol1_Cookaroo final : public SoundToggle {
public:
    explicit SoundSymbol1_Cookaroo(EpisodeStatics& s) : SoundToggle(screensOfCookaroo().effects, s) {}
};

} // namespace cw
