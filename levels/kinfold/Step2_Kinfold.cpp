// Level 2's constants, set-up, heater timer and clip callbacks, with the look and think tables that hand
// each look and think to its branch (its picks, drops and hints: Step2Wishes.cpp).

#include "Step2_Kinfold.hpp"

#include "KinfoldKit.hpp"

#include "sound/catalogues/KinfoldSounds.hpp"

namespace cw::kinfold {

namespace {

using S = KinfoldSounds;

// Sets up the kitchen level and carries its story between wishes. The constructor hands the
// constants to the base, binds the clip callbacks and creates the heater timer, then adds the
// rows. The story opens with the bib; after that a branch is drawn, and callbacks post a wish or
// start the animation that leads to the next callback. Looks and thinks are shared by both
// branches, so lookDone and thinkDone use rAct and a running count to find their place.
// branchEnded closes a branch and starts the other one or the ending.
LevelConstants level2() {
    LevelConstants c = kinfoldConstants(2, 26);
    c.askers = {heroineAsker("nuvi"), brotherAsker("rufo", false, {exact("cry")}, {exact("sad")})};
    c.winClip = "nuvi";
    c.winLabel = "endLaugh";
    c.pickables = {"bib",   "bread", "water", "bee",  "strawBowl", "strawberry", "tissue",
                   "spoon", "toy",   "caple", "milk", "bottle",    "fmilk"};
    c.steppingHomes = {"strawberry", "tissue", "spoon", "greenBowl1", "strawBowl1"};
    c.blanked = {"toy1", "milk1", "bottle1", "strawBowl1", "tissue1", "tissue2", "caple1"};
    c.hidden = {"toyNet", "greenBowl1", "strawBowl3"};
    c.zones = {"hitStraw", "hitStraw1", "hitMilk", "hitStove", "hitButton", "hitGreenBowl"};
    c.cues.add({
        {"eat", play(S::SOUND_EAT)},
        {"juice", play(S::SOUND_JUICE)},
        {"bell", play(S::SOUND_HANDBELL)},
        {"toy", play(S::SOUND_TOY)},
        {"slurp", play(S::SOUND_SLURP)},
        {"disLike", play(S::SOUND_RUFYDISLIKE)},
        {"drink", play(S::SOUND_DRINK)},
        {"crush", play(S::SOUND_CRUSH)},
        {"shock", play(S::SOUND_SHOCK)},
        {"happy", play(S::SOUND_NUVIHAPPY)},
        {"heater", play(S::SOUND_HEATER)},
        {"like", play(S::SOUND_RUFO)},
        {"good", play(S::SOUND_GOOD)},
    });
    return c;
}

} // namespace

Step2_Kinfold::Step2_Kinfold() : KinfoldLevel(2, level2()) {
    registerDoors();
    // The heater warms the bottle for 40 counts of loopCnt.
    bottleWarms = addTimer("bottleWarms", 40,
                           [this] {
                               send("nuvi", "normal");
                               post(H(), "offHeat");
                           })
                      .countingIn(loopCnt)
                      .exactly();
    addDrops();
    pickRows();
    // Matches the laugh1 that rufoLiked sends. The ending uses endLaugh, so its happy pause does
    // not come through here and ask for food again.
    addHappyCase({"nuvi", exact("laugh1"), [this] { afterNuviLaugh1(); }});
}

// The happy pause that ends on the heroine's laugh: she asks for her food.
void Step2_Kinfold::afterNuviLaugh1() {
    playEffects("stopLaugh");
    stopEffect(S::SOUND_MLAUGH);
    calm(H());
    send("nuvi", "normal");
    send("rufo", "normal");
    post(H(), "feedFood");
}

void Step2_Kinfold::registerDoors() {
    names().bindCounter("rufoLookCnt", rufoLookCnt);
    names().bindCounter("thinkCnt1", thinkCnt1);
    names().bindCounter("shockCnt", shockCnt);
    names().bindCounter("milkCnt", milkCnt);
    // Bound as a lambda, so a reader gets the value of the moment, including the change made in
    // servedWantYellow.
    names().bindFlag("nuviFlag", [this] { return nuviFlag; });
    const std::pair<const char*, void (Step2_Kinfold::*)()> calls[] = {
        {"breadDone", &Step2_Kinfold::breadDone},
        {"waterDone", &Step2_Kinfold::waterDone},
        {"lookDone", &Step2_Kinfold::lookDone},
        {"thinkDone", &Step2_Kinfold::thinkDone},
        {"nuviGreenDone", &Step2_Kinfold::nuviGreenDone},
        {"mashDone", &Step2_Kinfold::mashDone},
        {"shockDone", &Step2_Kinfold::shockDone},
        {"shockDone1", &Step2_Kinfold::shockDone1},
        {"cleanDone", &Step2_Kinfold::cleanDone},
        {"redDone", &Step2_Kinfold::redDone},
        {"rufoLiked", &Step2_Kinfold::rufoLiked},
        {"yakDone", &Step2_Kinfold::yakDone},
        {"askMilk", &Step2_Kinfold::askMilk},
        {"rufoMilkDone", &Step2_Kinfold::rufoMilkDone},
        {"askFMilk", &Step2_Kinfold::askFMilk},
        {"milkDropDone", &Step2_Kinfold::milkDropDone},
        {"greenMilkDone", &Step2_Kinfold::greenMilkDone},
        {"nuviGoodDone", &Step2_Kinfold::nuviGoodDone},
        {"plateGone", &Step2_Kinfold::plateGone},
    };
    for (const auto& [name, fn] : calls)
        names().bind(name, [this, fn = fn] { (this->*fn)(); });
}

void Step2_Kinfold::levelInit() {
    rArr = {"green", "milk"};
}

void Step2_Kinfold::decideFirstAction() {
    post(H(), "wantBib");
}

// The bell stops whenever the bell toy is put away; the heater warms the bottle for 40 frames.
void Step2_Kinfold::levelTimers() {
    if (labelIs("toy1", "blank") || !child("toy1").visible) stopEffect(S::SOUND_HANDBELL);
}

void Step2_Kinfold::breadDone() {
    send("nuvi", "normal");
    post(H(), "wantWater");
}

void Step2_Kinfold::waterDone() {
    show("water");
    send("water", 2);
    stopEffect(S::SOUND_DRINK);
    calm(H());
    send("nuvi", "lookAnim");
}

// The n-th look of the level belongs to a step of one branch or the other, by the branch drawn first.
void Step2_Kinfold::lookDone() {
    ++lookCnt;
    const bool milkFirst = rAct == "milk";
    // Four callbacks send lookAnim, two in each branch. With green first, the third look gives (3
    // + 1) % 4 + 1 = 1, the one after the disliked milk. The local step hides the method of that
    // name in this body.
    const int step = milkFirst ? lookCnt : (lookCnt + 1) % 4 + 1; // green first: 1 2 3 4 -> 3 4 1 2
    switch (step) {
    case 1: // the milk branch, after the disliked milk
        send("nuvi", "thinkAnim1");
        thinkNow(H(), "think2");
        break;
    case 2: // the milk branch, after the warm bottle
        send("nuvi", "goodAnim");
        break;
    case 3: // the green branch, after the water
        send("nuvi", "normal");
        post(H(), "wantGreen");
        break;
    case 4: // the green branch, after the mash
        send("nuvi", "shockAnim");
        playEffects("shock");
        break;
    }
}

void Step2_Kinfold::thinkDone() {
    ++thinkCnt;
    send("bubbleH", 1);
    // True when the two tests agree. Milk first: true == true on think 1, true == false on think
    // 2. Green first: false == true on think 1, false == false on think 2. So askFMilk comes in
    // the milk branch whether it is first or second.
    const bool milkThink = (rAct == "milk") == (thinkCnt == 1);
    if (milkThink) {
        askFMilk();
    } else {
        send("nuvi", "normal");
        post(H(), "wantMash");
    }
}

void Step2_Kinfold::nuviGreenDone() {
    send("rufo", "sad");
    step("greenBowl1", 1);
    send("nuvi", "normal");
    post(B(), "wantBee");
}

void Step2_Kinfold::mashDone() {
    stopEffect(S::SOUND_CRUSH);
    send("nuvi", "lookAnim");
    show("strawBowl");
    send("strawBowl", 2);
    show("strawBowl3");
    send("strawBowl3", 1);
    input("strawBowl3", true, false);
    calm(H());
}

void Step2_Kinfold::shockDone() {
    send("nuvi", "asideAnim");
    hide("greenBowl1");
    calm(H());
}

void Step2_Kinfold::shockDone1() {
    // shockDone hid the bowl for asideAnim. It returns at a new place, set on the clip itself
    // through the reference, before the wish whose reaction, servedWantTissue, steps its frame.
    auto& bowl = child("greenBowl1");
    bowl.visible = true;
    bowl.x = 398.8;
    bowl.y = 340.5;
    send("nuvi", "normal");
    calm(H());
    post(H(), "wantTissue");
}

// cleanCnt tells the two cleanings apart, so it is raised first: 1 is the one after the shock,
// with tissue2, and 2 the one after the third spoonful, with tissue1.
void Step2_Kinfold::cleanDone() {
    ++cleanCnt;
    const char* napkin = cleanCnt == 1 ? "tissue2" : "tissue1";
    send(napkin, 2);
    park(napkin, -700);
    loopCnt = 0;
    send("rufo", "normal");
    if (cleanCnt == 1) {
        step("greenBowl1", 1);
        post(H(), "wantSpoon");
    } else {
        post(H(), "feedFood");
    }
}

// A spoonful eaten: the first, third and fifth complete the heroine's feeding wish, a count over the
// clip's callbacks that no row says.
void Step2_Kinfold::redDone() {
    // Reopens the picks that spoonfulFed closed. Spoonful 1 leads to the happy pause, which posts
    // feedFood anew; 2 just points back to the bowl; 3 goes through the tissue to the next
    // posting; 4 waits like 2; 5 ends the branch.
    ++eatCnt;
    allowPicks(true);
    switch (eatCnt) {
    case 1:
        send("rufo", "likeAnim");
        completeWish(H(), "feedFood");
        break;
    case 3:
        send("rufo", "normal1");
        completeWish(H(), "feedFood");
        post(H(), "wantTissue1");
        break;
    case 5:
        send("rufo", "normal");
        step("strawBowl1", 1);
        completeWish(H(), "feedFood");
        checkPath();
        break;
    default:
        send("rufo", "normal");
        pointHand(7);
        impatient(H());
        break;
    }
}

void Step2_Kinfold::rufoLiked() {
    send("rufo", "laugh");
    send("nuvi", "laugh1");
    playEffects("mLaugh");
    playEffects("laugh");
    startHappy();
}

void Step2_Kinfold::yakDone() {
    send("rufo", "sad");
    calm(B());
}

// contFlag makes this a one-time wish: the first call asks for the milk, later ones just play the
// milk clip from frame 2. servedWantCaple reads the same flag to know that the first caple is
// past.
void Step2_Kinfold::askMilk() {
    if (contFlag) {
        clip("rufo.innerRufo.milk").gotoAndPlay(2);
        return;
    }
    show("toy");
    send("toy1", 2);
    send("rufo", "normal");
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_HANDBELL);
    post(B(), "wantMilk");
    contFlag = true;
}

