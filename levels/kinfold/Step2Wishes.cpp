// Level 2's wish chain: the picks that hand out copies or serve, the zone and character drops in the order
// the taps test them, the spoonfuls of mash, and the hint hand of each open wish.

#include "Step2_Kinfold.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

} // namespace

// Decides what a tap or a drop does in the kitchen level and which wish comes next. Drop rows pair
// a carried copy with a target and, in most cases, an open wish; spoonfulDrop is added last
// because rows are tried in order and its row names no wish. A pick either hands out a copy or
// serves a wish directly. The served methods then post the next wish or start an animation whose
// callback does. The frames of Dspoon, greenBowl1 and bottle1 are shared state that the rows test,
// so they must keep pace with the story.
void Step2_Kinfold::addDrops() {
    placeDrops();
    ontoDrops();
    spoonfulDrop();
}

// Drops onto the kitchen's places.
void Step2_Kinfold::placeDrops() {
    addDrop(
        {.copy = "DgreenBowl", .asker = "H", .wish = "placeGreen", .target = "hitGreenBowl", .then = [this] {
             servedPlaceGreen();
         }});
    addDrop({.copy = "Dstrawberry",
             .asker = "H",
             .wish = "wantStrawberries",
             .target = "hitStraw",
             .then = [this] { servedWantStrawberries(); }});
    // Dspoon shows its contents by its frame: 1 empty, 2 green food, 3 mash. This row accepts
    // frame 1, so a full spoon dropped on hitStraw does not serve wantSpoon.
    DropRule emptySpoon{
        .copy = "Dspoon", .asker = "H", .wish = "wantSpoon", .target = "hitStraw", .then = [this] {
            servedWantSpoon();
        }};
    emptySpoon.when = [this] { return carriesAt("Dspoon", 1); };
    addDrop(emptySpoon);
    addDrop({.copy = "DstrawBowl", .asker = "H", .wish = "keepBowl", .target = "hitStraw1", .then = [this] {
                 servedKeepBowl();
             }});
    addDrop({.copy = "Dtoy", .asker = "H", .wish = "wantBellToy", .target = "hitStraw1", .then = [this] {
                 servedWantBellToy();
             }});
    // No next wish is posted here: bottle1 goes to frame 3, and milkDropDone later sets frame 4
    // and asks for heatMilk.
    addDrop({.copy = "Dfmilk", .asker = "H", .wish = "wantFMilk", .target = "hitMilk", .then = [this] {
                 send("nuvi", "normal");
                 send("bottle1", 3);
             }});
    addDrop({.copy = "Dbottle", .asker = "H", .wish = "heatMilk", .target = "hitStove", .then = [this] {
                 servedHeatMilk();
             }});
    addDrop({.copy = "Dbottle", .asker = "H", .wish = "wantBottle", .target = "hitMilk", .then = [this] {
                 servedWantBottle();
             }});
}

// Onto the characters: the heroine's drop zone is her child `hit`, the brother's his whole clip.
void Step2_Kinfold::ontoDrops() {
    // Both askers can want green food under the same wish name; the asker and the target in the
    // two rows keep their spoonfuls apart.
    const auto greenOnSpoon = [this] { return carriesAt("Dspoon", 2); };
    addDrop(onto(
        "Dspoon", "B", "wantGreen", "rufo", [this] { servedWantGreen(); }, greenOnSpoon));
    addDrop(onto(
        "Dspoon", "H", "wantGreen", "nuvi.hit", [this] { servedWantGreenForNuvi(); }, greenOnSpoon));
    addDrop(onto("Dbread", "H", "wantBread", "nuvi.hit", [this] {
        loopCnt = 0;
        send("nuvi", "breadAnim");
    }));
    addDrop(onto("Dbib", "H", "wantBib", "rufo", [this] { servedWantBib(); }));
    addDrop(onto("Dwater", "H", "wantWater", "nuvi.hit", [this] { servedWantWater(); }));
    addDrop(onto("Dbee", "B", "wantBee", "rufo", [this] { servedWantBee(); }));
    addDrop(onto("DstrawBowl", "H", "wantMash", "nuvi.hit", [this] { servedWantMash(); }));
    addDrop(onto("Dtissue", "H", "wantTissue", "rufo", [this] { servedWantTissue(); }));
    addDrop(onto("Dtissue", "H", "wantTissue1", "rufo", [this] { servedWantTissue1(); }));
    addDrop(onto("Dcaple", "H", "wantCaple", "nuvi.hit", [this] { servedWantCaple(); }));
    addDrop(onto("Dmilk", "B", "wantMilk", "rufo", [this] {
        send("rufo", "milkAnim");
        playEffects("drink");
    }));
    addDrop(onto("Dbottle", "H", "giveMilk", "rufo", [this] { servedGiveMilk(); }));
}

