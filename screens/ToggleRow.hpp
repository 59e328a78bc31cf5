#pragma once
// One episode's music or effects toggle: which kind it switches and the volume a switch-on restores.

namespace cw {

struct ToggleRow {
    bool music = true;
    int onLevel = 80;              // percent
    bool appliesWhenBuilt = false; // sets the volume of its kind from the flag as soon as it is built
    bool followsLullaby = false;   // music: restores musicVol instead while musicFlag is set
};

} // namespace cw
