// Level 4's wish chain: the drop tests, the pick-and-tap switch and the pick preparations as rows, and
// the clip callbacks that post the next wish, in story order.

#include "Step4_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;
using W = std::vector<std::string>;

} // namespace

// The rows hold no progress of their own. Where the story stands is kept in the wish that next()
// sets and in the places of H, N and M, so a reaction moves the level on by setting the next wish.
// The start runs h_Dbag, nuviGetsBag, h_baby1, nuviOpensBag, m_Dmobile, rufoGetsMobile, n_nanny1.
// A wish renamed in one table must be renamed in the others, in the reactions and in the timers.
void Step4_Kinmuddle::chain() {
    nuviDrops();
    nannyDrops();
    rufoDrops();
    pickRows();
    propRows();
}

// The drop tests, in the order of a tap: Nuvi, the nanny and Rufo carried, and the things given
// to them.
void Step4_Kinmuddle::nuviDrops() {
    // The number at the end of a hitBaby zone is the place Nuvi moves to, matching the
    // nuviCarriedTo method. h_baby7 and h_baby12 share place 4, and nuviCarriedTo4 tells them
    // apart. The dress is dropped on Nuvi but is the nanny's wish, so that row closes hintN and
    // checks the nanny's place.
    addDrops({
        // Nuvi carried to one of her places.
        carriedTo("Dbaby", {"h_baby3"}, "hitBaby2", [this] { nuviCarriedTo2(); }),
        carriedTo("Dbaby", {"h_baby4"}, "hitBaby3", [this] { nuviCarriedTo3(); }),
        carriedTo("Dbaby", {"h_baby6"}, "hitBaby1", [this] { nuviCarriedTo1(); }),
        carriedTo("Dbaby", {"h_baby7", "h_baby12"}, "hitBaby4", [this] { nuviCarriedTo4(); }),
        carriedTo("Dbaby", {"h_baby10"}, "hitBaby5", [this] { nuviCarriedTo5(); }),
        // Things given to Nuvi.
        {.copy = "Dbag",
         .wishes = {"h_Dbag"},
         .target = "baby1",
         .then = handed("hintH", false, [this] { nuviGetsBag(); }),
         .when = at("H", 1)},
        {.copy = "Ddress",
         .wishes = {"n_dress"},
         .target = "baby4",
         .then = handed("hintN", true, [this] { nuviGetsDress(); }),
         .when = at("N", 5)},
        {.copy = "Dtorch",
         .wishes = {"h_Dtorch"},
         .target = "baby4",
         .then = handed("hintH", false, [this] { nuviGetsTorch(); }),
         .when = at("H", 4)},
    });
}

// The nanny carried, and the things given to her.
void Step4_Kinmuddle::nannyDrops() {
    // The wish n_Dmobile comes up twice in the story, so the place decides: with the nanny at 2
    // the phone leads to m_Ddog, at 1 to h_baby6. Without the two place tests both rows would
    // answer to the same wish.
    addDrops({
        // The nanny carried to one of her places.
        carriedTo("Dnanny", {"n_nanny1", "n_nanny4", "n_nanny6"}, "hitNanny2", [this] { nannyCarriedTo2(); }),
        carriedTo("Dnanny", {"n_nanny3"}, "hitNanny3", [this] { nannyCarriedTo3(); }),
        carriedTo("Dnanny", {"n_nanny5", "n_nanny9"}, "hitNanny1", [this] { nannyCarriedTo1(); }),
        carriedTo("Dnanny", {"n_nanny7", "n_nanny10"}, "hitNanny4", [this] { nannyCarriedTo4(); }),
        carriedTo("Dnanny", {"n_nanny8", "n_nanny11"}, "hitNanny5", [this] { nannyCarriedTo5(); }),
        // Things given to the nanny.
        {.copy = "Dmobile",
         .wishes = {"n_Dmobile"},
         .target = "nanny2",
         .then = handed("hintN", true, [this] { nannyGetsMobile(); }),
         .when = at("N", 2)},
        {.copy = "Dbag",
         .wishes = {"n_Dbag"},
         .target = "nanny2",
         .then = handed("hintN", false, [this] { nannyGetsBag(); }),
         .when = at("N", 2)},
        {.copy = "Dlipstick",
         .wishes = {"n_Dlipstick"},
         .target = "nanny2",
         .then = handed("hintN", true,
                        [this] {
                            // The wish moves on to the brush but no bubble is posted in this
                            // reaction, which leaves the lipstick pose to play. n_Dbrush then
                            // leads to n_nanny5 in the same way.
                            next("n_Dbrush");
                            send("nanny2", "Dlipstick");
                        }),
         .when = at("N", 2)},
        {.copy = "Dbrush",
         .wishes = {"n_Dbrush"},
         .target = "nanny2",
         .then = handed("hintN", true,
                        [this] {
                            next("n_nanny5");
                            send("nanny2", "Dbrush");
                        }),
         .when = at("N", 2)},
        {.copy = "Dmobile",
         .wishes = {"n_Dmobile"},
         .target = "nanny1",
         .then = handed("hintN", true, [this] { nannyGetsMobileBack(); }),
         .when = at("N", 1)},
        {.copy = "Dnapkin",
         .wishes = {"n_Dnapkin"},
         .target = "nanny3",
         .then = handed("hintN", true, [this] { nannyGetsNapkin(); }),
         .when = at("N", 3)},
        {.copy = "Drattle",
         .wishes = {"n_Drattle"},
         .target = "nanny4",
         .then = handed("hintN", true, [this] { nannyGetsRattle(); }),
         .when = at("N", 4)},
    });
}

