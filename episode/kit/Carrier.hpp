#pragma once
// What the player carries: the carried copy and the home it was lifted from, the two tweens of its
// glide home after a wrong drop, whether the hand cursor follows the pointer, and whether picks are
// allowed. It lifts, releases and glides the copy home, and steps or hides its home meanwhile; where
// the copy comes from, where home lies on the stage and what a lift or a return sets off are the kit's.

#include "runtime/Geometry.hpp"

#include <memory>
#include <string>
#include <vector>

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

    // The home the copy was lifted from, which a wrong drop glides it back to.
    const std::shared_ptr<rt::MovieClip>& home() const { return home_; }
    void setHome(std::shared_ptr<rt::MovieClip> home) { home_ = std::move(home); }
    void forgetHome() { home_.reset(); } // the copy stays where it is dropped
    // A home that stays in sight, its frame 2 showing while its copy is carried: a lift steps a home
    // named in `stepping` on or shows frame 2 (its return steps it back or shows frame 1, and the home
    // and its children take input again).
    void leaveShownHome(const std::vector<std::string>& stepping);

    // The glide home: one tween on x, one on y, made once at the level's init.
    rt::Tween* glideX() const { return glideX_.get(); }
    rt::Tween* glideY() const { return glideY_.get(); }
    bool returning() const; // the glide plays
    bool canGlideHome() const { return copy_ && home_ && glideX_ && glideY_; }

    // Picking allowed.
    void allowPicks(bool allowed) { picksAllowed_ = allowed; }
    bool picksAllowed() const { return picksAllowed_; }

    // The hand cursor follows the pointer while nothing is carried.
    void handFollows(bool follows) { handFollows_ = follows; }
    bool handFollowing() const { return handFollows_; }

private:
    // The kit's own steps, out of a level's reach: lifting, releasing and gliding home are the kit's.
    friend class LevelKit;
    friend class HintKit;
    void take(std::shared_ptr<rt::MovieClip> copy) { copy_ = std::move(copy); }
    void letGo() { copy_.reset(); }
    // The carried copy follows the pointer and takes no input.
    void followPointer();
    // The carried copy stops following, is parked off the stage at `parkX` and let go.
    void release(double parkX);
    // A lift from home: a home named in `stepping` shows its next frame, any other hides.
    void leaveHome(const std::vector<std::string>& stepping);
    void makeGlide(std::shared_ptr<rt::Tween> alongX, std::shared_ptr<rt::Tween> alongY);
    // A wrong drop: the copy stops following and glides from `from` to `to`, both in its parent's space.
    void startGlideHome(rt::Point from, rt::Point to);
    // The glide has ended: the home takes input again and shows, or, a stepping home, steps back
    // unless it is named in `kept`.
    void endGlideHome(const std::vector<std::string>& stepping, const std::vector<std::string>& kept);
    void backToShownHome(const std::vector<std::string>& stepping); // a shown home's return

    std::shared_ptr<rt::MovieClip> copy_;
    std::shared_ptr<rt::MovieClip> home_;
    std::shared_ptr<rt::Tween> glideX_, glideY_;
    bool picksAllowed_ = true;
    bool handFollows_ = true;
};

} // namespace cw
