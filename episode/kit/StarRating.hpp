#pragma once
// The behaviour of the popup's rating animation: it rests on frame 1; played from frame 2 it plays a
// sound as each star comes in, stops after as many stars as the rating gives and then sets the
// episode's gate flag, which lets the popup's buttons act.

#include "runtime/MovieClip.hpp"

#include <functional>
#include <vector>

namespace cw {

struct EpisodeStatics;

class StarRating : public rt::MovieClip {
public:
    struct Frame {
        int frame = 0;
        int sound = -1;  // an effect played on arrival; -1: none
        int stopsAt = 0; // stops here when the rating shows this many stars; -1: always; 0: never
    };
    // The usual animation: a star comes in on frames 2, 8 and 13 with its sound, and the clip stops after
    // the first, second or third as the rating gives (frames 7, 12, 18).
    static std::vector<Frame> threeStars(int sound1, int sound2, int sound3);
    // `stars` gives the number of stars to show (star rating: star; a smiley rating: 4 - star).
    StarRating(EpisodeStatics& statics, std::vector<Frame> frames, bool EpisodeStatics::*gate,
               std::function<int(const EpisodeStatics&)> stars);
    ~StarRating() override;

protected:
    void construct() override;

private:
    EpisodeStatics& statics_;
    std::vector<Frame> frames_;
    bool EpisodeStatics::*gate_;
    std::function<int(const EpisodeStatics&)> stars_;
};

} // namespace cw
