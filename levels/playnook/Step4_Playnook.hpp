#pragma once
// Level 4, a nursery afternoon on three screens of the level's own timeline: the hall (a teacher comes
// in with the lunch tray), lunch (the heroine and Rufo served and cleaned up, Rufo sleepy) and the play
// room (Ava and Ethan arrive, Rufo goes to the crib, a passing game with counting, a dance and
// chocolates). Three bubbles; the clips (Level4Clips.cpp) carry the story. The clock shows 06:00
// throughout: the level cannot be lost.

#include "PlaynookLevel.hpp"

#include "episode/clip/Clip.hpp"

namespace cw::playnook {

class Step4_Playnook : public PlaynookLevel {
public:
    Step4_Playnook();

    // Loop counters of the clips, and the passing game's turn.
    int talkCount = 0, eatCount = 0, drinkCount = 0, rufodrinkCount = 0, feedCount = 0, poemCount = 0,
        danceCount = 0, laughCount = 0, actCount = 0, closeCount = 0;
    TimerHold startHint; // the hall door is pointed at three frames after the start

    // Ethan's bubble opens at once; its post restarts the teacher's count too.
    void showEHint(const std::string& label);
    void setScreen1();
    void setScreen2();

    // The story's clip callbacks (Level4Clips.cpp), and the room door's, by name (RoomClips.cpp).
    void doorKnocked();
    void caretakerCameIn();
    void eatingBite();
    void feedingDone();
    void faceCleaned();
    void rufoDrank();
    void nuviDrank();
    void rufoYawned();
    void caretakerLooksAtRufo();
    void doorbellRang();
    void knockDone();
    void ethanArrives(Clip& c);
    void ethanHelloDone();
    void caretakerHelloDone();
    void nuviIntroDone();
    void ethanIntroDone();
    void avaWaveDone();
    void passingGameAnnounced();
    void yesDone();
    void passingStarts();
    void passCounted();
    void countingDone();
    void urselfAsked();
    void avaPoemDone();
    void actAsked();
    void ethanActDone();
    void danceAsked();
    void danceStarts();
    void kidsClapDone();
    void chocolatesEaten();

protected:
    void levelSetInitState() override;
    void levelFrame() override;
    void SetHand() override;
    bool winExtra() const override { return currentLabel() == "stopScreen2"; }

private:
    // The taps' and picks' rows and reactions.
    void tapRows();
    void caretakerLetIn();
    void friendsLetIn();
    void askdanceServed();
    void pickRows();
    void caretakerLifted(int frame, const std::string& caretaker, const std::string& drop);
    void sleepyRufoLifted();
    void rufoLifted();
    void bibLifted();
    void kidsLifted();
    void allLifted();
    // The drops' reactions.
    void asktableServed();
    void friesServed();
    void bibServed();
    void bowlServed();
    void spoonServed();
    void tissueServed();
    void milkServed();
    void removebibServed();
    void pickkidsServed();
    void cribServed();
    void asksleeprufoServed();
    void pickallServed();
    void asknuviServed();
    void ballServed();
    void hchocoServed();
    void achocoServed();
    void addDrops();
};

} // namespace cw::playnook
