/*
 * Sets up level 4 and supplies the parts its story rows lean on: constants, timers, bubble
 * reactions, mood tables and character moves. Progress is held in the current wish and in the
 * place numbers of Nuvi (H), the nanny (N) and Rufo (M). A reaction typically moves a character,
 * sets the next wish and then calls actionDoneH or actionDoneN, which read both to choose a pose
 * before posting. That order matters, since a wish set too late would give the pose of the
 * previous step. Timers and happy-pause cases likewise look at the wish or at clip labels to
 * decide what follows.
 */
#include "Step4_Kinmuddle.hpp"

#include "KinmuddleKit.hpp"

#include "sound/catalogues/KinmuddleSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::kinmuddle {

namespace {

using S = KinmuddleSounds;

LevelConstants level4() {
    // The clip and label passed last are the ones nannyInTheDark sends when it runs out, so the
    // two should be changed together.
    LevelConstants c = kinmuddleConstants(4, 300, 4, 9, true, "nanny5", "hand_on_head");
    c.hidden = {"baby2",  "baby3",    "baby4",   "baby5",    "nanny2", "nanny3", "nanny4",
                "nanny5", "darkness", "mobile1", "lipstick", "brush",  "toy123"};
    c.cues.add({{"mobileBtn", play(S::SOUND_DAILNO)},
                {"rattle", play(S::SOUND_RATTLE)},
                {"switchOff", play(S::SOUND_SWITCHON)},
                {"phoneRing", play(S::SOUND_PHONE)},
                {"nannyAfraid", play(S::SOUND_AFRAIDN)},
                {"jakeBox", play(S::SOUND_JAKE)},
                {"toyBurst", play(S::SOUND_BURST)},
                {"throwMbl", play(S::SOUND_THROWMBL)},
                {"levelUp", play(S::SOUND_LEVELUP)},
                {"nannyShock", play(S::SOUND_SHOCKN)},
                {"mblMusic", play(S::SOUND_MOBILE)},
                {"mouthOpen", play(S::SOUND_MOUTHOPEN)}});
    return c;
}

// Closed to input at the start. Three are opened later for a tap or a pick: hitRufo1 by
// rufoHoldsMobile, hitMobile1 and hitLight by actHintN.
const char* const ZONES[] = {"hitBaby1",  "hitBaby2",  "hitBaby3",   "hitBaby4",  "hitBaby5",
                             "hitNanny1", "hitNanny2", "hitNanny3",  "hitNanny4", "hitNanny5",
                             "hitCrib",   "hitRufo1",  "hitMobile1", "hitLight"};

// Where the bubbles stand at each place: over the one who asks, the tail down at the face.
struct Spot {
    double x, y, scaleX, scaleY;
};
// Ordered by place and read with n - 1, so place 4 gives 660, 156.
const Spot NUVI_SPOTS[] = {
    {400, 231, 1, 1}, {400, 171, 1, 1}, {320, 186, 1, 1}, {660, 156, 1, 1}, {383, 311, 1, 1}};
const Spot NANNY_SPOTS[] = {
    {190, 161, 1, 1}, {250, 211, 1, 1}, {325, 141, 1, 1}, {560, 226, 1, 1}, {540, 146, 1, 1}};

} // namespace

// The timers' and rows' lambdas capture this, so the level must stay at the address where it was
// built.
Step4_Kinmuddle::Step4_Kinmuddle() : KinmuddleLevel(level4(), kinmuddleRow(7)) {
    makeTimers();
    chain();
}

void Step4_Kinmuddle::levelSetScreen() {
    send("baby1", "normal");
    send("nanny1", "sleep");
    send("rufo1", "toy123");
    // baby1 and nanny1 are left out because they are the ones on stage at the start.
    for (const char* name : {"baby2", "baby3", "baby4", "baby5", "nanny2", "nanny3", "nanny4", "nanny5"})
        mc(name).mouseEnabled = false;
    for (const char* zone : ZONES)
        input(zone, false, false);
    // The phone opens to the mouse when actHintM meets the wish m_Dmobile.
    mc("mobile").mouseEnabled = false;
}

