/*
 * Sets level 3 up and answers lifting and putting back, while the drops, gestures and timed scenes
 * live in Step3Scenes.cpp. The wish in nextAction() drives it: a bubble callback turns on the zone
 * the wish needs and points the hand, a pick row tests wish, crib label and bubble before a copy
 * is lifted, and actProp() then opens the place for the drop. Nuvi's bubble is "hint" and the
 * mother's is "hintM", but both read the same wish. The timed scenes and the pointer gestures also
 * share one counter, loopCnt.
 */
#include "Step3_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {

using S = CradleweeSounds;

LevelConstants level3Constants() {
    LevelConstants c = cradleweeConstants(3, 240, 30, 8);
    c.bubbleDelay = 20;
    c.happyPause = 30;
    c.firstWishAfter = 5; // armed by the infant's first cry, not at the start
    c.winClip = "baby1";
    c.winCues = {"stopLaugh", "stopLaugh1"};
    c.noReturn = {"Dbaby", "Dmom", "Dbrother"};
    // levelInit() turns all of these off; actHint(), actHintM() and actProp() turn one on when a
    // wish or a carried copy needs it.
    c.zones = {"hitBaby1", "hitBaby2",   "hitMom1",     "hitMom2",
               "hitCrib",  "hitBrother", "hitBrother1", "hitNappy"};
    // Second places of the characters: nuviSetDown() shows baby2, and momToBrother() or
    // momHungry() shows mom2.
    c.hidden = {"baby2", "mom2"};
    c.steppingHomes = {"lollypop", "tissue"};
    c.returnPoints = {{"rattle", {398, 436}}, {"doll", {473, 433}}, {"music_toy", {207, 418}}};
    c.cues.add(nurseryCues());
    c.cues.add({{"no", play(S::SOUND_NO)}}); // "dustBin" is silent here: no row
    return c;
}

FrameRow level3Row() {
    FrameRow r;
    // Listed in the order of the numbers given to place("H", n): 1 is baby1 at the crib, 2 is
    // baby2 at the sofa. 0 is used while Nuvi is carried.
    r.places = {"baby1", "baby2"};
    r.ladder = heroineLadder({""}, true);
    r.jump = heroineJump({""}, true);
    r.dropRestartsLate = true;
    r.motherAsks = true;
    r.sweep = heroineSweep({""});
    return r;
}

} // namespace

Step3_Cradlewee::Step3_Cradlewee() : CradleweeLevel(level3Constants(), level3Row()) {
    dropRows();
    pickRows();
    closeWish(nuvi());
    makeTimers();
    // The "lookBabyTalkPlays" timer has no end action of its own; the scene goes on through this
    // name, which starts the clap and sets the "hanging_toy" wish.
    names().bind("lookBabyDone", [this] { lookBabyDone(); });
}

void Step3_Cradlewee::levelSetScreen() {
    send("baby1", "normal");
    input("baby2", false);
    input("mom1", false);
    send("mom1", "normal");
    input("mom2", false);
}

void Step3_Cradlewee::levelInit() {
    armFirstWish(false); // the first wish is armed by the infant's first cry
    placeAt("hint", 477.2, 244.45, 1, 1);
    for (const auto& zone : constants().zones)
        input(zone, false, false);
    // Once loopCnt reaches 15 with the crib at "normal", hearsTheCry() starts the cry, stops this
    // timer and arms the first wish.
    startTimer("nuviHearsTheCry");
    place("H", 1);
    hide("book");
}

void Step3_Cradlewee::decideFirstAction() {
    setWish("rattle");
    queueBubble(nuvi());
    impatient(nuvi());
}

void Step3_Cradlewee::sceneSteps() {
    // The book shows exactly while mom1 does not, so scenes that move the mother need not touch
    // it.
    show("book", !shown("mom1"));
}

void Step3_Cradlewee::momAsks(const std::string& line) {
    // Changes only the bubble, not the wish: "want_quillo" is asked while the wish stays "baby2".
    // Callers set the wish and hold Nuvi back themselves.
    say("hintM", line);
}

// Bubble callbacks.

void Step3_Cradlewee::actHint() {
    const bool nappyCarried = carries("Ddirty_nappy");
    if (nextAction() == "brother1") {
        input("hitBrother", true);
    } else if (nextAction() == "move_hand" || nextAction() == "move_hand1") {
        // levelMove() counts pointer moves over this zone and puts the infant to sleep on the
        // tenth. Both wishes use it; "move_hand" leads on to "stop_crying", "move_hand1" to
        // "lollypop".
        input("hitBrother1", true);
    } else if (nextAction() == "hanging_toy") {
        pointHand(std::string("hanging_toy"));
    } else if (nextAction() == "dirty_nappy" && !nappyCarried) {
        pointHand(std::string("dirty_nappy"));
        // This zone has several uses: here it is where the dirty nappy is picked up, later it
        // takes the tissue rub, the powder and the new nappy.
        input("hitNappy", true);
    } else if (nextAction() == "new_nappy" && shown("new_nappy")) {
        pointHand(std::string("nappy"));
    } else if (nextAction() == "new_nappy" && carries("Dnew_nappy")) {
        pointHand(std::string("dirty_nappy"));
    } else if (nextAction() == "rattle" && shown("crib.rattle")) {
        pointHand(std::string("put_brother"));
    } else if (nextAction() == "rattle" && carries("Drattle")) {
        pointHand(std::string("nuvi3"));
    }
}

