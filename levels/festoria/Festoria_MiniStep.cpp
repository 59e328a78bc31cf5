/*
 * Runs the card house as a loop of wish, pick, drop and pose. A posted wish opens a bubble,
 * wishOpened() enables the matching pick, the carried copy is dropped on Nuvi, and the drop sends
 * her into a pose whose callback moves the chain on. The house's frame marks the progress: the
 * cards bring it to 5, the toys to 8. houseSteps drives the drops and the card picks, so a new
 * wish starts there and also needs a callback and a place in cardWish() or toyWish().
 */
#include "Festoria_MiniStep.hpp"

#include "PartyScene.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

constexpr double CARD_PLACE_X = 476.35;
// Left of the stage's origin: cardTaken() moves the pack's zone here, and wishOpened() brings it
// back to CARD_PLACE_X for the next card.
constexpr double PARKED_X = -500;

bool cardWish(const std::string& wish) {
    return wish == "fr_card11" || wish == "fr_card22" || wish == "fr_card33" || wish == "fr_card44";
}
bool toyWish(const std::string& wish) {
    return wish == "fr_toys" || wish == "fr_toys1" || wish == "fr_toys2";
}

LevelConstants cardHouse() {
    LevelConstants c = partyConstants(1, 300, 45); // the clock comes from the living room
    AskerRow nuvi = partyHeroine("nuvi1");
    c.askers = {nuvi};
    c.noReturn = {"Dnuvi", "DsingleCard", "Dtoys"};
    c.steppingHomes = {"toys"};
    c.blanked = {"nuvi1"};
    c.hidden = {"nuvi1.houseMC"};
    c.zones = {"toys"};
    c.cues = livingRoomCues();
    c.cues.add({{"toyEpSound", play(S::SOUND_TOY2)}});
    return c;
}

// One row per wish: the copy dropped on Nuvi's hit zone, the pose she takes.
struct HouseStep {
    const char* wish;
    const char* copy;
    int toyFrame; // 0: a card
    const char* pose;
};
constexpr HouseStep houseSteps[] = {
    {"fr_card11", "DsingleCard", 0, "makingHouse1"},
    {"fr_card22", "DsingleCard", 0, "makingHouse2"},
    {"fr_card33", "DsingleCard", 0, "makingHouse3"},
    {"fr_card44", "DsingleCard", 0, "makingHouse4"},
    {"fr_toys", "Dtoys", 1, "putToys"},
    {"fr_toys1", "Dtoys", 2, "putToys1"},
    {"fr_toys2", "Dtoys", 3, "putToys2"},
};

} // namespace

Festoria_MiniStep::Festoria_MiniStep() : BubbleLevel(festoriaKit(), cardHouse()) {
    for (const HouseStep& step : houseSteps) {
        DropRule rule{.copy = step.copy,
                      .asker = "H",
                      .wish = step.wish,
                      .target = "nuvi1.hitBaby",
                      .then = [this, step] {
                          // The std::string makes this compare the text; two const char pointers
                          // would compare addresses. The first card skips the call, since
                          // cardHouse() already lists the house as hidden.
                          if (step.wish != std::string("fr_card11")) show("nuvi1.houseMC", false);
                          if (step.toyFrame) {
                              mc("toys").mouseEnabled = false;
                              // Picks stay off until the pose's callback, afterToys() or
                              // toysPuttingDone2(), allows them again.
                              allowPicks(false);
                              loopCnt = 0;
                              if (step.toyFrame == 3) mc("btnPause").mouseEnabled = false;
                          }
                          go(step.pose);
                      }};
        rule.disablesTarget = false;
        const int toyFrame = step.toyFrame;
        // pickRows() puts the toy copy on frame toyCnt, so batch 2 on frame 2 serves fr_toys1 and
        // not the other two toy wishes. Cards have toyFrame 0 and pass at once.
        rule.when = [this, toyFrame] { return !toyFrame || mc("Dtoys").currentFrame() == toyFrame; };
        addDrop(rule);
    }
    pickRows();
    // houseMakingDone() starts this pose; when its happy pause ends, nuviClapEnds() asks for the
    // toys.
    addHappyCase({"nuvi1", exact("clap"), [this] { nuviClapEnds(); }});
}

void Festoria_MiniStep::levelInit() {
    go("normal");
}

