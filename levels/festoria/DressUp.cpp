/*
 * Builds a cue table on top of the party's, binding each added word to starting or stopping one
 * sound.
 */
#include "DressUp.hpp"

#include "PartyScene.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

namespace cw::festoria {

using S = FestoriaSounds;

CueTable dressUpCues() {
    CueTable cues = partyCues();
    // Each stop word must name the same sound as its play word: stopRufoLaugh ends
    // SOUND_RUFOLAUGH, which rufoLaugh starts.
    return cues.add({
        {"thanku", play(S::SOUND_THANKYOU)},
        {"spray", play(S::SOUND_SPRAY)},
        {"rufoLaugh", play(S::SOUND_RUFOLAUGH)},
        {"stopRufoLaugh", stop(S::SOUND_RUFOLAUGH)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
        {"stopMomLaugh", stop(S::SOUND_MOMLAUGH)},
        {"iconsAppear", play(S::SOUND_ICONSAPPEAR)},
        {"iconsHighlight", play(S::SOUND_ICONHIGHLIGHT)},
        {"stopIconsHighlight", stop(S::SOUND_ICONHIGHLIGHT)},
        {"shock", play(S::SOUND_SHOCK)},
        {"wow", play(S::SOUND_WOW)},
        {"okMom", play(S::SOUND_OKMOM)},
    });
}

} // namespace cw::festoria
