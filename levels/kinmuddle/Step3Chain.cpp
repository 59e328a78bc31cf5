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

// The drop groups must be added in this order, since it is the order in which a drop is tested.
void Step3_Kinmuddle::chain() {
    nuviDrops();
    blockDrops();
    nannyDrops();
    rufoDrops();
    pickRows();
    propRows();
}

// The drop tests, in the order of a tap: Nuvi carried, the blocks given to her, then the nanny and
// Rufo carried and the things given to them.
void Step3_Kinmuddle::nuviDrops() {
    // Wishes h_baby1 and h_baby4 share a zone and a reaction, and nuviCarriedTo2 tells them apart
    // by the wish.
    addDrops({
        // Nuvi carried.
        carriedTo("Dbaby", {"h_baby1", "h_baby4"}, "hitBaby2", nuviSet([this] { nuviCarriedTo2(); })),
        carriedTo("Dbaby", {"h_baby2"}, "hitBaby3", nuviSet([this] { nuviCarriedTo3(); })),
        carriedTo("Dbaby", {"h_baby7"}, "hitBaby4", nuviSet([this] { nuviCarriedTo4(); })),
        carriedTo("Dbaby", {"h_baby8"}, "hitCar", nuviSet([this] { nuviIntoCar(); })),
    });
}

// The blocks and the banana given to Nuvi: the tower, then its rebuild from the heap.
void Step3_Kinmuddle::blockDrops() {
    // The prefix separates the two rounds: block 4 serves h_DBtoy4 in the tower and h1_DBtoy4 in
    // the rebuild. The tower takes 4, 5, 6, 1, 2, 3 with other wishes in between; the rebuild
    // takes the same order and is interrupted only after block 1, by Rufo's book.
    addDrops({
        // Blocks and the banana given to Nuvi: the tower, then its rebuild from the heap.
        block("4", "h_", [this] { towerGetsBlock4(); }),
        block("5", "h_", [this] { towerGetsBlock5(); }),
        block("6", "h_", [this] { towerGetsBlock6(); }),
        block("1", "h_",
              [this] {
                  // The next wish is served by tapping the television, not by a drop.
                  towerStep();
                  next("m_tele1");
              }),
        block("2", "h_", [this] { towerGetsBlock2(); }),
        block("3", "h_", [this] { towerGetsBlock3(); }),
        {.copy = "Dskin",
         .wishes = {"h_Dskin"},
         .target = "baby2",
         .then = toNuvi("Dskin",
                        [this] {
                            // toNuvi sends Nuvi the Dskin pose after these two lines, so the
                            // nanny's request is already out when Nuvi's pose changes.
                            next("n_Dbiscuit");
                            actionDoneN();
                        }),
         .when = at("H", 2)},
        block("4", "h1_", [this] { rebuildGetsBlock4(); }),
        block("5", "h1_",
              [this] {
                  // In the rebuild, blocks 4, 5 and 6 each lead straight to the next block, with
                  // no other character's wish between them.
                  towerStep();
                  next("h1_DBtoy6");
              }),
        block("6", "h1_",
              [this] {
                  towerStep();
                  next("h1_DBtoy1");
              }),
        block("1", "h1_", [this] { rebuildGetsBlock1(); }),
        block("2", "h1_", [this] { rebuildGetsBlock2(); }),
        block("3", "h1_",
              [this] {
                  // The last block of the rebuild; Nuvi then wants to be carried, to place 4.
                  towerStep();
                  next("h_baby7");
              }),
    });
}

// The nanny carried, and the things given to her.
void Step3_Kinmuddle::nannyDrops() {
    // Lifting the nanny closes hintN, as her rows in propRows say, so these drops must not depend
    // on an open bubble. hitNanny2 serves both n_nanny1 and n_nanny7, and only the wish decides
    // whether she lands at place 2 or 5. The gifts that follow also require her to be at the right
    // place.
    addDrops({
        // The nanny carried.
        {.copy = "Dnanny",
         .wishes = {"n_nanny1"},
         .target = "hitNanny2",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyCarriedTo2(); }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny3"},
         .target = "hitNanny3",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyCarriedTo3(); }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny4"},
         .target = "hitNanny1",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyCarriedTo1(); }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny6"},
         .target = "hitNanny4",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyCarriedTo4(); }),
         .atOpenBubble = false},
        {.copy = "Dnanny",
         .wishes = {"n_nanny7"},
         .target = "hitNanny2",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyCarriedTo5(); }),
         .atOpenBubble = false},
        // Things given to the nanny.
        {.copy = "Dpencil",
         .wishes = {"n_Dpencil"},
         .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyGetsPencil(); }),
         .when = at("N", 1)},
        {.copy = "Dmirror",
         .wishes = {"n_Dmirror"},
         .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyGetsMirror(); }),
         .when = at("N", 1)},
        {.copy = "Dmobile",
         .wishes = {"n_Dmobile"},
         .target = "nanny1",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyGetsMobile(); }),
         .when = at("N", 1)},
        {.copy = "Dbiscuit",
         .wishes = {"n_Dbiscuit"},
         .target = "nanny2",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyGetsBiscuit(); }),
         .when = at("N", 2)},
        {.copy = "Dpaper1",
         .wishes = {"n_paper"},
         .target = "nanny4",
         .then = given("hintN", &KinmuddleLevel::nanny, [this] { nannyGetsPaper(); }),
         .when = at("N", 4)},
    });
}