void Step3_Cradlewee::actHintM() {
    // Covers a tissue already in hand when the mother's bubble opens; actProp() does the same for
    // one lifted afterwards. levelMove() counts the rub only once the bubble shows "move_tissue".
    if (carries("Dtissue") && isOpen("hintM") && hintShows("hintM", "tissue")) {
        input("hitNappy", true);
        send("hintM.hint", "move_tissue");
    } else if (hintShows("hintM", "want_quillo") && isOpen("hintM")) {
        input("mom1", true);
        pointHand(std::string("mom1"));
    } else if (hintShows("hintM", "mom2") && isOpen("hintM")) {
        pointHand(std::string("hitMom2"));
    }
}

// Picks, in the order of the old switch: the things always picked, then each under its own test; the
// hanging toy is served by a tap. A pick of a character steps its copy and bubbles once lifted.
void Step3_Cradlewee::pickRows() {
    // The rows outlive this call, so they capture these local helpers by value; a reference would
    // dangle.
    auto wish = [this](const char* w) { return nextAction() == w; };
    auto crib = [this](const char* label) { return labelIs("crib", label); };
    auto momPicked = [this] { pointHand(1); };
    addPicks({
        {.name = "milk"},
        {.name = "powder"},
        {.name = "new_nappy"},
        {.name = "pacifier"},
        {.name = "music_toy", .home = "crib.music_toy"},
        {.name = "rattle", .home = "crib.rattle"},
        {.name = "doll", .home = "crib.doll"},
        {.name = "lollypop", .when = [this] { return frameOf("lollypop") == 1; }},
        {.name = "tissue", .when = [this] { return frameOf("tissue") == 1; }},
        {.name = "baby1",
         .when = at("H", 1, [=, this] { return wish("baby1") && crib("cry") && isOpen("hint"); }),
         .copy = "Dbaby"},
        {.name = "baby2",
         .when = at("H", 2, [=, this] { return wish("baby2") && crib("cry") && isOpen("hint"); }),
         .copy = "Dbaby"},
        {.name = "mom1",
         .when =
             [=, this] {
                 // The mother is lifted from the sofa for two scenes: to the crying infant, asked
                 // in her own bubble, and to the dirty nappy, asked in Nuvi's.
                 return (wish("baby2") && crib("cry") && isOpen("hintM")) ||
                        (wish("mom3") && crib("dirty_anim") && isOpen("hint"));
             },
         .copy = "Dmom",
         .picked = momPicked},
        {.name = "brother",
         .when = [=, this] { return wish("brother") && crib("cry") && isOpen("hintM"); },
         .copy = "Dbrother",
         .home = "crib.brother",
         .picked =
             [this] {
                 close("hintM");
                 hide("crib.broShadow");
                 // One copy serves both carries of the brother: frame 2 when lifted from the crib,
                 // frame 3 when taken back from the mother.
                 clip("Dbrother").gotoAndStop(2);
                 stopEffect(S::SOUND_CRY1);
             }},
        {.name = "hitBrother",
         .when = [=, this] { return wish("brother1") && isOpen("hint"); },
         .copy = "Dbrother",
         .picked =
             [this] {
                 hide("crib.broShadow");
                 clip("Dbrother").gotoAndStop(3);
                 input("hitBrother", false);
             }},
        {.name = "mom2",
         .when = [=, this] { return wish("mom2") && isOpen("hintM"); },
         .copy = "Dmom",
         .picked = momPicked},
        {.name = "hitNappy",
         .when = [=, this] { return wish("dirty_nappy") && isOpen("hint") && handOn("dirty_nappy"); },
         .copy = "Ddirty_nappy",
         .picked =
             [this] {
                 // If baby1 still has this label when the nappy reaches the bin, nappyInBin() does
                 // not call callMom() itself.
                 send("baby1", "shee_potty");
                 input("hitNappy", false);
                 close("hint");
             }},
        {.name = "hanging_toy",
         .wish = "hanging_toy",
         .when = [this] { return frameOf("hanging_toy") == 1; },
         .tap = [this] { tapHangingToy(); }},
    });
}

// The brother and the nappy stay carried until dropped: a row's empty home means the default one.
std::string Step3_Cradlewee::homeFor(const std::string& name) {
    const auto homes = homesFor(name);
    return homes.empty() ? std::string() : homes.front();
}