void Step4_Kinmuddle::levelInit() {
    place("H", 1);
    place("N", 1);
    place("M", 1);
    nuviEyesBag.start();
}

void Step4_Kinmuddle::decideFirstAction() {
    send("baby1", "normal");
    // The wish is set before posting; everything later follows from the reaction to h_Dbag.
    next("h_Dbag");
    postH();
}

// Timers.

// The level timers, counted by the kit after the happy pause in the count they share, loopCnt; each
// runs out when the count lands on its length.
void Step4_Kinmuddle::makeTimers() {
    auto timer = [this](const char* name, int length, FrameTimer::Action done) -> FrameTimer& {
        return sceneTimer(name, length, std::move(done)).exactly();
    };
    nuviEyesBag = timer("nuviEyesBag", 4, [this] { send("baby1", "look_bag"); });
    // A pose for the wish now set, after its own count; another wish keeps the timer counting.
    wishPose = timer("wishPose", 0, [this] {
                   // The last branch serves h_baby9, since other wishes get a length of -1 below,
                   // which a count going up from zero never lands on.
                   const std::string& w = nextAction();
                   if (w == "h_baby7") {
                       send("nanny2", "lets_sleep");
                       send("baby1", "look_nanny2");
                   } else if (w == "n_nanny8") {
                       send("nanny4", "look_baby4");
                   } else if (w == "n_nanny9") {
                       send("nanny5", "yawn");
                   } else {
                       send("baby4", "look_nanny1");
                   }
               }).lengthFrom([this] {
        const std::string& w = nextAction();
        if (w == "h_baby7" || w == "n_nanny8" || w == "n_nanny9") return 3;
        return w == "h_baby9" ? 9 : -1;
    });
    rattleStops = timer("rattleStops", 13, [this] {
        show("rattle");
        stopEffect(S::SOUND_RATTLE);
        send("nanny4", "normal_sleep_rufo");
        rufoQuiet();
        playEffects("rufoSleep");
        // Not actionDoneN: at place 4 with n_rufo4 it would send normal and take the sleeping Rufo
        // out of the nanny's pose.
        postN();
    });
    nannyInTheDark = timer("nannyInTheDark", 50, [this] { send("nanny5", "hand_on_head"); })
                         .at(5,
                             [this] {
                                 send("crib.rufo", "cry");
                                 rufoQuiet();
                                 playEffects("rufoCry");
                             })
                         .at(20, [this] {
                             send("nanny5", "confuse");
                             calm(nanny());
                         });
}

bool Step4_Kinmuddle::happyCases() {
    // Ends the laugh that nannyScared starts; the case below ends the one from mobileThrown.
    // Returning false means neither laugh was found.
    if (labelIs("baby3", "laugh") && labelIs("rufo1", "laughDog")) {
        playEffects("stopLaugh");
        stopEffect(S::SOUND_LAUGHM);
        send("baby3", "normal");
        restartWait(nuvi());
        send("rufo1", "Ddog");
        return true;
    }
    if (labelIs("rufo1", "laugh")) {
        stopEffect(S::SOUND_LAUGHM);
        send("rufo1", "normal");
        return true;
    }
    return false;
}

// Bubbles.

void Step4_Kinmuddle::actHintH() {}

void Step4_Kinmuddle::actHintM() {
    stopEffect(S::SOUND_EFFORTM);
    stopEffect(S::SOUND_NORMALM);
    if (nextAction() == "m_Dmobile") input("mobile", true, false);
}

