/*
 * Plays the first kitchen level as one chain in which a served wish starts a pose, the pose's clip
 * callback starts the next, and sooner or later one posts the next wish. The constructor's rows
 * say which drop, tap or pick serves which wish; wishOpened arms the props, and actProp and
 * returned keep hand and zones in step with what is carried. The heroine is drawn by several
 * clips, with currentBaby_ naming the present one. loopCnt and loopCntH are shared with timers and
 * clips, so they are reset before a stretch that counts from 0.
 */
#include "Step1_Cookaroo.hpp"
#include "episode/clip/Clip.hpp"

#include "KitchenKit.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/SoundController_Cookaroo.hpp"

#include "runtime/DisplayObjectContainer.hpp"

namespace cw::cookaroo {
namespace {

using S = CookarooSounds;

// The keys are the words given to playEffects. A word and its Stop partner name the same sound id,
// as with carSound and carSoundStop, so change both together.
CueTable level1Cues() {
    CueTable cues = kitchenCues();
    cues.add(brotherCues(true)).add(talkCues(true, false));
    cues.add({
        {"milkDrink", play(S::SOUND_MILKDRINK)},
        {"milkDrinkStop", stop(S::SOUND_MILKDRINK)},
        {"chutkiSound", play(S::SOUND_CHUTAKI)},
        {"appearSound", play(S::SOUND_APPEAR)},
        {"mamamamaSound", play(S::SOUND_MAMAMAMA)},
        {"carSound", play(S::SOUND_CARANIM)},
        {"carSoundStop", stop(S::SOUND_CARANIM)},
        {"highlighSel", play(S::SOUND_HIGHLIGHTSEL)},
        {"highlighSelLoop", play(S::SOUND_HIGHLIGHTLOOP)},
        {"highlighSelLoopStop", stop(S::SOUND_HIGHLIGHTLOOP)},
        {"nuviScareSound", play(S::SOUND_NUVISCARE)},
        {"bottleThrow", play(S::SOUND_BOTTLETHROW)},
        {"noRufoSay", play(S::SOUND_RUFONO)},
        {"toyMovSound", play(S::SOUND_MOBILEPLAY)},
        {"toyMovSoundStop", stop(S::SOUND_MOBILEPLAY)},
        {"rufoShortlaugh", play(S::SOUND_RUFOSHORTLAUGH)},
    });
    return cues;
}

// While the brother waits, his clip takes the heroine's place on the ladder, with his own rungs.
MoodLadder brotherLadder() {
    // Normal leads to tense, tense to crying and crying back to tense, so an unserved brother
    // swings between the last two; no rung leads back to normal.
    return {to(exact("normal"), "tense", "rufoTense"), to(exact("tense"), "crying", "rufoCry"),
            to(exact("crying"), "tense", "rufoTense")};
}
MoodLadder brotherJump() {
    // Unlike the ladder, this has no rung out of crying.
    return {to(exact("normal"), "tense", "rufoTense"), to(exact("tense"), "crying", "rufoCry")};
}
std::vector<LoopGuard> brotherGuards() {
    // Each guard ties a loop sound to the one pose that keeps it; setRufoExpression reuses the
    // list with those poses removed.
    return {{"", S::SOUND_RUFOCRY, {exact("crying")}},
            {"", S::SOUND_RUFOTENSE, {exact("tense")}},
            {"", S::SOUND_RUFOSOBBING, {exact("sobbing")}}};
}

LevelConstants level1() {
    LevelConstants c = kitchenConstants(1, 8, 8, 10);
    c.askers = {kitchenHeroine("baby1")};
    c.winClip = "baby";
    // The copy's name is normally derived from the pickable's, but hitCarPlace is carried as Dcar,
    // which copiesFor maps by hand.
    c.pickables = {"ball", "milkBottlMc", "iPad", "hitCarPlace", "trayBowl", "outSideBttl"};
    c.steppingHomes = {"trayBowl"};
    c.blanked = {"baby", "baby2", "rufo1", "rufo2"};
    // Four of these come into view later: outSideBttl in dropMilkBttlDone, emptyBottl in
    // emptyBottleThrownAway, trayBowl in setDownWithTray and rufoBowl1 in bowlHitBackAnimDone.
    c.hidden = {"ball1", "outSideBttl", "emptyBottl", "trayBowl", "rufoBowl1"};
    c.zones = {"hitRufoFace", "hitCarPlace", "hitBabyPlace", "hitBabyOutPlace", "hitBlankBottl"};
    c.cues = level1Cues();
    return c;
}

// A drop on a character: unlike a zone, the character goes on taking taps.
DropRule onCharacter(DropRule rule) {
    rule.disablesTarget = false;
    return rule;
}

} // namespace

Step1_Cookaroo::Step1_Cookaroo() : BubbleLevel(cookarooKit(), level1()) {
    makeTimers();
    addDrop(onCharacter(
        {.copy = "DiPad", .asker = "H", .wish = "wantVideoGame", .target = "baby1", .then = [this] {
             videoGameGiven();
         }}));
    // The asker is H although the brother waits for the car: setRufoExpression has put his clip in
    // her place, so rows keep a single asker.
    addDrop(
        onCharacter({.copy = "Dcar", .asker = "H", .wish = "wantcarRufo", .target = "rufo", .then = [this] {
                         carGiven();
                     }}));
    addDrop(onCharacter({.copy = "Dball", .asker = "H", .wish = "wantBall", .target = "baby", .then = [this] {
                             ballGiven();
                         }}));
    addDrop(onCharacter(
        {.copy = "DmilkBottlMc", .asker = "H", .wish = "wantMilkBottl", .target = "rufo", .then = [this] {
             milkBottleGiven();
         }}));
    // The bottle and the bowl go to places, not characters, so these two rules keep the default
    // treatment of their target.
    addDrop({.copy = "DoutSideBttl",
             .asker = "H",
             .wish = "wantEmptyBottl",
             .target = "hitBlankBottl",
             .then = [this] { emptyBottleThrownAway(); }});
    addDrop({.copy = "DtrayBowl",
             .asker = "H",
             .wish = "wantApplePuree",
             .target = "hitBowlPlace",
             .then = [this] { pureeBowlPlaced(); }});
    heroineRows();
}

// The heroine carried and set down, the brother picked, the last tap on the arrow. Her wish closes when
// she is lifted, so the set-downs and the arrow test the wish alone.
void Step1_Cookaroo::heroineRows() {
    addTap({.name = "hintArrow",
            .asker = "H",
            .wish = "hintArrwBubbl",
            .then = [this] { hintArrowTapped(); },
            .last = true,
            .atOpenBubble = false});
    // The three rows carry the same copy and two share hitBabyPlace, so the wish alone decides the
    // reaction: wantFloorSide leads to the ball, wantFloorSide1 to the puree.
    addDrops({
        {.copy = "Dbaby",
         .asker = "H",
         .wish = "wantFloorSide",
         .target = "hitBabyPlace",
         .then = [this] { setDownOnFloor(); },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .asker = "H",
         .wish = "pickFrGoKitchen",
         .target = "hitBabyOutPlace",
         .then = [this] { setDownToGoToKitchen(); },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .asker = "H",
         .wish = "wantFloorSide1",
         .target = "hitBabyPlace",
         .then = [this] { setDownWithTray(); },
         .atOpenBubble = false},
    });
    addPicks({
        {.name = "baby1",
         .when = heroineWants("baby1", "wantFloorSide"),
         .tap = [this] { liftedFromChair(); }},
        {.name = "baby",
         .when = heroineWants("baby", "pickFrGoKitchen"),
         .tap = [this] { liftedFromFloor(); }},
        {.name = "baby2",
         .when = heroineWants("baby2", "wantFloorSide1"),
         .tap = [this] { liftedWithTray(); }},
        {.name = "rufo", .asker = "H", .wish = "wantNuvi", .tap = [this] { wantNuviServed(); }},
    });
}

// The clip is looked up when the gate is tested, not when the row is built, so the gate follows
// later swaps of currentBaby_. With no current clip it is false. The strings are captured by value
// because the gate outlives this call.
LevelKit::Gate Step1_Cookaroo::heroineWants(const std::string& clip, const std::string& wish) {
    return
        [this, clip, wish] { return currentBaby_ && currentBaby_->name == clip && wants(asker("H"), wish); };
}

// Set-up.

void Step1_Cookaroo::levelSetScreen() {
    send("baby1", "normal");
    input("baby1", true);
    input("rufo", true);
    // The props start closed; wishOpened opens each of these two for its own wish.
    input("iPad", false);
    input("milkBottlMc", false);
}

void Step1_Cookaroo::levelInit() {
    setCurrentBaby("baby1");
}

void Step1_Cookaroo::decideFirstAction() {
    send("baby1", "normal");
    postWish("wantVideoGame", Place::First);
}

// Without a place no placement call is made. The wishes from wantMilkBottl to pickFrGoKitchen rely
// on this: they follow wantBall, which put the bubble at 452, 168.
void Step1_Cookaroo::postWish(const std::string& wish, std::optional<Place> place) {
    if (place) switch (*place) {
        case Place::First:
            kitchen::placeBubble(*this, "bubbleH", 1, 1, 375, 110);
            break;
        case Place::Brother:
            kitchen::placeBubble(*this, "bubbleH", -1, 1, 585, 185);
            break;
        case Place::Floor:
            kitchen::placeBubble(*this, "bubbleH", 1, 1, 452, 168);
            break;
        case Place::KitchenReturn:
            kitchen::placeBubble(*this, "bubbleH", -1, 1, 200, 105);
            break;
        }
    post(asker("H"), wish);
}

// While the brother waits, only currentBaby_ changes and H keeps his clip;
// setRufoExpression(false) hands the stored clip over later. An empty path leaves the heroine with
// no clip.
void Step1_Cookaroo::setCurrentBaby(const std::string& path) {
    currentBaby_ = path.empty() ? nullptr : kitchen::clipPtr(*this, path);
    if (!rufoExpression) useClip(asker("H"), currentBaby_);
}

// One wish string serves both characters: while the brother waits, his clip, ladder and loop sounds
// take the heroine's place.
void Step1_Cookaroo::setRufoExpression(bool on) {
    rufoExpression = on;
    Asker& h = asker("H");
    // The way back needs the heroine's own values, so they are taken from a fresh kitchen row. The
    // fields not set below are carried over from the present row in both directions.
    const AskerRow heroine = kitchenHeroine("baby1");
    AskerRow row = h.row();
    if (on) {
        useClip(h, kitchen::clipPtr(*this, "rufo"));
        row.ladder = brotherLadder();
        row.jump = brotherJump();
        row.copy = "Drufo";
        row.loopGuards = brotherGuards();
        row.whileCarried = brotherGuards();
        // With the kept poses removed, no pose is listed as keeping his loop sounds while he is
        // carried.
        for (auto& g : row.whileCarried)
            g.keep.clear();
    } else {
        useClip(h, currentBaby_);
        row.ladder = heroine.ladder;
        row.jump = heroine.jump;
        row.copy = heroine.copy;
        row.loopGuards = heroine.loopGuards;
        row.whileCarried = heroine.whileCarried;
    }
    recast(h, std::move(row));
}

// Arming.

void Step1_Cookaroo::wishOpened(Asker& a) {
    // Wishes without a branch here, such as wantBall or pickFrGoKitchen, need no extra arming from
    // this level.
    const std::string& wish = a.nextAction();
    if (wish == "wantMoveHand") {
        input("hitRufoFace", true);
    } else if (wish == "wantApplePuree") {
        // The hand shows where the bowl goes only if the tray is already in the player's hold;
        // otherwise actProp points it at the pick-up.
        if (carries("DtrayBowl")) pointHand("bowl1Lbl");
    } else if (wish == "wantVideoGame") {
        input("iPad", true);
    } else if (wish == "wantcarRufo") {
        pointHand("carLbl");
        input("hitCarPlace", true);
    } else if (wish == "wantFloorSide") {
        pointHand("baby1Lbl");
    } else if (wish == "wantMilkBottl") {
        input("milkBottlMc", true);
    } else if (wish == "wantNuvi") {
        pointHand("rufoLbl");
    } else if (wish == "wantEmptyBottl") {
        pointHand("emtyBttleLbl");
        input("outSideBttl", true);
    }
}

// The rows' reactions: the arrow, the heroine set down and lifted, the brother picked.

void Step1_Cookaroo::hintArrowTapped() {
    mc("hintArrow").gotoAndPlay("circleMid");
    playEffects("highlighSel");
    // Ends the loop that iconHighlighted started.
    playEffects("highlighSelLoopStop");
    send("rufo2", "laugh");
    send("baby", "endLaugh");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
    setBar(100);
}

// The new clip becomes the current one before the wish is posted, so the wish finds H already on
// the clip that will wait.
void Step1_Cookaroo::setDownOnFloor() {
    setCurrentBaby("baby");
    input("baby", true);
    send("baby", "normal");
    postWish("wantBall", Place::Floor);
}

// No wish is posted here. The walk runs on through goesInKitchenDone and the walkToKitchen timer,
// and comeBackKitchenDone posts the next one.
void Step1_Cookaroo::setDownToGoToKitchen() {
    setCurrentBaby("baby2");
    input("baby2", true, false);
    playEffects("appearSound");
    send("baby2", "goesInKitchen");
}

void Step1_Cookaroo::setDownWithTray() {
    setCurrentBaby("baby");
    input("baby", true);
    send("baby", "normal");
    mc("trayBowl").gotoAndStop(1);
    show("trayBowl", true);
    // This is the target of the puree drop, so it has to be open before wantApplePuree can be
    // served.
    input("hitBowlPlace", true);
    postWish("wantApplePuree", Place::Floor);
}

// Leaving the chair ends the car play too: its sound stops, the brother goes back to normal and
// the box returns to frame 1, undoing the step that actProp made when the car was taken.
void Step1_Cookaroo::liftedFromChair() {
    kitchen::liftHeroine(*this, "baby1", 1, "babyLbl", "hitBabyPlace");
    playEffects("carSoundStop");
    send("rufo", "normal");
    mc("boxMc").gotoAndStop(1);
}

void Step1_Cookaroo::liftedFromFloor() {
    kitchen::liftHeroine(*this, "baby", 1, "babyOutLbl", "hitBabyOutPlace");
}

void Step1_Cookaroo::liftedWithTray() {
    kitchen::liftHeroine(*this, "baby2", 2, "babyLbl", "hitBabyPlace");
    // Until setDownWithTray names a clip again the heroine has none, so the gates made by
    // heroineWants stay shut during this carry.
    setCurrentBaby("");
}

// Picking ends here for the rest of the level; the arrow's tap is all that remains.
void Step1_Cookaroo::wantNuviServed() {
    allowPicks(false);
    // The brother passes from clip to clip at the end: rufo is blanked for rufo1 here, and
    // rufoPullAnimDone blanks rufo1 for rufo2.
    send("rufo", "blank");
    mc("rufo1").gotoAndPlay("normal");
}

void Step1_Cookaroo::actProp() {
    // The box steps on whenever the car leaves it, whatever the wish is; returned steps it back,
    // so the two calls must stay paired.
    if (str() == "hitCarPlace") mc("boxMc").nextFrame();
    const Asker& h = asker("H");
    if (carries("DtrayBowl") && wants(h, "wantApplePuree")) {
        pointHand("bowl1Lbl");
    } else if (carries("Dcar") && wants(h, "wantcarRufo")) {
        pointHand("blank");
        // The zone that offered the car closes while the car is out; returned opens it again if
        // the wish still stands.
        input("hitCarPlace", false);
    } else if (carries("DmilkBottlMc") && wants(h, "wantMilkBottl")) {
        pointHand("rufoLbl");
    } else if (carries("DoutSideBttl") && wants(h, "wantEmptyBottl")) {
        pointHand("bottlPlaceLbl");
        // The drop place is open only from the pick-up on, and closes again if the bottle goes
        // back.
        input("hitBlankBottl", true);
    }
}

// Undoes actProp branch by branch, so a change to one needs its match in the other. For the tray
// and the milk bottle the hand goes blank, as wishOpened gives those wishes no pick-up hint.
void Step1_Cookaroo::returned() {
    if (targetObject() && targetObject()->name == "hitCarPlace") mc("boxMc").prevFrame();
    const Asker& h = asker("H");
    if (carries("DtrayBowl") && wants(h, "wantApplePuree")) {
        pointHand("blank");
    } else if (carries("Dcar") && wants(h, "wantcarRufo")) {
        pointHand("carLbl");
        input("hitCarPlace", true);
    } else if (carries("DmilkBottlMc") && wants(h, "wantMilkBottl")) {
        pointHand("blank");
    } else if (carries("DoutSideBttl") && wants(h, "wantEmptyBottl")) {
        pointHand("emtyBttleLbl");
        input("hitBlankBottl", false);
    }
}

// The rub: mouse-moves over the brother's face while nothing is carried. A gesture counted over moves,
// which no row says: the hook counts it and completes the wish.
void Step1_Cookaroo::levelMove(rt::Event& event) {
    if (carrying() || targetName(event) != "hitRufoFace") return;
    // Counting from 0, moves 1 to 29 return here and the 30th goes on. The counter is shared with
    // the clips, so it is set back at once for its next user.
    if (++loopCntH < 30) return;
    loopCntH = 0;
    input("hitRufoFace", false);
    show("hitRufoFace", false);
    if (!completeWish(asker("H"), "wantMoveHand")) return;
    send("baby", "normal");
    send("rufo", "tense");
    // Either loop may still be running from the brother's earlier poses, so both stop before the
    // tense cue.
    stopEffect(S::SOUND_RUFOSOBBING);
    stopEffect(S::SOUND_RUFOCRY);
    playEffects("rufoTense");
    postWish("wantEmptyBottl");
}

// Timers and the happy pause.

// Both timers count in the brother's loop counter, which his clips count in too.
void Step1_Cookaroo::makeTimers() {
    names().bindCounter("loopCnt", loopCnt);
    names().bindCounter("loopCntH", loopCntH);
    rufoSobsBeforeMilk = addTimer("rufoSobsBeforeMilk", 10, [this] {
                             send("baby", "normal");
                             // The heroine asks for the bottle, so H must be on her clip and
                             // ladder before the wish is posted.
                             setRufoExpression(false);
                             postWish("wantMilkBottl");
                         }).countingIn(loopCnt);
    walkToKitchen = addTimer("walkToKitchen", 15, [this] {
                        loopCntH = 0;
                        playEffects("appearSound");
                        mc("baby2").gotoAndStop("comeBackKitchen");
                    }).countingIn(loopCnt);
}

// The pose that was laughing tells which step has just ended. True means the step has been handled
// here; false leaves the pause to the caller.
bool Step1_Cookaroo::happyCases() {
    auto endLaugh = [this] {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_CLAP);
        stopEffect(S::SOUND_RUFOLAUGH);
    };
    if (mc("baby1").currentLabel() == "laughWithTab") {
        endLaugh();
        loopCnt = 0;
        setRufoExpression(false);
        show("iPad", true);
        input("iPad", false);
        send("baby1", "normal");
        postWish("wantFloorSide", Place::First);
        return true;
    }
    if (mc("baby").currentLabel() == "laughBall") {
        endLaugh();
        Asker& h = asker("H");
        calm(h);
        loopCnt = 0;
        send("baby", "lookAtRufo");
        playEffects("mamamamaSound");
        // No wish follows at once: wantMomDone and gngFrMeetingDone carry the story to the
        // rufoSobsBeforeMilk timer, which posts wantMilkBottl.
        send("rufo", "wantMom");
        return true;
    }
    return false;
}

