// The picture player's order of tries, on a small built stage: a bubble asks for a bear and four bears
// alike are drawn round its tail. Which bear is drawn first is not seen, so the same pictures at the same
// places give the same tries whatever order they are drawn in; and the seed, not a fixed order of places,
// decides which is tried first.

#include "BuiltStage.hpp"
#include "PicturePlayer.hpp"

#include "app/autoplay/Strategy.hpp"
#include "runtime/Event.hpp"
#include "runtime/Stage.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace cwtest {
namespace {

// The bubble's balloon, 160 by 100 about its middle, with its tail's tip 90 px below; the bears at their
// places round the tip at (400, 190), two of them as far from it as each other.
const std::string kPictures = R"(
  "bear": {"look": {"emoji": "🧸", "box": [60, 60]}},
  "balloon": {"look": {"shape": "ellipse", "fill": "#ffffff", "stroke": "#333333", "box": [160, 100],
              "tail": [0, 90]}},
  "bubble": {"children": [["balloon", "balloon"], ["wish", "bear"]]},
)";
const std::vector<std::pair<int, int>> kBears = {{250, 300}, {550, 300}, {400, 300}, {400, 420}};

// The scene with the bubble and the bears drawn in the order given, or in the opposite order.
std::string sceneOfBears(bool reversed) {
    std::vector<std::pair<int, int>> bears = kBears;
    if (reversed) bears.assign(kBears.rbegin(), kBears.rend());
    std::string children = R"(["bubble", "bubble", 400, 100])";
    for (std::size_t i = 0; i < bears.size(); ++i)
        children += R"(, ["bear)" + std::to_string(i) + R"(", "bear", )" + std::to_string(bears[i].first) +
                    ", " + std::to_string(bears[i].second) + "]";
    return kPictures + R"("scene": {"children": [)" + children + "]}";
}

// The four bears, the asker, then plain spots nearest the tail: the nearest, then the two as far as each
// other.
constexpr std::size_t kPresses = 8;
constexpr int kMostGaps = 2000; // far more than eight tries at a child's pace take

// Where the player presses on the stage now, under `seed`, for its first `kPresses` tries.
std::vector<rt::Point> pressesUnder(std::uint64_t seed) {
    registerPicturePlayer();
    const std::unique_ptr<app::autoplay::Strategy> player =
        app::autoplay::makeStrategy(kPicturePlayer, {std::to_string(seed)});
    std::vector<rt::Point> presses;
    rt::Stage& stage = rt::Stage::current();
    rt::ListenerOptions capture;
    capture.capture = true;
    const rt::ListenerId id = stage.addEventListener(
        rt::EventType::MOUSE_DOWN,
        [&](rt::Event& e) {
            const auto& m = static_cast<const rt::MouseEvent&>(e);
            presses.push_back({m.stageX, m.stageY});
        },
        capture);
    const app::autoplay::LevelView noLevel{};
    const std::vector<std::string> args;
    for (int gap = 0; presses.size() < kPresses && gap < kMostGaps; ++gap) {
        app::autoplay::StrategyContext context{noLevel, args, gap, {}};
        player->gap(context);
    }
    stage.removeEventListener(id);
    return presses;
}

std::vector<rt::Point> pressesOnBears(bool reversed, std::uint64_t seed) {
    const BuiltStage stage(sceneOfBears(reversed));
    if (!stage.built()) return {};
    return pressesUnder(seed);
}

TEST(PictureOrder, IsNotTheDrawingOrder) {
    for (std::uint64_t seed = 0; seed < 4; ++seed) {
        const std::vector<rt::Point> drawn = pressesOnBears(false, seed);
        ASSERT_EQ(drawn.size(), kPresses) << "seed " << seed;
        EXPECT_EQ(pressesOnBears(true, seed), drawn)
            << "seed " << seed << ": the same bears drawn in the opposite order are tried in another order";
    }
}

TEST(PictureOrder, IsTheSeedsNotAFixedOrderOfPlaces) {
    std::set<std::pair<double, double>> firsts;
    for (std::uint64_t seed = 0; seed < 8; ++seed) {
        const std::vector<rt::Point> presses = pressesOnBears(false, seed);
        ASSERT_FALSE(presses.empty()) << "seed " << seed;
        firsts.insert({presses.front().x, presses.front().y});
    }
    EXPECT_GT(firsts.size(), 1u) << "every seed tries the same bear first";
}

} // namespace
} // namespace cwtest
