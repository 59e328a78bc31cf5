#pragma once
// Joins the single-wish form of the kit to an episode's level base, as BubbleLevel does for the bubble
// form; the form's row comes after the level's constants:
//
//   class Step1_Crib : public cw::SingleWishLevel<Step_Crib> {
//   public:
//       Step1_Crib() : BubbleLevel(cribKit(), level1(), level1Row()) {}
//   protected:
//       void decideFirstAction() override { postWish("lollypop"); }
//   };

#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/SingleWishKit.hpp"

namespace cw {

template <class Step> using SingleWishLevel = BubbleLevel<Step, SingleWishKit>;

} // namespace cw
