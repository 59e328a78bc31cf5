#pragma once
// Level 3 of Cradlewee1: grooming, feeding and dressing. The heroine greets her
// brother, unwraps him, rubs lotion in and powders him in a close-up, dresses him from the cupboard in
// drawn orders, tickles him and finds his nails long; the mother comes, the nails are cut in a zoom on
// his hands, he is fed on her lap, the heroine's hair is combed, and he is wrapped for the end.

#include "Cradlewee1Level.hpp"

#include <string>
#include <vector>

namespace cw::cradlewee1 {

class Step3_Cradlewee1 : public Cradlewee1Level {
public:
    Step3_Cradlewee1();

    std::vector<std::string> arr2{}; // the nails not yet cut
    int lotionCnt = 0;               // lotion patches rubbed in
    TimerHold handZoomHold;          // the hold of the first hand zoom
    bool isNail = false;             // nails can be cut
    int nailCnt = 0;                 // nails cut
    TimerHold cryLeadIn;             // the brother's crying lead-in
    int openCnt = 0;                 // cupboard openings

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void makeTimers();
    void actProp() override;
    void returned() override;
    std::string homeFor(const std::string& name) override;
    std::string copyFor(const std::string& name) override;
    std::vector<std::string> homesFor(const std::string& name) const override;
    std::vector<std::string> copiesFor(const std::string& name) const override;
    std::vector<std::string> liftedByReactions() const override;
    void levelMove(rt::Event& event) override;

private:
    // The cupboard item that the heroine's open wish asks for on the tapped shelf, or "".
    std::string shelfItem(const std::string& shelf);
    void shutCupboard();
    void nailsGlow(bool on);
    void dressed();
    void rules();
    void pickRows();
    void careDrops();
    void careOperations(); // the names the clips call, in the order of the chain
    void nailAndCombOperations();
    // The reactions and tests of the rows, by the wish they serve or the step they take.
    void smallCutterTaken();
    void shelfItemTaken(int hint);
    void wrapTaken();
    bool momCanBePicked();
    void momTaken();
    void rufoTakenForMom();
    void rufoTakenFromMom();
    void careItemTaken(const std::string& copy, const std::string& item, const std::string& zoneName);
    void momPlaced();
    bool lotionFits(const std::string& zoneName, int patchNumber);
    void smallCutterHeld();
    bool nailFits(const std::string& nail);
    void nailCut(const std::string& nail);
    void dressOrPantsOn(const std::string& to);
    void clickMeServed();
    void tickleRufoServed();
    void openCupboardServed();
    void seeNailServed();
    void removeWrapServed();
    void wantDiperServed();
    void wantWclothServed();
    void wantRufoServed();
    void dropRufoServed();
    void wantMilkServed();
    void wantCombServed();
};

} // namespace cw::cradlewee1