void Step4_Kinmuddle::actHintN() {
    const std::string& w = nextAction();
    // Opens a clip nested in a character: the holder must let the mouse through to its children
    // before the child can take it. A null hand skips the pointing and still opens the child, as
    // for n_rufo3.
    auto arm = [this](const char* hand, const char* holder, const std::string& child) {
        if (hand) pointHand(hand);
        mc(holder).mouseChildren = true;
        input(std::string(holder) + "." + child, true, false);
    };
    // With the nanny at 1 the same wish does nothing here, because there the clip mobile itself is
    // picked.
    if (w == "n_Dmobile" && standsAt("N", 2)) {
        pointHand("mobile1");
        input("hitMobile1", true, false);
    } else if (w == "n_Dbag") {
        arm("click_bag", "baby1", "bag");
    } else if (w == "n_jake") {
        arm("click_jake", "nanny1", "jake");
    } else if (w == "n_rufo2" || w == "n_rufo4") {
        arm("click_rufoS", "nanny4", "rufo");
    } else if (w == "n_light" || w == "n_light1") {
        pointHand("light");
        input("hitLight", true, false);
    } else if (w == "n_rufo3") {
        arm(nullptr, "crib", "rufo");
    }
}

// The wrong drop.

void Step4_Kinmuddle::wrongDropSteps() {
    if (carries("Ddress") && isOpen("hintN") && nextAction() == "n_dress") pointHand(1);
}

bool Step4_Kinmuddle::refusesReturn() {
    // Covers the phone picked through hitMobile1 and the bag, each while its wish is still open in
    // hintN. The phone wished for with the nanny at 1 isn't refused.
    const bool open = isOpen("hintN");
    return (carries("Dmobile") && standsAt("N", 2) && open && nextAction() == "n_Dmobile") ||
           (carries("Dbag") && open && nextAction() == "n_Dbag");
}

// Ladders.

namespace {

// Nuvi's three-label families (calm, tense, sob) at each of her places.
struct Three {
    const char *calm, *tense, *sob;
};
// An unknown place gives an empty list, so the ladder and the jump then consist of the plain
// family alone.
std::vector<Three> familiesAt(int place) {
    const Three torch{"normal_torch", "tense_torch", "sob_torch"};
    switch (place) {
    case 1:
        return {{"Dbag", "tense_bag", "sob_bag"}, {"normal_messy1", "tense_messy1", "sob_messy1"}};
    case 2:
    case 3:
        return {{"normal_jake", "tense_jake", "sob_jake"}};
    case 4:
        return {{"normal_sleep", "tense_sleep", "sob_sleep"}, torch};
    case 5:
        return {torch};
    default:
        return {};
    }
}

} // namespace

MoodLadder Step4_Kinmuddle::nuviLadder(int place) const {
    // At place 4 the plain labels carry the suffix _nit, in line with the normal_nit that
    // actionDoneH sends there.
    MoodLadder ladder = plainFamily(place == 4 ? "_nit" : "");
    for (const Three& f : familiesAt(place))
        ladder = ladder.plus(threeFamily(f.calm, f.tense, f.sob));
    return ladder;
}

MoodLadder Step4_Kinmuddle::nuviJump(int place) const {
    MoodLadder jump = plainJump(place == 4 ? "_nit" : "");
    for (const Three& f : familiesAt(place))
        jump = jump.plus(threeJump(f.calm, f.tense, f.sob));
    // Place 5 has the torch family too but doesn't get this extra rule.
    if (place == 4) {
        // Her torch sob alone swings back at a miss.
        LadderRule back = cw::to(exact("sob_torch"), "tense_torch", "tense");
        back.stops = {S::SOUND_SOB};
        jump = jump.plus({back});
    }
    return jump;
}

Pairs Step4_Kinmuddle::nannyPairs(int place) const {
    // Each pair is a calm label and its tense one. Places 3 and 5 have just the plain pair.
    switch (place) {
    case 1:
        return {{"normal", "tense"}, {"normal_jake", "tense_jake"}};
    case 2:
        return {{"normal", "tense"},
                {"normal_sit", "tense_sit"},
                {"Dbag", "tense_bag"},
                {"normal_sleep_rufo", "tense_sleep_rufo"}};
    case 4:
        return {{"normal", "tense"}, {"normal_sleep_rufo", "tense_sleep_rufo"}};
    default:
        return {{"normal", "tense"}};
    }
}

