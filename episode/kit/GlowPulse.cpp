/*
 * Paces a glow on one object with frame counters: 20 steps of rest, then a pulse of 14, advanced
 * only while the glow is on.
 */
#include "episode/kit/GlowPulse.hpp"

namespace cw {

void GlowPulse::activate(std::shared_ptr<rt::DisplayObject> on) {
    if (target_ && target_ != on) target_->filters.clear();
    target_ = std::move(on);
    isGlow_ = target_ != nullptr;
}

void GlowPulse::deactivate() {
    isGlow_ = false;
    if (target_) target_->filters.clear();
}

void GlowPulse::step(const std::function<void(const std::string&)>& playCue) {
    if (!isGlow_) return;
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
    // glowCntI climbs to 7 and falls back to 0, and the filter is renewed only on even values: 2,
    // 4, 6, 6, 4, 2, 0 give sizes 0.8, 1.6, 2.4, 2.4, 1.6, 0.8, 0.
    if (glowCntI % 2 == 0 && target_) {
        const double size = glowCntI / 2.0 * 0.8;
        target_->filters = {rt::GlowFilter{color, 1, size + 7, size + 7, size}};
    }
    if (glowCnt >= timeToBlink) {
        glowCnt = 0;
        glowCntI = 0;
        canPlaySound = 0;
    }
}

} // namespace cw