// Rufo carried, and the things given to him.
void Step3_Kinmuddle::rufoDrops() {
    // The same copy can serve different moments: Dtele goes to rufo1 for m_Dtele and to rufo3 for
    // m_tele2. hitRufo4 takes him both for his own wish and for the nanny's, which rufoCarriedTo4
    // separates.
    addDrops({
        // Rufo carried.
        carriedTo("Drufo", {"m_rufo1"}, "hitRufo1", rufoSet([this] { rufoCarriedTo1(); })),
        carriedTo("Drufo", {"m_rufo2", "n_rufo2"}, "hitRufo4", rufoSet([this] { rufoCarriedTo4(); })),
        carriedTo("Drufo", {"n_rufo1"}, "nanny2", rufoSet([this] { rufoToNanny(); })),
        carriedTo("Drufo", {"m_rufo4"}, "hitRufo5", rufoSet([this] { rufoCarriedTo5(); })),
        carriedTo("Drufo", {"n_rufo3"}, "hitRufo3", rufoSet([this] { rufoCarriedTo3(); })),
        carriedTo("Drufo", {"m_rufo5"}, "hitCar", rufoSet([this] { rufoIntoCar(); })),
        // Things given to Rufo.
        {.copy = "Dtele",
         .wishes = {"m_Dtele"},
         .target = "rufo1",
         .then = toRufo([this] { rufoGetsTele(); }),
         .when = at("M", 1)},
        {.copy = "Dtele",
         .wishes = {"m_tele2"},
         .target = "rufo3",
         .then = toRufo([this] { rufoGetsTele2(); }),
         .when = at("M", 3)},
        {.copy = "Dtoy1",
         .wishes = {"m_Dtoy1"},
         .target = "rufo5",
         .then = toRufo([this] { rufoGetsToy(); }),
         .when = at("M", 5)},
        {.copy = "Dbook",
         .wishes = {"m_Dbook"},
         .target = "rufo3",
         .then = toRufo([this] { rufoGetsBook(); }),
         .when = at("M", 3)},
    });
}

