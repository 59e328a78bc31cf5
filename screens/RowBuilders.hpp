#pragma once
// Pieces that many episodes' screen rows share.

#include "screens/LinkRow.hpp"
#include "screens/ScreenRow.hpp"

namespace cw::rows {

// A screen the episode has, with the given tap listener, armed by init and disarmed by remove.
ScreenRow screen(TapOn tap = TapOn::Click);
// Card frames 1 .. count for levels 1 .. count.
std::map<int, int> levelCards(int count);
// The two frames of a welcome, won or lost screen that the document silences it by: frame 1 stops
// there; frame 2 stops there, stops the current music (end screens) and all effects.
std::map<int, Steps> silencingFrames(bool stopsMusic);
// The pause screen's four switch names: each sets its toggle's frame and the mute flag; the volumes
// follow at resume. `holdSilence`: the switches are self-acting toggles whose volume change the screen
// undoes at once.
std::map<std::string, Steps> pauseSwitches(bool holdSilence);

// The lists that most screens share.
Steps playButton();         // the welcome's Play: disarm, the card, the click
Steps backTo(DocCall call); // a page's Back: disarm, the document's call, the click
Steps welcomeThenRemove();  // Play Again in six episodes: the welcome, the click, then disarm
Steps resume();             // the pause screen's resume while paused
Steps homeFromPause();      // its Home: disarm, pauseHome, resume, the click

// The welcome of the episodes with a settings screen: Play, instructions and settings over it, credits
// and close where the handler knows them, and the more-games button (sound only, hidden while links
// are off).
ScreenRow settingsWelcome(bool credits, bool close);
// A family logo button: stops and arms on frame 1, opens the portal's main site from its `btnLogo`,
// invisible from the start while the episode's showLogo is set.
LinkRow familyLogo(const char* symbol);
// A how-to-play card: shows the pointer, arms, picks its frame; the family logo hidden while links are off.
ScreenRow card(TapOn tap, std::map<int, int> frames);
// A credits page with its two site links (hidden while links are off) and the company link `ourURL`,
// which acts only while links are on.
ScreenRow creditsPage(TapOn tap, DocCall back, Step companyLink);
// A settings screen: Back, Credits, and the link buttons given (hidden while links are off where named
// in `hidden`).
ScreenRow settingsScreen(std::map<std::string, Steps> links, std::initializer_list<const char*> hidden);
// The pause screen of the five episodes with plain switch clips: frames from the flags, the flags only.
ScreenRow pauseWithSwitches(bool hidesPointer, bool hidesLogo, Steps home);
// The exit question: its buttons answer once the panel has arrived; No counts a screen view where
// `countsView`.
ScreenRow exitQuestion(int clickSound, bool countsView);

} // namespace cw::rows
