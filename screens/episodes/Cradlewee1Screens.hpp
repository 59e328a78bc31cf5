#pragma once
// The screen classes of Cradlewee1, thin over the shared screen kinds: each is its kind
// with this episode's row.

#include "screens/CreditScreen.hpp"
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

#include "runtime/Fwd.hpp"

namespace cw {

struct EpisodeScreens;

// The row of this episode's screens (Cradlewee1ScreenData.cpp).
const EpisodeScreens& cradlewee1Screens();
void registerCradlewee1Screens(EpisodeStatics& statics, const rt::LibraryPtr& library);

class Welcome_Cradlewee1 final : public WelcomeScreen {
public:
    explicit Welcome_Cradlewee1(EpisodeStatics& s) : WelcomeScreen(cradlewee1Screens(), s) {}
};

class Tutorial_Cradlewee1 final : public TutorialCard {
public:
    explicit Tutorial_Cradlewee1(EpisodeStatics& s) : TutorialCard(cradlewee1Screens(), s) {}
};

class Instruction_Cradlewee1 final : public InstructionScreen {
public:
    explicit Instruction_Cradlewee1(EpisodeStatics& s) : InstructionScreen(cradlewee1Screens(), s) {}
};

class CreditScreen_Cradlewee1 final : public CreditScreen {
public:
    explicit CreditScreen_Cradlewee1(EpisodeStatics& s) : CreditScreen(cradlewee1Screens(), s) {}
};

class SettingScreen_Cradlewee1 final : public SettingScreen {
public:
    explicit SettingScreen_Cradlewee1(EpisodeStatics& s) : SettingScreen(cradlewee1Screens(), s) {}
};

class PauseScreen_Cradlewee1 final : public PauseScreen {
public:
    explicit PauseScreen_Cradlewee1(EpisodeStatics& s) : PauseScreen(cradlewee1Screens(), s) {}
};

class YouWin_Cradlewee1 final : public WonScreen {
public:
    explicit YouWin_Cradlewee1(EpisodeStatics& s) : WonScreen(cradlewee1Screens(), s) {}
};

class YouLose_Cradlewee1 final : public LostScreen {
public:
    explicit YouLose_Cradlewee1(EpisodeStatics& s) : LostScreen(cradlewee1Screens(), s) {}
};

class ExitScreen_Cradlewee1 final : public ExitPopup {
public:
    explicit ExitScreen_Cradlewee1(EpisodeStatics& s) : ExitPopup(cradlewee1Screens(), s) {}
};

class SoundSymbol_Cradlewee1 final : public SoundToggle {
public:
    explicit SoundSymbol_Cradlewee1(EpisodeStatics& s) : SoundToggle(cradlewee1Screens().music, s) {}
};

class SoundSymbol1_Cradlewee1 final : public SoundToggle {
public:
    explicit SoundSymbol1_Cradlewee1(EpisodeStatics& s) : SoundToggle(cradlewee1Screens().effects, s) {}
};

class NVLogo_Cradlewee1 final : public LinkClip {
public:
    explicit NVLogo_Cradlewee1(EpisodeStatics& s) : LinkClip(cradlewee1Screens().logo, &s) {}
};

} // namespace cw
