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
        return DropRule{.copy = copy, .wishes = {prefix + copy}, .target = "baby2", .then = toNuvi(copy, std::move(then)), .when = at("H", 2)};
    };

    addDrops({
        // Nuvi carried.
        {.copy = "Dbaby",
         .wishes = {"h_baby1", "h_baby4"},
         .target = "hitBaby2",
         .then = nuviSet([this] {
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
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby2"},
         .target = "hitBaby3",
         .then = nuviSet([this] {
             nuviTo(3, 374.8, 287.85);
             next("h_Dbiscuit");
             actionDoneH();
         }),
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby7"},
         .target = "hitBaby4",
         .then = nuviSet([this] {
             nuviTo(4, 529.75, 316.6);
             next("h_Dpaper");
             actionDoneH();
         }),
         .atOpenBubble = false},
        {.copy = "Dbaby",
         .wishes = {"h_baby8"},
         .target = "hitCar",
         .then = nuviSet([this] {
             send("car", "nuvi");
             playEffects("car");
             next("m_fish");
             send("rufo3", "normal");
             placeAt("hintM", 351.75, 343.8, -1, 1);
             request(rufo());
         }),
         .atOpenBubble = false},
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
        {.copy = "Dskin", .wishes = {"h_Dskin"}, .target = "baby2",
         .then = toNuvi("Dskin",
                [this] {
                    next("n_Dbiscuit");
                    actionDoneN();
                }),
         .when = at("H", 2)},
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
        {.copy = "Dnanny",
         .wishes = {"n_nanny1"},
         .target = "hitNanny2",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(2, 221.9, 79.4, 1, 1);
                   next("n_rufo1");
                   actionDoneN();
               }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny3"},
         .target = "hitNanny3",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(3, 579.7, 67.15, -1, 1);
                   hide("nanny3"); // she is in the bathroom; her place stays hers
                   send("bath", 3);
                   playEffects("doorClose");
                   playEffects("shower");
                   next("h_baby2");
                   send("baby2", "licking_anim");
               }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny4"},
         .target = "hitNanny1",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(1, 493.45, 74.15, 1, 1);
                   send("nanny1", "normal");
                   next("m_rufo4");
                   send("rufo4", "normal");
                   request(rufo());
               }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny6"},
         .target = "hitNanny4",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(4, 344.05, 177, 1, -1);
                   send("nanny4", "tense");
                   next("n_paper");
                   startTimer("wishAnswered");
               }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny7"},
         .target = "hitNanny2",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   nannyTo(5, 221.9, 167, 1, 1);
                   send("nanny5", "tense_paper");
                   next("n_dustbin");
                   askCalm(nanny());
               }),
         .atOpenBubble = false},
        // Things given to the nanny.
        {.copy = "Dpencil", .wishes = {"n_Dpencil"}, .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("h_DBtoy6");
                   send("nanny1", "normal_pencil");
                   actionDoneH();
               }),
         .when = at("N", 1)},
        {.copy = "Dmirror", .wishes = {"n_Dmirror"}, .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("h_DBtoy1");
                   actionDoneH();
                   send("nanny1", "pencil_mirror");
               }),
         .when = at("N", 1)},
        {.copy = "Dmobile", .wishes = {"n_Dmobile"}, .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny,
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
         .when = at("N", 1)},
        {.copy = "Dbiscuit", .wishes = {"n_Dbiscuit"}, .target = "nanny2",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("n_rufo2");
                   send("nanny2", "Dbiscuit");
                   stopEffect(S::SOUND_CRYM);
               }),
         .when = at("N", 2)},
        {.copy = "Dpaper1", .wishes = {"n_paper"}, .target = "nanny4",
         .then = given("hintN", &KinmuddleLevel::nanny,
               [this] {
                   next("n_nanny7");
                   send("nanny4", "tense_paper");
                   askCalm(nanny());
               }),
         .when = at("N", 4)},
        // Rufo carried.
        {.copy = "Drufo",
         .wishes = {"m_rufo1"},
         .target = "hitRufo1",
         .then = rufoSet([this] {
             rufoTo(1);
             placeAt("hintM", 497.8, 274.7, 1, 1);
             send("rufo1", "Dtele");
             next("m_rufo2");
             startTimer("wishAnswered");
         }),
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"m_rufo2", "n_rufo2"},
         .target = "hitRufo4",
         .then = rufoSet([this] {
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
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"n_rufo1"},
         .target = "nanny2",
         .then = rufoSet([this] {
             calm(nanny());
             send("nanny2", "cry_rufo");
             rufoQuiet();
             playEffects("rufoCry");
             next("h_Dskin");
             startTimer("wishAnswered");
         }),
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"m_rufo4"},
         .target = "hitRufo5",
         .then = rufoSet([this] {
             rufoTo(5);
             placeAt("hintM", 239.95, 326.85, -1, 1);
             send("rufo5", "normal");
             next("m_Dtoy1");
             request(rufo());
         }),
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"n_rufo3"},
         .target = "hitRufo3",
         .then = rufoSet([this] {
             calm(nanny());
             rufoTo(3);
             placeAt("hintM", 425.95, 342.95, 1, 1);
             send("rufo3", "normal");
             send("nanny1", "normal");
             next("m_rufo5");
         }),
         .atOpenBubble = false},
        {.copy = "Drufo",
         .wishes = {"m_rufo5"},
         .target = "hitCar",
         .then = rufoSet([this] {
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
         .atOpenBubble = false},
        // Things given to Rufo.
        {.copy = "Dtele", .wishes = {"m_Dtele"}, .target = "rufo1", .then = toRufo([this] {
             send("rufo1", "Dtele");
             next("h_DBtoy5");
             actionDoneH();
         }),
         .when = at("M", 1)},
        {.copy = "Dtele", .wishes = {"m_tele2"}, .target = "rufo3", .then = toRufo([this] {
             send("rufo3", "Dtele");
             next("h_DBtoy3");
             actionDoneH();
         }),
         .when = at("M", 3)},
        {.copy = "Dtoy1", .wishes = {"m_Dtoy1"}, .target = "rufo5", .then = toRufo([this] {
             send("rufo5", "Dtoy1");
             next("click_toy1");
             request(rufo());
         }),
         .when = at("M", 5)},
        {.copy = "Dbook", .wishes = {"m_Dbook"}, .target = "rufo3", .then = toRufo([this] {
             send("rufo3", "tear_book");
             next("h1_DBtoy2");
             actionDoneH();
         }),
         .when = at("M", 3)},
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
        {.name = "pencil"},
        {.name = "mirror"},
        {.name = "book"},
        {.name = "mobile", .when = at("N", 1, open({"n_Dmobile"}))},
        {.name = "Btoy1", .when = at("H", 2, open({"h_DBtoy1"}))},
        {.name = "Btoy2", .when = at("H", 2, open({"h_DBtoy2"}))},
        {.name = "Btoy3", .when = at("H", 2, open({"h_DBtoy3"}))},
        {.name = "Btoy4", .when = at("H", 2, open({"h_DBtoy4"}))},
        {.name = "Btoy5", .when = at("H", 2, open({"h_DBtoy5"}))},
        {.name = "Btoy6", .when = at("H", 2, open({"h_DBtoy6"}))},
        {.name = "tele", .when = at("M", 1, open({"m_Dtele"}))},
        {.name = "tele", .when = at("M", 1, open({"m_tele1"})),
         .tap = serves("hintM",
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
        {.name = "tele1",
         .when = at("M", 3, open({"m_tele2"})),
         .copy = "Dtele",
         .home = "tele1",
         .picked = [this] { stopEffect(S::SOUND_TOYMUSIC); }},
        {.name = "BlockToy1", .when = at("H", 2,
                         [this] {
                             return isOpen("hintH") && nextAction().find("h1_DBtoy") != std::string::npos &&
                                    !spent();
                         })},
        {.name = "toy1", .when = at("M", 5, open({"m_Dtoy1"}))},
        {.name = "toy1", .when = at("M", 5, open({"click_toy1"})),
         .tap = serves("hintM",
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
        {.name = "paper", .when = at("H", 4, open({"h_Dpaper"})),
         .tap = serves("hintH",
                [this] {
                    calm(nuvi());
                    send("baby4", "Dpaper");
                    nuviQuiet();
                    next("n_nanny6");
                })},
        {.name = "paper1", .when = at("N", 4, open({"n_paper"}))},
        {.name = "dustbin", .when = at("N", 5, open({"n_dustbin"})),
         .tap = serves("hintN",
                [this] {
                    hide("dustbin");
                    send("nanny5", "drop_paper");
                    playEffects("dustbin");
                    next("h_baby8");
                    actionDoneH();
                })},
        {.name = "fish", .when = at("M", 3, open({"m_fish"})),
         .tap = serves("hintM",
                [this] {
                    next("n_rufo3");
                    hide("rufo3");
                    input("rufo3", false, false);
                    setPlaceFlag("M", 3, false);
                    rufoTo(7);
                    send("rufo7", "crawl");
                    mc("rufo7.m1").gotoAndPlay(2);
                })},
        {.name = "baby1", .when = at("H", 1, open({"h_baby1"})), .copy = "Dbaby"},
        {.name = "baby2",
         .when = at("H", 2,
            [this] { return (wants("h_baby2") || wants("h_baby7")) && hintShows("hintH", nextAction()); }),
         .copy = "Dbaby"},
        {.name = "baby3", .when = at("H", 3, open({"h_baby3"})),
         .tap = serves("hintH",
                [this] {
                    calm(nuvi());
                    hide("rufo4");
                    send("rufo4", "normal");
                    send("baby3", "take_biscuit");
                    nuviQuiet();
                    stopEffect(S::SOUND_EAT);
                    next("m_rufo3");
                })},
        {.name = "baby3", .when = at("N", 3, open({"n_seperate"})),
         .tap = serves("hintN",
                [this] {
                    calm(nuvi());
                    show("rufo4");
                    send("rufo4", "normal");
                    send("baby3", "eat_biscuit");
                    next("n_nanny4");
                    actionDoneN();
                })},
        {.name = "baby3", .when = at("H", 3, open({"h_baby4"})), .copy = "Dbaby"},
        {.name = "baby4", .when = at("H", 4, open({"h_baby8"})), .copy = "Dbaby"},
        {.name = "nanny1", .when = at("N", 1, open({"n_nanny1", "n_nanny6"})), .copy = "Dnanny"},
        {.name = "nanny2", .when = at("N", 2, open({"n_nanny2"})),
         .tap = serves("hintN",
                [this] {
                    calm(nanny());
                    send("nanny2", "go_back");
                    playEffects("nannyFall");
                    next("click_nanny2");
                })},
        {.name = "nanny2", .when = at("N", 2, open({"click_nanny2"})),
         .tap = serves("hintN",
                [this] {
                    calm(nanny());
                    next("n_bath1");
                    placeAt("hintN", 318.55, 79.8, 1, 1);
                    actionDoneN();
                })},
        {.name = "nanny2", .when = at("N", 2, open({"n_nanny3"})), .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, open({"n_nanny4"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, open({"n_nanny7"})), .copy = "Dnanny"},
        {.name = "rufo",
         .when = at("N", 2, open({"n_rufo2"})),
         .copy = "Drufo",
         .home = "nanny2",
         .picked = [this] {
             show("nanny2");
             send("nanny2", "normal");
             mc("nanny2").mouseChildren = false;
         }},
        {.name = "rufo1", .when = at("M", 1, open({"m_rufo2"})), .copy = "Drufo"},
        {.name = "rufo3", .when = at("M", 3, open({"m_rufo1", "m_rufo5"})), .copy = "Drufo"},
        {.name = "rufo4", .when = at("N", 2, open({"n_rufo1"})), .copy = "Drufo"},
        {.name = "rufo4", .when = at("M", 4, open({"m_rufo3"})),
         .tap = serves("hintM",
                [this] {
                    hide("rufo4");
                    send("baby3", "fight1");
                    stopEffect(S::SOUND_EAT);
                    next("n_seperate");
                    startTimer("wishAnswered");
                })},
        {.name = "rufo4", .when = at("M", 4, open({"m_rufo4"})), .copy = "Drufo"},
        {.name = "rufo7",
         .when = at("N", 1, open({"n_rufo3"})),
         .copy = "Drufo",
         .home = "",
         .picked = [this] {
             show("fish");
             show("Ftable");
         }},
        {.name = "bath", .when = [this] { return handOn("click_bath1") && nextAction() == "n_bath1" && !spent(); },
         .tap = serves("hintN",
                [this] {
                    send("bath", 2);
                    playEffects("doorOpen");
                    next("n_nanny3");
                    actionDoneN();
                })},
        {.name = "skin", .when = at("H", 2, [this] { return wants("h_Dskin") && hintShows("hintH", "h_Dskin"); })},
        {.name = "biscuit", .when = at("N", 2, open({"n_Dbiscuit"}))},
        {.name = "biscuit", .when = at("H", 3, open({"h_Dbiscuit"})),
         .tap = serves("hintH",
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
        {.copy = "Dbaby", .wishes = {"h_baby1", "h_baby4"}, .frame = 1, .hand = "drop_baby2", .zone = "hitBaby2", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby2"}, .frame = 1, .hand = "drop_baby3", .zone = "hitBaby3", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby7"}, .frame = 1, .hand = "drop_baby4", .zone = "hitBaby4", .more = closes("hintH")},
        {.copy = "Dbaby", .wishes = {"h_baby8"}, .frame = 1, .hand = "drop_babyC", .zone = "hitCar", .more = closes("hintH")},
        {.copy = "Dnanny", .wishes = {"n_nanny1"}, .frame = 1, .hand = "drop_nanny2", .zone = "hitNanny2", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny3"}, .frame = 2, .hand = "drop_nanny3", .zone = "hitNanny3", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny4"}, .frame = 1, .hand = "drop_nanny1", .zone = "hitNanny1", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny6"}, .frame = 2, .hand = "drop_nanny4", .zone = "hitNanny4", .more = closes("hintN")},
        {.copy = "Dnanny", .wishes = {"n_nanny7"}, .frame = 3, .hand = "drop_nanny5", .zone = "hitNanny2", .more = closes("hintN")},
        {.copy = "Drufo", .hand = "-", .zone = "", .more = [this] { rufoQuiet(); }},
        {.copy = "Drufo", .wishes = {"m_rufo1"}, .frame = 1, .hand = "drop_rufo1", .zone = "hitRufo1", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"m_rufo2"}, .frame = 3, .hand = "drop_rufo4", .zone = "hitRufo4", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"n_rufo1"}, .frame = 2, .hand = "", .zone = "", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"n_rufo2"}, .frame = 4, .hand = "drop_rufo4", .zone = "hitRufo4", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"m_rufo4"}, .frame = 3, .hand = "drop_rufo5", .zone = "hitRufo5", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"n_rufo3"}, .frame = 3, .hand = "drop_rufo3", .zone = "hitRufo3", .more = closes("hintM")},
        {.copy = "Drufo", .wishes = {"m_rufo5"}, .frame = 3, .hand = "drop_rufoC", .zone = "hitCar", .more = closes("hintM")},
        {.copy = "DBtoy4", .wishes = {"h_DBtoy4", "h1_DBtoy4"}, .hand = "-", .zone = ""},
        {.copy = "DBtoy5", .wishes = {"h_DBtoy5", "h1_DBtoy5"}, .hand = "-", .zone = ""},
        {.copy = "DBtoy6", .wishes = {"h_DBtoy6", "h1_DBtoy6"}, .hand = "-", .zone = ""},
        {.copy = "DBtoy1", .wishes = {"h_DBtoy1", "h1_DBtoy1"}, .hand = "-", .zone = ""},
        {.copy = "DBtoy2", .wishes = {"h1_DBtoy2"}, .hand = "-", .zone = ""},
        {.copy = "DBtoy3", .wishes = {"h1_DBtoy3"}, .hand = "-", .zone = ""},
        {.copy = "Dpencil", .wishes = {"n_Dpencil"}, .hand = "-", .zone = ""},
        {.copy = "Dmirror", .wishes = {"n_Dmirror"}, .hand = "-", .zone = ""},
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
