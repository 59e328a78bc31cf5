#pragma once
// The screen classes of CradleweeBaby2, thin over the shared screen kinds: each is its kind
// with this episode's row.

#include "screens/CreditScreen.hpp"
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

// The row of this episode's screens (CradleweeBaby2ScreenData.cpp).
const EpisodeScreens& cradleweeBaby2Screens();
void registerCradleweeBaby2Screens(EpisodeStatics& statics, const rt::LibraryPtr& library);

class Welcome_CradleweeBaby2 final : public WelcomeScreen {
public:
    explicit Welcome_CradleweeBaby2(EpisodeStatics& s) : WelcomeScreen(cradleweeBaby2Screens(), s) {}
};

class Tutorial_CradleweeBaby2 final : public TutorialCard {
public:
    explicit Tutorial_CradleweeBaby2(EpisodeStatics& s) : TutorialCard(cradleweeBaby2Screens(), s) {}
};

class Instruction_CradleweeBaby2 final : public InstructionScreen {
public:
    explicit Instruction_CradleweeBaby2(EpisodeStatics& s) : InstructionScreen(cradleweeBaby2Screens(), s) {}
};

class CreditScreen_CradleweeBaby2 final : public CreditScreen {
public:
    explicit CreditScreen_CradleweeBaby2(EpisodeStatics& s) : CreditScreen(cradleweeBaby2Screens(), s) {}
};

class SettingScreen_CradleweeBaby2 final : public SettingScreen {
public:
    explicit SettingScreen_CradleweeBaby2(EpisodeStatics& s) : SettingScreen(cradleweeBaby2Screens(), s) {}
};

class PauseScreen_CradleweeBaby2 final : public PauseScreen {
public:
    explicit PauseScreen_CradleweeBaby2(EpisodeStatics& s) : PauseScreen(cradleweeBaby2Screens(), s) {}
};

class YouWin_CradleweeBaby2 final : public WonScreen {
public:
    explicit YouWin_CradleweeBaby2(EpisodeStatics& s) : WonScreen(cradleweeBaby2Screens(), s) {}
};

class YouLose_CradleweeBaby2 final : public LostScreen {
public:
    explicit YouLose_CradleweeBaby2(EpisodeStatics& s) : LostScreen(cradleweeBaby2Screens(), s) {}
};

class SoundSymbol_CradleweeBaby2 final : public SoundToggle {
public:
    explicit SoundSymbol_CradleweeBaby2(EpisodeStatics& s) : SoundToggle(cradleweeBaby2Screens().music, s) {}
};

class SoundSymbol1_CradleweeBaby2 final : public SoundToggle {
public:
    explicit SoundSymbol1_CradleweeBaby2(EpisodeStatics& s)
        : SoundToggle(cradleweeBaby2Screens().effects, s) {}
};

class NVLogo_CradleweeBaby2 final : public LinkClip {
public:
    explicit NVLogo_CradleweeBaby2(EpisodeStatics& s) : LinkClip(cradleweeBaby2Screens().logo, &s) {}
};

} // namespace cw
