/*
 * Names a type for each Kinouting screen, so the registrar can tell them apart while they share
 * the base classes' code. Each constructor fetches the episode's row and forwards the statics.
 * Movement between clips and screens goes through strings in the row, so the loops of the won and
 * lost screens are changed there and not here.
 */
#pragma once
// The screen classes of Kinouting, thin over the shared screen kinds: each is its kind
// with this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/EpisodeEntries.hpp"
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

class Welcome_Kinouting final : public WelcomeScreen {
public:
    explicit Welcome_Kinouting(EpisodeStatics& s) : WelcomeScreen(screensOfKinouting(), s) {}
};

class Tutorial_Kinouting final : public TutorialCard {
public:
    explicit Tutorial_Kinouting(EpisodeStatics& s) : TutorialCard(screensOfKinouting(), s) {}
};

class Instruction_Kinouting final : public InstructionScreen {
public:
    explicit Instruction_Kinouting(EpisodeStatics& s) : InstructionScreen(screensOfKinouting(), s) {}
};

class CreditScreen_Kinouting final : public CreditScreen {
public:
    explicit CreditScreen_Kinouting(EpisodeStatics& s) : CreditScreen(screensOfKinouting(), s) {}
};

class SettingScreen_Kinouting final : public SettingScreen {
public:
    explicit SettingScreen_Kinouting(EpisodeStatics& s) : SettingScreen(screensOfKinouting(), s) {}
};

class PauseScreen_Kinouting final : public PauseScreen {
public:
    explicit PauseScreen_Kinouting(EpisodeStatics& s) : PauseScreen(screensOfKinouting(), s) {}
};

// Frame 40 of the plane clip calls planeGone, which sets flag to 1 and so opens the counter's
// gate. At count 60 the cue sets cnt and flag back to 0 and plays the throw again from frame 2.
class YouWin_Kinouting final : public WonScreen {
public:
    explicit YouWin_Kinouting(EpisodeStatics& s) : WonScreen(screensOfKinouting(), s) {}
};

class YouLose_Kinouting final : public LostScreen {
public:
    explicit YouLose_Kinouting(EpisodeStatics& s) : LostScreen(screensOfKinouting(), s) {}
};

class SoundSymbol_Kinouting final : public SoundToggle {
public:
    explicit SoundSymbol_Kinouting(EpisodeStatics& s) : SoundToggle(screensOfKinouting().music, s) {}
};

// Both toggles have onLevel 80 here, and neither sets appliesWhenBuilt, unlike those of Kinfold
// and Kinmuddle.
class SoundSymbol1_Kinouting final : public SoundToggle {
public:
    explicit SoundSymbol1_Kinouting(EpisodeStatics& s) : SoundToggle(screensOfKinouting().effects, s) {}
};

class NVLogo_Kinouting final : public LinkClip {
public:
    explicit NVLogo_Kinouting(EpisodeStatics& s) : LinkClip(screensOfKinouting().logo, &s) {}
};

} // namespace cw
