/*
 * Drives a fixed chain of wishes: a hint opens a wish, a tap or a lift and drop serves it, and the
 * reaction either shows the next hint at once or starts a pose whose later callback shows it. The
 * constants built by level2 go to the base class, and the constructor registers the rows. Drop and
 * tap rows name an asker and a wish, so a wish must be shown under the same asker that its row
 * names. The served methods also set Rufo's outfit flags, which setVisibility turns into looks on
 * his body frame by frame.
 */
#include "Step2_Playnook.hpp"

#include "PlaynookAskers.hpp"
#include "PlaynookKit.hpp"

#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/PlaynookSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::playnook {

namespace {

using S = PlaynookSounds;

// The heroine climbs only while her wish waits; the same ladder again in her new dress.
MoodLadder heroineLadder() {
    // The first pass builds normal, watch, tense and sobbing, the second normaldress, watchdress,
    // tensedress and sobbingdress. Tense and sobbing lead back to each other, so neither is a dead
    // end. The pose that a callback sends therefore also decides where her ladder starts:
    // normaldress enters the second set, while normalshoes, sent once her shoes are on, has no
    // rung in either.
    MoodLadder ladder;
    for (const std::string s : {"", "dress"})
        ladder = ladder.plus({
            to(exact("normal" + s), "watch" + s, "watch"),
            to(exact("watch" + s), "tense" + s, "tense", When::Called),
            to(exact("tense" + s), "sobbing" + s, "sobbing", When::Called),
            to(exact("sobbing" + s), "tense" + s, "tense"),
        });
    return ladder;
}
// Unlike the ladder, a jump skips watch: normal goes straight to tense, then to sobbing, then back
// to tense. The third argument stays without the dress suffix in both outfits.
MoodLadder heroineJump() {
    return {
        to(exact("normal"), "tense", "tense"),
        to(exact("watch"), "tense", "tense"),
        to(exact("lookrufo"), "tense", "tense"),
        to(exact("tense"), "sobbing", "sobbing"),
        to(exact("normaldress"), "tensedress", "tense"),
        to(exact("watchdress"), "tensedress", "tense"),
        to(exact("tensedress"), "sobbingdress", "sobbing"),
        to(exact("sobbingdress"), "tensedress", "tense"),
    };
}

LevelConstants level2() {
    LevelConstants c = playnookConstants(2, 240, 7, 5, "nuvi");
    AskerRow heroine = heroineAsker("nuvi");
    heroine.ladder = heroineLadder();
    heroine.jump = heroineJump();
    heroine.costsOnlyOnJump = false; // every wrong drop costs while her wish waits
    // The same single rung serves as the mother's ladder and as her jump, so either way she gets
    // from normal to tense and no further.
    MoodLadder mother{to(exact("normal"), "tense", "", When::Called)};
    AskerRow mom = otherAsker("mhint", "mom", "momReaction", 60, mother, mother, true);
    mom.runs = TickRuns::EveryFrame;
    c.askers = {heroine, mom};
    c.steppingHomes = {"door", "smalldoor"};
    // The nappy and the socks share hitnappy because pickRows lifts both from that one area, at
    // different wishes.
    c.returnPlaces = {
        {"Ddress", "hitdress"},       {"Dbluedress", "hitbluedress"}, {"Dyellowdress", "hityellowdress"},
        {"Dreddress", "hitreddress"}, {"Dnappy", "hitnappy"},         {"Dsocks", "hitnappy"},
        {"Dnewdress", "hitrufodress"}};
    c.zones = {"hitdress",     "hitnappy",       "hitrufodress", "dropshoes",
               "hitbluedress", "hityellowdress", "hitreddress"};
    // playEffects takes these cue names, but stopEffect takes the sound constant, so this table
    // ties the two together. For example, dislikeDone starts "rufono" and rufoNoDone stops it as
    // SOUND_MNO. A cue pointed at another sound needs its stopEffect changed as well.
    c.cues.add({{"kiss", play(S::SOUND_KISS)},
                {"rufotense", play(S::SOUND_MTENSE)},
                {"rufosob", play(S::SOUND_MSOB)},
                {"rufocry", play(S::SOUND_MCRY)},
                {"rufolaugh", play(S::SOUND_MLAUGH)},
                {"thanks", play(S::SOUND_THANKS)},
                {"popup", play(S::SOUND_POPUP)},
                {"cupboardopen", play(S::SOUND_CUPBOARDOPEN)},
                {"rufonice", play(S::SOUND_RUFONICE)},
                {"rufodress", play(S::SOUND_RUFODRESS)},
                {"rufohappy", play(S::SOUND_MHAPPY)},
                {"rufosad", play(S::SOUND_MSAD)},
                {"dustbin", play(S::SOUND_DUSTBIN)},
                {"rufono", play(S::SOUND_MNO)},
                {"rufokiss", play(S::SOUND_MKISS)},
                {"wow", play(S::SOUND_WOW)}});
    return c;
}

// The copies that Rufo wears or takes: each is dropped on him.
const char* const DRESSES[] = {"dress", "bluedress", "yellowdress", "reddress"};

} // namespace

