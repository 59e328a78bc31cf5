/*
 * Runs the bedroom of the party level in two forms, chosen by one party flag: a first visit from
 * the toy to the bathroom door, and a return visit that takes Rufo from bathrobe to fully dressed.
 * Each step is a loop: a wish is posted, wishOpened switches on what may be tapped, a pick row
 * puts a copy in the hand, and a drop rule runs the reaction. The reaction either posts the next
 * wish, starts a clip whose callback does so, or starts a happy pause that ends by Nuvi's label.
 * The hint hand's frame, the clips' labels and the party flags are shared state, so the order of
 * calls within a step counts.
 */
#include "Festoria_Step3.hpp"
#include "episode/clip/Clip.hpp"

#include "Festoria.hpp"
#include "PartyScene.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

using party::flags;

// Hint hand frames of the bedroom.
enum Hand {
    // These frames serve as state as well as pictures: several drop rules compare hand1's current
    // frame with them. A pick therefore has to point the hand before its copy can be delivered.
    CUPBOARD = 2,
    BOW_TO_RUFO = 7,
    PERFUME_TO_RUFO = 9,
    ROBE_TO_HANGER = 15,
    CHILDREN_TO_BED = 17,
    MOTHER_TO_DOOR = 19,
    PIECE_TO_RUFO = 20,
    BATHROOM_DOOR = 21,
    NAPPY_ON_RUFO = 22,
    NAPPY_TO_BIN = 23,
};

// The two arrays run in parallel: powderOnSpot(i) parks zone i and steps spot i, so an entry moved
// in one must move in the other.
const char* const POWDER_ZONES[] = {"hitPlacePowder1", "hitPlacePowder2", "hitPlacePowder3"};
const char* const POWDER_SPOTS[] = {"rufo1.powerHit1", "rufo1.powerHit2", "rufo1.powerHit3"};

// Mother only turns from calm to tense, without a sound.
AskerRow mother(bool again) {
    // The row names a clip on the first visit alone; on the return visit Mother is driven by her
    // path, mom1, and posts no wish.
    AskerRow a{.suffix = "Mom", .bubble = "bubbleMom", .clip = again ? "" : "mom1", .tick = "MomReaction"};
    a.ladder = ladders::calmToTense(0, true);
    a.jump = ladders::calmToTense(0, true);
    return a;
}

AskerRow rufo(bool again) {
    // On the return visit no clip is named here. bothOnBed makes rufo1 the current figure later,
    // and the drops on Rufo refuse until it has.
    AskerRow a{.suffix = "M",
               .bubble = "bubbleM",
               .clip = again ? "" : "rufo1",
               .tick = "RufoReaction",
               .ladder = rufoLadder(),
               .jump = rufoJump(),
               .cleanup = "stopRufoLoopSounds"};
    // Each sound is listed with both labels it belongs to, the plain pose and the dressed one, so
    // a new pose with the same sound needs its label added here.
    a.loopGuards = {
        {"", S::SOUND_RUFOTENSE, {exact("tense"), exact("ExpTenseDress")}},
        {"", S::SOUND_RUFOSOBBING, {exact("sobbing"), exact("ExpSobbingDress")}},
        {"", S::SOUND_RUFOCRY, {exact("crying"), exact("ExpCryDress")}},
    };
    return a;
}

AskerRow nuvi(bool again) {
    AskerRow a = partyHeroine(again ? "" : "nuvi1");
    // The bedroom's own jump goes in ahead of the rows it gets from the shared heroine.
    a.jump = a.jump.before({to(exact("normal555"), "tense", "tense")});
    // The bedroom leaves the clap to its happy pauses and keeps her laugh on its laughing poses.
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), exact("ExpSobbingJuice")}},
        {"", S::SOUND_WATCH, {exact("watch")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("ExpTenseJuice")}},
        {"",
         S::SOUND_LAUGH,
         {exact("laugh"), exact("laugh2"), exact("laugh3"), exact("endLaugh"), exact("laugh10")}},
    };
    return a;
}

