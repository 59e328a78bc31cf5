#include "PlaynookClips.hpp"

#include "Playnook.hpp"
#include "Step_Playnook.hpp"

#include "episode/EpisodeStatics.hpp"
#include "episode/kit/LevelUpPopup.hpp"
#include "episode/kit/StarRating.hpp"
#include "episode/kit/WishBubble.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include <cmath>

namespace cw::playnook {

namespace {

using namespace clip;

// The level-up popup keeps its score box hidden while it rests closed, so that its buttons neither show
// nor take taps over the level; the box comes in with the popup's appearance.
class PlaynookPopup : public LevelUpPopup {
public:
    PlaynookPopup() : LevelUpPopup(0, {"scoreBox.stars"}) {}

protected:
    void construct() override {
        LevelUpPopup::construct();
        if (auto* box = find("scoreBox")) box->visible = false;
        addFrameScript(2, [this] {
            if (auto* box = find("scoreBox")) box->visible = true;
        });
    }
};

} // namespace

void registerHudClips(ClipShelf& shelf) {
    shelf.serve(2, isA<Step_Playnook>, {{"Mc_pausebuttoncopy_331", 1}, {"nextBTcopy_322", 3}});
    using S = PlaynookSounds;
    // The rating stars come in once the popup rests open.
    shelf.add("Levelup_312", [] { return std::make_shared<PlaynookPopup>(); });
    // One, two or three stars for the ratings 3, 2 and 1 (1 is the best).
    shelf.add("star_appe4_01_315", [] {
        return std::make_shared<StarRating>(
            Playnook::statics(), StarRating::threeStars(S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3),
            &EpisodeStatics::clickLevelup,
            [](const EpisodeStatics& s) { return 4 - static_cast<int>(s.star); });
    });
    // The Next button takes its taps as a whole on its first two frames.
    auto& next = shelf.add("nextBTcopy_322");
    for (int frame : {1, 2})
        next.frames[frame] = {stop(), childInput(false)};
    next.frames[3] = {stop()};
    addWholeTarget(shelf, "Mc_pausebuttoncopy_331");
}

void addBubble(ClipShelf& shelf, const std::string& symbol) {
    shelf.add(symbol, [] { return std::make_shared<WishBubble>(); });
}

void addWholeTarget(ClipShelf& shelf, const std::string& symbol) {
    shelf.add(symbol).frames[1] = {stop(), childInput(false)};
}

void addSwingingTarget(ClipShelf& shelf, const std::string& symbol, const std::string& part, double reach,
                       int period) {
    auto& script = shelf.add(symbol);
    script.frames[1] = {stop()};
    for (int step = 0; step < period; ++step) {
        // A triangle wave: out to +reach, back to -reach, out again.
        const double phase = static_cast<double>(step) / period;
        const double x = reach * (phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase);
        const bool last = step == period - 1;
        script.frames[step + 2].push_back([part, x, last](Clip& c) {
            if (auto* moving = c.find(part)) moving->x = x;
            if (last) c.gotoAndPlay(2);
        });
    }
}

} // namespace cw::playnook
