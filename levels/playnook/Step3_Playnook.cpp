/*
 * Runs the level as a chain of wishes: a bubble asks, a tap, pick or drop row bound to that wish
 * fires, and its reaction poses clips whose callbacks open the next bubble. The constructor
 * registers the rows; setScreen prepares the room when the level reaches its second frame.
 * Reactions share the askers' current clips, so setCurrent has to follow a character who moves to
 * another clip. In the room the drop zones start closed, are opened by the lift and closed again
 * once the wish is served.
 */
#include "Step3_Playnook.hpp"

#include "PlaynookAskers.hpp"
#include "PlaynookKit.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cw::playnook {

namespace {

using S = PlaynookSounds;

// The mother and the teachers turn tense once; holding something, one frame on.
MoodLadder grownUp() {
    // A pose such as "Expnormalbag" fails the exact test and reaches the second rung, which steps
    // one frame on instead of naming a label. "tense" fits neither rung, so a tense grown-up stays
    // as she is.
    return {to(exact("normal"), "tense"), nextFrame(contains("Expnormal"))};
}
// The last rung leads back from "cry" to "sobbing", so Rufo swings between these two once he has
// climbed that far. The third argument is a cue name and must match a row of the cue table in
// level3.
MoodLadder rufoLadder() {
    return {
        to(exact("normal"), "tense", "rufotense"),
        to(exact("tense"), "sobbing", "rufosobbing"),
        to(exact("sobbing"), "cry", "rufocry"),
        to(exact("cry"), "sobbing", "rufosobbing"),
    };
}
// The same climb without the way back: "cry" matches no rung here, so a Rufo who is already crying
// stays there.
MoodLadder rufoJump() {
    return {
        to(exact("normal"), "tense", "rufotense"),
        to(exact("tense"), "sobbing", "rufosobbing"),
        to(exact("sobbing"), "cry", "rufocry"),
    };
}

LevelConstants level3() {
    LevelConstants c = playnookConstants(3, 300, 3, 10, "nuvi5");
    AskerRow rufo = otherAsker("mhint", "", "rufoReaction", 40, rufoLadder(), rufoJump());
    rufo.copy = "Drufo";
    // These are the sounds behind his tense, sobbing, crying and laughing cues, so none of them
    // runs on while his copy is carried. A new mood sound for Rufo belongs in this list too.
    rufo.whileCarried = stopping({S::SOUND_MTENSE, S::SOUND_MSOB, S::SOUND_MCRY, S::SOUND_MLAUGH});
    // Taps, picks, drops and SetHand look the askers up by the keys "momhint", "chint" and
    // "mhint", so renaming one means changing those rows as well. Both grown-up rows pass the same
    // ladder twice, since their climb has no loop to leave out.
    c.askers = {heroineAsker(""), otherAsker("momhint", "outmom", "charReaction", 60, grownUp(), grownUp()),
                otherAsker("chint", "", "charReaction", 60, grownUp(), grownUp(), false, 3), rufo};
    // The same clips are handed to pickUp as its second argument. The rattle is handed over that
    // way too but is not listed; caretakerTakesRufo puts it back to frame 1.
    c.steppingHomes = {"blocks1", "blockstoy", "piano2"};
    // The two zones of the car scene, which SetHand switches on once the mother's bubble is fully
    // open.
    c.zones = {"hitcar", "hitboth"};
    // playEffects and Rufo's ladders use the names on the left, while stopEffect takes the sound
    // constant itself. The two can differ: "ladyclap" starts SOUND_CTCLAP, which afterHopping
    // stops. Changing a row's sound therefore means changing its stopEffect calls.
    c.cues.add({{"caropen", play(S::SOUND_CAROPEN)},
                {"carclose", play(S::SOUND_CARCLOSE)},
                {"car", play(S::SOUND_CAR)},
                {"cararrive", play(S::SOUND_CARARRIVE)},
                {"knock", play(S::SOUND_KNOCK)},
                {"bye", play(S::SOUND_BYE)},
                {"mombye", play(S::SOUND_MOMBYE)},
                {"hi", play(S::SOUND_HI)},
                {"rattle", play(S::SOUND_RATTLE)},
                {"momhi", play(S::SOUND_MOMHI)},
                {"chutaki", play(S::SOUND_CHUTAKI)},
                {"rufotense", play(S::SOUND_MTENSE)},
                {"rufosobbing", play(S::SOUND_MSOB)},
                {"rufocry", play(S::SOUND_MCRY)},
                {"rufolaugh", play(S::SOUND_MLAUGH)},
                {"horse", play(S::SOUND_HORSE)},
                {"hoppingball", play(S::SOUND_HOPPINGBALL)},
                {"piano", play(S::SOUND_PIANO)},
                {"thanks", play(S::SOUND_THANKS)},
                {"ready", play(S::SOUND_READY)},
                {"cthi", play(S::SOUND_CTHI)},
                {"pot", play(S::SOUND_POT)},
                {"toyone", play(S::SOUND_TOYONE)},
                {"toytwo", play(S::SOUND_TOYTWO)},
                {"toythree", play(S::SOUND_TOYTHREE)},
                {"ballpopup", play(S::SOUND_BALLPOPUP)},
                {"rufoclap", play(S::SOUND_MCLAP)},
                {"dontworry", play(S::SOUND_DONTWORRY)},
                {"ctlaugh", play(S::SOUND_CTLAUGH)},
                {"ladyclap", play(S::SOUND_CTCLAP)}});
    return c;
}

} // namespace

