// Level 1's wish chain: the drop tests, the pick-and-tap switch and the pick preparations as rows, and
// the clip callbacks that post the next wish, in story order.

#include "Step1_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;
using W = std::vector<std::string>;

} // namespace

// The rows are tried in the order they are added, so the order of these calls is part of the
// behaviour. Each row's lambda captures this, so the step has to outlive its rows. The story
// itself is not in this order: it runs through next(), where each reaction names the wish that
// enables the following row. It starts n_nanny1, n_rufo1, n_DcolorTray, n_nanny2 and ends at
// n_nanny14.
void Step1_Kinmuddle::chain() {
    zoneDrops();
    nuviDrops();
    nannyDrops();
    rufoDrops();
    pickRows();
    tapRows();
    propRows();
}

// The drop tests, in the order of a tap: the zone drops first, then Nuvi, the nanny and Rufo
// carried and the things given to them.
void Step1_Kinmuddle::zoneDrops() {
    // A drop needs the open wish, the right target and the character at the right place; at("N",
    // 2) asks for the nanny at place 2. The two Dmilk rows share copy and place and differ by wish
    // alone: n_milk1 goes into the steamer, n_milk2 to Rufo in the crib.
    addDrops({
        {.copy = "Dtable",
         .wishes = {"h_table1"},
         .target = "hitTable2",
         .then = [this] { tableSetDown(); },
         .when = at("H", 1)},
        {.copy = "DdirtyNappy",
         .wishes = {"n_Dnappy"},
         .target = "hitDustbin",
         .then = [this] { nappyBinned(); },
         .when = at("N", 2)},
        {.copy = "Dpant",
         .wishes = {"n_pant"},
         .target = "hitPant",
         .then = [this] { pantPutBack(); },
         .when = at("N", 2)},
        {.copy = "Dmilk",
         .wishes = {"n_milk1"},
         .target = "steamer.hitSteamer",
         .then = [this] { milkInSteamer(); },
         .when = at("N", 2)},
        {.copy = "Dmilk",
         .wishes = {"n_milk2"},
         .target = "hitRufoC",
         .then = [this] { rufoGivenMilk(); },
         .when = at("N", 2)},
        {.copy = "Dbola1",
         .wishes = {"n_bola"},
         .target = "hitDustbin",
         .then = [this] { bolaBinned(); },
         .when = at("N", 1)},
    });
}

// Nuvi carried, and the things given to her.
void Step1_Kinmuddle::nuviDrops() {
    // Things are dropped on the instance of the place where Nuvi is, so the digit in a babyN
    // target follows her place, even when the wish is the nanny's: n_paper is checked at nanny
    // place 4 yet lands on baby2. Dplane1 serves twice, for h_Dplane1 at baby2 and for h_Dplane3
    // at baby4.
    addDrops({
        // Nuvi carried.
        carriedTo("Dbaby", {"h_baby1", "h_baby5"}, "hitBaby2", [this] { nuviCarriedTo2(); }),
        carriedTo("Dbaby", {"h_baby4"}, "hitBaby3", [this] { nuviCarriedTo3(); }),
        carriedTo("Dbaby", {"h_baby7"}, "hitBaby4", [this] { nuviCarriedTo4(); }),
        carriedTo("Dbaby", {"h_baby8"}, "hitBaby5", [this] { nuviCarriedTo5(); }),
        carriedTo("Dbaby", {"h_baby9"}, "hitBaby6", [this] { nuviCarriedTo6(); }),
        // Things given to Nuvi.
        {.copy = "Dpaper",
         .wishes = {"h_paper1"},
         .target = "baby2",
         .then = [this] { nuviGetsPaper(); },
         .when = at("H", 2)},
        {.copy = "Dpaper",
         .wishes = {"n_paper"},
         .target = "baby2",
         .then = [this] { nannyHandsPaper(); },
         .when = at("N", 4)},
        {.copy = "Dpencil",
         .wishes = {"h_Dpencil"},
         .target = "baby2",
         .then = [this] { nuviGetsPencil(); },
         .when = at("H", 2)},
        {.copy = "Dplane1",
         .wishes = {"h_Dplane1"},
         .target = "baby2",
         .then = [this] { nuviGetsPlane1(); },
         .when = at("H", 2)},
        {.copy = "Dplane2",
         .wishes = {"h_Dplane2"},
         .target = "baby2",
         .then = [this] { nuviGetsPlane2(); },
         .when = at("H", 2)},
        {.copy = "Dplane1",
         .wishes = {"h_Dplane3"},
         .target = "baby4",
         .then = [this] { nuviGetsPlaneBack(); },
         .when = at("H", 4)},
        {.copy = "Dapple",
         .wishes = {"n_apple"},
         .target = "baby5",
         .then = [this] { nuviGetsApple(); },
         .when = at("N", 1)},
        {.copy = "Dcomic",
         .wishes = {"n_comic"},
         .target = "baby6",
         .then = [this] { nuviGetsComic(); },
         .when = at("N", 2)},
    });
}