// Clip callbacks.

void Step1_Cookaroo::playBothBallDone() {
    show("ball", true);
    input("ball", false);
    // The laughBall pose has to be set before the happy pause ends, because happyCases reads that
    // label to pick the next step.
    send("baby", "laughBall");
    send("rufo", "laughBall");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step1_Cookaroo::tabPlayAnimDone() {
    loopCntH = 0;
    playEffects("stopLaugh");
    send("baby1", "lookVRufo");
}

void Step1_Cookaroo::lookVRufoDone() {
    send("baby1", "laughWithTab");
    playEffects("laugh");
    startHappy();
}

// Serves two poses. After wantMom the heroine's meeting pose follows; after wantMom1, which comes
// from the returned bowl, the brother just sobs. Other labels do nothing.
void Step1_Cookaroo::wantMomDone() {
    const std::string label = mc("rufo").currentLabel();
    if (label == "wantMom") {
        send("baby", "gngFrMeeting");
        send("rufo", "lookAtNuvi");
    } else if (label == "wantMom1") {
        send("rufo", "sobbing");
        playEffects("rufoSob");
    }
}

void Step1_Cookaroo::gngFrMeetingDone() {
    send("baby", "lookAtRufo");
    send("rufo", "sobbing");
    playEffects("rufoSob");
    rufoSobsBeforeMilk.start();
}

void Step1_Cookaroo::drinkMilkAnimDone() {
    playEffects("milkDrink");
    send("rufo", "dropMilkBttl");
}

void Step1_Cookaroo::dropMilkBttlDone() {
    show("outSideBttl", true);
    // The bottle is in view but cannot be taken yet; wishOpened opens it for wantEmptyBottl, after
    // the rub.
    input("outSideBttl", false);
    send("baby", "tense");
    playEffects("tense");
    send("rufo", "crying");
    playEffects("rufoCry");
    postWish("wantMoveHand");
}

void Step1_Cookaroo::bowlHitBackAnimDone() {
    show("rufoBowl1", true);
    playEffects("mamamamaSound");
    send("rufo", "wantMom1");
}

void Step1_Cookaroo::shockingANimDone() {
    send("baby", "thinkMilk1");
}

void Step1_Cookaroo::thinkMilkDone() {
    // Only thinkMilk1 leads on to the idea; a call from another pose is dropped, so the chain
    // cannot start early.
    if (mc("baby").currentLabel() != "thinkMilk1") return;
    playEffects("chutkiSound");
    send("baby", "ideaAnim");
}

void Step1_Cookaroo::ideaAnimDone() {
    send("baby", "uWantTalk");
    send("rufo", "lookAtNuvi");
}

void Step1_Cookaroo::uWantTalkDone() {
    send("baby", "lookAtRufo");
    send("rufo", "yesTalk");
}

void Step1_Cookaroo::yesTalkDone() {
    // Lifts the ban set by pureeBowlPlaced. The next wish is served by picking the brother, so
    // without this it could not be met.
    allowPicks(true);
    send("baby", "lookAtRufo");
    send("rufo", "normal");
    setRufoExpression(true);
    postWish("wantNuvi", Place::Brother);
}

void Step1_Cookaroo::rollingDone() {
    send("rufo1", "blank");
    send("baby", "rufoPullAnim");
}

void Step1_Cookaroo::rufoPullAnimDone() {
    playEffects("nuviTalkStop");
    send("rufo1", "blank");
    send("rufo2", "normal");
    send("baby", "normal");
    // The arrow stays closed while it plays in; hintArrowDone opens it and notes the last wish.
    mc("hintArrow").gotoAndPlay(2);
}

void Step1_Cookaroo::hintArrowDone() {
    input("hintArrow", true);
    noteWish(asker("H"), "hintArrwBubbl");
}

void Step1_Cookaroo::goesInKitchenDone() {
    send("baby2", "blank");
    walkToKitchen.start();
}

void Step1_Cookaroo::comeBackKitchenDone() {
    send("baby2", "ExpNormalTray");
    postWish("wantFloorSide1", Place::KitchenReturn);
}

void Step1_Cookaroo::milkBottlCheckDone() {
    show("milkBottlMc", true);
    input("milkBottlMc", false);
}

void Step1_Cookaroo::gameLaughEnds(Clip& pose) {
    playEffects("stopLaugh");
    // Until the car has been given, the laugh ends without moving the holder on.
    if (rufoHasCar) pose.holder()->gotoAndStop("playWithIPad1");
}

void Step1_Cookaroo::sipStarts(Clip& pose) {
    playEffects("milkDrink");
    // The second sip plays on the second pass only.
    if (loopCntH == 1) pose.mc("milkBottle").gotoAndPlay("secSip");
}

// The stretch from "midLev" to the end of the shock plays three times.
void Step1_Cookaroo::shockPass(Clip& pose) {
    // From 0, the counts 1 and 2 jump back, and the third resets to 0 and lets the clip run on.
    // pureeBowlPlaced sets the 0 that this trace needs.
    if (++loopCntH > 2)
        loopCntH = 0;
    else
        pose.gotoAndPlay("midLev");
}

void Step1_Cookaroo::iconHighlighted(Clip& icon) {
    if (icon.holder()->currentLabel() == "stayStatic") playEffects("highlighSelLoop");
}

void Step1_Cookaroo::videoGameGiven() {
    playEffects("stopCry");
    playEffects("stopSob");
    stopEffect(S::SOUND_WATCH);
    stopEffect(S::SOUND_TENSED);
    loopCnt = 0;
    playEffects("toyMovSound");
    send("baby1", "playWithIPad");
    // The switch comes before the wish, so that the car is waited for with the brother's clip and
    // ladder.
    setRufoExpression(true);
    postWish("wantcarRufo", Place::Brother);
}

void Step1_Cookaroo::carGiven() {
    loopCnt = 0;
    playEffects("carSound");
    playEffects("rufoShortlaugh");
    send("rufo", "playWithCar");
    // No wish is posted: gameLaughEnds now lets the game pose move on, and the laugh that comes
    // after it leads happyCases to wantFloorSide.
    rufoHasCar = true;
}

void Step1_Cookaroo::ballGiven() {
    loopCnt = 0;
    send("baby", "playBothBall");
    // The brother's own clip stays blank during the shared ball pose; playBothBallDone brings him
    // back laughing.
    send("rufo", "blank");
}

void Step1_Cookaroo::milkBottleGiven() {
    // sipStarts tells the second sip by a count of 1, so the drink has to begin at 0.
    loopCntH = 0;
    send("baby", "lookAtRufo");
    send("rufo", "drinkMilkAnim");
}

void Step1_Cookaroo::emptyBottleThrownAway() {
    show("emptyBottl", true);
    loopCntH = 0;
    send("baby", "normal");
    postWish("pickFrGoKitchen");
}

void Step1_Cookaroo::pureeBowlPlaced() {
    // Picking stays off through the bowl's return and the talk, until yesTalkDone.
    allowPicks(false);
    send("baby", "lookAtRufo");
    loopCntH = 0;
    send("rufo", "bowlHitBackAnim");
}

} // namespace cw::cookaroo
