/*
 * Sets up the level's two wishes as data and lets the level kit drive them. The constructor passes
 * the kit row, the level's constants and the wish row to the base, then adds the drop, pick, prop
 * and happy-case rows. Play starts in decideFirstAction with h_milk; serving it sends nuvi1 to
 * laugh, whose happy case sets m_hug and asks M, and the tap on rufo is the last step.
 */
#include "Step1_Newnook.hpp"

#include "episode/kit/Ladders.hpp"
#include "levels/newnook/NewnookKitRow.hpp"
#include "sound/catalogues/NewnookSounds.hpp"

namespace cw::newnook {
namespace {

// Built on first use and kept until the program ends, so a reference to it stays valid after the
// constructor has returned.
const KitSettings& newnookKit() {
    static const KitSettings row = newnookKitRow();
    return row;
}

// A clock of 120 seconds counting down; the first wish after 10 frames, its bubble after 5.
LevelConstants level1() {
    LevelConstants c;
    c.number = 1;
    c.clock = 120;
    c.barStep = 8;
    c.bonusFactor = 8;
    c.firstWishAfter = 10;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    c.fillPeriod = 5;
    c.fillWindow = 20;
    c.askers = {AskerRow{.suffix = "H",
                         .bubble = "hintH",
                         .clip = "nuvi1",
                         .period = 50,
                         .ladder = ladders::heroine(),
                         .jump = ladders::heroineJump()},
                AskerRow{.suffix = "M", .bubble = "hintM", .clip = "rufo", .costsBar = false}};
    c.winClip = "nuvi1";
    return c;
}

SingleWishRow level1Row() {
    SingleWishRow r;
    // The prefix ties a wish to the suffix of an asker in level1(): h_milk belongs to H and m_hug
    // to M. A new wish name needs one of these prefixes.
    r.prefixes = {{"h_", "H"}, {"m_", "M"}};
    r.places = {PlaceRow{.who = "H", .clips = {"nuvi1"}, .setsClipInUse = true}};
    r.servesOnce = true;
    return r;
}

} // namespace

Step1_Newnook::Step1_Newnook() : BubbleLevel(newnookKit(), level1(), level1Row()) {
    addDrops({{.copy = "Dbottle", .wishes = {"h_milk"}, .target = "hitBaby", .then = [this] {
                   send("nuvi1", "laugh");
                   startHappy();
               }}});
    addPicks({{.name = "bottle"},
              {.name = "rufo",
               .wish = "m_hug",
               .tap =
                   [this] {
                       send("rufo", "laugh");
                       send("nuvi1", "endLaugh");
                       startHappy();
                   },
               .last = true}});
    // Names the same copy and wish as the drop rule above, so the two have to change together.
    addProps({{.copy = "Dbottle", .wishes = {"h_milk"}, .hand = "-"}});
    // The drop sends nuvi1 to laugh, which leads here; the tap on rufo sends it to endLaugh, so
    // the hug is not asked a second time.
    addHappyCase({"nuvi1", exact("laugh"), [this] {
                      send("nuvi1", "normal");
                      setWish("m_hug");
                      ask(asker("M"));
                  }});
}

void Step1_Newnook::levelInit() {
    // Uses the H row of level1Row(), whose single clip is nuvi1.
    place("H", 1);
}

void Step1_Newnook::decideFirstAction() {
    setWish("h_milk");
    ask(asker(askerOf("h_milk")));
}

// Serves both askers. The heroine's wish needs hitBaby as a drop target, so its input is turned on
// with her bubble; the hug is served by tapping rufo himself.
void Step1_Newnook::wishOpened(Asker& a) {
    // The hand's second frame points at the bottle, its third at Rufo for his hug.
    if (a.row().suffix == "H") input("hitBaby", true);
    pointHand(a.row().suffix == "H" ? 2 : 3);
}

} // namespace cw::newnook
