#pragma once
// The automatic player's walkthroughs: small text files, one command a line (tests/play/README.md is the
// reference). A level file is a list of entries, each a trigger (`on CONDITION`) with the indented
// actions that serve it; an episode's flow file says how to get from the host menu into its levels; the
// host file says how to get past the splash.

#include <optional>
#include <string>
#include <vector>

namespace app::autoplay {

// A state of the running level or of the stage that the player waits for.
struct Condition {
    enum class Kind {
        Open,     // open ASKER WISH: the asker's wish is WISH, not served, and its wait has begun
        Set,      // set ASKER WISH: the asker's wish is WISH and not served (a bubble or not)
        Carrying, // carrying COPY [frame N] | carrying nothing
        Visible,  // visible PATH
        Hidden,   // hidden PATH
        Present,  // present PATH
        Absent,   // absent PATH
        Label,    // label PATH L: the clip's current label
        Frame,    // frame PATH N
        Popup,    // popup: the level-up popup rests where its buttons act
    };
    Kind kind = Kind::Present;
    std::string asker;             // Open, Set
    std::string subject;           // the wish, copy ("" for nothing) or path
    std::string value;             // Label
    int frame = 0;                 // Frame; Carrying: 0 for any frame
    std::vector<Condition> also{}; // `COND and COND ...`: every one of these holds as well

    std::string describe() const;
    std::string describeOne() const; // without its `and` conditions
};

struct Action {
    enum class Kind {
        Tap,      // tap PATH: press and release at the middle of the instance
        Press,    // press PATH
        Release,  // release PATH
        Move,     // move PATH: one pointer move to its middle
        Rub,      // rub PATH N: N pointer moves across the instance, one a gap
        Drag,     // drag PATH PATH ...: press at the first, move through the rest, release at the last
        Wait,     // wait N
        Until,    // until CONDITION [max N]
        Strategy, // strategy NAME [ARGS ...]: a named strategy of a skill game
        Shot,     // shot NAME: a picture of the stage, NAME.png in the --shots folder (none without it)
    };
    Kind kind = Kind::Wait;
    int line = 0;
    std::vector<std::string> paths;
    int count = 0; // Rub moves, Wait frames, Until's maximum
    Condition until;
    std::string name;              // Strategy, Shot
    std::vector<std::string> args; // Strategy
};

struct Entry {
    int line = 0;
    Condition trigger; // an `any` block: the condition that ends it
    std::vector<Action> actions;
    // An `any` block (`any until CONDITION` ... `end`): its entries are served whenever their trigger
    // holds, in any order and as often as it holds, until the block's condition holds while none of
    // them runs. Empty for an ordered entry.
    std::vector<Entry> any{};
    bool block() const { return !any.empty(); }
};

// A level's walkthrough: the level symbol it plays and its entries, in the order they come (an `any`
// block is one of them). A scene class
// that runs more than once in an episode (a room visited twice) has one walkthrough per visit, told apart
// by the level number it runs under and whether it is a return visit.
struct Walkthrough {
    std::string file;
    std::string level;               // the level's symbol (class) name: Step1_Cookaroo
    std::optional<int> number{};     // `number N`: only while the level number is N
    std::optional<bool> returning{}; // `visit first|return`: only on that visit
    std::vector<Entry> entries;
};

// The scene the player meets: what a walkthrough is chosen by.
struct SceneKey {
    std::string symbol;
    int number = 0;         // the level number it runs under
    bool returning = false; // a return visit (the scene carries over from the scene it handed over to)
};

// The walkthrough whose level, number and visit all fit the scene; of several, the one that names the
// most of them. Null when none fits.
const Walkthrough* chooseWalkthrough(const std::vector<Walkthrough>& walkthroughs, const SceneKey& scene);

// A tap that the player makes whenever its instance can be tapped, while no level runs.
struct ScreenTap {
    int line = 0;
    std::string path;
    bool starts = false; // the tap that starts the first level: --level N makes N current first
};

struct Flow {
    std::string file;
    std::string episode;                   // the episode's document class name
    std::string thumbnail;                 // the host menu's button for it
    std::vector<ScreenTap> taps;           // in order of preference
    std::string won, lost;                 // paths present while the won or the lost screen shows
    std::vector<ScreenTap> leave;          // tapped on those screens when they do not hand back by themselves
    std::vector<Walkthrough> walkthroughs; // the level files of the episode's folder
    // An episode of the menu without a folder here: its thumbnail is only tapped, to see whether the
    // host loads it.
    bool withoutWalkthroughs = false;
};

// The host's part: how to get from the start to the menu, and which episodes it offers.
struct HostFlow {
    std::string file;
    std::vector<ScreenTap> taps;
    std::string menu;                  // present while the menu shows
    std::vector<ScreenTap> back;       // leaves a running episode (a level that makes no progress)
    std::vector<std::string> episodes; // the menu's episodes, in its order (without a line: the host's own)
    std::string thumbnails;            // the menu's thumbnails, each named after its episode, are below this
    std::string loadFailedPath, loadFailedText; // the status line, and what it says, after a failed load
};

// Parsing: on an error, `error` holds "FILE:LINE: what is wrong" and the rest is unspecified.
struct Parsed {
    std::string error;
};
struct ParsedWalkthrough : Parsed {
    Walkthrough walkthrough;
};
struct ParsedFlow : Parsed {
    Flow flow;
};
struct ParsedHost : Parsed {
    HostFlow host;
};

ParsedWalkthrough parseWalkthrough(const std::string& text, const std::string& file);
ParsedFlow parseFlow(const std::string& text, const std::string& file);
ParsedHost parseHost(const std::string& text, const std::string& file);

// Reading the files: the host file `DIR/host`; an episode's folder `DIR/<episode in lower case>/` with
// its `flow` and every other file in it as a level walkthrough.
ParsedHost loadHost(const std::string& dir);
ParsedFlow loadEpisode(const std::string& dir, const std::string& episode);
// Episode names as the command line gives them: the same whatever the case of their letters.
bool sameEpisodeName(const std::string& a, const std::string& b);
// Whether the folder holds walkthroughs for the episode.
bool hasEpisode(const std::string& dir, const std::string& episode);
// The walkthroughs folder of this build: tests/play in the source tree.
std::string defaultDir();

} // namespace app::autoplay