LevelConstants bedroom(bool again) {
    LevelConstants c = partyConstants(2, 300, 17);
    c.askers = {nuvi(again), mother(again), rufo(again)};
    c.pickables = {"toy", "powder", "perfume"};
    // Of the copies the drop rules name, Dtoy alone is absent from this list.
    c.noReturn = {"Dboth", "DwhiteNappy", "Dperfume", "Dmom",   "Dsocks", "Dnuvi",     "Drufo",  "Dnappy",
                  "Dknot", "Ddress",      "Dshoes",   "Dwatch", "Dtie",   "Dbathrobe", "Dpowder"};
    // On the return visit the figures on the bed start blank too, because the children come in as
    // nuvi2; bothOnBed gives nuvi1 and rufo1 their poses.
    if (again)
        c.blanked = {"mom1", "nuvi1", "nuvi2", "rufo1"};
    else
        c.blanked = {"mom1", "nuvi2"};
    // Stays out of sight until nuviAskToPick makes it visible on the return visit.
    c.hidden = {"crib"};
    c.zones = {"crib",
               "cupboard",
               "hitBathDoorPlace",
               "hitNappyPlace",
               "hitDustbinePlace",
               "cupboard.knot",
               "hitPlacePickShoes",
               "hitPlacePickTie",
               "hitPlacePickWatch",
               "hitPlacePickNappy",
               "hitPlacePickDress",
               "hitPlacePickSocks",
               "hitPlaceKeepMom",
               "toy",
               "hitPlacePickUs",
               "hitPlaceKeepUs",
               "hitPlacePowder1",
               "hitPlacePowder2",
               "hitPlacePowder3",
               "hitPlaceKeepBathrobe",
               "powder",
               "icons",
               "watch",
               "shoes",
               "perfume",
               "hitPlacePowder"};
    // Clip and label are the ones endTheLevel sends Nuvi to, so renaming the pose means changing
    // both places.
    c.winClip = "nuvi1";
    c.winLabel = "endLaugh";
    c.finalLaugh = 40;
    // endTheLevel starts three laughs, Nuvi's, Mother's and Rufo's; each has its stop cue here.
    c.winCues = {"stopLaugh", "stopMomLaugh", "stopRufoLaugh"};
    c.cues = rufoRoomCues();
    // These come on top of the shared room cues. Code plays them by key, as endTheLevel does with
    // momLaugh, and a sound that has to be cut short gets a second key with stop.
    c.cues.add({
        {"rufoSobbing", play(S::SOUND_RUFOSOBBING)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
        {"stopMomLaugh", stop(S::SOUND_MOMLAUGH)},
        {"thanku", play(S::SOUND_THANKYOU)},
        {"spray", play(S::SOUND_SPRAY)},
        {"ok", play(S::SOUND_OK)},
        {"bathroom", play(S::SOUND_BATHROOMICON)},
        {"canYouMakeRufoReady", play(S::SOUND_CANYOUMAKERUFOREADY)},
        {"didYouLike", play(S::SOUND_DIDYOULIKE)},
        {"dontRemoveShoes", play(S::SOUND_DONTREMOVESHOES)},
        {"wearTie", play(S::SOUND_WEARTIE)},
        {"likeBow", play(S::SOUND_LIKEBOW)},
        {"lookingSoCute", play(S::SOUND_LOOKINGSOCUTE)},
        {"DressedupRufo", play(S::SOUND_DRESSEDUPRUFO)},
        {"smell", play(S::SOUND_SMELL)},
        {"flower", play(S::SOUND_FLOWER)},
        {"iconsHighlight", play(S::SOUND_ICONHIGHLIGHT)},
        {"stopIconsHighlight", stop(S::SOUND_ICONHIGHLIGHT)},
        {"rufoNegative", play(S::SOUND_RUFONEGATIVE)},
        {"rufoPositive", play(S::SOUND_RUFOPOSITIVE)},
        {"shock", play(S::SOUND_SHOCK)},
        {"toy2", play(S::SOUND_TOY2)},
        {"stopToy2", stop(S::SOUND_TOY2)},
    });
    return c;
}

// A piece handed out from the tray: its wish, pick zone, copy and icon, and what its delivery does.
struct TrayPiece {
    const char* wish;
    const char* zone;
    // Must equal the copy name of a rule in addTrayPieces, or the piece could be lifted but not
    // delivered.
    const char* copy;
    const char* icon;
};
// Two sets share three icon clips. Frames 1 to 3 show nappy, dress and socks, frames 4 to 6 shoes,
// tie and watch, so the tie is icon2 on frame 5.
constexpr TrayPiece trayPieces[] = {
    {"fr_nappy", "hitPlacePickNappy", "Dnappy", "icons.icons2.icon1"},
    {"fr_dress", "hitPlacePickDress", "Ddress", "icons.icons2.icon2"},
    {"fr_socks", "hitPlacePickSocks", "Dsocks", "icons.icons2.icon3"},
    {"fr_shoes", "hitPlacePickShoes", "Dshoes", "icons.icons2.icon1"},
    {"fr_tie", "hitPlacePickTie", "Dtie", "icons.icons2.icon2"},
    {"fr_watch", "hitPlacePickWatch", "Dwatch", "icons.icons2.icon3"},
};

} // namespace

// The base is built before returnVisit_ exists, so the constants read the party flag directly. The
// member then keeps the answer for the rest of the visit.
Festoria_Step3::Festoria_Step3()
    : BubbleLevel(festoriaKit(), bedroom(party::flags().AGAIN_IN_BEDROOM)),
      returnVisit_(party::flags().AGAIN_IN_BEDROOM) {
    // Before the figures are built, so that Rufo's parts show the visit's clothes from the start.
    if (returnVisit_) {
        flags().RUFO_DRESS = false;
    } else {
        flags().RUFO_DRESS = true;
        flags().RUFO_DRESSNAPPY = false;
    }
    // Drop rules are tested in the order they are added, so the order of these calls is part of
    // the behaviour.
    addDrops();
    addTrayPieces();
    binAndPowderDrops();
    pickRows();
    addHappyCases();
    // The icon tray's clip, which the hair styling's jewel display shares, by name.
    names().bind("trayOpens", [this] { trayShowsSecondSet(); });
    names().bind("trayShown", [this] { trayShown(); });
    // The shared tray clip asks this by name; in the bedroom the answer is always no.
    names().bindFlag("jewelDisplay", [] { return false; });
    // Reads _secondTime whenever the clip asks, so the answer changes once socksOn has set it.
    names().bindFlag("secondSetDue", [this] { return _secondTime; });
}

// Set-up.

void Festoria_Step3::levelInit() {
    // The icons stay empty while the clothes are still in the cupboard; fourClocthMcDone fills
    // them when the flight has ended.
    for (const char* icon : {"icons.icons2.icon1", "icons.icons2.icon2", "icons.icons2.icon3"})
        send(icon, "blank");
    // The return visit skips these poses, since its bed figures have to stay blank until the
    // children are put down.
    if (!returnVisit_) {
        send("rufo1", "ExpNormalDress");
        mc("rufo1.rufoy.shirtMc").gotoAndStop(1);
        mc("rufo1.rufoy.mc").gotoAndStop(3);
        send("nuvi1", "normal");
    }
    send("fourClocthMc", "blank");
}