Step2_Playnook::Step2_Playnook() : PlaynookLevel(level2()) {
    addDrops();
    tapRows();
    pickRows();
}

void Step2_Playnook::levelSetInitState() {
    // The mother and the dress popup start blank because each enters later, in momComesIn and
    // doorServed. The bubble's place set below holds until afterThink moves it for the dress wish.
    send("mom", "blank");
    send("dressPopup", "blank");
    show("useddress", false);
    setCurrent("hint", "nuvi");
    restartWait(asker("hint"));
    showHint("h_door");
    setHintPos(435, 240);
}

void Step2_Playnook::afterThink() {
    setHintPos(430, 299);
    showHint("h_dress");
}

void Step2_Playnook::setVisibility() {
    // Not each of Rufo's poses need contain inrufo. The flags keep the outfit meanwhile, and the
    // next frame that finds the body dresses it again.
    if (!find("rufo.inrufo")) return;
    auto dress = [this](const std::vector<std::string>& parts, const std::string& look) {
        for (const auto& part : parts)
            send("rufo.inrufo." + part, look);
    };
    const std::vector<std::string> body{"body", "arm1", "arm2", "pant"}, feet{"foot1", "foot2"};
    // Where two flags cover the same parts, the later line wins: with socksDrop and shoesDrop both
    // set, the feet would end as shoes. The served methods clear the older flag, so this order is
    // not what normally decides.
    if (dress1Drop) dress(body, "dress1");
    if (dress2Drop) dress(body, "dress2");
    if (socksDrop) dress(feet, "socks");
    if (shoesDrop) dress(feet, "shoes");
}

void Step2_Playnook::addDrops() {
    addNurseryDrop(
        {.copy = "Ddress", .asker = "hint", .wish = "h_dress", .target = "nuvi.nuvihit", .then = [this] {
             dressServed();
         }});
    addNurseryDrop({.copy = "Drufodress",
                    .asker = "hint",
                    .wish = "h_removedress",
                    .target = "basket.baskethit",
                    .then = [this] { removedressServed(); }});
    addNurseryDrop(
        {.copy = "Ddirtynappy", .asker = "hint", .wish = "h_dirtynappy", .target = "dustbin", .then = [this] {
             dirtynappyServed();
         }});
    addNurseryDrop(
        {.copy = "Dnappy", .asker = "hint", .wish = "h_nappy", .target = "rufo.mhit", .then = [this] {
             nappyServed();
         }});
    addNurseryDrop({.copy = "Drufodress1",
                    .asker = "hint",
                    .wish = "h_rufodress",
                    .target = "rufo.mhit",
                    .then = [this] { rufodressServed(); }});
    addNurseryDrop(
        {.copy = "Dnewdress", .asker = "hint", .wish = "h_newdress", .target = "rufo.mhit", .then = [this] {
             newdressServed();
         }});
    addNurseryDrop(
        {.copy = "Dsocks", .asker = "hint", .wish = "h_socks", .target = "rufo.mhit", .then = [this] {
             socksServed();
         }});
    addNurseryDrop(
        {.copy = "Drufoshoes", .asker = "hint", .wish = "h_rufoshoes", .target = "rufo.mhit", .then = [this] {
             rufoshoesServed();
         }});
    // SetHand switches dropshoes on while h_shoes is open, so the reaction has to switch it off
    // again once the shoes have landed.
    addNurseryDrop(
        {.copy = "Dshoes", .asker = "hint", .wish = "h_shoes", .target = "dropshoes", .then = [this] {
             input("dropshoes", false, false);
             send("nuvi", "wearshoe");
         }});
    // This is the one drop filed under the mother's asker, matching momInside, which shows h_rufo
    // on "mhint". Filed under "hint" it would not match the wish she has open.
    addNurseryDrop(
        {.copy = "Drufo1", .asker = "mhint", .wish = "h_rufo", .target = "mom.momhit", .then = [this] {
             send("mom", "withrufo");
             send("nuvi", "bagtalk");
         }});
    addNurseryDrop(
        {.copy = "Dbag", .asker = "hint", .wish = "h_bag", .target = "nuvi.nuvihit", .then = [this] {
             send("nuvi", "lookmom");
             send("mom", "goodgirl");
         }});
}