// The rows' reactions, in the order of the rows.

void Step2_Kinfold::servedPlaceGreen() {
    send("nuvi", "normal");
    show("greenBowl1");
    park("greenBowl");
    post(B(), "wantGreen");
}

void Step2_Kinfold::servedWantStrawberries() {
    send("nuvi", "strawberryMashAnim");
    playEffects("crush");
    show("bee");
    stopEffect(S::SOUND_TOY);
    send("rufo", "normal");
    post(B(), "wantYellow");
}

void Step2_Kinfold::servedWantSpoon() {
    send("nuvi", "normal");
    show("strawBowl3");
    input("strawBowl3", clip("strawBowl3").mouseEnabled, false);
    step("strawBowl3", 1);
    post(H(), "keepBowl");
}

void Step2_Kinfold::servedKeepBowl() {
    send("nuvi", "normal");
    show("strawBowl1");
    send("strawBowl1", 2);
    input("strawBowl1", true, false);
    post(H(), "feedFood");
}

// bellCnt separates the two uses of the toy in the milk branch. The first drop (count 1) leads to
// wantCaple; the second, asked for by servedWantBottle, leads to openCap and makes bottle1
// clickable for it.
void Step2_Kinfold::servedWantBellToy() {
    send("nuvi", "normal");
    send("toy1", 1);
    send("rufo", "clap");
    playEffects("clap");
    calm(B());
    if (++bellCnt == 1) {
        post(H(), "wantCaple");
    } else {
        step("strawBowl3", 1);
        input("strawBowl3", false, clip("strawBowl3").mouseChildren);
        input("bottle1", true, false);
        post(H(), "openCap");
    }
}

void Step2_Kinfold::servedHeatMilk() {
    send("nuvi", "normal");
    step("heater", 1);
    zone("hitButton", true);
    post(H(), "onHeat");
}

void Step2_Kinfold::servedWantBottle() {
    send("nuvi", "normal");
    show("bottle1");
    send("bottle1", 1);
    post(H(), "wantBellToy");
}

void Step2_Kinfold::servedWantGreen() {
    send("Dspoon", 1);
    send("rufo", "greenFoodAnim");
    playEffects("slurp");
    post(H(), "wantBread");
}

void Step2_Kinfold::servedWantGreenForNuvi() {
    send("Dspoon", 1);
    send("rufo", "blank");
    send("nuvi", "greenAnim");
    playEffects("disLike");
}

// The branch is drawn here, once the bib is on, because both orders share that first wish. A draw
// of "green" leads to placeGreen, "milk" to wantBellToy.
void Step2_Kinfold::servedWantBib() {
    send("nuvi", "normal");
    send("rufo", "normal");
    rAct = drawBranch();
    post(H(), rAct == "green" ? "placeGreen" : "wantBellToy");
}

void Step2_Kinfold::servedWantWater() {
    loopCnt = 0;
    send("nuvi", "waterAnim");
    playEffects("drink");
}

void Step2_Kinfold::servedWantBee() {
    send("rufo", "beeToyAnim");
    playEffects("toy");
    send("nuvi", "lookStrawberryAnim");
}

void Step2_Kinfold::servedWantMash() {
    loopCnt = 0;
    send("nuvi", "ExpNormalMash");
    post(H(), "wantStrawberries");
}

void Step2_Kinfold::servedWantTissue() {
    send("nuvi", "normal");
    step("greenBowl1", 1);
    loopCnt = 0;
    send("rufo", "cleanAnim");
    send("tissue2", 1);
}

void Step2_Kinfold::servedWantTissue1() {
    send("nuvi", "normal");
    loopCnt = 0;
    send("rufo", "normal1");
    send("tissue1", 1);
}

// The milk branch asks for caple twice. The first time contFlag is still false, and askMilk sets
// it afterwards. With the flag set and rArr empty no branch follows, so this is the level's last
// wish and picks are closed.
void Step2_Kinfold::servedWantCaple() {
    if (rArr.empty() && contFlag) {
        allowPicks(false);
        lastWishServed();
    }
    loopCnt = 0;
    send("nuvi", "capleAnim");
    playEffects("happy");
}

