#pragma once
// The level-up popup of the four day-out levels and the two clips of its score box: the stars, and
// Nuvi's level-up animation inside her figure `scoreBox.nuvi`. Both rest on frame 1 until the popup
// comes to rest on its label "end", which starts them from their frame 2.

#include "episode/kit/LevelUpPopup.hpp"

#include "runtime/Fwd.hpp"

namespace cw::kinouting {

class Levelup_183 : public LevelUpPopup {
public:
    Levelup_183();

protected:
    void construct() override;

private:
    void countView();
    void atRest();
};

// star_appe4_02_197: one star sound as each star comes in; stops after as many stars as the rating
// gives and sets the episode's starFlag.
class PopupStars : public rt::MovieClip {
protected:
    void construct() override;
};

// Mc_BabynarmalLEVALAPANIMATION_186: plays up to the rating's frame, then moves its holder on.
class PopupHeroine : public rt::MovieClip {
protected:
    void construct() override;
};

void registerPopupClips(const rt::LibraryPtr& library);

} // namespace cw::kinouting