// Registers the rows of both frames together. No reaction below removes one, so a row's own wish
// or condition has to keep it quiet outside its moment.
Step3_Playnook::Step3_Playnook() : PlaynookLevel(level3()) {
    addDrops();
    tapRows();
    addRoomToys([this] { return inRoom(); });
    toyRows();
    pickRows();
    // The first element spells out std::pair, which fixes the type the bare braces after it
    // convert to. op = op copies the member pointer into the lambda, which is called after the
    // loop variable is gone. The strings are the names the room's clips use, so both sides must
    // agree.
    for (auto [name, op] : {std::pair{"doorKnocked", &Step3_Playnook::doorKnocked},
                            {"okSaid", &Step3_Playnook::okSaid},
                            {"announced", &Step3_Playnook::announced},
                            {"thanked", &Step3_Playnook::thanked}})
        names().bind(name, [this, op = op] { (this->*op)(); });
    // The room: the level rests there and sets it up.
    addFrameScript(2, [this] {
        // pickallServed jumps to this frame by its label, and that jump is what sets up the room.
        stop();
        winPose(false);
        setScreen();
    });
}

// Moves the mother's and the teachers' bubbles together, so whichever opens next belongs to the
// clip named last. When the speaker changes, call it before showHint, as caretakerClosesDoor does.
void Step3_Playnook::setCurrentChar(const std::string& path) {
    setCurrent("momhint", path);
    setCurrent("chint", path);
}

// Starts the arrival but opens no wish; h_car waits until carArrived is called.
void Step3_Playnook::levelSetInitState() {
    restartWait(asker("hint"));
    setHintPos(542, 214);
    playEffects("cararrive");
    send("car", "comein");
    setCurrentChar("outmom");
    send("outmom", "normal");
}

void Step3_Playnook::setScreen() {
    // A character has several clips, one for each place in the story. The later ones are blanked
    // here and get a pose when the story reaches them; one left out of this list could show the
    // same person twice.
    for (const char* name : {"nuvi1", "nuvi2", "nuvi3", "nuvi5", "mom1", "mom2", "mom3", "caretaker2",
                             "caretaker3", "caretaker4", "rufo1", "crowlingrufo", "rufo2", "blocks1"})
        send(name, "blank");
    // pickall is closed along with the drop zones, although its first use is for picking. SetHand
    // opens it when h_askct is showing.
    for (const char* zone : {"pickall", "dropall", "dropct2", "dropct3", "dropct4", "droprufo1", "droprufo2",
                             "dropnuvi4", "dropnuvi5"})
        input(zone, false, false);
    show("book1", false);
    show("piano1", false);
    // Both lists are filled here because getOrder erases what it draws. The first draw comes from
    // afterHula, well after this setup.
    orderArray = {"h_hoppingball", "h_rockhorse"};
    orderArray1 = {"h_nuvifloor", "h_rufofloor"};
    playEffects("knock");
    send("door", 3);
    setCurrentChar("caretaker1");
    setCurrent("hint", "");
}

// The play corners.

void Step3_Playnook::getOrder() {
    // Draws without repeats by erasing the entry it picks. With two entries the index range is 0
    // to 1, with one left it is 0 to 0. An empty list would give 0 to -1, so both callers below
    // test for that first.
    auto draw = [](std::vector<std::string>& list) {
        const auto i = static_cast<std::size_t>(randomRange(0, static_cast<int>(list.size()) - 1));
        std::string wish = list[i];
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        return wish;
    };
    // The floor list is touched only after both toy wishes are drawn. With both lists empty the
    // call leaves the bubbles alone.
    if (!orderArray.empty()) {
        currentDemand = draw(orderArray);
        restartWait(asker("hint"));
        // Rufo asks for the horse in his own bubble, while the ball's drop row listens to the
        // heroine's "hint".
        currentDemand == "h_rockhorse" ? showHint(asker("mhint"), currentDemand) : showHint(currentDemand);
    } else if (!orderArray1.empty()) {
        currentDemand = draw(orderArray1);
        restartWait(asker("hint"));
        showFloorWish(currentDemand);
    }
}

// By now the children are on the horse and at the ball, so the bubbles need new places. The child
// is also put into a resting pose here, from which rufoLifted takes him off "rockhorse" or
// heroineLifted takes her off "nuvi4".
void Step3_Playnook::showFloorWish(const std::string& wish) {
    if (wish == "h_rufofloor") {
        showHint(asker("mhint"), wish);
        turn("mhint", false, false); // upright over Rufo on the horse, its tail down at him
        setHintPos(asker("mhint"), 360, 300);
        send("rockhorse", "normal");
    } else {
        showHint(wish);
        setHintPos(695, 295);
        mirror("hint", true);
        send("nuvi4", "Expnormalball");
    }
}

