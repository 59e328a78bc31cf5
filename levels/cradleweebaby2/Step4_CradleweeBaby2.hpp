#pragma once
// Level 4, shopping with Granny: Granny goes to the wallpapers, Nuvi puts three toys into the trolley in
// a drawn order, switches on two display lamps in a drawn order and boxes a moon lamp, fetches the pink
// wallpaper with Granny, and both choose a bed and a bag at the bed section. Nuvi's and Granny's pose
// clips hand the chain on between the taps.

#include "CradleweeBaby2Level.hpp"

#include <vector>

namespace cw::cradleweebaby2 {

class Step4_CradleweeBaby2 : public CradleweeBaby2Level {
public:
    Step4_CradleweeBaby2();

    int playCount = 0;  // passes of the ball play; never set back
    int shakeCount = 0; // passes of the toy shelf's shake
    int totalToyCount = 0, totalActCount = 0, alphabetCount = 0;

    Asker& granny() { return asker("G"); }

    // Called by the clips.
    void checkComplete();      // a toy wish done: the next toy, or the "wow" after the third
    void checkActComplete();   // a lamp wish done: the other lamp, or the finger choosing after both
    void wantsTheBallPicked(); // the hidden wish to pick the ball up, the hand on it
    void laughEnds();          // the laugh after the ball or the cloud lamp: that wish's chain goes on
    void wantsTheBackground();
    void grannyWantsTheWallpaper();

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void levelFrame() override { setDressVisibility(); }

private:
    // The reactions of its rows.
    void grannyAtTheWallpapers(); // Granny brought to the wallpapers: she chooses, Nuvi wishes for the toys
    void nuviAtTheToys();
    void ballInTheTrolley();
    void snakeInTheTrolley();
    void nuviAtTheLamps();
    void moonLampInTheTrolley();
    void nuviAtTheWallpapers();
    void wallpaperInTheTrolley();
    void bothAtTheBeds();
    void bedInTheTrolley();
    void bagInTheTrolley();
    void moonLampOn();
    void cloudLampOn();
    void letterInTheTrolley(const std::string& letter);
    void grannyLifted();
    void footballTaken();
    void ballPickedUp();
    // Lifted from its place on `name`, the shared copy on `copyLabel`, the hint hand on the trolley.
    void forTheTrolley(const std::string& name, const std::string& copyLabel);
    void bothLifted(); // Nuvi and Granny together, to the bed section
    void drops();
    void taps();
    void picks();
    void getOrder();
    void getActOrder();
    bool shown(const std::string& bubble) const; // visible and standing on "end"
    void trolley(const std::string& image);
    void moveNuvi(const std::string& to);

    std::vector<std::string> orderArray{"football", "alphabets", "snake"};
    std::vector<std::string> actArray{"h_moonlamp", "h_cloudlamp"};
};

} // namespace cw::cradleweebaby2
