#pragma once
// The behaviour of the level-up popup: it rests closed on frame 1, taking no input itself; played from
// frame 2 it comes to rest on its stop frame (the frame labelled "end", or a given number), shows the
// system cursor, takes input and starts the clips that animate the rating there.

#include "runtime/MovieClip.hpp"

#include <string>
#include <vector>

namespace cw {

class LevelUpPopup : public rt::MovieClip {
public:
    // stopFrame 0: the frame labelled "end". startsAtStop: child paths played from their frame 2.
    explicit LevelUpPopup(int stopFrame = 0, std::vector<std::string> startsAtStop = {});
    ~LevelUpPopup() override;

protected:
    void construct() override;

private:
    int stopFrame_;
    std::vector<std::string> startsAtStop_;
};

} // namespace cw
