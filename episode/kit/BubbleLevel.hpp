#pragma once
// Joins the bubble form of the kit to an episode's level base: a level class derives from
// BubbleLevel<Step_Cookaroo> (through its episode's alias) and gets the level base's hooks wired to the
// kit, the kit's members and operations, and its episode's settings row.
//
//   class Step1_Cookaroo : public cw::BubbleLevel<Step_Cookaroo> {
//   public:
//       Step1_Cookaroo() : BubbleLevel(cookarooKit(), level1()) {}
//   protected:
//       void decideFirstAction() override { post(asker("H"), "milk"); }
//   };

#include "episode/LevelBase.hpp"
#include "episode/kit/BubbleKit.hpp"

#include <utility>

namespace cw {

template <class Step> class BubbleLevel : public Step, public BubbleKit {
public:
    // Any further arguments go to the level base (the episode's bases take none).
    template <class... StepArgs>
    BubbleLevel(const KitSettings& settings, LevelConstants constants, StepArgs&&... stepArgs)
        : Step(std::forward<StepArgs>(stepArgs)...),
          BubbleKit(static_cast<LevelBase&>(*this), settings, std::move(constants)) {}

    using BubbleKit::document;

    void init() override {
        Step::init();
        kitInit();
    }
    void onDown(rt::Event& event) override { kitDown(event); }
    void onEnter(rt::Event&) override { kitEnter(); }
    void onMove(rt::Event& event) override { kitMove(event); }
    void onOut(rt::Event& event) override { kitOut(event); }
    void onClick15(rt::Event& event) override { kitClick(event); }

protected:
    // The construction body: the frame-1 children exist, so setScreen can reach them.
    void construct() override {
        Step::construct();
        setScreen();
    }
};

} // namespace cw