// Starts one of two chains. The first visit posts its wish at once; the return visit posts none
// here and waits for Nuvi's walk-in to lead to nuviAskToPick.
void Festoria_Step3::decideFirstAction() {
    if (returnVisit_) {
        // Frame 2 is the open door: bathDoorOpened uses it with the opening sound, and
        // nuviAskToPick goes back to frame 1 with the closing one.
        mc("doorMcsrj").gotoAndStop(2);
        // Nuvi's wishes belong to whichever clip is current, here the one that walks in carrying
        // Rufo; bothOnBed changes it to nuvi1.
        setCurrent("H", "nuvi2");
        mc("nuvi2").visible = true;
        send("nuvi2", "comeInside");
    } else {
        wish("M", "fr_toy");
    }
}

// Where each wish's bubble stands: above its asker, its tail ending on them; Mother's left of her, clear
// of the door she is carried to.
void Festoria_Step3::wish(const std::string& suffix, const std::string& w) {
    struct Place {
        const char* wish;
        double x, y;
    };
    // A wish that needs its own bubble place gets a row here. Coordinates go with the wish name
    // alone, so two askers sharing a wish name would share the place.
    static const Place places[] = {
        {"fr_toy", 460, 192},
        {"fr_wannaGo", 562, 262},
        {"fr_pickUs", 190, 202},
        {"fr_removeBathrobe", 300, 202},
    };
    Asker& a = asker(suffix);
    bool placed = false;
    for (const Place& p : places)
        if (w == p.wish) {
            setBubblePos(a, p.x, p.y);
            placed = true;
        }
    // Covers Nuvi's wishes without a row: fr_dress is not in the table, so its bubble goes to 300,
    // 202. An unlisted wish of Mother or Rufo keeps the bubble where it was.
    if (!placed && suffix == "H") setBubblePos(a, 300, 202); // Nuvi by the bed
    post(a, w);
}

void Festoria_Step3::goBaby(const std::string& label) {
    // With no current figure the call does nothing, so a label can be sent before the figures are
    // chosen.
    if (auto* baby = currentBaby()) baby->gotoAndStop(label);
}

void Festoria_Step3::goRufo(const std::string& label) {
    if (auto* r = currentRufo()) r->gotoAndStop(label);
}

void Festoria_Step3::setCurrent(const std::string& suffix, const std::string& path) {
    // An empty path passes a null clip instead of looking one up by name.
    useClip(asker(suffix), path.empty() ? nullptr : party::clipPtr(*this, path));
}

// Drops that serve wishes, in the order the scene tests them.
void Festoria_Step3::addDrops() {
    // Builds the rules for the bow and the perfume. The sounds of the waiting poses are stopped
    // before the step's own reaction starts new ones.
    auto onRufo = [this](const char* copy, const char* wish, int hand, std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = "H", .wish = wish, .target = "rufo1", .then = [this, then] {
                          party::stopExpSounds(*this);
                          then();
                      }};
        rule.atOpenBubble = false; // the hint hand guards the step
        // Tested at the moment of the drop. For the bow, bowTaken has put the hand on frame 7;
        // with the hand on another frame the drop is refused even if the wish matches.
        rule.when = [this, hand] {
            return currentRufo() == &mc("rufo1") && mc("hand1").currentFrame() == hand;
        };
        return rule;
    };
    // First visit: the toy to Rufo, Mother to the door.
    DropRule toy{
        .copy = "Dtoy", .asker = "M", .wish = "fr_toy", .target = "rufo1", .then = [this] { toyGiven(); }};
    toy.when = [this] { return currentRufo() == &mc("rufo1"); };
    addDrop(toy);
    DropRule toDoor{
        .copy = "Dmom", .asker = "Mom", .wish = "fr_wannaGo", .target = "hitPlaceKeepMom", .then = [this] {
            momToDoor();
        }};
    // momTakenToDoor closes the bubble as it lifts her, so a rule that asked for an open bubble
    // would never accept the drop.
    toDoor.atOpenBubble = false;
    toDoor.when = [this] { return mc("hand1").currentFrame() == MOTHER_TO_DOOR; };
    addDrop(toDoor);
    // Return visit: the children to the bed, the bathrobe to the hanger.
    DropRule toBed{
        .copy = "Dboth", .asker = "H", .wish = "fr_pickUs", .target = "hitPlaceKeepUs", .then = [this] {
            bothOnBed();
        }};
    // The bubble is already closed here too, by childrenTakenToBed. The wish and the copy are the
    // whole test, without a hint hand frame.
    toBed.atOpenBubble = false;
    addDrop(toBed);
    DropRule robe{.copy = "Dbathrobe",
                  .asker = "H",
                  .wish = "fr_removeBathrobe",
                  .target = "hitPlaceKeepBathrobe",
                  .then = [this] { bathrobeRemoved(); }};
    robe.atOpenBubble = false;
    robe.when = [this] { return mc("hand1").currentFrame() == ROBE_TO_HANGER; };
    addDrop(robe);
    // The bow from the cupboard, the perfume.
    addDrop(onRufo("Dknot", "fr_knot", BOW_TO_RUFO, [this] { bowOnRufo(); }));
    addDrop(onRufo("Dperfume", "fr_perfume", PERFUME_TO_RUFO, [this] { perfumeOnRufo(); }));
}

