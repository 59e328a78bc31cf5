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

void Step2_Kinmuddle::chain() {
    auto h = [this](int k) { return at("H", k); };
    auto n = [this](int k) { return at("N", k); };
    auto spoonOf = [this](int frameOfSpoon, int k) {
        return [this, frameOfSpoon, k] {
            return standsAt("N", k) && handOn("nanny5") && dragObject() &&
                   dragObject()->currentFrame() == frameOfSpoon;
        };
    };

    // The order of a tap: three zone drops, then Nuvi carried, things given to Nuvi, the nanny carried,
    // things given to her, Rufo carried, things given to Rufo.
    addDrops({
        {"DfoodH1", W{"h_DfoodH1"}, "hitFoodH2",
         [this] {
             show("foodH2");
             send("baby2", "normal");
             startTimer("wishAnswered");
             next("n_Dbib");
         },
         h(2)},
        {"Dglass1", W{"h_Dglass1"}, "hitGlass2",
         [this] {
             show("glass2");
             inFrontOf("glass2", "table1");
             send("baby2", "normal");
             next("h_baby2");
             actionDoneH();
         },
         h(2)},
        {"Dtray", W{"click_tray"}, "hitTray2",
         [this] {
             show("tray");
             send("nanny2", "normal");
             for (const char* dish : {"foodH1", "food1", "food2"}) {
                 show(dish);
                 input(dish, true, false);
             }
             startTimer("wishAnswered");
             next("n_Dphone");
         },
         [this] { return standsAt("N", 2) && handOn("drop_tray"); }, false},
        // Nuvi carried.
        {"Dbaby",
         W{"h_baby1", "h_baby3"},
         "hitBaby2",
         [this] {
             const bool first = nextAction() == "h_baby1";
             nuviTo(2, 236.4, 199, -1, 1);
             send("baby2", "normal");
             if (first) {
                 placeAt("hintN", 513.9, 181.05, 1, -1);
                 send("nanny3", "normal_rufo");
                 next("n_nanny5");
                 postN();
             } else {
                 next("h_Dglass2");
                 actionDoneH();
             }
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby2"},
         "hitBaby3",
         [this] {
             nuviTo(3, 285, 207.35, -1, 1);
             send("baby3", "normal");
             inFrontOf("baby3", "chair");
             next("h_Dlemon");
             postH();
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby4"},
         "hitBaby4",
         [this] {
             nuviTo(4, 515, 185.6, 1, 1);
             send("baby4", "dance");
             playEffects("laugh");
             startTimer("wishAnswered");
             next("n_nanny7");
         },
         {},
         false},
        // Things given to Nuvi.
        {"Dremote", W{"h_Dremote", "h_Dremote2"}, "baby1",
         [this] {
             const bool first = nextAction() == "h_Dremote";
             send("baby1", "Dremote");
             next(first ? "n_nanny1" : "n_nanny2");
         },
         h(1)},
        {"Dlemon", W{"h_Dlemon"}, "baby3",
         [this] {
             send("baby3", "look_nanny");
             next("h_baby3");
         },
         h(3)},
        {"Dglass2", W{"h_Dglass2"}, "baby2",
         [this] {
             send("nanny6", "tense_face");
             show("phone");
             send("phone", 1);
             playEffects("juice");
             send("baby2", "Dglass2");
             next("n_nanny6");
         },
         h(2)},
        {"Dtoy2", W{"h_Dtoy2"}, "baby2",
         [this] {
             send("baby2", "Dtoy2");
             if (labelIs("chair", "rufo") && labelIs("chair.rufo", "normal")) startTimer("wishAnswered");
             next("n_toy1");
         },
         h(2)},
        // The nanny carried.
        {"Dnanny",
         W{"n_nanny1", "n_nanny6"},
         "hitNanny2",
         [this] {
             const bool first = nextAction() == "n_nanny1";
             nannyTo(2, 369.8, 98.05, 1, -1);
             if (first) {
                 send("nanny2", "normal_tray");
                 next("click_tray");
                 postN();
             } else {
                 send("nanny2", "normal");
                 startTimer("wishAnswered");
                 next("m_milk");
             }
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny2", "n_nanny4"},
         "hitNanny3",
         [this] {
             const bool first = nextAction() == "n_nanny2";
             nannyTo(3, 578.9, 163.85, -1, 1, true);
             send("nanny3", first ? "tense" : "normal");
             next(first ? "n_rufo1" : "n_rufo3");
             if (first)
                 askCalm(nanny());
             else
                 postN();
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny3"},
         "hitNanny4",
         [this] {
             nannyTo(4, 397.45, 81.3, 1, -1);
             send("nanny4", "normal");
             startTimer("wishAnswered");
             next("n_nanny4");
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny5"},
         "hitNanny5",
         [this] {
             nannyTo(5, 466.55, 217.55, -1, 1);
             send("nanny5", "normal_rufo");
             placeAt("hintM", 471, 262, 1, 1); // its tail down at Rufo in her arms
             next("m_rufo1");
             request(rufo());
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny7"},
         "hitNanny7",
         [this] {
             showPlace("N", 7);
             send("nanny7", "normal");
             playEffects("stopLaugh");
             stopEffect(S::SOUND_LAUGHM);
             send("baby4", "think");
             say("hintH", "think1");
             startTimer("wishAnswered");
             wishes().holdTaps(true);
             lastWishServed();
             next("n_stool");
         },
         {},
         false},
        // Things given to the nanny, the spoon included.
        {"Dphone", W{"n_Dphone"}, "nanny2",
         [this] {
             send("nanny2", "Dphone");
             stopEffect(S::SOUND_PHONE);
             placeAt("hintH", 520.55, 175.95, -1, 1);
             send("baby1", "think2");
             say("hintH", "tease");
             next("h_Dremote2");
         },
         n(2)},
        {"Drattle", W{"n_Drattle"}, "nanny3",
         [this] {
             send("nanny3", "Drattle");
             next("n_rufo2");
         },
         n(3)},
        {"Dphone", W{"n_Dphone1"}, "nanny5",
         [this] {
             send("nanny5", "Dphone");
             stopEffect(S::SOUND_PHONE);
             startTimer("wishAnswered");
             next("click_nanny5");
         },
         n(5)},
        {"Dspoon", W{"m_Dfood1"}, "nanny5", [this] { fed("try_feed_food1"); }, spoonOf(2, 5), false},
        {"Dspoon", W{"n_Dfood2"}, "nanny5", [this] { fed("feed_food2"); }, spoonOf(3, 5), false},
        // Rufo carried.
        {"Drufo",
         W{"n_rufo1", "n_rufo3"},
         "nanny3",
         [this] {
             const bool first = nextAction() == "n_rufo1";
             placeAt("hintN", 513.9, 181.05, 1, -1);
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
                 placeAt("hintH", 468, 176, 1, 1);
                 next("h_baby1");
                 postH();
             }
         },
         {},
         false},
        {"Drufo",
         W{"n_rufo2"},
         "hitRufo1",
         [this] {
             show("rufo1");
             input("rufo1", true, false);
             rufoQuiet();
             playEffects("rufoNormal");
             placeAt("hintN", 578.9, 163.85, -1, 1);
             send("nanny3", "normal");
             startTimer("wishAnswered");
             next("n_nanny3");
         },
         {},
         false},
        {"Drufo",
         W{"m_rufo1"},
         "hitRufoC",
         [this] {
             placeAt("hintM", 341.2, 245.9, 1, 1);
             send("chair", "rufo");
             send("chair.rufo", "normal");
             send("baby2", "normal");
             send("nanny5", "normal");
             next("h_DfoodH1");
             postH();
         },
         {},
         false},
        {"Drufo",
         W{"m_rufo2"},
         "hitRufo2",
         [this] {
             show("rufo2");
             input("rufo2", true, false);
             send("rufo2", "music_toy1");
             playEffects("toy1Music");
             send("baby2", "normal");
             show("toy2");
             next("h_baby4");
             actionDoneH();
         },
         {},
         false},
        // Things given to Rufo in the high chair.
        {"Dbib", W{"n_Dbib"}, "chair.rufo",
         [this] {
             send("nanny5", "normal");
             send("chair.rufo", "normal_bib");
             rufoQuiet();
             next("m_Dfood1");
             request(rufo());
         },
         n(5)},
        {"Dmilk", W{"m_milk"}, "chair.rufo",
         [this] {
             send("nanny2", "normal");
             send("chair.rufo", "milk");
             rufoQuiet();
             playEffects("milk");
             send("baby2", "normal");
             next("h_Dtoy2");
             actionDoneH();
         }},
        {"Dtoy1", W{"n_toy1"}, "chair.rufo",
         [this] {
             send("nanny2", "normal");
             rufoQuiet();
             next("click_toy1");
             gaveToy1();
         },
         n(2)},
    });

    // The pick switch, first matching row.
    auto open = [this](std::initializer_list<const char*> wishes) { return openAmong(wishes); };
    auto handWish = [this](const char* hand, const char* wish) {
        return [this, hand, wish] { return handOn(hand) && nextAction() == wish && !spent(); };
    };
    auto rufoHome = [this](const char* home, const char* label) {
        return [this, home, label] {
            show(home);
            send(home, label);
            nanny().restartWait();
        };
    };
    addPicks({
        {"remote"},
        {"milk"},
        {"toy1"},
        {"toy2"},
        {"rattle"},
        {"bib"},
        {"phone",
         [this] {
             return (standsAt("N", 2) && wants("n_Dphone")) || (standsAt("N", 5) && wants("n_Dphone1"));
         }},
        {"baby1", at("H", 1, open({"h_baby1"})), {}, "Dbaby"},
        {"baby2", at("H", 2, open({"h_baby2", "h_baby4"})), {}, "Dbaby"},
        {"baby3", at("H", 3, open({"h_baby3"})), {}, "Dbaby"},
        {"nanny1", at("N", 1, open({"n_nanny1"})), {}, "Dnanny"},
        {"nanny2", at("N", 2, open({"n_nanny2", "n_nanny7"})), {}, "Dnanny"},
        {"nanny3", at("N", 3, open({"n_nanny3", "n_nanny5"})), {}, "Dnanny"},
        {"nanny4", at("N", 4, open({"n_nanny4"})), {}, "Dnanny"},
        {"nanny5", at("N", 5, handWish("click_nanny5", "click_nanny5")),
         [this] {
             served();
             hide("nanny5");
             mc("nanny5").mouseEnabled = false;
             setPlaceFlag("N", 5, false);
             show("nanny6");
             send("nanny6", "go_corner");
             playEffects("disappear");
             next("h_Dglass1");
         }},
        {"nanny6", at("N", 6, open({"n_nanny6"})), {}, "Dnanny"},
        {"rufo",
         at("N", 3, open({"n_rufo1"})),
         {},
         "Drufo",
         "crib",
         [this] {
             show("crib");
             send("crib", 1);
         }},
        {"rufo", at("N", 3, open({"n_rufo2"})), {}, "Drufo", "nanny3", rufoHome("nanny3", "normal")},
        {"rufo", at("N", 5, open({"m_rufo1"})), {}, "Drufo", "nanny5", rufoHome("nanny5", "normal")},
        {"rufo",
         at("N", 2, open({"m_rufo2"})),
         {},
         "Drufo",
         "chair",
         [this] {
             // He is set down from the high chair: his pose first, then the empty chair.
             show("chair");
             send("chair", 1);
             nanny().restartWait();
             loopCntM = 0;
         }},
        {"rufo1", at("N", 3, open({"n_rufo3"})), {}, "Drufo"},
        {"hitTray",
         handWish("click_tray", "click_tray"),
         {},
         "Dtray",
         "nanny2",
         [this] {
             input("hitTray", false, false);
             show("nanny2");
             send("nanny2", "normal");
             nanny().restartWait();
         }},
        {"hitRemote",
         handWish("remote2", "h_Dremote2"),
         {},
         "Dremote",
         "remote1",
         [this] { input("hitRemote", false, false); }},
        {"remote1",
         handWish("remote2", "h_Dremote2"),
         {},
         "Dremote",
         "remote1",
         [this] { input("hitRemote", false, false); }},
        {"foodH1", at("H", 2, open({"h_DfoodH1"}))},
        {"food1", open({"m_Dfood1"}),
         [this] {
             close("hintM");
             pointHand(1);
             send("food1", 2);
             send("chair.rufo", "normal_bib");
             for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
                 stopEffect(id);
             wishes().holdTaps(true);
         }},
        {"food2", open({"n_Dfood2"}),
         [this] {
             close("hintN");
             pointHand(1);
             send("food2", 2);
             send("nanny5", "normal");
             wishes().holdTaps(true);
         }},
        {"glass1", at("H", 2, open({"h_Dglass1"}))},
        {"lemon",
         at("H", 3, open({"h_Dlemon"})),
         {},
         "",
         "glass2",
         [this] {
             input("lemon", false, false);
             show("glass2");
             send("glass2", 2);
         }},
        {"glass2", at("H", 2, open({"h_Dglass2"}))},
        {"hitToy1", handWish("click_toy1", "click_toy1"),
         [this] {
             input("hitToy1", false, false);
             served();
             send("chair.rufo", "music_toy1");
             playEffects("toy1Music");
             next("m_rufo2");
         }},
    });

    // What a pick prepares.
    auto closes = [this](const char* bubble) { return [this, bubble] { close(bubble); }; };
    addProps({
        {"Dbaby", W{"h_baby1", "h_baby3"}, 1, "drop_baby2", "hitBaby2", closes("hintH")},
        {"Dbaby", W{"h_baby2"}, 1, "drop_baby3", "hitBaby3", closes("hintH")},
        {"Dbaby", W{"h_baby4"}, 1, "drop_baby4", "hitBaby4", closes("hintH")},
        {"Dnanny", W{"n_nanny1"}, 1, "drop_nanny2", "hitNanny2", closes("hintN")},
        {"Dnanny", W{"n_nanny2"}, 5, "drop_nanny3", "hitNanny3", closes("hintN")},
        {"Dnanny", W{"n_nanny3"}, 2, "drop_nanny4", "hitNanny4", closes("hintN")},
        {"Dnanny", W{"n_nanny4"}, 2, "drop_nanny3", "hitNanny3", closes("hintN")},
        {"Dnanny", W{"n_nanny5"}, 3, "drop_nanny5", "hitNanny5",
         [this] {
             for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
                 stopEffect(id);
             close("hintN");
         }},
        {"Dnanny", W{"n_nanny6"}, 4, "drop_nanny2", "hitNanny2", closes("hintN")},
        {"Dnanny", W{"n_nanny7"}, 4, "drop_nanny7", "hitNanny7", closes("hintN")},
        {"Drufo",
         {},
         0,
         "-",
         "",
         [this] {
             rufoQuiet();
             stopEffect(S::SOUND_TOYMUSIC);
         }},
        {"Drufo", W{"n_rufo1"}, 1, "give_nanny3", ""},
        {"Drufo", W{"n_rufo2"}, 4, "drop_rufo1", "hitRufo1"},
        {"Drufo", W{"n_rufo3"}, 4, "give_nanny3", ""},
        {"Drufo", W{"m_rufo1"}, 4, "drop_rufoC", "hitRufoC", closes("hintM")},
        {"Drufo", W{"m_rufo2"}, 5, "drop_rufo2", "hitRufo2", closes("hintM")},
        {"Dremote", W{"h_Dremote2"}, 0, "give_baby1", ""},
        {"DfoodH1", W{"h_DfoodH1"}, 0, "drop_foodH2", "hitFoodH2"},
        {"Dbib", W{"n_Dbib"}, 0, "give_rufoC", ""},
        {"Dglass1", W{"h_Dglass1"}, 0, "drop_glass2", "hitGlass2"},
        {"Dlemon", W{"h_Dlemon"}, 0, "-", ""},
        {"Dtoy1", W{"n_toy1"}, 0, "give_rufoC", ""},
        {"Dtray", {}, 0, "drop_tray", "hitTray2", {}, handWish("click_tray", "click_tray")},
    });
}

// The spoon that a bowl has filled comes onto the pointer by itself; it has no home.
void Step2_Kinmuddle::spoon(const char* bowl, int frameOfSpoon, double x, double y) {
    wishes().holdTaps(false);
    send("nanny5", "normal");
    send(bowl, 3);
    carry("Dspoon");
    dragObject()->gotoAndStop(frameOfSpoon);
    dragObject()->x = x;
    dragObject()->y = y;
    pointHand("nanny5");
}

void Step2_Kinmuddle::fed(const char* pose) {
    calm(nanny());
    hide("table1");
    hide("chair");
    send("nanny5", pose);
    next(std::string(pose) == "feed_food2" ? "n_Dphone1" : "n_Dfood2");
}

// The callbacks, in story order.

void Step2_Kinmuddle::nanny1Came() {
    stopEffect(S::SOUND_DISAPPEAR);
    placeAt("hintN", 657, 76.25, KEEP, -1);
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

void Step2_Kinmuddle::feedFood2() {
    show("chair");
    show("table1");
    send("chair", "rufo");
    send("chair.rufo", "normal_messy");
    send("nanny5", "normal");
    send("food2", 4);
    actionDoneN();
}

void Step2_Kinmuddle::reachedCorner() {
    placeAt("hintN", 606.7, 77.9, 1, -1);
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

void Step2_Kinmuddle::lookNanny6() {
    hide("chair");
    send("baby3", "feed_lemon");
}

void Step2_Kinmuddle::feedLemon() {
    show("chair");
    send("baby3", "laugh_little");
    playEffects("laugh");
    send("chair.rufo", "cry_bib");
    rufoQuiet();
    playEffects("rufoCry");
    startHappy();
}

void Step2_Kinmuddle::badManner2() {
    send("nanny2", "normal");
    send("baby2", "say_sorry");
}

void Step2_Kinmuddle::baby2Sorry() {
    send("nanny2", "normal");
    send("baby2", "normal");
    nuvi().restartWait();
    request(rufo());
}

void Step2_Kinmuddle::milkDone() {
    show("milk");
    show("bib");
    stopEffect(S::SOUND_MILK);
    send("milk", 2);
    send("Dmilk", 2);
    send("chair", "rufo");
    send("chair.rufo", "laugh");
    rufoQuiet();
    playEffects("rufoLaugh");
    startHappy();
}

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

} // namespace cw::kinmuddle
