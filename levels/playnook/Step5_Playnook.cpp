/*
 * Runs a memory game with a tray of toys in three rounds: the children shut their eyes, a glowing
 * toy is tapped and taken away, they open their eyes, one of them answers, and the toy is put
 * back. A tap, pick or drop sends poses to the clips, and the callbacks at the end of those poses
 * open the next wish. selectedToy names the toy and removeCount the round, which decides who
 * answers and how. After the third round the callbacks lead on to the reward and the mother's
 * arrival.
 */
#include "Step5_Playnook.hpp"

#include "PlaynookAskers.hpp"
#include "PlaynookKit.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cw::playnook {

namespace {

using S = PlaynookSounds;

// These names are used in several ways: as children of zoomTray, as values of selectedToy, as wish
// labels in the teacher's bubble and as labels of tray1. With "1" added they name the toy lying
// aside, as in "traypen1". A renamed toy has to be renamed in all of these.
const char* const TOYS[] = {"trayshoe", "trayrattle", "trayapple", "trayoctopus", "traypen"};

// The hint hand's frame pointing at a toy set aside: frames 7 to 11 point at them top to bottom.
int asideFinger(const std::string& toy) {
    // The order here is the order of the hand's frames and differs from that of TOYS, so the two
    // lists cannot be merged.
    static const char* const topToBottom[] = {"traypen", "trayoctopus", "trayrattle", "trayapple",
                                              "trayshoe"};
    const auto at = std::find(std::begin(topToBottom), std::end(topToBottom), toy);
    // "trayrattle" stands at index 2 and gives 7 + 2 = 9; "trayshoe", at index 4, gives 11. A name
    // not in the list gives frame 1.
    return at == std::end(topToBottom) ? 1 : 7 + int(at - std::begin(topToBottom));
}

LevelConstants level5() {
    LevelConstants c = playnookConstants(5, 360, 4, 5, "nuvi1");
    AskerRow heroine = heroineAsker("nuvi1");
    // The extra rung is put before the usual ones, so a heroine in "lookphone" has a way to
    // "tense" of her own.
    heroine.jump = heroine.jump.before({to(exact("lookphone"), "tense", "tense")});
    const MoodLadder grownUp{to(exact("normal"), "tense")};
    c.askers = {heroine, otherAsker("chint", "caretaker1", "charReaction", 50, grownUp, grownUp, false, 3),
                otherAsker("momhint", "", "charReaction", 50, grownUp, grownUp),
                otherAsker("ehint", "ethan1", "kidsReaction", 50,
                           ladders::threeStep("tense", "sobbing", "etense", "esob"),
                           ladders::threeStepJump("tense", "sobbing", "etense", "esob"))};
    c.zones = {"droptray", "dropmom2"};
    // The toy cues are a TOYS name with "e" or "h" in front, such as "etraypen" and "htraypen", so
    // a new toy needs both.
    c.cues.add({{"etense", play(S::SOUND_ETENSE)},
                {"esob", play(S::SOUND_ESOB)},
                {"elaugh", play(S::SOUND_ELAUGH)},
                {"rufotense", play(S::SOUND_MTENSE)},
                {"rufosob", play(S::SOUND_MSOB)},
                {"rufocry", play(S::SOUND_MCRY)},
                {"right", play(S::SOUND_CTRIGHT)},
                {"ctno", play(S::SOUND_CTNO)},
                {"boyok", play(S::SOUND_BOYOK)},
                {"swish", play(S::SOUND_SWISH)},
                {"glow", play(S::SOUND_GLOW)},
                {"kidsclap", play(S::SOUND_KIDSCLAP)},
                {"chutaki", play(S::SOUND_CHUTAKI)},
                {"thanks", play(S::SOUND_THANKS)},
                {"ctwinner", play(S::SOUND_CTWINNER)},
                {"ctcorrect", play(S::SOUND_CTCORRECT)},
                {"etraypen", play(S::SOUND_EPEN)},
                {"etrayoctopus", play(S::SOUND_EOCTOPUS)},
                {"etrayrattle", play(S::SOUND_ERATTLE)},
                {"etrayshoe", play(S::SOUND_ESHOE)},
                {"etrayapple", play(S::SOUND_EAPPLE)},
                {"htraypen", play(S::SOUND_HPEN)},
                {"htrayoctopus", play(S::SOUND_HOCTOPUS)},
                {"htrayrattle", play(S::SOUND_HRATTLE)},
                {"htrayshoe", play(S::SOUND_HSHOE)},
                {"htrayapple", play(S::SOUND_HAPPLE)},
                {"alllaugh", play(S::SOUND_ALLLAUGH)},
                {"select", play(S::SOUND_SELECT)},
                {"ctlaugh", play(S::SOUND_CTLAUGH)},
                {"toyone", play(S::SOUND_TOYONE)},
                {"toytwo", play(S::SOUND_TOYTWO)},
                {"toythree", play(S::SOUND_TOYTHREE)}});
    return c;
}

} // namespace

