/*
 * Gives each Festoria screen a C++ type of its own and leaves behaviour to the base class and the
 * data row. Every constructor calls screensOfFestoria() and passes the result on with the caller's
 * EpisodeStatics; no class adds a field or an override. The screens and the exit popup take the
 * whole row, while the toggles and the logo take one part of it. A change in a base class
 * therefore reaches every episode that derives from it, a change in the row only this one.
 */
#pragma once
// The screen classes of Festoria, thin over the shared screen kinds: each is its kind with
// this episode's row.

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

class Festoria_Welcome final : public WelcomeScreen {
public:
    explicit Festoria_Welcome(EpisodeStatics& s) : WelcomeScreen(screensOfFestoria(), s) {}
};

class Festoria_Tutorial final : public TutorialCard {
public:
    explicit Festoria_Tutorial(EpisodeStatics& s) : TutorialCard(screensOfFestoria(), s) {}
};

class Festoria_Instruction final : public InstructionScreen {
public:
    explicit Festoria_Instruction(EpisodeStatics& s) : InstructionScreen(screensOfFestoria(), s) {}
};

class Festoria_CreditScreen final : public CreditScreen {
public:
    explicit Festoria_CreditScreen(EpisodeStatics& s) : CreditScreen(screensOfFestoria(), s) {}
};

class Festoria_SettingScreen final : public SettingScreen {
public:
    explicit Festoria_SettingScreen(EpisodeStatics& s) : SettingScreen(screensOfFestoria(), s) {}
};

class Festoria_PauseScreen final : public PauseScreen {
public:
    explicit Festoria_PauseScreen(EpisodeStatics& s) : PauseScreen(screensOfFestoria(), s) {}
};

class Festoria_YouWin final : public WonScreen {
public:
    explicit Festoria_YouWin(EpisodeStatics& s) : WonScreen(screensOfFestoria(), s) {}
};

class Festoria_YouLose final : public LostScreen {
public:
    explicit Festoria_YouLose(EpisodeStatics& s) : LostScreen(screensOfFestoria(), s) {}
};

// The episode name ends this class name and NVLogo_Festoria but begins the others here, so a
// search by prefix misses these two.
class ExitScreen_Festoria final : public ExitPopup {
public:
    explicit ExitScreen_Festoria(EpisodeStatics& s) : ExitPopup(screensOfFestoria(), s) {}
};

class Festoria_SoundSymbol final : public SoundToggle {
public:
    explicit Festoria_SoundSymbol(EpisodeStatics& s) : SoundToggle(screensOfFestoria().music, s) {}
};

// Differs from Festoria_SoundSymbol only in the part of the row it takes: effects here, music
// there.
class Festoria_SoundSymbol1 final : public SoundToggle {
public:
    explicit Festoria_SoundSymbol1(EpisodeStatics& s) : SoundToggle(screensOfFestoria().effects, s) {}
};

// LinkClip takes the statics by pointer, where the other bases take a reference; the pointer
// passed here is never null.
class NVLogo_Festoria final : public LinkClip {
public:
    explicit NVLogo_Festoria(EpisodeStatics& s) : LinkClip(screensOfFestoria().logo, &s) {}
};

} // namespace cw