void Step2_Kinfold::servedGiveMilk() {
    send("rufo", "fmilkAnim");
    send("Dbottle", 1);
    playEffects("drink");
    send("nuvi", "normal");
    post(H(), "wantCaple");
}

// A spoonful of mash for the brother serves nothing of its own: his eating scores (redDone). Tried after
// every other drop.
void Step2_Kinfold::spoonfulDrop() {
    // Naming no asker or wish keeps this drop from completing feedFood; redDone does that by its
    // count. The when test still requires mash on the spoon and the wish to be open.
    // disablesTarget is false because Rufo has to take several spoonfuls.
    DropRule spoonful{.copy = "Dspoon", .target = "rufo", .then = [this] { spoonfulFed(); }};
    spoonful.when = [this] { return carriesAt("Dspoon", 3) && canAct("H", "feedFood"); };
    spoonful.disablesTarget = false;
    addDrop(spoonful);
}

// Picks stay closed from here until redDone, so no second spoonful can be taken while he eats. The
// bubble is reset for the first spoonful alone, while eatCnt is still 0; redDone raises the count
// afterwards.
void Step2_Kinfold::spoonfulFed() {
    pointHand(1);
    send("Dspoon", 1);
    if (eatCnt == 0) send("bubbleH", 1);
    calm(H());
    send("nuvi", "normal");
    allowPicks(false);
    send("rufo", "redEatAnim");
}

// The picks: the taps that hand out a copy or serve a wish, each while its wish is open; the props that
// can be picked at any time follow them (the kit's pickables).
void Step2_Kinfold::pickRows() {
    // Rows with an asker and a wish serve it by the tap itself; rows with just a when hand out a
    // copy, and the wish waits for the drop. A prop with several uses also tests its frame:
    // bottle1 has its cap opened at 1 and is taken to the stove at 4.
    addPicks({
        {.name = "greenBowl", .when = whileOpen("H", "placeGreen"), .tap = [this] { greenBowlTaken(); }},
        {.name = "greenBowl1",
         .when = [this] { return canAct("B", "wantGreen") && frameOf("greenBowl1") == 1; },
         .tap = [this] { greenSpoonTaken(3); }},
        {.name = "greenBowl1",
         .when = [this] { return canAct("H", "wantGreen") && frameOf("greenBowl1") == 3; },
         .tap = [this] { greenSpoonTaken(6); }},
        {.name = "strawBowl1", .when = whileOpen("H", "feedFood"), .tap = [this] { mashSpoonTaken(); }},
        {.name = "strawBowl3", .when = whileOpen("H", "keepBowl"), .tap = [this] { mashBowlTaken(); }},
        {.name = "bottle1",
         .asker = "H",
         .wish = "openCap",
         .when = [this] { return frameOf("bottle1") == 1; },
         .tap = [this] { servedOpenCap(); }},
        {.name = "bottle1",
         .when = [this] { return canAct("H", "heatMilk") && frameOf("bottle1") == 4; },
         .tap = [this] { bottleTakenToHeat(); }},
        {.name = "hitStove", .when = whileOpen("H", "giveMilk"), .tap = [this] { bottleTakenOffHeater(); }},
        {.name = "hitButton", .asker = "H", .wish = "onHeat", .tap = [this] { servedOnHeat(); }},
        {.name = "hitButton", .asker = "H", .wish = "offHeat", .tap = [this] { servedOffHeat(); }},
        {.name = "rufo", .asker = "B", .wish = "wantYellow", .tap = [this] { servedWantYellow(); }},
    });
}

// The picks' reactions, in the order of the rows.

void Step2_Kinfold::greenBowlTaken() {
    hide("greenBowl");
    carryOn("DgreenBowl");
    pointHand(11);
    zone("hitGreenBowl", true);
}

// A spoonful of green food from the bowl, for the brother or the heroine (the hint hand's frame).
void Step2_Kinfold::greenSpoonTaken(int hand) {
    // The pick rows test this frame, 1 for Rufo's spoonful and 3 for hers, so leaving out this
    // step or adding another would shift when she can take green food.
    step("greenBowl1", 1);
    carryFrom("Dspoon", 2, "greenBowl1");
    playEffects("click");
    pointHand(hand);
}

void Step2_Kinfold::mashSpoonTaken() {
    step("strawBowl1", 1);
    carryFrom("Dspoon", 3, "strawBowl1");
    playEffects("click");
    pointHand(3);
}

