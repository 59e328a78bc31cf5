// Level 2's wish chain: the drop tests, the pick-and-tap switch and the pick preparations as rows, and
// the clip callbacks that post the next wish, in story order.

#include "Step2_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;
using W = std::vector<std::string>;

} // namespace

// The tables meet only through the wish strings. A pick row lifts a copy while its wish is set, a
// prop row sets the hand cursor and the zone for it, and a drop row runs a reaction that calls
// next() with the following wish. For example nannyCarriedTo2 sets click_tray, and the hitTray
// pick, the Dtray prop and the Dtray drop carry that wish on to n_Dphone. A renamed wish must
// change in the tables, in the reactions and in the tests on nextAction().
void Step2_Kinmuddle::chain() {
    zoneDrops();
    nuviDrops();
    nannyDrops();
    rufoDrops();
    pickRows();
    propRows();
}

// The drop tests, in the order of a tap: the zone drops first, then Nuvi, the nanny and Rufo
// carried and the things given to them.
void Step2_Kinmuddle::zoneDrops() {
    // The food and the glass ask only where Nuvi stands. The tray row also wants the hand cursor
    // drop_tray, which the Dtray row in propRows sets, so those two names must stay equal.
    addDrops({
        {.copy = "DfoodH1",
         .wishes = {"h_DfoodH1"},
         .target = "hitFoodH2",
         .then = [this] { nuviFoodPlaced(); },
         .when = at("H", 2)},
        {.copy = "Dglass1",
         .wishes = {"h_Dglass1"},
         .target = "hitGlass2",
         .then = [this] { glassPlaced(); },
         .when = at("H", 2)},
        {.copy = "Dtray",
         .wishes = {"click_tray"},
         .target = "hitTray2",
         .then = [this] { trayPlaced(); },
         .when = [this] { return standsAt("N", 2) && handOn("drop_tray"); },
         .atOpenBubble = false},
    });
}

// Nuvi carried, and the things given to her.
void Step2_Kinmuddle::nuviDrops() {
    addDrops({
        // Nuvi carried.
        carriedTo("Dbaby", {"h_baby1", "h_baby3"}, "hitBaby2", [this] { nuviCarriedTo2(); }),
        carriedTo("Dbaby", {"h_baby2"}, "hitBaby3", [this] { nuviCarriedTo3(); }),
        carriedTo("Dbaby", {"h_baby4"}, "hitBaby4", [this] { nuviCarriedTo4(); }),
        // Things given to Nuvi.
        {.copy = "Dremote",
         .wishes = {"h_Dremote", "h_Dremote2"},
         .target = "baby1",
         .then = [this] { nuviGetsRemote(); },
         .when = at("H", 1)},
        {.copy = "Dlemon",
         .wishes = {"h_Dlemon"},
         .target = "baby3",
         .then =
             [this] {
                 // Only the pose and the wish change here. The lemon scene runs on in lookNanny6
                 // and feedLemon, and h_baby3 is already set by then.
                 send("baby3", "look_nanny");
                 next("h_baby3");
             },
         .when = at("H", 3)},
        {.copy = "Dglass2",
         .wishes = {"h_Dglass2"},
         .target = "baby2",
         .then = [this] { nuviGetsGlass(); },
         .when = at("H", 2)},
        {.copy = "Dtoy2",
         .wishes = {"h_Dtoy2"},
         .target = "baby2",
         .then = [this] { nuviGetsToy(); },
         .when = at("H", 2)},
    });
}

