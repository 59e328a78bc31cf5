#pragma once
// Joins the hint form of the kit to an episode's level base, as BubbleLevel does for the bubble form:
//
//   class Step1_Sample : public cw::HintLevel<Step_Sample> {
//   public:
//       Step1_Sample() : HintLevel(sampleKit(), level1()) {}
//   protected:
//       void levelSetInitState() override { showHint("h_book"); setHintPos(427, 190); }
//       void SetHand() override { ... }
//   };

#include "episode/LevelBase.hpp"
#include "episode/kit/HintKit.hpp"

#include <utility>

namespace cw {

template <class Step> class HintLevel : public Step, public HintKit {
public:
    // Any further arguments go to the level base (the episode's bases take none).
    template <class... StepArgs>
    HintLevel(const KitSettings& settings, LevelConstants constants, StepArgs&&... stepArgs)
        : Step(std::forward<StepArgs>(stepArgs)...),
          HintKit(static_cast<LevelBase&>(*this), settings, std::move(constants)) {}

    using HintKit::document;

    void init() override {
        Step::init();
        kitInit();
    }
    void onDown(rt::Event& event) override { kitDown(event); }
    void onEnter(rt::Event&) override { kitEnter(); }
    void onOver(rt::Event&) override {}
    void onOut(rt::Event&) override {}
};

} // namespace cw