// Rufo carried, and the things given to him.
void Step4_Kinmuddle::rufoDrops() {
    // The two drops on the nanny don't go through handed(), because rufoToNanny closes hintN and
    // hintM and calms the nanny itself.
    addDrops({
        // Rufo carried to the nanny or into his crib.
        {.copy = "Drufo",
         .wishes = {"n_rufo1"},
         .target = "nanny2",
         .then =
             [this] {
                 // h_baby7 is set without being posted. The wishPose timer, started by rufoSlept,
                 // looks for this very wish to choose its pose, and letsSleep posts it.
                 rufoToNanny("nanny2");
                 next("h_baby7");
             },
         .atOpenBubble = false},
        carriedTo("Drufo", {"n_rufo2", "n_rufo4"}, "hitCrib", [this] { rufoCarriedToCrib(); }),
        {.copy = "Drufo",
         .wishes = {"n_rufo3"},
         .target = "nanny4",
         .then =
             [this] {
                 rufoToNanny("nanny4");
                 next("n_Drattle");
             },
         .atOpenBubble = false},
        // Things given to Rufo.
        {.copy = "Dmobile",
         .wishes = {"m_Dmobile"},
         .target = "rufo1",
         .then = handed("hintM", false, [this] { rufoGetsMobile(); }),
         .when = at("M", 1)},
        {.copy = "Ddog",
         .wishes = {"m_Ddog"},
         .target = "rufo1",
         .then = handed("hintM", false, [this] { rufoGetsDog(); }),
         .when = at("M", 1)},
    });
}

