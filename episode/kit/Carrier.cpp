#include "episode/kit/Carrier.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Tween.hpp"

namespace cw {

bool Carrier::carries(const std::string& copyName) const {
    return copy_ && copy_->name == copyName;
}

void Carrier::makeGlide(std::shared_ptr<rt::Tween> alongX, std::shared_ptr<rt::Tween> alongY) {
    glideX_ = std::move(alongX);
    glideY_ = std::move(alongY);
}

bool Carrier::returning() const {
    return glideX_ && glideX_->isPlaying();
}

} // namespace cw
