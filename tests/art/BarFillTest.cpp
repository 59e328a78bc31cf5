// Every episode's happiness bar (the symbol its levels place as "gameBar") draws more of itself the
// happier the level: its pixels at a tenth and at nine tenths of its frames differ across the bar.

#include "ModuleLibraries.hpp"
#include "levels/EpisodeList.hpp"
#include "render/Renderer.hpp"
#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Stage.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> pixels(const rt::Renderer& r) {
    cairo_surface_t* s = r.surface().get();
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    std::vector<std::uint32_t> out(std::size_t(w) * h);
    for (int y = 0; y < h; ++y)
        std::memcpy(&out[std::size_t(y) * w], cairo_image_surface_get_data(s) + y * stride, w * 4);
    return out;
}

// Columns of `area` where the two frames differ: a bar that fills changes most of its length (a caption
// under the bar that counts is not the bar filling).
int differingColumns(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                     rt::Rect area) {
    const int x0 = std::max(0, int(area.x)), x1 = std::min(rt::Renderer::WIDTH, int(area.x + area.width));
    const int y0 = std::max(0, int(area.y)), y1 = std::min(rt::Renderer::HEIGHT, int(area.y + area.height));
    int n = 0;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (a[std::size_t(y) * rt::Renderer::WIDTH + x] != b[std::size_t(y) * rt::Renderer::WIDTH + x]) {
                ++n;
                break;
            }
    return n;
}

TEST(BarFill, EveryEpisodesBarFillsWithHappiness) {
    std::set<std::string> episodes;
    for (const ModuleLibrary& m : moduleLibraries()) {
        std::set<std::string> bars;
        for (const auto& [name, s] : m.library->symbols)
            for (const rt::Placement& p : s.placements)
                if (p.name == "gameBar") bars.insert(p.symbol);
        for (const std::string& bar : bars) {
            SCOPED_TRACE(m.module + ": " + bar);
            episodes.insert(m.module);
            rt::Stage::reset();
            auto clip = rt::createClip<rt::MovieClip>(bar, m.library);
            clip->x = 400, clip->y = 240;
            rt::Stage::current().addChild(clip);
            const int frames = clip->totalFrames();
            ASSERT_GE(frames, 10);
            rt::Renderer renderer;
            clip->gotoAndStop(frames / 10);
            renderer.render(rt::Stage::current());
            const auto low = pixels(renderer);
            clip->gotoAndStop(frames * 9 / 10);
            renderer.render(rt::Stage::current());
            const auto high = pixels(renderer);
            const rt::Rect bar = clip->getBounds(&rt::Stage::current());
            EXPECT_GT(differingColumns(low, high, bar), 0.5 * bar.width) << "the bar looks the same at both";
        }
    }
    rt::Stage::reset();
    EXPECT_EQ(episodes.size(), std::size(cw::EPISODE_ROWS)) << "a bar in each listed episode";
}

} // namespace