// The six pieces of the tray: picked from the zone over their icon, dropped on Rufo.
void Festoria_Step3::addTrayPieces() {
    auto piece = [this](const char* copy, const char* wish, std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = "H", .wish = wish, .target = "rufo1", .then = [this, then] {
                          party::stopExpSounds(*this);
                          then();
                      }};
        // All six pieces share hand frame 20, so the frame only shows that a piece was lifted;
        // copy and wish tell which one it is.
        rule.when = [this] {
            return currentRufo() == &mc("rufo1") && mc("hand1").currentFrame() == PIECE_TO_RUFO;
        };
        return rule;
    };
    addDrop(piece("Dnappy", "fr_nappy", [this] { nappyOn(); }));
    addDrop(piece("Ddress", "fr_dress", [this] { dressOn(); }));
    addDrop(piece("Dsocks", "fr_socks", [this] { socksOn(); }));
    addDrop(piece("Dshoes", "fr_shoes", [this] { shoesOn(); }));
    addDrop(piece("Dtie", "fr_tie", [this] { tieOn(); }));
    addDrop(piece("Dwatch", "fr_watch", [this] { watchOn(); }));
}

// The happy pauses' continuations, by the label Nuvi shows once the pause has run.
void Festoria_Step3::addHappyCases() {
    // The label is the only link between a pause and what follows: nappyOn shows clap, dressOn
    // laugh, bothLaugh laugh2, perfumeDone laugh3. A new pause needs a label of its own, or it
    // would run another one's continuation. The matches are exact, so laugh does not catch laugh2.
    addHappyCase({"nuvi1", exact("laugh10"), [this] { nuviLaugh10Ends(); }});
    addHappyCase({"nuvi1", exact("clap"), [this] { nuviClapEnds(); }});
    addHappyCase({"nuvi1", exact("laugh"), [this] { nuviLaughEnds(); }});
    addHappyCase({"nuvi1", exact("laugh2"), [this] { nuviLaugh2Ends(); }});
    addHappyCase({"nuvi1", exact("laugh3"), [this] { nuviLaugh3Ends(); }});
}

// Bubbles opened: the wish's target takes taps, the hint hand points at it.
void Festoria_Step3::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (a.row().suffix == "M") {
        if (w == "fr_toy" && wants(a, w)) mc("toy").mouseEnabled = true;
        return;
    }
    if (a.row().suffix == "Mom") {
        if (w == "fr_wannaGo" && wants(a, w) && a.current()) input(a.current()->name, true, false);
        return;
    }
    // A bubble whose wish is no longer wanted switches nothing on.
    if (!wants(a, w)) return;
    if (w == "fr_pickUs") {
        mc("hitPlacePickUs").mouseEnabled = true;
    } else if (w == "fr_removeBathrobe") {
        input("rufo1", true, false);
    } else if (w == "fr_nappy1") {
        mc("hitNappyPlace").mouseEnabled = true;
        // Shows where to tap; usedNappyTaken then moves the hand on to the bin.
        pointHand(NAPPY_ON_RUFO);
    } else if (w == "fr_powder") {
        input("powder", true, false);
        send("rufo1", "ExpNormalPowder"); // the spots the bubble shows, drawn on him while it asks
    } else if (w == "fr_rubPowder") {
        mc("hitPlacePowder").mouseEnabled = true;
    } else if (w == "fr_openCupboard") {
        input("cupboard", true, false);
        pointHand(CUPBOARD);
    } else if (w == "fr_nappy" || w == "fr_dress" || w == "fr_socks") {
        // The whole set takes taps whichever piece is asked for, but each pick row answers to its
        // own wish. While fr_dress is open, a tap on the socks lifts nothing.
        for (const char* zone : {"hitPlacePickNappy", "hitPlacePickDress", "hitPlacePickSocks"})
            mc(zone).mouseEnabled = true;
    } else if (w == "fr_shoes" || w == "fr_tie" || w == "fr_watch") {
        for (const char* zone : {"hitPlacePickShoes", "hitPlacePickTie", "hitPlacePickWatch"})
            mc(zone).mouseEnabled = true;
    } else if (w == "fr_knot") {
        mc("cupboard.knot").mouseEnabled = true;
    } else if (w == "fr_perfume") {
        mc("perfume").mouseEnabled = true;
        // Rufo is the target of the perfume, so he must take the pointer as well as the bottle.
        input("rufo1", true, false);
    }
}

// The kit pick's follow-up: the hint hand for the perfume, the powder spots for the powder.
void Festoria_Step3::actProp() {
    Asker& h = asker("H");
    if (carries("Dperfume") || str() == "perfume") {
        auto& bottle = mc("perfume");
        bottle.visible = true;
        bottle.gotoAndStop(2);
        bottle.mouseEnabled = false;
        // The perfume's drop rule demands this very hand frame, so without this call the bottle
        // could be picked up but not used on Rufo.
        if (h.nextAction() == "fr_perfume" && h.open()) pointHand(PERFUME_TO_RUFO);
    } else if (str() == "powder" && h.nextAction() == "fr_powder" && h.open()) {
        send("rufo1", "ExpNormalPowder");
        // The spots are drop targets and are switched on only now, with the powder in hand.
        powderSpotsTakeTaps(true);
        pointHandNone();
    }
}

void Festoria_Step3::powderSpotsTakeTaps(bool on) {
    for (const char* zone : POWDER_ZONES)
        mc(zone).mouseEnabled = on;
}

// A piece of the tray lifted from the zone over its icon.
void Festoria_Step3::trayPick(const std::string& zone, const std::string& copy, const std::string& icon) {
    // Puts the zone out of reach, so the same piece cannot be lifted twice.
    party::parkZone(*this, zone);
    playEffects("click");
    pointHand(PIECE_TO_RUFO);
    carry(copy);
    // Empties the icon, so that the piece seems to leave the tray and go into the hand.
    send(icon, "blank");
    input("rufo1", true, false);
}

