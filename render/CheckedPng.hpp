#pragma once
// A PNG frame decoded through the descriptor its header was checked on, held to the size that check
// found: a file rewritten in place between the check and the decoding (a header giving another size)
// is a read error before any of its pixels are made.

#include "render/Surface.hpp"
#include "runtime/library/PngHeader.hpp"

namespace rt {

// Decodes `file` from its start, where pngProblem leaves it; its header must still give `checked`. A
// failure is a surface whose status says why (CAIRO_STATUS_READ_ERROR for a header that changed).
Surface decodeCheckedPng(RegularFile& file, const PngSize& checked);

} // namespace rt
