/*
 * Supplies what the nursery levels have in common: the kit's settings row, built once and handed
 * out by reference, and a cue table and constants record built afresh on each call. A level can
 * therefore add cues or change a field of its own record without touching another level's.
 */
#include "PlaynookKit.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "levels/playnook/PlaynookKitRow.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

namespace cw::playnook {

const KitSettings& playnookKit() {
    static const KitSettings row = playnookKitRow();
    return row;
}

CueTable playnookCues() {
    using S = PlaynookSounds;
    // The heroine sobs to "sobbing"; her sounds stop by id, never by a stop word.
    CueTable cues = heroineCues(S::table(), {"click", "cry", "watch", "laugh", "tense", "clap", "drop"});
    return cues.add({{"sayno", play(S::SOUND_NO)},
                     {"sobbing", play(S::SOUND_SOB)},
                     {"talk", play(S::SOUND_TALK)},
                     {"appear", play(S::SOUND_APPEAR)},
                     {"hurray", play(S::SOUND_HURRAY)},
                     {"yeah", play(S::SOUND_YEAH)},
                     {"ok", play(S::SOUND_OK)},
                     {"dooropen", play(S::SOUND_DOOROPEN)},
                     {"doorclose", play(S::SOUND_DOORCLOSE)},
                     {"momlaugh", play(S::SOUND_MOMLAUGH)}});
}

// Level 1 passes 1, 180, 12, 4 and "nuvi2", and so is won when nuvi2 reaches "happy".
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
    // Level 1 turns this off again after the call, since it overrides pick() with a rule of its
    // own.
    c.picksByCopyName = true; // PlaynookLevel::pick
    return c;
}

} // namespace cw::playnook