// Picks with empty hands and the taps on the doors, in the order of the chain; the toy, the powder and
// the perfume are the pickables' default pick.
void Festoria_Step3::pickRows() {
    // Rows tied to an open bubble go quiet as soon as it closes. The bathroom door is the
    // exception, as its wish shows no bubble, and the cupboard also needs the hint hand that
    // wishOpened puts on it.
    addPicks({
        {.name = "mom1", .when = whileOpen("Mom", "fr_wannaGo"), .tap = [this] { momTakenToDoor(); }},
        {.name = "hitBathDoorPlace",
         .asker = "H",
         .wish = "clickedBathDoor",
         .tap = [this] { bathDoorOpened(); },
         .atOpenBubble = false},
        {.name = "hitPlacePickUs",
         .when = whileOpen("H", "fr_pickUs"),
         .tap = [this] { childrenTakenToBed(); }},
        {.name = "rufo1", .when = whileOpen("H", "fr_removeBathrobe"), .tap = [this] { bathrobeTaken(); }},
        {.name = "hitNappyPlace", .when = whileOpen("H", "fr_nappy1"), .tap = [this] { usedNappyTaken(); }},
        {.name = "hitPlaceOpenCupboard",
         .asker = "H",
         .wish = "fr_openCupboard",
         .when = party::handOn(*this, CUPBOARD),
         .tap = [this] { cupboardOpened(); }},
        {.name = "knot", .when = whileOpen("H", "fr_knot"), .tap = [this] { bowTaken(); }},
    });
    // The reaction keeps its own copy of the row, so it does not depend on the loop variable after
    // the loop has moved on.
    for (const TrayPiece& p : trayPieces)
        addPick({.name = p.zone, .when = whileOpen("H", p.wish), .tap = [this, p] {
                     trayPick(p.zone, p.copy, p.icon);
                 }});
}

// Drops that serve no wish of their own: the used nappy into the bin, and the powder on each of its
// three spots, which scores a step each.
void Festoria_Step3::binAndPowderDrops() {
    // The test is an open fr_nappy1 bubble, so usedNappyTaken must leave that bubble open while
    // the nappy is carried.
    addDrop({.copy = "DwhiteNappy",
             .target = "hitDustbinePlace",
             .then = [this] { usedNappyBinned(); },
             .when = whileOpen("H", "fr_nappy1")});
    // The first powder hit closes the bubble, so these rules test the pending wish instead;
    // otherwise the second and third spots would refuse. The target is not disabled by the rule,
    // because powderOnSpot switches the zones itself.
    for (int i = 0; i < 3; ++i)
        addDrop({.copy = "Dpowder",
                 .target = POWDER_ZONES[i],
                 .then = [this, i] { powderOnSpot(i); },
                 .when = [this] { return nextActionH() == "fr_powder"; },
                 .disablesTarget = false});
}

// The picks' reactions.
void Festoria_Step3::momTakenToDoor() {
    Asker& mom = asker("Mom");
    party::waitingReset(mom);
    pointHand(MOTHER_TO_DOOR);
    carry("Dmom");
    closeBubble(mom);
    // The figure gives way to the copy in the hand, so Mother is not seen twice; momToDoor shows
    // her again.
    send("mom1", "blank");
    mc("mom1").visible = false;
    input("mom1", false, false);
    mc("hitPlaceKeepMom").mouseEnabled = true;
}

// The bathroom door opened (its row serves the wish that no bubble shows), and the bath comes next.
void Festoria_Step3::bathDoorOpened() {
    // Out of reach at the first tap, so a second tap cannot hand the level over again.
    party::parkZone(*this, "hitBathDoorPlace");
    mc("btnPause").mouseEnabled = false;
    mc("doorMcsrj").gotoAndStop(2);
    playEffects("doorOpen");
    playEffects("click");
    addNextLevel();
}

void Festoria_Step3::childrenTakenToBed() {
    party::parkZone(*this, "hitPlacePickUs");
    pointHand(CHILDREN_TO_BED);
    // nuvi2 holds both children, who are now in the hand as a single copy.
    send("nuvi2", "blank");
    party::step(*this, "crib");
    carry("Dboth");
    closeBubble(asker("H"));
    mc("hitPlaceKeepUs").mouseEnabled = true;
}

void Festoria_Step3::bathrobeTaken() {
    // Rufo takes no more taps while his bathrobe is carried; usedNappyTaken switches him on again.
    mc("rufo1").mouseEnabled = false;
    playEffects("click");
    pointHand(ROBE_TO_HANGER);
    send("rufo1", "normal");
    carry("Dbathrobe");
    mc("hitPlaceKeepBathrobe").mouseEnabled = true;
}

void Festoria_Step3::usedNappyTaken() {
    party::parkZone(*this, "hitNappyPlace");
    playEffects("click");
    pointHand(NAPPY_TO_BIN);
    carry("DwhiteNappy");
    input("rufo1", true, false);
    // Rufo's parts follow these flags, so they are set before the pose is sent. The part's own
    // frame comes after the pose.
    flags().RUFO_NAPPY = false;
    flags().RUFO_DRESS = false;
    flags().RUFO_DRESSNAPPY = true;
    send("rufo1", "normal");
    mc("rufo1.rufo.mc").gotoAndStop(4);
    mc("hitDustbinePlace").mouseEnabled = true;
}

void Festoria_Step3::cupboardOpened() {
    input("cupboard", false, true);
    party::parkZone(*this, "hitPlaceOpenCupboard");
    send("nuvi1", "normal");
    party::waitingRuns(asker("H")); // her impatience runs on while the tray shows
    party::step(*this, "cupboard");
    playEffects("doorOpen");
    // Must be set before the tray plays: trayShown reads it to let the clothes fly.
    _firstTime = true;
    mc("icons").gotoAndPlay(2);
}

