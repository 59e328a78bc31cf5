#pragma once
// Joins the bubble form of the kit to an episode's level base: a level class derives from
// BubbleLevel<Step_Sample> (through its episode's alias) and gets the level base's hooks wired to the
// kit, the kit's members and operations, and its episode's settings row.
//
//   class Step1_Sample : public cw::BubbleLevel<Step_Sample> {
//   public:
//       Step1_Sample() : BubbleLevel(sampleKit(), level1()) {}
//   protected:
//       void decideFirstAction() override { post(asker("H"), "milk"); }
//   };

#include "episode/LevelBase.hpp"
#include "episode/kit/BubbleKit.hpp"

#include <utility>

namespace cw {

template <class Step, class Kit = BubbleKit> class BubbleLevel : public Step, public Kit {
public:
    // Any further arguments go to the level base. A kit with a row of its own (the single-wish form)
    // takes it after the constants.
    template <class... StepArgs>
    requires(!requires { typename Kit::Row; })
        BubbleLevel(const KitSettings& settings, LevelConstants constants, StepArgs&&... stepArgs)
        : Step(std::forward<StepArgs>(stepArgs)...),
          Kit(static_cast<LevelBase&>(*this), settings, std::move(constants)) {}
    template <class K = Kit, class... StepArgs>
    requires requires { typename K::Row; }
    BubbleLevel(const KitSettings& settings, LevelConstants constants, typename K::Row row,
                StepArgs&&... stepArgs)
        : Step(std::forward<StepArgs>(stepArgs)...),
          Kit(static_cast<LevelBase&>(*this), settings, std::move(constants), std::move(row)) {}

    using Kit::document;

    void init() override {
        Step::init();
        Kit::kitInit();
    }
    void onDown(rt::Event& event) override { Kit::kitDown(event); }
    void onEnter(rt::Event&) override { Kit::kitEnter(); }
    void onMove(rt::Event& event) override { Kit::kitMove(event); }
    void onOut(rt::Event& event) override { Kit::kitOut(event); }
    void onClick15(rt::Event& event) override { Kit::kitClick(event); }

protected:
    // The construction body: the frame-1 children exist, so setScreen can reach them.
    void construct() override {
        Step::construct();
        Kit::setScreen();
    }
};

} // namespace cw