// The nanny carried, and the things given to her.
void Step1_Kinmuddle::nannyDrops() {
    // The number in a wish is not the number of the place: n_nanny2 leads to hitNanny3 and
    // n_nanny3 to hitNanny1. Wishes that share a zone also share a reaction, which then has to
    // tell them apart by nextAction().
    addDrops({
        // The nanny carried.
        carriedTo("Dnanny", {"n_nanny1", "n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"}, "hitNanny2",
                  [this] { nannyCarriedTo2(); }),
        carriedTo("Dnanny", {"n_nanny2"}, "hitNanny3", [this] { nannyCarriedTo3(); }),
        carriedTo("Dnanny", {"n_nanny3", "n_nanny12"}, "hitNanny1", [this] { nannyCarriedTo1(); }),
        carriedTo("Dnanny", {"n_nanny4"}, "hitNanny4", [this] { nannyCarriedTo4(); }),
        carriedTo("Dnanny", {"n_nanny7", "n_nanny14"}, "hitNanny5", [this] { nannyCarriedTo5(); }),
        carriedTo("Dnanny", {"n_nanny9"}, "hitNanny6", [this] { nannyCarriedTo6(); }),
        // Things given to the nanny.
        {.copy = "DcolorTray",
         .wishes = {"n_DcolorTray"},
         .target = "nanny2",
         .then = [this] { nannyGetsColorTray(); },
         .when = at("N", 2)},
        {.copy = "Dtissue",
         .wishes = {"n_tissue"},
         .target = "nanny2",
         .then = [this] { nannyGetsTissue(); },
         .when = at("N", 2)},
        {.copy = "Dpowder",
         .wishes = {"n_powder"},
         .target = "nanny2",
         .then = [this] { nannyGetsPowder(); },
         .when = at("N", 2)},
        {.copy = "Dnew_nappy",
         .wishes = {"n_Ndiaper"},
         .target = "nanny2",
         .then = [this] { nannyGetsNappy(); },
         .when = at("N", 2)},
        {.copy = "Dmagazine",
         .wishes = {"n_magazine"},
         .target = "nanny6",
         .then = [this] { nannyGetsMagazine(); },
         .when = at("N", 6)},
        {.copy = "Dremote",
         .wishes = {"n_remote"},
         .target = "nanny6",
         .then = [this] { nannyGetsRemote(); },
         .when = at("N", 6)},
        {.copy = "Dnapkin",
         .wishes = {"n_napkin"},
         .target = "nanny2",
         .then = [this] { nannyGetsNapkin(); },
         .when = at("N", 2)},
        {.copy = "Drattle",
         .wishes = {"n_rattle"},
         .target = "nanny2",
         .then = [this] { nannyGetsRattle(); },
         .when = at("N", 2)},
    });
}

// Rufo carried.
void Step1_Kinmuddle::rufoDrops() {
    // The crib takes Rufo twice, for n_rufo1 and n_rufo3, and rufoLaidInCrib separates the two.
    // For n_rufo2 the target is the nanny herself, not a hit area.
    addDrops({
        // Rufo carried.
        carriedTo("Drufo", {"n_rufo1", "n_rufo3"}, "hitRufoC", [this] { rufoLaidInCrib(); }),
        carriedTo("Drufo", {"n_rufo2"}, "nanny2", [this] { rufoInNannysArms(); }),
    });
}

