#pragma once
// One step of a frame's drawing as the renderer records it before painting: a raster placed with a
// device matrix and alpha, a clip opened or closed, a glowing group opened or closed. Two frames whose
// steps compare equal paint the same pixels, so comparing step lists tells which areas changed.

#include "render/Surface.hpp"
#include "runtime/DisplayObject.hpp"
#include "runtime/Geometry.hpp"

#include <cstdint>
#include <vector>

namespace rt {

struct DrawOp {
    enum class Kind { Blit, ClipBegin, ClipEnd, GlowBegin, GlowEnd };
    Kind kind = Kind::Blit;
    Surface surface;           // Blit: the raster
    std::uint64_t content = 0; // Blit of a bitmap: a digest of its pixels (they change in place)
    Matrix matrix;             // Blit: raster pixels to device; ClipBegin: the clip rectangle's space
    Rect rect;                 // ClipBegin: the clip in `matrix` space; GlowBegin: its device area
    double alpha = 1;
    bool smooth = false; // Blit: resampled (not a whole-pixel copy); ClipBegin: cuts pixels (soft edges)
    std::vector<GlowFilter> filters; // GlowBegin
    Rect bounds;                     // device pixels it can touch; empty for a closing step

    bool samePainting(const DrawOp& o) const;
};

using DrawOps = std::vector<DrawOp>;

} // namespace rt
