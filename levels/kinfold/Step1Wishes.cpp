// Level 1's wish chain: the picks that hand out copies or serve, the drop rows in the order the taps test
// them, the hint hand and zones of each open wish, and the happy pause's branches.

#include "Step1_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

} // namespace

// Runs level 1 as a chain of wishes. A pick row's tap puts a copy in the hand, opens the zone it
// belongs to and moves the hint hand; a drop row then matches copy, asker, wish and target, and
// its served function changes the clips and often posts the next wish. wishOpened, actProp and
// returned keep hand and zones in step with the open wish and the carried copy. The functions
// share the counters, rArr and each asker's current clip, which several drop rows test. Rows are
// tested in the order they are added, so the three calls here keep their order.
void Step1_Kinfold::addDrops() {
    placeDrops();
    setDownDrops();
    ontoDrops();
}

// Drops onto the room's places.
void Step1_Kinfold::placeDrops() {
    addDrop({.copy = "Dshoe", .asker = "H", .wish = "takeShoesAside", .target = "hitShoe1", .then = [this] {
                 servedTakeShoesAside();
             }});
    addDrop(
        {.copy = "Drattle", .asker = "H", .wish = "keepRattleBack", .target = "hitRattle1", .then = [this] {
             servedKeepRattleBack();
         }});
    addDrop({.copy = "Dtoy1", .asker = "B", .wish = "wantHouse", .target = "hitHouse", .then = [this] {
                 servedWantHouse();
             }});
    DropRule dirtyNappy{
        .copy = "Dnappy", .asker = "M", .wish = "wantDirty", .target = "hitDust", .then = [this] {
            servedWantDirty();
        }};
    // The Dnappy copy serves two wishes, and its frame tells them apart: dirtyNappyTaken carries
    // it at 2, and servedWantDirty sends it back to 1. The wantNappy row below has no such test
    // and relies on its wish and target.
    dirtyNappy.when = [this] { return carriesAt("Dnappy", 2); };
    addDrop(dirtyNappy);
    DropRule usedTissue{
        .copy = "Dtissue", .asker = "M", .wish = "throwTissue", .target = "hitDust", .then = [this] {
            servedThrowTissue();
        }};
    usedTissue.atOpenBubble = false; // the wish has no bubble
    // As with the nappy, only a tissue at 2 belongs in the bin; servedThrowTissue sets the copy
    // back to 1 for its next use.
    usedTissue.when = [this] { return carriesAt("Dtissue", 2); };
    addDrop(usedTissue);
    addDrop({.copy = "Dtissue", .asker = "M", .wish = "wantTissue", .target = "hitDirt", .then = [this] {
                 servedWantTissue();
             }});
    addDrop({.copy = "Dpowder", .asker = "M", .wish = "wantPowder", .target = "hitDirt", .then = [this] {
                 send("mom", "normal");
                 send("rufo2", "powderAnim");
             }});
    addDrop({.copy = "Dnappy", .asker = "M", .wish = "wantNappy", .target = "hitDirt", .then = [this] {
                 servedWantNappy();
             }});
    addDrop({.copy = "Dpant", .asker = "M", .wish = "wantPant", .target = "hitDirt", .then = [this] {
                 servedWantPant();
             }});
}

// The brother set down: on his seat for the heroine or the mother, on the changing place.
void Step1_Kinfold::setDownDrops() {
    // The first two rows share copy, wish and target and differ only in the asker. For the heroine
    // the balloon play goes on, for the mother the next wish is wannaGo.
    addDrop(setDown("Drufo", "H", "placeRufo", "hitRufo1", [this] { servedPlaceRufo(); }));
    addDrop(setDown("Drufo", "M", "placeRufo", "hitRufo1", [this] { servedPlaceRufoForMom(); }));
    addDrop(setDown("Drufo", "M", "giveRufo", "hitCrib", [this] { servedGiveRufo(); }));
}