// Static, so the value belongs to the class and outlasts a single level object. In this file
// choose() is the one place that writes it.
std::string Step5_Playnook::selectedToy;

Step5_Playnook::Step5_Playnook() : PlaynookLevel(level5()) {
    addDrops();
    tapRows();
    addRoomToys();
    pickRows();
    for (auto [name, op] : {std::pair{"okSaid", &Step5_Playnook::okSaid},
                            {"announced", &Step5_Playnook::announced},
                            {"thanked", &Step5_Playnook::thanked}})
        names().bind(name, [this, op = op] { (this->*op)(); });
    // Pure yellow, full, blurred 10 by 10 at strength 3: the toys that may be chosen.
    rt::GlowFilter yellow;
    yellow.color = {255, 255, 0, 255};
    yellow.alpha = 1;
    yellow.blurX = yellow.blurY = 10;
    yellow.strength = 3;
    setGlowFilter(yellow);
}

void Step5_Playnook::showEHint(const std::string& label) {
    // The teacher's wait starts anew first, so her count does not run on from before while Ethan's
    // bubble is open.
    restartWait(asker("chint"));
    showHint(asker("ehint"), label);
}

// Puts away what later steps bring on: the mother, the enlarged tray, the table tray and the toys
// lying aside. chint is bound before h_tray is posted, so the level opens with the teacher's wish
// already showing.
void Step5_Playnook::levelSetInitState() {
    for (const char* name : {"mom1", "mom2", "zoomTray"})
        if (findClip(name)) send(name, "blank");
    for (const char* name : {"tray1", "traypen1", "trayoctopus1", "trayrattle1", "trayapple1", "trayshoe1"})
        if (find(name)) show(name, false);
    setCurrent("hint", "nuvi1");
    restartWait(asker("hint"));
    setCurrent("chint", "caretaker1");
    showHint(asker("chint"), "h_tray");
    setHintPos(asker("chint"), 580, 190); // over the teacher at her board
}

// Relies on choose() having set selectedToy. After "traypen", tray1 goes to its label "traypen"
// and traypen1 appears beside it at frame 1.
void Step5_Playnook::afterRemoveToy() {
    show("tray1");
    send("tray1", selectedToy);
    show(selectedToy + "1");
    send(selectedToy + "1", 1);
}

// Opens the time for choosing. The glow and canSelect go together: the toy rows in tapRows answer
// while the flag is set, and choose() clears it and stops the sound.
void Step5_Playnook::addGlow() {
    playEffects("glow");
    for (const char* toy : TOYS)
        child(std::string("zoomTray.") + toy).filters = {gf()};
    canSelect = true;
}

void Step5_Playnook::returned() {
    // The octopus taken from the tray and dropped elsewhere is back on the tray.
    auto* octa = find("tray1.octa");
    // The wish is tested because the octopus should come back only while it is still being asked
    // for; once h_rewardoctopus is open, it stays off the tray.
    if (octa && !octa->visible && clip("chint.hint").currentLabel() == "h_askrewardoctopus")
        octa->visible = true;
}

