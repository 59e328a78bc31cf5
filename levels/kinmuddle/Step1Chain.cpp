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
        {"Dtable", W{"h_table1"}, "hitTable2",
         [this] {
             child("table1").alpha = 1;
             send("baby1", "normal_color");
             nanny().closeWish();
             next("h_baby1");
             postH();
         },
         h(1)},
        {"DdirtyNappy", W{"n_Dnappy"}, "hitDustbin",
         [this] {
             send("dustbin", 1);
             send("nanny2", "normal_sit");
             next("n_tissue");
             postN();
         },
         n(2)},
        {"Dpant", W{"n_pant"}, "hitPant",
         [this] {
             show("pant1");
             send("nanny2", "normal_sit");
             next("n_nanny6");
             postN();
         },
         n(2)},
        {"Dmilk", W{"n_milk1"}, "steamer.hitSteamer",
         [this] {
             send("steamer", 2);
             send("nanny2", "normal_sit");
             next("n_steamer");
             postN();
         },
         n(2)},
        {"Dmilk", W{"n_milk2"}, "hitRufoC",
         [this] {
             send("crib", "rufo");
             send("crib.rufo", "milk");
             stopEffect(S::SOUND_CRYM);
             playEffects("milk");
             send("nanny2", "normal_sit");
             holdN();
             next("n_napkin");
         },
         n(2)},
        {"Dbola1", W{"n_bola"}, "hitDustbin",
         [this] {
             send("dustbin", 1);
             send("nanny1", "normal");
             next("n_nanny4");
             postN();
         },
         n(1)},
        // Nuvi carried: her wish was open when she was picked, so the bubble is not asked again.
        {"Dbaby",
         W{"h_baby1", "h_baby5"},
         "hitBaby2",
         [this] {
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
         {},
         false},
        {"Dbaby",
         W{"h_baby4"},
         "hitBaby3",
         [this] {
             nuviQuiet();
             placeAt("hintH", 638.8, 192.3, 1, 1);
             startShower();
             holdH();
             next("h_baby5");
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby7"},
         "hitBaby4",
         [this] {
             show("table");
             hide("table1");
             nuviTo(4, 496.65, 295.1);
             send("baby4", "normal");
             next("h_Dplane3");
             postH();
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby8"},
         "hitBaby5",
         [this] {
             nuviTo(5, 384.6, 201.85);
             send("baby5", "normal");
             holdH();
             isCan3.start();
             next("n_apple");
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby9"},
         "hitBaby6",
         [this] {
             nuviTo(6, 390.95, 272.65);
             send("baby6", "normal");
             holdH();
             isCan3.start();
             next("n_comic");
         },
         {},
         false},
        // Things given to Nuvi.
        {"Dpaper", W{"h_paper1"}, "baby2",
         [this] {
             send("baby2", "normal_paper");
             nuviQuiet();
             next("h_baby3");
             postH();
         },
         h(2)},
        {"Dpaper", W{"n_paper"}, "baby2",
         [this] {
             send("nanny4", "do_drawing");
             send("baby2", "look_nanny_new");
             holdN();
             holdH();
             next("n_nanny5");
         },
         n(4)},
        {"Dpencil", W{"h_Dpencil"}, "baby2",
         [this] {
             send("baby2", "Dpencil");
             holdH();
             nuviQuiet();
             send("nanny2", "normal_sit");
             mc("crib").mouseChildren = true;
             mc("crib.pant").mouseChildren = false;
             next("n_pant");
             postN();
         },
         h(2)},
        {"Dplane1", W{"h_Dplane1"}, "baby2",
         [this] {
             send("baby2", "Dplane1");
             holdH();
             nuviQuiet();
             next("h_Dplane2");
         },
         h(2)},
        {"Dplane2", W{"h_Dplane2"}, "baby2",
         [this] {
             send("baby2", "Dplane2");
             holdH();
             nuviQuiet();
             next("h_baby7");
         },
         h(2)},
        {"Dplane1", W{"h_Dplane3"}, "baby4",
         [this] {
             send("baby4", "normal_plane");
             holdH();
             nuviQuiet();
             isCan6.start();
             next("n_remote");
         },
         h(4)},
        {"Dapple", W{"n_apple"}, "baby5",
         [this] {
             send("baby5", "apple");
             nuviQuiet();
             holdN();
             holdH();
             next("n_nanny13");
         },
         n(1)},
        {"Dcomic", W{"n_comic"}, "baby6",
         [this] {
             send("nanny2", "look_baby6");
             show("baby6");
             send("baby6", "ok_comic");
             holdN();
             holdH();
             next("n_nanny14");
         },
         n(2)},
        // The nanny carried.
        {"Dnanny",
         W{"n_nanny1", "n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"},
         "hitNanny2",
         [this] {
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
         {},
         false},
        {"Dnanny",
         W{"n_nanny2"},
         "hitNanny3",
         [this] {
             nannyTo(3, 312.05, 83, -1, -1);
             hide("baby1");
             send("nanny3", "give_color");
             holdN();
             next("n_nanny3");
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny3", "n_nanny12"},
         "hitNanny1",
         [this] {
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
         {},
         false},
        {"Dnanny",
         W{"n_nanny4"},
         "hitNanny4",
         [this] {
             holdN();
             nannyTo(4, 264.2, 87.4, 1, -1);
             send("nanny4", "normal");
             next("h_bath1");
             isCan3.start();
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny7", "n_nanny14"},
         "hitNanny5",
         [this] {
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
         {},
         false},
        {"Dnanny",
         W{"n_nanny9"},
         "hitNanny6",
         [this] {
             nannyTo(6, 574.65, 186.25, 1, 1);
             send("nanny6", "normal");
             next("n_magazine");
             postN();
         },
         {},
         false},
        // Things given to the nanny.
        {"DcolorTray", W{"n_DcolorTray"}, "nanny2",
         [this] {
             send("nanny2", "normal_color");
             next("n_nanny2");
             postN();
         },
         n(2)},
        {"Dtissue", W{"n_tissue"}, "nanny2",
         [this] {
             send("nanny2", "tissue");
             holdN();
             next("n_bath1");
         },
         n(2)},
        {"Dpowder", W{"n_powder"}, "nanny2",
         [this] {
             send("nanny2", "powder");
             holdN();
             next("n_Ndiaper");
         },
         n(2)},
        {"Dnew_nappy", W{"n_Ndiaper"}, "nanny2",
         [this] {
             send("nanny2", "new_diaper");
             holdN();
             next("h_baby6");
         },
         n(2)},
        {"Dmagazine", W{"n_magazine"}, "nanny6",
         [this] {
             send("nanny6", "magazine");
             holdN();
             send("baby2", "normal_new");
             next("h_Dplane1");
             postH();
         },
         n(6)},
        {"Dremote", W{"n_remote"}, "nanny6",
         [this] {
             send("nanny6", "remote");
             holdN();
             next("n_nanny10");
         },
         n(6)},
        {"Dnapkin", W{"n_napkin"}, "nanny2",
         [this] {
             send("nanny2", "napkin");
             holdN();
             next("n_nanny11");
         },
         n(2)},
        {"Drattle", W{"n_rattle"}, "nanny2",
         [this] {
             send("nanny2", "rattle");
             holdN();
             next("n_rufo3");
         },
         n(2)},
        // Rufo carried.
        {"Drufo",
         W{"n_rufo1", "n_rufo3"},
         "hitRufoC",
         [this] {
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
         {},
         false},
        {"Drufo",
         W{"n_rufo2"},
         "nanny2",
         [this] {
             send("nanny2", "oh_my_baby");
             holdN();
             next("n_rattle");
         },
         {},
         false},
    });

    // The pick-and-tap switch, first matching row.
    auto open = [this](std::initializer_list<const char*> wishes) { return openAmong(wishes); };
    addPicks({
        {"colorTray"},
        {"rattle"},
        {"magazine"},
        {"remote"},
        {"table"},
        {"powder"},
        {"new_nappy"},
        {"napkin"},
        {"paper", open({"h_paper1", "n_paper"})},
        {"bola1", at("N", 1, open({"n_bola"}))},
        {"baby1", at("H", 1, open({"h_baby1"})), {}, "Dbaby"},
        {"baby2",
         at("H", 2,
            [this] { return wants("h_baby4") || (wants("h_baby7") && hintShows("hintH", "h_baby7")); }),
         {},
         "Dbaby"},
        {"baby3", at("H", 3, open({"h_baby5"})), {}, "Dbaby"},
        {"baby5", at("H", 5, open({"h_baby9"})), {}, "Dbaby"},
        {"baby6", at("H", 6, open({"h_baby8"})), {}, "Dbaby"},
        {"nanny1", at("N", 1, open({"n_nanny1", "n_nanny4", "n_nanny13"})), {}, "Dnanny"},
        {"nanny2",
         at("N", 2, open({"n_nanny2", "n_nanny7", "n_nanny9", "n_nanny12", "n_nanny14"})),
         {},
         "Dnanny"},
        {"nanny3", at("N", 3, open({"n_nanny3"})), {}, "Dnanny"},
        {"nanny4", at("N", 4, open({"n_nanny5"})), {}, "Dnanny"},
        {"nanny5", at("N", 5, open({"n_nanny8"})), {}, "Dnanny"},
        {"nanny6", at("N", 6, open({"n_nanny10"})), {}, "Dnanny"},
        {"rufo",
         at("N", 2, open({"n_rufo1", "n_rufo3"})),
         {},
         "Drufo",
         "nanny2",
         [this] {
             show("nanny2");
             send("nanny2", "normal");
         }},
        {"rufo",
         at("N", 2, open({"n_rufo2"})),
         {},
         "Drufo",
         "crib",
         [this] {
             show("crib");
             send("crib", 1);
         }},
        {"dirtyNappy",
         at("N", 2, open({"n_Dnappy"})),
         {},
         "",
         "nanny2",
         [this] {
             show("nanny2");
             send("nanny2", "normal_sit");
         }},
        {"pant",
         at("N", 2, open({"n_pant"})),
         {},
         "",
         "crib.rufo",
         [this] {
             show("crib.rufo");
             send("crib.rufo", "cry_messy_diaper");
             hide("crib.pant");
         }},
        {"pencil", at("H", 2, open({"h_Dpencil"}))},
        {"tissue", at("N", 2, open({"n_tissue"}))},
        {"plane1", at("H", 2, open({"h_Dplane1"}))},
        {"plane2", at("H", 2, open({"h_Dplane2"}))},
        {"plane", at("H", 4, open({"h_Dplane3"})), {}, "Dplane1", "crib.plane"},
        {"milk", at("N", 2, [this] { return wants("n_milk1") && hintShows("hintN", "n_milk1"); })},
        {"milk",
         at("N", 2, open({"n_milk2"})),
         {},
         "",
         "steamer",
         [this] {
             show("steamer");
             send("steamer", 1);
             hide("milk");
         }},
        {"apple", at("N", 1, open({"n_apple"}))},
        {"comic", at("N", 2, open({"n_comic"}))},
        // Taps that serve without a copy.
        {"color", at("H", 2, open({"h_color"})),
         [this] {
             served();
             close("hintH");
             input("baby2", true, false);
             send("baby2", "dip_hand");
             holdH();
             next("h_baby2");
         }},
        {"baby2", at("H", 2, [this] { return wants("h_baby2") && hintShows("hintH", "h_baby2"); }),
         [this] {
             served();
             close("hintH");
             send("baby2", "color_dress");
             holdH();
             next("h_paper1");
         }},
        {"baby2", at("H", 2, open({"h_baby3"})),
         [this] {
             served();
             close("hintH");
             send("baby2", "color_paper");
             holdH();
             next("n_bola");
         }},
        {"baby2", at("H", 2, open({"h_baby6"})),
         [this] {
             served();
             close("hintH");
             send("baby2", "make_plane");
             holdH();
             send("nanny2", "normal_sit");
             next("n_nanny9");
             postN();
         }},
        {"bath", at("N", 2, open({"n_bath1"})),
         [this] {
             served();
             close("hintN");
             input("nanny2", true, false);
             send("bath", 2);
             playEffects("doorOpen");
             send("nanny2", "upset");
             next("n_nanny7");
             askCalm(nanny());
         }},
        {"bath", at("H", 2, open({"h_bath1"})),
         [this] {
             served();
             close("hintH");
             input("baby2", true, false);
             send("bath", 2);
             playEffects("doorOpen");
             send("baby2", "upset_old");
             next("h_baby4");
             askCalm(nuvi());
         }},
        {"nanny2", at("N", 2, open({"n_nanny6"})),
         [this] {
             served();
             close("hintN");
             send("nanny2", "remove_nappy");
             nanny().closeWish();
             next("n_Dnappy");
         }},
        {"nanny2", at("N", 2, open({"n_nanny11"})),
         [this] {
             served();
             close("hintN");
             send("nanny2", "pamper");
             holdN();
             next("n_nanny12");
         }},
        {"steamer", at("N", 2, open({"n_steamer"})),
         [this] {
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
        {"Dbaby", W{"h_baby1"}, 1, "drop_baby2", "hitBaby2", closes("hintH")},
        {"Dbaby", W{"h_baby4"}, 2, "drop_baby3", "hitBaby3", closesShowing("table1")},
        {"Dbaby", W{"h_baby5"}, 3, "drop_baby2", "hitBaby2", closes("hintH")},
        {"Dbaby", W{"h_baby7"}, 4, "drop_baby4", "hitBaby4", closesShowing("table1")},
        {"Dbaby", W{"h_baby8"}, 4, "drop_baby5", "hitBaby5", closes("hintH")},
        {"Dbaby", W{"h_baby9"}, 4, "drop_baby6", "hitBaby6", closes("hintH")},
        {"Dnanny", W{"n_nanny1"}, 2, "drop_nanny2", "hitNanny2",
         [this, stopsRufo] {
             close("hintN");
             stopsRufo();
         }},
        {"Dnanny", W{"n_nanny2"}, 3, "drop_nanny3", "hitNanny3", closes("hintN")},
        {"Dnanny", W{"n_nanny3", "n_nanny12"}, 1, "drop_nanny1", "hitNanny1", closes("hintN")},
        {"Dnanny", W{"n_nanny4"}, 1, "drop_nanny4", "hitNanny4", closes("hintN")},
        {"Dnanny", W{"n_nanny5", "n_nanny8", "n_nanny10", "n_nanny13"}, 1, "drop_nanny2", "hitNanny2",
         closes("hintN")},
        {"Dnanny", W{"n_nanny7"}, 4, "drop_nanny5", "hitNanny5", closes("hintN")},
        {"Dnanny", W{"n_nanny9"}, 1, "drop_nanny6", "hitNanny6", closes("hintN")},
        {"Dnanny", W{"n_nanny14"}, 1, "drop_nanny5", "hitNanny5", closes("hintN")},
        {"Drufo", {}, 0, "-", "", [this] { rufoQuiet(); }},
        {"Drufo", W{"n_rufo1"}, 1, "drop_rufoC", "hitRufoC"},
        {"Drufo", W{"n_rufo2"}, 2, "drop_rufo", ""},
        {"Drufo", W{"n_rufo3"}, 3, "drop_rufoC", "hitRufoC"},
        {"Dtable", W{"h_table1"}, 0, "drop_table2", "hitTable2",
         [this] {
             show("table1");
             child("table1").alpha = 0.4;
         }},
        {"DdirtyNappy", W{"n_Dnappy"}, 0, "drop_dust", "hitDustbin"},
        {"Dbola1", W{"n_bola"}, 0, "drop_dust", "hitDustbin"},
        {"Dpant", W{"n_pant"}, 0, "drop_pant", "hitPant"},
        {"Dmilk",
         W{"n_milk1"},
         0,
         "drop_milk2",
         "steamer.hitSteamer",
         {},
         [this] { return hintShows("hintN", "n_milk1"); }},
        {"Dmilk", W{"n_milk2"}, 3, "give_rufo", "hitRufoC"},
        {"Dcomic", W{"n_comic"}, 0, "give_comic", ""},
        {"Dapple", W{"n_apple"}, 0, "give_baby5", ""},
        {"Dpaper", W{"h_paper1", "n_paper"}, 0, "-", ""},
        {"Dpencil", W{"h_Dpencil"}, 0, "-", ""},
        {"Dtissue", W{"n_tissue"}, 0, "-", ""},
        {"Dnapkin", W{"n_napkin"}, 0, "-", ""},
        {"Dremote", W{"n_remote"}, 0, "-", ""},
        {"Dmagazine", W{"n_magazine"}, 0, "-", ""},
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
