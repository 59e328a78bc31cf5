#pragma once
// Level 2, the changing table: Nuvi's wishes take off Rufo's dirty dress and nappy and answer the phone;
// a close-up has the player wipe, wash, dry, oil, powder and change him from a panel of items; then
// Rufo's own wishes dress him and bring his toys in drawn orders, and Nuvi feeds and wraps him.

#include "CradleweeBaby2Level.hpp"

#include <optional>
#include <vector>

namespace cw::cradleweebaby2 {

class Step2_CradleweeBaby2 : public CradleweeBaby2Level {
public:
    Step2_CradleweeBaby2();

    // Loop counters of the clips.
    int jumpCount = 0, playCount = 0, drinkCount = 0;
    int panelCount = 0, condCount = 0;
    int rubMoves = 0;      // the pointer moves of the rub in progress over its zone
    int totalToyCount = 0; // toys Rufo has played with
    int clothesOn = 0;     // of the mittens and socks, in their drawn order
    bool isNappy = false, isDress = false, isCap = false, isMittons = false, isSocks = false;
    bool dressOff = false; // the dress he wears at the start has gone into the bucket
    std::string nappyType{};

    // Called by the clips.
    void setRufoDressVisiblity();
    void getOrder();
    void checkComplete();
    void attachSponge();
    void attachCond();
    void rufoActivity();
    void pointHint() { SetHand(); }
    void setHand(bool on) { handFollows(on); } // isHand: the hand cursor shows and follows
    // Nuvi's bubble stands open on `wish` at once, shown or left as it is (the close-up's wishes).
    void openAt(const std::string& wish, std::optional<bool> shown);
    void glow(const std::string& path, bool on);
    void clearCloseUp(bool withNappy);
    // What its clips call as a scene ends.
    void wantsTheNappyOff();
    void wantsTheCloseUp();   // the hidden wish to zoom in on Rufo
    void laughsWithTheMilk(); // Nuvi back on the floor, laughing, the milk in her hand
    void wantsRufoFed();
    void nappyBinned();
    void pigLanded();    // its second flight ends: Rufo's next wish
    void rattleShaken(); // its sixth shake ends: Rufo's next wish
    void panelOpened();  // the item panel shows the next item of the close-up
    void powderDropped();
    void powderSpread();
    void oilPoured(); // the lotion's last drop: the oil is to be spread

    void onMove(rt::Event& event) override;
    void onOut(rt::Event& event) override;

protected:
    void levelSetInitState() override;
    void SetHand() override;
    void levelFrame() override { setRufoDressVisiblity(); }

private:
    // The reactions of its rows.
    void dressOffInTheBucket();
    void nappyInTheBin();
    void milkGiven();
    void shirtOn();
    void capOn();
    void mittensOn();
    void socksOn();
    void rufoWrapped();
    void nuviTakesCare();
    void powderOnTheThigh();
    void spongeOnTheThigh();
    void newNappyOn();
    void cupboardOpened();
    void nuviGoes();
    void pigFlies();
    void rattleShakes();
    void oilDropped(const std::string& spot);
    void closeUpOpens();
    void spongeDipped();
    void nuviLiftedToFeedRufo();
    void milkTaken();
    void dressTakenOff();
    void nappyTakenOff();
    void propTaken(const std::string& name); // its copy lifted, the prop gone from its place
    void clothesTaken(const std::string& name, const std::string& dropZone);
    void trayItemTaken(const std::string& item); // its glow off, the tray showing it used
    void trayPropTaken(const std::string& item); // gone from the tray
    void lotionTaken();
    void newNappyTaken(const std::string& nappy);
    void drops();
    void taps();
    void picks();
    // The close-up's wish held and its item panel ready (and, where asked, the bubble standing on "end").
    Gate onTray(const std::string& wish, bool bubbleAtEnd);
    void drawClothesWish(); // Rufo asks for the next of the mittens and socks
    void clothesPutOn();    // one of them on: the other, or the toys after both
    void removeDress();
    void setDressVisiblity();
    bool panelReady() const;
    void rubs();
    void carryItem(const std::string& label);

    std::vector<std::string> clothesLeft{"h_mittons", "h_socks"};
    std::vector<std::string> actArray{"rattle", "ftoy"};
};

} // namespace cw::cradleweebaby2
