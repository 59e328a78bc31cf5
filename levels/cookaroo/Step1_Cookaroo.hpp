#pragma once
// Kitchen level 1, playing with the brother: twelve wishes in one chain, served by carrying props and
// the heroine, a rub on the brother's face, a tap on him and a last tap on the hint arrow. One wish
// string and one bubble serve both characters; `rufoExpression` says whether the brother is the one who
// waits (his clip then takes the heroine's place on the ladder).

#include "Step_Cookaroo.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw {
class Clip;
}

namespace cw::cookaroo {

class Step1_Cookaroo : public BubbleLevel<Step_Cookaroo> {
public:
    Step1_Cookaroo();

    // Shared with the clips.
    int loopCnt = 0, loopCntH = 0;
    TimerHold rufoSobsBeforeMilk, walkToKitchen; // the wait after Mother leaves; the walk to the kitchen
    bool rufoHasCar = false;                     // Rufo plays with the car: the game pose moves on
    bool rufoExpression = false;

    // Clip callbacks.
    void playBothBallDone();
    void tabPlayAnimDone();
    void lookVRufoDone();
    void wantMomDone();
    void gngFrMeetingDone();
    void drinkMilkAnimDone();
    void dropMilkBttlDone();
    void bowlHitBackAnimDone();
    void shockingANimDone();
    void thinkMilkDone();
    void ideaAnimDone();
    void uWantTalkDone();
    void yesTalkDone();
    void rollingDone();
    void rufoPullAnimDone();
    void hintArrowDone();
    void goesInKitchenDone();
    void comeBackKitchenDone();
    void milkBottlCheckDone();

    // The heroine clip that impatience and drop tests use (none while she is carried with the tray).
    rt::MovieClip* currentBaby() const { return currentBaby_.get(); }

    // The clips' reactions: the game's laugh ends (the pose moves on once Rufo has the car), a sip
    // starts, a pass of Nuvi's shock, the kitchen icon highlighted.
    void gameLaughEnds(Clip& pose);
    void sipStarts(Clip& pose);
    void shockPass(Clip& pose);
    void iconHighlighted(Clip& icon);

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    bool happyCases() override;
    void levelMove(rt::Event& event) override;
    void actProp() override;
    std::string copyFor(const std::string& name) override { return copiesFor(name).front(); }
    std::vector<std::string> copiesFor(const std::string& name) const override {
        return {name == "hitCarPlace" ? "Dcar" : defaultCopyOf(name)};
    }
    void returned() override;

private:
    enum class Place { First, Brother, Floor, KitchenReturn };
    void postWish(const std::string& wish, std::optional<Place> place = {});
    void setRufoExpression(bool on);
    void setCurrentBaby(const std::string& path);

    std::shared_ptr<rt::MovieClip> currentBaby_;
    void heroineRows();
    // The heroine is the clip `clip` and her wish `wish` is open.
    Gate heroineWants(const std::string& clip, const std::string& wish);
    // The rows' reactions.
    void hintArrowTapped();
    void setDownOnFloor();
    void setDownToGoToKitchen();
    void setDownWithTray();
    void liftedFromChair();
    void liftedFromFloor();
    void liftedWithTray();
    void wantNuviServed();
    void videoGameGiven();
    void carGiven();
    void ballGiven();
    void milkBottleGiven();
    void emptyBottleThrownAway();
    void pureeBowlPlaced();
};

} // namespace cw::cookaroo
