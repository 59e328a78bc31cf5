#pragma once
// The screen classes of Cookaroo, thin over the shared screen kinds: each is its kind with
// this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/ExitPopup.hpp"
#include "screens/InstructionScreen.hpp"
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

// The row of this episode's screens (CookarooScreenData.cpp).
const EpisodeScreens& cookarooScreens();
void registerCookarooScreens(EpisodeStatics& statics, const rt::LibraryPtr& library);

class Welcome_Cookaroo final : public WelcomeScreen {
public:
    explicit Welcome_Cookaroo(EpisodeStatics& s) : WelcomeScreen(cookarooScreens(), s) {}
};

class Tutorial_Cookaroo final : public TutorialCard {
public:
    explicit Tutorial_Cookaroo(EpisodeStatics& s) : TutorialCard(cookarooScreens(), s) {}
};

class Instruction_Cookaroo final : public InstructionScreen {
public:
    explicit Instruction_Cookaroo(EpisodeStatics& s) : InstructionScreen(cookarooScreens(), s) {}
};

class CreditScreen_Cookaroo final : public CreditScreen {
public:
    explicit CreditScreen_Cookaroo(EpisodeStatics& s) : CreditScreen(cookarooScreens(), s) {}
};

class SettingScreen_Cookaroo final : public SettingScreen {
public:
    explicit SettingScreen_Cookaroo(EpisodeStatics& s) : SettingScreen(cookarooScreens(), s) {}
};

class PauseScreen_Cookaroo final : public PauseScreen {
public:
    explicit PauseScreen_Cookaroo(EpisodeStatics& s) : PauseScreen(cookarooScreens(), s) {}
};

class YouWin_Cookaroo final : public WonScreen {
public:
    explicit YouWin_Cookaroo(EpisodeStatics& s) : WonScreen(cookarooScreens(), s) {}
};

class YouLose_Cookaroo final : public LostScreen {
public:
    explicit YouLose_Cookaroo(EpisodeStatics& s) : LostScreen(cookarooScreens(), s) {}
};

class ExitScreen_Cookaroo final : public ExitPopup {
public:
    explicit ExitScreen_Cookaroo(EpisodeStatics& s) : ExitPopup(cookarooScreens(), s) {}
};

class SoundSymbol_Cookaroo final : public SoundToggle {
public:
    explicit SoundSymbol_Cookaroo(EpisodeStatics& s) : SoundToggle(cookarooScreens().music, s) {}
};

class SoundSymbol1_Cookaroo final : public SoundToggle {
public:
    explicit SoundSymbol1_Cookaroo(EpisodeStatics& s) : SoundToggle(cookarooScreens().effects, s) {}
};

} // namespace cw