void Step2_Playnook::tapRows() {
    // Both tap rows need the right wish open and the pointer over that door, so tapping the small
    // door before nappyDropped has asked for it serves nothing.
    addTap({.name = "door",
            .asker = "hint",
            .wish = "h_door",
            .then = [this] { doorServed(); },
            .when = [this] { return pointerOver("door"); }});
    addTap({.name = "smalldoor",
            .asker = "hint",
            .wish = "h_smalldoor",
            .then = [this] { smalldoorServed(); },
            .when = [this] { return pointerOver("smalldoor"); }});
}

// No hint is shown here. The dress wish opens only after dressPoppedUp has set her thinking and
// thoughtDone has called afterThink.
void Step2_Playnook::doorServed() {
    playEffects("cupboardopen");
    playEffects("popup");
    send("door", 2);
    playFrom("dressPopup", 2);
    send("nuvi", "normal");
}

void Step2_Playnook::smalldoorServed() {
    playEffects("cupboardopen");
    send("smalldoor", 2);
    send("nuvi", "normaldress");
    showHint("h_nappy");
}

void Step2_Playnook::pickRows() {
    // What each open wish lets the player lift, from where, and how the one it leaves then looks.
    struct Lift {
        // One hit area can appear in several rows, and the open wish tells them apart: mhit gives
        // Drufodress during h_removedress, Ddirtynappy during h_dirtynappy and Drufo1 during the
        // mother's h_rufo.
        const char *name, *asker, *wish, *copy, *home, *left, *look;
    };
    static const Lift lifts[] = {
        {"mhit", "hint", "h_removedress", "Drufodress", "", "rufo", "nodress"},
        {"mhit", "hint", "h_dirtynappy", "Ddirtynappy", "", "rufo", "nonappy"},
        {"mhit", "mhint", "h_rufo", "Drufo1", "", "rufo", "blank"},
        {"hitnappy", "hint", "h_nappy", "Dnappy", "smalldoor", "", ""},
        {"hitnappy", "hint", "h_socks", "Dsocks", "smalldoor", "", ""},
        {"hitrufodress", "hint", "h_rufodress", "Drufodress1", "smalldoor", "", ""},
        {"hitrufodress", "hint", "h_newdress", "Dnewdress", "smalldoor", "", ""},
        {"momhit", "hint", "h_bag", "Dbag", "", "mom", "nobag"},
    };
    for (const Lift& lift : lifts)
        addPick({.name = lift.name, .when = whileOpen(lift.asker, lift.wish), .tap = [this, lift] {
                     pickUp(lift.copy, lift.home);
                     // An empty left means that nobody's look changes, so the send is skipped.
                     // Otherwise the one who gave the thing up must stop showing it, as the mother
                     // turns to nobag when the bag is lifted.
                     if (*lift.left) send(lift.left, lift.look);
                 }});
    // These picks have no wish condition, and just Ddress has a row in addDrops; the other three
    // colours have only their return places. The capture turns the name into a std::string so that
    // "D" + dress joins text: "bluedress" gives the copy Dbluedress from dressPopup.bluedress.
    for (const char* dress : DRESSES)
        addPick({.name = dress,
                 .tap = [this, dress = std::string(dress)] { pickUp("D" + dress, "dressPopup." + dress); }});
}

