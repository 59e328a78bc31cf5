#pragma once
// The picture module's painting of the stage, on the renderer and the drawing libraries.

#include "app/StagePainting.hpp"

namespace app {

// A new painting, drawn once as the stage is now; the caller owns it.
StagePainting* makePaintedStage();

} // namespace app
