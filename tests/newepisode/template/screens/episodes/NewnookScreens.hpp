/*
 * Gives each Newnook screen a type of its own, so that it can be registered by name and built from
 * nothing but the statics. The constructors fetch the shared row from screensOfNewnook() and pass
 * it to the base class; the first one to run causes the row to be built. The classes add no fields
 * or overrides, so a change to buttons, frames or sounds belongs in the row and a change of
 * behaviour in the base.
 */
#pragma once
// The screen classes of Newnook, thin over the shared screen kinds: each is its kind with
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

class Welcome_Newnook final : public WelcomeScreen {
public:
    explicit Welcome_Newnook(EpisodeStatics& s) : WelcomeScreen(screensOfNewnook(), s) {}
};

class Tutorial_Newnook final : public TutorialCard {
public:
    explicit Tutorial_Newnook(EpisodeStatics& s) : TutorialCard(screensOfNewnook(), s) {}
};

class Instruction_Newnook final : public InstructionScreen {
public:
    explicit Instruction_Newnook(EpisodeStatics& s) : InstructionScreen(screensOfNewnook(), s) {}
};

class CreditScreen_Newnook final : public CreditScreen {
public:
    explicit CreditScreen_Newnook(EpisodeStatics& s) : CreditScreen(screensOfNewnook(), s) {}
};

class PauseScreen_Newnook final : public PauseScreen {
public:
    explicit PauseScreen_Newnook(EpisodeStatics& s) : PauseScreen(screensOfNewnook(), s) {}
};

class YouWin_Newnook final : public WonScreen {
public:
    explicit YouWin_Newnook(EpisodeStatics& s) : WonScreen(screensOfNewnook(), s) {}
};

class YouLose_Newnook final : public LostScreen {
public:
    explicit YouLose_Newnook(EpisodeStatics& s) : LostScreen(screensOfNewnook(), s) {}
};

class ExitScreen_Newnook final : public ExitPopup {
public:
    explicit ExitScreen_Newnook(EpisodeStatics& s) : ExitPopup(screensOfNewnook(), s) {}
};

// Takes the music part of the row and not the whole of it; the base class is the same as for the
// effects toggle below.
class SoundSymbol_Newnook final : public SoundToggle {
public:
    explicit SoundSymbol_Newnook(EpisodeStatics& s) : SoundToggle(screensOfNewnook().music, s) {}
};

// Differs from the music toggle only in the part of the row it is given.
class SoundSymbol1_Newnook final : public SoundToggle {
public:
    explicit SoundSymbol1_Newnook(EpisodeStatics& s) : SoundToggle(screensOfNewnook().effects, s) {}
};

// Passes the statics by address, where the other classes here pass a reference.
class NVLogo_Newnook final : public LinkClip {
public:
    explicit NVLogo_Newnook(EpisodeStatics& s) : LinkClip(screensOfNewnook().logo, &s) {}
};

} // namespace cw