// The pick-and-tap switch, first matching row.
void Step3_Kinmuddle::pickRows() {
    // The pick-and-tap switch, first matching row.
    addPicks({
        {.name = "pencil"},
        {.name = "mirror"},
        {.name = "book"},
        {.name = "mobile", .when = at("N", 1, openAmong({"n_Dmobile"}))},
        {.name = "Btoy1", .when = at("H", 2, openAmong({"h_DBtoy1"}))},
        {.name = "Btoy2", .when = at("H", 2, openAmong({"h_DBtoy2"}))},
        {.name = "Btoy3", .when = at("H", 2, openAmong({"h_DBtoy3"}))},
        {.name = "Btoy4", .when = at("H", 2, openAmong({"h_DBtoy4"}))},
        {.name = "Btoy5", .when = at("H", 2, openAmong({"h_DBtoy5"}))},
        {.name = "Btoy6", .when = at("H", 2, openAmong({"h_DBtoy6"}))},
        {.name = "tele", .when = at("M", 1, openAmong({"m_Dtele"}))},
        {.name = "tele", .wish = "m_tele1", .when = at("M", 1), .tap = [this] { teleTapped(); }},
        {.name = "tele1",
         .when = at("M", 3, openAmong({"m_tele2"})),
         .copy = "Dtele",
         .home = "tele1",
         .picked = [this] { stopEffect(S::SOUND_TOYMUSIC); }},
        {.name = "toy1", .when = at("M", 5, openAmong({"m_Dtoy1"}))},
        {.name = "toy1", .wish = "click_toy1", .when = at("M", 5), .tap = [this] { toyTapped(); }},
        {.name = "paper", .wish = "h_Dpaper", .when = at("H", 4), .tap = [this] { paperTapped(); }},
        {.name = "paper1", .when = at("N", 4, openAmong({"n_paper"}))},
        {.name = "dustbin", .wish = "n_dustbin", .when = at("N", 5), .tap = [this] { dustbinTapped(); }},
        {.name = "fish", .wish = "m_fish", .when = at("M", 3), .tap = [this] { fishTapped(); }},
        {.name = "baby1", .when = at("H", 1, openAmong({"h_baby1"})), .copy = "Dbaby"},
        {.name = "baby2",
         .when = at(
             "H", 2,
             [this] { return (wants("h_baby2") || wants("h_baby7")) && hintShows("hintH", nextAction()); }),
         .copy = "Dbaby"},
        {.name = "baby3", .wish = "h_baby3", .when = at("H", 3), .tap = [this] { nuviTakesBiscuit(); }},
        {.name = "baby3", .wish = "n_seperate", .when = at("N", 3), .tap = [this] { nuviEatsBiscuit(); }},
        {.name = "baby3", .when = at("H", 3, openAmong({"h_baby4"})), .copy = "Dbaby"},
        {.name = "baby4", .when = at("H", 4, openAmong({"h_baby8"})), .copy = "Dbaby"},
        {.name = "nanny1", .when = at("N", 1, openAmong({"n_nanny1", "n_nanny6"})), .copy = "Dnanny"},
        {.name = "nanny2", .wish = "n_nanny2", .when = at("N", 2), .tap = [this] { nannyFallsBack(); }},
        {.name = "nanny2", .wish = "click_nanny2", .when = at("N", 2), .tap = [this] { nannyGoesToBath(); }},
        {.name = "nanny2", .when = at("N", 2, openAmong({"n_nanny3"})), .copy = "Dnanny"},
        {.name = "nanny3", .when = at("N", 3, openAmong({"n_nanny4"})), .copy = "Dnanny"},
        {.name = "nanny4", .when = at("N", 4, openAmong({"n_nanny7"})), .copy = "Dnanny"},
        {.name = "rufo",
         .when = at("N", 2, openAmong({"n_rufo2"})),
         .copy = "Drufo",
         .home = "nanny2",
         .picked = [this] { rufoPicked(); }},
        {.name = "rufo1", .when = at("M", 1, openAmong({"m_rufo2"})), .copy = "Drufo"},
        {.name = "rufo3", .when = at("M", 3, openAmong({"m_rufo1", "m_rufo5"})), .copy = "Drufo"},
        {.name = "rufo4", .when = at("N", 2, openAmong({"n_rufo1"})), .copy = "Drufo"},
        {.name = "rufo4", .wish = "m_rufo3", .when = at("M", 4), .tap = [this] { rufoTakenFromFight(); }},
        {.name = "rufo4", .when = at("M", 4, openAmong({"m_rufo4"})), .copy = "Drufo"},
        {.name = "rufo7",
         .when = at("N", 1, openAmong({"n_rufo3"})),
         .copy = "Drufo",
         .home = "",
         .picked =
             [this] {
                 // Brings back what nearTank hid when Rufo reached the fish tank.
                 show("fish");
                 show("Ftable");
             }},
        {.name = "bath",
         .wish = "n_bath1",
         .when = [this] { return handOn("click_bath1"); },
         .tap = [this] { bathTapped(); },
         .atOpenBubble = false},
        {.name = "skin",
         .when = at("H", 2, [this] { return wants("h_Dskin") && hintShows("hintH", "h_Dskin"); })},
        {.name = "biscuit", .when = at("N", 2, openAmong({"n_Dbiscuit"}))},
        {.name = "biscuit", .wish = "h_Dbiscuit", .when = at("H", 3), .tap = [this] { biscuitTapped(); }},
    });
    // The heap gives the block that the rebuild's wish names.
    for (const char* digit : {"1", "2", "3", "4", "5", "6"}) {
        // Built inside the loop and captured by value, so each row keeps its own block name after
        // the loop has moved on.
        const std::string block = std::string("DBtoy") + digit;
        // Six rows share one clip, and the wish lets at most one of them match. With h1_DBtoy5 set
        // and Nuvi's bubble open, a touch on the heap gives DBtoy5, unless the wish is already
        // spent.
        addPick({.name = "BlockToy1",
                 .when = at(
                     "H", 2,
                     [this, block] { return isOpen("hintH") && nextAction() == "h1_" + block && !spent(); }),
                 .copy = block});
    }
}

