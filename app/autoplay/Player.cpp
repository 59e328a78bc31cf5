#include "app/autoplay/Player.hpp"

#include "app/InstancePath.hpp"
#include "app/autoplay/Aim.hpp"
#include "app/autoplay/ScreenName.hpp"
#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/Screen.hpp"
#include "episode/kit/KitSettings.hpp"
#include "episode/kit/LevelKit.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <ostream>

namespace app::autoplay {
namespace {

// The instance at a stage path, when it shows and a tap at its middle reaches it.
std::optional<rt::Point> tappableAt(const std::string& path) {
    rt::DisplayObject* object = resolvePath(path).object;
    if (!object || !object->effectivelyVisible()) return std::nullopt;
    auto at = aimAt(*object);
    if (!at || !tappable(*object, *at)) return std::nullopt;
    return at;
}

// The level number of player level `level`'s first scene: the first of the episode's levels that
// writes its score (the party's scenes 1, 2, 4, 6 for player levels 1 to 4); the number itself elsewhere.
int firstScene(const cw::EpisodeDocument& doc, int level) {
    for (const auto& entry : doc.settings().levels)
        if (entry.playerLevel == level) return entry.number;
    return level;
}

constexpr const char* kReachedAll = "every level, level-up popup, won and lost screen reached";

bool shows(const std::string& path) {
    rt::DisplayObject* object = resolvePath(path).object;
    return object && object->effectivelyVisible();
}

// The text field at a stage path says `text`.
bool says(const std::string& path, const std::string& text) {
    auto* field = dynamic_cast<rt::TextField*>(resolvePath(path).object);
    return field && field->text == text;
}

// The episode's name as the host's menu spells it (the command line may differ in case).
std::string menuSpelling(const HostFlow& host, const std::string& episode) {
    for (const auto& name : host.episodes)
        if (sameEpisodeName(name, episode)) return name;
    return episode;
}

} // namespace

// The rating on one scale, best 3 stars, in the episode's own form: stars, or smileys (1 the best).
std::string ratingWords(const LevelResult& r) {
    std::string words = std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars");
    if (!r.smileys) return words;
    static const char* const faces[] = {"no smiley", "the best smiley", "the middle smiley",
                                        "the worst smiley"};
    return words + " as " +
           (r.rating >= 0 && r.rating <= 3 ? faces[r.rating] : "smiley " + std::to_string(r.rating));
}

std::unique_ptr<Player> Player::create(const PlayOptions& options, std::ostream& out, std::ostream& err) {
    ParsedHost host = loadHost(options.dir);
    if (!host.error.empty()) {
        err << "autoplay: " << host.error << "\n";
        return nullptr;
    }
    std::vector<Flow> flows;
    std::vector<std::string> wanted;
    if (options.episode == "all")
        wanted = host.host.episodes;
    else
        wanted = {options.episode};
    for (const auto& name : wanted) {
        if (!hasEpisode(options.dir, name)) {
            if (options.episode == "all") {
                out << name << ": skipped, no walkthroughs\n";
                continue;
            }
            if (host.host.thumbnails.empty()) {
                err << "autoplay: no walkthroughs for " << rt::printable(name) << " in "
                    << rt::printable(options.dir) << "\n";
                return nullptr;
            }
            // Its thumbnail is tapped all the same: the host shows whether it loads.
            Flow untried;
            untried.file = host.host.file;
            untried.episode = menuSpelling(host.host, name);
            untried.thumbnail = host.host.thumbnails + "." + untried.episode;
            untried.withoutWalkthroughs = true;
            flows.push_back(std::move(untried));
            continue;
        }
        ParsedFlow flow = loadEpisode(options.dir, name);
        if (!flow.error.empty()) {
            err << "autoplay: " << flow.error << "\n";
            return nullptr;
        }
        flows.push_back(std::move(flow.flow));
    }
    if (flows.empty()) return nullptr;
    if (options.storm) {
        // Each episode twice: once to its won screen, once leaving one level to its clock.
        std::vector<Flow> twice;
        for (auto& f : flows) {
            twice.push_back(f);
            twice.push_back(std::move(f));
        }
        flows = std::move(twice);
    }
    return std::unique_ptr<Player>(new Player(options, std::move(host.host), std::move(flows), out, err));
}

Player::Player(PlayOptions options, HostFlow host, std::vector<Flow> flows, std::ostream& out,
               std::ostream& err)
    : options_(std::move(options)), host_(std::move(host)), flows_(std::move(flows)), out_(out), err_(err),
      problemsAtStart_(rt::problemCount()) {}

void Player::afterTick() {
    ++ticks_;
    if (!options_.storm || results_.empty() || phase_ == Phase::Done) return;
    // What the storm reached, per episode visit: the screens by the names a user would give them.
    const std::string prefix = results_.back().episode + "-";
    const std::string screen = userScreenName();
    if (screen.rfind(prefix, 0) != 0) return;
    if (auto* doc = LevelView::document()) results_.back().playerLevels = doc->settings().playerLevels;
    auto& reached = results_.back().reached;
    auto reach = [&](const std::string& name) {
        if (std::find(reached.begin(), reached.end(), name) == reached.end()) reached.push_back(name);
    };
    reach(screen.substr(prefix.size()));
    // A popup at its stop frame has been reached even when random taps take its one open button before
    // the rest of it opens (a screen's name waits for every button).
    if (LevelView running = LevelView::running(); running && levelNumber_ > 0 && running.kit().popupAtRest(0))
        reach("level" + std::to_string(levelNumber_) + "-popup");
}

// Under the deep monkey: the overlays its events open are closed (the pause screen resumed, the host's
// exit question answered no), and a visit that has gone on for too long is left. True when the gap was
// used for that.
bool Player::calmGap() {
    if (auto* doc = LevelView::document()) {
        if (doc->pauseScreen && doc->pauseScreen->parent() == doc) {
            if (auto* resume = doc->pauseScreen->find("btnPlay"))
                if (auto at = aimAt(*resume); at && tappable(*resume, *at)) tapAt(*at);
            return true;
        }
    }
    if (auto at = tappableAt("exitpopup.btnNo")) {
        tapAt(*at);
        return true;
    }
    if (phase_ == Phase::Episode &&
        ticks_ - episodeStart_ > static_cast<std::uint64_t>(options_.visitFrames)) {
        timedOut_ = true; // not entered again: the visit is over
        giveUp("the visit went on for " + std::to_string(options_.visitFrames) + " frames");
        return true;
    }
    return false;
}

// The deep monkey's second visit of an episode leaves one level, chosen by the seed, to its clock.
int Player::levelLeftToItsClock(const cw::EpisodeDocument& doc) const {
    const int levels = std::max(1, doc.settings().playerLevels);
    return 1 + static_cast<int>((options_.seed + flow_ / 2) % static_cast<std::uint64_t>(levels));
}

AutoPlayer::Visits Player::visits() const {
    // A level the storm has left once is let end: entered again, it would only start over, and a long
    // one would rarely end between back keys. The level left to its clock gets no events at all.
    const bool inLevel = phase_ == Phase::Episode && runner_ != nullptr;
    const bool clockRuns =
        phase_ == Phase::Episode && losingVisit() && losing_ > 0 && levelNumber_ == losing_;
    return {std::min(flow_, flows_.size() - 1), flows_.size(), inLevel && leftLevels_.count(levelNumber_) > 0,
            clockRuns};
}

int Player::exitCode() const {
    if (refused_) return 2;
    // The deep monkey's random events make a give-up part of the play: what counts is what was reached.
    if (options_.storm) return rt::problemCount() > problemsAtStart_ || !reachedAll() ? 1 : 0;
    if (failures_ > 0 || rt::problemCount() > problemsAtStart_) return 1;
    if (options_.level) {
        // One level: it is won once its popup was reached, whatever the episode does next.
        for (const auto& e : results_)
            for (const auto& l : e.levels)
                if (l.level == *options_.level && l.won) return 0;
        return 1;
    }
    for (const auto& e : results_)
        if (e.played && !e.won) return 1;
    return results_.empty() ? 1 : 0;
}

// The episode cannot go on (a module that did not load, a screen with nothing to tap): it is reported,
// and the run goes on with the next episode, whose thumbnail the player then waits for.
void Player::giveUp(const std::string& why) {
    const std::string episode = flows_[flow_].episode;
    failed(episode + ": " + why);
    report(episode + ": " + why);
    out_ << episode << ": stopped, " << why << "\n";
    level_ = LevelView();
    runner_.reset();
    handedOver_ = false;
    idle_ = 0;
    if (options_.storm && !abandoning_ && LevelView::document()) {
        // Under the deep monkey the episode is left by the host's back button, and the run goes on.
        abandoning_ = true;
        phase_ = Phase::Leaving;
        return;
    }
    abandoning_ = false;
    phase_ = ++flow_ < flows_.size() ? Phase::Thumbnail : Phase::Done;
}

// A walkthrough problem is reported as a problem of the run, except under the deep monkey, whose
// random events make such problems part of the play.
void Player::report(const std::string& why) const {
    if (!options_.storm) rt::reportProblem("autoplay: " + why);
}

bool Player::won(int level) const {
    if (results_.empty()) return false;
    for (const auto& l : results_.back().levels)
        if (l.level == level && l.won) return true;
    return false;
}

void Player::failed(const std::string& why) {
    if (failures_++ == 0) firstFailure_ = why;
}

bool Player::gap() {
    if (options_.storm && phase_ != Phase::Done && calmGap()) return true;
    const bool more = phaseGap();
    if (!more) verdict();
    return more;
}

// The run's last line, once.
void Player::verdict() {
    if (ended_ || refused_) return;
    ended_ = true;
    if (options_.storm)
        out_ << "Result: stormed, " << stormWords() << "\n";
    else
        out_ << "Result: " << (exitCode() == 0 ? wonWords() : "not won: " + whyNotWon()) << "\n";
}

// The deep monkey's verdict: whether both visits of every episode together reached each level, its
// level-up popup, the won and the lost screen.
std::string Player::stormWords() const {
    std::string missing;
    for (std::size_t i = 0; i + 1 < results_.size(); i += 2) {
        const EpisodeResult& a = results_[i];
        const EpisodeResult& b = results_[i + 1];
        auto reached = [&](const std::string& screen) {
            return std::find(a.reached.begin(), a.reached.end(), screen) != a.reached.end() ||
                   std::find(b.reached.begin(), b.reached.end(), screen) != b.reached.end();
        };
        std::vector<std::string> wanted{"won"};
        // A level that cannot be lost (its clock never runs down) was left by the stuck limit instead.
        if (std::none_of(b.reached.begin(), b.reached.end(),
                         [](const std::string& r) { return r.rfind("cannot-be-lost", 0) == 0; }))
            wanted.push_back("lost");
        for (int level = 1; level <= a.playerLevels; ++level) {
            const std::string name = "level" + std::to_string(level);
            if (reached(name + "-stand-in")) continue; // a stand-in scene: no play, no popup
            wanted.push_back(name);
            wanted.push_back(name + "-popup");
        }
        for (const auto& w : wanted)
            if (!reached(w)) missing += " " + a.episode + "-" + w;
    }
    if (results_.size() % 2 == 1) missing += " " + results_.back().episode + "'s second visit";
    return missing.empty() ? kReachedAll : "not reached:" + missing;
}

bool Player::reachedAll() const {
    return stormWords() == kReachedAll;
}

// A won run in words: the level asked for, or what was played.
std::string Player::wonWords() const {
    if (options_.level) return "won " + flows_.front().episode + " level " + std::to_string(*options_.level);
    int episodes = 0, levels = 0;
    std::uint64_t frames = 0;
    for (const auto& e : results_) {
        episodes += e.played;
        levels += static_cast<int>(e.levels.size());
        frames += e.frames;
    }
    return "won, " + std::to_string(episodes) + (episodes == 1 ? " episode, " : " episodes, ") +
           std::to_string(levels) + (levels == 1 ? " level (" : " levels (") + std::to_string(frames) +
           " frames)";
}

bool Player::phaseGap() {
    switch (phase_) {
    case Phase::Thumbnail:
        return thumbnailGap();
    case Phase::Episode:
        return episodeGap();
    case Phase::Loading:
        return loadingGap();
    case Phase::Leaving:
        return leavingGap();
    case Phase::Done:
        return false;
    }
    return false;
}

// The first thing that went wrong, in one line.
std::string Player::whyNotWon() const {
    if (!firstFailure_.empty()) return firstFailure_;
    if (rt::problemCount() > problemsAtStart_) return "problems were reported (above)";
    if (options_.level)
        return flows_.front().episode + " level " + std::to_string(*options_.level) + " was not reached";
    for (const auto& e : results_)
        if (e.played && !e.won) return e.episode + " did not hand back to the menu";
    return "nothing was played";
}

bool Player::screenToTap(const std::vector<ScreenTap>& taps) const {
    for (const ScreenTap& t : taps)
        if (tappableAt(t.path)) return true;
    return false;
}

bool Player::tapScreen(const std::vector<ScreenTap>& taps) {
    for (const ScreenTap& t : taps) {
        auto at = tappableAt(t.path);
        if (!at) continue;
        // A screen is looked at for one frame before its button is tapped, as a finger would (and so
        // that --shots sees it).
        if (seen_ != &t) {
            seen_ = &t;
            return true;
        }
        seen_ = nullptr;
        if (t.starts && options_.level && !jumped_) {
            // One level only: its first scene becomes the current level before the tap that starts the
            // first level.
            if (auto* doc = LevelView::document()) {
                const int levels = doc->settings().playerLevels;
                if (*options_.level < 1 || *options_.level > levels) {
                    refuseLevel(levels);
                    return false;
                }
                doc->progression().startAt(firstScene(*doc, *options_.level));
            }
            jumped_ = true;
        }
        if (t.starts && reentering_ && resumeAt_ > 0 && !jumped_) {
            // Back after random events left the episode: on at the level that was in play.
            if (auto* doc = LevelView::document()) {
                const int levels = std::max(1, doc->settings().playerLevels);
                doc->progression().startAt(firstScene(*doc, std::clamp(resumeAt_, 1, levels)));
            }
            jumped_ = true;
        }
        if (t.starts) reentering_ = false;
        if (t.starts && losingVisit() && !jumped_) {
            // The deep monkey's second visit: one level, chosen by the seed, left to its clock.
            if (auto* doc = LevelView::document()) {
                losing_ = levelLeftToItsClock(*doc);
                doc->progression().startAt(firstScene(*doc, losing_));
            }
            jumped_ = true;
        }
        tapAt(*at);
        idle_ = 0;
        return true;
    }
    if (++idle_ > options_.stuckFrames)
        giveUp("waited " + std::to_string(options_.stuckFrames) + " frames for a screen to tap");
    return true;
}

// Until the episode's thumbnail can be tapped, the host's own taps (the splash's start button).
bool Player::thumbnailGap() {
    const Flow& flow = flows_[flow_];
    auto at = tappableAt(flow.thumbnail);
    if (!at) return tapScreen(host_.taps);
    // One result per visit, kept by the visit's place in the run: a visit entered again (after random
    // events left it) goes on with its own result, and one never entered keeps an empty one.
    while (results_.size() < flow_)
        results_.push_back({flows_[results_.size()].episode, false, false, {}, 0});
    if (results_.size() == flow_) {
        results_.push_back({flow.episode, true, false, {}, 0});
        episodeStart_ = ticks_;
        losing_ = 0;
        timedOut_ = false;
        leftLevels_.clear();
        // Nothing of the visit before carries over: a re-entry it left pending, the level it had in play
        // (a back key before this visit's first level would resume there), and the level the stuck
        // limit left with its walkthrough (it would be taken for this visit's level, gone unrecorded).
        reentering_ = false;
        resumeAt_ = 0;
        levelNumber_ = 0;
        levelRecorded_ = false;
        level_ = LevelView();
        runner_.reset();
        handedOver_ = false;
    }
    tapAt(*at);
    idle_ = 0;
    jumped_ = false;
    phase_ = flow.withoutWalkthroughs ? Phase::Loading : Phase::Episode;
    return true;
}

// An episode without walkthroughs, its thumbnail tapped: it has no module when the host says that its
// load failed; one that loads has nothing here to play it by. Either way the run fails.
bool Player::loadingGap() {
    const std::string episode = flows_[flow_].episode;
    if (!host_.loadFailedPath.empty() && says(host_.loadFailedPath, host_.loadFailedText)) {
        out_ << episode << ": no episode module (the host's load failed)\n";
        failed(episode + " has no episode module");
    } else if (LevelView::document()) {
        out_ << episode << ": loaded, but no walkthroughs to play it\n";
        failed(episode + " has no walkthroughs");
    } else if (++idle_ > options_.stuckFrames) {
        giveUp("waited " + std::to_string(options_.stuckFrames) + " frames for its load");
        return true;
    } else {
        return true;
    }
    phase_ = ++flow_ < flows_.size() ? Phase::Thumbnail : Phase::Done;
    return phase_ != Phase::Done;
}

// --level N beyond the episode's levels, seen once its module told how many it has: refused as the
// command line's mistake, before anything is played.
void Player::refuseLevel(int levels) {
    refused_ = true;
    phase_ = Phase::Done;
    err_ << "cradlewee: --level: " << flows_[flow_].episode << " has levels 1 to " << levels << ", not "
         << *options_.level << "\n";
}

// What the player was doing, for a run stopped before its end.
std::string Player::inPlay() const {
    const std::string episode = flow_ < flows_.size() ? flows_[flow_].episode : std::string();
    switch (phase_) {
    case Phase::Thumbnail:
        return "on the host's screens, before " + episode;
    case Phase::Episode:
        return level_ ? episode + " level " + std::to_string(levelNumber_) + " in play"
                      : episode + " on its screens between levels";
    case Phase::Loading:
        return episode + " loading";
    case Phase::Leaving:
        return episode + " on its way back to the menu";
    case Phase::Done:
        break;
    }
    return "nothing";
}

bool Player::cutShort(std::uint64_t frames) {
    if (phase_ == Phase::Done) {
        verdict(); // it had finished; the line was still to come
        return false;
    }
    if (ended_) return false;
    ended_ = true;
    failed("not finished");
    out_ << "Result: not finished after " << frames << " frames, " << inPlay() << "\n";
    return true;
}

// A scene of the level now running: a new player level, or the next scene of the one in play when the
// scene before handed over to it.
void Player::sceneStarted(const LevelView& running) {
    const Flow& flow = flows_[flow_];
    auto* doc = LevelView::document();
    const int number = doc ? doc->statics().currentLevel : 0;
    const cw::LevelEntry* entry = running.kit().entry();
    const int playerLevel = entry ? entry->playerLevel : number;
    const bool continues = handedOver_ && playerLevel == levelNumber_ && running.kit().carriesOver();
    if (handedOver_ && !continues) finishLevel(level_, false);
    if (!continues) {
        levelRecorded_ = false;
        levelStart_ = ticks_;
        levelNumber_ = playerLevel;
        scenesSeen_.clear();
    }
    handedOver_ = false;
    level_ = running;
    progressAt_ = ticks_;
    progressEntries_ = 0;
    progressScore_ = running.kit().gameScore();
    handOverTo_ = entry ? entry->handOverTo : 0;
    const SceneKey key{running.symbolName(), number, scenesSeen_.count(running.symbolName()) > 0};
    scenesSeen_.insert(key.symbol);
    // Also when the visit began by other taps than the player's (random events on the start button): the
    // level is left to its clock however it was reached.
    if (losingVisit() && losing_ == 0 && doc) losing_ = levelLeftToItsClock(*doc);
    if (losingVisit() && levelNumber_ == losing_) {
        runner_.reset(); // left to its clock
        return;
    }
    const Walkthrough* w = chooseWalkthrough(flow.walkthroughs, key);
    LevelRunner::Limits limits = options_.limits;
    limits.forgiving = options_.storm;
    runner_ = w ? std::make_unique<LevelRunner>(*w, limits, options_.shot) : nullptr;
    if (!w) {
        const std::string why = "no walkthrough for " + key.symbol + " (level number " +
                                std::to_string(number) + (key.returning ? ", return visit" : "") + ") in " +
                                flow.file;
        failed(why);
        report(why);
    }
}

bool Player::episodeGap() {
    const Flow& flow = flows_[flow_];
    LevelView running = LevelView::running();
    if (running) {
        if (!level_.same(running)) {
            if (level_ && !levelRecorded_) sceneGone();
            sceneStarted(running);
        }
        return levelGap(running);
    }
    if (level_ && !levelRecorded_) sceneGone();
    level_ = LevelView();
    if (handedOver_) {
        // A scene that can hand over has gone without its popup: the next scene of its player level is
        // on its way, unless an end screen or a screen to tap shows instead (the player level is lost).
        if (!shows(flow.won) && !shows(flow.lost) && !screenToTap(flow.taps) &&
            ++idle_ <= options_.stuckFrames)
            return true;
        handedOver_ = false;
        finishLevel(level_, false);
    }
    runner_.reset();
    if (options_.level && !results_.back().levels.empty()) {
        phase_ = Phase::Done;
        return false;
    }
    if (shows(flow.won) || shows(flow.lost)) {
        results_.back().won = shows(flow.won);
        phase_ = Phase::Leaving;
        idle_ = 0;
        return true;
    }
    if (options_.storm && !LevelView::document() && shows(host_.menu)) {
        reentering_ = true;
        // The second visit starts again as it began, at the level it leaves to its clock.
        resumeAt_ = losingVisit() ? 0 : std::max(1, levelNumber_ + (levelRecorded_ && won(levelNumber_)));
        phase_ = Phase::Thumbnail;
        return true;
    }
    return tapScreen(flow.taps);
}

// The scene has gone without its popup. One that hands over to the next scene of its player level may
// have done so (decided by what comes next); any other has lost its player level.
void Player::sceneGone() {
    goneAt_ = ticks_;
    idle_ = 0;
    if (options_.storm && !LevelView::document()) {
        // Random events left the episode (the host's back button): not a loss; it is entered again.
        levelRecorded_ = true;
        leftLevels_.insert(levelNumber_);
        return;
    }
    if (handOverTo_ != 0)
        handedOver_ = true;
    else
        finishLevel(level_, false);
}

bool Player::levelGap(const LevelView& level) {
    cw::LevelKit& kit = level.kit();
    if (!levelRecorded_ && kit.popupAtRest()) finishLevel(level, true);
    if (levelRecorded_ && options_.level) {
        phase_ = Phase::Done; // one level only: it ends on its popup
        return false;
    }
    if (levelRecorded_) {
        // The popup's Next button leads on.
        const auto& rule = kit.constants().popup ? *kit.constants().popup : kit.kitSettings().popup;
        // In its score box, or (Kinouting) on the popup itself.
        rt::DisplayObject* next = level.find(rule.scoreBox + ".btnNext");
        if (!next) next = level.find("levelUp.btnNext");
        if (next) {
            auto at = aimAt(*next);
            if (at && tappable(*next, *at)) tapAt(*at);
        }
        return true;
    }
    if (runner_) runner_->gap(level);
    if (!level.alive()) return true; // the gap's tap handed the scene over: the next one is read next gap
    // A level that cannot be lost (a clock that never runs down, an end scene that waits) would wait for
    // ever after a walkthrough problem: one that makes no progress for a while is reported and left.
    const std::size_t done = runner_ ? runner_->entriesDone() : 0;
    if (kit.gameScore() != progressScore_ || done != progressEntries_) {
        progressScore_ = kit.gameScore();
        progressEntries_ = done;
        progressAt_ = ticks_;
    }
    if (ticks_ - progressAt_ > static_cast<std::uint64_t>(options_.levelStuckFrames)) {
        stuck_ = "no progress for " + std::to_string(options_.levelStuckFrames) + " frames, waiting on " +
                 (runner_ ? runner_->waitingOn() : std::string("no walkthrough"));
        report(flows_[flow_].episode + " level " + std::to_string(levelNumber_) + ": " + stuck_);
        goneAt_ = ticks_;
        finishLevel(level, false);
        if (losingVisit() && levelNumber_ == losing_)
            results_.back().reached.push_back("cannot-be-lost-level" + std::to_string(losing_));
        abandoning_ = true; // the host's back button leaves the episode
        phase_ = Phase::Leaving;
        idle_ = 0;
    }
    return true;
}

void Player::finishLevel(const LevelView& level, bool won) {
    levelRecorded_ = true;
    LevelResult r;
    r.episode = flows_[flow_].episode;
    r.won = won;
    r.frames = (won ? ticks_ : goneAt_) - levelStart_;
    r.level = levelNumber_;
    if (auto* doc = LevelView::document()) r.rating = static_cast<int>(doc->statics().star);
    if (won) {
        r.score = level.kit().gameScore();
        r.bonus = level.kit().bonusScore();
        r.smileys = level.kit().kitSettings().rating == cw::RatingKind::Smileys;
        r.stars = r.smileys ? (r.rating > 0 ? 4 - r.rating : 0) : r.rating;
        out_ << r.episode << " level " << r.level << ": won, " << r.score << " points + " << r.bonus
             << " time bonus, " << ratingWords(r) << " (" << r.frames << " frames)\n";
    } else {
        // The level is gone: its record in the statics holds the score it ended with.
        if (auto* doc = LevelView::document()) {
            const auto& s = doc->statics(); // indexed by player level, over all its scenes
            if (r.level >= 0 && r.level < static_cast<int>(s.totalScore.size()))
                r.score = static_cast<int>(s.totalScore[static_cast<std::size_t>(r.level)]);
        }
        r.rating = 0;
        const std::string why = !stuck_.empty()                ? ": " + stuck_
                                : runner_ && runner_->failed() ? ": " + runner_->failure()
                                                               : std::string();
        out_ << r.episode << " level " << r.level << ": lost with " << r.score << " points (" << r.frames
             << " frames)" << why << "\n";
        failed(r.episode + " level " + std::to_string(r.level) + " lost" + why);
        stuck_.clear();
    }
    results_.back().levels.push_back(r);
}

bool Player::leavingGap() {
    if (!shows(host_.menu)) {
        if (++idle_ > options_.stuckFrames)
            giveUp("no hand-back to the menu");
        else if (abandoning_)
            tapScreen(host_.back); // a stuck level: the host's own way out of the episode
        else
            tapScreen(flows_[flow_].leave); // an end screen that stays: the flow's way back
        return true;
    }
    abandoning_ = false;
    EpisodeResult& e = results_.back();
    if (options_.storm && !losingVisit() && !timedOut_ && !e.won && !e.levels.empty() &&
        !e.levels.back().won) {
        // The deep monkey's first visit goes on to the won screen: a level its events made lost is
        // entered again.
        reentering_ = true;
        resumeAt_ = e.levels.back().level;
        phase_ = Phase::Thumbnail;
        idle_ = 0;
        return true;
    }
    e.frames = ticks_ - episodeStart_;
    int total = 0, won = 0;
    for (const auto& l : e.levels) {
        total += l.score + l.bonus;
        won += l.won;
    }
    e.won = e.won && won == static_cast<int>(e.levels.size()) && !e.levels.empty();
    out_ << e.episode << " total: " << won << " of " << e.levels.size() << " levels won, " << total
         << " points (" << e.frames << " frames)" << (e.won ? "" : ", not won") << "\n";
    if (options_.storm) {
        out_ << e.episode << " reached:";
        for (const auto& screen : e.reached)
            out_ << " " << screen;
        out_ << "\n";
    }
    if (++flow_ < flows_.size()) {
        phase_ = Phase::Thumbnail;
        idle_ = 0;
        return true;
    }
    phase_ = Phase::Done;
    return false;
}

} // namespace app::autoplay