void Festoria_MiniStep::decideFirstAction() {
    nuviAskForCard11();
}

void Festoria_MiniStep::go(const std::string& label) {
    mc("nuvi1").gotoAndStop(label);
}

void Festoria_MiniStep::houseTo(int stage) {
    auto& house = mc("nuvi1.houseMC");
    house.gotoAndStop(stage);
    house.visible = true;
}

// Counts on from the frame the house is on: from 1, the wishes for cards 2, 3 and 4 raise it to 2,
// 3 and 4.
void Festoria_MiniStep::houseStep() {
    houseTo(mc("nuvi1.houseMC").currentFrame() + 1);
}

void Festoria_MiniStep::wishOpened(Asker& a) {
    if (cardWish(a.nextAction())) {
        auto& place = mc("hitPlacePickCard");
        place.mouseEnabled = true;
        place.x = CARD_PLACE_X;
    } else if (toyWish(a.nextAction())) {
        mc("toys").mouseEnabled = true;
    }
}

// A card from the pack while a card is wished for; the toys a batch at a time, the copy showing the
// batch.
void Festoria_MiniStep::pickRows() {
    for (const HouseStep& step : houseSteps)
        if (!step.toyFrame)
            addPick({.name = "hitPlacePickCard", .when = whileOpen("H", step.wish), .tap = [this] {
                         cardTaken();
                     }});
    // toyCnt goes up before it is used, so the first batch, from 0, shows frame 1.
    addPick({.name = "toys", .picked = [this] { mc("Dtoys").gotoAndStop(++toyCnt); }});
}

void Festoria_MiniStep::cardTaken() {
    playEffects("click");
    auto& place = mc("hitPlacePickCard");
    // Off until the next card wish opens, so one wish does not yield two cards.
    place.mouseEnabled = false;
    place.x = PARKED_X;
    carry("DsingleCard");
    auto& pack = mc("nuvi1.card2");
    pack.gotoAndStop(pack.currentFrame() + 1);
    mc("nuvi1").mouseChildren = true;
}

// The chain.

void Festoria_MiniStep::nuviAskForCard11() {
    // Placed once: the later wishes are posted without a new position and keep this one.
    setBubblePos(asker("H"), 560, 150);
    post(asker("H"), "fr_card11");
}

void Festoria_MiniStep::askAgain(const std::string& wish) {
    houseStep();
    go("normal");
    post(asker("H"), wish);
}

void Festoria_MiniStep::nuviAskForCard22() {
    askAgain("fr_card22");
}
void Festoria_MiniStep::nuviAskForCard33() {
    askAgain("fr_card33");
}
void Festoria_MiniStep::nuviAskForCard44() {
    askAgain("fr_card44");
}

void Festoria_MiniStep::houseMakingDone() {
    go("clap");
    keepHappy();
    playEffects("clap");
    resetWish(asker("H"));
    houseTo(5);
}

void Festoria_MiniStep::afterToys(int stage, const std::string& wish) {
    go("normal");
    houseTo(stage);
    show("nuvi1.card2", false);
    allowPicks(true);
    post(asker("H"), wish);
    loopCnt = 0;
}

void Festoria_MiniStep::toysPuttingDone() {
    afterToys(6, "fr_toys1");
}
void Festoria_MiniStep::toysPuttingDone1() {
    afterToys(7, "fr_toys2");
}

void Festoria_MiniStep::toysPuttingDone2() {
    go("hurray");
    playEffects("hurray");
    allowPicks(true);
    show("nuvi1.card2", false);
    houseTo(8);
}

// loopCnt was set to 0 at the last toy drop, so passes 1 and 2 restart the pose and pass 3 goes on
// to doneIt: the cheer plays three times.
void Festoria_MiniStep::hurrayPass(rt::MovieClip& pose) {
    if (++loopCnt < 3) {
        pose.gotoAndPlay(1);
        return;
    }
    loopCnt = 0;
    mc("btnPause").mouseEnabled = false;
    go("doneIt");
}

void Festoria_MiniStep::nuviZoomDone() {
    handOver();
}

void Festoria_MiniStep::nuviClapEnds() {
    stopEffect(S::SOUND_CLAP);
    go("normal");
    post(asker("H"), "fr_toys");
    loopCnt = 0;
}

} // namespace cw::festoria
