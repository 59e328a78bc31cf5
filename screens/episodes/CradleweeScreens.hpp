/*
 * Turns the shared screen kinds into the types this episode registers, each one built from nothing
 * but the episode statics. The constructors look the row up themselves through
 * screensOfCradlewee(), which returns the same object on every call, so the screens agree on one
 * set of data. The sound toggles and the logo read a single member of it.
 */
#pragma once
// The screen classes of Cradlewee, thin over the shared screen kinds: each is its kind
// with this episode's row.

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

class Welcome_Cradlewee final : public WelcomeScreen {
public:
    explicit Welcome_Cradlewee(EpisodeStatics& s) : WelcomeScreen(screensOfCradlewee(), s) {}
};

class Tutorial_Cradlewee final : public TutorialCard {
public:
    explicit Tutorial_Cradlewee(EpisodeStatics& s) : TutorialCard(screensOfCradlewee(), s) {}
};

class Instruction_Cradlewee final : public InstructionScreen {
public:
    explicit Instruction_Cradlewee(EpisodeStatics& s) : InstructionScreen(screensOfCradlewee(), s) {}
};

class CreditScreen_Cradlewee final : public CreditScreen {
public:
    explicit CreditScreen_Cradlewee(EpisodeStatics& s) : CreditScreen(screensOfCradlewee(), s) {}
};

class PauseScreen_Cradlewee final : public PauseScreen {
public:
    explicit PauseScreen_Cradlewee(EpisodeStatics& s) : PauseScreen(screensOfCradlewee(), s) {}
};

class YouWin_Cradlewee final : public WonScreen {
public:
    explicit YouWin_Cradlewee(EpisodeStatics& s) : WonScreen(screensOfCradlewee(), s) {}
};

class YouLose_Cradlewee final : public LostScreen {
public:
    explicit YouLose_Cradlewee(EpisodeStatics& s) : LostScreen(screensOfCradlewee(), s) {}
};

class ExitScreen_Cradlewee final : public ExitPopup {
public:
    explicit ExitScreen_Cradlewee(EpisodeStatics& s) : ExitPopup(screensOfCradlewee(), s) {}
};

// The row gives music an on level of 40 and sets appliesWhenBuilt, so building this toggle already
// applies the volume, before any tap.
class SoundSymbol_Cradlewee final : public SoundToggle {
public:
    explicit SoundSymbol_Cradlewee(EpisodeStatics& s) : SoundToggle(screensOfCradlewee().music, s) {}
};

// Same kind with the effects part, whose on level is 100; it too applies its volume on being
// built.
class SoundSymbol1_Cradlewee final : public SoundToggle {
public:
    explicit SoundSymbol1_Cradlewee(EpisodeStatics& s) : SoundToggle(screensOfCradlewee().effects, s) {}
};

// Hands over the address of s, as LinkClip asks for a pointer to the statics instead of a
// reference.
class NVLogo_Cradlewee final : public LinkClip {
public:
    explicit NVLogo_Cradlewee(EpisodeStatics& s) : LinkClip(screensOfCradlewee().logo, &s) {}
};

} // namespace cw
