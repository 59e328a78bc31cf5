#pragma once
// The automatic player: plays episodes from the host's splash and menu, through their screens and levels
// and back to the menu, by their walkthroughs (tests/play/), with pointer events at the instances'
// positions. It prints one line per level and a total line per episode.
//
// The way through an episode: the host file's taps until the episode's thumbnail can be tapped; then,
// while no level runs, the flow's screen taps (the first one that can be tapped); while a level runs, its
// walkthrough, and once the level-up popup rests, its Next button; the won screen; the hand-back to the
// menu. A lost level ends the episode. A player level may be played in several scenes that hand over to
// each other (the party's rooms): its result and frames run from its first scene to its popup.

#include "app/AutoPlayer.hpp"
#include "app/autoplay/LevelRunner.hpp"
#include "app/autoplay/Walkthrough.hpp"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace app::autoplay {

struct LevelResult {
    std::string episode;
    int level = 0;
    bool won = false;
    int score = 0, bonus = 0, rating = 0; // rating: the episode's own (stars, or smileys with 1 the best)
    int stars = 0;                        // the rating on one scale for every episode: 3 is best
    bool smileys = false;                 // the episode rates by smileys
    std::uint64_t frames = 0;             // ticks from the level's start to its popup (or its end)
};

// "3 stars", or for an episode that rates by smileys "3 stars as the best smiley".
std::string ratingWords(const LevelResult& result);

struct EpisodeResult {
    std::string episode;
    bool played = false; // false: skipped, no walkthroughs
    bool won = false;    // every level won and the menu reached again
    std::vector<LevelResult> levels;
    std::uint64_t frames = 0;           // ticks from the thumbnail to the menu again
    std::vector<std::string> reached{}; // under the deep monkey: the screens reached ("level2-popup", "won")
    int playerLevels = 0;               // the episode's levels, once it has run
};

struct PlayOptions {
    std::string episode;            // an episode name, or "all"
    std::optional<int> level;       // play this level only
    std::string dir = defaultDir(); // the walkthroughs
    LevelRunner::Limits limits{};
    int stuckFrames = 3000;        // frames without a screen to tap (outside levels) before giving up
    int levelStuckFrames = 10000;  // frames of a level without a serve or a score change before leaving it
    LevelRunner::ShotTaker shot{}; // the walkthroughs' shots; none when empty
    // The deep monkey's play (random events between the player's moves): problems are forgiven, each
    // episode is visited twice (the second leaves one level, chosen by `seed`, to its clock), the screens
    // reached are listed, and a visit longer than visitFrames is left.
    bool storm = false;
    std::uint64_t seed = 1;
    int visitFrames = 150000;
};

class Player : public AutoPlayer {
public:
    // Null, with a message on `err`, when the walkthroughs cannot be read.
    static std::unique_ptr<Player> create(const PlayOptions& options, std::ostream& out, std::ostream& err);

    bool gap() override;
    void afterTick() override;
    int exitCode() const override;
    bool cutShort(std::uint64_t frames) override;
    Visits visits() const override;

    const std::vector<EpisodeResult>& results() const { return results_; }
    // The walkthrough problems and losses met so far.
    int failures() const { return failures_; }

private:
    Player(PlayOptions options, HostFlow host, std::vector<Flow> flows, std::ostream& out, std::ostream& err);

    enum class Phase { Thumbnail, Episode, Loading, Leaving, Done };
    bool phaseGap();
    bool calmGap();
    bool won(int level) const; // in this visit
    void report(const std::string& why) const;
    bool losingVisit() const { return options_.storm && flow_ % 2 == 1; }
    int levelLeftToItsClock(const cw::EpisodeDocument& doc) const;
    void failed(const std::string& why); // a loss or a problem: counted, the first one kept
    std::string whyNotWon() const;
    std::string wonWords() const;
    std::string stormWords() const;
    bool reachedAll() const;
    bool thumbnailGap();
    bool episodeGap();
    bool leavingGap();
    bool loadingGap();
    void verdict();
    std::string inPlay() const;
    void refuseLevel(int levels);
    bool levelGap(const LevelView& level);
    bool tapScreen(const std::vector<ScreenTap>& taps);
    bool screenToTap(const std::vector<ScreenTap>& taps) const;
    void finishLevel(const LevelView& level, bool won);
    void giveUp(const std::string& why);
    void sceneStarted(const LevelView& running);
    void sceneGone();

    PlayOptions options_;
    HostFlow host_;
    std::vector<Flow> flows_;
    std::ostream& out_;
    std::ostream& err_; // a refused --level

    Phase phase_ = Phase::Thumbnail;
    std::size_t flow_ = 0;
    std::vector<EpisodeResult> results_;
    int failures_ = 0;
    std::string firstFailure_;
    bool ended_ = false;   // the run's verdict has been printed
    bool refused_ = false; // --level N beyond the episode's levels: a usage error, found once it loaded
    int problemsAtStart_ = 0;
    int idle_ = 0;
    const ScreenTap* seen_ = nullptr; // the screen tap found in the last gap, made in this one
    std::uint64_t ticks_ = 0, episodeStart_ = 0, levelStart_ = 0;
    std::uint64_t goneAt_ = 0; // when the last scene went without its popup

    LevelView level_;
    std::unique_ptr<LevelRunner> runner_;
    bool levelRecorded_ = false;
    int levelNumber_ = 0;          // the player level in play (a party's scenes share one)
    int handOverTo_ = 0;           // the level number the running scene may hand over to, or 0
    bool handedOver_ = false;      // the last scene went without its popup and may have handed over
    std::uint64_t progressAt_ = 0; // the level's last serve, score change or scene change
    std::size_t progressEntries_ = 0;
    int progressScore_ = 0;
    std::string stuck_;                // why the level was left, for its line
    bool abandoning_ = false;          // leaving a stuck level's episode by the host's back button
    std::set<std::string> scenesSeen_; // scene classes met in this player level: a second is a return visit
    bool jumped_ = false;
    int losing_ = 0;           // the deep monkey's second visit: the level left to its clock
    bool timedOut_ = false;    // the visit went on past visitFrames and was left for good
    std::set<int> leftLevels_; // player levels of this visit that random events left the episode from
    bool reentering_ = false;  // random events left the episode: enter it again, at resumeAt_
    int resumeAt_ = 1;
};

// Installs the player as the program's automatic player (app::setAutoPlayerFactory).
void install();

} // namespace app::autoplay
