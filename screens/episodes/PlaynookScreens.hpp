/*
 * Binds Playnook's data row to the shared screen kinds, so that a registrar can construct each
 * screen from the episode statics alone. Most constructors hand the whole row from
 * screensOfPlaynook() to their base, which holds the behaviour. The two sound symbols and the logo
 * hand over a single entry of that row instead. The classes add no state or overrides.
 */
#pragma once
// The screen classes of Playnook, thin over the shared screen kinds: each is its kind with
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

// The constructor takes only the statics because the row is fixed here; a changed signature would
// no longer match its sibling screens.
class Welcome_Playnook final : public WelcomeScreen {
public:
    explicit Welcome_Playnook(EpisodeStatics& s) : WelcomeScreen(screensOfPlaynook(), s) {}
};

class Tutorial_Playnook final : public TutorialCard {
public:
    explicit Tutorial_Playnook(EpisodeStatics& s) : TutorialCard(screensOfPlaynook(), s) {}
};

class Instruction_Playnook final : public InstructionScreen {
public:
    explicit Instruction_Playnook(EpisodeStatics& s) : InstructionScreen(screensOfPlaynook(), s) {}
};

class CreditScreen_Playnook final : public CreditScreen {
public:
    explicit CreditScreen_Playnook(EpisodeStatics& s) : CreditScreen(screensOfPlaynook(), s) {}
};

class SettingScreen_Playnook final : public SettingScreen {
public:
    explicit SettingScreen_Playnook(EpisodeStatics& s) : SettingScreen(screensOfPlaynook(), s) {}
};

class PauseScreen_Playnook final : public PauseScreen {
public:
    explicit PauseScreen_Playnook(EpisodeStatics& s) : PauseScreen(screensOfPlaynook(), s) {}
};

class YouWin_Playnook final : public WonScreen {
public:
    explicit YouWin_Playnook(EpisodeStatics& s) : WonScreen(screensOfPlaynook(), s) {}
};

class YouLose_Playnook final : public LostScreen {
public:
    explicit YouLose_Playnook(EpisodeStatics& s) : LostScreen(screensOfPlaynook(), s) {}
};

class ExitScreen_Playnook final : public ExitPopup {
public:
    explicit ExitScreen_Playnook(EpisodeStatics& s) : ExitPopup(screensOfPlaynook(), s) {}
};

// Takes the row's music entry rather than the whole row; SoundSymbol1_Playnook shares the same
// base and differs only in the entry it passes.
class SoundSymbol_Playnook final : public SoundToggle {
public:
    explicit SoundSymbol_Playnook(EpisodeStatics& s) : SoundToggle(screensOfPlaynook().music, s) {}
};

// Bound to the effects entry, so swapping the two entries would swap what the two symbols are set
// up with.
class SoundSymbol1_Playnook final : public SoundToggle {
public:
    explicit SoundSymbol1_Playnook(EpisodeStatics& s) : SoundToggle(screensOfPlaynook().effects, s) {}
};

// Gets only the logo entry, and its base takes the statics by pointer where the other screen bases
// take a reference.
class NVLogo_Playnook final : public LinkClip {
public:
    explicit NVLogo_Playnook(EpisodeStatics& s) : LinkClip(screensOfPlaynook().logo, &s) {}
};

} // namespace cw