// The nanny carried, and the things given to her, the spoon included.
void Step2_Kinmuddle::nannyDrops() {
    // A spoon given to the nanny at place k, the spoon's frame telling what it holds.
    auto spoonOf = [this](int frameOfSpoon, int k) {
        // The test on dragObject() must stand before currentFrame(), since && stops at a null
        // pointer. The hand nanny5 and the frame both come from spoon(): after food1 the spoon is
        // on frame 2, so the row for m_Dfood1 can match and the one for n_Dfood2 cannot.
        return [this, frameOfSpoon, k] {
            return standsAt("N", k) && handOn("nanny5") && dragObject() &&
                   dragObject()->currentFrame() == frameOfSpoon;
        };
    };
    // The wish decides where the same copy may land: Dnanny goes to hitNanny3 for both n_nanny2
    // and n_nanny4, and the reaction tells the two apart. The spoon rows set atOpenBubble to false
    // because food1Spooned and food2Spooned have closed the bubble before the spoon is on the
    // pointer.
    addDrops({
        // The nanny carried.
        carriedTo("Dnanny", {"n_nanny1", "n_nanny6"}, "hitNanny2", [this] { nannyCarriedTo2(); }),
        carriedTo("Dnanny", {"n_nanny2", "n_nanny4"}, "hitNanny3", [this] { nannyCarriedTo3(); }),
        carriedTo("Dnanny", {"n_nanny3"}, "hitNanny4", [this] { nannyCarriedTo4(); }),
        carriedTo("Dnanny", {"n_nanny5"}, "hitNanny5", [this] { nannyCarriedTo5(); }),
        carriedTo("Dnanny", {"n_nanny7"}, "hitNanny7", [this] { nannyCarriedTo7(); }),
        // Things given to the nanny, the spoon included.
        {.copy = "Dphone",
         .wishes = {"n_Dphone"},
         .target = "nanny2",
         .then = [this] { nannyGetsPhone(); },
         .when = at("N", 2)},
        {.copy = "Drattle",
         .wishes = {"n_Drattle"},
         .target = "nanny3",
         .then =
             [this] {
                 // The wish moves to n_rufo2 at once, but the nanny doesn't ask for it here:
                 // cryStop posts it when the crying ends.
                 send("nanny3", "Drattle");
                 next("n_rufo2");
             },
         .when = at("N", 3)},
        {.copy = "Dphone",
         .wishes = {"n_Dphone1"},
         .target = "nanny5",
         .then = [this] { nannyGetsPhoneWithRufo(); },
         .when = at("N", 5)},
        {.copy = "Dspoon",
         .wishes = {"m_Dfood1"},
         .target = "nanny5",
         .then = [this] { fed("try_feed_food1"); },
         .when = spoonOf(2, 5),
         .atOpenBubble = false},
        {.copy = "Dspoon",
         .wishes = {"n_Dfood2"},
         .target = "nanny5",
         .then = [this] { fed("feed_food2"); },
         .when = spoonOf(3, 5),
         .atOpenBubble = false},
    });
}

// Rufo carried, and the things given to him in the high chair.
void Step2_Kinmuddle::rufoDrops() {
    // For n_rufo1 and n_rufo3 the target is the nanny herself, not a floor zone, which is why
    // their rows in propRows leave the zone empty and show the hand give_nanny3. The milk row
    // tests no place; its wish is set by nannyCarriedTo2, with the nanny at place 2.
    addDrops({
        // Rufo carried.
        carriedTo("Drufo", {"n_rufo1", "n_rufo3"}, "nanny3", [this] { rufoInNannysArms(); }),
        carriedTo("Drufo", {"n_rufo2"}, "hitRufo1", [this] { rufoOnFloor(); }),
        carriedTo("Drufo", {"m_rufo1"}, "hitRufoC", [this] { rufoInHighChair(); }),
        carriedTo("Drufo", {"m_rufo2"}, "hitRufo2", [this] { rufoOnPlayMat(); }),
        // Things given to Rufo in the high chair.
        {.copy = "Dbib",
         .wishes = {"n_Dbib"},
         .target = "chair.rufo",
         .then = [this] { rufoGetsBib(); },
         .when = at("N", 5)},
        {.copy = "Dmilk", .wishes = {"m_milk"}, .target = "chair.rufo", .then = [this] { rufoGetsMilk(); }},
        {.copy = "Dtoy1",
         .wishes = {"n_toy1"},
         .target = "chair.rufo",
         .then = [this] { rufoGetsToy(); },
         .when = at("N", 2)},
    });
}

// A pick or prop gate: the hand cursor shows that pose, the wish is set and its tap not spent yet.
std::function<bool()> Step2_Kinmuddle::handShows(const char* hand, const char* wish) {
    // The three tests run when the row is tried, not when the table is built. The lambda keeps the
    // bare pointers, so hand and wish must outlive the rows; string literals do.
    return [this, hand, wish] { return handOn(hand) && nextAction() == wish && !spent(); };
}

