/*
 * Gives each shared screen kind this episode's row, leaving the statics as the one thing a caller
 * supplies. Whole screens receive the full row, the two sound toggles and the logo just their part
 * of it. The row is a single constant object, and no class here keeps data of its own.
 */
#pragma once
// The screen classes of CradleweeBaby2, thin over the shared screen kinds: each is its kind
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

class Welcome_CradleweeBaby2 final : public WelcomeScreen {
public:
    explicit Welcome_CradleweeBaby2(EpisodeStatics& s) : WelcomeScreen(screensOfCradleweeBaby2(), s) {}
};

class Tutorial_CradleweeBaby2 final : public TutorialCard {
public:
    explicit Tutorial_CradleweeBaby2(EpisodeStatics& s) : TutorialCard(screensOfCradleweeBaby2(), s) {}
};

class Instruction_CradleweeBaby2 final : public InstructionScreen {
public:
    explicit Instruction_CradleweeBaby2(EpisodeStatics& s)
        : InstructionScreen(screensOfCradleweeBaby2(), s) {}
};

class CreditScreen_CradleweeBaby2 final : public CreditScreen {
public:
    explicit CreditScreen_CradleweeBaby2(EpisodeStatics& s) : CreditScreen(screensOfCradleweeBaby2(), s) {}
};

class SettingScreen_CradleweeBaby2 final : public SettingScreen {
public:
    explicit SettingScreen_CradleweeBaby2(EpisodeStatics& s) : SettingScreen(screensOfCradleweeBaby2(), s) {}
};

class PauseScreen_CradleweeBaby2 final : public PauseScreen {
public:
    explicit PauseScreen_CradleweeBaby2(EpisodeStatics& s) : PauseScreen(screensOfCradleweeBaby2(), s) {}
};

// Also serves as the type test for the laughing clips: the screen data wraps their steps in
// only<YouWin_CradleweeBaby2>, so they act on no other screen.
class YouWin_CradleweeBaby2 final : public WonScreen {
public:
    explicit YouWin_CradleweeBaby2(EpisodeStatics& s) : WonScreen(screensOfCradleweeBaby2(), s) {}
};

// Its type guards the reading and page-turning clips in the same way, and its readCount variable,
// set to 0 by the row, paces the reading.
class YouLose_CradleweeBaby2 final : public LostScreen {
public:
    explicit YouLose_CradleweeBaby2(EpisodeStatics& s) : LostScreen(screensOfCradleweeBaby2(), s) {}
};

// Bound to the music part, which the row marks as following the lullaby; the effects part used
// below doesn't set that field.
class SoundSymbol_CradleweeBaby2 final : public SoundToggle {
public:
    explicit SoundSymbol_CradleweeBaby2(EpisodeStatics& s)
        : SoundToggle(screensOfCradleweeBaby2().music, s) {}
};

class SoundSymbol1_CradleweeBaby2 final : public SoundToggle {
public:
    explicit SoundSymbol1_CradleweeBaby2(EpisodeStatics& s)
        : SoundToggle(screensOfCradleweeBaby2().effects, s) {}
};

class NVLogo_CradleweeBaby2 final : public LinkClip {
public:
    explicit NVLogo_CradleweeBaby2(EpisodeStatics& s) : LinkClip(screensOfCradleweeBaby2().logo, &s) {}
};

} // namespace cw