void Step2_Kinfold::rufoMilkDone() {
    send("rufo", "sad");
    calm(B());
    // Shown again because the branch asks for caple a second time, after the warm milk.
    show("caple");
    stopEffect(S::SOUND_NUVIHAPPY);
    send("caple1", "blank");
    send("nuvi", "lookAnim");
    show("milk");
}

void Step2_Kinfold::askFMilk() {
    send("nuvi", "normal");
    post(H(), "wantBottle");
}

void Step2_Kinfold::milkDropDone() {
    show("fmilk");
    // The pick for heatMilk tests for frame 4, so without this the bottle could not be taken to
    // the stove.
    send("bottle1", 4);
    post(H(), "heatMilk");
}

void Step2_Kinfold::greenMilkDone() {
    show("caple");
    send("rufo", "normal");
    stopEffect(S::SOUND_NUVIHAPPY);
    stopEffect(S::SOUND_DRINK);
    show("bottle");
    send("nuvi", "lookAnim");
}

void Step2_Kinfold::nuviGoodDone() {
    branchEnded(false);
}

void Step2_Kinfold::plateGone() {
    park("plate");
}

void Step2_Kinfold::checkPath() {
    branchEnded(true);
}

// fromGreen names the branch that has just ended, so the other one is started. Removing the entry
// in rArr makes the next call find the list empty and play the ending: with {"milk"} left after
// green, the bell toy follows and the list is then empty.
void Step2_Kinfold::branchEnded(bool fromGreen) {
    if (!rArr.empty()) {
        rArr.erase(rArr.begin());
        if (fromGreen) {
            allowPicks(true);
            post(H(), "wantBellToy");
        } else {
            send("nuvi", "normal");
            send("rufo", "normal");
            post(H(), "placeGreen");
        }
        return;
    }
    // This has to match the winLabel set in level2().
    send("nuvi", "endLaugh");
    setBar(100);
    zone("btnPause", false);
    lastWishServed();
    playEffects("laugh");
    send("rufo", "laugh");
    playEffects("mLaugh");
    startHappy();
}

} // namespace cw::kinfold