// The pick switch, first matching row.
void Step2_Kinmuddle::pickRows() {
    // The pick switch, first matching row.
    auto rufoHome = [this](const char* home, const char* label) {
        // Used where Rufo is lifted out of the nanny's arms: her clip is shown again in a pose
        // without him, and her waiting starts over. Like handShows it keeps pointers, so pass
        // literals.
        return [this, home, label] {
            show(home);
            send(home, label);
            restartWait(nanny());
        };
    };
    // Names repeat, so the place and the wish must tell the rows apart. With the nanny at place 3,
    // "rufo" is lifted from the crib for n_rufo1 but from her arms for n_rufo2. The rows hitRemote
    // and remote1 do the same thing, so a tap on either one lifts the second remote.
    addPicks({
        {.name = "remote"},
        {.name = "milk"},
        {.name = "toy1"},
        {.name = "toy2"},
        {.name = "rattle"},
        {.name = "bib"},
        {.name = "phone",
         .when =
             [this] {
                 // Place and wish must match as pairs: the nanny at place 5 with n_Dphone still
                 // set does not release the phone.
                 return (standsAt("N", 2) && wants("n_Dphone")) || (standsAt("N", 5) && wants("n_Dphone1"));
             }},
        {.name = "baby1", .when = at("H", 1, openAmong({"h_baby1"})), .copy = "Dbaby"},
        {.name = "baby2", .when = at("H", 2, openAmong({"h_baby2", "h_baby4"})), .copy = "Dbaby"},
        {.name = "baby3", .when = at("H", 3, openAmong({"h_baby3"})), .copy = "Dbaby"},
        {.name = "nanny1", .when = at("N", 1, openAmong({"n_nanny1"})), .copy = "Dnanny"},
        {.name = "nanny2", .when = at("N", 2, openAmong({"n_nanny2", "n_nanny7"})), .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, openAmong({"n_nanny3", "n_nanny5"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, openAmong({"n_nanny4"})), .copy = "Dnanny"},
        {.name = "nanny5",
         .wish = "click_nanny5",
         .when = at("N", 5, handShows("click_nanny5", "click_nanny5")),
         .tap = [this] { nannyTapped(); },
         .atOpenBubble = false},
        {.name = "nanny6", .when = at("N", 6, openAmong({"n_nanny6"})), .copy = "Dnanny"},
        {.name = "rufo",
         .when = at("N", 3, openAmong({"n_rufo1"})),
         .copy = "Drufo",
         .home = "crib",
         .picked =
             [this] {
                 // soundInc put the crib on its label rufo; frame 1 takes it off that label while
                 // he is on the pointer.
                 show("crib");
                 send("crib", 1);
             }},
        {.name = "rufo",
         .when = at("N", 3, openAmong({"n_rufo2"})),
         .copy = "Drufo",
         .home = "nanny3",
         .picked = rufoHome("nanny3", "normal")},
        {.name = "rufo",
         .when = at("N", 5, openAmong({"m_rufo1"})),
         .copy = "Drufo",
         .home = "nanny5",
         .picked = rufoHome("nanny5", "normal")},
        {.name = "rufo",
         .when = at("N", 2, openAmong({"m_rufo2"})),
         .copy = "Drufo",
         .home = "chair",
         .picked = [this] { rufoLeavesHighChair(); }},
        {.name = "rufo1", .when = at("N", 3, openAmong({"n_rufo3"})), .copy = "Drufo"},
        {.name = "hitTray",
         .when = handShows("click_tray", "click_tray"),
         .copy = "Dtray",
         .home = "nanny2",
         .picked = [this] { trayTapped(); }},
        {.name = "hitRemote",
         .when = handShows("remote2", "h_Dremote2"),
         .copy = "Dremote",
         .home = "remote1",
         .picked = [this] { input("hitRemote", false, false); }},
        {.name = "remote1",
         .when = handShows("remote2", "h_Dremote2"),
         .copy = "Dremote",
         .home = "remote1",
         .picked = [this] { input("hitRemote", false, false); }},
        {.name = "foodH1", .when = at("H", 2, openAmong({"h_DfoodH1"}))},
        {.name = "food1", .when = openAmong({"m_Dfood1"}), .tap = [this] { food1Spooned(); }},
        {.name = "food2", .when = openAmong({"n_Dfood2"}), .tap = [this] { food2Spooned(); }},
        {.name = "glass1", .when = at("H", 2, openAmong({"h_Dglass1"}))},
        {.name = "lemon",
         .when = at("H", 3, openAmong({"h_Dlemon"})),
         .copy = "",
         .home = "glass2",
         .picked = [this] { lemonPicked(); }},
        {.name = "glass2", .when = at("H", 2, openAmong({"h_Dglass2"}))},
        {.name = "hitToy1",
         .wish = "click_toy1",
         .when = handShows("click_toy1", "click_toy1"),
         .tap = [this] { toyTapped(); },
         .atOpenBubble = false},
    });
}

// What a pick prepares.
void Step2_Kinmuddle::propRows() {
    // The frame chosen for a carried copy depends on the wish, not just on the figure: Dnanny is
    // on frame 5 for n_nanny2, on 2 for n_nanny3 and on 3 for n_nanny5, where Rufo goes with her.
    // The hand names set here are the ones that drop rows may test with handOn.
    addProps({
        lifted("Dbaby", {"h_baby1", "h_baby3"}, 1, "drop_baby2", "hitBaby2", closes("hintH")),
        lifted("Dbaby", {"h_baby2"}, 1, "drop_baby3", "hitBaby3", closes("hintH")),
        lifted("Dbaby", {"h_baby4"}, 1, "drop_baby4", "hitBaby4", closes("hintH")),
        lifted("Dnanny", {"n_nanny1"}, 1, "drop_nanny2", "hitNanny2", closes("hintN")),
        lifted("Dnanny", {"n_nanny2"}, 5, "drop_nanny3", "hitNanny3", closes("hintN")),
        lifted("Dnanny", {"n_nanny3"}, 2, "drop_nanny4", "hitNanny4", closes("hintN")),
        lifted("Dnanny", {"n_nanny4"}, 2, "drop_nanny3", "hitNanny3", closes("hintN")),
        {.copy = "Dnanny",
         .wishes = {"n_nanny5"},
         .frame = 3,
         .hand = "drop_nanny5",
         .zone = "hitNanny5",
         .more = [this] { nannyTakesRufo(); }},
        lifted("Dnanny", {"n_nanny6"}, 4, "drop_nanny2", "hitNanny2", closes("hintN")),
        lifted("Dnanny", {"n_nanny7"}, 4, "drop_nanny7", "hitNanny7", closes("hintN")),
        {.copy = "Drufo",
         .hand = "-",
         .zone = "",
         .more =
             [this] {
                 // This row names no wish, unlike the five Drufo rows below it, because the
                 // silence doesn't depend on where he is going. The toy music needs a stop of its
                 // own beside rufoQuiet.
                 rufoQuiet();
                 stopEffect(S::SOUND_TOYMUSIC);
             }},
        {.copy = "Drufo", .wishes = {"n_rufo1"}, .frame = 1, .hand = "give_nanny3", .zone = ""},
        {.copy = "Drufo", .wishes = {"n_rufo2"}, .frame = 4, .hand = "drop_rufo1", .zone = "hitRufo1"},
        {.copy = "Drufo", .wishes = {"n_rufo3"}, .frame = 4, .hand = "give_nanny3", .zone = ""},
        lifted("Drufo", {"m_rufo1"}, 4, "drop_rufoC", "hitRufoC", closes("hintM")),
        lifted("Drufo", {"m_rufo2"}, 5, "drop_rufo2", "hitRufo2", closes("hintM")),
        {.copy = "Dremote", .wishes = {"h_Dremote2"}, .hand = "give_baby1", .zone = ""},
        {.copy = "DfoodH1", .wishes = {"h_DfoodH1"}, .hand = "drop_foodH2", .zone = "hitFoodH2"},
        {.copy = "Dbib", .wishes = {"n_Dbib"}, .hand = "give_rufoC", .zone = ""},
        {.copy = "Dglass1", .wishes = {"h_Dglass1"}, .hand = "drop_glass2", .zone = "hitGlass2"},
        {.copy = "Dlemon", .wishes = {"h_Dlemon"}, .hand = "-", .zone = ""},
        {.copy = "Dtoy1", .wishes = {"n_toy1"}, .hand = "give_rufoC", .zone = ""},
        {.copy = "Dtray",
         .hand = "drop_tray",
         .zone = "hitTray2",
         .when = handShows("click_tray", "click_tray")},
    });
}

// The rows' reactions, in the order of the rows.

void Step2_Kinmuddle::nuviFoodPlaced() {
    // The timer is started before next(), yet both happen in this one call, so the wish is n_Dbib
    // by the time the timer runs out.
    show("foodH2");
    send("baby2", "normal");
    startTimer("wishAnswered");
    next("n_Dbib");
}

// The depth is set after the glass is shown, to keep it in front of the table. next() comes before
// actionDoneH so that Nuvi's bubble is for h_baby2 and not for the glass just served.
void Step2_Kinmuddle::glassPlaced() {
    show("glass2");
    inFrontOf("glass2", "table1");
    send("baby2", "normal");
    next("h_baby2");
    actionDoneH();
}

void Step2_Kinmuddle::trayPlaced() {
    show("tray");
    send("nanny2", "normal");
    // The dishes come with the tray, long before the first of them is wished for in
    // rufoInHighChair. Until then the openAmong gates of their pick rows hold them back.
    for (const char* dish : {"foodH1", "food1", "food2"}) {
        show(dish);
        input(dish, true, false);
    }
    startTimer("wishAnswered");
    next("n_Dphone");
}

void Step2_Kinmuddle::nuviCarriedTo2() {
    // Must be read before next() overwrites the wish; the other reactions with a "first" follow
    // the same rule. Here h_baby1 leads to n_nanny5 and the nanny asks, while h_baby3 leads to
    // h_Dglass2 and Nuvi asks.
    const bool first = nextAction() == "h_baby1";
    nuviTo(2, 215, 221, 1, 1);
    send("baby2", "normal");
    if (first) {
        placeAt("hintN", 600, 176, 1, 1);
        send("nanny3", "normal_rufo");
        next("n_nanny5");
        postN();
    } else {
        next("h_Dglass2");
        actionDoneH();
    }
}

// Nuvi is put in front of the high chair, since place 3 is where she acts on Rufo with the lemon
// in feedLemon.
void Step2_Kinmuddle::nuviCarriedTo3() {
    nuviTo(3, 300, 216, 1, 1);
    send("baby3", "normal");
    inFrontOf("baby3", "chair");
    next("h_Dlemon");
    postH();
}

void Step2_Kinmuddle::nuviCarriedTo4() {
    nuviTo(4, 530, 211, 1, 1);
    send("baby4", "dance");
    playEffects("laugh");
    startTimer("wishAnswered");
    next("n_nanny7");
}

// Serves both remotes: h_Dremote leads to n_nanny1 and h_Dremote2 to n_nanny2. tvPoseTurns and
// tvPoseEnds read that new wish while the pose plays, so it must be set here and not at the end of
// the pose.
void Step2_Kinmuddle::nuviGetsRemote() {
    const bool first = nextAction() == "h_Dremote";
    send("baby1", "Dremote");
    next(first ? "n_nanny1" : "n_nanny2");
}

void Step2_Kinmuddle::nuviGetsGlass() {
    send("nanny6", "tense_face");
    show("phone");
    send("phone", 1);
    playEffects("juice");
    send("baby2", "Dglass2");
    next("n_nanny6");
}

void Step2_Kinmuddle::nuviGetsToy() {
    send("baby2", "Dtoy2");
    // Rufo may still be drinking or laughing, as rufoGetsMilk lets Nuvi ask for her toy before
    // milkDone. With chair.rufo on "milk" or "laugh" only the wish is set and no timer starts
    // here. The chair's own label is tested first, so the clip inside it is asked only when he
    // sits there.
    if (labelIs("chair", "rufo") && labelIs("chair.rufo", "normal")) startTimer("wishAnswered");
    next("n_toy1");
}

// n_nanny1 brings her in with the tray, to be tapped next; n_nanny6 brings her back from the
// corner, and the next wish is Rufo's, so his bubble is moved and not hers.
void Step2_Kinmuddle::nannyCarriedTo2() {
    const bool first = nextAction() == "n_nanny1";
    nannyTo(2, 340, 126, 1, 1);
    if (first) {
        send("nanny2", "normal_tray");
        next("click_tray");
        postN();
    } else {
        send("nanny2", "normal");
        placeAt("hintM", 390, 388, 1,
                -1); // the nanny stands over the high chair: under it, clear of her face
        startTimer("wishAnswered");
        next("m_milk");
    }
}

// Coming from place 2 (n_nanny2) she is tense over the crying and wants Rufo from the crib,
// n_rufo1. Coming from place 4 (n_nanny4) she is calm and wants him from the floor, n_rufo3.
void Step2_Kinmuddle::nannyCarriedTo3() {
    const bool first = nextAction() == "n_nanny2";
    nannyTo(3, 600, 176, 1, 1, true);
    send("nanny3", first ? "tense" : "normal");
    next(first ? "n_rufo1" : "n_rufo3");
    if (first)
        askCalm(nanny());
    else
        postN();
}

void Step2_Kinmuddle::nannyCarriedTo4() {
    nannyTo(4, 390, 146, 1, 1);
    send("nanny4", "normal");
    startTimer("wishAnswered");
    next("n_nanny4");
}

// The nanny carries Rufo to the table, but the next wish, m_rufo1, is his, so the request goes to
// rufo() and hintM is the bubble placed.
void Step2_Kinmuddle::nannyCarriedTo5() {
    nannyTo(5, 445, 221, 1, 1);
    send("nanny5", "normal_rufo");
    placeAt("hintM", 493, 378, 1, -1); // under her, its tail up at Rufo in her arms
    next("m_rufo1");
    request(rufo());
}

// The last served wish. Taps are held and n_stool is a wish that no row in these tables names, so
// nothing more can be picked or dropped through them; nannyFall then plays the end and starts the
// happy scene.
void Step2_Kinmuddle::nannyCarriedTo7() {
    showPlace("N", 7);
    send("nanny7", "normal");
    playEffects("stopLaugh");
    stopEffect(S::SOUND_LAUGHM);
    send("baby4", "think");
    say("hintH", "think1");
    startTimer("wishAnswered");
    holdTaps(true);
    lastWishServed();
    next("n_stool");
}

// The nanny's call is Nuvi's chance to tease: the wish passes to her as h_Dremote2, and the rows
// for it want the hand remote2 on top of the wish.
void Step2_Kinmuddle::nannyGetsPhone() {
    send("nanny2", "Dphone");
    stopEffect(S::SOUND_PHONE);
    placeAt("hintH", 440, 191, 1, 1);
    send("baby1", "think2");
    say("hintH", "tease");
    next("h_Dremote2");
}

void Step2_Kinmuddle::nannyGetsPhoneWithRufo() {
    send("nanny5", "Dphone");
    stopEffect(S::SOUND_PHONE);
    startTimer("wishAnswered");
    next("click_nanny5");
}

// For n_rufo1 this also undoes what the second remote did: the television goes back to frame 1,
// sound1 is hidden, and the remote returns in place of remote1. Rufo goes on crying until the
// rattle. For n_rufo3 he is quiet and the turn passes to Nuvi.
void Step2_Kinmuddle::rufoInNannysArms() {
    const bool first = nextAction() == "n_rufo1";
    placeAt("hintN", 600, 176, 1, 1);
    if (first) {
        send("nanny3", "rufo_cry");
        rufoQuiet();
        playEffects("rufoCry");
        send("tv", 1);
        hide("sound1");
        hide("remote1");
        show("remote");
        send("baby1", "normal");
        next("n_Drattle");
        askCalm(nanny());
    } else {
        send("nanny3", "normal_rufo");
        send("baby1", "normal");
        placeAt("hintH", 440, 191, 1, 1);
        next("h_baby1");
        postH();
    }
}

void Step2_Kinmuddle::rufoOnFloor() {
    show("rufo1");
    // Needed for later: the pick row rufo1 lifts him from the floor for n_rufo3, two wishes after
    // this one.
    input("rufo1", true, false);
    rufoQuiet();
    playEffects("rufoNormal");
    placeAt("hintN", 600, 176, 1, 1);
    send("nanny3", "normal");
    startTimer("wishAnswered");
    next("n_nanny3");
}

void Step2_Kinmuddle::rufoInHighChair() {
    placeAt("hintM", 352, 234, 1, 1); // over Rufo in the high chair, left of the nanny's face
    // The chair must be on its label rufo before chair.rufo is given a pose, because that clip
    // sits inside the chair. Other methods that seat him keep the same order.
    send("chair", "rufo");
    send("chair.rufo", "normal");
    send("baby2", "normal");
    send("nanny5", "normal");
    next("h_DfoodH1");
    postH();
}

void Step2_Kinmuddle::rufoOnPlayMat() {
    show("rufo2");
    input("rufo2", true, false);
    send("rufo2", "music_toy1");
    playEffects("toy1Music");
    send("baby2", "normal");
    show("toy2");
    next("h_baby4");
    actionDoneH();
}

void Step2_Kinmuddle::rufoGetsBib() {
    send("nanny5", "normal");
    send("chair.rufo", "normal_bib");
    rufoQuiet();
    next("m_Dfood1");
    request(rufo());
}

// Nuvi's next wish, h_Dtoy2, is raised while Rufo still drinks. The two run side by side until
// milkDone, which is why nuviGetsToy looks at his pose.
void Step2_Kinmuddle::rufoGetsMilk() {
    send("nanny2", "normal");
    send("chair.rufo", "milk");
    rufoQuiet();
    playEffects("milk");
    send("baby2", "normal");
    next("h_Dtoy2");
    actionDoneH();
}

// next() comes first, so click_toy1 is already the wish when gaveToy1 starts the timer.
void Step2_Kinmuddle::rufoGetsToy() {
    send("nanny2", "normal");
    rufoQuiet();
    next("click_toy1");
    gaveToy1();
}

// She gives up place 5 at the tap, but place 6 is set only in reachedCorner, when her walk ends.
// h_Dglass1 is set here and Nuvi asks for it there.
void Step2_Kinmuddle::nannyTapped() {
    hide("nanny5");
    mc("nanny5").mouseEnabled = false;
    setPlaceFlag("N", 5, false);
    show("nanny6");
    send("nanny6", "go_corner");
    playEffects("disappear");
    next("h_Dglass1");
}

// Does the work of rufoHome for the chair, and also sets Rufo's counter loopCntM back to 0.
void Step2_Kinmuddle::rufoLeavesHighChair() {
    // He is set down from the high chair: his pose first, then the empty chair.
    show("chair");
    send("chair", 1);
    restartWait(nanny());
    loopCntM = 0;
}

// Lifting the tray doesn't advance the wish; trayPlaced does that once the tray is down. The tap
// area is switched off so that it takes no second tap meanwhile.
void Step2_Kinmuddle::trayTapped() {
    input("hitTray", false, false);
    show("nanny2");
    send("nanny2", "normal");
    restartWait(nanny());
}

// The first half of a spoonful: taps are held from here until spoon() lets them go, so nothing
// else can be picked while the bowl's clip plays. The wish stays m_Dfood1, because it is met only
// when the spoon reaches the nanny in fed().
void Step2_Kinmuddle::food1Spooned() {
    close("hintM");
    pointHand(1);
    send("food1", 2);
    send("chair.rufo", "normal_bib");
    for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
        stopEffect(id);
    holdTaps(true);
}

// The same as for the first bowl, but the wish n_Dfood2 is the nanny's, so her bubble closes and
// her pose is reset instead of Rufo's.
void Step2_Kinmuddle::food2Spooned() {
    close("hintN");
    pointHand(1);
    send("food2", 2);
    send("nanny5", "normal");
    holdTaps(true);
}

void Step2_Kinmuddle::lemonPicked() {
    input("lemon", false, false);
    show("glass2");
    send("glass2", 2);
}

// The tap is answered with music and the wish m_rufo2, but without a bubble; toy1Done makes Rufo's
// request later.
void Step2_Kinmuddle::toyTapped() {
    input("hitToy1", false, false);
    send("chair.rufo", "music_toy1");
    playEffects("toy1Music");
    next("m_rufo2");
}

// Takes the place of the plain closes("hintN") of the other nanny rows: Rufo is in her arms, so
// his four sounds must stop too when she is lifted.
void Step2_Kinmuddle::nannyTakesRufo() {
    for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
        stopEffect(id);
    close("hintN");
}

// The spoon that a bowl has filled comes onto the pointer by itself; it has no home.
void Step2_Kinmuddle::spoon(const char* bowl, int frameOfSpoon, double x, double y) {
    // Ends the hold that the tapped bowl began. carry() must come before the dragObject() lines,
    // which use its result directly. The frame given here is what the drop rows check, 2 for food1
    // and 3 for food2, and the hand nanny5 is their other condition.
    holdTaps(false);
    send("nanny5", "normal");
    send(bowl, 3);
    carry("Dspoon");
    dragObject()->gotoAndStop(frameOfSpoon);
    dragObject()->x = x;
    dragObject()->y = y;
    pointHand("nanny5");
}

// The table and the chair are hidden while the feeding pose plays, and feedFood1 or feedFood2
// shows them again. The pose is compared as a std::string, by its text and not its address:
// "try_feed_food1" leads to n_Dfood2, "feed_food2" to n_Dphone1.
void Step2_Kinmuddle::fed(const char* pose) {
    calm(nanny());
    hide("table1");
    hide("chair");
    send("nanny5", pose);
    next(std::string(pose) == "feed_food2" ? "n_Dphone1" : "n_Dfood2");
}

// The callbacks, in story order.

void Step2_Kinmuddle::nanny1Came() {
    // The wish n_nanny1 has been set since the remote was given. Only now, with place 1 set and
    // her input on, can its pick row match, so her bubble waits until here.
    stopEffect(S::SOUND_DISAPPEAR);
    placeAt("hintN", 680, 126, 1, 1);
    place("N", 1);
    input("nanny1", true, false);
    actionDoneN();
}

void Step2_Kinmuddle::soundInc() {
    show("remote1");
    send("baby1", "finger_in_ear");
    calm(nuvi());
    send("crib", "rufo");
    send("crib.rufo", "cry_new");
    rufoQuiet();
    playEffects("rufoCry");
    show("phone");
    send("phone", 1);
    send("nanny2", "tense");
    askCalm(nanny());
}

void Step2_Kinmuddle::gaveRattle() {
    startTimer("rattleFalls");
}

// Posts n_rufo2, which the rattle's drop row set earlier.
void Step2_Kinmuddle::cryStop() {
    send("nanny3", "normal_rufo");
    stopEffect(S::SOUND_CRYM);
    postN();
}

void Step2_Kinmuddle::baby1Teased() {
    send("baby1", "laugh");
    playEffects("laugh");
    startHappy();
}

// One half of an exchange: Nuvi's say_ok pose here is answered in baby1OK, which returns her to
// normal and lets the nanny go on. No wish changes in either.
void Step2_Kinmuddle::badManner() {
    send("nanny4", "normal");
    send("baby1", "say_ok");
    send("rufo1", "look_table");
}

void Step2_Kinmuddle::baby1OK() {
    send("baby1", "normal");
    calm(nuvi());
    send("nanny4", "shock");
}

void Step2_Kinmuddle::spoonFood1() {
    spoon("food1", 2, 350, 319);
}

// Brings back the table and the chair that fed() hid, sets the bowl to frame 4 and starts the
// timer; the wish n_Dfood2 was set in fed().
void Step2_Kinmuddle::feedFood1() {
    show("chair");
    show("table1");
    send("chair", "rufo");
    send("chair.rufo", "normal_messy");
    send("nanny5", "normal");
    send("food1", 4);
    startTimer("wishAnswered");
}

void Step2_Kinmuddle::willowDone() {
    behind("chair", "nanny5");
    send("chair", "rufo");
    send("chair.rufo", "normal_messy");
    send("nanny5", "say_naughty");
    hide("table1");
}

void Step2_Kinmuddle::spoonFood2() {
    spoon("food2", 3, 355, 295);
}

// Like feedFood1 for the other bowl, but it ends in actionDoneN instead of the timer, with
// n_Dphone1 as the nanny's wish.
void Step2_Kinmuddle::feedFood2() {
    show("chair");
    show("table1");
    send("chair", "rufo");
    send("chair.rufo", "normal_messy");
    send("nanny5", "normal");
    send("food2", 4);
    actionDoneN();
}

// Completes the walk that nannyTapped began: place 6 and her input are set only now, so n_nanny6
// can be picked later. The depths are then arranged with Nuvi behind the table and the tray in
// front of it, and Nuvi asks for the glass.
void Step2_Kinmuddle::reachedCorner() {
    placeAt("hintN", 680, 111, 1, 1);
    place("N", 6);
    input("nanny6", true, false);
    send("nanny6", "Dphone");
    send("baby2", "normal");
    stopEffect(S::SOUND_EAT);
    show("foodH2");
    send("foodH2", 2);
    behind("baby2", "table1");
    inFrontOf("tray", "table1");
    actionDoneH();
}

// The chair is hidden for the length of the feed_lemon pose and comes back in feedLemon.
void Step2_Kinmuddle::lookNanny6() {
    hide("chair");
    send("baby3", "feed_lemon");
}

void Step2_Kinmuddle::feedLemon() {
    show("chair");
    send("baby3", "laugh_little");
    playEffects("laugh");
    // The chair was only hidden, so it is still on its label rufo and his pose can be set without
    // sending the chair there again.
    send("chair.rufo", "cry_bib");
    rufoQuiet();
    playEffects("rufoCry");
    startHappy();
}

void Step2_Kinmuddle::badManner2() {
    send("nanny2", "normal");
    send("baby2", "say_sorry");
}

// Ends the scolding begun in badManner2 and hands the turn to Rufo, whose wish m_milk was set when
// the nanny was carried back to place 2.
void Step2_Kinmuddle::baby2Sorry() {
    send("nanny2", "normal");
    send("baby2", "normal");
    restartWait(nuvi());
    request(rufo());
}

void Step2_Kinmuddle::milkDone() {
    show("milk");
    show("bib");
    stopEffect(S::SOUND_MILK);
    // Both the bottle on the stage and its carried copy go to frame 2, so that the two keep the
    // same look.
    send("milk", 2);
    send("Dmilk", 2);
    send("chair", "rufo");
    send("chair.rufo", "laugh");
    rufoQuiet();
    playEffects("rufoLaugh");
    startHappy();
}

// Called straight from rufoGetsToy, after click_toy1 has been set; the timer started here
// therefore belongs to that wish.
void Step2_Kinmuddle::gaveToy1() {
    send("nanny2", "normal");
    show("chair");
    send("chair", "rufo");
    send("chair.rufo", "normal_toy1");
    startTimer("wishAnswered");
}

void Step2_Kinmuddle::toy1Done() {
    request(rufo());
}

// The end of the fall: the fall sound and the toy music stop before the laughter of both children
// starts, and rufoQuiet clears Rufo's earlier sounds first.
void Step2_Kinmuddle::nannyFall() {
    show("toy1");
    show("baby4");
    send("rufo2", "laugh");
    send("baby4", "laugh");
    for (int id : {S::SOUND_FALLN, S::SOUND_TOYMUSIC})
        stopEffect(id);
    rufoQuiet();
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
    loopCnt = 0;
}

// The television pose reads the open wish: the first remote turns the set on and brings the nanny in,
// the second makes it loud.
void Step2_Kinmuddle::tvPoseTurns() {
    // With a wish other than these two, neither branch runs and the television stays as it is.
    if (nextAction() == "n_nanny1")
        send("tv", 2);
    else if (nextAction() == "n_nanny2")
        show("sound1");
}

void Step2_Kinmuddle::tvPoseEnds() {
    // After the first remote the nanny is not there yet, so a timer brings her in. After the
    // second she already stands at place 2, and soundInc can follow directly.
    if (nextAction() == "n_nanny1") {
        startTimer("nannyComesIn");
        send("baby1", "see_tv");
    } else if (nextAction() == "n_nanny2") {
        soundInc();
    }
}

} // namespace cw::kinmuddle