std::vector<std::string> Step3_Cradlewee::homesFor(const std::string& name) const {
    // These two are hit areas, not props with a place to go back to, so homeFor("hitNappy") gives
    // an empty string while homeFor("rattle") gives "rattle".
    if (name == "hitBrother" || name == "hitNappy") return {};
    return {name};
}

void Step3_Cradlewee::actProp() {
    // The same copy can serve different wishes, so the wish picks the destination: Dbaby goes to
    // the sofa on "baby1" and back to the crib on "baby2".
    if (carries("Dbaby")) {
        stopMoodSounds(nuvi());
        if (nextAction() == "baby1") {
            // Nuvi stands at neither place while carried, so rows bound to place 1 or 2 do not
            // apply until nuviSetDown() sets her place again.
            place("H", 0);
            close("hint");
            pointHand(std::string("hitGirl1"));
            input("hitBaby2", true);
            dragObject()->gotoAndStop(3);
        } else if (nextAction() == "baby2") {
            place("H", 0);
            close("hint");
            pointHand(std::string("hitBaby1"));
            input("hitBaby1", true);
            dragObject()->gotoAndStop(1);
        }
    } else if (carries("Dmom") && (nextAction() == "baby2" || nextAction() == "mom3")) {
        // The bubble is closed from here on, so the drop row for "want_quillo" tests what hintM
        // shows and not whether it is open.
        close("hintM");
        pointHand(std::string("hitMom2"));
        input("hitMom2", true);
    } else if (carries("Dmom") && nextAction() == "mom2") {
        pointHand(std::string("mom1"));
        input("hitMom1", true);
        close("hintM");
    } else if (carries("Dbrother") && nextAction() == "brother") {
        pointHand(std::string("hitBro"));
    } else if (carries("Dbrother") && nextAction() == "brother1") {
        pointHand(std::string("put_brother"));
        // The brother has left the mother's arms, so her "brother_sleep" pose must end as he is
        // lifted.
        send("mom2", "normal");
        input("hitCrib", true);
    } else if (carries("Drattle") && isOpen("hint") && hintShows("hint", "rattle")) {
        pointHand(std::string("nuvi3"));
    } else if (carries("Ddirty_nappy")) {
        input("hitNappy", false);
        close("hint");
        // levelMove() accepts the tissue rub only while the crib has this label.
        send("crib", "without_nappy_cry");
        pointHand(std::string("dust_bin"));
    } else if (carries("Dpowder") && isOpen("hintM") && hintShows("hintM", "powder")) {
        pointHand(std::string("dirty_nappy"));
        input("hitNappy", true);
    } else if (carries("Dnew_nappy") && isOpen("hint") && hintShows("hint", "new_nappy")) {
        pointHand(std::string("dirty_nappy"));
        input("hitNappy", true);
    } else if (carries("Dtissue") && isOpen("hintM") && hintShows("hintM", "tissue")) {
        input("hitNappy", true);
        send("hintM.hint", "move_tissue");
    }
}

// While the mother asks for the tissue, taps do not send it home: only the rub ends the carry.
bool Step3_Cradlewee::refusesReturn() {
    // Both labels are needed because the bubble changes from "tissue" to "move_tissue" during the
    // same carry.
    return carries("Dtissue") && isOpen("hintM") &&
           (hintShows("hintM", "tissue") || hintShows("hintM", "move_tissue"));
}

void Step3_Cradlewee::beforeReturn() {
    // The hand was pointing at the drop place, which no longer applies once the prop goes home;
    // returned() then points it at the rattle or the new nappy again.
    if ((carries("Dnew_nappy") && hintShows("hint", "new_nappy")) ||
        (carries("Dpowder") && nextAction() == "powder") || (carries("Drattle") && nextAction() == "rattle"))
        pointHand(1);
}

void Step3_Cradlewee::returned() {
    const auto& home = targetObject()->name;
    // The name carries no path, so the parent test makes sure this is the crib's own rattle.
    if (home == "rattle" && targetObject()->parent() == find("crib") && isOpen("hint") &&
        hintShows("hint", "rattle"))
        pointHand(std::string("put_brother"));
    else if (home == "new_nappy" && nextAction() == "new_nappy" && isOpen("hint") &&
             hintShows("hint", "new_nappy"))
        pointHand(std::string("nappy"));
}

// The hanging toy is served by a tap.
void Step3_Cradlewee::tapHangingToy() {
    calm(nuvi());
    send("baby1", "normal");
    // Leaving frame 1 also makes the pick row's test fail, so another tap does not serve the toy
    // again.
    send("hanging_toy", 2);
    playEffects("hanging_toy");
    // With this label and the "hanging_toy" wish, happyCases() first turns the laugh into a clap
    // and lets the pause run on, then ends it with "move_hand1".
    send("crib", "laugh");
    playEffects("stopSob1");
    playEffects("laugh1");
    startHappy();
    // The stroking that follows counts its ten moves in this same counter, so a leftover count
    // would end it early.
    loopCnt = 0;
}

} // namespace cw::cradlewee
