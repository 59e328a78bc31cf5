#pragma once
// The level art contract: every name the kit reaches in a level's symbol, in one table: the kit's fixed
// names and the names a level's rows and constants give it (askers' clips, zones, drop targets, copies,
// homes). The kit's code reaches the level's art by these names only; a level's art
// (levels/<episode>/art) places them. The kit checks a
// level against its contract when the level starts (the build checks the art it prepares, and a level
// started from that form leaves it out): a name that no frame of the symbol places, or one that the kit
// writes from the start and the level's first frame lacks, is a reported problem naming the level and
// the name (a bubble's hint placed from frame 2 would show an empty bubble, a score box
// placed later a popup reading 0 / 0).

#include <string>
#include <vector>

namespace rt {
class MovieClip;
}

namespace cw {

struct KitSettings;
struct LevelConstants;
class WishBook;

namespace art {
inline constexpr char CLOCK[] = "txtTime";      // text: the clock, minutes and seconds
inline constexpr char SCORE[] = "scoreText";    // text: the score, written every frame
inline constexpr char BAR[] = "gameBar";        // clip: the bar, one frame per step of happiness
inline constexpr char PAUSE[] = "btnPause";     // clip: the pause button (frame 2 while pressed)
inline constexpr char POPUP[] = "levelUp";      // clip: the level-up popup, played from frame 2
inline constexpr char SCORE_BOX[] = "scoreBox"; // the popup's child with its texts and buttons
inline constexpr char LEVEL_SCORE[] = "levelScore";
inline constexpr char BONUS_SCORE[] = "bonusScore";
inline constexpr char NEXT[] = "btnNext";
inline constexpr char REPLAY[] = "btnReplay";
inline constexpr char HOME[] = "btnHome";
inline constexpr char HAND_CURSOR[] = "bigHand"; // clip: the hand that follows the pointer
inline constexpr char HINT_HAND[] = "hand1";     // clip: the hint hand, one frame per thing to do
inline constexpr char WISH_PICTURE[] = "hint";   // a bubble's child, one label per wish
// The wish picture's path in the bubble at `bubble`.
inline std::string wishPictureOf(const std::string& bubble) {
    return bubble + "." + WISH_PICTURE;
}
inline constexpr char SOUND_PANEL[] = "soundPannel"; // bubble form: the sound switch
inline constexpr char LOGO[] = "circleLogo";         // optional: hidden where the links are off
} // namespace art

// How the kit reaches a name of the contract, which says where the art must place it.
enum class Reach {
    FirstFrame, // by its path from the level, written from the start: the level's first frame places it
    SomeFrame,  // by its path, once the level has moved on: some frame of the art places it
    ByName,     // by its instance name when it is tapped: some frame places it, at any depth under the
                // path's parent (under the level itself for a name without a dot)
    IfPlaced,   // by its path where the art has it (a sound switch some levels go without): where some
                // frame places it, the first frame does
    MayLack,    // by its path where the art has it, and nothing where it does not: a place of a character
                // that the row lists as one this level's scene goes without (`placesWithout`), the popup
                // of a scene that hands over
};

// One name of a level's contract: its dotted path from the level, what the kit does with it, and how
// the kit reaches it.
struct ArtName {
    std::string path;
    std::string role;
    Reach reach = Reach::FirstFrame;
};

// The contract of a level of the episode row `settings` and the level's `constants`, in the order a
// newcomer meets it: the head-up display, the popup (where the level ends on it, not by handing its
// scene over to the next), the hands, each asker's bubble and its wish picture.
std::vector<ArtName> artContract(const KitSettings& settings, const LevelConstants& constants,
                                 bool endsOnPopup);

// The names the level's `constants` and its rows give the kit, with their roles: each asker's clip, the
// drop zones, the set-up lists, the win clip and return places, the default picks, and each row's
// target, copies, homes and zones. A name given twice is listed once, in its first role (see addArtName).
std::vector<ArtName> rowContract(const LevelConstants& constants, const WishBook& rows);

// Adds `name` to a contract unless its path is listed already. A path listed only by its instance name (a
// drop row's copy, a default pick) is listed again where the kit also reaches it by its path (a pick that
// lifts that copy, from that home), so that the art is held to the path.
void addArtName(std::vector<ArtName>& names, ArtName name);

// Whether every level start checks its art against the contract, even art read from the build's
// prepared form, which the build has checked: on for the build's own check and for tests that watch the
// art. Off by default, when art read from its JSON is checked as each of its levels starts.
void checkArtAtEveryStart(bool every);
bool artCheckedAtEveryStart();

// What `level`, on its first frame, breaks of `contract`: one line per name, empty when it keeps it. A
// level built without a library symbol is held to its first frame alone.
std::vector<std::string> artBreaches(const rt::MovieClip& level, const std::vector<ArtName>& contract);

} // namespace cw