// Ends the hula and opens the play corners: teacher and heroine return to rest, then getOrder
// draws the first toy wish.
void Step3_Playnook::afterHula() {
    stopEffect(S::SOUND_CTLAUGH);
    send("hula", 1);
    send("caretaker3", "normal");
    send("nuvi3", "normal");
    getOrder();
}

void Step3_Playnook::afterHopping() {
    // The floor wishes wait until both children have played. If the ball round ends first, rufoAct
    // is still false and nothing is drawn; hoppingBallPassed has reset its counter, so a later
    // full round asks again.
    if (nuviAct && rufoAct) getOrder();
    stopEffect(S::SOUND_CTCLAP);
    send("caretaker3", "normal");
}

void Step3_Playnook::afterRockHorse() {
    // Sets the flag and leaves the draw to afterHopping. A count of 3 changes nothing; from 4 on
    // Rufo counts as having played.
    if (horseCount >= 4) rufoAct = true;
}

void Step3_Playnook::checkComplete() {
    // Counts the children set down on the floor. The first makes it 1 and draws the other floor
    // wish; the second makes it 2 and starts the food talk, which leads on to okSaid.
    if (++totalToyCount == 2) {
        send("nuvi5", "lookct");
        send("caretaker3", "foodtalk");
    } else {
        getOrder();
    }
}

