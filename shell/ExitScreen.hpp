#pragma once
// The host's exit popup: a dark cover (`blackPatch`) and a question panel (`exitpopup`) holding the
// buttons `btnYes` and `btnNo`. The host dispatches the buttons; this class runs the entry animation.

#include "runtime/MovieClip.hpp"
#include "runtime/Tween.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace shell {

class ExitScreen : public rt::MovieClip {
public:
    // The panel drops in from above the stage while the cover fades in; `settled` runs when the panel
    // has arrived.
    void enter(std::function<void()> settled);
    // Stops the entry animation where it stands, without `settled`.
    void stopEntry();

private:
    std::vector<std::shared_ptr<rt::Tween>> tweens_;
};

} // namespace shell