void Step2_Playnook::SetHand() {
    // Asks only about the heroine's asker, so the mother's h_rufo gets no hand from this method.
    auto wants = [this](const std::string& wish) { return onEnd("hint", wish, true); };
    if (wants("h_removedress") || wants("h_dirtynappy")) {
        pointHand(7);
    } else if (wants("h_nappy") || wants("h_socks")) {
        pointHand(4);
        // Besides pointing, this branch switches on the area that the thing is lifted from; the
        // branches for the outfits and her shoes do the same with theirs.
        input("hitnappy", true, true);
    } else if (wants("h_rufodress") || wants("h_newdress")) {
        pointHand(5);
        input("hitrufodress", true, true);
    } else if (wants("h_shoes")) {
        pointHand(1);
        input("dropshoes", true, true);
    } else if (wants("h_rufoshoes")) {
        pointHand(8);
    } else if (wants("h_bag")) {
        pointHand(10);
    }
    // While a copy is carried and the wish it serves is open, the hand points where it goes.
    struct Carried {
        const char* copy;
        const char* wish;
        int frame;
    };
    // This pass runs second and so replaces the frame chosen above. With h_nappy open the hand is
    // at 4; once Dnappy is carried it becomes 7, the frame shared by the five copies whose target
    // is rufo.mhit.
    static const Carried carried[] = {
        {"Drufodress", "h_removedress", 2},
        {"Ddirtynappy", "h_dirtynappy", 3},
        {"Dbag", "h_bag", 1},
        {"Dshoes", "h_shoes", 6},
        {"Dnappy", "h_nappy", 7},
        {"Drufodress1", "h_rufodress", 7},
        {"Dnewdress", "h_newdress", 7},
        {"Dsocks", "h_socks", 7},
        {"Drufoshoes", "h_rufoshoes", 7},
    };
    for (const auto& c : carried)
        if (carries(c.copy) && wants(c.wish)) {
            pointHand(c.frame);
            return;
        }
}

// The story's clip callbacks (Level2Clips.cpp).

void Step2_Playnook::thoughtDone() {
    afterThink();
    send("nuvi", "normal");
}

void Step2_Playnook::rufoToldNice() {
    stopEffect(S::SOUND_WOW);
    playEffects("rufonice");
    send("rufo", "nice");
    send("nuvi", "lookrufo");
}

// Opens the first wish about Rufo, and normaldress puts her on the dressed half of her ladder
// while it waits.
void Step2_Playnook::flyingKissDone() {
    stopEffect(S::SOUND_KISS);
    showHint("h_removedress");
    send("nuvi", "normaldress");
}

void Step2_Playnook::dislikeDone() {
    playEffects("rufono");
    send("rufo", "no");
    send("nuvi", "lookrufo");
}

void Step2_Playnook::thanksDone() {
    showHint("h_shoes");
    restartWait(asker("hint"));
    send("nuvi", "normaldress");
}

void Step2_Playnook::shoesDone() {
    playEffects("clap");
    send("nuvi", "clap");
}

void Step2_Playnook::momComesIn() {
    playEffects("appear");
    send("mom", "comein");
    send("nuvi", "normalshoes");
}

void Step2_Playnook::bagTalkDone() {
    showHint("h_bag");
    restartWait(asker("hint"));
    send("nuvi", "normalshoes");
}

void Step2_Playnook::rufoLaughDone() {
    stopEffect(S::SOUND_MLAUGH);
    showHint("h_socks");
    restartWait(asker("hint"));
    send("rufo", "withdress");
    send("nuvi", "normaldress");
}

void Step2_Playnook::rufoNiceDone() {
    stopEffect(S::SOUND_RUFONICE);
    send("nuvi", "kiss");
    send("rufo", "normal");
}

// dress1Drop stays set through the refusal, so the rejected outfit is still drawn wherever his
// pose has a body, until newdressServed clears it.
void Step2_Playnook::shirtPullDone() {
    stopEffect(S::SOUND_RUFODRESS);
    send("nuvi", "dontlike");
    playEffects("rufosad");
    send("rufo", "sobbing");
}

