#pragma once
// The screen classes of Kinmuddle, thin over the shared screen kinds: each is its kind with
// this episode's row.

#include "screens/CreditScreen.hpp"
#include "screens/ExitPopup.hpp"
#include "screens/InstructionScreen.hpp"
#include "screens/LinkClip.hpp"
#include "screens/LostScreen.hpp"
#include "screens/PauseScreen.hpp"
#include "screens/SoundToggle.hpp"
#include "screens/TutorialCard.hpp"
#include "screens/WelcomeScreen.hpp"
#include "screens/WonScreen.hpp"

#include "runtime/Fwd.hpp"

namespace cw {

struct EpisodeScreens;

// The row of this episode's screens (KinmuddleScreenData.cpp).
const EpisodeScreens& kinmuddleScreens();
void registerKinmuddleScreens(EpisodeStatics& statics, const rt::LibraryPtr& library);

class Welcome_Kinmuddle final : public WelcomeScreen {
public:
    explicit Welcome_Kinmuddle(EpisodeStatics& s) : WelcomeScreen(kinmuddleScreens(), s) {}
};

class Tutorial_Kinmuddle final : public TutorialCard {
public:
    explicit Tutorial_Kinmuddle(EpisodeStatics& s) : TutorialCard(kinmuddleScreens(), s) {}
};

class Instruction_Kinmuddle final : public InstructionScreen {
public:
    explicit Instruction_Kinmuddle(EpisodeStatics& s) : InstructionScreen(kinmuddleScreens(), s) {}
};

class CreditScreen_Kinmuddle final : public CreditScreen {
public:
    explicit CreditScreen_Kinmuddle(EpisodeStatics& s) : CreditScreen(kinmuddleScreens(), s) {}
};

class PauseScreen_Kinmuddle final : public PauseScreen {
public:
    explicit PauseScreen_Kinmuddle(EpisodeStatics& s) : PauseScreen(kinmuddleScreens(), s) {}
};

class YouWin_Kinmuddle final : public WonScreen {
public:
    explicit YouWin_Kinmuddle(EpisodeStatics& s) : WonScreen(kinmuddleScreens(), s) {}
};

class YouLose_Kinmuddle final : public LostScreen {
public:
    explicit YouLose_Kinmuddle(EpisodeStatics& s) : LostScreen(kinmuddleScreens(), s) {}
};

class ExitScreen_Kinmuddle final : public ExitPopup {
public:
    explicit ExitScreen_Kinmuddle(EpisodeStatics& s) : ExitPopup(kinmuddleScreens(), s) {}
};

class SoundSymbol_Kinmuddle final : public SoundToggle {
public:
    explicit SoundSymbol_Kinmuddle(EpisodeStatics& s) : SoundToggle(kinmuddleScreens().music, s) {}
};

class SoundSymbol1_Kinmuddle final : public SoundToggle {
public:
    explicit SoundSymbol1_Kinmuddle(EpisodeStatics& s) : SoundToggle(kinmuddleScreens().effects, s) {}
};

class NVLogo_Kinmuddle final : public LinkClip {
public:
    explicit NVLogo_Kinmuddle(EpisodeStatics& s) : LinkClip(kinmuddleScreens().logo, &s) {}
};

} // namespace cw
