#pragma once
// What the four day-out levels share on top of the bubble form of the level kit: the episode's kit row,
// the cue words every level's table has, Nuvi and Rufo as askers, the loop counters the clips count in,
// and short helpers for the instance changes the chains make (labels, frames, showing, input flags).

#include "Step_Kinouting.hpp"

#include "episode/kit/BubbleLevel.hpp"

#include <initializer_list>
#include <memory>
#include <string>

namespace cw::kinouting {

const KitSettings& outingKit();

// The cues of every level: sob, stopSob, watch, laugh, stopLaugh, tense, drop, stopCry, clap, talk,
// stopTalk, mTense, mSob, mLaugh.
CueTable outingCues();
// Levels 1, 3 and 4 add click, cry and mCry.
CueTable outingCuesWithClick();

// Nuvi (asker H) on the clip `clip`: her 60-frame ladder, wrong-drop jump and, when `guards`, the loop
// sounds that last only while her mood label shows.
AskerRow outingNuvi(const std::string& clip, bool guards = true);
// Rufo (asker M): "normal" -> "tense" -> "sobbing" -> "tense" on every family suffix given ("" for the
// plain labels), a jump of one rung at a wrong drop, and his two loop-sound guards when `guards`.
AskerRow outingRufo(const std::string& clip, std::initializer_list<std::string> families, bool guards);

class OutingLevel : public BubbleLevel<Step_Kinouting> {
public:
    explicit OutingLevel(LevelConstants constants);

    // The counters the level's clips count their loops in.
    int loopCntH = 0, loopCntM = 0;

    // The clip the asker's ladder steps now (currentNuvi, currentRufo), or null.
    rt::MovieClip* currentOf(const std::string& suffix);
    void setCurrent(const std::string& suffix, const std::string& path); // "" for none

protected:
    void step(const std::string& path) { send(path, mc(path).currentFrame() + 1); }
    bool frameIs(const std::string& path, int frame) const;
    // Sets the asker's wish without opening its bubble (a clip opens it later, or none ever does).
    void setWish(Asker& asker, const std::string& wish);
    std::shared_ptr<rt::MovieClip> clipAt(const std::string& path) const;
};

} // namespace cw::kinouting