// In the loop over the five toys the wish is made from the copy's name: "Dpen" loses its first
// letter, and "tray" before "pen" gives "traypen". Copies must keep to that pattern. Drattle has a
// second row under h_rattle, where it is laid aside at trayrattle1 instead of going back to the
// tray.
void Step5_Playnook::addDrops() {
    addNurseryDrop(
        {.copy = "Dtray", .asker = "chint", .wish = "h_tray", .target = "droptray", .then = [this] {
             trayServed();
         }});
    addNurseryDrop(
        {.copy = "Drattle", .asker = "chint", .wish = "h_rattle", .target = "trayrattle1", .then = [this] {
             rattleServed();
         }});
    // Each toy's copy under the teacher's wish for that toy, back onto the table tray.
    for (const char* copy : {"Dpen", "Doctopus", "Dshoe", "Dapple", "Drattle"})
        addNurseryDrop({.copy = copy,
                        .asker = "chint",
                        .wish = "tray" + std::string(copy).substr(1),
                        .target = "droptray",
                        .then = [this] { toyBackOnTrayServed(); }});
    // The reward uses a copy of its own, Doctopus1, in two steps: first to the teacher under
    // h_askrewardoctopus, then from her to the heroine under h_rewardoctopus.
    addNurseryDrop({.copy = "Doctopus1",
                    .asker = "chint",
                    .wish = "h_askrewardoctopus",
                    .target = "caretaker1.chit",
                    .then = [this] {
                        send("caretaker1", "givereward");
                        send("nuvi1", "lookct");
                    }});
    addNurseryDrop({.copy = "Doctopus1",
                    .asker = "chint",
                    .wish = "h_rewardoctopus",
                    .target = "nuvi1.nuvihit",
                    .then = [this] {
                        send("caretaker1", "looknuvi");
                        send("nuvi1", "thanks");
                    }});
    addNurseryDrop({.copy = "Dmom",
                    .asker = "momhint",
                    .wish = "h_asknuvi",
                    .target = "dropmom2",
                    .then = [this] { asknuviServed(); },
                    .atOpenBubble = false});
}

// One tap starts a round, so removeCount runs 1, 2, 3 and the later callbacks read it as the round
// number. The rattle takes another road: Rufo removes it, and rattleGiven adds a wish to get it
// from him, while the other toys are removed by the teacher. Clearing canSelect keeps a second tap
// from counting as another round.
void Step5_Playnook::choose(const std::string& toy) {
    stopEffect(S::SOUND_GLOW);
    selectedToy = toy;
    resetHint(asker("chint"));
    ++removeCount;
    if (toy == "trayrattle")
        send("rufo1", "removerattle");
    else
        send("caretaker1", "removetoy");
    show("tray1", false);
    show("zoomTray", false);
    canSelect = false;
    scoreWithoutWish(); // a toy chosen: no asker asks for it
}

void Step5_Playnook::tapRows() {
    auto over = [this](const char* hit) { return [this, hit] { return pointerOver(hit); }; };
    addTap({.name = "nuvihit",
            .asker = "chint",
            .wish = "h_asknuvi",
            .then = [this] { eyesClosed(); },
            .when = over("nuvi1.nuvihit")});
    for (const char* toy : TOYS)
        addTap({.name = toy, .then = [this, toy] { choose(toy); }, .when = [this] { return canSelect; }});
    addTap({.name = "nuvihit",
            .asker = "chint",
            .wish = "h_nuvieye",
            .then = [this] { eyesOpened(); },
            .when = over("nuvi1.nuvihit")});
    // h_asktoans occurs under both ehint and hint. The asker decides whose turn it is to answer,
    // and so which child must be tapped.
    addTap({.name = "ehit",
            .asker = "ehint",
            .wish = "h_asktoans",
            .then = [this] { ethanAnswers(); },
            .when = over("ethan1.ehit")});
    addTap({.name = "nuvihit",
            .asker = "hint",
            .wish = "h_asktoans",
            .then = [this] { heroineAnswers(); },
            .when = over("nuvi1.nuvihit")});
}

// The toys cannot be tapped yet. trayZoomed, then the teacher's "selecttalk", then toySelected
// follow, and the last of these calls addGlow.
void Step5_Playnook::eyesClosed() {
    send("caretaker1", "normal");
    send("nuvi1", "closeeye");
    send("ethan1", "closeeye");
    playEffects("swish");
    show("zoomTray");
    playFrom("zoomTray", 2);
}