// The character moves.

void Step4_Kinmuddle::nuviTo(int n) {
    // n must be 1 to 5, as it indexes the spots and the arrivals less one.
    showPlace("H", n);
    nuviQuiet();
    const Spot& spot = NUVI_SPOTS[n - 1];
    placeAt("hintH", spot.x, spot.y, spot.scaleX, spot.scaleY);
    static const char* const arrivals[] = {"normal", "normal", "normal_jake", "normal", "normal_torch"};
    send(placeClip("H", n), arrivals[n - 1]);
    // Place 5 is the exception: Nuvi arrives there without being calmed.
    if (n != 5) calm(nuvi());
}

void Step4_Kinmuddle::nannyTo(int n) {
    if (n == 2) {
        // Place 2 also closes Rufo's bubble, not just the nanny's own.
        close("hintN");
        close("hintM");
    }
    showPlace("N", n);
    const Spot& spot = NANNY_SPOTS[n - 1];
    placeAt("hintN", spot.x, spot.y, spot.scaleX, spot.scaleY);
    if (n <= 3) calm(nanny());
}

void Step4_Kinmuddle::rufoToNanny(const char* pose) {
    close("hintN");
    close("hintM");
    calm(nanny());
    // The parameter is the nanny's clip, nanny2 or nanny4, and not a label.
    send(pose, "cry_rufo");
    rufoQuiet();
    playEffects("rufoCry");
}

void Step4_Kinmuddle::rufoToCrib() {
    close("hintN");
    close("hintM");
    calm(nanny());
    // The crib must be at rufo before crib.rufo is addressed. The caller sets the next wish
    // afterwards.
    send("crib", "rufo");
    send("crib.rufo", "sleep");
    rufoQuiet();
    playEffects("rufoSleep");
}

// Posting.

void Step4_Kinmuddle::actionDoneH() {
    close("hintH");
    // This is already the new wish, as callers run next() first. At place 1, h_baby2 gives
    // normal_messy1. With no place matched the pose is skipped and the wish is still posted.
    const std::string& w = nextAction();
    switch (placeOf("H")) {
    case 1:
        send("baby1", w == "h_baby1" ? "Dbag" : w == "h_baby2" ? "normal_messy1" : "normal");
        break;
    case 2:
        send("baby2", w == "h_baby4" ? "normal_jake" : "normal");
        break;
    case 3:
        send("baby3", w == "h_baby5" ? "normal_jake" : "normal");
        break;
    case 4:
        send("baby4", "normal_nit");
        break;
    case 5:
        send("baby5", "normal");
        break;
    default:
        break;
    }
    postH();
}

void Step4_Kinmuddle::actionDoneN() {
    close("hintN");
    const std::string& w = nextAction();
    const int at = placeOf("N");
    // Brought up to date before posting, and left as it was when the nanny has no place.
    if (at) currentNanny = clipAt("N", at);
    switch (at) {
    case 1:
        send("nanny1", w == "n_jake" ? "normal_jake" : "normal");
        break;
    case 2:
        send("nanny2", (w == "n_Dlipstick" || w == "n_Dbrush" || w == "n_nanny5") ? "Dbag"
                       : w == "n_rufo1"                                           ? "normal"
                                                                                  : "normal_sit");
        break;
    case 4:
        // n_rufo2 is the wish with Rufo asleep in her arms, so pose and sound go together; for
        // other wishes at this place she stands in normal.
        if (w == "n_rufo2") {
            send("nanny4", "sleep_rufo");
            rufoQuiet();
            playEffects("rufoSleep");
        } else {
            send("nanny4", "normal");
        }
        break;
    case 3:
    case 5:
        send(placeClip("N", at), "normal");
        break;
    default:
        break;
    }
    postN();
}

} // namespace cw::kinmuddle