// The pick-and-tap switch, first matching row.
void Step4_Kinmuddle::pickRows() {
    // Builds a condition and doesn't test anything yet: the wish is read when the row is tried, so
    // one helper serves rows with different wishes.
    auto showing = [this](const char* bubble) {
        return [this, bubble] { return wants(nextAction()) && hintShows(bubble, nextAction()); };
    };
    // For taps that wait on the pointing hand and not on a bubble, such as n_jake, n_light and
    // Rufo's second m_Dmobile. Those rows also set atOpenBubble to false.
    auto handAt = [this](const char* hand) { return [this, hand] { return handOn(hand); }; };
    // Since the first match wins, rows sharing a name must differ in wish, place or open bubble.
    // For example, baby4 taken at h_baby8 or h_baby9 is a tap, while at h_baby10 it is lifted as
    // Dbaby. Nested at() calls ask for both places: hitRufo1 needs the nanny at 2 and Rufo at 1.
    addPicks({
        {.name = "dog"},
        {.name = "napkin"},
        {.name = "lipstick"},
        {.name = "brush"},
        {.name = "bag", .when = at("H", 1, openAmong({"h_Dbag"}))},
        {.name = "bag", .when = at("N", 2, openAmong({"n_Dbag"}))},
        {.name = "mobile", .when = at("M", 1, openAmong({"m_Dmobile"}))},
        {.name = "mobile", .when = at("N", 1, openAmong({"n_Dmobile"}))},
        {.name = "hitMobile1",
         .when = at("N", 2, openAmong({"n_Dmobile"})),
         .copy = "Dmobile",
         .home = "mobile1",
         .picked = [this] { input("hitMobile1", false, false); }},
        {.name = "rattle", .when = at("N", 4, openAmong({"n_Drattle"}))},
        {.name = "torch", .when = at("H", 4, openAmong({"h_Dtorch"}))},
        {.name = "dress", .when = at("N", 5, openAmong({"n_dress"}))},
        {.name = "baby1", .wish = "h_baby1", .when = at("H", 1), .tap = [this] { nuviOpensBag(); }},
        {.name = "baby1", .wish = "h_baby2", .when = at("H", 1), .tap = [this] { nuviOpensBag(); }},
        {.name = "baby1",
         .when = at("H", 1,
                    [this, showing] {
                        // The inner condition is called on the spot because this lambda must
                        // return a bool; the baby4 rows hand showing() over uncalled. Both wishes
                        // lift Nuvi from place 1, h_baby3 towards place 2 and h_baby7 towards
                        // place 4.
                        return wantsAny({"h_baby3", "h_baby7"}) && showing("hintH")();
                    }),
         .copy = "Dbaby"},
        {.name = "baby2", .when = at("H", 2, openAmong({"h_baby4"})), .copy = "Dbaby"},
        {.name = "baby3", .wish = "h_baby5", .when = at("H", 3), .tap = [this] { nuviGivesJake(); }},
        {.name = "baby3", .when = at("H", 3, openAmong({"h_baby6"})), .copy = "Dbaby"},
        {.name = "baby4",
         .wish = "h_baby8",
         .when = at("H", 4, showing("hintH")),
         .tap = [this] { nuviGoesToSleep(); }},
        {.name = "baby4",
         .wish = "h_baby9",
         .when = at("H", 4, showing("hintH")),
         .tap = [this] { nuviGoesToSleep(); }},
        {.name = "baby4", .when = at("H", 4, openAmong({"h_baby10"})), .copy = "Dbaby"},
        {.name = "baby5", .wish = "h_baby11", .when = at("H", 5), .tap = [this] { nuviShinesTorch(); }},
        {.name = "baby5", .when = at("H", 5, openAmong({"h_baby12"})), .copy = "Dbaby"},
        {.name = "nanny1",
         .when = at("N", 1, openAmong({"n_nanny1", "n_nanny6", "n_nanny10"})),
         .copy = "Dnanny"},
        {.name = "nanny2", .wish = "n_nanny2", .when = at("N", 2), .tap = [this] { nannyTriesMobile(); }},
        {.name = "nanny2",
         .when = at("N", 2, openAmong({"n_nanny3", "n_nanny5", "n_nanny7"})),
         .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, openAmong({"n_nanny4"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, openAmong({"n_nanny8", "n_nanny11"})), .copy = "Dnanny"},
        {.name = "nanny5", .when = at("N", 5, openAmong({"n_nanny9"})), .copy = "Dnanny"},
        {.name = "jake", .wish = "h_jake", .when = at("H", 2), .tap = [this] { jakeTaken(); }},
        {.name = "jake",
         .wish = "n_jake",
         .when = at("N", 1, handAt("click_jake")),
         .tap = [this] { jakeScaresNanny(); },
         .atOpenBubble = false},
        {.name = "hitRufo1",
         .wish = "m_Dmobile",
         .when = at("N", 2, at("M", 1, handAt("click_rufo1"))),
         .tap = [this] { rufoThrowsMobile(); },
         .atOpenBubble = false},
        {.name = "rufo",
         .when = at("N", 4, openAmong({"n_rufo2", "n_rufo4"})),
         .copy = "Drufo",
         .home = "nanny4",
         .picked = [this] { rufoPickedFromNanny(); }},
        {.name = "rufo",
         .when = at("N", 4, openAmong({"n_rufo3"})),
         .copy = "Drufo",
         .home = "crib",
         .picked = [this] { rufoPickedFromCrib(); }},
        {.name = "rufo1", .wish = "h_rufo1", .tap = [this] { rufoLeftForDog(); }},
        {.name = "rufo1", .when = at("N", 2, openAmong({"n_rufo1"})), .copy = "Drufo"},
        {.name = "hitLight",
         .wish = "n_light",
         .when = at("N", 5, handAt("light")),
         .tap = [this] { lightSwitchedOff(); },
         .atOpenBubble = false},
        {.name = "hitLight",
         .wish = "n_light1",
         .when = at("N", 1, handAt("light")),
         .tap = [this] { lightSwitchedOn(); },
         .atOpenBubble = false},
    });
}

// What a pick prepares.
void Step4_Kinmuddle::propRows() {
    // Fills in what the nanny's rows have in common: the copy Dnanny, the closing of hintN, and a
    // hand named after the zone.
    auto nannyDrop = [this](std::initializer_list<const char*> wishes, int copyFrame, const char* zone) {
        // The prefix hitNanny is 8 characters long, so the rest is the place number. The zone must
        // follow that pattern: one shorter than 8 characters would make substr throw.
        const std::string hand = "drop_nanny" + std::string(zone).substr(8); // hitNanny2: drop_nanny2
        return lifted("Dnanny", W(wishes.begin(), wishes.end()), copyFrame, hand.c_str(), zone,
                      closes("hintN"));
    };
    // Rows with the same zone can still differ in frame: h_baby7 and h_baby12 both go to hitBaby4
    // but use frames 1 and 4. The n_nanny7 row is written out because nannyTakesRufo has to stop
    // Rufo's sounds as well as close hintN.
    addProps({
        lifted("Dbaby", {"h_baby3"}, 1, "drop_baby2", "hitBaby2", closes("hintH")),
        lifted("Dbaby", {"h_baby4"}, 2, "drop_baby3", "hitBaby3", closes("hintH")),
        lifted("Dbaby", {"h_baby6"}, 1, "drop_baby1", "hitBaby1", closes("hintH")),
        lifted("Dbaby", {"h_baby7"}, 1, "drop_baby4", "hitBaby4", closes("hintH")),
        lifted("Dbaby", {"h_baby10"}, 3, "drop_baby5", "hitBaby5", closes("hintH")),
        lifted("Dbaby", {"h_baby12"}, 4, "drop_baby4", "hitBaby4", closes("hintH")),
        nannyDrop({"n_nanny1", "n_nanny4", "n_nanny6"}, 1, "hitNanny2"),
        nannyDrop({"n_nanny3"}, 1, "hitNanny3"),
        nannyDrop({"n_nanny5"}, 4, "hitNanny1"),
        {.copy = "Dnanny",
         .wishes = {"n_nanny7"},
         .frame = 2,
         .hand = "drop_nanny4",
         .zone = "hitNanny4",
         .more = [this] { nannyTakesRufo(); }},
        nannyDrop({"n_nanny8", "n_nanny11"}, 1, "hitNanny5"),
        nannyDrop({"n_nanny9"}, 1, "hitNanny1"),
        nannyDrop({"n_nanny10"}, 1, "hitNanny4"),
        {.copy = "Drufo",
         .hand = "-",
         .zone = "",
         .more =
             [this] {
                 // This row names no wish, so the stopping isn't tied to one of the n_rufo wishes,
                 // which have rows of their own below for frame, hand and zone.
                 for (int id :
                      {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM, S::SOUND_NORMALM})
                     stopEffect(id);
             }},
        {.copy = "Drufo", .wishes = {"n_rufo1", "n_rufo3"}, .frame = 1, .hand = "", .zone = ""},
        {.copy = "Drufo",
         .wishes = {"n_rufo2", "n_rufo4"},
         .frame = 2,
         .hand = "drop_rufoC",
         .zone = "hitCrib"},
        {.copy = "Dbag",
         .wishes = {"n_Dbag"},
         .hand = "give_nanny2",
         .zone = "",
         .more = [this] { send("baby1", "normal"); }},
        {.copy = "Dmobile", .wishes = {"n_Dmobile"}, .hand = "give_nanny2", .zone = "", .when = at("N", 2)},
        {.copy = "Ddress", .wishes = {"n_dress"}, .hand = "give_baby4", .zone = ""},
    });
}

// A thing given to a character: her bubble closed; the rest is the wish's.
std::function<void()> Step4_Kinmuddle::handed(const char* bubble, bool calmsNanny,
                                              std::function<void()> then) {
    // The reaction runs last, so a bubble it posts comes after the closing: nannyGetsBag posts the
    // next wish on the same hintN. The bubble name is kept as a bare pointer, so it must outlive
    // the row, as the string literals passed here do.
    return [this, bubble, calmsNanny, then = std::move(then)] {
        close(bubble);
        if (calmsNanny) calm(nanny());
        then();
    };
}

// The light switch tapped: the room goes dark, or light again.
void Step4_Kinmuddle::switchLight(bool off) {
    // The switch takes one tap per wish; actHintN turns it on again at n_light or n_light1.
    input("hitLight", false, false);
    loopCntN = 0;
    (off ? show("darkness") : hide("darkness"));
    // Frame 2 goes with the darkness shown and frame 1 with it hidden. The cue below is played for
    // both directions.
    send("btnLight", off ? 2 : 1);
    playEffects("switchOff");
}

// The rows' reactions, in the order of the rows.

void Step4_Kinmuddle::nuviCarriedTo2() {
    // The move comes first, since actionDoneH picks clip and pose from the current place: at 2
    // with h_jake it sends baby2 to normal.
    nuviTo(2);
    next("h_jake");
    actionDoneH();
}

void Step4_Kinmuddle::nuviCarriedTo3() {
    // At place 3 with h_baby5 set, actionDoneH chooses normal_jake, the same pose nuviTo(3)
    // arrives with.
    nuviTo(3);
    next("h_baby5");
    actionDoneH();
}

void Step4_Kinmuddle::nuviCarriedTo1() {
    // Nothing is posted here: actionDoneH would put baby1 back to normal and undo the look at
    // Rufo. The next step is a tap on rufo1.
    nuviTo(1);
    next("h_rufo1");
    send("baby1", "look_rufo1");
}

void Step4_Kinmuddle::nuviCarriedTo4() {
    // Read before next() replaces it. At h_baby7 Nuvi goes to bed for the first time and the story
    // turns to n_nanny7; at h_baby12 she is back from place 5 and n_light1 follows.
    const bool toBed = nextAction() == "h_baby7";
    nuviTo(4);
    if (toBed) {
        next("n_nanny7");
        send("nanny2", "normal_sleep_rufo");
        placeAt("hintN", 250, 211, 1, 1);
        // Not actionDoneN: with the nanny at 2 and n_nanny7 set it would send normal_sit over the
        // pose with the sleeping Rufo.
        askCalm(nanny());
    } else {
        send("baby4", "sleep");
        next("n_light1");
        actionDoneN();
    }
}

void Step4_Kinmuddle::nuviCarriedTo5() {
    // postH alone, because actionDoneH would send baby5 to normal and take away the normal_torch
    // pose she arrives in.
    nuviTo(5);
    next("h_baby11");
    postH();
}

void Step4_Kinmuddle::nuviGetsBag() {
    // The wish must be set before actionDoneH, which reads it to choose the pose. At place 1,
    // h_baby1 gives Dbag, while the old h_Dbag would give normal.
    next("h_baby1");
    actionDoneH();
    send("baby1", "Dbag");
    nuviQuiet();
}

void Step4_Kinmuddle::nuviGetsDress() {
    // The dress clip is put on frame 2 before it is shown. The wish goes from the nanny's n_dress
    // to Nuvi's h_baby8, so the posting changes over to actionDoneH.
    send("dress", 2);
    show("dress");
    send("baby4", "normal_nit");
    send("nanny5", "normal");
    next("h_baby8");
    nuviQuiet();
    placeAt("hintH", 660, 156, 1, 1); // over her, its tail down at her
    actionDoneH();
}

void Step4_Kinmuddle::nuviGetsTorch() {
    // At place 4 actionDoneH always sends normal_nit, which would replace the torch pose, so the
    // wish goes out through postH.
    send("baby4", "normal_torch");
    next("h_baby10");
    nuviQuiet();
    postH();
}

void Step4_Kinmuddle::nannyCarriedTo2() {
    // Three wishes bring the nanny here, so the old one picks the new: n_nanny1 gives n_nanny2,
    // n_nanny4 gives n_Dbag and n_nanny6 gives n_rufo1. actionDoneN then has her standing in
    // normal for n_rufo1 and in normal_sit for the other two.
    const std::string w = nextAction();
    nannyTo(2);
    if (w == "n_nanny6") placeAt("hintN", 250, 211, 1, 1);
    next(w == "n_nanny1" ? "n_nanny2" : w == "n_nanny4" ? "n_Dbag" : "n_rufo1");
    actionDoneN();
}

void Step4_Kinmuddle::nannyCarriedTo3() {
    nannyTo(3);
    next("n_Dnapkin");
    actionDoneN();
}

void Step4_Kinmuddle::nannyCarriedTo1() {
    // With n_nanny5 the bag is put back on show, closed to input, and Nuvi gets a thought in hintH
    // in place of a posted wish. With n_nanny9 the nanny comes to sleep in the dark.
    const bool bagAway = nextAction() == "n_nanny5";
    nannyTo(1);
    if (bagAway) {
        show("bag");
        input("bag", false, false);
        send("nanny1", "normal");
        next("h_baby3");
        send("baby1", "think");
        say("hintH", "think1");
    } else {
        next("h_baby9");
        send("nanny1", "sleep");
        // For h_baby9 the timer's length is 9, after which baby4 looks at the nanny. The wish has
        // to be set by then, because the length is looked up from it.
        wishPose.start();
    }
}

void Step4_Kinmuddle::nannyCarriedTo4() {
    // n_nanny7 means she arrives with Rufo, and for n_rufo2 actionDoneN gives her sleep_rufo and
    // the sleeping sound. From n_nanny10 she arrives alone, and n_rufo3 gives her normal.
    const bool sleeping = nextAction() == "n_nanny7";
    nannyTo(4);
    next(sleeping ? "n_rufo2" : "n_rufo3");
    actionDoneN();
}

void Step4_Kinmuddle::nannyCarriedTo5() {
    // At n_nanny8 the wish becomes n_dress with no bubble yet; nightdressOn posts it through
    // actionDoneN. At n_nanny11 there is no next wish: taps are held, and iSawU carries the ending
    // on.
    const bool dress = nextAction() == "n_nanny8";
    nannyTo(5);
    if (dress) {
        send("nanny5", "nit_dress");
        send("baby4", "look_nanny5");
        next("n_dress");
    } else {
        send("nanny5", "i_saw_u"); // the wish stays: the ending runs on its own
        holdTaps(true);
        lastWishServed();
    }
}

void Step4_Kinmuddle::nannyGetsMobile() {
    // The phone sound ends as the nanny takes it. Rufo's m_Ddog is set now but asked for in
    // mobileChecked, once the phone is back on show.
    stopEffect(S::SOUND_PHONE);
    next("m_Ddog");
    send("nanny2", "Dmobile");
}

void Step4_Kinmuddle::nannyGetsBag() {
    next("n_Dlipstick");
    actionDoneN();
    send("nanny2", "Dbag");
}

void Step4_Kinmuddle::nannyGetsMobileBack() {
    // Nuvi is at place 3 when this wish is posted, so actionDoneH sends baby3 to normal, the jake
    // pose being kept for h_baby5.
    next("h_baby6");
    send("nanny1", "Dmobile");
    stopEffect(S::SOUND_PHONE);
    actionDoneH();
}

void Step4_Kinmuddle::nannyGetsNapkin() {
    next("n_nanny4");
    // baby1 stays hidden until cleanFace shows it again, which is also where n_nanny4 gets posted.
    hide("baby1");
    send("nanny3", "Dnapkin");
}

void Step4_Kinmuddle::nannyGetsRattle() {
    // n_rufo4 waits for the rattle: rattleGiven starts a timer, and that timer posts the wish when
    // it runs out.
    next("n_rufo4");
    stopEffect(S::SOUND_CRYM);
    send("nanny4", "Drattle");
}

void Step4_Kinmuddle::rufoCarriedToCrib() {
    // After the first laying down wishPose counts 3 and has the nanny look at baby4, and the wish
    // isn't posted here. After the second, n_nanny11 is posted at once.
    const bool first = nextAction() == "n_rufo2";
    rufoToCrib();
    if (first) {
        next("n_nanny8");
        wishPose.start();
    } else {
        next("n_nanny11");
        actionDoneN();
    }
}

void Step4_Kinmuddle::rufoGetsMobile() {
    stopEffect(S::SOUND_PHONE);
    // Set but not posted: this reaction leaves the nanny's bubble alone while the phone goes to
    // Rufo.
    next("n_nanny1");
    send("rufo1", "Dmobile");
    rufoQuiet();
}

void Step4_Kinmuddle::rufoGetsDog() {
    next("n_nanny3");
    actionDoneN();
    send("rufo1", "Ddog");
    rufoQuiet();
}

void Step4_Kinmuddle::nuviOpensBag() {
    calm(nuvi());
    // One tap reaction serves two wishes. h_baby1 opens the bag and wakes Rufo's interest in the
    // phone; h_baby2 comes after the phone was thrown and hands the story to the nanny at place 2.
    if (nextAction() == "h_baby1") {
        send("baby1", "open_bag");
        next("m_Dmobile");
        show("toy123");
        send("rufo1", "look_mobile");
        rufoQuiet();
        playEffects("rufoNormal");
    } else {
        send("baby1", "brush");
        next("n_Dmobile");
        actionDoneN();
    }
}

void Step4_Kinmuddle::nuviGivesJake() {
    calm(nuvi());
    // nanny1 is hidden while baby3 plays give_jake; gaveJake brings her back.
    hide("nanny1");
    send("baby3", "give_jake");
    next("n_jake");
}

void Step4_Kinmuddle::nuviGoesToSleep() {
    // In the first pass, h_baby8, she falls asleep and the nanny asks for the light. In the
    // second, h_baby9, it is dark already and she asks for the torch.
    if (nextAction() == "h_baby8") {
        calm(nuvi());
        send("baby4", "sleep");
        next("n_light");
        actionDoneN();
    } else {
        send("baby4", "normal");
        next("h_Dtorch");
        actionDoneH();
    }
}

void Step4_Kinmuddle::nuviShinesTorch() {
    calm(nuvi());
    // The crib is out of sight during the torch pose, and torchDone shows it again with Rufo
    // crying in it.
    hide("crib");
    send("baby5", "Dtorch");
    next("h_baby12");
}

void Step4_Kinmuddle::nannyTriesMobile() {
    calm(nanny()); // Rufo stays in sight with the phone the nanny tries to take
    send("nanny2", "try_take_mobile");
    // m_Dmobile is used a second time, but now it is answered by a tap on hitRufo1 that
    // rufoHoldsMobile opens, not by giving Rufo the phone.
    next("m_Dmobile");
    send("rufo1", "normal");
}

void Step4_Kinmuddle::jakeTaken() {
    calm(nuvi());
    hide("jake");
    send("baby2", "take_jake");
    next("h_baby4");
}

void Step4_Kinmuddle::jakeScaresNanny() {
    calm(nanny());
    next("n_Dmobile");
    send("nanny1", "scared");
}

void Step4_Kinmuddle::rufoThrowsMobile() {
    // Closes the target that rufoHoldsMobile opened, so the throw can't be started twice.
    input("hitRufo1", false, false);
    loopCntN = 0;
    next("h_baby2");
    send("nanny2", "normal_sit");
    show("rufo1");
    send("rufo1", "throw_mobile");
}

void Step4_Kinmuddle::rufoPickedFromNanny() {
    // Puts the nanny back without Rufo and closes her children to the mouse, undoing what actHintN
    // opened for this pick.
    show("nanny4");
    send("nanny4", "normal");
    mc("nanny4").mouseChildren = false;
}

void Step4_Kinmuddle::rufoPickedFromCrib() {
    show("crib");
    // Frame 1 replaces the rufo label set by rufoToCrib, since Rufo is now in the hand.
    send("crib", 1);
    mc("crib").mouseChildren = false;
}

void Step4_Kinmuddle::rufoLeftForDog() {
    // The nanny's wish is set here and posted by burstDog, which also shows rufo1 again.
    next("n_nanny6");
    hide("rufo1");
    send("rufo1", "normal");
    send("baby1", "try_dog");
    calm(nuvi());
}

void Step4_Kinmuddle::lightSwitchedOff() {
    switchLight(true);
    next("n_nanny9");
    calm(nanny());
    send("nanny5", "normal");
    // With n_nanny9 set, the timer makes nanny5 yawn after 3 counts.
    wishPose.start();
}

void Step4_Kinmuddle::lightSwitchedOn() {
    switchLight(false);
    next("n_nanny10");
    actionDoneN();
}

void Step4_Kinmuddle::nannyTakesRufo() {
    // Used as the extra step of the n_nanny7 pick, where the nanny is lifted and Rufo goes along
    // with her.
    for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
        stopEffect(id);
    close("hintN");
}

// The callbacks, in story order.

void Step4_Kinmuddle::lipstickDone() {
    show("lipstick");
    send("baby1", "normal_messy1");
    calm(nuvi());
}

void Step4_Kinmuddle::mobileThrown() {
    show("mobile1");
    send("nanny2", "shock");
    // The laugh label must be set before the happy pause starts, because happyCases recognises
    // this moment by it and then puts Rufo back to normal.
    send("rufo1", "laugh");
    rufoQuiet();
    playEffects("rufoLaugh");
    startHappy();
}

void Step4_Kinmuddle::nanny2Shocked() {
    send("nanny2", "tense_sit");
    // Posts the h_baby2 that rufoThrowsMobile set; at place 1 that wish gives baby1 the
    // normal_messy1 pose.
    actionDoneH();
}

void Step4_Kinmuddle::mobileChecked() {
    show("mobile");
    send("mobile", 1);
    send("nanny2", "normal_sit");
    placeAt("hintM", 290, 433, 1, -1); // under Rufo, its tail up at him: the nanny and Nuvi stand over him
    send("rufo1", "normal");
    request(rufo());
}

void Step4_Kinmuddle::brushDone() {
    show("brush");
    send("baby1", "normal_messy2");
    calm(nuvi());
}

void Step4_Kinmuddle::cleanFace() {
    show("napkin");
    // Undoes the hiding done in nannyGetsNapkin, then posts n_nanny4.
    show("baby1");
    input("napkin", false, false);
    send("baby1", "Dbag");
    actionDoneN();
}

void Step4_Kinmuddle::gaveJake() {
    show("nanny1");
    send("baby3", "normal");
    calm(nuvi());
    send("nanny1", "for_me");
}

void Step4_Kinmuddle::nannyScared() {
    stopEffect(S::SOUND_AFRAIDN);
    stopEffect(S::SOUND_JAKE);
    rufoQuiet();
    // happyCases needs both labels, laughDog on rufo1 and laugh on baby3, to end this pause.
    // Changing one of them alone would leave the case unmatched.
    send("rufo1", "laughDog");
    send("baby3", "laugh");
    playEffects("laugh");
    playEffects("rufoLaugh");
    send("nanny1", "angry");
    startHappy();
}

void Step4_Kinmuddle::angryNanny1() {
    show("jake");
    send("jake", 3);
    // Posts the n_Dmobile set by jakeScaresNanny. With the nanny at 1, the phone itself is the
    // thing to pick.
    actionDoneN();
}

void Step4_Kinmuddle::burstDog() {
    show("rufo1");
    show("mobile");
    send("mobile", 1);
    send("rufo1", "cry");
    send("baby1", "normal");
    calm(nuvi());
    rufoQuiet();
    playEffects("rufoCry");
    send("nanny1", "normal");
    actionDoneN();
}

void Step4_Kinmuddle::rufoSlept() {
    rufoQuiet();
    playEffects("rufoSleep");
    send("nanny2", "sleep_rufo");
    // The wish is h_baby7 by now, so after 3 counts the nanny turns to lets_sleep and baby1 looks
    // at her.
    wishPose.start();
}

void Step4_Kinmuddle::letsSleep() {
    send("nanny2", "sleep_rufo");
    next("h_baby7");
    actionDoneH();
}

void Step4_Kinmuddle::lookedNanny1() {
    send("baby4", "think");
    placeAt("hintH", 660, 156, 1, 1);
    say("hintH", "thinkB");
    // The count is shared and the wish is still h_baby9, so a timer left running could land on 9
    // again and replace the thinking pose. Hence the reset and the stop together.
    loopCnt = 0;
    wishPose.stop();
}

void Step4_Kinmuddle::thinkBed() {
    close("hintH");
    send("baby4", "normal_sleep");
    // Posted without actionDoneH, which would send normal_nit over normal_sleep.
    postH();
}

void Step4_Kinmuddle::torchDone() {
    show("torch");
    show("crib");
    // The crib goes to its rufo label first, as the next line addresses the child clip inside it.
    send("crib", "rufo");
    send("crib.rufo", "cry");
    send("baby5", "normal");
    calm(nuvi());
    actionDoneH();
}

void Step4_Kinmuddle::pamperDone() {
    // No wish is set here: the nanny asks for the one already waiting, n_nanny8 after Rufo's first
    // laying down.
    request(nanny());
}

void Step4_Kinmuddle::rattleGiven() {
    rattleStops.start();
    playEffects("rattle");
}

void Step4_Kinmuddle::iSawU() {
    closeWish(nanny());
    send("nanny5", "normal");
    send("baby4", "cry_sleep");
    playEffects("cry");
    calm(nuvi());
    // From here the ending runs on this timer's counts: Rufo cries at 5, the nanny is confused at
    // 20 and puts her hand on her head at 50.
    nannyInTheDark.start();
}

// The clips' longer steps.

// The nanny reaches for the phone: Rufo's hand with it takes the next tap.
void Step4_Kinmuddle::rufoHoldsMobile() {
    // Both lines are needed: the target has been closed to input since levelSetScreen, and the
    // pick row also checks that the hand stands at click_rufo1.
    input("hitRufo1", true, false);
    pointHand("click_rufo1");
}

void Step4_Kinmuddle::nightdressOn() {
    restartWait(nuvi());
    send("baby4", "normal");
    // Posts the waiting n_dress and sends nanny5 to normal, ending the nit_dress pose.
    actionDoneN();
}

} // namespace cw::kinmuddle
