// Level 3's wish chain: the drop tests, the pick-and-tap switch and the pick preparations as rows, and
// the clip callbacks that post the next wish, in story order.

#include "Step3_Kinmuddle.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;
using W = std::vector<std::string>;

} // namespace

void Step3_Kinmuddle::chain() {
    // The common steps of each drop tester, beyond the release, the zone, the score and the hint hand.
    auto nuviSet = [this](std::function<void()> then) {
        return [this, then = std::move(then)] {
            nuviQuiet();
            calm(nuvi());
            then();
        };
    };
    auto given = [this](const char* bubble, Asker& (KinmuddleLevel::*who)(), std::function<void()> then) {
        return [this, bubble, who, then = std::move(then)] {
            close(bubble);
            calm((this->*who)());
            then();
        };
    };
    auto toRufo = [this](std::function<void()> then) {
        return [this, then = std::move(then)] {
            close("hintM");
            rufoQuiet();
            then();
        };
    };
    auto rufoSet = [this](std::function<void()> then) {
        return [this, then = std::move(then)] {
            close("hintN");
            close("hintM");
            then();
        };
    };
    // A block or the banana given to Nuvi: her pose then shows what she got.
    auto toNuvi = [this](const std::string& copy, std::function<void()> then) {
        return [this, copy, then = std::move(then)] {
            close("hintH");
            calm(nuvi());
            then();
            send("baby2", copy);
            nuviQuiet();
        };
    };
    auto block = [this, toNuvi](const char* digit, const char* prefix, std::function<void()> then) {
        const std::string copy = std::string("DBtoy") + digit;
        return DropRule{copy, W{prefix + copy}, "baby2", toNuvi(copy, std::move(then)), at("H", 2)};
    };

    addDrops({
        // Nuvi carried.
        {"Dbaby",
         W{"h_baby1", "h_baby4"},
         "hitBaby2",
         nuviSet([this] {
             const bool first = nextAction() == "h_baby1";
             nuviTo(2, 399.35, 245.5);
             send("baby2", "normal");
             if (first) {
                 next("h_DBtoy4");
                 actionDoneH();
             } else {
                 next("n_Dmobile");
                 startTimer("wishAnswered");
             }
         }),
         {},
         false},
        {"Dbaby",
         W{"h_baby2"},
         "hitBaby3",
         nuviSet([this] {
             nuviTo(3, 374.8, 287.85);
             next("h_Dbiscuit");
             actionDoneH();
         }),
         {},
         false},
        {"Dbaby",
         W{"h_baby7"},
         "hitBaby4",
         nuviSet([this] {
             nuviTo(4, 529.75, 316.6);
             next("h_Dpaper");
             actionDoneH();
         }),
         {},
         false},
        {"Dbaby",
         W{"h_baby8"},
         "hitCar",
         nuviSet([this] {
             send("car", "nuvi");
             playEffects("car");
             next("m_fish");
             send("rufo3", "normal");
             placeAt("hintM", 351.75, 343.8, -1, 1);
             request(rufo());
         }),
         {},
         false},
        // Blocks and the banana given to Nuvi: the tower, then its rebuild from the heap.
        block("4", "h_",
              [this] {
                  towerStep();
                  next("m_Dtele");
                  send("rufo1", "look_tele");
                  rufoQuiet();
                  playEffects("rufoNormal");
                  startTimer("wishAnswered");
              }),
        block("5", "h_",
              [this] {
                  towerStep();
                  send("nanny1", "think1");
                  playEffects("nannyThink");
                  say("hintN", "think1");
                  next("n_Dpencil");
              }),
        block("6", "h_",
              [this] {
                  towerStep();
                  next("n_Dmirror");
                  send("nanny1", "normal_pencil");
                  actionDoneN();
              }),
        block("1", "h_",
              [this] {
                  towerStep();
                  next("m_tele1");
              }),
        block("2", "h_",
              [this] {
                  hide("BlockToy");
                  hide("BlockToy2");
                  mc("BlockToy").nextFrame();
                  next("m_tele2");
                  if (shown("rufo3")) request(rufo());
              }),
        block("3", "h_",
              [this] {
                  towerStep();
                  send("rufo3", "Dtele");
                  next("m_rufo1");
                  request(rufo());
              }),
        {"Dskin", W{"h_Dskin"}, "baby2",
         toNuvi("Dskin",
                [this] {
                    next("n_Dbiscuit");
                    actionDoneN();
                }),
         at("H", 2)},
        block("4", "h1_",
              [this] {
                  hide("BlockToy");
                  send("BlockToy", "DBtoy4");
                  next("h1_DBtoy5");
              }),
        block("5", "h1_",
              [this] {
                  towerStep();
                  next("h1_DBtoy6");
              }),
        block("6", "h1_",
              [this] {
                  towerStep();
                  next("h1_DBtoy1");
              }),
        block("1", "h1_",
              [this] {
                  towerStep();
                  next("m_Dbook");
                  hide("rufo5");
                  input("rufo5", false, false);
                  setPlaceFlag("M", 5, false);
                  rufoTo(6);
                  mc("rufo6.m1").gotoAndPlay(2);
              }),
        block("2", "h1_",
              [this] {
                  hide("BlockToy");
                  hide("BlockToy2");
                  mc("BlockToy").nextFrame();
                  next("h1_DBtoy3");
              }),
        block("3", "h1_",
              [this] {
                  towerStep();
                  next("h_baby7");
              }),
        // The nanny carried.
        {"Dnanny",
         W{"n_nanny1"},
         "hitNanny2",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(2, 221.9, 79.4, 1, 1);
                   next("n_rufo1");
                   actionDoneN();
               }),
         {},
         false},
        {"Dnanny",
         W{"n_nanny3"},
         "hitNanny3",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(3, 579.7, 67.15, -1, 1);
                   hide("nanny3"); // she is in the bathroom; her place stays hers
                   send("bath", 3);
                   playEffects("doorClose");
                   playEffects("shower");
                   next("h_baby2");
                   send("baby2", "licking_anim");
               }),
         {},
         false},
        {"Dnanny",
         W{"n_nanny4"},
         "hitNanny1",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(1, 493.45, 74.15, 1, 1);
                   send("nanny1", "normal");
                   next("m_rufo4");
                   send("rufo4", "normal");
                   request(rufo());
               }),
         {},
         false},
        {"Dnanny",
         W{"n_nanny6"},
         "hitNanny4",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(4, 344.05, 177, 1, -1);
                   send("nanny4", "tense");
                   next("n_paper");
                   startTimer("wishAnswered");
               }),
         {},
         false},
        {"Dnanny",
         W{"n_nanny7"},
         "hitNanny2",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(5, 221.9, 167, 1, 1);
                   send("nanny5", "tense_paper");
                   next("n_dustbin");
                   askCalm(nanny());
               }),
         {},
         false},
        // Things given to the nanny.
        {"Dpencil", W{"n_Dpencil"}, "nanny1",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("h_DBtoy6");
                   send("nanny1", "normal_pencil");
                   actionDoneH();
               }),
         at("N", 1)},
        {"Dmirror", W{"n_Dmirror"}, "nanny1",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("h_DBtoy1");
                   actionDoneH();
                   send("nanny1", "pencil_mirror");
               }),
         at("N", 1)},
        {"Dmobile", W{"n_Dmobile"}, "nanny1",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   stopEffect(S::SOUND_PHONE);
                   show("BlockToy1");
                   input("BlockToy1", true, false);
                   hide("BlockToy");
                   input("BlockToy", false, mc("BlockToy").mouseChildren);
                   next("h1_DBtoy4");
                   send("nanny1", "Dmobile");
                   actionDoneH();
               }),
         at("N", 1)},
        {"Dbiscuit", W{"n_Dbiscuit"}, "nanny2",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("n_rufo2");
                   send("nanny2", "Dbiscuit");
                   stopEffect(S::SOUND_CRYM);
               }),
         at("N", 2)},
        {"Dpaper1", W{"n_paper"}, "nanny4",
         given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("n_nanny7");
                   send("nanny4", "tense_paper");
                   askCalm(nanny());
               }),
         at("N", 4)},
        // Rufo carried.
        {"Drufo",
         W{"m_rufo1"},
         "hitRufo1",
         rufoSet([this] {
             rufoTo(1);
             placeAt("hintM", 497.8, 274.7, 1, 1);
             send("rufo1", "Dtele");
             next("m_rufo2");
             startTimer("wishAnswered");
         }),
         {},
         false},
        {"Drufo",
         W{"m_rufo2", "n_rufo2"},
         "hitRufo4",
         rufoSet([this] {
             const bool his = nextAction() == "m_rufo2";
             rufoTo(4);
             placeAt("hintM", 243.35, 286.25, -1, 1);
             if (his) {
                 send("rufo4", "normal");
                 next("n_nanny1");
                 startTimer("wishAnswered");
             } else {
                 send("nanny2", "normal");
                 calm(nanny());
                 send("rufo4", "Dbiscuit");
                 startTimer("biscuitBitten");
                 next("n_nanny2");
                 actionDoneN();
             }
         }),
         {},
         false},
        {"Drufo",
         W{"n_rufo1"},
         "nanny2",
         rufoSet([this] {
             calm(nanny());
             send("nanny2", "cry_rufo");
             rufoQuiet();
             playEffects("rufoCry");
             next("h_Dskin");
             startTimer("wishAnswered");
         }),
         {},
         false},
        {"Drufo",
         W{"m_rufo4"},
         "hitRufo5",
         rufoSet([this] {
             rufoTo(5);
             placeAt("hintM", 239.95, 326.85, -1, 1);
             send("rufo5", "normal");
             next("m_Dtoy1");
             request(rufo());
         }),
         {},
         false},
        {"Drufo",
         W{"n_rufo3"},
         "hitRufo3",
         rufoSet([this] {
             calm(nanny());
             rufoTo(3);
             placeAt("hintM", 425.95, 342.95, 1, 1);
             send("rufo3", "normal");
             send("nanny1", "normal");
             next("m_rufo5");
         }),
         {},
         false},
        {"Drufo",
         W{"m_rufo5"},
         "hitCar",
         rufoSet([this] {
             placeAt("hintM", -1000, child("hintM").y);
             send("nanny1", "sad");
             send("car", "nuvi_rufo");
             rufoQuiet();
             playEffects("car");
             playEffects("laugh");
             playEffects("rufoLaugh");
             startHappy();
             wishes().holdTaps(true);
             lastWishServed();
         }),
         {},
         false},
        // Things given to Rufo.
        {"Dtele", W{"m_Dtele"}, "rufo1", toRufo([this] {
             send("rufo1", "Dtele");
             next("h_DBtoy5");
             actionDoneH();
         }),
         at("M", 1)},
        {"Dtele", W{"m_tele2"}, "rufo3", toRufo([this] {
             send("rufo3", "Dtele");
             next("h_DBtoy3");
             actionDoneH();
         }),
         at("M", 3)},
        {"Dtoy1", W{"m_Dtoy1"}, "rufo5", toRufo([this] {
             send("rufo5", "Dtoy1");
             next("click_toy1");
             request(rufo());
         }),
         at("M", 5)},
        {"Dbook", W{"m_Dbook"}, "rufo3", toRufo([this] {
             send("rufo3", "tear_book");
             next("h1_DBtoy2");
             actionDoneH();
         }),
         at("M", 3)},
    });

    // The pick-and-tap switch, first matching row.
    auto open = [this](std::initializer_list<const char*> wishes) { return openAmong(wishes); };
    // A tap serve: the score, the asker's bubble closed, the hint hand off, then what the wish does.
    auto serves = [this](const char* bubble, std::function<void()> then) {
        return [this, bubble, then = std::move(then)] {
            served();
            close(bubble);
            then();
        };
    };
    addPicks({
        {"pencil"},
        {"mirror"},
        {"book"},
        {"mobile", at("N", 1, open({"n_Dmobile"}))},
        {"Btoy1", at("H", 2, open({"h_DBtoy1"}))},
        {"Btoy2", at("H", 2, open({"h_DBtoy2"}))},
        {"Btoy3", at("H", 2, open({"h_DBtoy3"}))},
        {"Btoy4", at("H", 2, open({"h_DBtoy4"}))},
        {"Btoy5", at("H", 2, open({"h_DBtoy5"}))},
        {"Btoy6", at("H", 2, open({"h_DBtoy6"}))},
        {"tele", at("M", 1, open({"m_Dtele"}))},
        {"tele", at("M", 1, open({"m_tele1"})),
         serves("hintM",
                [this] {
                    show("tele1");
                    mc("tele1.t1").gotoAndPlay(2);
                    playEffects("teleWalk");
                    send("rufo1", "look_toy");
                    rufoQuiet();
                    playEffects("rufoNormal");
                    startTimer("rufoCrawlsOff");
                    next("h_DBtoy2");
                    if ((shown("BlockToy") || shown("BlockToy2")) && labelIs("BlockToy", "DBtoy1"))
                        actionDoneH();
                })},
        {"tele1",
         at("M", 3, open({"m_tele2"})),
         {},
         "Dtele",
         "tele1",
         [this] { stopEffect(S::SOUND_TOYMUSIC); }},
        {"BlockToy1", at("H", 2,
                         [this] {
                             return isOpen("hintH") && nextAction().find("h1_DBtoy") != std::string::npos &&
                                    !spent();
                         })},
        {"toy1", at("M", 5, open({"m_Dtoy1"}))},
        {"toy1", at("M", 5, open({"click_toy1"})),
         serves("hintM",
                [this] {
                    show("toy11");
                    show("biscuit");
                    input("biscuit", false, false);
                    mc("toy11").gotoAndPlay(2);
                    send("baby3", "normal");
                    stopEffect(S::SOUND_EAT);
                    send("rufo5", "laugh");
                    next("h_baby4");
                    actionDoneH();
                })},
        {"paper", at("H", 4, open({"h_Dpaper"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    send("baby4", "Dpaper");
                    nuviQuiet();
                    next("n_nanny6");
                })},
        {"paper1", at("N", 4, open({"n_paper"}))},
        {"dustbin", at("N", 5, open({"n_dustbin"})),
         serves("hintN",
                [this] {
                    hide("dustbin");
                    send("nanny5", "drop_paper");
                    playEffects("dustbin");
                    next("h_baby8");
                    actionDoneH();
                })},
        {"fish", at("M", 3, open({"m_fish"})),
         serves("hintM",
                [this] {
                    next("n_rufo3");
                    hide("rufo3");
                    input("rufo3", false, false);
                    setPlaceFlag("M", 3, false);
                    rufoTo(7);
                    send("rufo7", "crawl");
                    mc("rufo7.m1").gotoAndPlay(2);
                })},
        {"baby1", at("H", 1, open({"h_baby1"})), {}, "Dbaby"},
        {"baby2",
         at("H", 2,
            [this] { return (wants("h_baby2") || wants("h_baby7")) && hintShows("hintH", nextAction()); }),
         {},
         "Dbaby"},
        {"baby3", at("H", 3, open({"h_baby3"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    hide("rufo4");
                    send("rufo4", "normal");
                    send("baby3", "take_biscuit");
                    nuviQuiet();
                    stopEffect(S::SOUND_EAT);
                    next("m_rufo3");
                })},
        {"baby3", at("N", 3, open({"n_seperate"})),
         serves("hintN",
                [this] {
                    calm(nuvi());
                    show("rufo4");
                    send("rufo4", "normal");
                    send("baby3", "eat_biscuit");
                    next("n_nanny4");
                    actionDoneN();
                })},
        {"baby3", at("H", 3, open({"h_baby4"})), {}, "Dbaby"},
        {"baby4", at("H", 4, open({"h_baby8"})), {}, "Dbaby"},
        {"nanny1", at("N", 1, open({"n_nanny1", "n_nanny6"})), {}, "Dnanny"},
        {"nanny2", at("N", 2, open({"n_nanny2"})),
         serves("hintN",
                [this] {
                    calm(nanny());
                    send("nanny2", "go_back");
                    playEffects("nannyFall");
                    next("click_nanny2");
                })},
        {"nanny2", at("N", 2, open({"click_nanny2"})),
         serves("hintN",
                [this] {
                    calm(nanny());
                    next("n_bath1");
                    placeAt("hintN", 318.55, 79.8, 1, 1);
                    actionDoneN();
                })},
        {"nanny2", at("N", 2, open({"n_nanny3"})), {}, "Dnanny"},
        {"nanny3", at("N", 3, open({"n_nanny4"})), {}, "Dnanny"},
        {"nanny4", at("N", 4, open({"n_nanny7"})), {}, "Dnanny"},
        {"rufo",
         at("N", 2, open({"n_rufo2"})),
         {},
         "Drufo",
         "nanny2",
         [this] {
             show("nanny2");
             send("nanny2", "normal");
             mc("nanny2").mouseChildren = false;
         }},
        {"rufo1", at("M", 1, open({"m_rufo2"})), {}, "Drufo"},
        {"rufo3", at("M", 3, open({"m_rufo1", "m_rufo5"})), {}, "Drufo"},
        {"rufo4", at("N", 2, open({"n_rufo1"})), {}, "Drufo"},
        {"rufo4", at("M", 4, open({"m_rufo3"})),
         serves("hintM",
                [this] {
                    hide("rufo4");
                    send("baby3", "fight1");
                    stopEffect(S::SOUND_EAT);
                    next("n_seperate");
                    startTimer("wishAnswered");
                })},
        {"rufo4", at("M", 4, open({"m_rufo4"})), {}, "Drufo"},
        {"rufo7",
         at("N", 1, open({"n_rufo3"})),
         {},
         "Drufo",
         "",
         [this] {
             show("fish");
             show("Ftable");
         }},
        {"bath", [this] { return handOn("click_bath1") && nextAction() == "n_bath1" && !spent(); },
         serves("hintN",
                [this] {
                    send("bath", 2);
                    playEffects("doorOpen");
                    next("n_nanny3");
                    actionDoneN();
                })},
        {"skin", at("H", 2, [this] { return wants("h_Dskin") && hintShows("hintH", "h_Dskin"); })},
        {"biscuit", at("N", 2, open({"n_Dbiscuit"}))},
        {"biscuit", at("H", 3, open({"h_Dbiscuit"})),
         serves("hintH",
                [this] {
                    calm(nuvi());
                    next("h_baby3");
                    hide("rufo4");
                    send("rufo4", "normal");
                    send("baby3", "give_biscuit");
                    nuviQuiet();
                    stopEffect(S::SOUND_EAT);
                })},
    });

    // What a pick prepares.
    auto closes = [this](const char* bubble) { return [this, bubble] { close(bubble); }; };
    addProps({
        {"Dbaby", W{"h_baby1", "h_baby4"}, 1, "drop_baby2", "hitBaby2", closes("hintH")},
        {"Dbaby", W{"h_baby2"}, 1, "drop_baby3", "hitBaby3", closes("hintH")},
        {"Dbaby", W{"h_baby7"}, 1, "drop_baby4", "hitBaby4", closes("hintH")},
        {"Dbaby", W{"h_baby8"}, 1, "drop_babyC", "hitCar", closes("hintH")},
        {"Dnanny", W{"n_nanny1"}, 1, "drop_nanny2", "hitNanny2", closes("hintN")},
        {"Dnanny", W{"n_nanny3"}, 2, "drop_nanny3", "hitNanny3", closes("hintN")},
        {"Dnanny", W{"n_nanny4"}, 1, "drop_nanny1", "hitNanny1", closes("hintN")},
        {"Dnanny", W{"n_nanny6"}, 2, "drop_nanny4", "hitNanny4", closes("hintN")},
        {"Dnanny", W{"n_nanny7"}, 3, "drop_nanny5", "hitNanny2", closes("hintN")},
        {"Drufo", {}, 0, "-", "", [this] { rufoQuiet(); }},
        {"Drufo", W{"m_rufo1"}, 1, "drop_rufo1", "hitRufo1", closes("hintM")},
        {"Drufo", W{"m_rufo2"}, 3, "drop_rufo4", "hitRufo4", closes("hintM")},
        {"Drufo", W{"n_rufo1"}, 2, "", "", closes("hintM")},
        {"Drufo", W{"n_rufo2"}, 4, "drop_rufo4", "hitRufo4", closes("hintM")},
        {"Drufo", W{"m_rufo4"}, 3, "drop_rufo5", "hitRufo5", closes("hintM")},
        {"Drufo", W{"n_rufo3"}, 3, "drop_rufo3", "hitRufo3", closes("hintM")},
        {"Drufo", W{"m_rufo5"}, 3, "drop_rufoC", "hitCar", closes("hintM")},
        {"DBtoy4", W{"h_DBtoy4", "h1_DBtoy4"}, 0, "-", ""},
        {"DBtoy5", W{"h_DBtoy5", "h1_DBtoy5"}, 0, "-", ""},
        {"DBtoy6", W{"h_DBtoy6", "h1_DBtoy6"}, 0, "-", ""},
        {"DBtoy1", W{"h_DBtoy1", "h1_DBtoy1"}, 0, "-", ""},
        {"DBtoy2", W{"h1_DBtoy2"}, 0, "-", ""},
        {"DBtoy3", W{"h1_DBtoy3"}, 0, "-", ""},
        {"Dpencil", W{"n_Dpencil"}, 0, "-", ""},
        {"Dmirror", W{"n_Dmirror"}, 0, "-", ""},
    });
}

// The callbacks, in story order.

void Step3_Kinmuddle::crawl1Done() {
    hide("rufo2");
    input("rufo2", false, false);
    setPlaceFlag("M", 2, false);
    rufoTo(3);
    send("rufo3", "normal");
    placeAt("hintM", 425.95, 342.95);
    if (labelIs("BlockToy", "DBtoy2")) request(rufo());
}

void Step3_Kinmuddle::BtoyBreaked() {
    show("BlockToy1");
    hide("rufo4");
    send("baby2", "wat_u_done");
}

void Step3_Kinmuddle::watUDone() {
    show("rufo4");
    send("rufo4", "cry");
    rufoQuiet();
    playEffects("rufoCry");
    send("baby2", "tense");
    calm(nuvi());
    show("pencil");
    show("mirror");
    actionDoneN();
}

void Step3_Kinmuddle::nannyFall() {
    send("nanny2", "slipped");
    send("baby2", "laugh");
    playEffects("laugh");
    calm(nuvi());
    startHappy();
}

void Step3_Kinmuddle::nannyInBath() {
    hide("nanny3");
    input("nanny3", false, false);
    setPlaceFlag("N", 3, false);
    send("bath", 3);
    playEffects("doorClose");
    playEffects("shower");
}

void Step3_Kinmuddle::tryBiscuit() {
    send("baby3", "angry");
    playEffects("angry");
    show("rufo4");
    send("rufo4", "Dbiscuit");
    calm(nuvi());
    startWrongDropWindow();
    request(nuvi());
}

void Step3_Kinmuddle::nuviTookBiscuit() {
    send("baby3", "normal_biscuit");
    startTimer("biscuitBitten");
    show("rufo4");
    send("rufo4", "cry");
    rufoQuiet();
    playEffects("rufoCry");
}

void Step3_Kinmuddle::nannyOutofBath() {
    send("nanny3", "shock");
    send("bath", 1);
    playEffects("doorClose");
    playEffects("nannyShock");
}

void Step3_Kinmuddle::nanny3Shock() {
    send("nanny3", "tense");
    askCalm(nanny());
}

void Step3_Kinmuddle::teaseDone() {
    send("rufo5", "normal");
    send("baby2", "normal");
    calm(nuvi());
    actionDoneN();
}

void Step3_Kinmuddle::reachedTable() {
    hide("rufo6");
    input("rufo6", false, false);
    setPlaceFlag("M", 6, false);
    rufoTo(3);
    send("rufo3", "look_fish");
    rufoQuiet();
    playEffects("rufoNormal");
    placeAt("hintM", 425.95, 342.95, 1, 1);
    startTimer("rufoCalms");
}

void Step3_Kinmuddle::paperDone() {
    hide("paper");
    child("paper").x = -1000;
    show("book");
    send("baby4", "laugh");
    playEffects("laugh");
    calm(nuvi());
    send("rufo3", "laugh");
    rufoQuiet();
    playEffects("rufoLaugh");
    startHappy();
}

void Step3_Kinmuddle::paperDropped() {
    show("dustbin");
    send("nanny5", "go_back");
    nanny().closeWish();
}

void Step3_Kinmuddle::reachedSofa() {
    hide("nanny5");
    input("nanny5", false, false);
    setPlaceFlag("N", 5, false);
    send("nanny5", "normal");
    show("nanny1");
    input("nanny1", true, false);
    setPlaceFlag("N", 1, true);
    send("nanny1", "sad");
    placeAt("hintN", 493.45, 74.15, 1, 1);
}

void Step3_Kinmuddle::nearTank() {
    hide("fish");
    hide("Ftable");
    send("rufo7", "move_tank1");
    rufoQuiet();
    playEffects("rufoEfforts");
    send("nanny5", "say_no");
}

void Step3_Kinmuddle::carNuvi() {
    send("car", "stop_car");
    send("rufo3", "normal");
    request(rufo());
}

} // namespace cw::kinmuddle