void Step5_Playnook::eyesOpened() {
    send("caretaker1", "looknuvi");
    send("nuvi1", "openeye");
    send("ethan1", "openeye");
}

void Step5_Playnook::ethanAnswers() {
    send("nuvi1", "normal");
    restartWait(asker("hint"));
    // Ethan is wrong in round 3, which passes the question on: teacherNoDone makes the heroine
    // snap her fingers, and twoClapDone opens her own h_asktoans.
    send("ethan1", removeCount == 3 ? "givewrongans" : "giveans");
}

void Step5_Playnook::heroineAnswers() {
    // Round 2 is answered with "ansoctopus", any other round with "ansrattle".
    send("nuvi1", removeCount == 2 ? "ansoctopus" : "ansrattle");
    send("ethan1", "normal");
}

void Step5_Playnook::pickRows() {
    addPick({.name = "mhit", .when = whileOpen("chint", "h_rattle"), .tap = [this] {
                 pickUp("Drattle");
                 send("rufo1", "normal");
             }});
    // The toy lying aside goes back to the tray while the teacher asks for it.
    static const std::pair<const char*, const char*> asides[] = {{"traypen1", "Dpen"},
                                                                 {"trayoctopus1", "Doctopus"},
                                                                 {"trayshoe1", "Dshoe"},
                                                                 {"trayapple1", "Dapple"},
                                                                 {"trayrattle1", "Drattle"}};
    // Two conditions hold these rows back: the toy must be the one chosen this round, and the
    // teacher must be asking for it by name. The tap switches droptray on before the lift, since
    // trayServed or the previous return left it off.
    for (const auto& [aside, copy] : asides)
        addPick({.name = aside,
                 .when =
                     [this, aside = std::string(aside)] {
                         return aside == selectedToy + "1" && teacherAsks(selectedToy);
                     },
                 .tap =
                     [this, aside = aside, copy = copy] {
                         input("droptray", true, true);
                         pickUp(copy, aside);
                     }});
    // The octopus for the reward can lie in two places, on the tray as octa or aside as
    // trayoctopus1, and both rows lift the same copy. droptray, a drop zone elsewhere, is the
    // thing pressed in the first case; octa is hidden on lifting, and returned() can show it
    // again.
    addPicks({
        {.name = "droptray",
         .when =
             [this] {
                 return teacherAsks("h_askrewardoctopus") && find("tray1.octa") &&
                        child("tray1.octa").visible;
             },
         .tap =
             [this] {
                 pickUp("Doctopus1");
                 show("tray1.octa", false);
             }},
        {.name = "trayoctopus1",
         .when = whileOpen("chint", "h_askrewardoctopus"),
         .tap = [this] { pickUp("Doctopus1", "trayoctopus1"); }},
        {.name = "chit",
         .when = whileOpen("chint", "h_rewardoctopus"),
         .tap =
             [this] {
                 pickUp("Doctopus1");
                 send("caretaker1", "normal");
             }},
        {.name = "momhit", .when = whileOpen("momhint", "h_asknuvi"), .tap = [this] { momLifted(); }},
    });
}

void Step5_Playnook::momLifted() {
    show("momhint", false);
    pickUp("Dmom");
    send("mom1", "blank");
    input("dropmom2", true, true);
}

// The hint hand: the teacher's open wish, then the carried copy (a later match overrides).

void Step5_Playnook::SetHand() {
    auto* bubble = findClip("chint");
    if (bubble && bubble->visible && bubble->currentLabel() == "end") {
        const std::string wish = clip("chint.hint").currentLabel();
        if (wish == "h_tray") {
            pointHand(1);
            input("droptray", true, true);
        } else if (wish == selectedToy) {
            // Holds while the teacher asks for the chosen toy, whose name is the wish label
            // itself.
            pointHand(asideFinger(selectedToy));
        } else if (wish == "h_rattle") {
            pointHand(4);
        } else if (wish == "h_askrewardoctopus") {
            input("droptray", true, true);
        }
    }
    // These tests come after the bubble's choice so that a held copy replaces it: h_tray points
    // with 1 and then 2, h_rattle with 4 and then 3. Drattle appears twice, but the teacher asks
    // for either "trayrattle" or "h_rattle", so the two do not clash.
    if (carries("Dtray") && teacherAsks("h_tray")) pointHand(2);
    for (const char* copy : {"Dpen", "Doctopus", "Dshoe", "Dapple", "Drattle"})
        if (carries(copy) && !selectedToy.empty() && teacherAsks(selectedToy)) pointHand(2);
    if (carries("Drattle") && teacherAsks("h_rattle")) pointHand(3);
    if (carries("Dmom") && onEnd("momhint", "h_asknuvi")) pointHand(5);
    if (carries("Doctopus1") && teacherAsks("h_rewardoctopus")) pointHand(6);
}