// Drops: each copy's rows in a fixed order; a row that claims its copy is the only one tried once its
// wish holds, whether the drop lands or not.
void Step3_Playnook::addDrops() {
    // Dboth, Dct, Drufo and Dbaby serve several wishes. Their last rows leave claimsCopy unset,
    // having no later row of the same copy to shut out; a row added behind one of them would
    // change that. atOpenBubble is false where the bubble need not be open during the carry.
    addNurseryDrop({.copy = "Dboth",
                    .asker = "momhint",
                    .wish = "h_pickall",
                    .target = "hitcar",
                    .then = [this] { pickallServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Dboth",
                    .asker = "momhint",
                    .wish = "h_askct",
                    .target = "dropall",
                    .then = [this] { askctServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_stand",
                    .target = "dropct2",
                    .then = [this] { standServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_carpet",
                    .target = "dropct3",
                    .then = [this] { carpetServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Dct",
                    .asker = "chint",
                    .wish = "h_askdoor",
                    .target = "dropct4",
                    .then = [this] { askdoorServed(); },
                    .atOpenBubble = false});
    // Rufo's copy is used for three wishes. This first one is the mother's, so the row names
    // "momhint"; the two after it name his own "mhint".
    addNurseryDrop({.copy = "Drufo",
                    .asker = "momhint",
                    .wish = "h_askrufo",
                    .target = "caretaker2.chit",
                    .then = [this] { askrufoServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "mhint",
                    .wish = "h_rockhorse",
                    .target = "droprufo2",
                    .then = [this] { rockhorseServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Drufo",
                    .asker = "mhint",
                    .wish = "h_rufofloor",
                    .target = "droprufo1",
                    .then = [this] { rufofloorServed(); },
                    .atOpenBubble = false});
    addNurseryDrop({.copy = "Drattle1",
                    .asker = "chint",
                    .wish = "h_rattle",
                    .target = "caretaker2.chit",
                    .then = [this] { rattleServed(); }});
    addNurseryDrop(
        {.copy = "Dbag", .asker = "hint", .wish = "h_bag", .target = "mom2.momhit", .then = [this] {
             bagServed();
         }});
    // A Dct row uses the label h_askdoor as well, and the asker keeps the two apart. The target is
    // the zone from which mother and child were lifted earlier; momLifted opens it again for this
    // drop.
    addNurseryDrop({.copy = "Dmom",
                    .asker = "momhint",
                    .wish = "h_askdoor",
                    .target = "pickall",
                    .then = [this] { momAskdoorServed(); },
                    .atOpenBubble = false});
    addNurseryDrop(
        {.copy = "Dhula", .asker = "hint", .wish = "h_hula", .target = "nuvi3.nuvihit", .then = [this] {
             hulaServed();
         }});
    addNurseryDrop({.copy = "Dbaby",
                    .asker = "hint",
                    .wish = "h_hoppingball",
                    .target = "dropnuvi4",
                    .then = [this] { hoppingballServed(); },
                    .atOpenBubble = false,
                    .claimsCopy = true});
    addNurseryDrop({.copy = "Dbaby",
                    .asker = "hint",
                    .wish = "h_nuvifloor",
                    .target = "dropnuvi5",
                    .then = [this] { nuvifloorServed(); },
                    .atOpenBubble = false});
    addNurseryDrop(
        {.copy = "Dpiano", .asker = "mhint", .wish = "h_piano", .target = "rufo1.mhit", .then = [this] {
             pianoServed();
         }});
    addNurseryDrop(
        {.copy = "Dblocks", .asker = "hint", .wish = "h_blocks", .target = "blocks1", .then = [this] {
             send("blocks1", 3);
             send("nuvi5", "think");
         }});
    // The three blocks, one wish each, onto the heroine at the castle.
    for (const std::string colour : {"green", "yellow", "blue"}) {
        // The colour builds the names: "green" gives copy "Dgreen", wish "h_green" and label
        // "dropgreen". It is captured by copy because the drop happens after the loop has ended.
        // Red has no row here; it goes through the h_askred and h_red taps.
        addNurseryDrop({.copy = "D" + colour,
                        .asker = "hint",
                        .wish = "h_" + colour,
                        .target = "nuvi5.nuvihit",
                        .then = [this, colour] {
                            // The castle so far is hidden while the heroine's clip plays the
                            // placing. For yellow, blocks2 goes from "green" to "blank", and
                            // yellowBlockPlaced then sets it to "yellow". Green comes first, so
                            // there is no earlier stage to hide.
                            if (colour != "green") send("blocks2", "blank");
                            send("nuvi5", "drop" + colour);
                        }});
    }
}

// Taps.

void Step3_Playnook::toyRows() {
    // The room's own toys: a tap on one at rest plays it, the rattle only while the caretaker does not
    // ask for it.
    auto atRest = [this](const char* toy) {
        // Frame 1 means at rest, so tapping a toy that is already playing does not start its sound
        // again. SetHand relies on this too: it moves piano2 to frame 4 and blockstoy to frame 9
        // while they are wished for, which leaves the tap to the pick row.
        return [this, toy] {
            const auto* clip = findClip(toy);
            return inRoom() && clip && clip->currentFrame() == 1;
        };
    };
    addTap({.name = "nuvi4",
            .then = [this] { playToy("nuvi4", "ballpopup", "playanim"); },
            .when = atRest("nuvi4")});
    addTap({.name = "piano2", .then = [this] { playToy("piano2", "toyone", 3); }, .when = atRest("piano2")});
    addTap({.name = "blockstoy",
            .then = [this] { playToy("blockstoy", "toythree", 8); },
            .when = atRest("blockstoy")});
    addTap({.name = "rattle",
            .then = [this] { playToy("rattle", "toytwo", 3); },
            .when =
                [this, rests = atRest("rattle")] {
                    // The teacher's bubble is read only after the room and rest tests have passed.
                    // While its label is h_rattle the tap belongs to the pick row; rattleServed
                    // blanks that label again.
                    return rests() && findClip("chint.hint")->currentLabel() != "h_rattle";
                }});
}

// A template because the toys are addressed in two ways: "playanim" is a frame label, while 3 and
// 8 are frame numbers.
template <typename Frame>
void Step3_Playnook::playToy(const std::string& toy, const char* sound, Frame frame) {
    playEffects(sound);
    if (auto* played = findClip(toy)) played->gotoAndStop(frame);
}

void Step3_Playnook::tapRows() {
    // A row's name is just the hit clip's own name, and that recurs: "nuvihit" sits in nuvi3 and
    // in nuvi5. Testing the full path picks out the one on the right character.
    auto over = [this](const char* hit) { return [this, hit] { return pointerOver(hit); }; };
    addTap({.name = "hitcar",
            .asker = "momhint",
            .wish = "h_car",
            .then = [this] { carOpened(); },
            .when = over("hitcar")});
    addTap({.name = "door",
            .asker = "chint",
            .wish = "h_door",
            .then = [this] { doorOpened(); },
            .when = over("door")});
    addTap({.name = "momhit",
            .asker = "momhint",
            .wish = "h_asknuvi",
            .then =
                [this] {
                    send("mom2", "talknuvi");
                    send("nuvi2", "lookmom");
                },
            .when = over("mom2.momhit")});
    addTap({.name = "mhit",
            .asker = "mhint",
            .wish = "h_askred",
            .then = [this] { send("rufo2", "pickred"); },
            .when = over("rufo2.mhit")});
    addTap({.name = "nuvihit",
            .asker = "hint",
            .wish = "h_red",
            .then =
                [this] {
                    send("nuvi5", "dropred");
                    send("blocks2", "blank");
                },
            .when = over("nuvi5.nuvihit")});
}

void Step3_Playnook::carOpened() {
    playEffects("caropen");
    send("car", "opendoor");
    send("outmom", "normal");
    // The bubble goes straight from h_car to h_pickall. Once it is fully open, SetHand switches on
    // hitboth and the pick row can answer.
    showHint(asker("momhint"), "h_pickall");
}

void Step3_Playnook::doorOpened() {
    playEffects("dooropen");
    send("door", 2);
    send("mom1", "normal");
    send("nuvi1", "normal");
    restartWait(asker("hint"));
    // The mother becomes the speaker before h_askct opens; until now the bubble belonged to the
    // teacher at the door.
    setCurrentChar("mom1");
    showHint(asker("momhint"), "h_askct");
}

// Picks.

void Step3_Playnook::pickRows() {
    // Names such as "chit" and "nuvihit" appear in several rows, and whileOpen decides between
    // them. Rows that share a name also share an asker, and a bubble holds one wish at a time, so
    // two of them do not answer the same tap.
    addPicks({
        {.name = "hitboth", .when = whileOpen("momhint", "h_pickall"), .tap = [this] { bothLiftedAtCar(); }},
        {.name = "chit", .when = whileOpen("chint", "h_stand"), .tap = [this] { caretakerLiftedToStand(); }},
        {.name = "pickall", .when = whileOpen("momhint", "h_askct"), .tap = [this] { bothLiftedAtDoor(); }},
        {.name = "momhit",
         .when = whileOpen("momhint", "h_askrufo"),
         .tap =
             [this] {
                 // Rufo leaves her arms while the mother stays, so her clip changes its pose
                 // instead of going blank.
                 pickUp("Drufo");
                 send("mom2", "Expnormalnorufo");
             }},
        {.name = "rattle",
         .when = whileOpen("chint", "h_rattle"),
         .tap = [this] { pickUp("Drattle1", "rattle"); }},
        {.name = "nuvihit",
         .when = whileOpen("hint", "h_bag"),
         .tap =
             [this] {
                 pickUp("Dbag");
                 send("nuvi2", "normal");
             }},
        {.name = "momhit", .when = whileOpen("momhint", "h_askdoor"), .tap = [this] { momLifted(); }},
        {.name = "chit",
         .when = whileOpen("chint", "h_carpet"),
         .tap = [this] { caretakerLiftedToCarpet(); }},
        {.name = "nuvihit",
         .when = whileOpen("hint", "h_hoppingball"),
         .tap = [this] { heroineLifted("nuvi3", "dropnuvi4"); }},
        {.name = "nuvihit",
         .when = whileOpen("hint", "h_nuvifloor"),
         .tap = [this] { heroineLifted("nuvi4", "dropnuvi5"); }},
        {.name = "mhit",
         .when = whileOpen("mhint", "h_rockhorse"),
         .tap = [this] { rufoLifted("rufo1", "droprufo2"); }},
        {.name = "mhit",
         .when = whileOpen("mhint", "h_rufofloor"),
         .tap = [this] { rufoLifted("rockhorse", "droprufo1"); }},
        {.name = "chit",
         .when = whileOpen("chint", "h_askdoor"),
         .tap =
             [this] {
                 liftCaretaker(1, "caretaker3");
                 input("dropct4", true, true);
             }},
        {.name = "piano2",
         .when = whileOpen("mhint", "h_piano"),
         .tap = [this] { pickUp("Dpiano", "piano2"); }},
        {.name = "blockstoy",
         .when = whileOpen("hint", "h_blocks"),
         .tap = [this] { pickUp("Dblocks", "blockstoy"); }},
    });
    // One pile gives out three blocks, and the open wish decides which copy is lifted.
    for (const std::string colour : {"green", "yellow", "blue"})
        addPick({.name = "blocks1", .when = whileOpen("hint", "h_" + colour), .tap = [this, colour] {
                     pickUp("D" + colour, "blocks1");
                 }});
}

// The bubble is hidden for the carry, which is why the matching drop row does not ask for an open
// one. The copy is set to frame 1 here and to frame 2 at the door before it is lifted, and the
// originals go blank so that the pair is not seen twice.
void Step3_Playnook::bothLiftedAtCar() {
    show("momhint", false);
    send("Dboth", 1);
    pickUp("Dboth");
    send("outmom", "blank");
    send("outnuvi", "blank");
}

void Step3_Playnook::bothLiftedAtDoor() {
    show("momhint", false);
    send("Dboth", 2);
    pickUp("Dboth");
    send("mom1", "blank");
    send("nuvi1", "blank");
    input("dropall", true, true);
}

void Step3_Playnook::liftCaretaker(int frame, const std::string& caretaker) {
    show("chint", false);
    // One copy serves three lifts: the door wish sets frame 1, the carpet wish frame 2, and the
    // standing wish passes 0.
    if (frame > 0) send("Dct", frame);
    pickUp("Dct");
    send(caretaker, "blank");
}

void Step3_Playnook::caretakerLiftedToStand() {
    liftCaretaker(0, "caretaker1");
    show("book1");
    input("dropct2", true, true);
}

void Step3_Playnook::caretakerLiftedToCarpet() {
    liftCaretaker(2, "caretaker2");
    // The heroine goes blank together with the teacher, because carpetServed continues with her in
    // nuvi3.
    send("nuvi2", "blank");
    input("dropct3", true, true);
}

void Step3_Playnook::momLifted() {
    show("momhint", false);
    pickUp("Dmom");
    send("mom2", "blank");
    send("nuvi2", "normal");
    restartWait(asker("hint"));
    input("pickall", true, true);
}

// She is lifted twice from different places, so the caller names both the clip to blank and the
// zone to open: nuvi3 to dropnuvi4 for the ball, then nuvi4 to dropnuvi5 for the floor.
void Step3_Playnook::heroineLifted(const std::string& from, const std::string& drop) {
    stopBabySound();
    show("hint", false);
    pickUp("Dbaby");
    send(from, "blank");
    input(drop, true, true);
}

void Step3_Playnook::rufoLifted(const std::string& from, const std::string& drop) {
    show("mhint", false);
    pickUp("Drufo");
    send(from, "blank");
    input(drop, true, true);
}

// The hint hand: the first open bubble decides, then the carried copy.

void Step3_Playnook::SetHand() {
    // A bubble counts once it has reached its "end" label, so a wish that is still opening gets
    // neither a hand nor a tap zone.
    auto shows = [this](const std::string& asker) {
        auto* bubble = findClip(asker);
        return bubble && bubble->visible && bubble->currentLabel() == "end";
    };
    auto wish = [this](const std::string& asker) { return findClip(asker + ".hint")->currentLabel(); };
    // The chain ends at the first open bubble, even when its wish is not handled here: with h_bag
    // showing in "hint", the mother's bubble is not looked at.
    if (shows("hint")) {
        if (wish("hint") == "h_blocks") {
            pointHand(1);
            send("blockstoy", 9);
        }
    } else if (shows("momhint")) {
        const std::string w = wish("momhint");
        if (w == "h_car") {
            input("hitcar", true, true);
            pointHand(17);
        } else if (w == "h_pickall") {
            input("hitboth", true, true);
            pointHand(3);
        } else if (w == "h_askct") {
            // setScreen closed this zone, so the pair at the door can be picked up only after this
            // line has run. The hand itself follows later, through the Dboth row of the table
            // below.
            input("pickall", true, true);
        }
    } else if (inRoom() && shows("chint")) {
        const std::string w = wish("chint");
        if (w == "h_carpet") pointHand(8);
        if (w == "h_rattle") pointHand(18);
    } else if (inRoom() && shows("mhint") && wish("mhint") == "h_piano") {
        send("piano2", 4);
    }
    struct Carried {
        const char* copy;
        const char* asker;
        const char* wish;
        bool visible;
        int frame;
    };
    // The visible flag agrees with atOpenBubble in the matching drop row, so change them together.
    // The table is searched after the chain above and its call comes last: the resting rattle gets
    // pointHand(18), and once Drattle1 is carried pointHand(1) follows.
    static const Carried carried[] = {
        {"Dboth", "momhint", "h_pickall", false, 4},  {"Dct", "chint", "h_stand", false, 6},
        {"Dboth", "momhint", "h_askct", false, 7},    {"Drufo", "momhint", "h_askrufo", false, 8},
        {"Dmom", "momhint", "h_askdoor", false, 9},   {"Dct", "chint", "h_carpet", false, 10},
        {"Drufo", "mhint", "h_rockhorse", false, 11}, {"Dbaby", "hint", "h_hoppingball", false, 12},
        {"Drufo", "mhint", "h_rufofloor", false, 13}, {"Dbaby", "hint", "h_nuvifloor", false, 14},
        {"Dct", "chint", "h_askdoor", false, 15},     {"Dblocks", "hint", "h_blocks", true, 16},
        {"Drattle1", "chint", "h_rattle", true, 1},   {"Dbag", "hint", "h_bag", true, 20},
    };
    for (const auto& c : carried)
        if (carries(c.copy) && onEnd(c.asker, c.wish, c.visible)) {
            pointHand(c.frame);
            return;
        }
}

// The story's clip callbacks (Level3Clips.cpp).

// The room's callbacks (RoomClips.cpp).

void Step3_Playnook::doorKnocked() {
    // The test keeps a knock from pulling the teacher out of a pose other than reading.
    if (labelIs("caretaker1", "readbook")) send("caretaker1", "lookdoor");
    playEffects("knock");
}

// Follows the food talk: foodTalkDone sends the heroine to "ok", and this opens the teacher's
// h_askdoor, which is served at dropct4.
void Step3_Playnook::okSaid() {
    stopEffect(S::SOUND_OK);
    showHint(asker("chint"), "h_askdoor");
    setHintPos(asker("chint"), 565, 175); // over the carpet teacher, below the shelf's toys
    restartWait(asker("hint"));
    send("caretaker3", "normal");
    send("nuvi5", "normal");
}

void Step3_Playnook::announced() {
    send("nuvi5", "ok");
}

void Step3_Playnook::thanked() {
    stopEffect(S::SOUND_THANKS);
    showHint("h_red");
}

void Step3_Playnook::hoppingBallPassed() {
    stopEffect(S::SOUND_HOPPINGBALL);
    // With ballCount at 2 just the sound is stopped; at 3 the heroine counts as having played.
    // nuviAct has to be set before afterHopping, which tests it.
    if (ballCount < 3) return;
    nuviAct = true;
    ballCount = 0;
    afterHopping();
}

void Step3_Playnook::carArrived() {
    stopEffect(S::SOUND_CARARRIVE);
    showHint(asker("momhint"), "h_car");
    // Steps the car on by one frame from wherever it stands, so no fixed frame number is needed
    // here.
    send("car", clip("car").currentFrame() + 1);
}

void Step3_Playnook::caretakerAtDoor() {
    showHint(asker("chint"), "h_stand");
    send("caretaker1", "normal");
}

void Step3_Playnook::caretakerHiDone() {
    stopEffect(S::SOUND_CTHI);
    send("nuvi2", "hi");
    send("mom2", "hi");
    send("caretaker2", "lookmom");
}

void Step3_Playnook::heroineHiDone() {
    stopEffect(S::SOUND_HI);
    showHint(asker("momhint"), "h_askrufo");
    setHintPos(asker("momhint"), 290, 197); // over the mother, below the shelf's toys
    restartWait(asker("hint"));
    send("nuvi2", "Expnormalbag");
}

void Step3_Playnook::momGreeted(Clip& c) {
    stopEffect(S::SOUND_MOMHI);
    // Poses the holder of the clip that called instead of a named mother, so c must sit inside
    // another clip.
    c.holder()->gotoAndStop("normal");
}

void Step3_Playnook::caretakerTakesRufo() {
    stopEffect(S::SOUND_RATTLE);
    // Frame 1 is the rattle's resting frame, so it can be played with as a room toy again.
    send("rattle", 1);
    setCurrentChar("mom2");
    send("mom2", "talkct");
    send("caretaker2", "Expnormalrufo");
}

void Step3_Playnook::momPromiseDone() {
    send("caretaker2", "dontworry");
    send("mom2", "lookct");
}

void Step3_Playnook::dontWorryDone() {
    stopEffect(S::SOUND_DONTWORRY);
    showHint(asker("momhint"), "h_asknuvi");
    restartWait(asker("momhint"));
    send("mom2", "Expnormalnorufo");
    send("caretaker2", "Expnormalrufo");
}

void Step3_Playnook::momSaysBye() {
    send("nuvi2", "bye");
    send("mom2", "lookdown");
}

void Step3_Playnook::byeDone() {
    setCurrentChar("mom2");
    send("mom2", "Expnormalnorufo");
    setHintPos(370, 237); // over Nuvi between her mother and the teacher
    showHint("h_bag");
    send("nuvi2", "Expnormalbag");
}

// Ends the exit that momAskdoorServed began: its sound stops, the door shuts and the speaker
// becomes the teacher before h_carpet opens.
void Step3_Playnook::caretakerClosesDoor() {
    stopEffect(S::SOUND_APPEAR);
    setCurrentChar("caretaker2");
    showHint(asker("chint"), "h_carpet");
    playEffects("doorclose");
    send("door", 1);
    send("mom3", "blank");
}

void Step3_Playnook::roomLookDone() {
    showHint("h_hula");
    send("nuvi3", "normal");
}

void Step3_Playnook::foodTalkDone() {
    send("nuvi5", "ok");
    send("caretaker3", "looknuvi");
}

// Closes what askdoorServed opened: the sound ends, door1 shuts, the teacher who went out is
// blanked and the turn passes to Rufo's bubble.
void Step3_Playnook::pianoAsked() {
    stopEffect(S::SOUND_APPEAR);
    playEffects("doorclose");
    send("door1", 1);
    showHint(asker("mhint"), "h_piano");
    upright("mhint"); // over Rufo at the piano
    setHintPos(asker("mhint"), 250, 300);
    send("caretaker4", "blank");
}

void Step3_Playnook::twoClapDone() {
    stopEffect(S::SOUND_CHUTAKI);
    showHint("h_green");
    restartWait(asker("hint"));
    send("nuvi5", "normal");
}

void Step3_Playnook::greenBlockPlaced() {
    send("blocks2", "green");
    showHint("h_yellow");
    send("nuvi5", "normal");
}

void Step3_Playnook::yellowBlockPlaced() {
    stopEffect(S::SOUND_PIANO);
    send("blocks2", "yellow");
    send("rufo1", "placepiano");
    send("nuvi5", "normal");
}

// Rufo changes clips here: the crawling one starts from frame 2 and rufo1 goes blank, so that he
// is not seen twice.
void Step3_Playnook::pianoPlaced() {
    playFrom("crowlingrufo", 2);
    send("piano1", 1);
    send("rufo1", "blank");
}

// The same change of clips as in pianoPlaced, but piano1, hidden by setScreen, is made visible
// instead of being set to a frame.
void Step3_Playnook::pianoShown() {
    playFrom("crowlingrufo", 2);
    show("piano1");
    send("rufo1", "blank");
}

void Step3_Playnook::rufoAsksBlue() {
    // rufo1 is blank by now, so Rufo's bubble has to move to rufo2 before he asks again in
    // rufoAsksRed. The blue wish itself opens at the heroine.
    setCurrent("mhint", "rufo2");
    send("rufo2", "normal");
    showHint("h_blue");
}

void Step3_Playnook::blueBlockPlaced() {
    send("blocks2", "blue");
    playEffects("clap");
    send("rufo2", "clap");
    send("nuvi5", "clap");
}

void Step3_Playnook::rufoAsksRed() {
    showHint(asker("mhint"), "h_askred");
    upright("mhint");
    setHintPos(asker("mhint"), 300, 300);
    send("rufo2", "normal");
    send("nuvi5", "normal");
}

void Step3_Playnook::rufoGaveRed() {
    send("nuvi5", "takered");
    // Rufo is blank while the heroine's clip plays "takered"; rufoThanked brings him back.
    send("rufo2", "blank");
}

void Step3_Playnook::rufoThanked() {
    send("rufo2", "normal");
    send("nuvi5", "thanks");
}

void Step3_Playnook::thanksDone() {
    stopEffect(S::SOUND_THANKS);
    showHint("h_red");
    send("nuvi5", "Expnormalblock");
}

// After the red block no further wish opens; the clips carry on through castleReady and
// cheeringDone.
void Step3_Playnook::redBlockPlaced() {
    send("blocks2", "red");
    send("rufo2", "looknuvi");
    send("nuvi5", "castleready");
}

void Step3_Playnook::castleReady() {
    playEffects("rufoclap");
    send("rufo2", "clap");
    send("nuvi5", "hurray");
}

void Step3_Playnook::cheeringDone() {
    stopEffect(S::SOUND_HURRAY);
    stopEffect(S::SOUND_MCLAP);
    playEffects("laugh");
    playEffects("rufolaugh");
    send("rufo2", "laugh");
    send("nuvi5", "happy");
}

// The drops' reactions.

void Step3_Playnook::pickallServed() {
    input("hitcar", false, false);
    send("car", "run");
    // This jump runs the second frame's script and with it setScreen, so the car scene has to be
    // finished before it.
    gotoAndStop("gameplay");
}

void Step3_Playnook::askctServed() {
    input("dropall", false, false);
    input("pickall", false, false);
    // From here on the pair is shown by nuvi2 and mom2, so the askers move there before the
    // waiting time starts again.
    setCurrent("hint", "nuvi2");
    setCurrentChar("mom2");
    send("mom2", "normal");
    send("nuvi2", "Expnormalbag");
    restartWait(asker("hint"));
    send("caretaker2", "hi");
}

void Step3_Playnook::standServed() {
    input("dropct2", false, false);
    setCurrentChar("caretaker2");
    send("caretaker2", "normal");
    showHint(asker("chint"), "h_door");
    setHintPos(asker("chint"), 470, 190); // over the teacher, its tail down at her
}

void Step3_Playnook::carpetServed() {
    input("dropct3", false, false);
    setCurrentChar("caretaker3");
    // These two settings also serve as markers: rockhorseServed and hoppingballServed compare them
    // with nuvi3 and rufo1 to tell whether the other child is still waiting for a toy.
    setCurrent("hint", "nuvi3");
    setCurrent("mhint", "rufo1");
    send("caretaker3", "normal");
    send("rufo1", "normal");
    send("nuvi3", "lookherethere");
    mirror("hint", true);
    setHintPos(470, 250);
}

void Step3_Playnook::askdoorServed() {
    input("dropct4", false, false);
    playEffects("appear");
    playEffects("dooropen");
    send("door1", 2);
    send("caretaker4", "goout");
}

void Step3_Playnook::askrufoServed() {
    playEffects("rufocry");
    setCurrentChar("caretaker2");
    send("mom2", "lookct");
    send("caretaker2", "Expnormalcryrufo");
    showHint(asker("chint"), "h_rattle");
}

void Step3_Playnook::rockhorseServed() {
    input("droprufo2", false, false);
    playEffects("horse");
    send("rockhorse", "playrockhorse");
    setCurrent("mhint", "rockhorse");
    // The first child served draws the second toy. If the horse comes first, the heroine is still
    // at nuvi3 and the ball is drawn. If the ball came first, she is at nuvi4, and drawing here
    // would bring a floor wish before the playing is done.
    if (current("hint") == findClip("nuvi3")) getOrder();
}

void Step3_Playnook::rufofloorServed() {
    input("droprufo1", false, false);
    setCurrent("mhint", "rufo1");
    send("rufo1", "normal");
    restartWait(asker("hint"));
    checkComplete();
}

void Step3_Playnook::rattleServed() {
    // Blanking the inner clip takes the h_rattle label away, and the rattle's toy tap tests that
    // label.
    send("chint.hint", "blank");
    stopEffect(S::SOUND_MCRY);
    playEffects("rattle");
    send("caretaker2", "playrattle");
}

void Step3_Playnook::bagServed() {
    send("nuvi2", "normal");
    send("mom2", "Expnormalbag");
    showHint(asker("momhint"), "h_askdoor");
}

void Step3_Playnook::momAskdoorServed() {
    input("pickall", false, false);
    playEffects("appear");
    send("mom3", "goout");
}

void Step3_Playnook::hulaServed() {
    send("nuvi3", "playhula");
    playEffects("ctlaugh");
    send("caretaker3", "laugh");
}

void Step3_Playnook::hoppingballServed() {
    input("dropnuvi4", false, false);
    setCurrent("hint", "nuvi4");
    playEffects("ladyclap");
    send("caretaker3", "clap");
    send("nuvi4", "playhopping");
    // The same test from the other side: Rufo still at rufo1 means the horse has not been served,
    // so it is drawn now.
    if (current("mhint") == findClip("rufo1")) getOrder();
}

void Step3_Playnook::nuvifloorServed() {
    input("dropnuvi5", false, false);
    setCurrent("hint", "nuvi5");
    send("nuvi5", "normal");
    restartWait(asker("hint"));
    // Comes after the heroine's bubble has moved to nuvi5, since it may open Rufo's floor wish at
    // once.
    checkComplete();
    mirror("hint", true);
}

void Step3_Playnook::pianoServed() {
    playEffects("piano");
    send("rufo1", "playpiano");
    // The heroine asks for the blocks while Rufo plays; the piano sound runs on until
    // yellowBlockPlaced stops it.
    showHint("h_blocks");
    setHintPos(480, 280);
}

} // namespace cw::playnook
