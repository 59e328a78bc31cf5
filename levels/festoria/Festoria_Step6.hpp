#pragma once
// The birthday party, player level 4: Mia and the player decorate the room, the aunt comes in through
// the ramp curtain, the guests arrive and are seated, juice goes round in a drawn order, the aunt brings
// Emily in her stroller, everybody walks the ramp, Mia fetches the cake, the party moves to the table,
// the popper, the candle, the cake cutting and the cake for everyone in a drawn order, Nuvi's gift, the
// toy fairy and the final laugh before the level-up popup, whose Next leads to the won screen.

#include "Festoria_Step.hpp"

#include "episode/kit/BubbleLevel.hpp"
#include "episode/kit/RandomWishes.hpp"

#include <optional>
#include <string>

namespace cw::festoria {

class Festoria_Step6 : public BubbleLevel<Festoria_Step> {
public:
    Festoria_Step6();

    // Shared with the clips.
    int loopCnt = 0;
    // Who the curtain brings out when it opens, in the order it asks.
    bool kaylaCanCome = false, kaylaCanCome2 = false, miaCanCome = false, nuviCanCome = false,
         nuviCanCome2 = false, auntyCanCome2 = false, auntyCanCome = false, auntyCanComeVeryFirst = false;
    bool isFirstCome = false; // the first greeting at the table is over
    bool _rufo2 = false;      // the cheers after the aunt's ramp pose are on
    bool _gift = false;       // Emily has taken her gift
    bool canJuice = false;    // the juice is over: the tray leaves after a short wait
    int juiceCntr = 0;

    // The three drawn orders.
    RandomWishes balloons{{"fr_balloon1", "fr_balloon2"}, 2};
    RandomWishes juices{{"fr_nuviJuice", "fr_kaylaJuice", "fr_miaJuice", "fr_rufoJuice"}, 4};
    RandomWishes cakes{{"fr_nuviCake", "fr_miaCake", "fr_kaylaCake", "fr_rufoCake"}, 4};

    // A character or prop to a label (dotted path from the scene); quiet when the holder shows no
    // such child at the moment (a holder on "blank" has no pose inside).
    void goAll(std::initializer_list<const char*> paths, const std::string& label);
    void showAt(const std::string& path, const std::string& label); // to the label and shown
    void hideBlank(const std::string& path);                        // to "blank" and hidden
    // The asker's clip in use, to a label.
    void pose(const std::string& suffix, const std::string& label);

    // The curtain has opened: the first set arrival flag says who walks out.
    void curtainOpened();

    // Story callbacks, in the order the party reaches them.
    void randomOrder4();
    void miaWannaSeat();
    void kaylaAskToSeat();
    void hiToMomMiaDone();
    void ramHiTalkDone();
    void nuviWannaSeat();
    void nuviHiToTheerDone();
    void auntyWannaGo();
    void miaAskForJuice();
    void randomOrder3();
    void juiceDone();
    void auntyWannaCome();
    void allClap();
    void letRampWalk();
    void shoutingDone();
    void kaylaAskForCurtain();
    void kaylaCheersDone();
    void miaAskForCurtain();
    void miaCheersDone();
    void nuviAskForCurtain();
    void allCheersForNuvi();
    void nuviAskForChair();
    void auntyAskForEmily();
    void auntyAskForCurtain();
    void allCheersForAunty();
    void miaAskForOutside();
    void miaWentOutside();
    void cakeCame();
    void startBlasting();
    void cakeCuttingDone();
    void cakeFeedingDone();
    void randomOrder1();
    void cakeEatingDone();
    void nuviAskForGift();
    void givingGift();
    void laughEmily();
    void fairyFly();
    void endTheLevel();

protected:
    void levelSetScreen() override;
    void levelInit() override;
    void decideFirstAction() override;
    void wishOpened(Asker& asker) override;
    void levelTimers() override;
    bool happyCases() override;
    void actProp() override;
    void returned() override;

private:
    void addZoneDrops();
    void addCharacterDrops();
    void wish(const std::string& suffix, const std::string& wish);
    void wish(const std::string& suffix, const std::string& wish, double x, double y);
    void setWithoutBubble(const std::string& suffix, const std::string& wish, int hand);
    void setPointer(const std::string& suffix, const std::string& path);
    void mirror(const std::string& bubble, bool mirrored);
    void parkZone(const std::string& zone);
    void readyZone(const std::string& zone, double x = 0, bool placed = false);
    void tappable(const std::string& path); // takes taps, its children do not
    void stopExpSounds();
    void closeWait(const std::string& suffix);
    void clearArrivals();
    void pickRows();
    // The drops' and taps' reactions.
    void waitBehindCurtain(const char* who);
    void seatNuvi(const char* label, const char* rufoLabel);
    void kaylaSeated();
    void kaylaSeatedToWatch();
    void miaSeated();
    void nuviSeated();
    void nuviSeatedToWatch();
    void miaOutside();
    void auntyBringsJuice();
    void everyoneGathered();
    void firstChairsPlaced();
    void secondChairsPlaced();
    void miaAndAuntySeated();
    void auntyAndEmilySeated();
    void auntyNearEmily();
    void balloonHung(const std::string& hanging);
    void bombGiven();
    // The picks' reactions.
    struct CakePiece {
        const char* wish;
        int hand;          // the hint hand's frame while the piece is carried
        const char* eater; // the instance that takes the drop's pointer input; empty: the asker's clip
        const char* suffix;
    };
    static const CakePiece CAKE_PIECES[6];
    void lift(const std::string& suffix, const char* copy, int toHand, const char* zone,
              std::optional<double> x = {});
    void miaAndAuntyLifted();
    void auntyAndEmilyLifted();
    void miaTakenToCurtain();
    void miaTakenOutside();
    void kaylaTakenToChair();
    void miaTakenToChair();
    void nuviTakenToCurtain();
    void nuviTakenToChair(std::optional<double> zoneX);
    void kaylaTakenToCurtain();
    void auntyTakenToCurtain();
    void auntyAndEmilyTakenToCurtain();
    void auntyTakenToEmily();
    void everyoneLifted();
    void curtainOpensFor(const std::string& who);
    void pickChair(bool first);
    void pickJuice(const std::string& who);
    void pickCake(const CakePiece& piece);
    void tapEmily(bool candle);
};

} // namespace cw::festoria
