/*
 * Builds a link clip's behaviour from its row: the constructor installs frame scripts, the arming
 * frame's script adds the click listener, and a tap that passes the child filter goes to
 * openLink().
 */
#include "screens/LinkClip.hpp"

#include "episode/EpisodeStatics.hpp"

#include <string>

namespace cw {

LinkClip::LinkClip(const LinkRow& row, EpisodeStatics* statics) : row_(row), statics_(statics) {
    // A row with neither a target nor a child filter never gets a listener, so its clip stays
    // unarmed.
    const bool arms = row_.target.call != LinkCall::None || !row_.onlyChild.empty();
    // One action a frame: frame 1 may shape the clip, arm it, or lead on to the arming frame.
    addFrameScript(1, [this, arms] {
        if (row_.wholeButton) {
            buttonMode = true;
            mouseChildren = false;
        }
        if (arms && row_.armFrame == 1) {
            if (row_.stops) stop();
            arm();
        }
        // Comes last, so a row that both stops and leads on still plays from frame 2.
        if (row_.leadsOn) gotoAndPlay(2);
    });
    if (arms && row_.armFrame > 1)
        addFrameScript(row_.armFrame, [this] {
            if (row_.stops) stop();
            arm();
        });
}

LinkClip::~LinkClip() = default;

void LinkClip::construct() {
    if (row_.hiddenByShowLogo && statics_) visible = !statics_->showLogo;
}

void LinkClip::arm() {
    addEventListener(rt::EventType::CLICK, "onLinkClick", [this](rt::Event& e) { onTap(e); });
    armed_ = true;
}

void LinkClip::onTap(rt::Event& event) {
    if (!row_.onlyChild.empty()) {
        // The event's target is the object that was hit, which may be a nested child, so its name
        // is compared and not the clip's own.
        auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
        if (!target || target->name != row_.onlyChild) return;
    }
    openLink(row_.target);
}

} // namespace cw
