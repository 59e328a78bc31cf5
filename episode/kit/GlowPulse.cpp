#include "episode/kit/GlowPulse.hpp"

namespace cw {

void GlowPulse::activate(std::shared_ptr<rt::DisplayObject> on) {
    if (target && target != on) target->filters.clear();
    target = std::move(on);
    isGlow = target != nullptr;
}

void GlowPulse::deactivate() {
    isGlow = false;
    if (target) target->filters.clear();
}

void GlowPulse::step(const std::function<void(const std::string&)>& playCue) {
    if (!isGlow) return;
    if (canPlaySound == stillFrames)
        setGlow(playCue);
    else
        ++canPlaySound;
}

void GlowPulse::setGlow(const std::function<void(const std::string&)>& playCue) {
    ++glowCnt;
    if (glowCnt <= timeToBlink / 2) {
        if (++glowCntI == 2 && playCue) playCue(cue);
    } else {
        --glowCntI;
    }
    if (glowCntI % 2 == 0 && target) {
        const double size = glowCntI / 2.0 * 0.8;
        target->filters = {rt::GlowFilter{color, 1, size + 7, size + 7, size}};
    }
    if (glowCnt >= timeToBlink) {
        glowCnt = 0;
        glowCntI = 0;
        canPlaySound = 0;
    }
}

} // namespace cw
