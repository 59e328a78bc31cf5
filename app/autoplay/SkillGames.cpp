/*
 * Plays games that a fixed list of taps cannot play, because the right moment or instance is known
 * only while the level runs. gap() moves a strategy on by at most one tap and returns true to be
 * asked again, false once it is done. What must last between gaps sits in the members; instances
 * and askers are looked up anew by path or name and never kept. The check functions judge the
 * words before play, the constructors skip what they cannot read, and registerSkillGames() ties
 * each class to its walkthrough name.
 */
#include "app/autoplay/SkillGames.hpp"

#include "app/TextPieces.hpp"

#include "app/autoplay/Aim.hpp"
#include "app/autoplay/Strategy.hpp"

#include "episode/kit/LevelKit.hpp"

#include "episode/kit/Asker.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/library/WholeNumber.hpp"

#include <cmath>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace app::autoplay {
namespace {

// Takes the target's speed from its x in two gaps, so the first gap can only note a position.
class ShootMovingTarget : public Strategy {
public:
    // LAUNCHER TARGET FRAMES: the shot goes when the target will be over the launcher FRAMES frames on.
    static std::string check(const std::vector<std::string>& args) {
        if (args.size() < 3) return "shootMovingTarget takes a launcher, a target and a number of frames";
        if (!rt::wholeNumber<double>(args[2]))
            return "shootMovingTarget takes a number of frames, got " + rt::quotedExcerpt(args[2]);
        return {};
    }

    // Too few words or a bad number leave ahead_ empty, and gap() then ends at once, before it
    // reads c.args.
    explicit ShootMovingTarget(const std::vector<std::string>& args)
        : ahead_(args.size() < 3 ? std::nullopt : rt::wholeNumber<double>(args[2])) {}

    bool gap(StrategyContext& c) override {
        if (!ahead_) return false;
        auto* launcher = c.level.find(c.args[0]);
        auto* target = c.level.find(c.args[1]);
        if (!launcher || !target || !launcher->effectivelyVisible()) return false; // decided
        const auto from = aimAt(*launcher);
        const auto at = aimAt(*target);
        if (!from || !at) return true;
        const double speed = last_ ? at->x - *last_ : 0;
        // Noted before the returns below, so the speed stays current while a shot is on its way.
        last_ = at->x;
        auto* clip = launcher->asMovieClip();
        if (speed == 0 || (clip && clip->currentFrame() != 1)) return true; // a shot on its way
        // The forecast may be off by a quarter of the target's width either way. With x at 196 and
        // then 200 the speed is 4, and 10 frames on gives 240; a target 80 wide gives a reach of
        // 20, so a launcher at 225 shoots and one at 215 waits.
        const double arrival = at->x + *ahead_ * speed;
        const double reach = target->getBounds(nullptr).width / 4;
        if (std::abs(arrival - from->x) > reach) return true;
        moveTo(*from);
        tapAt(*from);
        return true;
    }

private:
    std::optional<double> ahead_;
    std::optional<double> last_;
};

class ReturnMissingToy : public Strategy {
public:
    bool gap(StrategyContext& c) override {
        if (c.args.size() < 2) return false;
        if (picked_) {
            c.tap(c.args[1]);
            return false;
        }
        auto* tray = c.level.find(c.args[0]);
        auto* clip = tray ? tray->asMovieClip() : nullptr;
        if (!clip) return false;
        const std::string missing = clip->currentLabel();
        if (missing.rfind("tray", 0) != 0) return true; // the tray is whole: nothing to put back yet
        // With an asker named, the toy goes back once that asker's wish for it is open.
        if (c.args.size() >= 3) {
            const cw::Asker* a = c.level.asker(c.args[2]);
            if (!a || a->nextAction() != missing || !a->open() || a->servedAlready()) return true;
        }
        // A tap that fails leaves picked_ false, so the next gap looks at the tray and tries
        // again; only a tap that went through leads on to the drop.
        picked_ = c.tap(missing + "1");
        return true;
    }

private:
    bool picked_ = false;
};

// "a,b,c" -> {"a", "b", "c"}
std::vector<std::string> splitAt(const std::string& text, char by) {
    // Empty pieces are dropped: "a,,b" gives two parts and "=x" only one.
    std::vector<std::string> parts;
    forEachPiece(text, by, [&](std::string_view part) {
        if (!part.empty()) parts.emplace_back(part);
    });
    return parts;
}

// An empty wish accepts whichever one is open. A true answer also tells the caller that the asker
// exists, so its pointer can be used without another test.
bool openWish(const LevelView& level, const std::string& asker, const std::string& wish) {
    const cw::Asker* a = level.asker(asker);
    return a && a->open() && !a->servedAlready() && (wish.empty() || a->nextAction() == wish);
}

// Works from a queue of taps: the asker is looked at only when the queue is empty, and each later
// gap takes one tap off it.
class ServeWishes : public Strategy {
public:
    // ASKER UNTIL_ASKER:UNTIL_WISH WISH=PATH,PATH ...: read once, not in every gap.
    explicit ServeWishes(const std::vector<std::string>& args) {
        if (args.size() < 2) return;
        until_ = splitAt(args[1], ':');
        for (std::size_t i = 2; i < args.size(); ++i)
            if (auto entry = splitAt(args[i], '='); entry.size() == 2)
                table_.push_back({std::move(entry[0]), splitAt(entry[1], ',')});
    }

