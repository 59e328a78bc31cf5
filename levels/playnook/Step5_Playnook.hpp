#pragma once
// Level 5, the last: the missing-toy game. The tray of five toys is brought to the table, the children
// shut their eyes, the player picks the toy that goes, they open their eyes and name it; after three
// rounds the heroine wins the octopus and her mother comes to fetch her. Four bubbles; the clips
// (Level5Clips.cpp) carry the story. The clock shows 06:00 throughout: the level cannot be lost, and its
// Next leads to the episode's won screen.

#include "PlaynookLevel.hpp"

#include "episode/clip/Clip.hpp"

namespace cw::playnook {

class Step5_Playnook : public PlaynookLevel {
public:
    Step5_Playnook();

    // The zoomed tray's toy chosen in the current round: a toy label ("traypen" ...). It keeps its value
    // across plays of the level.
    static std::string selectedToy;
    int removeCount = 0; // the round, 1 to 3, from the first choice on
    bool canSelect = false;
    int thinkCount = 0, clapCount = 0, laughCount = 0, talkCount = 0;

    // The toy taken off the tray: the tray without it, the toy lying aside.
    void afterRemoveToy();
    // The zoomed toys glow and may be chosen.
    void addGlow();
    // Ethan's bubble opens at once; its post restarts the grown-ups' count too.
    void showEHint(const std::string& label);

    // The story's clip callbacks (Level5Clips.cpp), and the room's, by name (RoomClips.cpp).
    void okSaid();
    void announced();
    void thanked();
    void answered(const std::string& teacher, const std::string& child); // the teacher's reply to a child
    void twoClapDone();
    void yeahDone();
    void hurrayDone();
    void enjoyedDone();
    void ethanOkDone();
    void ethanThought(Clip& c);
    void rattleGiven();
    void rufoClapPassed(Clip& c);
    void teacherTalkDone();
    void toySelected();
    void toyRemoved();
    void teacherLaughPassed(Clip& c);
    void thumbsUpDone();
    void nuviPraised();
    void teacherNoDone();
    void momAtDoor();
    void trayZoomed();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void returned() override;

private:
    // The taps' and picks' rows and reactions.
    void tapRows();
    void eyesClosed();
    void eyesOpened();
    void ethanAnswers();
    void heroineAnswers();
    void pickRows();
    void momLifted();
    // The drops' reactions.
    void trayServed();
    void rattleServed();
    void toyBackOnTrayServed();
    void asknuviServed();
    void addDrops();
    bool teacherAsks(const std::string& wish) const { return onEnd("chint", wish, true); }
    void choose(const std::string& toy);
};

} // namespace cw::playnook