// Drops onto the characters.
void Step1_Kinfold::ontoDrops() {
    // These guards accept a drop only while the target is its asker's current clip. While the
    // brother is carried after rufoLiftedFromFloor his current clip is empty, and in the crib it
    // is rufo2, so rows guarded by rufoIn do not match then.
    const auto nuviIn = [this] { return isCurrent(H(), "nuvi"); };
    const auto rufoIn = [this] { return isCurrent(B(), "rufo"); };
    // Drops onto the characters.
    addDrop(onto(
        "Dbaloon", "H", "wantBaloon", "nuvi", [this] { servedWantBaloon(); }, nuviIn));
    addDrop(onto(
        "Dbiscuit", "B", "wantBiscuit", "rufo",
        [this] {
            // Cleared before the send, so no passes left over from an earlier animation are in the
            // count when eatAnim starts.
            loopCnt1 = 0;
            send("rufo", "eatAnim");
        },
        rufoIn));
    addDrop(onto(
        "Dshoe", "B", "wantShoe", "rufo", [this] { servedWantShoe(); }, rufoIn));
    addDrop(onto(
        "Dshoes", "H", "wantDollShoes", "nuvi", [this] { servedWantDollShoes(); }, nuviIn));
    addDrop(onto(
        "Dtoy2", "H", "wantToy1", "nuvi", [this] { servedWantToy1(); }, nuviIn));
    // The heroine asks for the rattle and the lolly, but both are dropped on her brother; asker
    // and target need not be the same character.
    addDrop(onto("Drattle", "H", "wantRattle", "rufo", [this] { servedWantRattle(); }));
    addDrop(onto("Dlolly", "H", "wantLolly", "rufo", [this] { servedWantLolly(); }));
    // Dbird1 has three rows with the same target. The open wish chooses among them: wantBird1
    // makes him drop the toy, while wantBird2 and giveBird let him play with it.
    addDrop(onto(
        "Dbird1", "B", "wantBird1", "rufo",
        [this] {
            loopCnt1 = 0;
            send("rufo", "toyDropAnim");
        },
        rufoIn));
    addDrop(onto(
        "Dbird1", "B", "wantBird2", "rufo", [this] { servedWantBird2(); }, rufoIn));
    addDrop(onto(
        "Dbird1", "H", "giveBird", "rufo", [this] { servedGiveBird(); }, rufoIn));
    addDrop(onto(
        "Ddoll", "H", "wantDoll", "nuvi", [this] { servedWantDoll(); }, nuviIn));
    addDrop(onto(
        "Dlipstick", "H", "wantLipStick", "nuvi", [this] { servedWantLipStick(); }, nuviIn));
    addDrop(onto(
        "Ddress", "H", "wantDress", "nuvi",
        [this] {
            loopCnt = 0;
            send("nuvi", "dressAnim");
        },
        nuviIn));
}

// The rows' reactions, in the order of the rows.

void Step1_Kinfold::servedTakeShoesAside() {
    // Takes back the 2 that shoeTakenForRufo sent to shoe1.
    send("shoe1", 1);
    park("hitShoe1");
    playEffects("pump");
    send("nuvi", "blowLoopAnim");
    post(B(), "clickMe");
}

void Step1_Kinfold::servedKeepRattleBack() {
    show("rattle");
    park("hitRattle1");
    send("nuvi", "normal");
    post(H(), "wantLolly");
}

void Step1_Kinfold::servedWantHouse() {
    show("house");
    // The bird appears together with the house, before the brother is made to ask for it in the
    // last line.
    show("bird1");
    park("hitHouse");
    send("rufo", "normal1");
    post(B(), "wantBird1");
}

void Step1_Kinfold::servedWantDirty() {
    // With the copy back at 1, the bin row no longer matches it and the same copy can serve
    // wantNappy.
    send("Dnappy", 1);
    send("mom", "normal");
    send("dustbin", 3);
    playEffects("dustbin");
}

void Step1_Kinfold::servedThrowTissue() {
    send("Dtissue", 1);
    send("mom", "normal");
    send("dustbin", 4);
    playEffects("dustbin");
}

void Step1_Kinfold::servedWantTissue() {
    // Picks are shut off before the wiping starts, so nothing new can be taken in hand during it.
    allowPicks(false);
    send("mom", "normal");
    send("rufo2", "tissueClean");
}

void Step1_Kinfold::servedWantNappy() {
    send("mom", "normal");
    send("rufo2", "normalNappy");
    post(M(), "wantPant");
}

void Step1_Kinfold::servedWantPant() {
    park("hitDirt");
    send("mom", "happy");
    send("rufo2", "laughPant");
    playEffects("mLaugh");
    playEffects("momLaugh");
    // The mother is on "happy" when the pause begins, so it ends in afterMomHappy, which also
    // stops the two laughs started here.
    startHappy();
}

