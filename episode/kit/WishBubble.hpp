#pragma once
// The behaviour of every wish bubble: it rests closed on frame 1; played from frame 2 it opens and, on
// the frame that carries its open label ("canAct" in the bubble form, "end" in the hint form), stops
// there and tells the level it belongs to, which opens that asker's wait. Modules register it under
// their bubble symbols' names.

#include "runtime/MovieClip.hpp"

namespace cw {

class WishBubble : public rt::MovieClip {
public:
    WishBubble();
    ~WishBubble() override;

protected:
    void construct() override;

private:
    void opened();
};

} // namespace cw