// What a pick prepares.
void Step3_Kinmuddle::propRows() {
    // Lifting a character closes the bubble and prepares the hand and the zone of the place
    // wanted. The Drufo row without a wish adds the silence, and the rows after it choose the
    // place. For n_rufo1 hand and zone are empty, because the drop target is the nanny's own clip.
    addProps({
        lifted("Dbaby", {"h_baby1", "h_baby4"}, 1, "drop_baby2", "hitBaby2", closes("hintH")),
        lifted("Dbaby", {"h_baby2"}, 1, "drop_baby3", "hitBaby3", closes("hintH")),
        lifted("Dbaby", {"h_baby7"}, 1, "drop_baby4", "hitBaby4", closes("hintH")),
        lifted("Dbaby", {"h_baby8"}, 1, "drop_babyC", "hitCar", closes("hintH")),
        lifted("Dnanny", {"n_nanny1"}, 1, "drop_nanny2", "hitNanny2", closes("hintN")),
        lifted("Dnanny", {"n_nanny3"}, 2, "drop_nanny3", "hitNanny3", closes("hintN")),
        lifted("Dnanny", {"n_nanny4"}, 1, "drop_nanny1", "hitNanny1", closes("hintN")),
        lifted("Dnanny", {"n_nanny6"}, 2, "drop_nanny4", "hitNanny4", closes("hintN")),
        lifted("Dnanny", {"n_nanny7"}, 3, "drop_nanny5", "hitNanny2", closes("hintN")),
        {.copy = "Drufo", .hand = "-", .zone = "", .more = [this] { rufoQuiet(); }},
        lifted("Drufo", {"m_rufo1"}, 1, "drop_rufo1", "hitRufo1", closes("hintM")),
        lifted("Drufo", {"m_rufo2"}, 3, "drop_rufo4", "hitRufo4", closes("hintM")),
        lifted("Drufo", {"n_rufo1"}, 2, "", "", closes("hintM")),
        lifted("Drufo", {"n_rufo2"}, 4, "drop_rufo4", "hitRufo4", closes("hintM")),
        lifted("Drufo", {"m_rufo4"}, 3, "drop_rufo5", "hitRufo5", closes("hintM")),
        lifted("Drufo", {"n_rufo3"}, 3, "drop_rufo3", "hitRufo3", closes("hintM")),
        lifted("Drufo", {"m_rufo5"}, 3, "drop_rufoC", "hitCar", closes("hintM")),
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

// The common steps of each drop tester, beyond the release, the zone, the score and the hint hand.
std::function<void()> Step3_Kinmuddle::nuviSet(std::function<void()> then) {
    // Quiets and calms Nuvi before the reaction runs, so that sounds the reaction starts, such as
    // the car, are not stopped by this step.
    return [this, then = std::move(then)] {
        nuviQuiet();
        calm(nuvi());
        then();
    };
}

std::function<void()> Step3_Kinmuddle::given(const char* bubble, Asker& (KinmuddleLevel::*who)(),
                                             std::function<void()> then) {
    // The asker is looked up through the member pointer when the drop happens, not when the rows
    // are built. The bubble closes and the asker is calmed first, because the reaction may ask
    // again at once.
    return [this, bubble, who, then = std::move(then)] {
        close(bubble);
        calm((this->*who)());
        then();
    };
}

std::function<void()> Step3_Kinmuddle::toRufo(std::function<void()> then) {
    // Closing and quieting come before the reaction, which may set Rufo's next wish and request it
    // straight away, as rufoGetsToy does.
    return [this, then = std::move(then)] {
        close("hintM");
        rufoQuiet();
        then();
    };
}

std::function<void()> Step3_Kinmuddle::rufoSet(std::function<void()> then) {
    // Rufo is carried for his own wishes and for the nanny's, so both bubbles are closed. His
    // sounds already stopped when he was lifted, by the general Drufo row in propRows.
    return [this, then = std::move(then)] {
        close("hintN");
        close("hintM");
        then();
    };
}

// A block or the banana given to Nuvi: her pose then shows what she got.
std::function<void()> Step3_Kinmuddle::toNuvi(const std::string& copy, std::function<void()> then) {
    // The reaction runs before the pose is sent, so a pose it gave baby2 would be replaced by the
    // one named after the copy. Nuvi's sounds are stopped last, which would also silence any of
    // hers that the reaction had started.
    return [this, copy, then = std::move(then)] {
        close("hintH");
        calm(nuvi());
        then();
        send("baby2", copy);
        nuviQuiet();
    };
}

DropRule Step3_Kinmuddle::block(const char* digit, const char* prefix, std::function<void()> then) {
    // Digit "4" with prefix "h1_" gives the copy DBtoy4 and the wish h1_DBtoy4. The copy's name is
    // also the pose that baby2 takes, so clip labels and copy names must stay equal.
    const std::string copy = std::string("DBtoy") + digit;
    return DropRule{.copy = copy,
                    .wishes = {prefix + copy},
                    .target = "baby2",
                    .then = toNuvi(copy, std::move(then)),
                    .when = at("H", 2)};
}

// The rows' reactions, in the order of the rows.

void Step3_Kinmuddle::nuviCarriedTo2() {
    // Must be read before next() replaces the wish. On the first visit Nuvi starts the tower with
    // block 4; after h_baby4 the nanny's mobile comes next, through the wishAnswered timer.
    const bool first = nextAction() == "h_baby1";
    nuviTo(2, 345, 239);
    send("baby2", "normal");
    if (first) {
        next("h_DBtoy4");
        actionDoneH();
    } else {
        next("n_Dmobile");
        startTimer("wishAnswered");
    }
}

void Step3_Kinmuddle::nuviCarriedTo3() {
    // Nuvi's later rows test her place, so she is moved before the wish for the biscuit, which is
    // tapped at place 3, is posted.
    nuviTo(3, 340, 243);
    next("h_Dbiscuit");
    actionDoneH();
}

void Step3_Kinmuddle::nuviCarriedTo4() {
    nuviTo(4, 548, 276);
    // Served by tapping the paper heap at place 4, not by a drop.
    next("h_Dpaper");
    actionDoneH();
}

void Step3_Kinmuddle::nuviIntoCar() {
    send("car", "nuvi");
    playEffects("car");
    // Rufo's wish for the fish is requested here, with his bubble set where place 3 has it;
    // carNuvi requests the same wish again when the car stops.
    next("m_fish");
    send("rufo3", "normal");
    placeAt("hintM", 445, 343, 1, 1);
    request(rufo());
}

void Step3_Kinmuddle::towerGetsBlock4() {
    towerStep();
    next("m_Dtele");
    send("rufo1", "look_tele");
    // His old sounds stop before the new one starts, so that they neither overlap nor cut it off.
    rufoQuiet();
    playEffects("rufoNormal");
    startTimer("wishAnswered");
}

void Step3_Kinmuddle::towerGetsBlock5() {
    towerStep();
    send("nanny1", "think1");
    playEffects("nannyThink");
    // The bubble shows the nanny's thought first, although the wish set just below is already the
    // one for the pencil.
    say("hintN", "think1");
    next("n_Dpencil");
}

void Step3_Kinmuddle::towerGetsBlock6() {
    towerStep();
    next("n_Dmirror");
    // She is back in a normal pose, still with the pencil, before actionDoneN asks for the mirror.
    send("nanny1", "normal_pencil");
    actionDoneN();
}

void Step3_Kinmuddle::towerGetsBlock2() {
    // Steps the tower by hand instead of through towerStep: both pictures are hidden and BlockToy
    // moves on one frame while out of sight.
    hide("BlockToy");
    hide("BlockToy2");
    mc("BlockToy").nextFrame();
    next("m_tele2");
    // Rufo may still be crawling when this block lands. If rufo3 is already there he asks now; if
    // not, crawl1Done asks once he arrives and finds the tower at DBtoy2, so whichever ends last
    // makes the request.
    if (shown("rufo3")) request(rufo());
}

void Step3_Kinmuddle::towerGetsBlock3() {
    towerStep();
    send("rufo3", "Dtele");
    next("m_rufo1");
    request(rufo());
}

void Step3_Kinmuddle::rebuildGetsBlock4() {
    hide("BlockToy");
    // The first block of the rebuild goes to its label directly, because the earlier tower has
    // left BlockToy on another frame; later blocks can step on from here.
    send("BlockToy", "DBtoy4");
    next("h1_DBtoy5");
}

void Step3_Kinmuddle::rebuildGetsBlock1() {
    towerStep();
    next("m_Dbook");
    // Rufo leaves place 5 completely, with clip, input and place flag all off, before he becomes
    // the crawling rufo6. reachedTable ends that crawl, and his wish for the book is already set.
    hide("rufo5");
    input("rufo5", false, false);
    setPlaceFlag("M", 5, false);
    rufoTo(6);
    mc("rufo6.m1").gotoAndPlay(2);
}

void Step3_Kinmuddle::rebuildGetsBlock2() {
    // The same hand-made step as the tower's second block, leading here straight to block 3.
    hide("BlockToy");
    hide("BlockToy2");
    mc("BlockToy").nextFrame();
    next("h1_DBtoy3");
}

void Step3_Kinmuddle::nannyCarriedTo2() {
    nannyTo(2, 210, 96, 1, 1);
    // The next row wants Rufo dropped on nanny2 herself, so she has to be standing at place 2
    // first.
    next("n_rufo1");
    actionDoneN();
}

void Step3_Kinmuddle::nannyCarriedTo3() {
    nannyTo(3, 630, 86, 1, 1);
    // Her place must stay 3 while she is out of sight, since the tap for n_seperate is accepted
    // only there.
    hide("nanny3"); // she is in the bathroom; her place stays hers
    send("bath", 3);
    playEffects("doorClose");
    playEffects("shower");
    next("h_baby2");
    send("baby2", "licking_anim");
}

void Step3_Kinmuddle::nannyCarriedTo1() {
    nannyTo(1, 445, 71, 1, 1);
    send("nanny1", "normal");
    // The wish is now Rufo's, so he is put back into a normal pose and asks through his own
    // bubble.
    next("m_rufo4");
    send("rufo4", "normal");
    request(rufo());
}

void Step3_Kinmuddle::nannyCarriedTo4() {
    nannyTo(4, 330, 151, 1, 1);
    // She waits tense while the timer runs, and the paper she wants is a piece that tearPiece
    // brings out.
    send("nanny4", "tense");
    next("n_paper");
    startTimer("wishAnswered");
}

void Step3_Kinmuddle::nannyCarriedTo5() {
    nannyTo(5, 205, 176, 1, 1);
    send("nanny5", "tense_paper");
    next("n_dustbin");
    // Her pose is still a tense one, so she asks through askCalm rather than being posted as calm.
    askCalm(nanny());
}

void Step3_Kinmuddle::nannyGetsPencil() {
    next("h_DBtoy6");
    // The nanny changes pose first, and then Nuvi asks for block 6, so the two stories take turns.
    send("nanny1", "normal_pencil");
    actionDoneH();
}

void Step3_Kinmuddle::nannyGetsMirror() {
    next("h_DBtoy1");
    actionDoneH();
    send("nanny1", "pencil_mirror");
}

void Step3_Kinmuddle::nannyGetsMobile() {
    // The telephone stops when she gets it. The heap then becomes touchable and the old tower is
    // hidden, ready for the rebuild from BlockToy1.
    stopEffect(S::SOUND_PHONE);
    show("BlockToy1");
    input("BlockToy1", true, false);
    hide("BlockToy");
    // Shuts the tower itself but passes its current mouseChildren back in, so that setting does
    // not change.
    input("BlockToy", false, mc("BlockToy").mouseChildren);
    next("h1_DBtoy4");
    send("nanny1", "Dmobile");
    actionDoneH();
}

void Step3_Kinmuddle::nannyGetsBiscuit() {
    // Rufo has been in the nanny's arms since rufoToNanny. The biscuit ends his crying, and the
    // next wish is to take him out of her arms.
    next("n_rufo2");
    send("nanny2", "Dbiscuit");
    stopEffect(S::SOUND_CRYM);
}

void Step3_Kinmuddle::nannyGetsPaper() {
    next("n_nanny7");
    send("nanny4", "tense_paper");
    // She is still tense with the paper in hand, hence askCalm; the next drag takes her to place
    // 5.
    askCalm(nanny());
}

void Step3_Kinmuddle::rufoCarriedTo1() {
    rufoTo(1);
    placeAt("hintM", 588, 276, 1, 1);
    // He keeps watching the television at his new place until the timer brings the next step.
    send("rufo1", "Dtele");
    next("m_rufo2");
    startTimer("wishAnswered");
}

void Step3_Kinmuddle::rufoCarriedTo4() {
    // Read before next() changes it. After m_rufo2 he sits down calmly and the nanny wants to
    // move; after n_rufo2 he comes from her arms with the biscuit, so she is calmed, his biscuit
    // timer starts and she asks at once.
    const bool his = nextAction() == "m_rufo2";
    rufoTo(4);
    placeAt("hintM", 222, 291, 1, 1);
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
}

void Step3_Kinmuddle::rufoToNanny() {
    // The nanny is calmed because the wish served was hers, although Rufo was the one carried; now
    // he cries in her pose.
    calm(nanny());
    send("nanny2", "cry_rufo");
    rufoQuiet();
    playEffects("rufoCry");
    next("h_Dskin");
    startTimer("wishAnswered");
}

void Step3_Kinmuddle::rufoCarriedTo5() {
    rufoTo(5);
    placeAt("hintM", 223, 346, 1, 1);
    send("rufo5", "normal");
    // He asks for the toy here, and the tap that rufoGetsToy sets up also needs him at place 5.
    next("m_Dtoy1");
    request(rufo());
}

void Step3_Kinmuddle::rufoCarriedTo3() {
    // This wish was the nanny's, so she is the one calmed, although the next wish is Rufo's ride
    // in the car.
    calm(nanny());
    rufoTo(3);
    placeAt("hintM", 445, 343, 1, 1);
    send("rufo3", "normal");
    send("nanny1", "normal");
    next("m_rufo5");
}

void Step3_Kinmuddle::rufoIntoCar() {
    // The last wish is served. The bubble is moved off the left of the stage with its height
    // unchanged, both children laugh in the car, taps are held and the level is told that no wish
    // remains.
    placeAt("hintM", -1000, child("hintM").y);
    send("nanny1", "sad");
    send("car", "nuvi_rufo");
    rufoQuiet();
    playEffects("car");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
    holdTaps(true);
    lastWishServed();
}

void Step3_Kinmuddle::rufoGetsTele() {
    send("rufo1", "Dtele");
    // From here on Nuvi goes on with the tower while Rufo watches.
    next("h_DBtoy5");
    actionDoneH();
}

void Step3_Kinmuddle::rufoGetsTele2() {
    send("rufo3", "Dtele");
    // Nuvi's last tower block follows, and towerGetsBlock3 gives Rufo the same pose again.
    next("h_DBtoy3");
    actionDoneH();
}

void Step3_Kinmuddle::rufoGetsToy() {
    send("rufo5", "Dtoy1");
    // The toy must now be tapped as well as given, so the same clip has a second pick row for
    // click_toy1.
    next("click_toy1");
    request(rufo());
}

void Step3_Kinmuddle::rufoGetsBook() {
    send("rufo3", "tear_book");
    // Returns to the rebuild where rebuildGetsBlock1 left it, with block 2.
    next("h1_DBtoy2");
    actionDoneH();
}

void Step3_Kinmuddle::teleTapped() {
    show("tele1");
    mc("tele1.t1").gotoAndPlay(2); // t1: the walking toy inside the television, by its art name
    playEffects("teleWalk");
    send("rufo1", "look_toy");
    rufoQuiet();
    playEffects("rufoNormal");
    // Rufo sets off later by this timer, while the wish already moves on to Nuvi's block 2.
    startTimer("rufoCrawlsOff");
    next("h_DBtoy2");
    // Nuvi asks now only if one of the tower pictures is visible and the tower stands at block 1;
    // otherwise this step sets the wish without posting it.
    if ((shown("BlockToy") || shown("BlockToy2")) && labelIs("BlockToy", "DBtoy1")) actionDoneH();
}

void Step3_Kinmuddle::toyTapped() {
    show("toy11");
    show("biscuit");
    // The biscuit is back in view but takes no touches, so it cannot be picked at this point.
    input("biscuit", false, false);
    mc("toy11").gotoAndPlay(2);
    send("baby3", "normal");
    stopEffect(S::SOUND_EAT);
    send("rufo5", "laugh");
    // Nuvi is to be carried back to place 2, where the wish h_baby4 leads on to the mobile.
    next("h_baby4");
    actionDoneH();
}

void Step3_Kinmuddle::paperTapped() {
    calm(nuvi());
    send("baby4", "Dpaper");
    nuviQuiet();
    // The wish is set but not posted here; Nuvi is still busy with the paper, and paperDone later
    // starts the laugh.
    next("n_nanny6");
}

void Step3_Kinmuddle::dustbinTapped() {
    // The bin is hidden while the nanny plays the drop; paperDropped shows it again.
    hide("dustbin");
    send("nanny5", "drop_paper");
    playEffects("dustbin");
    next("h_baby8");
    actionDoneH();
}

void Step3_Kinmuddle::fishTapped() {
    next("n_rufo3");
    // Rufo is taken off place 3 in full before he appears as the crawling rufo7, so no row for
    // place 3 can still match him. nearTank takes over when he gets to the tank.
    hide("rufo3");
    input("rufo3", false, false);
    setPlaceFlag("M", 3, false);
    rufoTo(7);
    send("rufo7", "crawl");
    mc("rufo7.m1").gotoAndPlay(2);
}

void Step3_Kinmuddle::nuviTakesBiscuit() {
    calm(nuvi());
    // Rufo's own clip is hidden during Nuvi's pose and reset while unseen, so he is ready when
    // nuviTookBiscuit shows him crying.
    hide("rufo4");
    send("rufo4", "normal");
    send("baby3", "take_biscuit");
    nuviQuiet();
    stopEffect(S::SOUND_EAT);
    next("m_rufo3");
}

void Step3_Kinmuddle::nuviEatsBiscuit() {
    calm(nuvi());
    // The fight is over: Rufo gets his own clip back, and the nanny, still counted at place 3,
    // asks to be carried out.
    show("rufo4");
    send("rufo4", "normal");
    send("baby3", "eat_biscuit");
    next("n_nanny4");
    actionDoneN();
}

void Step3_Kinmuddle::nannyFallsBack() {
    calm(nanny());
    send("nanny2", "go_back");
    playEffects("nannyFall");
    // The second tap on nanny2 needs this wish, so the two rows for the same clip cannot be mixed
    // up.
    next("click_nanny2");
}

void Step3_Kinmuddle::nannyGoesToBath() {
    calm(nanny());
    next("n_bath1");
    // The same spot that nannyCarriedTo2 gives the bubble, since she is still at place 2. The bath
    // itself answers a tap only once the hint hand is on it.
    placeAt("hintN", 210, 96, 1, 1);
    actionDoneN();
}

void Step3_Kinmuddle::rufoPicked() {
    // Only Rufo leaves with the hand, so the nanny is shown again without him, and her children
    // are shut so that he cannot be picked from her a second time.
    show("nanny2");
    send("nanny2", "normal");
    mc("nanny2").mouseChildren = false;
}

void Step3_Kinmuddle::rufoTakenFromFight() {
    // His separate clip goes out of sight for the fight, and nuviEatsBiscuit brings it back once
    // the two are parted.
    hide("rufo4");
    send("baby3", "fight1");
    stopEffect(S::SOUND_EAT);
    next("n_seperate");
    startTimer("wishAnswered");
}

void Step3_Kinmuddle::bathTapped() {
    send("bath", 2);
    playEffects("doorOpen");
    // The bath is open now, and the nanny asks to be carried to it.
    next("n_nanny3");
    actionDoneN();
}

void Step3_Kinmuddle::biscuitTapped() {
    calm(nuvi());
    next("h_baby3");
    // Rufo is hidden for the pose in which Nuvi offers the biscuit; tryBiscuit shows him again
    // with it.
    hide("rufo4");
    send("rufo4", "normal");
    send("baby3", "give_biscuit");
    nuviQuiet();
    stopEffect(S::SOUND_EAT);
}

// The callbacks, in story order.

void Step3_Kinmuddle::crawl1Done() {
    // The crawl ends here: place 2 is cleared before Rufo appears at place 3, so he is not counted
    // at two places.
    hide("rufo2");
    input("rufo2", false, false);
    setPlaceFlag("M", 2, false);
    rufoTo(3);
    send("rufo3", "normal");
    placeAt("hintM", 445, 343, 1, 1);
    // The other half of the meeting with towerGetsBlock2. If Nuvi has not yet got block 2, Rufo
    // waits, and that step makes the request instead.
    if (labelIs("BlockToy", "DBtoy2")) request(rufo());
}

void Step3_Kinmuddle::BtoyBreaked() {
    show("BlockToy1");
    // Hidden while Nuvi scolds, and shown crying by watUDone.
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
    // The nanny's pencil and mirror come back into view before she asks again.
    show("pencil");
    show("mirror");
    actionDoneN();
}

void Step3_Kinmuddle::nannyFall() {
    // The fall is the joke: Nuvi laughs, is calmed, and the happy pause starts.
    send("nanny2", "slipped");
    send("baby2", "laugh");
    playEffects("laugh");
    calm(nuvi());
    startHappy();
}

void Step3_Kinmuddle::nannyInBath() {
    hide("nanny3");
    input("nanny3", false, false);
    // Clears the nanny's place, unlike nannyCarriedTo3, which hides her but leaves her at place 3.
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
    // Opens the wrong-drop window although nothing was dropped, because her attempt failed, and
    // then Nuvi asks again.
    startWrongDropWindow();
    request(nuvi());
}

void Step3_Kinmuddle::nuviTookBiscuit() {
    send("baby3", "normal_biscuit");
    // The same timer that runs when Rufo is set down with a biscuit, so both eaters share its
    // length.
    startTimer("biscuitBitten");
    show("rufo4");
    send("rufo4", "cry");
    rufoQuiet();
    playEffects("rufoCry");
}

void Step3_Kinmuddle::nannyOutofBath() {
    // The shock pose plays first; nanny3Shock then turns it into the tense pose and asks.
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
    // Calming Nuvi goes with her return to a normal pose, after which the nanny takes her turn.
    calm(nuvi());
    actionDoneN();
}

void Step3_Kinmuddle::reachedTable() {
    // Place 6 exists only for the crawl and is cleared before he settles at 3. The timer then ends
    // his interest in the fish.
    hide("rufo6");
    input("rufo6", false, false);
    setPlaceFlag("M", 6, false);
    rufoTo(3);
    send("rufo3", "look_fish");
    rufoQuiet();
    playEffects("rufoNormal");
    placeAt("hintM", 445, 343, 1, 1);
    startTimer("rufoCalms");
}

void Step3_Kinmuddle::paperDone() {
    hide("paper");
    // Moved off the stage as well as hidden, so the used heap does not lie in the way of anything
    // shown later.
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
    // Gives back the bin that dustbinTapped hid, then closes the nanny's wish as she walks off.
    show("dustbin");
    send("nanny5", "go_back");
    closeWish(nanny());
}

void Step3_Kinmuddle::reachedSofa() {
    // The nanny goes from place 5 to place 1 without nannyTo, so clips, input and flags are set
    // one by one and the bubble gets the position used for place 1. Her flag there is what lets
    // rufo7 be picked for n_rufo3.
    hide("nanny5");
    input("nanny5", false, false);
    setPlaceFlag("N", 5, false);
    send("nanny5", "normal");
    show("nanny1");
    input("nanny1", true, false);
    setPlaceFlag("N", 1, true);
    send("nanny1", "sad");
    placeAt("hintN", 445, 71, 1, 1);
}

void Step3_Kinmuddle::nearTank() {
    // The fish and its table disappear while rufo7 plays at the tank, and picking him up shows
    // them again.
    hide("fish");
    hide("Ftable");
    send("rufo7", "move_tank1");
    rufoQuiet();
    playEffects("rufoEfforts");
    send("nanny5", "say_no");
}

void Step3_Kinmuddle::carNuvi() {
    // The car has to stop before Rufo, back in a normal pose, asks for the fish.
    send("car", "stop_car");
    send("rufo3", "normal");
    request(rufo());
}

void Step3_Kinmuddle::paperHeapShows() {
    show("paper");
    // The heap becomes touchable only when it appears, ready for the tap on h_Dpaper.
    input("paper", true, false);
}

void Step3_Kinmuddle::tearPiece() {
    show("paper1");
    // Each call moves the pile of scraps on by one frame, so it grows piece by piece; it is later
    // what the nanny is given for n_paper.
    mc("paper1").nextFrame();
}

} // namespace cw::kinmuddle