    bool gap(StrategyContext& c) override {
        if (c.args.size() < 2) return false;
        if (!taps_.empty()) {
            const std::string path = taps_.front();
            taps_.pop_front();
            c.tap(path);
            return true;
        }
        // Asked only with the queue empty, so a wish already begun gets all its taps before the
        // strategy can end.
        if (until_.size() == 2 && openWish(c.level, until_[0], until_[1])) return false;
        if (!openWish(c.level, c.args[0], {})) return true;
        const std::string& wish = c.level.asker(c.args[0])->nextAction();
        // With the entry "tea=cup,pot", an open wish "tea" queues cup and pot; this gap taps
        // nothing and the next two make the taps.
        for (const auto& [served, paths] : table_)
            if (served == wish) taps_.insert(taps_.end(), paths.begin(), paths.end());
        if (taps_.empty()) return false; // a wish the table does not serve
        return true;
    }

private:
    std::vector<std::string> until_;
    std::vector<std::pair<std::string, std::vector<std::string>>> table_; // wish, its taps
    std::deque<std::string> taps_;
};

class StopOnFace : public Strategy {
public:
    // ASKER BUTTON STRIP FROM-TO=FACE ...: every window is checked when the walkthrough is read, and read
    // once, not in every gap.
    static std::string check(const std::vector<std::string>& args) {
        if (args.size() < 4) return "stopOnFace takes an asker, a button, a strip and windows FROM-TO=FACE";
        for (std::size_t i = 3; i < args.size(); ++i)
            if (!window(args[i]))
                return "stopOnFace takes windows FROM-TO=FACE (frames from 1, FROM at most TO), got " +
                       rt::quotedExcerpt(args[i]);
        return {};
    }

    explicit StopOnFace(const std::vector<std::string>& args) {
        for (std::size_t i = 3; i < args.size(); ++i)
            if (auto w = window(args[i])) windows_.push_back(std::move(*w));
    }

    bool gap(StrategyContext& c) override {
        if (c.args.size() < 4) return false;
        if (c.level.kit().endGame()) return false; // the level has ended
        const cw::Asker* asker = c.level.asker(c.args[0]);
        auto* strip = c.level.find(c.args[2]);
        auto* clip = strip ? strip->asMovieClip() : nullptr;
        if (!asker || !clip || !openWish(c.level, c.args[0], {})) return true;
        if (faceAt(clip->currentFrame()) == asker->nextAction()) c.tap(c.args[1]);
        return true;
    }

private:
    struct Window {
        int from = 0, to = 0;
        std::string face;
    };