// Only here does h_newdress open, after his "no" has ended. With it SetHand switches hitrufodress
// back on, which rufodressServed had switched off.
void Step2_Playnook::rufoNoDone() {
    stopEffect(S::SOUND_MNO);
    send("nuvi", "normaldress");
    restartWait(asker("hint"));
    showHint("h_newdress");
    send("rufo", "sobbing");
}

void Step2_Playnook::shoesLookDone() {
    stopEffect(S::SOUND_MHAPPY);
    send("rufo", "kiss");
}

void Step2_Playnook::rufoKissDone() {
    stopEffect(S::SOUND_MKISS);
    send("nuvi", "thanks");
    send("rufo", "withdress");
}

// The asker is named explicitly because this wish belongs to the mother. Until it is shown, the
// pick row for Drufo1 stays closed and Rufo cannot be handed over.
void Step2_Playnook::momInside() {
    stopEffect(S::SOUND_APPEAR);
    showHint(asker("mhint"), "h_rufo");
    restartWait(asker("mhint"));
    send("mom", "normal");
}

// No further hint is shown: the bag was the last wish, and the chain ends with both of them
// laughing.
void Step2_Playnook::momPraiseDone() {
    playEffects("laugh");
    playEffects("momlaugh");
    send("nuvi", "happy");
    send("mom", "laugh");
}

// The small door's wish waits for this callback, not for the drop itself. It also returns the
// dustbin to frame 1 from the 3 that dirtynappyServed set.
void Step2_Playnook::nappyDropped() {
    stopEffect(S::SOUND_DUSTBIN);
    showHint("h_smalldoor");
    restartWait(asker("hint"));
    send("dustbin", 1);
}

void Step2_Playnook::dressPoppedUp() {
    stopEffect(S::SOUND_POPUP);
    send("nuvi", "think");
}

void Step2_Playnook::doorClosed() {
    playEffects("doorclose");
    send("door", 1);
}

// The drops' reactions.

void Step2_Playnook::dressServed() {
    playFrom("dressPopup", "goback");
    send("door", 3);
    show("useddress");
    send("nuvi", "wow");
}

void Step2_Playnook::removedressServed() {
    send("nuvi", "normaldress");
    send("basket", 2);
    showHint("h_dirtynappy");
}

void Step2_Playnook::dirtynappyServed() {
    playEffects("dustbin");
    send("nuvi", "normaldress");
    send("dustbin", 3);
}

void Step2_Playnook::nappyServed() {
    send("nuvi", "normaldress");
    send("rufo", "withnappy");
    showHint("h_rufodress");
}

// Shows no next hint, because the refusal has to play first: shirtPullDone, dislikeDone and then
// rufoNoDone.
void Step2_Playnook::rufodressServed() {
    input("hitrufodress", false, false);
    dress1Drop = true;
    playEffects("rufodress");
    send("nuvi", "lookrufo");
    send("rufo", "removeshirt");
}

// Both dress flags change together, since they dress the same four body parts and only one outfit
// may be drawn. The socks wish follows from rufoLaughDone, which also ends his dance.
void Step2_Playnook::newdressServed() {
    input("hitrufodress", false, false);
    dress2Drop = true;
    dress1Drop = false;
    playEffects("laugh");
    playEffects("rufolaugh");
    send("smalldoor", 6);
    send("nuvi", "laughdress");
    send("rufo", "dance");
}

// The socks are the last thing lifted from the small door, so it closes here, going from the 6 set
// by newdressServed to 1.
void Step2_Playnook::socksServed() {
    socksDrop = true;
    playEffects("doorclose");
    send("smalldoor", 1);
    send("nuvi", "normaldress");
    send("rufo", "withdress");
    showHint("h_rufoshoes");
}

// Shoes replace socks on the same two feet, so one flag is set as the other is cleared. Her own
// shoes are asked for only after shoesLookDone, rufoKissDone and thanksDone have run.
void Step2_Playnook::rufoshoesServed() {
    shoesDrop = true;
    socksDrop = false;
    send("nuvi", "lookrufo");
    send("rufo", "lookdown");
}

} // namespace cw::playnook
