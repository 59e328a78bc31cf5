/*
 * Joins the shared screen behaviour to Kinmuddle's data at the moment of construction.
 * screensOfKinmuddle() returns a const reference to a function-local static, so all the classes
 * here start from one row that lasts until the program ends. None of them declares a field or an
 * override, so once the constructor has run, the base class does all the work. The statics come
 * from the caller, which keeps ownership of them.
 */
#pragma once
// The screen classes of Kinmuddle, thin over the shared screen kinds: each is its kind with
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

class Welcome_Kinmuddle final : public WelcomeScreen {
public:
    explicit Welcome_Kinmuddle(EpisodeStatics& s) : WelcomeScreen(screensOfKinmuddle(), s) {}
};

class Tutorial_Kinmuddle final : public TutorialCard {
public:
    explicit Tutorial_Kinmuddle(EpisodeStatics& s) : TutorialCard(screensOfKinmuddle(), s) {}
};

class Instruction_Kinmuddle final : public InstructionScreen {
public:
    explicit Instruction_Kinmuddle(EpisodeStatics& s) : InstructionScreen(screensOfKinmuddle(), s) {}
};

class CreditScreen_Kinmuddle final : public CreditScreen {
public:
    explicit CreditScreen_Kinmuddle(EpisodeStatics& s) : CreditScreen(screensOfKinmuddle(), s) {}
};

class PauseScreen_Kinmuddle final : public PauseScreen {
public:
    explicit PauseScreen_Kinmuddle(EpisodeStatics& s) : PauseScreen(screensOfKinmuddle(), s) {}
};

class YouWin_Kinmuddle final : public WonScreen {
public:
    explicit YouWin_Kinmuddle(EpisodeStatics& s) : WonScreen(screensOfKinmuddle(), s) {}
};

class YouLose_Kinmuddle final : public LostScreen {
public:
    explicit YouLose_Kinmuddle(EpisodeStatics& s) : LostScreen(screensOfKinmuddle(), s) {}
};

// The row builds this question with SOUND_CLICK, while the episode's general click is
// SOUND_SELECTION.
class ExitScreen_Kinmuddle final : public ExitPopup {
public:
    explicit ExitScreen_Kinmuddle(EpisodeStatics& s) : ExitPopup(screensOfKinmuddle(), s) {}
};

// Takes the music part, with onLevel 40; SoundSymbol1_Kinmuddle takes effects, with 100.
// Exchanging the two parts would still compile, as both have the same type.
class SoundSymbol_Kinmuddle final : public SoundToggle {
public:
    explicit SoundSymbol_Kinmuddle(EpisodeStatics& s) : SoundToggle(screensOfKinmuddle().music, s) {}
};

class SoundSymbol1_Kinmuddle final : public SoundToggle {
public:
    explicit SoundSymbol1_Kinmuddle(EpisodeStatics& s) : SoundToggle(screensOfKinmuddle().effects, s) {}
};

class NVLogo_Kinmuddle final : public LinkClip {
public:
    explicit NVLogo_Kinmuddle(EpisodeStatics& s) : LinkClip(screensOfKinmuddle().logo, &s) {}
};

} // namespace cw
