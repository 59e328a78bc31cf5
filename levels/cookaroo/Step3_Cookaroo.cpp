/*
 * Runs the feeding level as one chain of wishes, where serving a wish starts a clip and that
 * clip's callback posts the next wish. Drops, picks and the spoon rows are registered once in the
 * constructor; wishOpened then opens the zones a wish needs. Three laughs lead on through
 * happyCases, two waits run on timers, and wiping is counted in levelMove. The five spoonfuls
 * share one table, and the frame of the carried spoon tells a dip from a feed. The heroine's loop
 * count is shared by her wishes and both timers, so where it is reset matters.
 */
#include "Step3_Cookaroo.hpp"
#include "episode/clip/Clip.hpp"

#include "KitchenKit.hpp"

#include "sound/SoundController_Cookaroo.hpp"

#include "runtime/Event.hpp"

#include <algorithm>

namespace cw::cookaroo {
namespace {

using S = CookarooSounds;

// The shared kitchen, brother and talk cues come first, then the level's own. In this list
// toyLoopSound has no stop cue beside it; kissAnimDone stops that sound through its constant.
CueTable level3Cues() {
    CueTable cues = kitchenCues();
    cues.add(brotherCues(true)).add(talkCues(true, true));
    cues.add({
        {"mamamamaSound", play(S::SOUND_MAMAMAMA)},
        {"rufoHandPourSound", play(S::SOUND_POURHANDRUFO)},
        {"spoonHitSound", play(S::SOUND_SPOONHIT)},
        {"nuviNoSay", play(S::SOUND_NUVINO)},
        {"noRufoSay", play(S::SOUND_RUFONO)},
        {"nuviKissSound", play(S::SOUND_NUVIKISS)},
        {"milkDrink", play(S::SOUND_MILKDRINK)},
        {"milkDrinkStop", stop(S::SOUND_MILKDRINK)},
        {"rufoEatSound", play(S::SOUND_BABYEAT)},
        {"rufoEatSoundStop", stop(S::SOUND_BABYEAT)},
        {"rufoYawnSound", play(S::SOUND_YAWNRUFO)},
        {"nuviScareSound", play(S::SOUND_NUVISCARE)},
        {"rufoSlurpSound", play(S::SOUND_RUFOSLURP)},
        {"toyLoopSound", play(S::SOUND_TOYUPDOWN)},
    });
    return cues;
}

// The brother in the high chair, the second asker.
AskerRow brother() {
    // His mood climbs from normal through tense and sobbing to crying. The ladder then swings
    // between crying and sobbing, while the jump list ends at crying.
    AskerRow a{.suffix = "M",
               .bubble = "bubbleM",
               .clip = "rufo",
               .tick = "rufoReaction",
               .period = 50,
               .ladder = {to(exact("normal"), "tense", "rufoTense"), to(exact("tense"), "sobbing", "rufoSob"),
                          to(exact("sobbing"), "crying", "rufoCry"),
                          to(exact("crying"), "sobbing", "rufoSob")},
               .jump = {to(exact("normal"), "tense", "rufoTense"), to(exact("tense"), "sobbing", "rufoSob"),
                        to(exact("sobbing"), "crying", "rufoCry")},
               .cleanup = "stopRufoLoopSounds"};
    // The labels include poses the level sends itself: noFeedSayDone sends sobbing1 and
    // spoonTakenBack sends sobbingNew, both with the rufoSob loop. A new pose that plays one of
    // these loops belongs in the matching list.
    a.loopGuards = {
        {"rufoCryStop", -1, {exact("crying"), exact("crying1")}},
        {"rufoSobStop",
         -1,
         {exact("sobbing"), exact("sobbing1"), exact("sobbingNew"), contains("ExpSobbing")}},
        {"rufoTenseStop", -1, {exact("tense"), exact("tense1"), contains("ExpTense")}},
    };
    return a;
}

// The five pickables are carried as copies named with a leading D. Their wishes are the five that
// returned() answers; the copies under noReturn have no branch there.
LevelConstants level3() {
    LevelConstants c = kitchenConstants(3, 6, 10, 2);
    c.askers = {kitchenHeroine("baby", {"sobbingNew"}), brother()};
    c.winClip = "baby";
    c.hidesMouse = true;
    c.pickables = {"pureeBowl", "bibMc", "spoon", "toyMc", "waterBottlMc"};
    c.noReturn = {"Dtissue", "DspoonRufo", "DnewSpoon", "Dbaby"};
    c.blanked = {"baby1"};
    c.zones = {"hitPureeBowlPlace", "hitRufo",      "hitTissuePlace", "hitRufoFace",
               "hitRufoSpoon",      "hitSpoonBaby", "hitEatFace",     "hitSpoonPlace"};
    c.cues = level3Cues();
    return c;
}

// The five spoonfuls: the wish, the puree left after the dip, the eating pose and the bowl at the feed,
// and whether the spoon then stays in the bowl.
struct Spoonful {
    const char* wish;
    int liquidAtDip; // 0: left as it is
    // eatingAnimDone compares this label to choose the next wish, so a renamed pose must be
    // changed there too.
    const char* eating;
    int inPuree; // the puree inside the bowl at the feed; 0: unchanged
    const char* bowlAtFeed;
    int liquidAtFeed;
    bool spoonStays;
};
// Row n - 1 holds spoonful n. The liquid frame at a dip is the level the previous dip reached: the
// second dip starts at frame 2, and spoonDips moves it to 3 when cntSpoon is 2. The order must
// match the wishes posted by kissAnimDone, eatingAnimDone and levelMove.
constexpr Spoonful SPOONFULS[] = {
    {"wantPureeSpoon", 0, "eatingAnim", 2, "", 0, false},
    {"wantPureeSpoon1", 2, "eatingAnim1", 3, "", 0, false},
    {"wantPureeSpoon2", 3, "eatingAnim2", 0, "", 0, true},
    {"wantPureeSpoon3", 4, "eatingAnim3", 0, "staticOld", 5, false},
    {"wantPureeSpoon4", 5, "eatingAnim4", 0, "", 6, true},
};

// The spoonful (1 to 5) that a wish asks for; 0 for any other wish.
int spoonfulOf(const std::string& wish) {
    // The bound is written out here and again in spoonRows, so another row in the table means
    // changing both loops.
    for (int i = 0; i < 5; ++i)
        if (wish == SPOONFULS[i].wish) return i + 1;
    return 0;
}

} // namespace

// Rows that share a copy and a target are told apart by the wish. DspoonRufo lands on hitSpoonBaby
// twice: the first refusal asks for the spoon again, the second leads to the toy.
Step3_Cookaroo::Step3_Cookaroo() : BubbleLevel(cookarooKit(), level3()) {
    makeTimers();
    // Every served drop of the chain also sets the heroine's loop count back.
    auto drop = [this](DropRule rule) { addDrop(kitchen::countingAfresh(loopCntH, std::move(rule))); };
    drop({.copy = "DpureeBowl",
          .asker = "H",
          .wish = "wantPureeBowl",
          .target = "hitPureeBowlPlace",
          .then = [this] { both("lookAtRufo", "firstlickingAnim"); }});
    drop({.copy = "DbibMc", .asker = "H", .wish = "wantBib", .target = "hitRufo", .then = [this] {
              both("lookAtRufo", "seeBibAnim");
          }});
    drop({.copy = "Dspoon", .asker = "H", .wish = "wantSpoon", .target = "hitRufo", .then = [this] {
              both("lookAtRufo", "playWithSpoon");
          }});
    drop({.copy = "DtoyMc", .asker = "H", .wish = "wantToy", .target = "hitRufo", .then = [this] {
              toyGiven();
          }});
    drop({.copy = "DwaterBottlMc", .asker = "H", .wish = "wantWater", .target = "hitRufo", .then = [this] {
              allowPicks(false);
              both("lookAtRufo", "waterDrink");
          }});
    drop({.copy = "DspoonRufo",
          .asker = "H",
          .wish = "wantSpoonBack",
          .target = "hitSpoonBaby",
          .then = [this] { both("feedAnim", "noFeedSay"); }});
    drop({.copy = "DspoonRufo",
          .asker = "H",
          .wish = "wantSpoonBack1",
          .target = "hitSpoonBaby",
          .then = [this] { both("feedAnim", "noFeedSay1"); }});
    spoonRows();
}

// The picks in the order of the chain, and the five spoonfuls: the empty spoon dipped again, the full
// spoon fed. Her bubble closes at the dip, so a feed tests the wish alone.
void Step3_Cookaroo::spoonRows() {
    // The zone hitRufoSpoon serves seven picks, two for taking the spoon back and five for dips;
    // the open wish decides which one answers.
    addPicks({
        {.name = "hitRufo", .asker = "M", .wish = "wantBowlRufo", .tap = [this] { wantBowlRufoServed(); }},
        {.name = "hitTissuePlace",
         .when = whileOpen("H", "wantTissue"),
         .tap = [this] { tissueTaken("wantTissueMove1"); }},
        {.name = "hitTissuePlace",
         .when = whileOpen("H", "wantTissue1"),
         .tap = [this] { tissueTaken("wantTissueMove"); }},
        {.name = "hitRufoSpoon",
         .when = whileOpen("H", "wantSpoonBack"),
         .tap = [this] { spoonTakenBack(); }},
        {.name = "hitRufoSpoon",
         .when = whileOpen("H", "wantSpoonBack1"),
         .tap = [this] { spoonTakenBack(); }},
    });
    // Frame 1 of the carried spoon is empty and frame 2 is full. Both tests read the drag object
    // directly, so something must be on the pointer when they run.
    auto emptySpoon = [this] { return dragObject()->currentFrame() == 1; };
    auto fullSpoon = [this] { return dragObject()->currentFrame() == 2; };
    // The rows outlive the loop, so n, wish and the frame tests are captured by value.
    for (int n = 1; n <= 5; ++n) {
        const char* wish = SPOONFULS[n - 1].wish;
        addPick({.name = "hitRufoSpoon", .when = whileOpen("H", wish), .tap = [this, n] { dipTapped(n); }});
        // The wish is tested inside the condition instead of being named in the row, because a dip
        // must leave it open for the feed that follows.
        addDrop({.copy = "DnewSpoon",
                 .target = "hitRufoSpoon",
                 .then = [this, n] { dip(n); },
                 .when = [this, emptySpoon, wish] { return emptySpoon() && wants(asker("H"), wish); }});
        addDrop({.copy = "DnewSpoon",
                 .asker = "H",
                 .wish = wish,
                 .target = "hitEatFace",
                 .then = [this, n] { feed(n); },
                 .when = fullSpoon,
                 .atOpenBubble = false});
    }
}

// Set-up.

void Step3_Cookaroo::levelSetScreen() {
    // The pickables start closed; wishOpened opens each one when its wish comes up.
    input("baby", true);
    send("baby", "normal");
    for (const char* closed : {"pureeBowl", "bibMc", "spoon", "toyMc", "waterBottlMc"})
        input(closed, false);
}

void Step3_Cookaroo::decideFirstAction() {
    loopCntH = 0;
    send("baby", "lookAtPureeBowl");
}

// The heroine's clip is named baby, although the brother is the younger-looking role in the chain;
// the first pose goes to her and the second to him.
void Step3_Cookaroo::both(const std::string& nuvi, const std::string& rufo) {
    send("baby", nuvi);
    send("rufo", rufo);
}

void Step3_Cookaroo::postH(const std::string& wish) {
    post(asker("H"), wish);
}

// Sets the bowl's pose first, then the puree frame inside it. A liquid of 0 leaves the puree frame
// untouched.
void Step3_Cookaroo::bowl(const std::string& label, int liquid) {
    send("rufo.bowlPureeMc", label);
    if (liquid > 0) mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(liquid);
}

// Offers.

void Step3_Cookaroo::wishOpened(Asker& a) {
    // Opens the item together with its drop target, or the tap zone alone. A null hand leaves the
    // finger as it is, as for wantPureeBowl. The feeding target hitEatFace is not opened here but
    // in spoonAnimDone, once the spoon is full.
    const std::string& wish = a.nextAction();
    auto open = [this](std::initializer_list<const char*> names, const char* hand) {
        for (const char* n : names)
            input(n, true);
        if (hand) pointHand(hand);
    };
    // The brother has one wish in this level; returning here keeps his wishes out of the heroine's
    // tests below.
    if (a.row().suffix == "M") {
        if (wish == "wantBowlRufo") open({"hitRufo"}, "rufoLbl");
        return;
    }
    if (wish == "wantPureeBowl")
        open({"pureeBowl", "hitPureeBowlPlace"}, nullptr);
    else if (wish == "wantTissue" || wish == "wantTissue1")
        open({"hitTissuePlace"}, "tissueLbl");
    else if (wish == "wantBib")
        open({"bibMc", "hitRufo"}, "bibMcLbl");
    else if (wish == "wantSpoon")
        open({"hitRufo", "spoon"}, "spoonLbl");
    else if (wish == "wantSpoonBack" || wish == "wantSpoonBack1")
        open({"hitRufoSpoon"}, "rufoSpoonLbl");
    else if (wish == "wantToy")
        open({"toyMc", "hitRufo"}, "toyMcLbl");
    else if (wish == "wantPureeSpoon") // the spoon dips in the bowl: the finger shows the bowl
        open({"hitRufoSpoon"}, "spoonBowlLbl");
    else if (spoonfulOf(wish) > 1)
        open({"hitRufoSpoon"}, "spoonBowlLbl");
    else if (wish == "wantWater")
        open({"hitRufo", "waterBottlMc"}, "waterBttlLbl");
}

void Step3_Cookaroo::actProp() {
    pointHand(carries("DpureeBowl") ? "bowlLbl" : "rufoLbl");
}

// Puts the finger back on the item of the open wish. The labels repeat those in wishOpened and
// must change with them; the bowl gets blank because wishOpened gives it no finger.
void Step3_Cookaroo::returned() {
    const std::string& wish = asker("H").nextAction();
    if (wish == "wantPureeBowl")
        pointHand("blank");
    else if (wish == "wantBib")
        pointHand("bibMcLbl");
    else if (wish == "wantSpoon")
        pointHand("spoonLbl");
    else if (wish == "wantToy")
        pointHand("toyMcLbl");
    else if (wish == "wantWater")
        pointHand("waterBttlLbl");
}

// The rows' reactions.

void Step3_Cookaroo::wantBowlRufoServed() {
    // hitRufo is also the drop target for the bib, spoon, toy and water, so it closes here until
    // wishOpened needs it again.
    input("hitRufo", false);
    Asker& h = asker("H");
    calm(h);
    both("lookAtRufo", "dipHandAnim");
}

// Closes the tissue zone, hides the tissue on the table while its copy is carried, and opens the
// brother's face, where levelMove counts the wiping.
void Step3_Cookaroo::tissueTaken(const std::string& hint) {
    input("hitTissuePlace", false);
    carry("Dtissue");
    pointHand("blank");
    show("tissueMc", false);
    send("bubbleH.hint", hint);
    send("baby", "normal");
    input("hitRufoFace", true);
}

// The zone closes before the spoon is carried, so it cannot be taken twice. The sobbing started
// here goes on until the spoon reaches hitSpoonBaby.
void Step3_Cookaroo::spoonTakenBack() {
    input("hitRufoSpoon", false);
    carry("DspoonRufo");
    send("rufo", "sobbingNew");
    playEffects("rufoSob");
    closeWish(asker("M"));
    input("hitSpoonBaby", true);
    pointHand("babySpoonLbl");
}

// Taps come through here, while a drop of the empty spoon calls dip directly.
void Step3_Cookaroo::dipTapped(int spoonful) {
    dip(spoonful);
    if (spoonful == 5) { // a fifth dip by a tap: her wait starts again
        restartWait(asker("H"));
        send("baby", "normal");
    }
}

// A dip: the spoon in the bowl; the dip clip hands the full spoon to the pointer (spoonAnimDone).
void Step3_Cookaroo::dip(int spoonful) {
    input("hitRufoSpoon", false);
    // The empty copy leaves the pointer while the dip clip plays; spoonAnimDone brings it back
    // full.
    removeDragObject();
    mc("bubbleH").gotoAndStop(1); // her wish stays open, and her impatience goes on
    pointHand("blank");
    loopCntH = 0;
    send("rufo", "normal1");
    allowPicks(false);
    // Counted before the dip clip is sent, because spoonDips reads the count during that clip to
    // set the puree level.
    ++cntSpoon;
    bowl("spoonAnim", SPOONFULS[spoonful - 1].liquidAtDip);
}

void Step3_Cookaroo::feed(int spoonful) {
    const Spoonful& s = SPOONFULS[spoonful - 1];
    loopCntH = 0;
    allowPicks(false);
    send("baby", "lookAtRufo");
    // Set before the eating clip starts, so a reader during the clip finds this spoonful's value.
    isSpoonBowl = s.spoonStays;
    send("rufo", s.eating);
    if (s.inPuree > 0) mc("rufo.bowlPureeMc.inPureeMc").gotoAndStop(s.inPuree);
    if (*s.bowlAtFeed) send("rufo.bowlPureeMc", s.bowlAtFeed);
    if (s.liquidAtFeed > 0) mc("rufo.bowlPureeMc.mcLiq").gotoAndStop(s.liquidAtFeed);
}

// Gives false when there is no heroine asker, so levelMove can call asker("H") after this test.
bool Step3_Cookaroo::wipeWish() const {
    const Asker* h = findAsker("H");
    return h && (wants(*h, "wantTissue") || wants(*h, "wantTissue1"));
}

// Wiping: moves over the brother's face with the tissue move the smear on; its "end" serves the wish.
// A gesture counted over moves, which no row says: the hook counts it and completes the wish.
void Step3_Cookaroo::levelMove(rt::Event& event) {
    if (!wipeWish() || !carries("Dtissue")) return;
    Asker& h = asker("H");
    const bool first = h.nextAction() == "wantTissue";
    rt::MovieClip& smear = mc(first ? "rufo.rufoIn.pureeMc" : "rufo.rufoFoodMc.foodSpot");
    if (targetName(event) == "hitRufoFace") {
        calm(h);
        if (mc("baby").currentLabel() != "lookAtRufo") send("baby", "lookAtRufo");
        // Ten moves over the face advance the smear by two frames, so thirty moves advance it by
        // six. Moves elsewhere neither count nor reset the count.
        if (++cond1 >= 10) {
            smear.gotoAndStop(smear.currentFrame() + 2);
            cond1 = 0;
        }
    }
    // Until the smear reaches its end label the wish stays open and the tissue stays on the
    // pointer.
    if (smear.currentLabel() != "end") return;
    input("hitRufoFace", false);
    cond1 = 0;
    if (carrying()) removeDragObject();
    // If the wish cannot be completed, no next wish is posted and the tissue on the table stays
    // hidden.
    if (!completeWish(h, first ? "wantTissue" : "wantTissue1")) return;
    loopCntH = 0;
    show("tissueMc", true);
    send("baby", "normal");
    // The first wipe leads to the bib; the second returns to the feeding with the fourth spoonful.
    if (first) {
        send("rufo", "normal");
        postH("wantBib");
    } else {
        send("rufo", "normal2");
        postH("wantPureeSpoon3");
    }
}

// Timers and the happy pause.

// The toy play before the kiss and the sobbing before Nuvi thinks of the toy count in the heroine's loop
// counter.
void Step3_Cookaroo::makeTimers() {
    // Both timers count in loopCntH, so they must not run together, and resetting it during a wait
    // would lengthen that wait. The chain keeps them apart: the sobbing ends in the toy wish, and
    // serving that wish starts the toy play.
    names().bindCounter("loopCntH", loopCntH);
    toyPlayBeforeKiss =
        addTimer("toyPlayBeforeKiss", 20, [this] { send("baby", "kissAnim"); }).countingIn(loopCntH);
    sobbingBeforeToyThought =
        addTimer("sobbingBeforeToyThought", 10, [this] { send("baby", "thinkToy"); }).countingIn(loopCntH);
}

// The heroine's current laugh is the state that picks the next step: puree leads to the tissue
// wish, bib to the spoon, and the laugh after the water to the yawn. Other labels, such as
// endLaugh, return false and are left to the caller.
bool Step3_Cookaroo::happyCases() {
    const std::string label = mc("baby").currentLabel();
    if (label != "laughPuree" && label != "laughBib" && label != "laughTissue") return false;
    playEffects("stopLaugh");
    stopEffect(S::SOUND_CLAP);
    Asker& h = asker("H");
    calm(h);
    loopCntH = 0;
    if (label == "laughPuree")
        both("waitSayAnim", "normalWithFood");
    else if (label == "laughBib")
        both("lookAtRufo", "mamaSay");
    else
        both("lookAtRufo", "yawnAnim");
    return true;
}

// Clip callbacks, in the order of the chain.

void Step3_Cookaroo::lookAtPureeBowlDone() {
    send("baby", "normal");
    kitchen::placeBubble(*this, "bubbleH", 1, 1, 366, 135);
    postH("wantPureeBowl");
}

void Step3_Cookaroo::firstlickingAnimDone() {
    send("rufo", "normal");
    kitchen::placeBubble(*this, "bubbleM", 1, 1, 580, 143);
    post(asker("M"), "wantBowlRufo");
}

void Step3_Cookaroo::dipHandAnimDone() {
    send("rufo", "lipLickingAnim");
}

void Step3_Cookaroo::lipLickingAnimDone() {
    both("laughPuree", "laughPuree");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step3_Cookaroo::waitSayAnimDone() {
    send("baby", "normal");
    postH("wantTissue");
}

void Step3_Cookaroo::seeBibAnimDone() {
    both("laughBib", "laughBib");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step3_Cookaroo::mamaSayDone() {
    both("normal", "normal1");
    postH("wantSpoon");
}

void Step3_Cookaroo::playWithSpoonDone() {
    send("baby", "shockAnim");
}
void Step3_Cookaroo::shockAnimDone() {
    send("baby", "noSay");
}

void Step3_Cookaroo::noSayDone() {
    send("baby", "normal");
    postH("wantSpoonBack");
}

void Step3_Cookaroo::noFeedSayDone() {
    loopCntH = 0;
    send("rufo", "sobbing1");
    playEffects("rufoSob");
    send("baby", "normal");
    bowl("static");
    postH("wantSpoonBack1");
}

void Step3_Cookaroo::noFeedSay1Done() {
    loopCntH = 0;
    send("rufo", "sobbing1");
    bowl("static");
    playEffects("rufoSob");
    closeWish(asker("M"));
    send("baby", "tense");
    playEffects("tense");
    // No wish is posted here; the timer moves the chain on by sending thinkToy, whose callback
    // asks for the toy. The count was set to 0 above so that the wait runs in full.
    sobbingBeforeToyThought.start();
}

void Step3_Cookaroo::thinkToyDone() {
    send("baby", "normal");
    postH("wantToy");
}

// The toy returns to the table but can no longer be picked. The table spoon is hidden because
// feeding uses the DnewSpoon copy from here on.
void Step3_Cookaroo::kissAnimDone() {
    show("toyMc", true);
    input("toyMc", false);
    stopEffect(S::SOUND_TOYUPDOWN);
    both("normal", "normal2");
    bowl("static");
    show("spoon", false);
    postH("wantPureeSpoon");
}

void Step3_Cookaroo::spoonAnimDone() {
    auto& spoon = mc("DnewSpoon");
    spoon.x = 332.65;
    spoon.y = 271.9;
    // Frame 2 marks the spoon as full, which lets a drop on hitEatFace feed him and keeps a drop
    // on the bowl from dipping again.
    spoon.gotoAndStop(2);
    carry("DnewSpoon");
    input("hitEatFace", true);
    pointHand("eatFaceLbl");
}

// Frame 1 marks the spoon as empty, so the next drop on the bowl is a dip. Without placed, the
// spoon keeps its present position.
void Step3_Cookaroo::spoonBack(bool placed) {
    auto& spoon = mc("DnewSpoon");
    spoon.gotoAndStop(1);
    if (placed) {
        spoon.x = 332.65;
        spoon.y = 271.9;
    }
    carry("DnewSpoon");
}

void Step3_Cookaroo::eatingAnimDone() {
    // Read before the brother is sent to a new pose, since this label tells which spoonful has
    // just ended.
    const std::string label = mc("rufo").currentLabel();
    send("baby", "normal");
    if (label == "eatingAnim") {
        send("rufo", "normal2");
        postH("wantPureeSpoon1");
    } else if (label == "eatingAnim1") {
        send("rufo", "normal2");
        postH("wantPureeSpoon2");
    } else if (label == "eatingAnim2") {
        send("rufo", "rufoWithFood");
        bowl("static", 4);
        // The tissue is taken by a pick, and dip and feed have both switched picks off, so they
        // must be on again before wantTissue1 is posted.
        allowPicks(true);
        postH("wantTissue1");
    } else if (label == "eatingAnim3") {
        send("rufo", "normal2");
        allowPicks(true);
        postH("wantPureeSpoon4");
    } else if (label == "eatingAnim4") {
        allowPicks(true);
        send("rufo", "normal2");
        bowl("static", 6);
        postH("wantWater");
    }
}

void Step3_Cookaroo::waterDrinkDone() {
    show("waterBottlMc", true);
    input("waterBottlMc", false);
    allowPicks(false);
    both("laughTissue", "laughTissue");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
}

void Step3_Cookaroo::yawnAnimDone() {
    send("rufo", "normal2");
    send("baby", "gotoBedSay");
}

// The last step of the chain: the bar is set to 100 and the level is told that its last wish is
// served. No further wish is posted.
void Step3_Cookaroo::gotoBedSayDone() {
    both("endLaugh", "endLaugh");
    playEffects("laugh");
    playEffects("rufoLaugh");
    startHappy();
    setBar(100);
    lastWishServed();
}

// A latch: the first call moves the chain on and later calls do nothing, so a repeating spoon clip
// cannot restart the shock scene.
void Step3_Cookaroo::spoonPlayEnds() {
    if (spoonLoop) return;
    spoonLoop = true;
    playWithSpoonDone();
}

void Step3_Cookaroo::spoonDips(Clip& dip) {
    playEffects("spoonHitSound");
    // Dips 1 to 5 show puree frames 2 to 6, so the third dip leaves frame 4, the same frame
    // eatingAnimDone sets after the third spoonful. Counts outside that range play the sound
    // alone.
    if (cntSpoon >= 1 && cntSpoon <= 5) dip.parent()->mc("mcLiq").gotoAndStop(cntSpoon + 1);
}

// Stops the sobbing loop that noFeedSay1Done started. The toy play needs no callback to end,
// because the timer sends the heroine to kissAnim, and kissAnimDone begins the feeding.
void Step3_Cookaroo::toyGiven() {
    both("lookAtRufo", "playWithToy");
    bowl("static");
    playEffects("rufoSobStop");
    toyPlayBeforeKiss.start();
}

} // namespace cw::cookaroo