void Festoria_Step3::bowTaken() {
    playEffects("click");
    pointHand(BOW_TO_RUFO);
    mc("cupboard.knot").visible = false;
    mc("cupboard.knot").mouseEnabled = false;
    carry("Dknot");
    input("rufo1", true, false);
    // Takes back the step cupboardOpened made, which closes the cupboard again.
    party::step(*this, "cupboard", -1);
    playEffects("doorClose");
}

// The bin and powder drops' reactions.
void Festoria_Step3::usedNappyBinned() {
    Asker& h = asker("H");
    party::stopExpSounds(*this);
    // The bin's rule names no asker and no wish, so nothing else settles fr_nappy1; it is cleared
    // by hand here.
    resetWish(h);
    noteWish(h, "");
    send("nuvi1", "normal");
    mc("dust_bin").gotoAndStop(3);
}

void Festoria_Step3::powderOnSpot(int spot) {
    // All spots go off while the sprinkle plays, so one throw counts once. powderInDrag switches
    // them on for the next throw, and the one parked below stays out of reach.
    powderSpotsTakeTaps(false);
    party::parkZone(*this, POWDER_ZONES[spot]);
    party::stopExpSounds(*this);
    pointHandNone();
    party::waitingReset(asker("H"));
    send("nuvi1", "normal");
    closeBubble(asker("H"));
    scoreWithoutWish();
    party::step(*this, POWDER_SPOTS[spot]); // the sprinkle plays
    ++powderHitCntr;
}

// The clothes fly from the cupboard into the tray once the tray has shown.
void Festoria_Step3::levelTimers() {
    // A one-time signal from trayShown. It is cleared at once, or the flight would start again on
    // every later run of the timers.
    if (!canObjectAppear) return;
    canObjectAppear = false;
    mc("cupboard.dress").gotoAndStop(2);
    for (const char* piece : {"cupboard.tie", "cupboard.nappy", "cupboard.socks"})
        mc(piece).visible = false;
    mc("fourClocthMc").gotoAndPlay(1);
}

// The bin opens under the used nappy; the powder is rubbed in with empty hands: pointer moves, which
// no row says.
void Festoria_Step3::levelMove(rt::Event& event) {
    // Pointer moves come in streams; the mark opens the lid once per entry, and onOut clears it
    // when the pointer leaves.
    if (carries("DwhiteNappy") && !binOpened_ && targetName(event) == "hitDustbinePlace") {
        binOpened_ = true;
        mc("dust_bin").gotoAndStop(2);
    }
    rubPowder();
}

void Festoria_Step3::onOut(rt::Event& event) {
    BubbleLevel::onOut(event);
    // Leaving the bin matters only with the nappy still in hand. Once it has been delivered, the
    // frame set by usedNappyBinned must not be turned back.
    if (!carries("DwhiteNappy")) return;
    binOpened_ = false;
    mc("dust_bin").gotoAndStop(1);
}

void Festoria_Step3::rubPowder() {
    Asker& h = asker("H");
    // Rubbing needs an empty hand, the right wish and the pointer over the zone; a move that fails
    // one of these is not counted.
    if (carrying() || !wants(h, "fr_rubPowder") || !pointerOver("hitPlacePowder")) return;
    // If Nuvi had grown impatient, the first rub calms her and restarts her waiting.
    if (currentBaby() && currentBaby()->currentLabel() != "normal") {
        pointHandNone();
        goBaby("normal");
        party::waitingReset(h);
    }
    // Two counted moves make one step of the heaps: the first leaves the counter at 1 and returns,
    // the second reaches 2, resets it and steps all three. Ten moves give five steps.
    if (++loopCntD1 < 2) return;
    loopCntD1 = 0;
    for (const char* spot : POWDER_SPOTS)
        party::step(*this, std::string(spot) + ".powder"); // each heap calls back when rubbed in
}

// Chain callbacks.

void Festoria_Step3::laughNuvi10() {
    startHappy();
    // addHappyCases waits for exactly this label; it leads to nuviLaugh10Ends, where Mother comes
    // in.
    send("nuvi1", "laugh10");
    playEffects("laugh");
}

void Festoria_Step3::momWannGo() {
    setCurrent("Mom", "mom1");
    send("mom1", "normal");
    send("nuvi1", "normal");
    wish("Mom", "fr_wannaGo");
}

void Festoria_Step3::momGoOutDone() {
    // Mother comes and goes by doorMcsrj1; doorMcsrj is the door to the bath.
    mc("doorMcsrj1").gotoAndStop(1);
    pointHand(BATHROOM_DOOR);
    Asker& h = asker("H");
    noteWish(h, "clickedBathDoor"); // a wish of no bubble and no impatience
    party::waitingReset(h);
    mc("hitBathDoorPlace").mouseEnabled = true;
}

void Festoria_Step3::addNextLevel() {
    handOver(); // nothing of the scene acts after this
}

void Festoria_Step3::nuviAskToPick() {
    mc("doorMcsrj").gotoAndStop(1);
    playEffects("doorClose");
    auto& crib = mc("crib");
    crib.visible = true;
    send("nuvi2", "normal");
    wish("H", "fr_pickUs");
}

void Festoria_Step3::dust_binNappyDone() {
    mc("dust_bin").gotoAndStop(1);
    goBaby("normal");
    wish("H", "fr_powder");
}