void Step1_Kinfold::servedPlaceRufo() {
    send("nuvi", "blowLoopAnim");
    playEffects("pump");
    send("rufo", "normal1");
    input("rufo", true, false);
    // Makes the seated clip current again after rufoLiftedFromFloor emptied it; without this the
    // drops guarded by rufoIn would stay refused.
    setCurrent(B(), "rufo");
    loopCnt = 0;
    startTimer("balloonBlownUp");
}

void Step1_Kinfold::servedPlaceRufoForMom() {
    stopEffect(S::SOUND_MCRY);
    send("mom", "normal");
    send("rufo", "normal1");
    input("rufo", true, false);
    setCurrent(B(), "rufo");
    loopCnt = 0;
    post(M(), "wannaGo");
}

void Step1_Kinfold::servedGiveRufo() {
    send("mom", "normal");
    send("rufo2", "cryBadNappy");
    input("rufo2", true, false);
    send("smoke", 1);
    // From here on the brother is rufo2, the clip on the changing place, until
    // servedPlaceRufoForMom puts him back on his seat.
    setCurrent(B(), "rufo2");
    loopCnt = 0;
    send("nuvi", "thinkLipstick");
}

void Step1_Kinfold::servedWantBaloon() {
    loopCnt = 0;
    send("nuvi", "blowAnim");
    playEffects("pump");
    post(B(), "wantBiscuit");
}

void Step1_Kinfold::servedWantShoe() {
    loopCnt1 = 0;
    stopEffect(S::SOUND_EAT);
    playEffects("mLaugh1");
    send("rufo", "shoePlayAnim");
}

void Step1_Kinfold::servedWantDollShoes() {
    send("nuvi", "shoesDropAnim");
    // Either this wish or wantRattle can be the last one. Whichever is served while rArr is empty
    // shuts off the picks and ends the chain; with entries left in rArr the level goes on.
    if (rArr.empty()) {
        allowPicks(false);
        lastWishServed();
    }
}

void Step1_Kinfold::servedWantToy1() {
    loopCnt = 0;
    send("nuvi", "fixToyAnim");
    playEffects("fixToy");
    startTimer("balloonBursts");
}

void Step1_Kinfold::servedWantRattle() {
    loopCnt = 0;
    playEffects("rattle");
    send("rufo", "rattlePlayAnim");
    if (rArr.empty()) {
        allowPicks(false);
        lastWishServed();
    }
    startTimer("rufoChewsRattle");
}

void Step1_Kinfold::servedWantLolly() {
    loopCnt1 = 0;
    // Her next animation depends on whether "pump" is still pending, because the lolly can be
    // served in either state.
    send("nuvi", pending("pump") ? "dollPlayAnim1" : "normal");
    send("rufo", "lollyEatAnim");
}

void Step1_Kinfold::servedWantBird2() {
    loopCnt1 = 0;
    send("rufo", "toyAnim");
    send("nuvi", "normal");
    post(H(), "wantDoll");
}

void Step1_Kinfold::servedGiveBird() {
    // Ends the tapping that afterNuviDollLaugh allowed on bird1 for this wish.
    input("bird1", false, false);
    send("rufo", "toyAnim");
    send("nuvi", "ExpNormalDoll1");
    post(H(), "wantDollShoes");
}

void Step1_Kinfold::servedWantDoll() {
    loopCnt = 0;
    send("nuvi", "ExpNormalDoll");
    post(H(), "wantDress");
}

void Step1_Kinfold::servedWantLipStick() {
    lipCnt = 0;
    send("nuvi", "lipAnim");
    post(M(), "wantDirty");
    // Puts the drawer back from 3, where drawerTapped left it, to its first frame; its zone is
    // then parked as it has no further use.
    send("drawer", 1);
    playEffects("drawer");
    park("hitDrawer");
}

