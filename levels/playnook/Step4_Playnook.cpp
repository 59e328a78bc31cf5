/*
 * Runs the level as a chain of wishes: a bubble names a wish, a pick row lifts the matching copy,
 * a drop row accepts it on its target, and the reaction sends poses whose callbacks open the next
 * wish. The constructor registers these rows and two frame scripts, which rest the timeline and
 * let setScreen1 and setScreen2 rebind the bubbles to that screen's characters. SetHand moves the
 * pointing hand and switches on pick zones to suit the open wish. Dropping a pose or a wish from
 * one link holds up the links after it, and closeCount tells the two turns of the ball game apart.
 */
#include "Step4_Playnook.hpp"

#include "PlaynookAskers.hpp"
#include "PlaynookKit.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cw::playnook {

namespace {

using S = PlaynookSounds;

LevelConstants level4() {
    LevelConstants c = playnookConstants(4, 360, 4, 5, "nuvi4");
    // The two rungs split the teacher's poses by label. Plain "normal" goes to "tense";
    // "Expnormaltray" or "Expnormalrufo" is not exactly "normal", so it passes the first rung and
    // is caught by the second, which moves on one frame instead.
    const MoodLadder teacher{to(exact("normal"), "tense", "", When::Called),
                             nextFrame(contains("Expnormal"), "", When::Called)};
    // Both of Ethan's ladders take the same pose and cue names. "etense" and "esob" are also keys
    // of the cue table below, so a cue renamed there must be renamed here.
    const MoodLadder ethan = ladders::threeStep("tense", "sobbing", "etense", "esob");
    const MoodLadder ethanJump = ladders::threeStepJump("tense", "sobbing", "etense", "esob");
    // chint starts on caretaker1 and is handed on by setCurrent to caretaker3, 4, 5 and 6 as the
    // story moves; ehint gets ethan1 in setScreen2. A wish posted before its setCurrent would
    // still belong to the earlier clip.
    c.askers = {heroineAsker("nuvi1"),
                otherAsker("chint", "caretaker1", "charReaction", 60, teacher, teacher, false, 3),
                otherAsker("ehint", "", "kidsReaction", 60, ethan, ethanJump)};
    // These are homes that pickRows gives to pickUp for the lunch items and the chocolate, so the
    // names must agree in both places.
    c.steppingHomes = {"tray1", "choco1"};
    c.returnPlaces = {{"Dfries", "pickfries"}, {"Dbowl", "pickbowl"}};
    c.zones = {"dropct2"};
    // playEffects takes the short names on the left, stopEffect the sound constants on the right.
    // A sound begun as "ethanhi" is therefore stopped as SOUND_EHI, and a changed pair has to be
    // followed to the callback that stops it.
    c.cues.add({{"knock", play(S::SOUND_KNOCK)},         {"eat", play(S::SOUND_EAT)},
                {"drink", play(S::SOUND_DRINK)},         {"hii", play(S::SOUND_HI)},
                {"kidsclap", play(S::SOUND_KIDSCLAP)},   {"elaugh", play(S::SOUND_ELAUGH)},
                {"etense", play(S::SOUND_ETENSE)},       {"esob", play(S::SOUND_ESOB)},
                {"ballthrow", play(S::SOUND_BALLTHROW)}, {"poem", play(S::SOUND_POEM)},
                {"yawn", play(S::SOUND_RUFOYAWN)},       {"doorbell", play(S::SOUND_DOORBELL)},
                {"ethanhi", play(S::SOUND_EHI)},         {"ctstart", play(S::SOUND_CTSTART)},
                {"ctstop", play(S::SOUND_CTSTOP)},       {"hurrayall", play(S::SOUND_HURRAYALL)},
                {"ladyone", play(S::SOUND_LADYONE)},     {"ladytwo", play(S::SOUND_LADYTWO)},
                {"ladythree", play(S::SOUND_LADYTHREE)}, {"ladyfour", play(S::SOUND_LADYFOUR)},
                {"ladyfive", play(S::SOUND_LADYFIVE)},   {"rufodrink", play(S::SOUND_RUFODRINK)},
                {"toyone", play(S::SOUND_TOYONE)},       {"toytwo", play(S::SOUND_TOYTWO)},
                {"toythree", play(S::SOUND_TOYTHREE)},   {"cthi", play(S::SOUND_CTHI)},
                {"avahi", play(S::SOUND_AVAHI)},         {"monkey", play(S::SOUND_MONKEY)},
                {"ctlaugh", play(S::SOUND_CTLAUGH)},     {"alllaugh", play(S::SOUND_ALLLAUGH)}});
    return c;
}

// The lunch items taken from the tray, by their pick zones (which take taps only while wanted).
const std::pair<const char*, const char*> TRAY[] = {
    {"pickfries", "Dfries"}, {"pickbowl", "Dbowl"}, {"pickmilk", "Dmilk"}, {"pickspoon", "Dspoon"}};

} // namespace

