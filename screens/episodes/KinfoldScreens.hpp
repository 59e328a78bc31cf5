/*
 * Supplies the types that registerKinfoldScreens passes as template arguments, one for each symbol
 * name. Registration itself calls screensOfKinfold(), so the row already exists when a registered
 * class is constructed, and each constructor gets a reference to that same object. The row is
 * const; what varies at run time comes in through the caller's EpisodeStatics. There is no
 * settings class, in step with the row, which leaves its setting part unfilled.
 */
#pragma once
// The screen classes of Kinfold, thin over the shared screen kinds: each is its kind with
// this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/EpisodeEntries.hpp"
#include "screens/ExitPopup.hpp"
#include "screens/InstructionScreen.hpp"
#include "screens/LinkClip.hpp"
#include "screens/LostScreen.hpp"
#include "screens/PauseScreen.hpp"
#include "screens/SoundToggle.hpp"
#include "screens/TutorialCard.hpp"
#include "screens/WelcomeScreen.hpp"
#include "screens/WonScreen.hpp"

namespace cw {

class Welcome_Kinfold final : public WelcomeScreen {
public:
    explicit Welcome_Kinfold(EpisodeStatics& s) : WelcomeScreen(screensOfKinfold(), s) {}
};

// One class serves the level cards: the row's tutorial part is built from levelCards(4).
class Tutorial_Kinfold final : public TutorialCard {
public:
    explicit Tutorial_Kinfold(EpisodeStatics& s) : TutorialCard(screensOfKinfold(), s) {}
};

class Instruction_Kinfold final : public InstructionScreen {
public:
    explicit Instruction_Kinfold(EpisodeStatics& s) : InstructionScreen(screensOfKinfold(), s) {}
};

class CreditScreen_Kinfold final : public CreditScreen {
public:
    explicit CreditScreen_Kinfold(EpisodeStatics& s) : CreditScreen(screensOfKinfold(), s) {}
};

class PauseScreen_Kinfold final : public PauseScreen {
public:
    explicit PauseScreen_Kinfold(EpisodeStatics& s) : PauseScreen(screensOfKinfold(), s) {}
};

class YouWin_Kinfold final : public WonScreen {
public:
    explicit YouWin_Kinfold(EpisodeStatics& s) : WonScreen(screensOfKinfold(), s) {}
};

class YouLose_Kinfold final : public LostScreen {
public:
    explicit YouLose_Kinfold(EpisodeStatics& s) : LostScreen(screensOfKinfold(), s) {}
};

class ExitScreen_Kinfold final : public ExitPopup {
public:
    explicit ExitScreen_Kinfold(EpisodeStatics& s) : ExitPopup(screensOfKinfold(), s) {}
};

class SoundSymbol_Kinfold final : public SoundToggle {
public:
    explicit SoundSymbol_Kinfold(EpisodeStatics& s) : SoundToggle(screensOfKinfold().music, s) {}
};

// Its part of the row has onLevel 100, against 50 for the music toggle.
class SoundSymbol1_Kinfold final : public SoundToggle {
public:
    explicit SoundSymbol1_Kinfold(EpisodeStatics& s) : SoundToggle(screensOfKinfold().effects, s) {}
};

// The logo part's symbol string equals this class name and the name it is registered under; rename
// all three together.
class NVLogo_Kinfold final : public LinkClip {
public:
    explicit NVLogo_Kinfold(EpisodeStatics& s) : LinkClip(screensOfKinfold().logo, &s) {}
};

} // namespace cw