void Step2_Kinfold::mashBowlTaken() {
    send("strawBowl3", "blank");
    carryOn("DstrawBowl");
    zone("hitStraw1", true);
    pointHand(5);
}

// Leaving frame 1 closes the cap row. The bottle then goes to 3 when the milk is dropped on it and
// to 4 in milkDropDone, where the heating row takes over.
void Step2_Kinfold::servedOpenCap() {
    send("bottle1", 2);
    send("nuvi", "normal");
    post(H(), "wantFMilk");
}

void Step2_Kinfold::bottleTakenToHeat() {
    send("bottle1", "blank");
    zone("hitStove", true);
    pointHand(10);
    carryOn("Dbottle", 2);
}

void Step2_Kinfold::bottleTakenOffHeater() {
    send("heater", 1);
    carryOn("Dbottle");
    park("hitStove");
    pointHand(3);
}

void Step2_Kinfold::servedOnHeat() {
    send("nuvi", "waitAnim");
    playEffects("heater");
    // bottleWarms counts in loopCnt, so the count is cleared before the start to give the heating
    // its full 40, after which the timer posts offHeat.
    loopCnt = 0;
    bottleWarms.start();
    send("heater.red", 2);
}

void Step2_Kinfold::servedOffHeat() {
    send("nuvi", "normal");
    playEffects("heater");
    loopCnt = 0;
    send("heater.red", 1);
    send("rufo", "normal");
    park("hitButton", -300);
    zone("hitStove", true);
    post(H(), "giveMilk");
    show("toy");
    send("toy1", "blank");
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_HANDBELL);
}

void Step2_Kinfold::servedWantYellow() {
    pointHand(1);
    send("rufo", "yellowAnim");
    step("greenBowl1", 1);
    nuviFlag = true;
}

// The carried copy serves the heroine's open wish: its zone opens and the hint hand points at it.
bool Step2_Kinfold::pointForCarried() {
    // Reached from both sides: from actProp with a new copy, and from wishOpened when a wish opens
    // with a copy already in hand. A false result lets wishOpened go on to its own hints.
    if ((carries("Dbib") && canAct("H", "wantBib")) ||
        (carries("Dtissue") && (canAct("H", "wantTissue") || canAct("H", "wantTissue1")))) {
        pointHand(3);
    } else if ((carries("Dstrawberry") && canAct("H", "wantStrawberries")) ||
               (carriesAt("Dspoon", 1) && canAct("H", "wantSpoon"))) {
        zone("hitStraw", true);
        pointHand(4);
    } else if (carries("Dtoy") && canAct("H", "wantBellToy")) {
        zone("hitStraw1", true);
        pointHand(5);
    } else if (carries("Dfmilk") && canAct("H", "wantFMilk")) {
        zone("hitMilk", true);
        pointHand(8);
    } else if (carries("Dbottle") && canAct("H", "wantBottle")) {
        zone("hitMilk", true);
        pointHand(9);
    } else {
        return false;
    }
    return true;
}

// The spoon starts empty at frame 1, since earlier use may have left it at 2 or 3. The glass takes
// the frame of water, so after waterDone the copy shows frame 2.
void Step2_Kinfold::actProp() {
    if (carries("Dspoon")) send("Dspoon", 1);
    if (carries("Dwater")) send("Dwater", frameOf("water"));
    pointForCarried();
}

// wantGreen is tested ahead of the split by asker because both can ask for it. Of Rufo's other
// wishes, wantYellow alone gets a hint here. For the heroine, a fitting copy in hand comes before
// the hints for places.
void Step2_Kinfold::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (w == "wantGreen") {
        pointHand(2);
        return;
    }
    if (a.row().suffix == "B") {
        if (w == "wantYellow") pointHand(3);
        return;
    }
    if (pointForCarried()) return;
    if (w == "feedFood")
        pointHand(7);
    else if (w == "giveMilk")
        zone("hitStove", true);
    else if (w == "onHeat" || w == "offHeat")
        zone("hitButton", true);
}

// wantGreen and feedFood need a spoonful from a bowl, so the hand goes back to frames 2 and 7, the
// ones wishOpened uses for them.
void Step2_Kinfold::returned() {
    if (canAct("B", "wantGreen") || canAct("H", "wantGreen")) {
        pointHand(2);
    } else if (canAct("H", "feedFood")) {
        pointHand(7);
    } else if (pointForCarried()) {
        pointHand(1);
    }
}

} // namespace cw::kinfold
