/*
 * Switches one kind of sound, music or effects as the row says, and records the choice in a mute
 * flag of the statics. construct shows the flag's present state and onTap changes it. Since the
 * flag is shared, a toggle built later starts in the state this one left.
 */
#include "screens/SoundToggle.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/SoundController.hpp"

namespace cw {

SoundToggle::SoundToggle(const ToggleRow& row, EpisodeStatics& statics) : row_(row), statics_(statics) {
    for (int frame : {1, 2})
        addFrameScript(frame, [this] {
            stop();
            buttonMode = true;
        });
}

SoundToggle::~SoundToggle() = default;

bool& SoundToggle::flag() const {
    return row_.music ? statics_.musicOff : statics_.soundOff;
}

// musicVol counts only for a music row with followsLullaby, and only while musicFlag is set;
// otherwise the row's fixed level applies.
double SoundToggle::onLevel() const {
    if (row_.music && row_.followsLullaby && statics_.musicFlag) return statics_.musicVol;
    return row_.onLevel;
}

void SoundToggle::applyVolume(double percent) const {
    SoundController* sound = statics_.soundController.get();
    if (!sound) return;
    if (row_.music)
        sound->setMusicVolume(percent);
    else
        sound->setSoundVolume(percent);
}

void SoundToggle::construct() {
    addEventListener(rt::EventType::CLICK, "toggleTap", [this](rt::Event& e) { onTap(e); });
    buttonMode = true;
    gotoAndStop(flag() ? 2 : 1);
    // Without appliesWhenBuilt the volume stays as it was until a tap.
    if (row_.appliesWhenBuilt) applyVolume(flag() ? 0 : onLevel());
}

// The listener sits on the toggle but the target is the object that was hit, so its name tells
// which switch it was. Other names change nothing.
void SoundToggle::onTap(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    const std::string offName = row_.music ? "s1" : "s3";
    const std::string onName = row_.music ? "s2" : "s4";
    if (target->name == offName) {
        gotoAndStop(2);
        applyVolume(0);
        flag() = true;
    } else if (target->name == onName) {
        gotoAndStop(1);
        applyVolume(onLevel());
        flag() = false;
    }
}

} // namespace cw
