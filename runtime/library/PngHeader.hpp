#pragma once
// A PNG file looked at before it is decoded: its signature and the size its header gives, so that a file
// that is no PNG says so and one too large to hold is refused without allocating its pixels. The loader
// reads the sizes to bound a library's PNG frames together; the renderer reads them again before it
// decodes, as the file may have changed since.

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

} // namespace rt
