#pragma once
// Level 3, to the nursery: on its first frame the car drives up and the mother and the heroine are
// carried into it; on its second ("gameplay") the mother hands the heroine and Rufo over to the teachers
// and leaves, the children play in the play corners (two pairs of wishes in a drawn order) and build a
// block castle. Four bubbles, three askers whose moods run at once; the clips (Level3Clips.cpp) carry the
// story between the wishes. The clock shows 05:00 throughout: the level cannot be lost.

#include "PlaynookLevel.hpp"

#include "episode/clip/Clip.hpp"

#include <vector>

namespace cw::playnook {

class Step3_Playnook : public PlaynookLevel {
public:
    Step3_Playnook();

    // Loop counters of the clips.
    int talkCount = 0, thinkCount = 0, clapCount = 0, hulaCount = 0, ballCount = 0, rattleCount = 0,
        horseCount = 0;
    // The play corners' wishes still to draw: first the toys', then the floor's.
    std::vector<std::string> orderArray;  // the hopping ball and the rocking horse
    std::vector<std::string> orderArray1; // the heroine's and Rufo's floor places
    std::string currentDemand;            // the wish drawn last
    int totalToyCount = 0;
    bool nuviAct = false, rufoAct = false;

    // The grown-up whose bubble the level watches (the mother's and the teachers' share it).
    void setCurrentChar(const std::string& path);
    // The room: run by the level's "gameplay" frame.
    void setScreen();
    // The play corners' callbacks.
    void afterHula();
    void afterHopping();
    void afterRockHorse();
    void getOrder();
    void checkComplete();

    // The story's clip callbacks (Level3Clips.cpp), and the room's, by name (RoomClips.cpp).
    void doorKnocked();
    void okSaid();
    void announced();
    void thanked();
    void hoppingBallPassed();
    void carArrived();
    void caretakerAtDoor();
    void caretakerHiDone();
    void heroineHiDone();
    void momGreeted(Clip& c);
    void caretakerTakesRufo();
    void momPromiseDone();
    void dontWorryDone();
    void momSaysBye();
    void byeDone();
    void caretakerClosesDoor();
    void roomLookDone();
    void foodTalkDone();
    void pianoAsked();
    void twoClapDone();
    void greenBlockPlaced();
    void yellowBlockPlaced();
    void pianoPlaced();
    void pianoShown();
    void rufoAsksBlue();
    void blueBlockPlaced();
    void rufoAsksRed();
    void rufoGaveRed();
    void rufoThanked();
    void thanksDone();
    void redBlockPlaced();
    void castleReady();
    void cheeringDone();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    bool winExtra() const override { return currentLabel() == "gameplay"; }

private:
    // The taps' and picks' rows and reactions.
    void tapRows();
    void carOpened();
    void doorOpened();
    void pickRows();
    void bothLiftedAtCar();
    void bothLiftedAtDoor();
    void liftCaretaker(int frame, const std::string& caretaker); // frame 0: the copy keeps its frame
    void caretakerLiftedToStand();
    void caretakerLiftedToCarpet();
    void momLifted();
    void heroineLifted(const std::string& from, const std::string& drop);
    void rufoLifted(const std::string& from, const std::string& drop);
    // The drops' reactions.
    void pickallServed();
    void askctServed();
    void standServed();
    void carpetServed();
    void askdoorServed();
    void askrufoServed();
    void rockhorseServed();
    void rufofloorServed();
    void rattleServed();
    void bagServed();
    void momAskdoorServed();
    void hulaServed();
    void hoppingballServed();
    void nuvifloorServed();
    void pianoServed();
    void addDrops();
    bool inRoom() const { return currentLabel() == "gameplay"; }
    // A tap on one of the room's own toys at rest plays it: its sound and its playing frame.
    void toyRows();
    template <typename Frame> void playToy(const std::string& toy, const char* sound, Frame frame);
    void showFloorWish(const std::string& wish);
};

} // namespace cw::playnook
