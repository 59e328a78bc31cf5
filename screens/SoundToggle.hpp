#pragma once
// A self-acting music or effects switch: frame 1 on (its off-switch `s1` or `s3` shown), frame 2 off (its
// on-switch `s2` or `s4`). Built, it listens to taps on itself once, acts as a button and shows the
// episode's mute flag; in three episodes it also applies that flag to the volume at once. A tap on the
// shown switch changes the frame, then the volume, then the flag.

#include "screens/ToggleRow.hpp"

#include "runtime/MovieClip.hpp"

namespace cw {

struct EpisodeStatics;

class SoundToggle : public rt::MovieClip {
public:
    SoundToggle(const ToggleRow& row, EpisodeStatics& statics);
    ~SoundToggle() override;

    const ToggleRow& row() const { return row_; }

protected:
    void construct() override;

private:
    void onTap(rt::Event& event);
    bool& flag() const;
    void applyVolume(double percent) const;
    double onLevel() const;

    const ToggleRow& row_;
    EpisodeStatics& statics_;
};

} // namespace cw
