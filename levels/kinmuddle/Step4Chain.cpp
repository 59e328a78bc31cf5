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

void Step4_Kinmuddle::chain() {
    // A thing given to a character: her bubble closed; the rest is the wish's.
    auto handed = [this](const char* bubble, bool calmsNanny, std::function<void()> then) {
        return [this, bubble, calmsNanny, then = std::move(then)] {
            close(bubble);
            if (calmsNanny) calm(nanny());
            then();
        };
    };
    addDrops({
        // Nuvi carried to one of her places.
        {"Dbaby",
         W{"h_baby3"},
         "hitBaby2",
         [this] {
             nuviTo(2);
             next("h_jake");
             actionDoneH();
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby4"},
         "hitBaby3",
         [this] {
             nuviTo(3);
             next("h_baby5");
             actionDoneH();
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby6"},
         "hitBaby1",
         [this] {
             nuviTo(1);
             next("h_rufo1");
             send("baby1", "look_rufo1");
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby7", "h_baby12"},
         "hitBaby4",
         [this] {
             const bool toBed = nextAction() == "h_baby7";
             nuviTo(4);
             if (toBed) {
                 next("n_nanny7");
                 send("nanny2", "normal_sleep_rufo");
                 placeAt("hintN", 204.95, 122.1, -1, -1);
                 askCalm(nanny());
             } else {
                 send("baby4", "sleep");
                 next("n_light1");
                 actionDoneN();
             }
         },
         {},
         false},
        {"Dbaby",
         W{"h_baby10"},
         "hitBaby5",
         [this] {
             nuviTo(5);
             next("h_baby11");
             postH();
         },
         {},
         false},
        // Things given to Nuvi.
        {"Dbag", W{"h_Dbag"}, "baby1",
         handed("hintH", false,
                [this] {
                    next("h_baby1");
                    actionDoneH();
                    send("baby1", "Dbag");
                    nuviQuiet();
                }),
         at("H", 1)},
        {"Ddress", W{"n_dress"}, "baby4",
         handed("hintN", true,
                [this] {
                    send("dress", 2);
                    show("dress");
                    send("baby4", "normal_nit");
                    send("nanny5", "normal");
                    next("h_baby8");
                    nuviQuiet();
                    placeAt("hintH", 640, 167, -1, 1); // over her, its tail down at her, clear of the nanny
                    actionDoneH();
                }),
         at("N", 5)},
        {"Dtorch", W{"h_Dtorch"}, "baby4",
         handed("hintH", false,
                [this] {
                    send("baby4", "normal_torch");
                    next("h_baby10");
                    nuviQuiet();
                    postH();
                }),
         at("H", 4)},
        // The nanny carried to one of her places.
        {"Dnanny",
         W{"n_nanny1", "n_nanny4", "n_nanny6"},
         "hitNanny2",
         [this] {
             const std::string w = nextAction();
             nannyTo(2);
             if (w == "n_nanny6") placeAt("hintN", 266.65, 164.55);
             next(w == "n_nanny1" ? "n_nanny2" : w == "n_nanny4" ? "n_Dbag" : "n_rufo1");
             actionDoneN();
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny3"},
         "hitNanny3",
         [this] {
             nannyTo(3);
             next("n_Dnapkin");
             actionDoneN();
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny5", "n_nanny9"},
         "hitNanny1",
         [this] {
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
                 isCan2.start();
             }
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny7", "n_nanny10"},
         "hitNanny4",
         [this] {
             const bool sleeping = nextAction() == "n_nanny7";
             nannyTo(4);
             next(sleeping ? "n_rufo2" : "n_rufo3");
             actionDoneN();
         },
         {},
         false},
        {"Dnanny",
         W{"n_nanny8", "n_nanny11"},
         "hitNanny5",
         [this] {
             const bool dress = nextAction() == "n_nanny8";
             nannyTo(5);
             if (dress) {
                 send("nanny5", "nit_dress");
                 send("baby4", "look_nanny5");
                 next("n_dress");
             } else {
                 send("nanny5", "i_saw_u"); // the wish stays: the ending runs on its own
                 wishes().holdTaps(true);
                 lastWishServed();
             }
         },
         {},
         false},
        // Things given to the nanny.
        {"Dmobile", W{"n_Dmobile"}, "nanny2",
         handed("hintN", true,
                [this] {
                    stopEffect(S::SOUND_PHONE);
                    next("m_Ddog");
                    send("nanny2", "Dmobile");
                }),
         at("N", 2)},
        {"Dbag", W{"n_Dbag"}, "nanny2",
         handed("hintN", false,
                [this] {
                    next("n_Dlipstick");
                    actionDoneN();
                    send("nanny2", "Dbag");
                }),
         at("N", 2)},
        {"Dlipstick", W{"n_Dlipstick"}, "nanny2",
         handed("hintN", true,
                [this] {
                    next("n_Dbrush");
                    send("nanny2", "Dlipstick");
                }),
         at("N", 2)},
        {"Dbrush", W{"n_Dbrush"}, "nanny2",
         handed("hintN", true,
                [this] {
                    next("n_nanny5");
                    send("nanny2", "Dbrush");
                }),
         at("N", 2)},
        {"Dmobile", W{"n_Dmobile"}, "nanny1",
         handed("hintN", true,
                [this] {
                    next("h_baby6");
                    send("nanny1", "Dmobile");
                    stopEffect(S::SOUND_PHONE);
                    actionDoneH();
                }),
         at("N", 1)},
        {"Dnapkin", W{"n_Dnapkin"}, "nanny3",
         handed("hintN", true,
                [this] {
                    next("n_nanny4");
                    hide("baby1");
                    send("nanny3", "Dnapkin");
                }),
         at("N", 3)},
        {"Drattle", W{"n_Drattle"}, "nanny4",
         handed("hintN", true,
                [this] {
                    next("n_rufo4");
                    stopEffect(S::SOUND_CRYM);
                    send("nanny4", "Drattle");
                }),
         at("N", 4)},
        // Rufo carried to the nanny or into his crib.
        {"Drufo",
         W{"n_rufo1"},
         "nanny2",
         [this] {
             rufoToNanny("nanny2");
             next("h_baby7");
         },
         {},
         false},
        {"Drufo",
         W{"n_rufo2", "n_rufo4"},
         "hitCrib",
         [this] {
             const bool first = nextAction() == "n_rufo2";
             rufoToCrib();
             if (first) {
                 next("n_nanny8");
                 isCan2.start();
             } else {
                 next("n_nanny11");
                 actionDoneN();
             }
         },
         {},
         false},
        {"Drufo",
         W{"n_rufo3"},
         "nanny4",
         [this] {
             rufoToNanny("nanny4");
             next("n_Drattle");
         },
         {},
         false},
        // Things given to Rufo.
        {"Dmobile", W{"m_Dmobile"}, "rufo1",
         handed("hintM", false,
                [this] {
                    stopEffect(S::SOUND_PHONE);
                    next("n_nanny1");
                    send("rufo1", "Dmobile");
                    rufoQuiet();
                }),
         at("M", 1)},
        {"Ddog", W{"m_Ddog"}, "rufo1",
         handed("hintM", false,
                [this] {
                    next("n_nanny3");
                    actionDoneN();
                    send("rufo1", "Ddog");
                    rufoQuiet();
                }),
         at("M", 1)},
    });

    // The pick-and-tap switch, first matching row.
    auto open = [this](std::initializer_list<const char*> wishes) { return openAmong(wishes); };
    auto showing = [this](const char* bubble) {
        return [this, bubble] { return wants(nextAction()) && hintShows(bubble, nextAction()); };
    };
    auto handWish = [this](const char* hand) { return [this, hand] { return handOn(hand) && !spent(); }; };
    auto serves = [this](const char* bubble, std::function<void()> then) {
        return [this, bubble, then = std::move(then)] {
            served();
            close(bubble);
            then();
        };
    };
    auto lightSwitch = [this](bool off) {
        input("hitLight", false, false);
        loopCntN = 0;
        served();
        close("hintN");
        (off ? show("darkness") : hide("darkness"));
        send("btnLight", off ? 2 : 1);
        playEffects("switchOff");
    };
    addPicks({
        {"dog"},
        {"napkin"},
        {"lipstick"},
        {"brush"},
        {"bag", at("H", 1, open({"h_Dbag"}))},
        {"bag", at("N", 2, open({"n_Dbag"}))},
        {"mobile", at("M", 1, open({"m_Dmobile"}))},
        {"mobile", at("N", 1, open({"n_Dmobile"}))},
        {"hitMobile1",
         at("N", 2, open({"n_Dmobile"})),
         {},
         "Dmobile",
         "mobile1",
         [this] { input("hitMobile1", false, false); }},
        {"rattle", at("N", 4, open({"n_Drattle"}))},
        {"torch", at("H", 4, open({"h_Dtorch"}))},
        {"dress", at("N", 5, open({"n_dress"}))},
        {"baby1", at("H", 1, open({"h_baby1", "h_baby2"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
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
                })},
        {"baby1",
         at("H", 1,
            [this, showing] {
                return wantsAny({"h_baby3", "h_baby7"}) && showing("hintH")();
            }),
         {},
         "Dbaby"},
        {"baby2", at("H", 2, open({"h_baby4"})), {}, "Dbaby"},
        {"baby3", at("H", 3, open({"h_baby5"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    hide("nanny1");
                    send("baby3", "give_jake");
                    next("n_jake");
                })},
        {"baby3", at("H", 3, open({"h_baby6"})), {}, "Dbaby"},
        {"baby4",
         at("H", 4,
            [this, showing] {
                return wantsAny({"h_baby8", "h_baby9"}) && showing("hintH")();
            }),
         serves("hintH",
                [this] {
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
                })},
        {"baby4", at("H", 4, open({"h_baby10"})), {}, "Dbaby"},
        {"baby5", at("H", 5, open({"h_baby11"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    hide("crib");
                    send("baby5", "Dtorch");
                    next("h_baby12");
                })},
        {"baby5", at("H", 5, open({"h_baby12"})), {}, "Dbaby"},
        {"nanny1", at("N", 1, open({"n_nanny1", "n_nanny6", "n_nanny10"})), {}, "Dnanny"},
        {"nanny2", at("N", 2, open({"n_nanny2"})),
         serves("hintN",
                [this] {
                    calm(nanny()); // Rufo stays in sight with the phone the nanny tries to take
                    send("nanny2", "try_take_mobile");
                    next("m_Dmobile");
                    send("rufo1", "normal");
                })},
        {"nanny2", at("N", 2, open({"n_nanny3", "n_nanny5", "n_nanny7"})), {}, "Dnanny"},
        {"nanny3", at("N", 3, open({"n_nanny4"})), {}, "Dnanny"},
        {"nanny4", at("N", 4, open({"n_nanny8", "n_nanny11"})), {}, "Dnanny"},
        {"nanny5", at("N", 5, open({"n_nanny9"})), {}, "Dnanny"},
        {"jake", at("H", 2, open({"h_jake"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    hide("jake");
                    send("baby2", "take_jake");
                    next("h_baby4");
                })},
        {"jake", at("N", 1, handWish("click_jake")),
         serves("hintN",
                [this] {
                    calm(nanny());
                    next("n_Dmobile");
                    send("nanny1", "scared");
                })},
        {"hitRufo1", at("N", 2, at("M", 1, handWish("click_rufo1"))),
         [this] {
             input("hitRufo1", false, false);
             loopCntN = 0;
             served();
             next("h_baby2");
             send("nanny2", "normal_sit");
             show("rufo1");
             send("rufo1", "throw_mobile");
         }},
        {"rufo",
         at("N", 4, open({"n_rufo2", "n_rufo4"})),
         {},
         "Drufo",
         "nanny4",
         [this] {
             show("nanny4");
             send("nanny4", "normal");
             mc("nanny4").mouseChildren = false;
         }},
        {"rufo",
         at("N", 4, open({"n_rufo3"})),
         {},
         "Drufo",
         "crib",
         [this] {
             show("crib");
             send("crib", 1);
             mc("crib").mouseChildren = false;
         }},
        {"rufo1", open({"h_rufo1"}),
         serves("hintH",
                [this] {
                    next("n_nanny6");
                    hide("rufo1");
                    send("rufo1", "normal");
                    send("baby1", "try_dog");
                    calm(nuvi());
                })},
        {"rufo1", at("N", 2, open({"n_rufo1"})), {}, "Drufo"},
        {"hitLight", at("N", 5, handWish("light")),
         [this, lightSwitch] {
             lightSwitch(true);
             next("n_nanny9");
             calm(nanny());
             send("nanny5", "normal");
             isCan2.start();
         }},
        {"hitLight", at("N", 1, handWish("light")),
         [this, lightSwitch] {
             lightSwitch(false);
             next("n_nanny10");
             actionDoneN();
         }},
    });

    // What a pick prepares.
    auto closing = [this](const char* bubble) { return [this, bubble] { close(bubble); }; };
    auto nannyDrop = [this](std::initializer_list<const char*> wishes, int copyFrame, const char* zone) {
        std::string n(zone);
        return PropRule{"Dnanny", W(wishes.begin(), wishes.end()), copyFrame, "drop_nanny" + n.substr(8),
                        zone,     [this] { close("hintN"); }};
    };
    addProps({
        {"Dbaby", W{"h_baby3"}, 1, "drop_baby2", "hitBaby2", closing("hintH")},
        {"Dbaby", W{"h_baby4"}, 2, "drop_baby3", "hitBaby3", closing("hintH")},
        {"Dbaby", W{"h_baby6"}, 1, "drop_baby1", "hitBaby1", closing("hintH")},
        {"Dbaby", W{"h_baby7"}, 1, "drop_baby4", "hitBaby4", closing("hintH")},
        {"Dbaby", W{"h_baby10"}, 3, "drop_baby5", "hitBaby5", closing("hintH")},
        {"Dbaby", W{"h_baby12"}, 4, "drop_baby4", "hitBaby4", closing("hintH")},
        nannyDrop({"n_nanny1", "n_nanny4", "n_nanny6"}, 1, "hitNanny2"),
        nannyDrop({"n_nanny3"}, 1, "hitNanny3"),
        nannyDrop({"n_nanny5"}, 4, "hitNanny1"),
        {"Dnanny", W{"n_nanny7"}, 2, "drop_nanny4", "hitNanny4",
         [this] {
             for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM})
                 stopEffect(id);
             close("hintN");
         }},
        nannyDrop({"n_nanny8", "n_nanny11"}, 1, "hitNanny5"),
        nannyDrop({"n_nanny9"}, 1, "hitNanny1"),
        nannyDrop({"n_nanny10"}, 1, "hitNanny4"),
        {"Drufo",
         {},
         0,
         "-",
         "",
         [this] {
             for (int id : {S::SOUND_CRYM, S::SOUND_SLEEPM, S::SOUND_LAUGHM, S::SOUND_SOBM, S::SOUND_NORMALM})
                 stopEffect(id);
         }},
        {"Drufo", W{"n_rufo1", "n_rufo3"}, 1, "", ""},
        {"Drufo", W{"n_rufo2", "n_rufo4"}, 2, "drop_rufoC", "hitCrib"},
        {"Dbag", W{"n_Dbag"}, 0, "give_nanny2", "", [this] { send("baby1", "normal"); }},
        {"Dmobile", W{"n_Dmobile"}, 0, "give_nanny2", "", {}, at("N", 2)},
        {"Ddress", W{"n_dress"}, 0, "give_baby4", ""},
    });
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
    send("rufo1", "laugh");
    rufoQuiet();
    playEffects("rufoLaugh");
    startHappy();
}

void Step4_Kinmuddle::nanny2Shocked() {
    send("nanny2", "tense_sit");
    actionDoneH();
}

void Step4_Kinmuddle::mobileChecked() {
    show("mobile");
    send("mobile", 1);
    send("nanny2", "normal_sit");
    placeAt("hintM", 300, 280, -1, 1); // over Rufo, its tail down at him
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
    isCan2.start();
}

void Step4_Kinmuddle::letsSleep() {
    send("nanny2", "sleep_rufo");
    next("h_baby7");
    actionDoneH();
}

void Step4_Kinmuddle::lookedNanny1() {
    send("baby4", "think");
    placeAt("hintH", 575, 184, -1, 1);
    say("hintH", "thinkB");
    loopCnt = 0;
    isCan2.stop();
}

void Step4_Kinmuddle::thinkBed() {
    close("hintH");
    send("baby4", "normal_sleep");
    postH();
}

void Step4_Kinmuddle::torchDone() {
    show("torch");
    show("crib");
    send("crib", "rufo");
    send("crib.rufo", "cry");
    send("baby5", "normal");
    calm(nuvi());
    actionDoneH();
}

void Step4_Kinmuddle::pamperDone() {
    request(nanny());
}

void Step4_Kinmuddle::rattleGiven() {
    isCan3.start();
    playEffects("rattle");
}

void Step4_Kinmuddle::iSawU() {
    nanny().closeWish();
    send("nanny5", "normal");
    send("baby4", "cry_sleep");
    playEffects("cry");
    calm(nuvi());
    isCan4.start();
}

} // namespace cw::kinmuddle
