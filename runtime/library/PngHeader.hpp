#pragma once
// A PNG file looked at before it is decoded: its signature and the size its header gives, so that a file
// that is no PNG says so and one too large to hold is refused without allocating its pixels. The loader
// reads the sizes to bound a library's PNG frames together; the renderer reads them again from the file it
// decodes and holds the frames to the same bounds, as the file may have changed since.

#include <cstdint>
#include <string>

namespace rt {

class RegularFile;

inline constexpr int kMostPngSide = 4096;

struct PngSize {
    std::uint32_t width = 0, height = 0;
    // What the decoded picture takes: four bytes a pixel.
    std::uint64_t decodedBytes() const { return std::uint64_t(width) * height * 4; }
};

// Empty when `file` starts as a PNG of at most kMostPngSide pixels a side, its size then in `size`; else
// what is wrong with it.
std::string pngProblem(const std::string& file, PngSize* size = nullptr);
// The same of a file already opened, read from its start; it is left to be read from the start again.
std::string pngProblem(RegularFile& file, PngSize* size = nullptr);

// Empty when a library's PNG frames decoding to `total` bytes together keep its bound
// (limits::kAllPngBytes); else what is wrong: checked at the load and again as each frame is decoded.
std::string pngTotalProblem(std::uint64_t total);

} // namespace rt
