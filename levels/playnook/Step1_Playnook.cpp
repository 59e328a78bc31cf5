/*
 * Plays level 1 as a chain of wishes, each served by a drop or tap whose handler sets the next
 * poses or posts the next wish. The rows are added once, in the constructor, and their gates read
 * the open wishes, so the story advances by changing wishes and poses. Clip callbacks carry it
 * between wishes. The ball game keeps its state in canMove, ballCount, ballFrames and isBallHit.
 * Nuvi and Rufo each have several clips, one for each place, so a character's move needs
 * setCurrent as well as a new pose.
 */
#include "Step1_Playnook.hpp"

#include "PlaynookAskers.hpp"
#include "PlaynookKit.hpp"

#include "sound/catalogues/PlaynookSounds.hpp"

#include "episode/kit/Ladders.hpp"
#include "runtime/MovieClip.hpp"

namespace cw::playnook {

namespace {

using S = PlaynookSounds;

// Rufo (on the swing or in the stroller) and, at the end, the mother: the grown-up turns tense once,
// Rufo climbs to crying and back.
MoodLadder rufoAndMother() {
    // One ladder serves both, since their labels differ. With the period of 50, a waiting Rufo
    // goes from normalrufo to tenserufo, sobbingrufo and cryrufo at 50, 100 and 150 frames, then
    // swings between sobbing and crying. The mother's "tense" has no rung, so she stays on it.
    return {
        to(exact("normal"), "tense"),
        to(exact("looknuvi"), "tense"),
        to(exact("normalrufo"), "tenserufo", "rufotense"),
        to(exact("tenserufo"), "sobbingrufo", "rufosob"),
        to(exact("sobbingrufo"), "cryrufo", "rufocry"),
        to(exact("cryrufo"), "sobbingrufo", "rufosob"),
    };
}
// The ladder without its step down from cryrufo: a wrong drop must not bring a crying Rufo back to
// sobbing.
MoodLadder rufoAndMotherJump() {
    return {
        to(exact("normal"), "tense"),
        to(exact("looknuvi"), "tense"),
        to(exact("normalrufo"), "tenserufo", "rufotense"),
        to(exact("tenserufo"), "sobbingrufo", "rufosob"),
        to(exact("sobbingrufo"), "cryrufo", "rufocry"),
    };
}

LevelConstants level1() {
    LevelConstants c = playnookConstants(1, 180, 12, 4, "nuvi2");
    c.picksByCopyName = false; // its own pick switch lifts a shelf toy by its frame label
    // The order counts, as the lines below reach Rufo's row by index 1. The mother's row names no
    // clip, because she is not in the room yet; momInside gives her one.
    c.askers = {heroineAsker("nuvi1"),
                otherAsker("mhint", "rufo1", "charReaction", 50, rufoAndMother(), rufoAndMotherJump(), true),
                otherAsker("momhint", "", "charReaction", 50, rufoAndMother(), rufoAndMotherJump(), true)};
    c.askers[1].copy = "Drufo";
    // The same four sounds that stopRufoSound cuts at pick-up; here they are kept silent for as
    // long as he is carried.
    c.askers[1].whileCarried = stopping({S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH});
    c.zones = {"droppip", "droprufo1", "droprufo2", "dropnuvi2", "hitZoom1", "hitZoom2"};
    c.cues.add({{"rufotense", play(S::SOUND_MTENSE)},
                {"rufosob", play(S::SOUND_MSOB)},
                {"rufocry", play(S::SOUND_MCRY)},
                {"rufolaugh", play(S::SOUND_MLAUGH)},
                {"superb", play(S::SOUND_SUPERB)},
                {"chutaki", play(S::SOUND_CHUTAKI)},
                {"catch", play(S::SOUND_CATCH)},
                {"pipball", play(S::SOUND_PIPBALL)},
                {"ballpress", play(S::SOUND_BALLPRESS)},
                {"swing", play(S::SOUND_SWING)},
                {"rufoclap", play(S::SOUND_MCLAP)},
                {"nature", play(S::SOUND_NATURE)},
                {"momyes", play(S::SOUND_MOMYES)},
                {"yes", play(S::SOUND_YES)},
                {"swish", play(S::SOUND_SWISH)},
                {"sure", play(S::SOUND_SURE)}});
    return c;
}

} // namespace

Step1_Playnook::Step1_Playnook() : PlaynookLevel(level1()) {
    addDrops();
    pickRows();
    tapRows();
}

void Step1_Playnook::levelSetInitState() {
    // Clips for later scenes start blank. Nuvi begins as nuvi1 and Rufo as rufo1; their second
    // clips, nuvi2 and rufo2, take over when each is dropped in the other place.
    for (const char* name : {"nuvi2", "mom", "zoomScreen", "rufo2"})
        send(name, "blank");
    show("pip1", false);
    show("pip2", false);
    mirror("mhint");
    playEffects("nature");
    setCurrent("hint", "nuvi1");
    restartWait(asker("hint"));
    send("nuvi1", "normal");
    setCurrent("mhint", "rufo1");
    showHint(asker("mhint"), "h_swing");
    setHintPos(asker("mhint"), 205, 275);
}

// Drops.

void Step1_Playnook::addDrops() {
    // Dobject stands in for whichever shelf toy was lifted, so the row also asks for its label:
    // another toy dropped here does not serve the wish.
    addNurseryDrop({.copy = "Dobject",
                    .copyLabel = "drag_pip",
                    .asker = "hint",
                    .wish = "h_pippop",
                    .target = "droppip",
                    .then = [this] { pippopServed(); }});
    addNurseryDrop({.copy = "Dbaby",
                    .asker = "hint",
                    .wish = "h_askrufo",
                    .target = "dropnuvi2",
                    .then = [this] { askrufoServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "mhint",
                    .wish = "h_swing",
                    .target = "droprufo2",
                    .then = [this] { swingServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "mhint",
                    .wish = "h_stroller",
                    .target = "droprufo1",
                    .then = [this] { strollerServed(); },
                    .atOpenBubble = false});
}

// Picks.

void Step1_Playnook::pickRows() {
    // Two rows share the name "mhit"; Rufo's open wish decides which applies, and with it the zone
    // that he may be dropped on.
    addPicks({
        {.name = "nuvihit", .when = whileOpen("hint", "h_askrufo"), .tap = [this] { heroineLifted(); }},
        {.name = "mhit", .when = whileOpen("mhint", "h_swing"), .tap = [this] { rufoLifted("droprufo2"); }},
        {.name = "mhit",
         .when = whileOpen("mhint", "h_stroller"),
         .tap = [this] { rufoLifted("droprufo1"); }},
    });
}

// The bubble is only hidden, not closed: it stays on "end" with its wish, which is what the drop
// row and SetHand still test while she is carried. pickUp comes last because it ends in SetHand.
void Step1_Playnook::heroineLifted() {
    stopBabySound();
    show("hint", false);
    show("pip1", false);
    if (auto* heroine = current("hint")) heroine->gotoAndStop("blank");
    input("dropnuvi2", true, true);
    send("Dbaby", 2);
    pickUp("Dbaby");
}

void Step1_Playnook::rufoLifted(const std::string& target) {
    stopRufoSound();
    show("mhint", false);
    if (auto* rufo = current("mhint")) rufo->gotoAndStop("blank");
    // Only the zone of the open wish is switched on; swingServed or strollerServed switches it off
    // again.
    input(target, true, true);
    pickUp("Drufo");
}

// Any toy on the shelf lifts by its frame label, which no row names.
void Step1_Playnook::pick(const std::string& name) {
    if (name.find("drag_") != std::string::npos) {
        // The label has to be set before pickUp, which calls SetHand, and SetHand looks for
        // "drag_pip" on the carried copy. The tapped name serves twice, as the label and as the
        // home's path.
        send("Dobject", name);
        pickUp("Dobject", name);
    }
}

void Step1_Playnook::SetHand() {
    if (onEnd("hint", "h_pippop", true))
        pointHand(1);
    else if (onEnd("mhint", "h_swing", true))
        pointHand(3);
    // Runs after the cues above, so a carried copy's cue replaces theirs: with h_pippop open, the
    // hand gets 1 and then, once the pip is held, 2. The branches for Rufo and the heroine leave
    // out the visible test, since their bubbles are hidden while they are carried.
    if (carries("Dobject") && dragObject()->currentLabel() == "drag_pip" && onEnd("hint", "h_pippop", true)) {
        pointHand(2);
        // The pip's zone takes input only from here until pippopServed, so it is not in the way
        // before the right toy is held.
        input("droppip", true, true);
    } else if (carries("Drufo") && onEnd("mhint", "h_swing")) {
        pointHand(4);
    } else if (carries("Dbaby") && onEnd("hint", "h_askrufo")) {
        pointHand(5);
    } else if (carries("Drufo") && onEnd("mhint", "h_stroller")) {
        pointHand(6);
    }
}

// Taps.

void Step1_Playnook::tapRows() {
    // Both nuvi1 and nuvi2 have a part named "nuvihit", so the wish and the path under the pointer
    // tell the rows apart. The "pip2" row has no wish; it waits for the hand on frame 7, where
    // zoomTalkDone puts it.
    for (TapRule row : std::vector<TapRule>{
             {.name = "nuvihit",
   .asker = "hint",
   .wish = "h_askball1",
   .then = [this] { askball1Served(); },
   .when = [this] { return pointerOver("nuvi2.nuvihit"); }},
             {.name = "nuvihit",
             .asker = "hint",
             .wish = "h_askzoom",
             .then = [this] { askzoomServed(); },
             .when = [this] { return pointerOver("nuvi1.nuvihit"); }},
             {.name = "momhit",
             .asker = "momhint",
             .wish = "h_clickmom",
             .then = [this] { clickmomServed(); },
             .when = [this] { return pointerOver("mom.momhit"); }},
             {.name = "pip2",
             .then = [this] { startBallGame(); },
             .when = [this] { return clip("hand").currentFrame() == 7; }},
         })
        addTap(std::move(row));
}

void Step1_Playnook::askball1Served() {
    send("nuvi2", "launchball");
    // Out of sight while Nuvi launches the ball; rufoCaughtBall shows it again.
    show("pip2", false);
}

void Step1_Playnook::askzoomServed() {
    playEffects("swish");
    stopBabySound();
    playFrom("zoomScreen", 2);
}

void Step1_Playnook::clickmomServed() {
    send("mom", "gifttalk");
    auto& mom = child("mom");
    // Puts the mother in front of nuvi2 without passing the top index. With 20 children and nuvi2
    // at 9 she goes to 10; with nuvi2 at 19 the sum would be 20, so 19 is used.
    setChildIndex(&mom, std::min(getChildIndex(&child("nuvi2")) + 1, numChildren() - 1));
}

void Step1_Playnook::startBallGame() {
    winPose(true);
    // Takes the hand off frame 7, so a further tap on pip2 does not start the game again.
    pointHand(1);
    show("zoomScreen.pip2", false);
    show("zoomScreen.pip3");
    playFrom("zoomScreen.basket", 2);
    // Opens both halves of the game: onMove shifts the launcher and HitBall shoots only while this
    // is true. The hand stops following here and must be set following again wherever the game
    // ends, in checkHit or ballMissed.
    canMove = true;
    handFollows(false);
    show("bighand", false);
    showMouse();
}

// The ball game.

// A shot while the ball game runs, whatever the tap lands on: no row says it.
void Step1_Playnook::directTaps(const std::string&) {
    HitBall();
}

void Step1_Playnook::HitBall() {
    // The count guards the pause after the fifth miss, when canMove is still true until ballMissed
    // runs: a sixth shot is refused.
    if (!canMove || ballCount >= 5) return;
    auto& launcher = clip("zoomScreen.pip3");
    // Off frame 1 a shot is still under way; ballLanded sends the launcher back and so allows the
    // next one.
    if (launcher.currentFrame() != 1) return;
    playEffects("ballpress");
    send("zoomScreen.nuvi2", "lookball");
    launcher.gotoAndStop(2);
    ++ballCount;
    auto& balls = clip("zoomScreen.ballList");
    balls.gotoAndStop(balls.currentFrame() + 1);
    // Remembered so that zoomGameReady can put the list back on this frame. From frame 1, two
    // shots leave it on 3.
    ballFrames = balls.currentFrame();
}

void Step1_Playnook::onMove(rt::Event&) {
    if (carrying() || !canMove) return;
    auto* area = find("hitZoom1");
    if (!area) area = &child("hitZoom2");
    // Only the horizontal place follows the pointer, measured in the hit area's own coordinates,
    // and nothing moves while a copy is carried.
    child("zoomScreen.pip3").x = area->globalToLocal(pointer()).x;
}

void Step1_Playnook::checkHit() {
    auto& ball = child("zoomScreen.pip3.ball.ballhit");
    if (ball.hitTestObject(child("zoomScreen.basket.inbasket.hitbasket"))) {
        playEffects("pipball");
        canMove = false;
        handFollows(true);
        send("zoomScreen.basket.inbasket", 2);
        show("zoomScreen.pip3", false);
        show("zoomScreen.pip2");
        // h_askzoom was already served by the tap that opened the zoom, so no wish is left to
        // score this on. isBallHit is not set yet; ballHitCheered does that.
        scoreWithoutWish(); // the ball game won
    } else {
        playEffects("sayno");
        send("zoomScreen.nuvi2", "sayno");
    }
}

void Step1_Playnook::afterBallDrop() {
    send("zoomScreen.nuvi2", "thumbsup");
    // The basket has been swinging since startBallGame, and a hit alone does not halt it.
    clip("zoomScreen.basket").stop();
}

void Step1_Playnook::afterZoom() {
    winPose(false);
    // zoomOpened had handed the heroine's moods to the clip inside the zoom; they go back to nuvi1
    // before any pose is set on it.
    setCurrent("hint", "nuvi1");
    // After a win the stroller wish waits for hurrayDone, so that the cheering is seen first.
    // After five misses it is posted at once, with Nuvi tense, and the story goes on either way.
    if (isBallHit) {
        playEffects("rufoclap");
        send("nuvi1", "hurray");
        send("rufo2", "clap");
        return;
    }
    send("rufo2", "normalrufo");
    postStroller();
    restartWait(asker("hint"));
    playEffects("tense");
    send("nuvi1", "tense");
}

void Step1_Playnook::postStroller() {
    restartWait(asker("mhint"));
    showHint(asker("mhint"), "h_stroller");
    setHintPos(asker("mhint"), 590, 186.5);
}

// The story's clip callbacks (Level1Clips.cpp).

void Step1_Playnook::askForPipPop() {
    setHintPos(440, 250); // over Nuvi
    showHint("h_pippop");
    send("nuvi1", "normal");
}

// Follows the clapping that strollerServed starts. Rufo now sits in the stroller, so the heroine
// can ask to be taken to him.
void Step1_Playnook::fingerClapDone() {
    stopEffect(S::SOUND_CHUTAKI);
    showHint("h_askrufo");
    restartWait(asker("hint"));
    send("nuvi1", "normal");
}

void Step1_Playnook::hurrayDone() {
    stopEffect(S::SOUND_HURRAY);
    send("rufo2", "normalrufo");
    postStroller();
    restartWait(asker("hint"));
    send("nuvi1", "normal");
}

void Step1_Playnook::ballLaunched(Clip& c) {
    playEffects("ballpress");
    // Rufo is in rufo1 again by now: strollerServed made that his current clip.
    send("rufo1", "catchball");
    clip("rufo1.rufoIn").gotoAndPlay(1);
    c.mc("ball").gotoAndPlay("rufo");
}

void Step1_Playnook::rufoCaughtBall() {
    send("nuvi2", "thumbsup");
    show("pip2");
    send("rufo1", "lookmom");
}

void Step1_Playnook::catchTalkDone() {
    send("rufo1", "balllaugh");
    playEffects("rufolaugh");
    playEffects("laugh");
    send("nuvi2", "laugh");
}

void Step1_Playnook::momComesIn() {
    stopEffect(S::SOUND_MLAUGH);
    playEffects("appear");
    playEffects("dooropen");
    send("door", 2);
    send("mom", "comein");
    send("rufo1", "playball");
    send("nuvi2", "lookmom");
}

void Step1_Playnook::momInside() {
    stopEffect(S::SOUND_APPEAR);
    // Has to come before momAsksForTap starts her wait, so that her impatience has a clip to act
    // on.
    setCurrent("momhint", "mom");
    send("door", 1);
    playEffects("doorclose");
    send("mom", "outtalk");
}

void Step1_Playnook::momTalkDone() {
    playEffects("sayno");
    send("nuvi2", "sayno");
    send("mom", "looknuvi");
}

void Step1_Playnook::refusalDone() {
    send("mom", "pamper");
    stopEffect(S::SOUND_NO);
    send("nuvi2", "sadface");
}

void Step1_Playnook::momAsksForTap() {
    setHintPos(asker("momhint"), 480, 150);
    showHint(asker("momhint"), "h_clickmom");
    restartWait(asker("momhint"));
    send("mom", "looknuvi");
}

void Step1_Playnook::giftTalkDone() {
    send("nuvi2", "sure");
    send("mom", "normal");
}

void Step1_Playnook::talkLeadsToSure() {
    send("nuvi2", "sure");
    send("mom", "looknuvi");
}

void Step1_Playnook::letsPlayDone() {
    stopEffect(S::SOUND_HURRAY);
    momSaidYes();
}

// The heroine and her mother laugh together.
void Step1_Playnook::momSaidYes() {
    playEffects("laugh");
    playEffects("momlaugh");
    // This pose wins the level: level1() names nuvi2 as the win clip and playnookConstants sets
    // "happy" as the label.
    send("nuvi2", "happy");
    send("mom", "laugh");
}

void Step1_Playnook::zoomOpening() {
    send("nuvi1", "blank");
    send("rufo2", "blank");
}

void Step1_Playnook::zoomOpened() {
    stopEffect(S::SOUND_SWISH);
    show("zoomScreen.pip3", false);
    // From here until afterZoom her moods act on the figure inside the zoom, as zoomOpening has
    // blanked nuvi1.
    setCurrent("hint", "zoomScreen.nuvi2");
    send("zoomScreen.nuvi2", "talk");
}

void Step1_Playnook::zoomGameReady() {
    if (!isBallHit) send("zoomScreen.nuvi2", "tense");
    stopBabySound();
    send("zoomScreen.ballList", ballFrames);
}

void Step1_Playnook::zoomClosingRufo() {
    restartWait(asker("mhint"));
    send("rufo2", "looknuvi");
}

void Step1_Playnook::zoomClosingNuvi() {
    restartWait(asker("hint"));
    send("nuvi1", "normal");
}

void Step1_Playnook::zoomTalkDone() {
    // Frame 7 is what the "pip2" tap row waits for, so the ball game can start only after this
    // talk.
    pointHand(7);
    restartWait(asker("hint"));
    send("zoomScreen.nuvi2", "normal");
}

void Step1_Playnook::ballHitCheered() {
    // Set before the zoom plays back, because afterZoom reads it to choose between cheering and a
    // tense heroine.
    isBallHit = true;
    playFrom("zoomScreen", "goback");
    send("zoomScreen.nuvi2", "normal");
}

void Step1_Playnook::ballMissed() {
    stopEffect(S::SOUND_NO);
    // Misses one to four only put her back to normal, and the player may shoot again. On the
    // fifth, ballCount is 5: the count is cleared, the game is shut as after a hit, and the zoom
    // goes back with isBallHit still false.
    if (ballCount < 5) {
        send("zoomScreen.nuvi2", "normal");
        return;
    }
    ballCount = 0;
    canMove = false;
    handFollows(true);
    show("zoomScreen.pip3", false);
    show("zoomScreen.pip2");
    playFrom("zoomScreen", "goback");
    send("zoomScreen.nuvi2", "tense");
}

void Step1_Playnook::ballLanded() {
    stopEffect(S::SOUND_PIPBALL);
    // The test comes before the launcher returns to frame 1, since it reads the ball inside the
    // launcher where the shot has brought it.
    checkHit();
    send("zoomScreen.pip3", 1);
}

void Step1_Playnook::ballDropped() {
    stopEffect(S::SOUND_PIPBALL);
    afterBallDrop();
}

// The drops' reactions.

void Step1_Playnook::pippopServed() {
    input("droppip", false, false);
    show("pip1");
    send("nuvi1", "normal");
    // Posts the next wish straight away, with no clip callback between: a tap on nuvi1 now opens
    // the zoom.
    showHint("h_askzoom");
}

void Step1_Playnook::askrufoServed() {
    input("dropnuvi2", false, false);
    // Nuvi has moved to nuvi2, so her moods must follow before her wait restarts; otherwise they
    // would act on nuvi1, which was blanked when she was lifted.
    setCurrent("hint", "nuvi2");
    send("nuvi2", "normal");
    show("pip2");
    showHint("h_askball1");
    restartWait(asker("hint"));
    setHintPos(370, 262); // over Nuvi by the stroller, clear of Rufo on the swing
    mirror("hint");
}

void Step1_Playnook::swingServed() {
    input("droprufo2", false, false);
    // Rufo now sits on the swing as rufo2, and rufo1 stays blank until strollerServed brings him
    // back to it.
    setCurrent("mhint", "rufo2");
    send("rufo2", "swing");
    playEffects("laugh");
    send("nuvi1", "laugh");
}

void Step1_Playnook::strollerServed() {
    input("droprufo1", false, false);
    setCurrent("mhint", "rufo1");
    send("rufo1", "normalrufo");
    // The clapping leads on to fingerClapDone, which posts h_askrufo; no wish is posted here.
    send("nuvi1", "fingerclap");
}

} // namespace cw::playnook
