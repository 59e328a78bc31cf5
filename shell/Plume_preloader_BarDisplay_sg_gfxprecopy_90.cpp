/*
 * Holds the bar on its first frame and again on the ready frame, where a click on `start2` removes
 * the splash parts from the host.
 */
#include "shell/Plume_preloader_BarDisplay_sg_gfxprecopy_90.hpp"

namespace shell {

Plume_preloader_BarDisplay_sg_gfxprecopy_90::Plume_preloader_BarDisplay_sg_gfxprecopy_90() {
    addFrameScript(1, [this] { stop(); });
    addFrameScript(READY_FRAME, [this] { frame150(); });
}

void Plume_preloader_BarDisplay_sg_gfxprecopy_90::frame150() {
    stop();
    rt::ListenerOptions options;
    // The key keeps a second visit to this frame from adding the handler again.
    options.key = "playGame";
    options.owner = weak_from_this();
    options.hasOwner = true;
    child("start2").addEventListener(
        rt::EventType::CLICK, [this](rt::Event&) { playGame(); }, options);
}

void Plume_preloader_BarDisplay_sg_gfxprecopy_90::playGame() {
    // Climbs from this clip to the animation and then to the host; if either step is missing,
    // nothing is removed.
    rt::DisplayObjectContainer* animation = parent();
    rt::DisplayObjectContainer* host = animation ? animation->parent() : nullptr;
    if (!host || !host->asMovieClip()) return;
    for (const char* name : {"mc2", "bar"})
        if (rt::DisplayObject* part = host->getChildByName(name)) host->removeChild(part);
}

} // namespace shell
