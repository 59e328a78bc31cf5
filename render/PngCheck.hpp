#pragma once
// A PNG file looked at before it is decoded: its signature and the size its header gives, so that a file
// that is no PNG says so and one too large to hold is refused without allocating its pixels.

#include <string>

namespace rt {

inline constexpr int kMostPngSide = 4096;

// Empty when `file` starts as a PNG of at most kMostPngSide pixels a side; else what is wrong with it.
std::string pngProblem(const std::string& file);

} // namespace rt