Step4_Playnook::Step4_Playnook() : PlaynookLevel(level4()) {
    // Frame 16 is a permission as well as a picture: the door1 row in tapRows tests the hand for
    // it, so the hall door does not answer a tap until this timer has fired.
    startHint = addTimer("startHint", 3, [this] { pointHand(16); });
    startHint.start();
    addDrops();
    tapRows();
    addRoomToys();
    pickRows();
    names().bind("doorKnocked", [this] { doorKnocked(); });
    // Lunch and the play room: the level rests on each, lets picks again and sets the screen up.
    addFrameScript(5, [this] {
        // stop() holds the playhead at lunch, and winPose(false) takes back the winPose(true) that
        // asktableServed set when it left the hall.
        stop();
        winPose(false);
        setScreen1();
    });
    addFrameScript(9, [this] {
        stop();
        winPose(false);
        setScreen2();
    });
}

void Step4_Playnook::showEHint(const std::string& label) {
    restartWait(asker("chint"));
    showHint(asker("ehint"), label);
}

// No wish is opened here, because the hall first waits for a tap on door1. chint is bound to
// caretaker1 already, so caretakerCameIn has only to post h_asktable.
void Step4_Playnook::levelSetInitState() {
    send("caretaker1", "blank");
    send("caretaker2", "blank");
    show("tray1", false);
    setCurrent("hint", "nuvi1");
    restartWait(asker("hint"));
    setCurrent("chint", "caretaker1");
}

void Step4_Playnook::setScreen1() {
    send("echoSound", "blank");
    // The lunch zones start closed. SetHand opens one when its wish has fully opened and the
    // served reaction closes it again, so an item cannot be lifted out of turn: pickfries is off
    // here, on while h_fries shows, and off again in friesServed.
    for (const char* zone : {"pickfries", "pickbowl", "pickmilk", "pickspoon"})
        input(zone, false, false);
    show("fries1", false);
    show("bowl1", false);
    // The bindings come before showHint so that h_fries opens for nuvi2, the heroine's clip on
    // this screen, and not for nuvi1 of the hall.
    setCurrent("hint", "nuvi2");
    restartWait(asker("hint"));
    setCurrent("chint", "caretaker3");
    // Without an asker, showHint and setHintPos address the heroine's bubble; the wishes posted in
    // this way are the ones the rows list under "hint". The other bubbles have to be passed as
    // asker(...).
    showHint("h_fries");
    setHintPos(540, 244);
}

void Step4_Playnook::setScreen2() {
    // findClip is asked first, so a name that has no clip on the stage at this moment is passed
    // over.
    for (const char* name : {"ava1", "ava2", "ava3", "ethan1", "ethan2", "ethan3", "crib", "caretaker5",
                             "caretaker6", "caretaker3", "nuvi4"})
        if (findClip(name)) send(name, "blank");
    // Pick and drop zones of the play room start closed together. SetHand or a lift opens them at
    // their turn, and the served reactions close them.
    for (const char* zone :
         {"dropeth2", "dropct5", "pickall", "dropall", "dropct6", "pickavaethan", "hitcrib"})
        input(zone, false, false);
    show("bag", false);
    stopEffect(S::SOUND_DOORBELL);
    setCurrent("hint", "nuvi3");
    restartWait(asker("hint"));
    setCurrent("chint", "caretaker4");
    setCurrent("ehint", "ethan1");
    send("caretaker4", "Expnormalrufo");
    // The room door's frame follows the story: 3 while it waits, 2 in friendsLetIn when it is
    // opened, and 1 in ethanArrives when it is shut behind the children.
    send("door", 3);
}

// asktableServed jumps to frame 2 and knockDone to "goback", so the baby sound is silenced on both
// ways out of a screen. Rufo's sound is held off for as long as his copy is carried.
void Step4_Playnook::levelFrame() {
    if (currentFrame() == 2 || currentLabel() == "goback") stopBabySound();
    if (carries("Drufo")) stopRufoSound();
}

