/*
 * Answers the single-wish form's questions about an asker by passing them to virtual methods that
 * a level overrides. Suffixes and names pick the character, and the place number then picks the
 * ladder, the jump or the nanny's pairs.
 */
#include "KinmuddleLevel.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

namespace cw::kinmuddle {

// Uses the shared row with its default sweep, up to place 3; a level needing another row calls the
// other constructor.
KinmuddleLevel::KinmuddleLevel(LevelConstants constants)
    : KinmuddleLevel(std::move(constants), kinmuddleRow()) {}

KinmuddleLevel::KinmuddleLevel(LevelConstants constants, SingleWishRow row)
    : BubbleLevel(kinmuddleKit(), std::move(constants), std::move(row)) {}

KinmuddleLevel::~KinmuddleLevel() = default;

void KinmuddleLevel::rufoQuiet() {
    using S = KinmuddleSounds;
    for (int id :
         {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM, S::SOUND_NORMALM, S::SOUND_EFFORTM})
        stopEffect(id);
}

// Any suffix other than H or N ends in actHintM().
void KinmuddleLevel::wishOpened(Asker& a) {
    if (a.row().suffix == "H")
        actHintH();
    else if (a.row().suffix == "N")
        actHintN();
    else
        actHintM();
}

int KinmuddleLevel::nuviPlace() const {
    return placeOf("H");
}

int KinmuddleLevel::moodPlace(const std::string& who) const {
    return who == "H" ? nuviPlace() : nannyPlace();
}

// Only "H" is told apart; any other name gets the nanny's rules, as in moodPlace() and jumpAt().
MoodLadder KinmuddleLevel::ladderAt(const std::string& who, int place) const {
    return who == "H" ? nuviLadder(place) : nannyLadder(nannyPairs(place));
}

MoodLadder KinmuddleLevel::jumpAt(const std::string& who, int place) const {
    return who == "H" ? nuviJump(place) : nannyJump(nannyPairs(place));
}

} // namespace cw::kinmuddle
