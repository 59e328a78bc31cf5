#pragma once
// What the player carries: the carried copy and the home it was lifted from, the two tweens of its
// glide home after a wrong drop, whether the hand cursor follows the pointer, and whether picks are
// allowed. It moves no instance itself: the kit lifts, drops and returns through it.

#include <memory>
#include <string>

namespace rt {
class MovieClip;
class Tween;
} // namespace rt

namespace cw {

class Carrier {
public:
    // The carried copy.
    const std::shared_ptr<rt::MovieClip>& carried() const { return copy_; }
    bool carrying() const { return copy_ != nullptr; }
    bool carries(const std::string& copyName) const;
    void take(std::shared_ptr<rt::MovieClip> copy) { copy_ = std::move(copy); }
    void letGo() { copy_.reset(); }

    // The home the copy was lifted from, which a wrong drop glides it back to.
    const std::shared_ptr<rt::MovieClip>& home() const { return home_; }
    void setHome(std::shared_ptr<rt::MovieClip> home) { home_ = std::move(home); }
    void forgetHome() { home_.reset(); } // the copy stays where it is dropped

    // The glide home: one tween on x, one on y, made once at the level's init.
    void makeGlide(std::shared_ptr<rt::Tween> alongX, std::shared_ptr<rt::Tween> alongY);
    rt::Tween* glideX() const { return glideX_.get(); }
    rt::Tween* glideY() const { return glideY_.get(); }
    bool returning() const; // the glide plays

    // Picking allowed.
    void allowPicks(bool allowed) { picksAllowed_ = allowed; }
    bool picksAllowed() const { return picksAllowed_; }

    // The hand cursor follows the pointer while nothing is carried.
    void handFollows(bool follows) { handFollows_ = follows; }
    bool handFollowing() const { return handFollows_; }

private:
    std::shared_ptr<rt::MovieClip> copy_;
    std::shared_ptr<rt::MovieClip> home_;
    std::shared_ptr<rt::Tween> glideX_, glideY_;
    bool picksAllowed_ = true;
    bool handFollows_ = true;
};

} // namespace cw