// A row is chosen by copy, asker and wish together, so one copy can serve several wishes: Dbib
// belongs on rufo2.mhit under h_bib and on bib under h_removebib. The rows for Dct, Dkids and Dall
// set atOpenBubble to false because their lifts hide the asker's bubble; a drop that asked for an
// open bubble could not be served there.
void Step4_Playnook::addDrops() {
    // Screen 0: the teacher with the tray to the table, and on to lunch.
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_asktable",
                    .target = "dropct2",
                    .then = [this] { asktableServed(); },
                    .atOpenBubble = false});
    // Lunch.
    addNurseryDrop(
        {.copy = "Dfries", .asker = "hint", .wish = "h_fries", .target = "nuvi2.nuvihit", .then = [this] {
             friesServed();
         }});
    addNurseryDrop(
        {.copy = "Dbib", .asker = "chint", .wish = "h_bib", .target = "rufo2.mhit", .then = [this] {
             bibServed();
         }});
    // The target is hidden while h_bowl is merely open. SetHand shows it half through once Dbowl
    // is carried, so the place is in sight by the time of the drop.
    addNurseryDrop({.copy = "Dbowl", .asker = "chint", .wish = "h_bowl", .target = "bowl1", .then = [this] {
                        bowlServed();
                    }});
    addNurseryDrop(
        {.copy = "Dspoon", .asker = "chint", .wish = "h_spoon", .target = "caretaker3.chit", .then = [this] {
             spoonServed();
         }});
    addNurseryDrop({.copy = "Dtissue",
                    .asker = "chint",
                    .wish = "h_tissue",
                    .target = "caretaker3.chit",
                    .then = [this] { tissueServed(); }});
    addNurseryDrop(
        {.copy = "Dmilk", .asker = "chint", .wish = "h_milk", .target = "rufo2.mhit", .then = [this] {
             milkServed();
         }});
    addNurseryDrop({.copy = "Dbib", .asker = "chint", .wish = "h_removebib", .target = "bib", .then = [this] {
                        removebibServed();
                    }});
    // The heroine's last wish at lunch. It opens no wish of its own: nuviDrank, at the end of
    // "drink", sends Rufo into his yawn, and rufoYawned asks for him.
    addNurseryDrop(
        {.copy = "Dglass", .asker = "hint", .wish = "h_glass", .target = "nuvi2.nuvihit", .then = [this] {
             playEffects("drink");
             send("nuvi2", "drink");
         }});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "chint",
                    .wish = "h_askrufo",
                    .target = "caretaker3.chit",
                    .then = [this] { send("caretaker3", "pamper"); },
                    .atOpenBubble = false});
    // The play room.
    addNurseryDrop({.copy = "Dkids",
                    .asker = "ehint",
                    .wish = "h_pickkids",
                    .target = "dropeth2",
                    .then = [this] { pickkidsServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_crib",
                    .target = "dropct5",
                    .then = [this] { cribServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "chint",
                    .wish = "h_asksleeprufo",
                    .target = "hitcrib",
                    .then = [this] { asksleeprufoServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Dall",
                    .asker = "hint",
                    .wish = "h_pickall",
                    .target = "dropall",
                    .then = [this] { pickallServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_asknuvi",
                    .target = "dropct6",
                    .then = [this] { asknuviServed(); },
                    .atOpenBubble = false});
    addNurseryDrop(
        {.copy = "Dball", .asker = "hint", .wish = "h_ball", .target = "nuvi4.nuvihit", .then = [this] {
             ballServed();
         }});
    // The three chocolate rows share one copy and one asker, and the wish picks the receiver:
    // nuvi4, then ava3, then ethan3. hchocoServed and achocoServed each post the next wish; the
    // row for h_echoco posts none, as it is the last.
    addNurseryDrop(
        {.copy = "Dchoco", .asker = "chint", .wish = "h_hchoco", .target = "nuvi4.nuvihit", .then = [this] {
             hchocoServed();
         }});
    addNurseryDrop(
        {.copy = "Dchoco", .asker = "chint", .wish = "h_achoco", .target = "ava3.ahit", .then = [this] {
             achocoServed();
         }});
    addNurseryDrop(
        {.copy = "Dchoco", .asker = "chint", .wish = "h_echoco", .target = "ethan3.ehit", .then = [this] {
             send("caretaker6", "normal");
             send("ethan3", "eatchoco");
         }});
}

void Step4_Playnook::tapRows() {
    // The doors have no asker, so the hand's frame stands in for a wish: 16 for the hall door and
    // 6 for the room door, which doorKnocked sets. Both reactions send the hand to 1, so a second
    // tap finds the row closed and does not score again.
    addTap({.name = "door1",
            .then = [this] { caretakerLetIn(); },
            .when = [this] { return pointerOver("door1") && clip("hand").currentFrame() == 16; }});
    addTap({.name = "door",
            .then = [this] { friendsLetIn(); },
            .when = [this] { return clip("hand").currentFrame() == 6 && pointerOver("door"); }});
    addTap({.name = "nuvihit",
            .asker = "hint",
            .wish = "h_askdance",
            .then = [this] { askdanceServed(); },
            .when = [this] { return pointerOver("nuvi4.nuvihit"); }});
}

void Step4_Playnook::caretakerLetIn() {
    pointHand(1);
    playEffects("dooropen");
    send("door1", 2);
    // Only the entrance is started here. caretakerCameIn puts the door back to frame 1 and opens
    // h_asktable.
    send("caretaker1", "comein");
    scoreWithoutWish(); // the hint hand asked for the door, no asker's wish
}

void Step4_Playnook::friendsLetIn() {
    stopEffect(S::SOUND_DOORBELL);
    pointHand(1);
    playEffects("dooropen");
    send("door", 2);
    send("nuvi3", "normal");
    send("caretaker4", "Expnormalrufo");
    // Both children come in on clips of their own, but one callback, ethanArrives, shuts the door
    // and opens the wish that covers the pair.
    send("ava1", "comein");
    send("ethan1", "comein");
    scoreWithoutWish();
}

// kidsClapDone is the counterpart: it stops the clapping, puts the same four characters back to
// "normal" and opens the first chocolate wish.
void Step4_Playnook::askdanceServed() {
    playEffects("kidsclap");
    send("nuvi4", "dance");
    for (const char* who : {"ava3", "ethan3", "caretaker6"})
        send(who, "clap");
}

void Step4_Playnook::pickRows() {
    // The caretaker hands over the copy of herself the wish names and waits at its drop zone.
    struct Handover {
        const char *wish, *caretaker, *drop;
        // The frame Dct is sent to before it is lifted, since one copy serves the three handovers.
        int frame;
    };
    // Traced for h_crib: a press on chit hides chint, sends Dct to frame 5, lifts it, blanks
    // caretaker4 and opens dropct5. cribServed closes that zone again.
    static const Handover handovers[] = {{"h_asktable", "caretaker1", "dropct2", 3},
                                         {"h_crib", "caretaker4", "dropct5", 5},
                                         {"h_asknuvi", "caretaker5", "dropct6", 1}};
    for (const Handover& h : handovers)
        addPick({.name = "chit", .when = whileOpen("chint", h.wish), .tap = [this, h] {
                     caretakerLifted(h.frame, h.caretaker, h.drop);
                 }});
    // chit and mhit each occur in several rows, and the wish in .when is what keeps them apart. A
    // new row under one of these names needs a wish that no other row of that name uses.
    addPicks({
        {.name = "chit", .when = whileOpen("chint", "h_asksleeprufo"), .tap = [this] { sleepyRufoLifted(); }},
        {.name = "mhit", .when = whileOpen("chint", "h_askrufo"), .tap = [this] { rufoLifted(); }},
        {.name = "mhit", .when = whileOpen("chint", "h_removebib"), .tap = [this] { bibLifted(); }},
    });
    // These rows carry no .when, because the zones themselves are switched by input() in SetHand
    // and the served reactions. The init capture of copy is there because a structured binding
    // could not be captured by plain name before C++20.
    for (const auto& [zone, copy] : TRAY)
        addPick({.name = zone, .tap = [this, copy = copy] { pickUp(copy, "tray1"); }});
    addPicks({
        {.name = "pickavaethan", .when = whileOpen("ehint", "h_pickkids"), .tap = [this] { kidsLifted(); }},
        {.name = "pickall", .when = whileOpen("hint", "h_pickall"), .tap = [this] { allLifted(); }},
    });
    for (const char* wish : {"h_hchoco", "h_achoco", "h_echoco"})
        addPick({.name = "choco1", .when = whileOpen("chint", wish), .tap = [this] {
                     pickUp("Dchoco", "choco1");
                 }});
    addPick(
        {.name = "ball1", .when = whileOpen("hint", "h_ball"), .tap = [this] { pickUp("Dball", "ball1"); }});
}

// The frame is set before the lift so that the copy appears in the right picture, and the standing
// clip is blanked because the copy takes her place. As chint is hidden here, SetHand's rows for
// these three wishes must have shown set to false.
void Step4_Playnook::caretakerLifted(int frame, const std::string& caretaker, const std::string& drop) {
    show("chint", false);
    send("Dct", frame);
    pickUp("Dct");
    send(caretaker, "blank");
    input(drop, true, true);
}

// chint stays in view during this lift, so its row in SetHand has shown set to true. Dct is put on
// frame 1 early; the h_asknuvi handover, which comes later, sends the same frame.
void Step4_Playnook::sleepyRufoLifted() {
    send("Drufo", 2);
    pickUp("Drufo");
    send("Dct", 1);
    send("caretaker5", "normal");
    input("hitcrib", true, true);
}

void Step4_Playnook::rufoLifted() {
    // Drufo is shared with sleepyRufoLifted, which uses frame 2, so each lift sets the frame for
    // itself.
    send("Drufo", 1);
    pickUp("Drufo");
    send("rufo2", "blank");
}

void Step4_Playnook::bibLifted() {
    pickUp("Dbib");
    send("rufo2", "normal");
}

// Dkids stands for both children, so both standing clips are blanked at once. Ethan's mood sounds
// are stopped explicitly along with his bubble.
void Step4_Playnook::kidsLifted() {
    show("ehint", false);
    pickUp("Dkids");
    send("ethan1", "blank");
    send("ava1", "blank");
    input("dropeth2", true, true);
    show("bag");
    stopEffects({S::SOUND_ETENSE, S::SOUND_ESOB, S::SOUND_ELAUGH});
}

// The three are lifted as one copy and come back as other clips: nuvi3, ethan2 and ava2 are
// blanked here, and pickallServed wakes nuvi4, ethan3 and ava3.
void Step4_Playnook::allLifted() {
    stopBabySound();
    show("hint", false);
    pickUp("Dall");
    for (const char* who : {"nuvi3", "ethan2", "ava2"})
        send(who, "blank");
    input("dropall", true, true);
}

// The hint hand and the pick zones: the first open bubble decides, then the carried copy.

void Step4_Playnook::SetHand() {
    // A bubble counts when it exists, is visible and has reached "end". One that is still opening
    // gets no zone switched on and no pointing.
    auto shows = [this](const std::string& bubble) {
        auto* b = findClip(bubble);
        return b && b->visible && b->currentLabel() == "end";
    };
    auto wish = [this](const std::string& bubble) { return clip(bubble + ".hint").currentLabel(); };
    if (shows("hint")) {
        if (wish("hint") == "h_fries") input("pickfries", true, true);
        if (wish("hint") == "h_pickall") input("pickall", true, true);
    } else if (shows("chint")) {
        const std::string w = wish("chint");
        if (w == "h_asktable") pointHand(2);
        if (w == "h_bib") pointHand(4);
        if (w == "h_bowl") {
            input("pickbowl", true, true);
            // Hiding the bowl here and showing it in the loop below work as a pair. While Dbowl is
            // carried the loop brings the place back half through; if the copy is let go
            // elsewhere, the next pass leaves it hidden.
            show("bowl1", false);
        }
        if (w == "h_removebib") pointHand(5);
        if (w == "h_crib") pointHand(9);
        if (w == "h_milk") {
            input("pickmilk", true, true);
            pointHand(1);
        }
        // Putting the hand back to 1 first matters: the loop below turns it to 13, 14 or 15 while
        // Dchoco is held, and without this line it would keep that frame after the chocolate was
        // let go. h_milk does the same.
        if (w == "h_hchoco" || w == "h_achoco" || w == "h_echoco") pointHand(1);
        if (w == "h_spoon") input("pickspoon", true, true);
    } else if (shows("ehint") && wish("ehint") == "h_pickkids") {
        pointHand(7);
        input("pickavaethan", true, true);
    }
    struct Carried {
        const char* copy;
        const char* asker;
        const char* wish;
        // Whether the asker's bubble is still visible during the carry: false where the lift hid
        // it.
        bool shown;
        int frame; // 0: the bowl's place shown half through
    };
    // The frames here follow on from those chosen above. h_bib points with 4 until Dbib is held
    // and then with 5; h_removebib uses the two the other way round, 5 and then 4.
    static const Carried carried[] = {
        {"Dct", "chint", "h_asktable", false, 3},
        {"Dbowl", "chint", "h_bowl", true, 0},
        {"Dbib", "chint", "h_bib", true, 5},
        {"Dmilk", "chint", "h_milk", true, 5},
        {"Dbib", "chint", "h_removebib", true, 4},
        {"Dkids", "ehint", "h_pickkids", false, 8},
        {"Dct", "chint", "h_crib", false, 10},
        {"Dall", "hint", "h_pickall", false, 11},
        {"Dct", "chint", "h_asknuvi", false, 12},
        {"Dchoco", "chint", "h_hchoco", true, 13},
        {"Dchoco", "chint", "h_achoco", true, 14},
        {"Dchoco", "chint", "h_echoco", true, 15},
        {"Drufo", "chint", "h_asksleeprufo", true, 17},
    };
    // Runs after the bubbles have had their say, so a carried copy overrides the frame they chose.
    // Dct, Dbib and Dchoco have several rows, which the wish tells apart.
    for (const auto& c : carried)
        if (carries(c.copy) && onEnd(c.asker, c.wish, c.shown)) {
            if (c.frame) {
                pointHand(c.frame);
            } else {
                child("bowl1").alpha = 0.5;
                show("bowl1");
            }
            return;
        }
}

// The story's clip callbacks (Level4Clips.cpp).

void Step4_Playnook::doorKnocked() {
    pointHand(6); // the door may be tapped now
    send("nuvi3", "lookdoor");
    playEffects("knock");
}

void Step4_Playnook::caretakerCameIn() {
    stopEffect(S::SOUND_APPEAR);
    send("door1", 1);
    playEffects("doorclose");
    showHint(asker("chint"), "h_asktable");
    send("caretaker1", "Expnormaltray");
}

void Step4_Playnook::eatingBite() {
    // The sound goes with counts 0, 1 and 2; from 3 on the bite is silent.
    if (eatCount <= 2) playEffects("eat");
}

// Gives back what spoonServed took away: bowl1 and table1 were hidden and rufo2 blanked while
// caretaker3 played the feeding. tissueServed and faceCleaned are paired in the same way, so a
// prop hidden in one must be shown in the other.
void Step4_Playnook::feedingDone() {
    stopEffect(S::SOUND_TALK);
    send("bowl1", 2);
    show("bowl1");
    show("table1");
    send("rufo2", "normaldirty");
    showHint(asker("chint"), "h_tissue");
    send("caretaker3", "normal");
}

void Step4_Playnook::faceCleaned() {
    showHint(asker("chint"), "h_milk");
    show("bowl1");
    show("table1");
    send("rufo2", "Expnormalbib");
    send("caretaker3", "normal");
}

// Ends the sound that milkServed began as "rufodrink". Rufo keeps a bib pose until bibLifted sends
// him to "normal".
void Step4_Playnook::rufoDrank() {
    stopEffect(S::SOUND_RUFODRINK);
    send("tray1", 6);
    showHint(asker("chint"), "h_removebib");
    send("rufo2", "Expnormalbib");
}

void Step4_Playnook::nuviDrank() {
    stopEffect(S::SOUND_DRINK);
    send("glass", 3);
    send("rufo2", "yawn");
    restartWait(asker("hint"));
    send("nuvi2", "normal");
}

void Step4_Playnook::rufoYawned() {
    stopEffect(S::SOUND_RUFOYAWN);
    showHint(asker("chint"), "h_askrufo");
    send("rufo2", "normalsleep");
}

void Step4_Playnook::caretakerLooksAtRufo() {
    send("nuvi2", "lookrufo");
    send("caretaker3", "Expnormalrufo");
}

void Step4_Playnook::doorbellRang() {
    send("caretaker3", "doortalk");
    // setScreen1 parked this clip at "blank"; the doorbell is what sets it going.
    playFrom("echoSound", 1);
    playEffects("doorbell");
    send("nuvi2", "lookdoor");
}

void Step4_Playnook::knockDone() {
    stopEffect(S::SOUND_KNOCK);
    // Leaves lunch by setting the timeline going again; levelFrame sees the "goback" label and
    // stops the baby sound.
    gotoAndPlay("goback");
    send("caretaker3", "blank");
}

void Step4_Playnook::ethanArrives(Clip& c) {
    stopEffect(S::SOUND_APPEAR);
    playEffects("doorclose");
    send("door", 1);
    // showEHint is used here, not plain showHint, so that the teacher's wait starts anew while
    // Ethan's wish is open.
    showEHint("h_pickkids");
    setHintPos(asker("ehint"), 200, 240); // over Ethan
    c.holder()->gotoAndStop("normal");
}

// The greetings run as a relay begun by pickkidsServed, each callback starting the next speaker:
// ethan2, caretaker4, nuvi3, ethan2 again with "intro", then ava2. No wish is opened on the way;
// h_crib comes at the end, in avaWaveDone, so a broken link would keep the player waiting.
void Step4_Playnook::ethanHelloDone() {
    stopEffect(S::SOUND_EHI);
    send("caretaker4", "hello");
    send("ethan2", "normal");
}

void Step4_Playnook::caretakerHelloDone() {
    stopEffect(S::SOUND_CTHI);
    send("nuvi3", "hello");
    send("ethan2", "looknuvi");
    send("caretaker4", "Expnormalrufo");
}

void Step4_Playnook::nuviIntroDone() {
    send("ethan2", "intro");
    send("nuvi3", "lookethan");
}

void Step4_Playnook::ethanIntroDone() {
    stopEffect(S::SOUND_EHI);
    send("ava2", "movehand");
    send("nuvi3", "lookava");
    restartWait(asker("hint"));
    send("ethan2", "normal");
}

void Step4_Playnook::avaWaveDone() {
    stopEffect(S::SOUND_AVAHI);
    showHint(asker("chint"), "h_crib");
    send("nuvi3", "normal");
    send("ethan2", "normal");
    setHintPos(asker("chint"), 560, 190); // over the caretaker, below the shelf's toys
    mirror("chint");
    send("ava2", "normal");
}

// Comes after asknuviServed has set caretaker6 talking. The three answer together, and yesDone
// then opens h_ball for the first time.
void Step4_Playnook::passingGameAnnounced() {
    for (const char* who : {"nuvi4", "ava3", "ethan3"})
        send(who, "yes");
    send("caretaker6", "normal");
}

void Step4_Playnook::yesDone() {
    stopEffect(S::SOUND_HURRAYALL);
    showHint("h_ball");
    setHintPos(330, 290);
    send("nuvi4", "normal");
}

// Belongs to the first turn only: ballServed sends "starttalk" while closeCount is 0, and the
// count becomes 1 here, before "counting" is sent. passCounted and countingDone read it to know
// whose turn it is.
void Step4_Playnook::passingStarts() {
    stopEffect(S::SOUND_CTSTART);
    send("nuvi4", "passtheball");
    send("ava3", "blank");
    send("ethan3", "blank");
    ++closeCount;
    send("caretaker6", "counting");
}

void Step4_Playnook::passCounted() {
    stopEffect(S::SOUND_BALLTHROW);
    stopEffect(S::SOUND_CTSTOP);
    // On the first turn ava3 receives the ball and ethan3, blanked along with her in
    // passingStarts, is put back to "normal". On the second ballServed blanked ethan3 alone, so he
    // takes the ball and nobody else needs restoring.
    const bool first = closeCount == 1;
    send(first ? "ava3" : "ethan3", "normalball");
    send("nuvi4", "normal");
    if (first) send("ethan3", "normal");
}

// Count 1 leads to Ava's poem by "urself" and count 2 to Ethan's act by "showact". With another
// count the teacher gets no new pose.
void Step4_Playnook::countingDone() {
    stopEffect(S::SOUND_CTSTOP);
    if (closeCount == 1) send("caretaker6", "urself");
    if (closeCount == 2) send("caretaker6", "showact");
}

void Step4_Playnook::urselfAsked() {
    playEffects("poem");
    send("ava3", "tellherself");
    send("nuvi4", "lookava");
    send("ball1", 1);
    send("caretaker6", "lookdown");
}

void Step4_Playnook::avaPoemDone() {
    stopEffect(S::SOUND_POEM);
    send("nuvi4", "normal");
    // The ball is asked for a second time. closeCount is still 1, so ballServed now takes its
    // other branch.
    showHint("h_ball");
    send("ava3", "normal");
}

void Step4_Playnook::actAsked() {
    playEffects("laugh");
    playEffects("alllaugh");
    send("ethan3", "showact");
    send("nuvi4", "ethanlaugh");
    send("ava3", "laugh");
    send("ball1", 1);
    send("caretaker6", "ethanlaugh");
}

// Leads by "showdance" to danceAsked, which opens h_askdance, a wish answered with a tap and not
// with a carried copy.
void Step4_Playnook::ethanActDone() {
    stopEffect(S::SOUND_ALLLAUGH);
    send("ava3", "normal");
    send("nuvi4", "lookct");
    send("caretaker6", "showdance");
    send("ethan3", "normal");
}

void Step4_Playnook::danceAsked() {
    showHint("h_askdance");
    send("nuvi4", "normal");
    restartWait(asker("hint"));
    send("caretaker6", "lookdown");
}

void Step4_Playnook::danceStarts() {
    playEffects("laugh");
    send("nuvi4", "laugh");
}

void Step4_Playnook::kidsClapDone() {
    stopEffect(S::SOUND_KIDSCLAP);
    setHintPos(asker("chint"), 580, 161); // over the caretaker, below the shelf's toys
    mirror("chint");
    showHint(asker("chint"), "h_hchoco");
    for (const char* who : {"ava3", "ethan3", "caretaker6", "nuvi4"})
        send(who, "normal");
}

// The last link of the chain: everyone laughs and no further wish is opened.
void Step4_Playnook::chocolatesEaten() {
    stopEffect(S::SOUND_EAT);
    for (const char* cue : {"laugh", "elaugh", "ctlaugh"})
        playEffects(cue);
    send("nuvi4", "happy");
    for (const char* who : {"ava3", "caretaker6", "ethan3"})
        send(who, "laugh");
}

// The drops' reactions.

void Step4_Playnook::asktableServed() {
    input("dropct2", false, false);
    show("tray1");
    send("caretaker2", "normal");
    send("nuvi1", "normal");
    restartWait(asker("hint"));
    // The timeline runs from here to the lunch rest, which stops it. The win pose holds for that
    // stretch and is taken back there.
    gotoAndPlay(2);
    winPose(true);
}

// The wishes pass from the heroine to the teacher here and stay with her through h_removebib;
// removebibServed gives the turn back with h_glass.
void Step4_Playnook::friesServed() {
    input("pickfries", false, false);
    send("nuvi2", "eatfries");
    show("fries1");
    send("caretaker3", "normal"); // the caretaker who asks for the bib comes into sight
    showHint(asker("chint"), "h_bib");
    setHintPos(asker("chint"), 230, 176); // over the caretaker, clear of the bib she asks for
}

void Step4_Playnook::bibServed() {
    send("rufo2", "Expnormalbib");
    send("caretaker3", "normal");
    showHint(asker("chint"), "h_bowl");
}

void Step4_Playnook::bowlServed() {
    input("pickbowl", false, false);
    // Undoes the half alpha that SetHand set. Posting h_spoon below matters to the bowl too, since
    // SetHand hides it while h_bowl is the open wish.
    child("bowl1").alpha = 1;
    show("bowl1");
    send("rufo2", "Expnormalbib");
    send("caretaker3", "normal");
    showHint(asker("chint"), "h_spoon");
}

void Step4_Playnook::spoonServed() {
    input("pickspoon", false, false);
    send("caretaker3", "feedrufo");
    auto& teacher = child("caretaker3");
    // Puts the teacher one place above nuvi2 in the child order, held to the last valid index.
    // With 12 children and nuvi2 at 7 she is given 8; with nuvi2 at 11 the sum 12 would be out of
    // range, so she is given 11.
    setChildIndex(&teacher, std::min(getChildIndex(&child("nuvi2")) + 1, numChildren() - 1));
    show("bowl1", false);
    show("table1", false);
    send("rufo2", "blank");
}

void Step4_Playnook::tissueServed() {
    send("rufo2", "blank");
    send("caretaker3", "cleanface");
    show("bowl1", false);
    show("table1", false);
}

void Step4_Playnook::milkServed() {
    input("pickmilk", false, false);
    send("caretaker3", "normal");
    send("rufo2", "drink");
    playEffects("rufodrink");
}

void Step4_Playnook::removebibServed() {
    stopEffect(S::SOUND_EAT);
    for (const char* name : {"rufo2", "caretaker3", "nuvi2"})
        send(name, "normal");
    restartWait(asker("hint"));
    send("bib", 3);
    showHint("h_glass");
}

void Step4_Playnook::pickkidsServed() {
    input("pickavaethan", false, false);
    input("dropeth2", false, false);
    send("ethan2", "hello");
    send("ava2", "normal");
    send("nuvi3", "lookethan");
}

void Step4_Playnook::cribServed() {
    input("dropct5", false, false);
    // chint changes hands before the new wish is posted, so h_asksleeprufo opens for caretaker5.
    // caretaker4, who asked for the crib, was blanked at the lift.
    setCurrent("chint", "caretaker5");
    send("caretaker5", "Expnormalrufo");
    setHintPos(asker("chint"), 640, 190);
    showHint(asker("chint"), "h_asksleeprufo");
}

void Step4_Playnook::asksleeprufoServed() {
    input("hitcrib", false, false);
    send("caretaker5", "normal");
    send("crib", 2);
    setHintPos(330, 250);
    mirror("hint");
    showHint("h_pickall");
}

void Step4_Playnook::pickallServed() {
    input("pickall", false, false);
    input("dropall", false, false);
    // The heroine was nuvi3 until the lift blanked her. From here on her bubble follows nuvi4,
    // which the ball, the dance and the first chocolate use.
    setCurrent("hint", "nuvi4");
    for (const char* name : {"nuvi4", "ethan3", "ava3"})
        send(name, "normal");
    showHint(asker("chint"), "h_asknuvi");
    setHintPos(asker("chint"), 625, 183);
}

void Step4_Playnook::asknuviServed() {
    input("dropct6", false, false);
    setCurrent("chint", "caretaker6");
    send("caretaker6", "passtalk");
    for (const char* name : {"nuvi4", "ethan3", "ava3"})
        send(name, "lookct");
}

// The two turns of the ball game, by closeCount. At 0 the teacher explains first and passingStarts
// raises the count to 1. At 1 that talk is skipped, so the count is set to 2 here and the counting
// starts at once.
void Step4_Playnook::ballServed() {
    if (closeCount == 0) {
        send("nuvi4", "Expnormalball");
        send("caretaker6", "starttalk");
    } else {
        send("nuvi4", "passtheball1");
        send("ethan3", "blank");
        send("caretaker6", "counting");
        closeCount = 2;
    }
}

void Step4_Playnook::hchocoServed() {
    send("caretaker6", "normal");
    send("nuvi4", "eatchoco");
    showHint(asker("chint"), "h_achoco");
}

void Step4_Playnook::achocoServed() {
    send("caretaker6", "normal");
    send("ava3", "eatchoco");
    showHint(asker("chint"), "h_echoco");
}

} // namespace cw::playnook