// The picks: the taps that hand out a copy or serve a wish, each only while its wish is open; the props
// that can be picked at any time follow them (the kit's pickables).
void Step1_Kinfold::pickRows() {
    // A name can have several rows, and the open wish decides which one acts. A tap on hitShoe
    // hands out the shoe for wantShoe but takes it from the brother for takeShoesAside; a tap on
    // rufo answers clickMe or lifts him for the mother.
    addPicks({
        {.name = "hitShoe", .when = whileOpen("B", "wantShoe"), .tap = [this] { shoeTakenForRufo(); }},
        {.name = "hitShoe", .when = whileOpen("H", "takeShoesAside"), .tap = [this] { shoeTakenFromRufo(); }},
        {.name = "hitDrawer", .when = whileOpen("H", "wantLipStick"), .tap = [this] { drawerTapped(); }},
        {.name = "mom", .asker = "M", .wish = "wannaGo", .tap = [this] { servedWannaGo(); }},
        {.name = "powder",
         .when = [this] { return frameOf("powder") == 1 && canAct("M", "wantPowder"); },
         .tap = [this] { powderTaken(); }},
        {.name = "hitCrib", .when = whileOpen("M", "placeRufo"), .tap = [this] { rufoLiftedFromCrib(); }},
        {.name = "rufo", .asker = "B", .wish = "clickMe", .tap = [this] { servedClickMe(); }},
        {.name = "rufo", .when = whileOpen("M", "giveRufo"), .tap = [this] { rufoLiftedForMom(); }},
        {.name = "hitRufo", .when = whileOpen("H", "placeRufo"), .tap = [this] { rufoLiftedFromFloor(); }},
        {.name = "nuvi", .asker = "B", .wish = "wantBaloon", .tap = [this] { nuviGivesBalloon(); }},
        {.name = "hitRattle", .when = whileOpen("H", "keepRattleBack"), .tap = [this] { rattleTakenAway(); }},
        {.name = "hitDirt", .when = whileOpen("M", "wantDirty"), .tap = [this] { dirtyNappyTaken(); }},
    });
}

// The picks' reactions, in the order of the rows.

void Step1_Kinfold::shoeTakenForRufo() {
    carryOn("Dshoe");
    pointHand(1);
    stopEffect(S::SOUND_EAT);
    send("shoe1", 2);
    send("rufo", "eatAnimShoe");
    zone("hitShoe", false);
}

void Step1_Kinfold::shoeTakenFromRufo() {
    carryOn("Dshoe", 2);
    playEffects("mCry");
    send("rufo", "cry1");
    pointHand(2);
    // Opens the target before closing the source: the shoe now in hand can only be put down on
    // hitShoe1.
    zone("hitShoe1", true);
    zone("hitShoe", false);
    park("hitShoe");
}

// The first tap opens the drawer, the second takes the lipstick out of it.
void Step1_Kinfold::drawerTapped() {
    // The frame is the drawer's whole state: 1 goes to 2 on the first tap, 2 hands out the
    // lipstick and goes to 3, and at 3 a further tap does nothing. The else keeps the first tap
    // from also counting as the second.
    if (frameOf("drawer") == 1) {
        send("drawer", 2);
        playEffects("drawer");
    } else if (frameOf("drawer") == 2) {
        carryFrom("Dlipstick", 0, "drawer");
        pointHand(1);
        send("drawer", 3);
    }
}

void Step1_Kinfold::servedWannaGo() {
    send("mom", "goAnim");
    playEffects("appear");
}

void Step1_Kinfold::powderTaken() {
    // The pick row wants powder on frame 1, so at 2 a further tap hands out no second copy.
    send("powder", 2);
    carryOn("Dpowder");
    zone("hitDirt", true);
    pointHand(10);
}

void Step1_Kinfold::rufoLiftedFromCrib() {
    // hitCrib works both ways: it is tapped here to lift the brother out, and it is the drop
    // target when he is given to the mother. Closing it ends the first use.
    zone("hitCrib", false);
    carryOn("Drufo", 1);
    zone("hitRufo1", true);
    send("rufo2", "blank");
    pointHand(3);
}

void Step1_Kinfold::servedClickMe() {
    send("rufo", "blank");
    // The brother changes clips here: rufo goes blank and rufo1 crawls, so later changes to his
    // current clip concern the crawling one.
    setCurrent(B(), "rufo1");
    send("rufo1", "crawl");
}

void Step1_Kinfold::rufoLiftedForMom() {
    send("rufo", "blank");
    // While he is in the hand no clip stands for him, so his current clip is emptied and his asker
    // calmed until servedGiveRufo names rufo2.
    setCurrent(B(), "");
    calm(B());
    carryOn("Drufo", 2);
    send("smoke", 1);
    zone("hitCrib", true);
    pointHand(9);
}