// Decides after each sprinkle whether another throw is due. With 1 or 2 spots served a new copy
// goes into the hand; at 3 the hand is emptied and the flower plays.
void Festoria_Step3::powderInDrag() {
    if (powderHitCntr < 3) {
        carry("Dpowder");
        hideMouse();
        powderSpotsTakeTaps(true); // served spots lie off stage
        return;
    }
    removeDragObject();
    mc("flower").gotoAndPlay(2);
}

void Festoria_Step3::powderDroppingDone() {
    send("nuvi1", "normal");
    auto& box = mc("powder");
    box.visible = true;
    box.mouseEnabled = false;
    party::waitingReset(asker("H"));
    wish("H", "fr_rubPowder");
    // A second step on the same clips: powderOnSpot made the first one for the sprinkle.
    for (const char* spot : POWDER_SPOTS)
        party::step(*this, spot); // the heaps, to be rubbed in
}

// Each of the three heaps calls when rubbed in: each adds its points, one wish follows.
void Festoria_Step3::powderRubbingDone() {
    Asker& h = asker("H");
    closeBubble(h);
    scoreWithoutWish();
    party::parkZone(*this, "hitPlacePowder");
    party::waitingReset(h);
    wish("H", "fr_openCupboard"); // a repeated post of the wish it waits with opens nothing more
}

// The clothes have landed: the flying clip is emptied and the three icons take over on frames 1, 2
// and 3.
void Festoria_Step3::fourClocthMcDone() {
    send("fourClocthMc", "blank");
    for (int i = 1; i <= 3; ++i)
        mc("icons.icons2.icon" + std::to_string(i)).gotoAndStop(i);
    nuviAskForNappy();
}

void Festoria_Step3::nuviAskForNappy() {
    send("nuvi1", "normal");
    wish("H", "fr_nappy");
}

void Festoria_Step3::nuviAskForSocks() {
    loopCnt = 0;
    send("nuvi1", "normal");
    send("rufo1", "normal");
    wish("H", "fr_socks");
}

void Festoria_Step3::nuviAskForShoes() {
    send("nuvi1", "normal");
    wish("H", "fr_shoes");
}

void Festoria_Step3::nowTieActivity() {
    loopCnt = 0;
    send("nuvi1", "normal");
    send("rufo1", "normal");
    wish("H", "fr_tie");
}

void Festoria_Step3::nowKnotActivity() {
    loopCnt = loopCnt1 = loopCnt2 = 0;
    send("nuvi1", "normal");
    send("rufo1", "normal");
    wish("H", "fr_knot");
}

