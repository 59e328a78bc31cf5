#pragma once
// The party's level-up popup: the kit's popup, with its score box out of sight and reach while the
// popup rests on frame 1, so that its buttons neither show nor cover the scene before the level ends.

#include "episode/kit/LevelUpPopup.hpp"

namespace cw::festoria {

class PartyPopup : public LevelUpPopup {
public:
    PartyPopup() : LevelUpPopup(17, {"scoreBox.starAnim"}) {}

protected:
    void construct() override {
        LevelUpPopup::construct();
        child("scoreBox").visible = false;
        addFrameScript(2, [this] { child("scoreBox").visible = true; });
    }
};

} // namespace cw::festoria