// The story's clip callbacks (Level5Clips.cpp).

// The room's callbacks (RoomClips.cpp).

void Step5_Playnook::okSaid() {
    // Begins a round: a tap on the heroine under this wish leads to eyesClosed.
    // toyBackOnTrayServed posts the same wish for the following round.
    showHint(asker("chint"), "h_asknuvi"); // the OK sound is left to finish
    restartWait(asker("hint"));
    send("caretaker1", "normal");
    send("nuvi1", "normal");
}

void Step5_Playnook::announced() {
    stopEffect(S::SOUND_CTWINNER);
    showHint(asker("chint"), "h_rewardoctopus");
}

void Step5_Playnook::thanked() {
    stopEffect(S::SOUND_THANKS);
    playEffects("dooropen");
    playEffects("appear");
    send("door", 2);
    send("mom1", "comein");
}

void Step5_Playnook::answered(const std::string& teacher, const std::string& child) {
    send("caretaker1", teacher);
    send(child, "normal");
}

void Step5_Playnook::twoClapDone() {
    stopEffect(S::SOUND_CHUTAKI);
    setHintPos(240, 295); // over Nuvi
    showHint("h_asktoans");
    restartWait(asker("hint"));
    send("nuvi1", "normal");
}

void Step5_Playnook::yeahDone() {
    stopEffect(S::SOUND_YEAH);
    for (const char* who : {"ethan1", "ava1", "rufo1"})
        send(who, "normal");
    // The chosen toy's name is posted as the wish, which opens the pick row for that toy.
    // rufoClapPassed does so in round 1.
    showHint(asker("chint"), selectedToy);
    restartWait(asker("hint"));
    send("nuvi1", "normal");
}

// Ends the rounds: the reward is asked for here, where yeahDone would ask for the toy's return.
void Step5_Playnook::hurrayDone() {
    showHint(asker("chint"), "h_askrewardoctopus");
    for (const char* who : {"ethan1", "rufo1", "ava1", "nuvi1"})
        send(who, "normal");
}

void Step5_Playnook::enjoyedDone() {
    playEffects("laugh");
    playEffects("alllaugh");
    for (const char* who : {"caretaker1", "ethan1", "ava1", "rufo1", "mom2"})
        send(who, "laugh");
    send("nuvi1", "happy");
}

void Step5_Playnook::ethanOkDone() {
    stopEffect(S::SOUND_BOYOK);
    send("ethan1", "normal");
}

// Counts how often Ethan's thinking has played. In rounds 1 and 3 he offers to answer at a count
// of 3, and the count is cleared. In round 2 the heroine is first to move; the test there is for
// exactly 3, so a higher count does not start her snapping again, and Ethan goes on thinking.
void Step5_Playnook::ethanThought(Clip& c) {
    if (removeCount != 2 && thinkCount >= 3) {
        thinkCount = 0;
        setHintPos(asker("ehint"), 310, 310); // over his left shoulder, clear of most of the tray
        showEHint("h_asktoans");
        send("ethan1", "normal");
        return;
    }
    if (removeCount == 2 && thinkCount == 3) send("nuvi1", "fingureclap");
    c.gotoAndPlay(1);
}

void Step5_Playnook::rattleGiven() {
    show("tray1");
    send("tray1", selectedToy);
    playEffects("ctlaugh");
    send("caretaker1", "laugh");
    send("rufo1", "normalrattle");
}