// The pick-and-tap switch, first matching row: the picks, then the taps.
void Step1_Kinmuddle::pickRows() {
    // The pick-and-tap switch, first matching row.
    addPicks({
        {.name = "colorTray"},
        {.name = "rattle"},
        {.name = "magazine"},
        {.name = "remote"},
        {.name = "table"},
        {.name = "powder"},
        {.name = "new_nappy"},
        {.name = "napkin"},
        {.name = "paper", .when = openAmong({"h_paper1", "n_paper"})},
        {.name = "bola1", .when = at("N", 1, openAmong({"n_bola"}))},
        {.name = "baby1", .when = at("H", 1, openAmong({"h_baby1"})), .copy = "Dbaby"},
        {.name = "baby2",
         .when =
             at("H", 2,
                [this] { return wants("h_baby4") || (wants("h_baby7") && hintShows("hintH", "h_baby7")); }),
         .copy = "Dbaby"},
        {.name = "baby3", .when = at("H", 3, openAmong({"h_baby5"})), .copy = "Dbaby"},
        {.name = "baby5", .when = at("H", 5, openAmong({"h_baby9"})), .copy = "Dbaby"},
        {.name = "baby6", .when = at("H", 6, openAmong({"h_baby8"})), .copy = "Dbaby"},
        {.name = "nanny1",
         .when = at("N", 1, openAmong({"n_nanny1", "n_nanny4", "n_nanny13"})),
         .copy = "Dnanny"},
        {.name = "nanny2",
         .when = at("N", 2, openAmong({"n_nanny2", "n_nanny7", "n_nanny9", "n_nanny12", "n_nanny14"})),
         .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, openAmong({"n_nanny3"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, openAmong({"n_nanny5"})), .copy = "Dnanny"},
        {.name = "nanny5", .when = at("N", 5, openAmong({"n_nanny8"})), .copy = "Dnanny"},
        {.name = "nanny6", .when = at("N", 6, openAmong({"n_nanny10"})), .copy = "Dnanny"},
        {.name = "rufo",
         .when = at("N", 2, openAmong({"n_rufo1", "n_rufo3"})),
         .copy = "Drufo",
         .home = "nanny2",
         .picked =
             [this] {
                 // Only Rufo leaves; the nanny who held him stays visible. Sending her to "normal"
                 // takes him out of her arms, so he is not seen there and under the hand at once.
                 show("nanny2");
                 send("nanny2", "normal");
             }},
        {.name = "rufo",
         .when = at("N", 2, openAmong({"n_rufo2"})),
         .copy = "Drufo",
         .home = "crib",
         .picked =
             [this] {
                 // Frame 1 replaces the "rufo" label the crib was given when he was laid in it, so
                 // he is not seen in the crib while being carried.
                 show("crib");
                 send("crib", 1);
             }},
        {.name = "dirtyNappy",
         .when = at("N", 2, openAmong({"n_Dnappy"})),
         .copy = "",
         .home = "nanny2",
         .picked =
             [this] {
                 show("nanny2");
                 send("nanny2", "normal_sit");
             }},
        {.name = "pant",
         .when = at("N", 2, openAmong({"n_pant"})),
         .copy = "",
         .home = "crib.rufo",
         .picked = [this] { pantPicked(); }},
        {.name = "pencil", .when = at("H", 2, openAmong({"h_Dpencil"}))},
        {.name = "tissue", .when = at("N", 2, openAmong({"n_tissue"}))},
        {.name = "plane1", .when = at("H", 2, openAmong({"h_Dplane1"}))},
        {.name = "plane2", .when = at("H", 2, openAmong({"h_Dplane2"}))},
        {.name = "plane",
         .when = at("H", 4, openAmong({"h_Dplane3"})),
         .copy = "Dplane1",
         .home = "crib.plane"},
        {.name = "milk",
         .when = at("N", 2, [this] { return wants("n_milk1") && hintShows("hintN", "n_milk1"); })},
        {.name = "milk",
         .when = at("N", 2, openAmong({"n_milk2"})),
         .copy = "",
         .home = "steamer",
         .picked = [this] { milkTakenFromSteamer(); }},
        {.name = "apple", .when = at("N", 1, openAmong({"n_apple"}))},
        {.name = "comic", .when = at("N", 2, openAmong({"n_comic"}))},
    });
}

// One instance can answer several wishes, so the wish in the row decides: baby2 serves h_baby2,
// h_baby3 and h_baby6, and the bath serves the nanny's n_bath1 or Nuvi's h_bath1. For h_baby2 the
// bubble must also show that wish, so a tap during her thinking does not colour the dress.
void Step1_Kinmuddle::tapRows() {
    addPicks({
        // Taps that serve without a copy.
        {.name = "color", .wish = "h_color", .when = at("H", 2), .tap = [this] { colorTapped(); }},
        {.name = "baby2",
         .wish = "h_baby2",
         .when = at("H", 2, [this] { return hintShows("hintH", "h_baby2"); }),
         .tap = [this] { dressColoured(); }},
        {.name = "baby2", .wish = "h_baby3", .when = at("H", 2), .tap = [this] { paperColoured(); }},
        {.name = "baby2", .wish = "h_baby6", .when = at("H", 2), .tap = [this] { planeMade(); }},
        {.name = "bath", .wish = "n_bath1", .when = at("N", 2), .tap = [this] { nannyOpensBath(); }},
        {.name = "bath", .wish = "h_bath1", .when = at("H", 2), .tap = [this] { nuviOpensBath(); }},
        {.name = "nanny2", .wish = "n_nanny6", .when = at("N", 2), .tap = [this] { nappyRemoved(); }},
        {.name = "nanny2", .wish = "n_nanny11", .when = at("N", 2), .tap = [this] { rufoPampered(); }},
        {.name = "steamer", .wish = "n_steamer", .when = at("N", 2), .tap = [this] { steamerPoured(); }},
    });
}

// What a pick prepares.
void Step1_Kinmuddle::propRows() {
    // Kept by value in the n_nanny1 row below, because this local is gone by the time the pick
    // happens.
    auto stopsRufo = [this] {
        for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
            stopEffect(id);
    };
    // Builds the preparation for Nuvi leaving place 2, where nuviCarriedTo2 had hidden table1: the
    // table comes back as she is lifted. The inner lambda keeps only the pointer to the name, so
    // it must be passed a string literal or something that lives as long.
    auto closesShowing = [this](const char* shown) {
        return [this, shown] {
            close("hintH");
            show(shown);
        };
    };
    // The zone of each carried Nuvi or nanny row has to agree with the target of the drop row for
    // the same wish: h_baby4 has hitBaby3 in both, n_nanny14 has hitNanny5 in both. Change one and
    // the other must follow, or the zone prepared is not the one tested. The Drufo row without a
    // wish carries what does not depend on the wish, the quieting; the three after it differ in
    // frame, hand and zone.
    addProps({
        lifted("Dbaby", {"h_baby1"}, 1, "drop_baby2", "hitBaby2", closes("hintH")),
        lifted("Dbaby", {"h_baby4"}, 2, "drop_baby3", "hitBaby3", closesShowing("table1")),
        lifted("Dbaby", {"h_baby5"}, 3, "drop_baby2", "hitBaby2", closes("hintH")),
        lifted("Dbaby", {"h_baby7"}, 4, "drop_baby4", "hitBaby4", closesShowing("table1")),
        lifted("Dbaby", {"h_baby8"}, 4, "drop_baby5", "hitBaby5", closes("hintH")),
        lifted("Dbaby", {"h_baby9"}, 4, "drop_baby6", "hitBaby6", closes("hintH")),
        {.copy = "Dnanny",
         .wishes = {"n_nanny1"},
         .frame = 2,
         .hand = "drop_nanny2",
         .zone = "hitNanny2",
         .more =
             [this, stopsRufo] {
                 close("hintN");
                 stopsRufo();
             }},
        lifted("Dnanny", {"n_nanny2"}, 3, "drop_nanny3", "hitNanny3", closes("hintN")),
        lifted("Dnanny", {"n_nanny3", "n_nanny12"}, 1, "drop_nanny1", "hitNanny1", closes("hintN")),
        lifted("Dnanny", {"n_nanny4"}, 1, "drop_nanny4", "hitNanny4", closes("hintN")),
        lifted("Dnanny", {"n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"}, 1, "drop_nanny2", "hitNanny2",
               closes("hintN")),
        lifted("Dnanny", {"n_nanny7"}, 4, "drop_nanny5", "hitNanny5", closes("hintN")),
        lifted("Dnanny", {"n_nanny9"}, 1, "drop_nanny6", "hitNanny6", closes("hintN")),
        lifted("Dnanny", {"n_nanny14"}, 1, "drop_nanny5", "hitNanny5", closes("hintN")),
        {.copy = "Drufo", .hand = "-", .zone = "", .more = [this] { rufoQuiet(); }},
        {.copy = "Drufo", .wishes = {"n_rufo1"}, .frame = 1, .hand = "drop_rufoC", .zone = "hitRufoC"},
        {.copy = "Drufo", .wishes = {"n_rufo2"}, .frame = 2, .hand = "drop_rufo", .zone = ""},
        {.copy = "Drufo", .wishes = {"n_rufo3"}, .frame = 3, .hand = "drop_rufoC", .zone = "hitRufoC"},
        {.copy = "Dtable",
         .wishes = {"h_table1"},
         .hand = "drop_table2",
         .zone = "hitTable2",
         .more =
             [this] {
                 // The table stays behind as a faint image at 0.4 alpha while its copy is carried;
                 // tableSetDown puts the alpha back to 1.
                 show("table1");
                 child("table1").alpha = 0.4;
             }},
        {.copy = "DdirtyNappy", .wishes = {"n_Dnappy"}, .hand = "drop_dust", .zone = "hitDustbin"},
        {.copy = "Dbola1", .wishes = {"n_bola"}, .hand = "drop_dust", .zone = "hitDustbin"},
        {.copy = "Dpant", .wishes = {"n_pant"}, .hand = "drop_pant", .zone = "hitPant"},
        {.copy = "Dmilk",
         .wishes = {"n_milk1"},
         .hand = "drop_milk2",
         .zone = "steamer.hitSteamer",
         .when = [this] { return hintShows("hintN", "n_milk1"); }},
        {.copy = "Dmilk", .wishes = {"n_milk2"}, .frame = 3, .hand = "give_rufo", .zone = "hitRufoC"},
        {.copy = "Dcomic", .wishes = {"n_comic"}, .hand = "give_comic", .zone = ""},
        {.copy = "Dapple", .wishes = {"n_apple"}, .hand = "give_baby5", .zone = ""},
        // The paper goes to Nuvi, for her own wish and for the nanny's: the finger shows her.
        {.copy = "Dpaper", .wishes = {"h_paper1", "n_paper"}, .hand = "baby2", .zone = ""},
        {.copy = "Dpencil", .wishes = {"h_Dpencil"}, .hand = "-", .zone = ""},
        {.copy = "Dtissue", .wishes = {"n_tissue"}, .hand = "-", .zone = ""},
        {.copy = "Dnapkin", .wishes = {"n_napkin"}, .hand = "-", .zone = ""},
        {.copy = "Dremote", .wishes = {"n_remote"}, .hand = "-", .zone = ""},
        {.copy = "Dmagazine", .wishes = {"n_magazine"}, .hand = "-", .zone = ""},
    });
}

// The rows' reactions, in the order of the rows.

void Step1_Kinmuddle::tableSetDown() {
    child("table1").alpha = 1;
    send("baby1", "normal_color");
    closeWish(nanny());
    next("h_baby1");
    postH();
}

void Step1_Kinmuddle::nappyBinned() {
    send("dustbin", 1);
    send("nanny2", "normal_sit");
    next("n_tissue");
    postN();
}

void Step1_Kinmuddle::pantPutBack() {
    show("pant1");
    send("nanny2", "normal_sit");
    next("n_nanny6");
    postN();
}

void Step1_Kinmuddle::milkInSteamer() {
    send("steamer", 2);
    send("nanny2", "normal_sit");
    next("n_steamer");
    postN();
}

// The crib goes to "rufo" before its child crib.rufo is addressed, as in rufoLaidInCrib. n_napkin
// is only named here and not yet posted, since the drinking and spilling play first; the milk
// sound is stopped later by milkThrow and milkPoured.
void Step1_Kinmuddle::rufoGivenMilk() {
    send("crib", "rufo");
    send("crib.rufo", "milk");
    stopEffect(S::SOUND_CRYM);
    playEffects("milk");
    send("nanny2", "normal_sit");
    holdN();
    next("n_napkin");
}

void Step1_Kinmuddle::bolaBinned() {
    send("dustbin", 1);
    send("nanny1", "normal");
    next("n_nanny4");
    postN();
}

// Serves both h_baby1 and h_baby5, so the wish is read before next() replaces it. After h_baby1
// she sits down to paint and h_color follows. After h_baby5 she is upset, and the following wish,
// n_paper, is the nanny's, hence postN while Nuvi herself is held.
void Step1_Kinmuddle::nuviCarriedTo2() {
    const bool first = nextAction() == "h_baby1";
    hide("table1");
    nuviTo(2, 320, 221);
    if (first) {
        mc("baby2").mouseChildren = true; // the paint in her hand takes the next tap
        send("baby2", "normal_color_table");
        holdH();
        nannyDozesOff.start();
        next("h_color");
    } else {
        send("baby2", "upset_new");
        holdH();
        next("n_paper");
        postN();
    }
}

// The one carry of Nuvi that does not call nuviTo: she goes into the shower, so only her bubble is
// moved, to 630, 241. cameOut later shuts the bath, gives baby3 its pose and requests her wish,
// the h_baby5 named here.
void Step1_Kinmuddle::nuviCarriedTo3() {
    nuviQuiet();
    placeAt("hintH", 630, 241, 1, 1);
    startShower();
    holdH();
    next("h_baby5");
}

// Swaps the tables: table1, brought back when she was lifted, is hidden again and table is shown.
void Step1_Kinmuddle::nuviCarriedTo4() {
    show("table");
    hide("table1");
    nuviTo(4, 435, 266);
    send("baby4", "normal");
    next("h_Dplane3");
    postH();
}

void Step1_Kinmuddle::nuviCarriedTo5() {
    nuviTo(5, 385, 176);
    send("baby5", "normal");
    holdH();
    wishPose.start();
    next("n_apple");
}

void Step1_Kinmuddle::nuviCarriedTo6() {
    nuviTo(6, 385, 251);
    send("baby6", "normal");
    holdH();
    wishPose.start();
    next("n_comic");
}

void Step1_Kinmuddle::nuviGetsPaper() {
    send("baby2", "normal_paper");
    nuviQuiet();
    next("h_baby3");
    postH();
}

void Step1_Kinmuddle::nannyHandsPaper() {
    send("nanny4", "do_drawing");
    send("baby2", "look_nanny_new");
    holdN();
    holdH();
    next("n_nanny5");
}

void Step1_Kinmuddle::nuviGetsPencil() {
    send("baby2", "Dpencil");
    holdH();
    nuviQuiet();
    send("nanny2", "normal_sit");
    // Opens the crib to taps on what lies inside it. The pant's own children are shut off, so a
    // tap on any part of it counts as a tap on the pant, the name its pick row looks for.
    mc("crib").mouseChildren = true;
    mc("crib.pant").mouseChildren = false;
    next("n_pant");
    postN();
}

void Step1_Kinmuddle::nuviGetsPlane1() {
    send("baby2", "Dplane1");
    holdH();
    nuviQuiet();
    next("h_Dplane2");
}

void Step1_Kinmuddle::nuviGetsPlane2() {
    send("baby2", "Dplane2");
    holdH();
    nuviQuiet();
    next("h_baby7");
}

// n_remote is named long before it is asked for. The clip callbacks come first: lookNanny6 lets
// her think, cheekPulled starts the change of place, and placeChanged finally calls postN. None of
// them calls next(), so the wish named here is still the one posted.
void Step1_Kinmuddle::nuviGetsPlaneBack() {
    send("baby4", "normal_plane");
    holdH();
    nuviQuiet();
    nuviEyesNanny.start();
    next("n_remote");
}

void Step1_Kinmuddle::nuviGetsApple() {
    send("baby5", "apple");
    nuviQuiet();
    holdN();
    holdH();
    next("n_nanny13");
}

void Step1_Kinmuddle::nuviGetsComic() {
    send("nanny2", "look_baby6");
    show("baby6");
    send("baby6", "ok_comic");
    holdN();
    holdH();
    next("n_nanny14");
}

// Five wishes end at this place, so the wish is copied first and the shared move done once.
// n_nanny1 leads to n_rufo1, n_nanny5 to h_Dpencil, n_nanny8 to n_powder and n_nanny10 to n_milk1.
// The drop rows leave only n_nanny13 for the last branch, which leads to n_rufo2. After n_nanny5
// the turn passes to Nuvi, hence postH there; after n_nanny10 nothing is posted yet, as wishPose
// runs first.
void Step1_Kinmuddle::nannyCarriedTo2() {
    const std::string w = nextAction();
    nannyTo(2, 610, 151, 1, 1);
    if (w == "n_nanny1") {
        input("nanny2", false, true); // Rufo in her arms takes the next tap
        placeAt("hintN", 610, 151, 1, 1);
        send("nanny2", "normal_rufo");
        rufoQuiet();
        playEffects("rufoSleep");
        next("n_rufo1");
        postN();
    } else if (w == "n_nanny5") {
        send("nanny2", "look_rufo");
        send("baby2", "normal_new_paper");
        next("h_Dpencil");
        postH();
    } else if (w == "n_nanny8") {
        send("nanny2", "normal_sit");
        next("n_powder");
        postN();
    } else if (w == "n_nanny10") {
        send("nanny2", "normal_sit");
        holdN();
        wishPose.start();
        next("n_milk1");
    } else {
        placeAt("hintN", 610, 151, 1, 1);
        send("nanny2", "normal");
        mc("crib").mouseChildren = true;
        // Rufo takes taps as a whole and his parts do not, so the tap reaches the crib's Rufo, who
        // can now be picked for n_rufo2.
        input("crib.rufo", true, false);
        next("n_rufo2");
        postN();
    }
}

// baby1 is hidden while the nanny's giving pose plays; gaveColor shows it again. n_nanny3 waits
// until baby1Ok calls actionDoneN.
void Step1_Kinmuddle::nannyCarriedTo3() {
    nannyTo(3, 212, 186, 1, 1);
    hide("baby1");
    send("nanny3", "give_color");
    holdN();
    next("n_nanny3");
}

// Serves n_nanny3 and n_nanny12. The first posts h_table1 at once. The second only names h_baby8
// and sets baby6 to "hungry_anim"; the hungry callback later puts her back to "normal" and posts
// it.
void Step1_Kinmuddle::nannyCarriedTo1() {
    const bool first = nextAction() == "n_nanny3";
    holdN();
    nannyTo(1, 470, 151, 1, 1);
    send("nanny1", "normal");
    if (first) {
        send("baby1", "normal_color");
        next("h_table1");
        postH();
    } else {
        send("baby6", "hungry_anim");
        show("plane1");
        next("h_baby8");
    }
}

void Step1_Kinmuddle::nannyCarriedTo4() {
    holdN();
    nannyTo(4, 215, 171, 1, 1);
    send("nanny4", "normal");
    next("h_bath1");
    wishPose.start();
}

// On n_nanny7 the nanny takes the shower just as Nuvi did in nuviCarriedTo3: no nannyTo, only the
// bubble moved and the shower started. The other wish, n_nanny14, is the last of the chain, so no
// next() follows; taps are held and lastWishServed is called.
void Step1_Kinmuddle::nannyCarriedTo5() {
    holdN();
    if (nextAction() == "n_nanny7") {
        placeAt("hintN", 680, 172, 1, 1);
        startShower();
        next("n_nanny8");
    } else {
        show("nanny7");
        send("nanny7", "normal");
        holdTaps(true);
        lastWishServed();
        wishPose.start();
    }
}

void Step1_Kinmuddle::nannyCarriedTo6() {
    nannyTo(6, 520, 136, 1, 1);
    send("nanny6", "normal");
    next("n_magazine");
    postN();
}

void Step1_Kinmuddle::nannyGetsColorTray() {
    send("nanny2", "normal_color");
    next("n_nanny2");
    postN();
}

void Step1_Kinmuddle::nannyGetsTissue() {
    send("nanny2", "tissue");
    holdN();
    next("n_bath1");
}

void Step1_Kinmuddle::nannyGetsPowder() {
    send("nanny2", "powder");
    holdN();
    next("n_Ndiaper");
}

void Step1_Kinmuddle::nannyGetsNappy() {
    send("nanny2", "new_diaper");
    holdN();
    next("h_baby6");
}

void Step1_Kinmuddle::nannyGetsMagazine() {
    send("nanny6", "magazine");
    holdN();
    send("baby2", "normal_new");
    next("h_Dplane1");
    postH();
}

void Step1_Kinmuddle::nannyGetsRemote() {
    send("nanny6", "remote");
    holdN();
    next("n_nanny10");
}

void Step1_Kinmuddle::nannyGetsNapkin() {
    send("nanny2", "napkin");
    holdN();
    next("n_nanny11");
}

void Step1_Kinmuddle::nannyGetsRattle() {
    send("nanny2", "rattle");
    holdN();
    next("n_rufo3");
}

// Serves n_rufo1 and n_rufo3, read before next() changes the wish. The input line undoes what
// nannyCarriedTo2 set while he lay in her arms: the nanny herself takes taps again and her
// children do not. The first time he sleeps in "sleep_pant" and the nanny asks for the colour
// tray; the second time he sleeps in "sleep_new" and Nuvi is next with h_baby9.
void Step1_Kinmuddle::rufoLaidInCrib() {
    const bool first = nextAction() == "n_rufo1";
    input("nanny2", true, false);
    send("crib", "rufo");
    send("crib.rufo", first ? "sleep_pant" : "sleep_new");
    rufoQuiet();
    playEffects("rufoSleep");
    if (first) {
        send("nanny2", "normal");
        placeAt("hintN", 610, 151, 1, 1);
        next("n_DcolorTray");
        postN();
    } else {
        holdN();
        send("baby5", "normal");
        next("h_baby9");
        postH();
    }
}

void Step1_Kinmuddle::rufoInNannysArms() {
    send("nanny2", "oh_my_baby");
    holdN();
    next("n_rattle");
}

// The pant must not be seen both in the crib and under the hand, so crib.pant is hidden and Rufo
// is shown without it. Once it is put away, pantPutBack shows pant1 instead.
void Step1_Kinmuddle::pantPicked() {
    show("crib.rufo");
    send("crib.rufo", "cry_messy_diaper");
    hide("crib.pant");
}

void Step1_Kinmuddle::milkTakenFromSteamer() {
    show("steamer");
    send("steamer", 1);
    hide("milk");
}

// Undoes the mouseChildren that nuviCarriedTo2 opened for the paint in her hand. The next tap has
// to land on baby2 as a whole, because that is the name the h_baby2 row matches.
void Step1_Kinmuddle::colorTapped() {
    input("baby2", true, false);
    send("baby2", "dip_hand");
    holdH();
    next("h_baby2");
}

void Step1_Kinmuddle::dressColoured() {
    send("baby2", "color_dress");
    holdH();
    next("h_paper1");
}

void Step1_Kinmuddle::paperColoured() {
    send("baby2", "color_paper");
    holdH();
    next("n_bola");
}

void Step1_Kinmuddle::planeMade() {
    send("baby2", "make_plane");
    holdH();
    send("nanny2", "normal_sit");
    next("n_nanny9");
    postN();
}

void Step1_Kinmuddle::nannyOpensBath() {
    input("nanny2", true, false);
    send("bath", 2);
    playEffects("doorOpen");
    send("nanny2", "upset");
    next("n_nanny7");
    askCalm(nanny());
}

void Step1_Kinmuddle::nuviOpensBath() {
    input("baby2", true, false);
    send("bath", 2);
    playEffects("doorOpen");
    send("baby2", "upset_old");
    next("h_baby4");
    askCalm(nuvi());
}

void Step1_Kinmuddle::nappyRemoved() {
    send("nanny2", "remove_nappy");
    closeWish(nanny());
    next("n_Dnappy");
}

void Step1_Kinmuddle::rufoPampered() {
    send("nanny2", "pamper");
    holdN();
    next("n_nanny12");
}

// The steamer's frame records the progress of the milk: 2 once the bottle is in, 3 while pouring,
// 4 when milkFilled reports the end, and 1 again after the bottle is taken out. n_milk2 is named
// here but posted only by milkFilled, which also opens the steamer's children to taps.
void Step1_Kinmuddle::steamerPoured() {
    send("steamer", 3);
    playEffects("pour");
    send("nanny2", "normal_sit");
    holdN();
    next("n_milk2");
}

// The callbacks, in story order.

void Step1_Kinmuddle::gaveColor() {
    show("baby1");
    send("baby1", "look_nanny");
    send("nanny3", "do_painting");
    holdN();
    holdH();
}

void Step1_Kinmuddle::baby1Ok() {
    send("baby1", "normal_color");
    restartWait(nuvi());
    actionDoneN();
}

// Her bubble first shows "think2" and not the wish. The h_baby2 tap row asks for the wish itself
// in the bubble, so a tap on her is not served yet.
void Step1_Kinmuddle::colorDip() {
    show("colorTray");
    send("baby2", "think_colorHand");
    say("hintH", "think2");
}

void Step1_Kinmuddle::printOnPaper() {
    send("baby2", "dont_like");
    holdH();
}

// The wish posted is n_bola, which paperColoured named while Nuvi was still busy with the paper.
void Step1_Kinmuddle::shock1() {
    send("nanny1", "normal");
    postN();
}

void Step1_Kinmuddle::scoldNuvi1() {
    send("baby2", "say_ok");
    send("nanny4", "normal");
}

// The bath is closed and baby3 posed before her wish h_baby5 is requested, so the wish comes up
// with her already out of the shower.
void Step1_Kinmuddle::cameOut() {
    send("bath", 1);
    playEffects("doorClose");
    send("baby3", "upset");
    restartWait(nuvi());
    startWrongDropWindow();
    request(nuvi());
}

void Step1_Kinmuddle::drawSmthng() {
    send("baby2", "ok_upset_new");
    send("nanny4", "normal");
}

void Step1_Kinmuddle::tissueDone() {
    send("nanny2", "pees");
    holdN();
    holdH();
}

void Step1_Kinmuddle::rufoPees() {
    send("baby2", "laugh_pencil");
    send("nanny2", "upset");
    send("crib.rufo", "laugh");
    // Rufo is quieted before his next sound starts, here and in the other callbacks that change
    // his mood. In the opposite order the quieting could cut off the sound just begun.
    rufoQuiet();
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step1_Kinmuddle::diaperDone() {
    send("baby2", "look_nanny2");
    send("nanny2", "pamper");
    stopEffect(S::SOUND_SLEEPM);
    stopEffect(S::SOUND_CRYM);
    holdH();
    holdN();
}

// plane3 is shown and played from frame 2 as the plane's flight; planeStuck follows, sends the
// crib to "plane", and it is from there that the h_Dplane3 pick takes it.
void Step1_Kinmuddle::plane2Done() {
    send("baby2", "laugh_new");
    playEffects("laugh");
    show("plane3");
    mc("plane3").gotoAndPlay(2);
    holdH();
}

void Step1_Kinmuddle::planeStuck() {
    send("baby2", "look_crib");
    playEffects("stopLaugh");
    say("hintH", "think3");
    send("crib", "plane");
}

void Step1_Kinmuddle::lookNanny6() {
    send("baby4", "think");
    say("hintH", "think1");
    holdH();
}

void Step1_Kinmuddle::cheekPulled() {
    send("baby4", "change_place");
    playEffects("disappear");
    holdH();
}

// Nuvi moves from place 4 to 6 without being carried, so the steps are done by hand. The bubble
// goes to 385, 251, the same point nuviCarriedTo6 uses; keep the two equal. For baby4 only its own
// input is switched off, its current mouseChildren being passed back unchanged.
void Step1_Kinmuddle::placeChanged() {
    placeAt("hintH", 385, 251, 1, 1);
    hide("baby4");
    input("baby4", false, mc("baby4").mouseChildren);
    showPlace("H", 6);
    send("baby6", "laugh_plane");
    playEffects("laugh");
    holdH();
    startHappy();
    send("nanny6", "normal_magazine");
    postN();
}

void Step1_Kinmuddle::remoteDone() {
    send("nanny6", "normal_magazine");
    show("remote");
    holdN();
    nannyBackToMagazine.start();
}

void Step1_Kinmuddle::milkFilled() {
    stopEffect(S::SOUND_POUR);
    send("nanny2", "normal_sit");
    send("steamer", 4);
    mc("steamer").mouseChildren = true;
    postN();
}

void Step1_Kinmuddle::milkThrow() {
    stopEffect(S::SOUND_MILK);
    send("nanny2", "milk_on_face");
    send("crib.rufo", "milk_on_face");
    send("baby6", "look_crib");
}

// Brings back the bottle that milkTakenFromSteamer hid and resets it to frame 1.
void Step1_Kinmuddle::milkPoured() {
    stopEffect(S::SOUND_MILK);
    rufoQuiet();
    show("milk");
    send("milk", 1);
    send("baby6", "laugh_plane");
    playEffects("laugh");
    send("crib.rufo", "laugh_new");
    playEffects("rufoLaugh");
    startHappy();
}

void Step1_Kinmuddle::hungry() {
    send("baby6", "normal");
    postH();
}

void Step1_Kinmuddle::pullDress() {
    send("baby5", "normal");
    restartWait(nuvi());
    actionDoneN();
}

// Comes after the apple: actionDoneN posts n_nanny13, named by nuviGetsApple, which brings the
// nanny to the crying Rufo.
void Step1_Kinmuddle::cryRufo() {
    send("crib.rufo", "cry_new");
    rufoQuiet();
    playEffects("rufoCry");
    restartWait(nuvi());
    actionDoneN();
}

void Step1_Kinmuddle::myBaby() {
    send("nanny2", "pamper_stand");
    askCalm(nanny());
}

void Step1_Kinmuddle::rattleGiven() {
    playEffects("rattle");
    rattleStops.start();
}

void Step1_Kinmuddle::stillHungry() {
    send("nanny2", "wait");
    send("baby6", "normal");
    holdH();
}

// Here postN puts up n_nanny14, the last carry, named when the comic was given.
void Step1_Kinmuddle::baby6OK() {
    send("baby6", "normal_comic");
    holdH();
    send("nanny2", "normal");
    postN();
}

// The end of the chain: no wish is named or posted, the game bar goes to "endB" and the happy
// ending starts.
void Step1_Kinmuddle::nannyGone() {
    rufoQuiet();
    send("baby6", "end_laugh");
    send("crib.rufo", "laugh_new");
    playEffects("laugh");
    playEffects("rufoLaugh");
    send("gameBar", "endB");
    startHappy();
}

// The clips' longer steps.

void Step1_Kinmuddle::paperBallThrown() {
    restartWait(nuvi());
    send("baby2", "normal_color_dress");
}

// Replaces the flying ball with bola1, the instance that the n_bola pick row names.
void Step1_Kinmuddle::paperBallLanded() {
    show("bola1");
    hide("paperBall");
}

void Step1_Kinmuddle::rufoPamperedAsleep() {
    send("crib.rufo", "sleep_new");
    playCue("rufoSleep");
}

// The pampering's second pass: the nanny's wish is done, or she sits back to ask again.
void Step1_Kinmuddle::pamperEnds() {
    // The "pamper" pose is entered from two points. rufoPampered has already named n_nanny12, so
    // that wish is posted. diaperDone enters it while h_baby6 is next, which is Nuvi's, so the
    // nanny only sits down.
    if (nextAction() == "n_nanny12")
        actionDoneN();
    else
        send("nanny2", "normal_sit");
}

// The plane takes taps as a whole, its children do not, so it can be picked once h_Dplane1 is
// open.
void Step1_Kinmuddle::planeReady() {
    show("plane1");
    input("plane1", true, false);
    send("baby2", "normal_new");
}

void Step1_Kinmuddle::appleEaten() {
    restartWait(nuvi());
    send("baby5", "normal");
}

} // namespace cw::kinmuddle
