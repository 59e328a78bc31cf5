#pragma once
// Keeps a clip stopped on a label, asked on every frame: the label's frame is found once per symbol, and
// a clip already stopped on that frame is left alone, as the go-to would leave it.

#include "runtime/Fwd.hpp"

#include <memory>
#include <string>

namespace cw {

class LabelHold {
public:
    void stopOn(rt::MovieClip& clip, const std::string& label);

private:
    std::weak_ptr<const rt::Library> library_{}; // the symbol's, so that a symbol seen is the same one
    const rt::Symbol* symbol_ = nullptr;
    std::string label_{};
    int frame_ = 0; // the label's frame in the symbol; 0: none
};

} // namespace cw
