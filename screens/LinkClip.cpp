#include "screens/LinkClip.hpp"

#include "episode/EpisodeStatics.hpp"

#include <string>

namespace cw {

LinkClip::LinkClip(const LinkSpec& spec, EpisodeStatics* statics) : spec_(spec), statics_(statics) {
    const bool arms = spec_.target.call != LinkCall::None || !spec_.onlyChild.empty();
    // One action a frame: frame 1 may shape the clip, arm it, or lead on to the arming frame.
    addFrameScript(1, [this, arms] {
        if (spec_.wholeButton) {
            buttonMode = true;
            mouseChildren = false;
        }
        if (arms && spec_.armFrame == 1) {
            if (spec_.stops) stop();
            arm();
        }
        if (spec_.leadsOn) gotoAndPlay(2);
    });
    if (arms && spec_.armFrame > 1)
        addFrameScript(spec_.armFrame, [this] {
            if (spec_.stops) stop();
            arm();
        });
}

LinkClip::~LinkClip() = default;

void LinkClip::construct() {
    if (spec_.hiddenByShowLogo && statics_) visible = !statics_->showLogo;
}

void LinkClip::arm() {
    addEventListener(rt::EventType::CLICK, "onLinkClick", [this](rt::Event& e) { onTap(e); });
    armed_ = true;
}

void LinkClip::onTap(rt::Event& event) {
    if (!spec_.onlyChild.empty()) {
        auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
        if (!target || target->name != spec_.onlyChild) return;
    }
    openLink(spec_.target);
}

} // namespace cw
