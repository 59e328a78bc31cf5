#pragma once
// Newnook's one level on the single-wish form of the level kit: the heroine wants her bottle (tap it,
// then tap her), then her brother wants a hug (tap him); his laugh ends the level.

#include "Step_Newnook.hpp"

#include "episode/kit/SingleWishLevel.hpp"

namespace cw::newnook {

class Step1_Newnook : public SingleWishLevel<Step_Newnook> {
public:
    Step1_Newnook();

protected:
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& a) override;
};

} // namespace cw::newnook