// In round 1 the clapping ends at a count of 4 and leads to the return of the toy. In the other
// rounds this clip keeps looping until yeahDone or hurrayDone sends Rufo to "normal".
void Step5_Playnook::rufoClapPassed(Clip& c) {
    if (removeCount == 1 && clapCount >= 4) {
        stopEffect(S::SOUND_KIDSCLAP);
        clapCount = 0;
        send("ava1", "normal");
        send("nuvi1", "normal");
        showHint(asker("chint"), selectedToy);
        send("rufo1", "normal");
        return;
    }
    c.gotoAndPlay(1);
}

void Step5_Playnook::teacherTalkDone() {
    send("nuvi1", "ok");
    send("ethan1", "ok");
    send("caretaker1", "looknuvi");
}

void Step5_Playnook::toySelected() {
    stopEffect(S::SOUND_SELECT);
    addGlow();
    send("caretaker1", "normal");
}

void Step5_Playnook::toyRemoved() {
    showHint(asker("chint"), "h_nuvieye");
    send("caretaker1", "normal");
}

void Step5_Playnook::teacherLaughPassed(Clip& c) {
    // The teacher laughs in the closing scene too, where rufo1 is in "laugh". This test keeps that
    // laugh from looping here and from opening h_rattle.
    if (!labelIs("rufo1", "normalrattle")) return;
    if (laughCount < 3) {
        c.gotoAndPlay(1);
        return;
    }
    stopEffect(S::SOUND_CTLAUGH);
    laughCount = 0;
    showHint(asker("chint"), "h_rattle");
    send("caretaker1", "normal");
}

void Step5_Playnook::thumbsUpDone() {
    stopEffect(S::SOUND_CTCORRECT);
    playEffects("tense");
    playEffects("kidsclap");
    send("nuvi1", "sad");
    send("rufo1", "clap");
    send("ava1", "clap");
    send("caretaker1", "normal");
}

void Step5_Playnook::nuviPraised() {
    playEffects("kidsclap");
    for (const char* who : {"ethan1", "rufo1", "ava1"})
        send(who, "clap");
    // Round 2 takes "yeah", after which the toy is put back and play goes on; otherwise "hurray"
    // leads to the reward.
    if (removeCount == 2) {
        playEffects("yeah");
        send("nuvi1", "yeah");
    } else {
        send("nuvi1", "hurray");
    }
    send("caretaker1", "normal");
}

void Step5_Playnook::teacherNoDone() {
    send("nuvi1", "fingureclap");
    send("caretaker1", "normal");
}

void Step5_Playnook::momAtDoor() {
    stopEffect(S::SOUND_APPEAR);
    // The bubble is bound to the mother before h_asknuvi is posted. The teacher uses the same
    // label under chint, but there it is answered with a tap and here by carrying Dmom.
    setCurrent("momhint", "mom1");
    setHintPos(asker("momhint"), 150, 160); // over the mother at the door
    showHint(asker("momhint"), "h_asknuvi");
    send("mom1", "normal");
}

void Step5_Playnook::trayZoomed() {
    stopEffect(S::SOUND_SWISH);
    send("caretaker1", "selecttalk");
}

// The drops' reactions.

void Step5_Playnook::trayServed() {
    // SetHand keeps this zone on while h_tray is open, so it is closed as soon as the tray is
    // down.
    input("droptray", false, false);
    show("tray1");
    send("caretaker1", "removetalk");
    send("nuvi1", "lookct");
    send("ethan1", "lookct");
}

// Joins the two roads of removal: from h_nuvieye on, a round with the rattle runs like one with
// another toy.
void Step5_Playnook::rattleServed() {
    show("trayrattle1");
    send("trayrattle1", 1);
    send("caretaker1", "normal");
    showHint(asker("chint"), "h_nuvieye");
}

// Closes the round. tray1 returns from the chosen toy's label to frame 1, and posting h_asknuvi
// lets the next round begin.
void Step5_Playnook::toyBackOnTrayServed() {
    input("droptray", false, false);
    send("tray1", 1);
    send("caretaker1", "normal");
    showHint(asker("chint"), "h_asknuvi");
}

// The mother returns as another clip, mom2, since momLifted blanked mom1. The talk started here
// ends in the closing laughter.
void Step5_Playnook::asknuviServed() {
    input("dropmom2", false, false);
    send("mom2", "normal1");
    send("nuvi1", "enjoytalk");
}

} // namespace cw::playnook