    // "FROM-TO=FACE", or nothing for any other text.
    static std::optional<Window> window(std::string_view text) {
        // The dash is looked for only before the first '=', so a face may hold dashes itself. In
        // "3-7=red-hat" the dash is at 1 and the '=' at 3, which gives from 3, to 7 and the face
        // "red-hat".
        const std::size_t equals = text.find('='), dash = text.substr(0, equals).find('-');
        if (equals == std::string_view::npos || dash == std::string_view::npos) return std::nullopt;
        const auto from = rt::wholeNumber<int>(text.substr(0, dash));
        const auto to = rt::wholeNumber<int>(text.substr(dash + 1, equals - dash - 1));
        const std::string_view face = text.substr(equals + 1);
        if (!from || !to || *from < 1 || *from > *to || face.empty()) return std::nullopt;
        return Window{*from, *to, std::string(face)};
    }

    // Both ends of a window count as inside, and the first match wins where windows overlap. The
    // empty text for a frame in no window is static because a reference to it is returned.
    const std::string& faceAt(int frame) const {
        static const std::string none;
        for (const Window& w : windows_)
            if (frame >= w.from && frame <= w.to) return w.face;
        return none;
    }

    std::vector<Window> windows_;
};

// The words are read in fours: wish i has its asker at i * 4, then its wish, its pick and its
// target. Words after the last full four are ignored.
class InAnyOrder : public Strategy {
public:
    bool gap(StrategyContext& c) override {
        const std::size_t wishes = c.args.size() / 4;
        if (carrying_) {
            c.tap(c.args[carrying_->first * 4 + 3]);
            carrying_.reset();
            return served_.size() < wishes;
        }
        for (std::size_t i = 0; i < wishes; ++i) {
            if (std::find(served_.begin(), served_.end(), i) != served_.end()) continue;
            const cw::Asker* asker = c.level.asker(c.args[i * 4]);
            if (!asker || asker->nextAction() != c.args[i * 4 + 1] || !asker->open() ||
                asker->servedAlready())
                continue;
            if (!c.tap(c.args[i * 4 + 2])) return false;
            // Marked at the pick, before the target tap. After the last pick served_ is already
            // full, and it is carrying_ that keeps the strategy going for one more gap.
            served_.push_back(i);
            if (c.args[i * 4 + 3] != "-") carrying_ = {i, true};
            return carrying_ || served_.size() < wishes;
        }
        return true;
    }

private:
    std::vector<std::size_t> served_;
    std::optional<std::pair<std::size_t, bool>> carrying_;
};

// Taps the one of a row of shuffled instances (PARENT.PREFIX1, PARENT.PREFIX2 ...) whose current label is
// LABEL: a tool icon that holds the wanted tool wherever the last shuffle put it. Waits until one does.
class TapLabelled : public Strategy {
public:
    // The row ends at the first number that finds no instance, so the numbers must run from 1
    // without a hole. An instance that is not a MovieClip is passed over.
    bool gap(StrategyContext& c) override {
        if (c.args.size() < 3 || c.level.kit().endGame()) return false;
        for (int i = 1;; ++i) {
            const std::string path = c.args[0] + "." + c.args[1] + std::to_string(i);
            auto* found = c.level.find(path);
            if (!found) return true; // none shows it yet
            auto* clip = found->asMovieClip();
            if (clip && clip->currentLabel() == c.args[2]) {
                c.tap(path);
                return false;
            }
        }
    }
};

} // namespace

// Calling this again changes nothing, as the first registration of a name stays.
void registerSkillGames() {
    registerStrategy(
        "shootMovingTarget", [](const auto& args) { return std::make_unique<ShootMovingTarget>(args); },
        ShootMovingTarget::check);
    registerStrategy("returnMissingToy", [](const auto&) { return std::make_unique<ReturnMissingToy>(); });
    registerStrategy("inAnyOrder", [](const auto&) { return std::make_unique<InAnyOrder>(); });
    registerStrategy("serveWishes", [](const auto& args) { return std::make_unique<ServeWishes>(args); });
    registerStrategy(
        "stopOnFace", [](const auto& args) { return std::make_unique<StopOnFace>(args); }, StopOnFace::check);
    registerStrategy("tapLabelled", [](const auto&) { return std::make_unique<TapLabelled>(); });
}

} // namespace app::autoplay