void Festoria_Step3::bothLaugh() {
    send("nuvi1", "laugh2");
    send("rufo1", "laugh2");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Festoria_Step3::bothLaugh2() {
    auto& bottle = mc("perfume");
    // Undoes what actProp did to the bottle, which stood on frame 2 while its copy was in use.
    bottle.gotoAndStop(1);
    bottle.visible = true;
    bottle.mouseEnabled = false;
    loopCnt = 0;
    mc("rufo1.perfume").gotoAndStop(1);
    mc("flower").gotoAndPlay(2);
}

void Festoria_Step3::nuviAskForPerfume() {
    send("rufo1", "normal");
    send("nuvi1", "normal");
    wish("H", "fr_perfume");
}

void Festoria_Step3::perfumeDone() {
    send("nuvi1", "laugh3");
    send("rufo1", "laugh3");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Festoria_Step3::momIsComing() {
    send("nuvi1", "normal");
    send("rufo1", "normal");
    mc("doorMcsrj1").gotoAndStop(2);
    send("mom1", "comeInside");
    mc("mom1").visible = true;
}

void Festoria_Step3::endTheLevel() {
    loopCnt = 0;
    // The qualified name runs the kit's ending; a plain call would enter this method again without
    // end.
    BubbleKit::endTheLevel();
    send("nuvi1", "endLaugh");
    goRufo("endLaugh");
    send("mom1", "endLaugh");
    playEffects("laugh");
    playEffects("rufoLaugh");
    playEffects("momLaugh");
    // The bar ends full whatever the points have made of it.
    setBar(100);
}

void Festoria_Step3::trayShowsSecondSet() {
    // On the first showing the icons have to stay blank for the clothes to fly into, so nothing is
    // set until the second set is due.
    if (!_secondTime) return;
    // The second set lies three frames on: icon1 goes to 4, icon2 to 5 and icon3 to 6.
    for (int i = 1; i <= 3; ++i)
        mc("icons.icons2.icon" + std::to_string(i)).gotoAndStop(i + 3);
}

// The same tray animation serves three moments, told apart by two flags. After the cupboard opens
// the clothes fly, after the socks Nuvi asks for the shoes, and after the watch both flags are off
// and nothing follows.
void Festoria_Step3::trayShown() {
    if (_firstTime) canObjectAppear = true;
    if (_secondTime) nuviAskForShoes();
}

void Festoria_Step3::powderTakesNoTaps() {
    mc("powder").mouseEnabled = false;
}

void Festoria_Step3::smellPerfume() {
    goBaby("smell_perfume");
    goRufo("smell1");
}

// Powder and perfume both end in a smelling pose, and its label decides how the chain goes on. A
// clip without a holder gives an empty label and does nothing.
void Festoria_Step3::smellDone(Clip& clip) {
    const std::string label = clip.holder() ? clip.holder()->currentLabel() : "";
    if (label == "smell") powderDroppingDone();
    if (label == "smell_perfume") perfumeDone();
}

void Festoria_Step3::toyGiven() {
    party::stopExpSounds(*this);
    setBarOutright(7); // the first served step sets the bar outright: no fill window
    send("rufo1", "toyPlaying");
    send("nuvi1", "lookAtRufo5");
}

void Festoria_Step3::momToDoor() {
    party::parkZone(*this, "hitPlaceKeepMom");
    send("mom1", "goOutside");
    mc("mom1").visible = true;
}

void Festoria_Step3::bothOnBed() {
    party::parkZone(*this, "hitPlaceKeepUs");
    party::stopExpSounds(*this);
    // Both figures must be current before the wish is posted: the bubble goes with Nuvi's clip,
    // and the drops on Rufo compare his current clip with rufo1.
    setCurrent("H", "nuvi1");
    setCurrent("M", "rufo1");
    mc("nuvi1").visible = true;
    mc("rufo1").visible = true;
    send("rufo1", "ExpNormalBathrobe");
    send("nuvi1", "normal");
    wish("H", "fr_removeBathrobe");
}

void Festoria_Step3::bathrobeRemoved() {
    party::parkZone(*this, "hitPlaceKeepBathrobe");
    goBaby("normal");
    party::step(*this, "hanger");
    wish("H", "fr_nappy1");
}

void Festoria_Step3::bowOnRufo() {
    mc("icons.icons2.icon2").gotoAndStop(5); // the tie goes back into the tray
    // Bow and tie exclude each other, so one flag goes off as the other comes on, before the new
    // pose is sent.
    flags().RUFO_TIE = false;
    flags().RUFO_KNOT = true;
    send("nuvi1", "likeBow");
    send("rufo1", "lookAtNuvi");
}

void Festoria_Step3::perfumeOnRufo() {
    allowPicks(false); // nothing more is picked up in this visit
    send("nuvi1", "lookAtRufo5");
    send("rufo1", "normal3");
    mc("rufo1.perfume").gotoAndPlay(2);
}

void Festoria_Step3::nappyOn() {
    flags().RUFO_NAPPY = true;
    send("nuvi1", "clap");
    send("rufo1", "laugh");
    playEffects("clap");
    playEffects("rufoLaugh");
    startHappy();
}

void Festoria_Step3::dressOn() {
    // The dress replaces the nappy in the flags before the pose is sent; the frame of the part is
    // set after it.
    flags().RUFO_NAPPYNEW = false;
    flags().RUFO_NAPPY = false;
    flags().RUFO_DRESS = true;
    send("nuvi1", "laugh");
    send("rufo1", "clap");
    mc("rufo1.rufou.mc").gotoAndStop(3);
    playEffects("laugh");
    playEffects("clap");
    startHappy();
}

void Festoria_Step3::socksOn() {
    send("nuvi1", "normal");
    send("rufo1", "normal");
    // The socks have no flag here: they are put on by setting both legs' frames directly, after
    // the pose.
    mc("rufo1.rufo.legMC").gotoAndStop(3);
    mc("rufo1.rufo.leg2MC").gotoAndStop(3);
    loopCnt = 0;
    // Both flags change before the tray plays, since its clip asks for them on the way. With
    // _firstTime left on, the clothes would fly a second time.
    _firstTime = false;
    _secondTime = true;
    mc("icons").gotoAndPlay("ani2"); // the tray hides and comes back with the second set
}

void Festoria_Step3::shoesOn() {
    flags().RUFO_SHOES = true;
    send("nuvi1", "lookAtRufo5");
    send("rufo1", "moveLeg");
    loopCnt = 0;
}

void Festoria_Step3::tieOn() {
    flags().RUFO_TIE = true;
    send("nuvi1", "lookAtRufo5");
    send("rufo1", "removeTie");
}

void Festoria_Step3::watchOn() {
    flags().RUFO_WATCH = true;
    send("nuvi1", "lookAtRufo5");
    send("rufo1", "oho");
    // With these off, the tray's callbacks neither fill the icons nor ask for another piece.
    _firstTime = _secondTime = _thirdTime = false;
    mc("icons").gotoAndPlay("ani2"); // the tray hides for good
}

void Festoria_Step3::nuviLaugh10Ends() {
    stopEffect(S::SOUND_LAUGH);
    send("nuvi1", "normal");
    party::waitingReset(asker("H"));
    mc("doorMcsrj1").gotoAndStop(2);
    setCurrent("Mom", "mom1");
    send("mom1", "comeInside1");
    mc("mom1").visible = true;
}

void Festoria_Step3::nuviClapEnds() {
    // Stops the two sounds nappyOn started. Each of these endings has to match the sounds its
    // pause began, so a sound added there needs its stop here.
    stopEffect(S::SOUND_CLAP);
    stopEffect(S::SOUND_RUFOLAUGH);
    send("rufo1", "normal");
    send("nuvi1", "normal");
    wish("H", "fr_dress");
}

void Festoria_Step3::nuviLaughEnds() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_CLAP);
    loopCnt = 0;
    flags().RUFO_NAPPYNEW = false;
    send("rufo1", "lookAtNuvi");
    // No wish is posted here; fr_socks comes from nuviAskForSocks.
    send("nuvi1", "youLikeThis");
}

void Festoria_Step3::nuviLaugh2Ends() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_RUFOLAUGH);
    loopCnt = 0;
    send("rufo1", "normal");
    send("nuvi1", "normal");
    wish("H", "fr_watch");
}

void Festoria_Step3::nuviLaugh3Ends() {
    stopEffect(S::SOUND_LAUGH);
    stopEffect(S::SOUND_RUFOLAUGH);
    loopCnt = 0;
    send("rufo1", "lookAtNuvi");
    // The last pause posts no wish either: what remains is Mother's arrival in momIsComing and
    // then endTheLevel.
    send("nuvi1", "awesome");
}

} // namespace cw::festoria