void Step1_Kinfold::rufoLiftedFromFloor() {
    carryOn("Drufo");
    zone("hitRufo1", true);
    zone("hitRufo", false);
    park("hitRufo");
    stopEffect(S::SOUND_TRY);
    setCurrent(B(), "");
    send("rufo1", "blank");
    pointHand(3);
}

void Step1_Kinfold::nuviGivesBalloon() {
    send("rufo", "blank");
    send("nuvi", "giveBaloonAnim");
    // The balloon is the brother's wish, yet it is answered by tapping the heroine, who hands it
    // over.
    pointHand(1);
}

void Step1_Kinfold::rattleTakenAway() {
    park("hitRattle");
    carryOn("Drattle");
    zone("hitRattle1", true);
    pointHand(7);
    send("rufo", "sad1");
    playEffects("mSob");
}

void Step1_Kinfold::dirtyNappyTaken() {
    // hitDirt is a pick spot only for wantDirty. It closes here and opens again as the drop target
    // for tissue, powder, nappy and pants.
    zone("hitDirt", false);
    send("rufo2", "cryBad");
    carryOn("Dnappy", 2);
    zone("hitDust", true);
    pointHand(11);
}

bool Step1_Kinfold::carriedFor(const std::string& copy, const std::string& suffix, const std::string& wish) {
    // Both halves are needed: a copy can be in hand before its wish opens, and a wish can be open
    // with something else in hand.
    return carries(copy) && canAct(suffix, wish);
}

// The bubble has opened: zones and the hint hand of the wish; three wishes keep their asker patient.
void Step1_Kinfold::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    // The asker is tested before the wish because placeRufo belongs to two askers: the heroine's
    // opens hitRufo, the mother's opens hitCrib.
    if (a.row().suffix == "H") {
        if (w == "placeRufo") {
            calm(a);
            zone("hitRufo", true);
        } else if (w == "takeShoesAside") {
            zone("hitShoe", true);
            pointHand(16);
        } else if (w == "keepRattleBack") {
            pointHand(6);
            zone("hitRattle", true);
        } else if (w == "wantLipStick") {
            zone("hitDrawer", true);
            pointHand(13);
        } else if (w == "wantRattle") {
            // If the rattle was picked up before the wish opened, the hand goes straight to 5;
            // otherwise it goes to 15 and actProp moves it to 5 after the pick.
            pointHand(carries("Drattle") ? 5 : 15);
        } else if ((w == "wantLolly" && carries("Dlolly")) || (w == "giveBird" && carries("Dbird1"))) {
            pointHand(5);
        }
    } else if (a.row().suffix == "B") {
        if (w == "wantShoe") {
            calm(a);
            pointHand(14);
        } else if (w == "wantBaloon") {
            pointHand(4);
        } else if (w == "wantHouse" && carries("Dtoy1")) {
            zone("hitHouse", true);
            pointHand(8);
        }
    } else if (a.row().suffix == "M") {
        if (w == "wantDirty") {
            zone("hitDirt", true);
            pointHand(10);
        } else if ((w == "wantTissue" && carries("Dtissue")) || (w == "wantNappy" && carries("Dnappy")) ||
                   (w == "wantPant" && carries("Dpant"))) {
            zone("hitDirt", true);
            pointHand(10);
        } else if (w == "wantPant") {
            // Reached only without the pants in hand, as the branch above takes the other case;
            // the order of the two matters.
            pointHand(17);
        } else if (w == "wannaGo") {
            pointHand(12);
            // Her own mouseEnabled is passed back as it is, so only the flag for her children
            // changes.
            input("mom", clip("mom").mouseEnabled, false);
        } else if (w == "placeRufo") {
            zone("hitCrib", true);
        }
    }
}

// After a pick: the copy's frame, and the hint hand and zone when it serves the open wish.
void Step1_Kinfold::actProp() {
    // The copy shows the bird one frame behind the prop: with bird1 on 2, where afterNuviDollLaugh
    // sends it, the copy goes to 1.
    if (carries("Dbird1")) send("Dbird1", frameOf("bird1") - 1);
    // Covers the copy picked after its wish opened; wishOpened covers the one already in hand. A
    // new carried wish needs its hand and zone in both, and its way back in returned.
    if (carriedFor("Drattle", "H", "wantRattle") || carriedFor("Dlolly", "H", "wantLolly") ||
        carriedFor("Dbird1", "H", "giveBird")) {
        pointHand(5);
    } else if (carriedFor("Dtoy1", "B", "wantHouse")) {
        zone("hitHouse", true);
        pointHand(8);
    } else if (carriedFor("Dtissue", "M", "wantTissue") || carriedFor("Dnappy", "M", "wantNappy") ||
               carriedFor("Dpant", "M", "wantPant")) {
        zone("hitDirt", true);
        pointHand(10);
    }
}

