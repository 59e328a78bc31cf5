#pragma once
// Level 5, Rufo's room at home: Nuvi papers the wall and spells his name, hangs the moon lamp and the
// sign, makes his bed in a close-up of the crib and puts two toys in; Mom and Granny bring Rufo, the
// player lays him in his crib, closes the curtain and lights the stars. The clips carry the family scene.

#include "CradleweeBaby2Level.hpp"

#include <vector>

namespace cw::cradleweebaby2 {

class Step5_CradleweeBaby2 : public CradleweeBaby2Level {
public:
    Step5_CradleweeBaby2();

    int shakeCount = 0;
    int letterCount = 0, totalActCount = 0, totalToyCount = 0;
    bool toyDrop = false, ballDrop = false;

    // Called by the clips.
    void afterLaugh();
    void checkActComplete(); // a decorating task done: the other one, or the sign after both
    void checkComplete();    // a toy in the close-up's crib: the other toy, or the zoom-out after both
    // The close-up of the crib: zoomed in, the room's items taken off for it, zoomed out again.
    void closeUpOpened();
    void roomClearedForTheCloseUp();
    void closeUpClosed();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void levelFrame() override { setDressVisibility(); }

private:
    // The reactions of its rows.
    void layOnTheCrib(const std::string& cribLabel);
    void wallPapered();
    void moonLampHung();
    void signHung();
    void closeUpBegins();
    void rufoInTheCrib();
    void letterOnTheWall(const std::string& slot);
    void curtainClosed();
    void starsLit();
    void forTheWall(const std::string& name, const std::string& dropZone); // its zone on the wall takes input
    void letterTaken(const std::string& block);
    // The home at `path` steps to its next frame and the shared copy on `copyLabel` is lifted.
    void stepAndTake(const std::string& path, const std::string& copyLabel);
    void rufoTakenFromMom();
    void drops();
    void taps();
    void picks();
    bool closeUpOpen() const; // the crib's close-up stands on its activity
    void getActOrder();
    void getOrder();
    bool open(const std::string& wish) const; // the bubble visible on "end" with that wish

    std::vector<std::string> actArray{"h_wallpaper", "h_moonlamp"};
    std::vector<std::string> orderArray{"h_football", "h_toy"};
};

} // namespace cw::cradleweebaby2
