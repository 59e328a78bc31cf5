/*
 * Joins the shared screen kinds to this episode's data, so that each class can be built from the
 * episode statics alone. A constructor fetches the row through screensOfCradlewee1() and passes
 * it, or one part of it, to the base together with the statics. The classes add no fields and
 * override nothing, so a change in behaviour belongs in the row or in the shared kind.
 */
#pragma once
// The screen classes of Cradlewee1, thin over the shared screen kinds: each is its kind
// with this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/EpisodeEntries.hpp"
#include "screens/ExitPopup.hpp"
#include "screens/InstructionScreen.hpp"
#include "screens/LinkClip.hpp"
#include "screens/LostScreen.hpp"
#include "screens/PauseScreen.hpp"
#include "screens/SettingScreen.hpp"
#include "screens/SoundToggle.hpp"
#include "screens/TutorialCard.hpp"
#include "screens/WelcomeScreen.hpp"
#include "screens/WonScreen.hpp"

namespace cw {

class Welcome_Cradlewee1 final : public WelcomeScreen {
public:
    explicit Welcome_Cradlewee1(EpisodeStatics& s) : WelcomeScreen(screensOfCradlewee1(), s) {}
};

class Tutorial_Cradlewee1 final : public TutorialCard {
public:
    explicit Tutorial_Cradlewee1(EpisodeStatics& s) : TutorialCard(screensOfCradlewee1(), s) {}
};

class Instruction_Cradlewee1 final : public InstructionScreen {
public:
    explicit Instruction_Cradlewee1(EpisodeStatics& s) : InstructionScreen(screensOfCradlewee1(), s) {}
};

class CreditScreen_Cradlewee1 final : public CreditScreen {
public:
    explicit CreditScreen_Cradlewee1(EpisodeStatics& s) : CreditScreen(screensOfCradlewee1(), s) {}
};

class SettingScreen_Cradlewee1 final : public SettingScreen {
public:
    explicit SettingScreen_Cradlewee1(EpisodeStatics& s) : SettingScreen(screensOfCradlewee1(), s) {}
};

class PauseScreen_Cradlewee1 final : public PauseScreen {
public:
    explicit PauseScreen_Cradlewee1(EpisodeStatics& s) : PauseScreen(screensOfCradlewee1(), s) {}
};

class YouWin_Cradlewee1 final : public WonScreen {
public:
    explicit YouWin_Cradlewee1(EpisodeStatics& s) : WonScreen(screensOfCradlewee1(), s) {}
};

class YouLose_Cradlewee1 final : public LostScreen {
public:
    explicit YouLose_Cradlewee1(EpisodeStatics& s) : LostScreen(screensOfCradlewee1(), s) {}
};

class ExitScreen_Cradlewee1 final : public ExitPopup {
public:
    explicit ExitScreen_Cradlewee1(EpisodeStatics& s) : ExitPopup(screensOfCradlewee1(), s) {}
};

// Takes the music part of the row, while SoundSymbol1 takes the effects part. Both parts go to the
// same base constructor, so swapping them would cross the two switches without a word from the
// compiler.
class SoundSymbol_Cradlewee1 final : public SoundToggle {
public:
    explicit SoundSymbol_Cradlewee1(EpisodeStatics& s) : SoundToggle(screensOfCradlewee1().music, s) {}
};

class SoundSymbol1_Cradlewee1 final : public SoundToggle {
public:
    explicit SoundSymbol1_Cradlewee1(EpisodeStatics& s) : SoundToggle(screensOfCradlewee1().effects, s) {}
};

// LinkClip takes the statics by pointer where the other bases take a reference; the address of s
// is passed, so here the pointer is never null.
class NVLogo_Cradlewee1 final : public LinkClip {
public:
    explicit NVLogo_Cradlewee1(EpisodeStatics& s) : LinkClip(screensOfCradlewee1().logo, &s) {}
};

} // namespace cw
