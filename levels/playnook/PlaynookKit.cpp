#include "PlaynookKit.hpp"

#include "levels/playnook/PlaynookKitRow.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

const KitSettings& playnookKit() {
    static const KitSettings row = playnookKitRow();
    return row;
}

CueTable playnookCues() {
    using S = PlaynookSounds;
    return {{"click", play(S::SOUND_CLICK)},       {"cry", play(S::SOUND_CRY)},
            {"watch", play(S::SOUND_WATCH)},       {"laugh", play(S::SOUND_LAUGH)},
            {"tense", play(S::SOUND_TENSED)},      {"sayno", play(S::SOUND_NO)},
            {"sobbing", play(S::SOUND_SOB)},       {"clap", play(S::SOUND_CLAP)},
            {"drop", play(S::SOUND_DROP)},         {"talk", play(S::SOUND_TALK)},
            {"appear", play(S::SOUND_APPEAR)},     {"hurray", play(S::SOUND_HURRAY)},
            {"yeah", play(S::SOUND_YEAH)},         {"ok", play(S::SOUND_OK)},
            {"dooropen", play(S::SOUND_DOOROPEN)}, {"doorclose", play(S::SOUND_DOORCLOSE)},
            {"momlaugh", play(S::SOUND_MOMLAUGH)}};
}

LevelConstants playnookConstants(int number, int clock, int barStep, int bonusFactor, std::string winClip) {
    LevelConstants c;
    c.number = number;
    c.clock = clock;
    c.countsDown = false;
    c.barStep = barStep;
    c.bonusFactor = bonusFactor;
    c.bubbleDelay = 3;
    c.winClip = std::move(winClip);
    c.winLabel = "happy";
    c.cues = playnookCues();
    return c;
}

} // namespace cw::playnook