// The end of a wrong drop's glide home: the hint hand and zone of the open wish again.
void Step1_Kinfold::returned() {
    // Stands apart from the chain below because it depends on the wish alone, whatever is carried.
    if (canAct("H", "wantLipStick")) pointHand(13);
    if (carriedFor("Drattle", "H", "wantRattle")) {
        pointHand(15);
    } else if (carriedFor("Dlolly", "H", "wantLolly") || carriedFor("Dbird1", "H", "giveBird")) {
        pointHand(1);
    } else if (carriedFor("Dtoy1", "B", "wantHouse")) {
        // Undoes what actProp opened for this copy, so the zone is closed again once the toy has
        // gone home. The nappy, tissue and pants branches do the same with hitDirt.
        zone("hitHouse", false);
        pointHand(1);
    } else if (carriedFor("Dtissue", "M", "wantTissue") || carriedFor("Dnappy", "M", "wantNappy")) {
        zone("hitDirt", false);
        pointHand(1);
    } else if (carriedFor("Dpant", "M", "wantPant")) {
        zone("hitDirt", false);
        pointHand(17);
    }
}

void Step1_Kinfold::addHappyCases() {
    // The brother's "laugh" and "laugh1" lead to different places, as do the heroine's three doll
    // laughs, so each label is matched exactly.
    addHappyCase({"rufo", exact("laugh"), [this] { afterRufoLaugh(); }});
    addHappyCase({"rufo", exact("laugh1"), [this] { afterRufoLaugh1(); }});
    addHappyCase({"nuvi", exact("dollLaugh"), [this] { afterNuviDollLaugh(); }});
    addHappyCase({"nuvi", exact("dollLaugh1"), [this] {
                      stopEffect(S::SOUND_LAUGH);
                      send("nuvi", "dollPlayAnim");
                  }});
    addHappyCase({"nuvi", exact("finalDollLaugh"), [this] { afterNuviFinalDollLaugh(); }});
    addHappyCase({"mom", exact("happy"), [this] { afterMomHappy(); }});
}

// What each happy pause ends with, by the label it ends on.

void Step1_Kinfold::afterRufoLaugh() {
    stopEffect(S::SOUND_MLAUGH);
    stopEffect(S::SOUND_CLAP);
    send("rufo", "normal1");
    calm(B());
    // This laugh posts no wish itself and leaves the next step to checkPath, while afterRufoLaugh1
    // always goes on to wantBird2.
    checkPath();
}

void Step1_Kinfold::afterRufoLaugh1() {
    stopEffect(S::SOUND_MLAUGH);
    send("rufo", "normal1");
    calm(B());
    post(B(), "wantBird2");
}

void Step1_Kinfold::afterNuviDollLaugh() {
    stopEffect(S::SOUND_LAUGH);
    send("nuvi", "ExpNormalDoll1");
    calm(B());
    stopEffect(S::SOUND_BALL);
    playEffects("mCry");
    // The play turns into the nappy episode here: he gets the dirty nappy, the smoke goes to 2
    // until he is lifted for the mother, and bird1 starts taking taps for giveBird.
    send("rufo", "dirtyNappy");
    send("smoke", 2);
    send("bird1", 2);
    input("bird1", true, false);
    // Cleared before the timer starts, so the count begins anew for what follows.
    loopCnt = 0;
    startTimer("nuviSmellsNappy");
}

void Step1_Kinfold::afterNuviFinalDollLaugh() {
    stopEffect(S::SOUND_LAUGH);
    loopCnt = 0;
    send("nuvi", "lookAnim4");
}

void Step1_Kinfold::afterMomHappy() {
    calm(M());
    send("rufo2", "normalPant");
    stopEffect(S::SOUND_MOMLAUGH);
    stopEffect(S::SOUND_MLAUGH);
    send("mom", "thinkAnim");
    // Comes last, after she has been calmed and sent to her thinking clip, so the new thought is
    // not wiped by the calming.
    thinkNow(M(), "thinkPot");
}

} // namespace cw::kinfold
