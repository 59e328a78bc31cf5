#pragma once
// Kitchen level 4, bedtime: eleven wishes of the heroine in one chain. The brother's clothes into the
// basket, the brother into the crib, the used diaper into the dustbin, powder, the cupboard, a fresh
// diaper, the sleep suit, the bed sheet, the doll, the mobile and the music box; he falls asleep.

#include "Step_Cookaroo.hpp"

#include "episode/kit/BubbleLevel.hpp"

namespace cw::cookaroo {

class Step4_Cookaroo : public BubbleLevel<Step_Cookaroo> {
public:
    Step4_Cookaroo();

    int loopCntH = 0; // counted by the heroine's crib-watching pose

    // Clip callbacks.
    void lookAtDustBinDone();
    void lookAtCribCodeDone();
    void dropDippeAnimDone();
    void powderAnimDone();
    void sayNiceDone();
    void mamaSayDone();
    void sweetDreamSayDone();
    void noSayDone();
    void lookAtRufoCribDone();
    void kissToRufoDone();
    void sleepingAnimDone();
    void moveCribAnimDone() {}

protected:
    void levelSetScreen() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void actProp() override;
    void returned() override;

private:
    enum class Place { Right, Left };
    void postWish(const std::string& wish, std::optional<Place> place = {});
    void lift(const std::string& copy, const std::string& hand, const std::string& zone);
    void pickRows();
    // The rows' reactions.
    void tapServed(const std::string& zone);
    void rufoClothTaken();
    void rufoTaken();
    void dipperTaken();
    void cupboardOpened();
    void mobileToyPlayed();
    void musicBoxPlayed();
    void dipperThrownAway();
    void bedSheetOn();
};

} // namespace cw::cookaroo
