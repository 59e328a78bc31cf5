#pragma once
// One row per episode: every way in which the nine episodes' copies of the level kit differ is a field
// here; the mechanism (LevelKit, BubbleKit, HintKit) is written once and reads the row. Sound ids are the
// episode catalogue's constants; -1 means "none". Each module builds its row in its own folder
// (<Episode>KitRow.cpp, from the shared pieces of KitRows.hpp); the statics come from the level base,
// which knows its episode.

#include "episode/EpisodeSettings.hpp"
#include "episode/kit/ArtContract.hpp"

#include <string>
#include <vector>

namespace cw {

struct EpisodeStatics;

// Stars: 3 is best. Smileys: 1 is best.
enum class RatingKind { Stars, Smileys };
// A step bar moves at once by the level's step; a fill bar creeps during a fill window.
enum class BarKind { Step, Fill };
// What the pause button does to the hand cursor at every tap.
enum class PauseHand { Unchanged, Hidden, HiddenParkedStopped };
// What a wrong drop costs in bar frames: once when any wish is open, once per open asker, or nothing.
enum class Penalty { OnceIfAnyOpen, EachOpenAsker, Never };
// The Next button's hover sound: none; the first move after a mouse-out decides; any move onto it.
// Where the tap rows are tried in the bubble form's tap path: before the drops (a tap with nothing
// carried), or at the pick, after the drops and the wrong drop (a drop that lands frees the pointer for
// a tap in the same press).
enum class TapOrder { TapsBeforeDrops, TapsAtPick };

enum class Hover { None, FirstMoveDecides, AnyMoveOnto };

namespace Buttons {
inline constexpr unsigned Next = 1, Replay = 2, Home = 4, All = 7;
}

struct PopupRule {
    // The buttons act only while the popup stands on its stop label (or, with stopFrame > 0, on that
    // frame), and, with a gate flag, once the rating animation has set it.
    std::string stopLabel = "end";
    int stopFrame = 0;
    bool EpisodeStatics::*gate = nullptr;
    unsigned gatedButtons = Buttons::All;   // the buttons that wait for the gate flag
    bool EpisodeStatics::*clears = nullptr; // a flag every button clears (the gate, or starFlag ...)
    unsigned buttons = Buttons::All;
    bool onClick = false; // the buttons answer the click event instead of the press
    int clickSound = -1;
    bool clickAfterCall = false; // Replay and Home click after calling the document
    int nextStopsFirst = -1;     // an effect Next stops before its click
    bool nextClearsLevelUp = true;
    bool replayClearsLevelUp = true;
    bool leavingStopsEffects = true;            // Replay and Home stop all effects first
    bool leavingClicks = true;                  // Replay and Home play the click sound
    bool EpisodeStatics::*replayMark = nullptr; // set by Replay (isReplay, replayFlag, isReplayCalled)
    std::string nextReadyLabel{};               // the driver keeps levelUp.scoreBox.btnNext on this label
    std::string scoreBox = std::string(art::POPUP) + "." + art::SCORE_BOX;
};

struct PauseRule {
    bool refusedWhileCarrying = true;
    bool refusedWhilePopup = false;     // the popup is up (levelPop)
    bool refusedWhileClickable = false; // the hint form's win pose (isClickable)
    bool ignoredOnWinLabel = false;     // the whole tap is ignored while the win clip shows the win label
    bool needsStartPause = false;       // the document static startPause must be set
    bool pressedFrame = false;          // btnPause to frame 2 when the pause is taken
    bool resetEachFrame = false;        // the driver sends btnPause back to frame 1 each frame
    bool disabledWhileCarrying = false; // btnPause takes no taps while a copy is carried
    PauseHand hand = PauseHand::Unchanged;
    bool handOnlyWhenTaken = false; // the hand is hidden only when the pause is taken
    bool setsPauseFlag = true;
};

struct KitSettings {
    std::string episode{};
    LevelForm form = LevelForm::Bubble;

    // Score, bar and rating.
    BarKind bar = BarKind::Step;
    RatingKind rating = RatingKind::Stars;
    int capMargin = -1;                        // bonus not below the score becomes score - margin; -1: no cap
    std::string bonusField = art::BONUS_SCORE; // the popup's text field for the bonus ("happyScore")
    bool starToLevelStar = false;              // the rating copied into star1 .. star4
    bool starToCount = false;                  // the rating added to starCount
    std::string smileyClip{}; // sent to the frame of the rating ("levelUp.scoreBox.mySmiley")
    int levelUpSound = -1;
    bool setsIsLevelUp = true;
    bool passStopsEffects = true; // gameOver's pass stops all effects
    bool passClearsGate = false;  // gameOver's pass clears the popup's gate flag
    std::string barGainChild{};   // a child of gameBar played on every gain ("heartMc")

    PopupRule popup{};
    PauseRule pause{};
    Hover hover = Hover::None;
    int mouseOverSound = -1;

    // Carrying and the hand cursor.
    Penalty penalty = Penalty::OnceIfAnyOpen;
    int penaltyFrames = 2;
    bool raiseCopy = false; // a picked copy goes to the top of the level's children
    bool raiseHand = false; // the hand cursor goes to the top every time it is attached
    double parkX = -300;    // where a released copy is parked
    std::string handCursor = art::HAND_CURSOR;
    std::string hintHand = art::HINT_HAND;
    std::string hintHandNone{}; // the hint hand's "nothing" label; empty: frame 1
    bool busyStopsTaps = false; // endGame and busy stop taps after the HUD buttons
    bool linkButtons = false;   // button_FB and krowelHub open the document's links, and the tap goes on
    TapOrder tapOrder = TapOrder::TapsBeforeDrops;
    bool pausedSilences = false; // while paused the driver sets both volumes to 0

    // Bubble form level end.
    bool winReleases = false; // the winning case releases a copy, stops picks, fills the bar

    // Hint form.
    int winDelay = 20;            // frames of the win pose before the popup
    bool orderedCalls = false;    // actHint sets the flag of the first open bubble of the order
    bool wrongDrops = true;       // a missed drop sends the copy home (else it stays carried)
    bool hintHidesCursor = false; // the driver hides the system cursor while placing bighand
    bool hintRaisesHand = false;
    bool hintTimesOut = false;             // the clock can end the level
    bool releaseResetsHintHand = false;    // a release sends the hint hand to nothing
    std::vector<std::string> inertNames{}; // taps on these end the dispatch before clicks and picks
    bool unnamedInert = false;             // so do taps on unnamed objects ("instance...")
    bool bubbleShownAtPost = false;        // the heroine's bubble is shown, closed, as soon as it is posted
};

} // namespace cw
