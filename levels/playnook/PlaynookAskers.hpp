#pragma once
// The askers of the nursery levels as the kit's slots: the heroine with her bubble "hint", and the other
// askers named after their bubbles ("mhint", "momhint", "chint", "ehint").

#include "episode/kit/Asker.hpp"

#include <initializer_list>
#include <string>

namespace cw::playnook {

// Loop guards that stop these effects (every frame while the asker's own copy is carried).
std::vector<LoopGuard> stopping(std::initializer_list<int> ids);

// The heroine on `clip`: her ladder every 60 frames whether or not her wish is open, the wrong drop's
// jump (which costs bar frames only on a pose it names), her sounds silenced while she is carried.
AskerRow heroineAsker(const std::string& clip);

// Another asker whose impatience runs only while its opened wish waits. `restarts`: every wrong drop
// restarts its count, open or not.
AskerRow otherAsker(const std::string& bubble, const std::string& clip, const std::string& tick, int period,
                    MoodLadder ladder, MoodLadder jump, bool restarts = false, int bubbleDelay = 0);

} // namespace cw::playnook
