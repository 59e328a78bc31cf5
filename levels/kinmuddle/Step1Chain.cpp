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

void Step1_Kinmuddle::chain() {
    auto h = [this](int k) { return at("H", k); };
    auto n = [this](int k) { return at("N", k); };

    // The drop tests, in the order of a tap: six zone drops, then Nuvi carried, things given to Nuvi,
    // the nanny carried, things given to the nanny, Rufo carried.
    addDrops({
        {.copy = "Dtable", .wishes = {"h_table1"}, .target = "hitTable2",
         .then = [this] {
             child("table1").alpha = 1;
             send("baby1", "normal_color");
             nanny().closeWish();
             next("h_baby1");
             postH();
         },
         .when = h(1)},
        {.copy = "DdirtyNappy", .wishes = {"n_Dnappy"}, .target = "hitDustbin",
         .then = [this] {
             send("dustbin", 1);
             send("nanny2", "normal_sit");
             next("n_tissue");
             postN();
         },
         .when = n(2)},
        {.copy = "Dpant", .wishes = {"n_pant"}, .target = "hitPant",
         .then = [this] {
             show("pant1");
             send("nanny2", "normal_sit");
             next("n_nanny6");
             postN();
         },
         .when = n(2)},
        {.copy = "Dmilk", .wishes = {"n_milk1"}, .target = "steamer.hitSteamer",
         .then = [this] {
             send("steamer", 2);
             send("nanny2", "normal_sit");
             next("n_steamer");
             postN();
         },
         .when = n(2)},
        {.copy = "Dmilk", .wishes = {"n_milk2"}, .target = "hitRufoC",
         .then = [this] {
             send("crib", "rufo");
             send("crib.rufo", "milk");
             stopEffect(S::SOUND_CRYM);
             playEffects("milk");
             send("nanny2", "normal_sit");
             holdN();
             next("n_napkin");
         },
         .when = n(2)},
        {.copy = "Dbola1", .wishes = {"n_bola"}, .target = "hitDustbin",
         .then = [this] {
             send("dustbin", 1);
             send("nanny1", "normal");
             next("n_nanny4");
             postN();
         },
         .when = n(1)},
        // Nuvi carried: her wish was open when she was picked, so the bubble is not asked again.
        {.copy = "Dbaby",
         .wishes = {"h_baby1", "h_baby5"},
         .target = "hitBaby2",
         .then = [this] {
             const bool first = nextAction() == "h_baby1";
             hide("table1");
             nuviTo(2, 352.85, 236.95);
             if (first) {
                 mc("baby2").mouseChildren = true; // the paint in her hand takes the next tap
                 send("baby2", "normal_color_table");
                 holdH();
                 isCan2.start();
                 next("h_color");
             } else {
                 send("baby2", "upset_new");
                 holdH();
                 next("n_paper");
                 postN();
             }
         },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby4"},
         .target = "hitBaby3",
         .then = [this] {
             nuviQuiet();
             placeAt("hintH", 638.8, 192.3, 1, 1);
             startShower();
             holdH();
             next("h_baby5");
         },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby7"},
         .target = "hitBaby4",
         .then = [this] {
             show("table");
             hide("table1");
             nuviTo(4, 496.65, 295.1);
             send("baby4", "normal");
             next("h_Dplane3");
             postH();
         },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby8"},
         .target = "hitBaby5",
         .then = [this] {
             nuviTo(5, 384.6, 201.85);
             send("baby5", "normal");
             holdH();
             isCan3.start();
             next("n_apple");
         },
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby9"},
         .target = "hitBaby6",
         .then = [this] {
             nuviTo(6, 390.95, 272.65);
             send("baby6", "normal");
             holdH();
             isCan3.start();
             next("n_comic");
         },
         .atOpenBubble = false},
        // Things given to Nuvi.
        {.copy = "Dpaper", .wishes = {"h_paper1"}, .target = "baby2",
         .then = [this] {
             send("baby2", "normal_paper");
             nuviQuiet();
             next("h_baby3");
             postH();
         },
         .when = h(2)},
        {.copy = "Dpaper", .wishes = {"n_paper"}, .target = "baby2",
         .then = [this] {
             send("nanny4", "do_drawing");
             send("baby2", "look_nanny_new");
             holdN();
             holdH();
             next("n_nanny5");
         },
         .when = n(4)},
        {.copy = "Dpencil", .wishes = {"h_Dpencil"}, .target = "baby2",
         .then = [this] {
             send("baby2", "Dpencil");
             holdH();
             nuviQuiet();
             send("nanny2", "normal_sit");
             mc("crib").mouseChildren = true;
             mc("crib.pant").mouseChildren = false;
             next("n_pant");
             postN();
         },
         .when = h(2)},
        {.copy = "Dplane1", .wishes = {"h_Dplane1"}, .target = "baby2",
         .then = [this] {
             send("baby2", "Dplane1");
             holdH();
             nuviQuiet();
             next("h_Dplane2");
         },
         .when = h(2)},
        {.copy = "Dplane2", .wishes = {"h_Dplane2"}, .target = "baby2",
         .then = [this] {
             send("baby2", "Dplane2");
             holdH();
             nuviQuiet();
             next("h_baby7");
         },
         .when = h(2)},
        {.copy = "Dplane1", .wishes = {"h_Dplane3"}, .target = "baby4",
         .then = [this] {
             send("baby4", "normal_plane");
             holdH();
             nuviQuiet();
             isCan6.start();
             next("n_remote");
         },
         .when = h(4)},
        {.copy = "Dapple", .wishes = {"n_apple"}, .target = "baby5",
         .then = [this] {
             send("baby5", "apple");
             nuviQuiet();
             holdN();
             holdH();
             next("n_nanny13");
         },
         .when = n(1)},
        {.copy = "Dcomic", .wishes = {"n_comic"}, .target = "baby6",
         .then = [this] {
             send("nanny2", "look_baby6");
             show("baby6");
             send("baby6", "ok_comic");
             holdN();
             holdH();
             next("n_nanny14");
         },
         .when = n(2)},
        // The nanny carried.
        {.copy = "Dnanny",
         .wishes = {"n_nanny1", "n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"},
         .target = "hitNanny2",
         .then = [this] {
             const std::string w = nextAction();
             nannyTo(2, 529.8, 228.85, -1, 1);
             if (w == "n_nanny1") {
                 input("nanny2", false, true); // Rufo in her arms takes the next tap
                 placeAt("hintN", 495, 168.65, -1, -1);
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
                 isCan3.start();
                 next("n_milk1");
             } else {
                 placeAt("hintN", 588, 186.25, 1, 1);
                 send("nanny2", "normal");
                 mc("crib").mouseChildren = true;
                 input("crib.rufo", true, false);
                 next("n_rufo2");
                 postN();
             }
         },
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny2"},
         .target = "hitNanny3",
         .then = [this] {
             nannyTo(3, 312.05, 83, -1, -1);
             hide("baby1");
             send("nanny3", "give_color");
             holdN();
             next("n_nanny3");
         },
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny3", "n_nanny12"},
         .target = "hitNanny1",
         .then = [this] {
             const bool first = nextAction() == "n_nanny3";
             holdN();
             nannyTo(1, 503.05, 183.4, 1, 1);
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
         },
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny4"},
         .target = "hitNanny4",
         .then = [this] {
             holdN();
             nannyTo(4, 264.2, 87.4, 1, -1);
             send("nanny4", "normal");
             next("h_bath1");
             isCan3.start();
         },
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny7", "n_nanny14"},
         .target = "hitNanny5",
         .then = [this] {
             holdN();
             if (nextAction() == "n_nanny7") {
                 placeAt("hintN", 653.9, 88.7, -1, -1);
                 startShower();
                 next("n_nanny8");
             } else {
                 show("nanny7");
                 send("nanny7", "normal");
                 wishes().holdTaps(true);
                 lastWishServed();
                 isCan3.start();
             }
         },
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny9"},
         .target = "hitNanny6",
         .then = [this] {
             nannyTo(6, 574.65, 186.25, 1, 1);
             send("nanny6", "normal");
             next("n_magazine");
             postN();
         },
         .atOpenBubble = false},
        // Things given to the nanny.
        {.copy = "DcolorTray", .wishes = {"n_DcolorTray"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "normal_color");
             next("n_nanny2");
             postN();
         },
         .when = n(2)},
        {.copy = "Dtissue", .wishes = {"n_tissue"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "tissue");
             holdN();
             next("n_bath1");
         },
         .when = n(2)},
        {.copy = "Dpowder", .wishes = {"n_powder"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "powder");
             holdN();
             next("n_Ndiaper");
         },
         .when = n(2)},
        {.copy = "Dnew_nappy", .wishes = {"n_Ndiaper"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "new_diaper");
             holdN();
             next("h_baby6");
         },
         .when = n(2)},
        {.copy = "Dmagazine", .wishes = {"n_magazine"}, .target = "nanny6",
         .then = [this] {
             send("nanny6", "magazine");
             holdN();
             send("baby2", "normal_new");
             next("h_Dplane1");
             postH();
         },
         .when = n(6)},
        {.copy = "Dremote", .wishes = {"n_remote"}, .target = "nanny6",
         .then = [this] {
             send("nanny6", "remote");
             holdN();
             next("n_nanny10");
         },
         .when = n(6)},
        {.copy = "Dnapkin", .wishes = {"n_napkin"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "napkin");
             holdN();
             next("n_nanny11");
         },
         .when = n(2)},
        {.copy = "Drattle", .wishes = {"n_rattle"}, .target = "nanny2",
         .then = [this] {
             send("nanny2", "rattle");
             holdN();
             next("n_rufo3");
         },
         .when = n(2)},
        // Rufo carried.
        {.copy = "Drufo",
         .wishes = {"n_rufo1", "n_rufo3"},
         .target = "hitRufoC",
         .then = [this] {
             const bool first = nextAction() == "n_rufo1";
             input("nanny2", true, false);
             send("crib", "rufo");
             send("crib.rufo", first ? "sleep_pant" : "sleep_new");
             rufoQuiet();
             playEffects("rufoSleep");
             if (first) {
                 send("nanny2", "normal");
                 placeAt("hintN", 588, 186.25, 1, 1);
                 next("n_DcolorTray");
                 postN();
             } else {
                 holdN();
                 send("baby5", "normal");
                 next("h_baby9");
                 postH();
             }
         },
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"n_rufo2"},
         .target = "nanny2",
         .then = [this] {
             send("nanny2", "oh_my_baby");
             holdN();
             next("n_rattle");
         },
         .atOpenBubble = false},
    });

    // The pick-and-tap switch, first matching row.
    auto open = [this](std::initializer_list<const char*> wishes) { return openAmong(wishes); };
    addPicks({
        {.name = "colorTray"},
        {.name = "rattle"},
        {.name = "magazine"},
        {.name = "remote"},
        {.name = "table"},
        {.name = "powder"},
        {.name = "new_nappy"},
        {.name = "napkin"},
        {.name = "paper", .when = open({"h_paper1", "n_paper"})},
        {.name = "bola1", .when = at("N", 1, open({"n_bola"}))},
        {.name = "baby1", .when = at("H", 1, open({"h_baby1"})), .copy = "Dbaby"},
        {.name = "baby2",
         .when = at("H", 2,
            [this] { return wants("h_baby4") || (wants("h_baby7") && hintShows("hintH", "h_baby7")); }),
         .copy = "Dbaby"},
        {.name = "baby3", .when = at("H", 3, open({"h_baby5"})), .copy = "Dbaby"},
        {.name = "baby5", .when = at("H", 5, open({"h_baby9"})), .copy = "Dbaby"},
        {.name = "baby6", .when = at("H", 6, open({"h_baby8"})), .copy = "Dbaby"},
        {.name = "nanny1", .when = at("N", 1, open({"n_nanny1", "n_nanny4", "n_nanny13"})), .copy = "Dnanny"},
        {.name = "nanny2",
         .when = at("N", 2, open({"n_nanny2", "n_nanny7", "n_nanny9", "n_nanny12", "n_nanny14"})),
         .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, open({"n_nanny3"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, open({"n_nanny5"})), .copy = "Dnanny"},
        {.name = "nanny5", .when = at("N", 5, open({"n_nanny8"})), .copy = "Dnanny"},
        {.name = "nanny6", .when = at("N", 6, open({"n_nanny10"})), .copy = "Dnanny"},
        {.name = "rufo",
         .when = at("N", 2, open({"n_rufo1", "n_rufo3"})),
         .copy = "Drufo",
         .home = "nanny2",
         .picked = [this] {
             show("nanny2");
             send("nanny2", "normal");
         }},
        {.name = "rufo",
         .when = at("N", 2, open({"n_rufo2"})),
         .copy = "Drufo",
         .home = "crib",
         .picked = [this] {
             show("crib");
             send("crib", 1);
         }},
        {.name = "dirtyNappy",
         .when = at("N", 2, open({"n_Dnappy"})),
         .copy = "",
         .home = "nanny2",
         .picked = [this] {
             show("nanny2");
             send("nanny2", "normal_sit");
         }},
        {.name = "pant",
         .when = at("N", 2, open({"n_pant"})),
         .copy = "",
         .home = "crib.rufo",
         .picked = [this] {
             show("crib.rufo");
             send("crib.rufo", "cry_messy_diaper");
             hide("crib.pant");
         }},
        {.name = "pencil", .when = at("H", 2, open({"h_Dpencil"}))},
        {.name = "tissue", .when = at("N", 2, open({"n_tissue"}))},
        {.name = "plane1", .when = at("H", 2, open({"h_Dplane1"}))},
        {.name = "plane2", .when = at("H", 2, open({"h_Dplane2"}))},
        {.name = "plane", .when = at("H", 4, open({"h_Dplane3"})), .copy = "Dplane1", .home = "crib.plane"},
        {.name = "milk", .when = at("N", 2, [this] { return wants("n_milk1") && hintShows("hintN", "n_milk1"); })},
        {.name = "milk",
         .when = at("N", 2, open({"n_milk2"})),
         .copy = "",
         .home = "steamer",
         .picked = [this] {
             show("steamer");
             send("steamer", 1);
             hide("milk");
         }},
        {.name = "apple", .when = at("N", 1, open({"n_apple"}))},
        {.name = "comic", .when = at("N", 2, open({"n_comic"}))},
        // Taps that serve without a copy.
        {.name = "color", .when = at("H", 2, open({"h_color"})),
         .tap = [this] {
             served();
             close("hintH");
             input("baby2", true, false);
             send("baby2", "dip_hand");
             holdH();
             next("h_baby2");
         }},
        {.name = "baby2", .when = at("H", 2, [this] { return wants("h_baby2") && hintShows("hintH", "h_baby2"); }),
         .tap = [this] {
             served();
             close("hintH");
             send("baby2", "color_dress");
             holdH();
             next("h_paper1");
         }},
        {.name = "baby2", .when = at("H", 2, open({"h_baby3"})),
         .tap = [this] {
             served();
             close("hintH");
             send("baby2", "color_paper");
             holdH();
             next("n_bola");
         }},
        {.name = "baby2", .when = at("H", 2, open({"h_baby6"})),
         .tap = [this] {
             served();
             close("hintH");
             send("baby2", "make_plane");
             holdH();
             send("nanny2", "normal_sit");
             next("n_nanny9");
             postN();
         }},
        {.name = "bath", .when = at("N", 2, open({"n_bath1"})),
         .tap = [this] {
             served();
             close("hintN");
             input("nanny2", true, false);
             send("bath", 2);
             playEffects("doorOpen");
             send("nanny2", "upset");
             next("n_nanny7");
             askCalm(nanny());
         }},
        {.name = "bath", .when = at("H", 2, open({"h_bath1"})),
         .tap = [this] {
             served();
             close("hintH");
             input("baby2", true, false);
             send("bath", 2);
             playEffects("doorOpen");
             send("baby2", "upset_old");
             next("h_baby4");
             askCalm(nuvi());
         }},
        {.name = "nanny2", .when = at("N", 2, open({"n_nanny6"})),
         .tap = [this] {
             served();
             close("hintN");
             send("nanny2", "remove_nappy");
             nanny().closeWish();
             next("n_Dnappy");
         }},
        {.name = "nanny2", .when = at("N", 2, open({"n_nanny11"})),
         .tap = [this] {
             served();
             close("hintN");
             send("nanny2", "pamper");
             holdN();
             next("n_nanny12");
         }},
        {.name = "steamer", .when = at("N", 2, open({"n_steamer"})),
         .tap = [this] {
             served();
             close("hintN");
             send("steamer", 3);
             playEffects("pour");
             send("nanny2", "normal_sit");
             holdN();
             next("n_milk2");
         }},
    });

    // What a pick prepares.
    auto stopsRufo = [this] {
        for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
            stopEffect(id);
    };
    auto closes = [this](const char* bubble) { return [this, bubble] { close(bubble); }; };
    auto closesShowing = [this](const char* shown) {
        return [this, shown] {
            close("hintH");
            show(shown);
        };
    };
    addProps({
        {.copy = "Dbaby", .wishes = {"h_baby1"}, .frame = 1, .hand = "drop_baby2", .zone = "hitBaby2", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby4"}, .frame = 2, .hand = "drop_baby3", .zone = "hitBaby3", .more = closesShowing("table1")},
        {.copy = "Dbaby", .wishes = {"h_baby5"}, .frame = 3, .hand = "drop_baby2", .zone = "hitBaby2", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby7"}, .frame = 4, .hand = "drop_baby4", .zone = "hitBaby4", .more = closesShowing("table1")},
        {.copy = "Dbaby", .wishes = {"h_baby8"}, .frame = 4, .hand = "drop_baby5", .zone = "hitBaby5", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby9"}, .frame = 4, .hand = "drop_baby6", .zone = "hitBaby6", .more = closes("hintH")},
        {.copy = "Dnanny", .wishes = {"n_nanny1"}, .frame = 2, .hand = "drop_nanny2", .zone = "hitNanny2",
         .more = [this, stopsRufo] {
             close("hintN");
             stopsRufo();
         }},
        {.copy = "Dnanny", .wishes = {"n_nanny2"}, .frame = 3, .hand = "drop_nanny3", .zone = "hitNanny3", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny3", "n_nanny12"}, .frame = 1, .hand = "drop_nanny1", .zone = "hitNanny1", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny4"}, .frame = 1, .hand = "drop_nanny4", .zone = "hitNanny4", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"}, .frame = 1, .hand = "drop_nanny2", .zone = "hitNanny2",
         .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny7"}, .frame = 4, .hand = "drop_nanny5", .zone = "hitNanny5", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny9"}, .frame = 1, .hand = "drop_nanny6", .zone = "hitNanny6", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny14"}, .frame = 1, .hand = "drop_nanny5", .zone = "hitNanny5", .more = closes("hintN")},
        {.copy = "Drufo", .hand = "-", .zone = "", .more = [this] { rufoQuiet(); }},
        {.copy = "Drufo", .wishes = {"n_rufo1"}, .frame = 1, .hand = "drop_rufoC", .zone = "hitRufoC"},
        {.copy = "Drufo", .wishes = {"n_rufo2"}, .frame = 2, .hand = "drop_rufo", .zone = ""},
        {.copy = "Drufo", .wishes = {"n_rufo3"}, .frame = 3, .hand = "drop_rufoC", .zone = "hitRufoC"},
        {.copy = "Dtable", .wishes = {"h_table1"}, .hand = "drop_table2", .zone = "hitTable2",
         .more = [this] {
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
        {.copy = "Dpaper", .wishes = {"h_paper1", "n_paper"}, .hand = "-", .zone = ""},
        {.copy = "Dpencil", .wishes = {"h_Dpencil"}, .hand = "-", .zone = ""},
        {.copy = "Dtissue", .wishes = {"n_tissue"}, .hand = "-", .zone = ""},
        {.copy = "Dnapkin", .wishes = {"n_napkin"}, .hand = "-", .zone = ""},
        {.copy = "Dremote", .wishes = {"n_remote"}, .hand = "-", .zone = ""},
        {.copy = "Dmagazine", .wishes = {"n_magazine"}, .hand = "-", .zone = ""},
    });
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
    nuvi().restartWait();
    actionDoneN();
}

void Step1_Kinmuddle::colorDip() {
    show("colorTray");
    send("baby2", "think_colorHand");
    say("hintH", "think2");
}

void Step1_Kinmuddle::printOnPaper() {
    send("baby2", "dont_like");
    holdH();
}

void Step1_Kinmuddle::shock1() {
    send("nanny1", "normal");
    postN();
}

void Step1_Kinmuddle::scoldNuvi1() {
    send("baby2", "say_ok");
    send("nanny4", "normal");
}

void Step1_Kinmuddle::cameOut() {
    send("bath", 1);
    playEffects("doorClose");
    send("baby3", "upset");
    nuvi().restartWait();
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

void Step1_Kinmuddle::placeChanged() {
    placeAt("hintH", 390.95, 272.65, 1, 1);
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
    isCan7.start();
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
    nuvi().restartWait();
    actionDoneN();
}

void Step1_Kinmuddle::cryRufo() {
    send("crib.rufo", "cry_new");
    rufoQuiet();
    playEffects("rufoCry");
    nuvi().restartWait();
    actionDoneN();
}

void Step1_Kinmuddle::myBaby() {
    send("nanny2", "pamper_stand");
    askCalm(nanny());
}

void Step1_Kinmuddle::rattleGiven() {
    playEffects("rattle");
    isCan8.start();
}

void Step1_Kinmuddle::stillHungry() {
    send("nanny2", "wait");
    send("baby6", "normal");
    holdH();
}

void Step1_Kinmuddle::baby6OK() {
    send("baby6", "normal_comic");
    holdH();
    send("nanny2", "normal");
    postN();
}

void Step1_Kinmuddle::nannyGone() {
    rufoQuiet();
    send("baby6", "end_laugh");
    send("crib.rufo", "laugh_new");
    playEffects("laugh");
    playEffects("rufoLaugh");
    send("gameBar", "endB");
    startHappy();
}

} // namespace cw::kinmuddle
