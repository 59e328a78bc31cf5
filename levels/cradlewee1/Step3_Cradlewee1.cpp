/*
 * Runs level 3 as a chain of wishes: unwrapping, lotion and powder, the first clothes, the nails,
 * milk, the comb, then cap, mittens, socks and a final wrap. The constructor registers the rows,
 * the timers and the operations that clips call by name. A served row usually starts an animation,
 * and a bound operation later posts the next wish, so the level's order lives in these links and
 * in the brother's pose label, not in one list. The cupboard and the nail close-up are both
 * visited twice; openCnt and zoomCnt tell the visits apart.
 */
#include "Step3_Cradlewee1.hpp"

#include "runtime/library/WholeNumber.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include <algorithm>
#include <tuple>

namespace cw::cradlewee1 {

namespace {

using S = Cradlewee1Sounds;

// Also the list that powderDone switches off when the room comes back, so a zone left out here
// would keep its state from the close-up. hitW1 to hitW9 must stay in step with PATCHES, because
// loops build those names from numbers.
const std::vector<std::string> ZONES{
    "hitBasket", "hitW1",   "hitW2",       "hitW3",     "hitW4",    "hitW5",     "hitW6",   "hitW7",
    "hitW8",     "hitW9",   "hitCupboard", "hitS1",     "hitS2",    "hitS3",     "hitHand", "hitMom",
    "hitMom1",   "hitRufo", "hitSponge",   "hitPowder", "hitRufo1", "hitMomRufo"};

// The return points are keyed by the cupboard item's name, not by the shelf that was tapped, so
// each item in SHELVES needs its own entry here.
Cradlewee1Row row3() {
    return {
        .number = 3,
        .clock = 240,
        .barStep = 3,
        .bonusFactor = 8,
        .parkX = -700,
        .momFamilies = 1,
        .momJumpFamilies = 1,
        .momClip = "", // none until the mother arrives
        .cues =
            {
                {"mLaugh1", play(S::SOUND_MLAUGH1)},
                {"swish", play(S::SOUND_SWISH)},
                {"hLaugh", play(S::SOUND_HLAUGH)},
                {"shampoo", play(S::SOUND_SHAMPOO)},
                {"awesome", play(S::SOUND_AWESOME)},
                {"ouch", play(S::SOUND_OUCH)},
                {"nail", play(S::SOUND_NAIL)},
                {"shock", play(S::SOUND_SHOCK)},
                {"cOpen", play(S::SOUND_COPEN)},
                {"appear", play(S::SOUND_APPEAR)},
                {"mNo", play(S::SOUND_MNO)},
                {"mNice", play(S::SOUND_MNICE)},
                {"milk", play(S::SOUND_MILK)},
                {"hurray", play(S::SOUND_HURRAY)},
                {"thanks", play(S::SOUND_THANX)},
                {"ready", play(S::SOUND_READY)},
            },
        .zones = ZONES,
        .returnPoints = {{"socks", {73, 232}},
                         {"mittons", {122, 229}},
                         {"cap", {62, 264}},
                         {"pant", {95, 264}},
                         {"dress", {132, 266}},
                         {"diper", {76, 297}},
                         {"wCloth", {124, 299}}},
    };
}

// What each shelf holds, by the wish that asks for it: the cupboard child and the hint hand's frame.
struct ShelfItem {
    const char* shelf;
    const char* wish;
    const char* item;
    int hint;
};
// Shelves share rows, so a shelf alone does not decide what it gives; the heroine's open wish
// does. hitS2 serves both cupboard visits, dress and pants on the first and the cap on the second.
// The pick rows keep references into this table, so it must outlive them, which its static storage
// ensures.
constexpr ShelfItem SHELVES[] = {
    {"hitS3", "wantDiper", "diper", 9},      {"hitS3", "wantWcloth", "wCloth", 7},
    {"hitS2", "wantDress", "dress", 10},     {"hitS2", "wantCap", "cap", 7},
    {"hitS2", "wantPant", "pant", 13},       {"hitS1", "wantSocks", "socks", 11},
    {"hitS1", "wantMittons", "mittons", 12},
};

// What the brother wears next, by the pose he shows after a garment: the heroine's next wish.
const std::pair<const char*, const char*> NEXT_GARMENT[] = {
    {"normal3", "wantDress"},   {"normal4", "wantPant"}, {"normal5", "tickleRufo"},
    {"normal6", "wantMittons"}, {"normal7", "wantCap"},  {"normal8", "wantSocks"},
};

// Patches count from 1, and the number is part of both names: patch 4 is the clip rufo1.W4 and the
// zone hitW4.
constexpr int PATCHES = 9;
// Fills arr2 and also ends the cutting in nailCutDone, so both follow from this one number.
constexpr int NAILS = 10;
// Frames a patch advances for one pointer move. With 3, a clip of 20 frames standing on frame 1
// needs seven moves to reach its last: 4, 7, 10, 13, 16, 19, 20.
constexpr int RUB_FRAMES = 3;
constexpr int ZOOM_HOLD = 15;
// A step on the way to CRY_ENDS, so it has to stay below that value to be reached before the timer
// ends.
constexpr int CRY_TURNS_TENSE = 5;
constexpr int CRY_ENDS = 10;

std::string patch(int i) {
    return "rufo1.W" + std::to_string(i);
}

// The patch a zone rubs: hitW1 .. hitW9 by number; 0 for any other name, which is no patch's zone.
int rubbedPatch(const std::string& zone) {
    if (zone.rfind("hitW", 0) != 0) return 0;
    // hitW7 leaves "7" and gives 7; hitW12 also parses, but lies above PATCHES and gives 0.
    const auto n = rt::wholeNumber<int>(std::string_view(zone).substr(4));
    return n && *n >= 1 && *n <= PATCHES ? *n : 0;
}

// A fair coin from the run's source: the value in [0, 1) times 2, cut to a whole number.
bool coin() {
    return LevelKit::randomRange(0, 1) == 1;
}

} // namespace

// The counters are registered before makeTimers, which takes a reference to loopCntH for the
// timers to count in.
Step3_Cradlewee1::Step3_Cradlewee1() : Cradlewee1Level(row3()) {
    names().addCounters({"loopCntH", "zoomCnt"});
    makeTimers();
    rules();
    careOperations();
    nailAndCombOperations();
}

// Two clips stand for the mother: mom1 arrives and can be picked up, mom2 takes over once she is
// placed. Both start blank and take no input.
void Step3_Cradlewee1::levelSetScreen() {
    for (const char* who : {"mom1", "mom2"}) {
        send(who, "blank");
        input(who, false, false);
    }
}

// arr2 holds the nails still to be cut. It starts with nail1 to nail10 and nailCut removes one at
// a time; the glow and the test for a valid cut both read it.
void Step3_Cradlewee1::levelInit() {
    arr2.clear();
    for (int i = 1; i <= NAILS; ++i)
        arr2.push_back("nail" + std::to_string(i));
}

void Step3_Cradlewee1::decideFirstAction() {
    resetWish(asker("M"));
    post(heroine(), "clickMe");
}

// The cupboard and the hand get their zones when the wish opens, not when it is posted. The
// mother's branch handles a comb already in the player's hand when her wish opens; actProp handles
// the other order, the comb picked up after the wish.
void Step3_Cradlewee1::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (&a == &heroine()) {
        if (w == "applyLotion" || w == "wantPowder") closeWish(a); // no impatience for these
        if (w == "applyLotion")
            for (int i = 1; i <= PATCHES; ++i)
                zone("hitW" + std::to_string(i), true);
        if (w == "openCupboard") zone("hitCupboard", true);
        if (w == "seeNail") {
            zone("hitHand", true);
            pointHand(4);
        }
    } else if (w == "wantComb" && carries("Dcomb")) {
        pointHand(6);
    }
}

// The zoom's hold and the brother's crying lead-in count in the heroine's loop counter.
void Step3_Cradlewee1::makeTimers() {
    // Both timers count in this one shared number, so whoever starts one sets loopCntH to zero
    // first; a leftover count would shorten the pause.
    int& heroineLoops = sharedCount("loopCntH");
    handZoomHold = addTimer("handZoomHolds", ZOOM_HOLD, [this] {
                       clip("zoomMc.nailZoom").play();
                   }).countingIn(heroineLoops);
    // With the count starting at 0, the heroine turns tense at 5, and at 10 the brother can be
    // picked up and the mother asks for him.
    cryLeadIn = addTimer("cryLeadInEnds", CRY_ENDS,
                         [this] {
                             zone("hitRufo1", true);
                             post(mother(), "wantRufo");
                         })
                    .countingIn(heroineLoops)
                    .at(CRY_TURNS_TENSE, [this] { send("nuvi", "fr_tenseDown"); });
}

// Needs both the shelf and an open wish to match. hitS2 while wantPant is open gives "pant"; the
// same shelf with wantDiper open gives the empty string, which callers read as "not a shelf item".
std::string Step3_Cradlewee1::shelfItem(const std::string& shelf) {
    for (const auto& s : SHELVES)
        if (shelf == s.shelf && open(heroine(), s.wish)) return s.item;
    return "";
}

// Turns the tapped shelf into the child that is really lifted: hitS2 under wantPant becomes
// cupboard.pant. Names without a match pass through unchanged.
std::string Step3_Cradlewee1::homeFor(const std::string& name) {
    const std::string item = shelfItem(name);
    return item.empty() ? name : "cupboard." + item;
}

// Follows the same lookup as homeFor, so home and copy agree: hitS2 under wantPant gives Dpant,
// while milk gives Dmilk.
std::string Step3_Cradlewee1::copyFor(const std::string& name) {
    const std::string item = shelfItem(name);
    return "D" + (item.empty() ? name : item);
}

// A shelf gives each of its items in turn, from the cupboard (it is lifted only while a wish for one is
// open); the small cutter and the shelves are lifted by their taps' reactions.
std::vector<std::string> Step3_Cradlewee1::homesFor(const std::string& name) const {
    // Unlike homeFor this ignores the open wish and lists everything a shelf can give: hitS1
    // yields cupboard.socks and cupboard.mittons. copiesFor walks the table in the same order, so
    // the two lists match entry by entry.
    std::vector<std::string> homes;
    for (const auto& s : SHELVES)
        if (s.shelf == name) homes.push_back("cupboard." + std::string(s.item));
    return homes.empty() ? std::vector<std::string>{name} : homes;
}

std::vector<std::string> Step3_Cradlewee1::copiesFor(const std::string& name) const {
    std::vector<std::string> copies;
    for (const auto& s : SHELVES)
        if (s.shelf == name) copies.push_back(defaultCopyOf(s.item));
    return copies.empty() ? std::vector<std::string>{defaultCopyOf(name)} : copies;
}

// A shelf appears in several rows of the table but must be named once, hence the search before
// adding. The result is nailCutter1, hitS3, hitS2, hitS1.
std::vector<std::string> Step3_Cradlewee1::liftedByReactions() const {
    std::vector<std::string> names{"nailCutter1"};
    for (const auto& s : SHELVES)
        if (std::find(names.begin(), names.end(), s.shelf) == names.end()) names.push_back(s.shelf);
    return names;
}

// After a generic pick: the lotion opens the close-up; the comb shows the hint for the mother's wish.
void Step3_Cradlewee1::actProp() {
    if (carries("Dcomb") && open(mother(), "wantComb")) pointHand(6);
    if (!carries("Dlotion")) return;
    resetWish(asker("H"));
    forgetHome(); // no wrong drop brings the bottle back
    playEffects("swish");
    send("nuvi", "normal");
    playEffects("stopCry");
    playEffects("stopSob");
    stopEffect(S::SOUND_WATCH);
    stopEffect(S::SOUND_TENSED);
    closeWish(heroine());
    roomShown(false);
    gotoAndPlay(2);
    input("rufo1", true, false);
    // These zones serve twice: first as drop targets for the bottle, then as the areas to rub once
    // applyLotion is open.
    for (int i = 1; i <= PATCHES; ++i)
        zone("hitW" + std::to_string(i), true);
}

// Takes the hint hand away when the item it was guiding goes back home. Cupboard items are known
// by the name of their home; the small cutter and the comb count only while the mother is asking
// for them.
void Step3_Cradlewee1::returned() {
    const std::string home = targetObject() ? targetObject()->name : "";
    const bool cupboardItem = std::any_of(std::begin(SHELVES), std::end(SHELVES),
                                          [&](const ShelfItem& s) { return home == s.item; });
    if (cupboardItem || (carries("DnailCutter1") && open(mother(), "wantNailCutter")) ||
        (carries("Dcomb") && open(mother(), "wantComb")))
        pointHandNone();
}

// Touches only nails still in arr2, so a nail that has been cut is never lit again.
void Step3_Cradlewee1::nailsGlow(bool on) {
    for (const auto& nail : arr2)
        glow("zoomMc.nailZoom." + nail, on);
}

void Step3_Cradlewee1::shutCupboard() {
    for (const char* shelf : {"hitS1", "hitS2", "hitS3"})
        zone(shelf, false);
    send("cupboard", 1);
    playEffects("cOpen");
}

// Rubbing the lotion in: each move over a patch's zone rubs that patch on. A gesture counted over moves,
// which no row says: the hook counts it and completes the wish.
void Step3_Cradlewee1::levelMove(rt::Event& event) {
    // Moves count only with an empty hand, with applyLotion open and over a patch's zone; others
    // leave the patches alone.
    const int rubbed = rubbedPatch(targetName(event));
    if (carrying() || !open(heroine(), "applyLotion") || rubbed == 0) return;
    calm(heroine());
    auto& rub = clip(patch(rubbed) + ".mc");
    // The cap keeps the clip on its last frame: at frame 19 of 20 the next move would ask for 22
    // and gets 20.
    rub.gotoAndStop(std::min(rub.currentFrame() + RUB_FRAMES, rub.totalFrames()));
    // One patch not yet at its "end" label is enough to keep the wish open, so the patches can be
    // rubbed in any order.
    for (int i = 1; i <= PATCHES; ++i)
        if (clip(patch(i) + ".mc").currentLabel() != "end") return;
    // The rubbing zones go off before the powder's zone comes on, so the close-up moves from
    // strokes to picks.
    for (int i = 1; i <= PATCHES; ++i)
        zone("hitW" + std::to_string(i), false);
    completeWish(heroine(), "applyLotion");
    send("rufo1", 2);
    zone("hitPowder", true);
    post(heroine(), "wantPowder");
}

// The picks' reactions and tests.
void Step3_Cradlewee1::smallCutterTaken() {
    attachDragObject();
    pointHand(6);
}

void Step3_Cradlewee1::shelfItemTaken(int hint) {
    attachDragObject();
    pointHand(hint);
}

// The tap lands on the brother, but the cloth is what gets carried: he changes to the unwrapped
// pose and Dcloth goes to the pointer. The basket's zone comes on only now, as the target for it.
void Step3_Cradlewee1::wrapTaken() {
    send("rufo", "normal1");
    restartWait(heroine());
    carryFree("Dcloth");
    zone("hitBasket", true);
    pointHand(2);
}

// The pose test matters because momTaken blanks mom1; while she is being carried there is nobody
// left to pick up a second time.
bool Step3_Cradlewee1::momCanBePicked() {
    return mother().nextAction() == "pickMe" && !mother().servedAlready() && label("mom1") != "blank";
}

void Step3_Cradlewee1::momTaken() {
    carryFree("Dmom");
    resetWish(asker("M"));
    zone("hitMom", true);
    pointHand(5);
    send("mom1", "blank");
}

// hitRufo1 is both where the brother is picked up and where he is put back. It goes off while he
// travels to the mother and comes on again in rufoTakenFromMom.
void Step3_Cradlewee1::rufoTakenForMom() {
    carryFree("Drufo");
    zone("hitRufo1", false);
    send("rufo", "blank");
}

void Step3_Cradlewee1::rufoTakenFromMom() {
    zone("hitMomRufo", false);
    send("mom2", "normal");
    send("Drufo", 2);
    carryFree("Drufo");
    zone("hitRufo1", true);
    pointHand(12);
}

// The powder or the sponge taken from the close-up's tray, to the brother.
void Step3_Cradlewee1::careItemTaken(const std::string& copy, const std::string& item,
                                     const std::string& zoneName) {
    // The item is hidden on the tray while its copy is carried, and its own zone gives way to
    // hitRufo, the target for both powder and sponge.
    carryFree(copy);
    show("rufo1." + item, false);
    zone(zoneName, false);
    zone("hitRufo", true);
    pointHand(8);
}

// The care drops' reactions and tests.
void Step3_Cradlewee1::momPlaced() {
    // From here the mother's wishes belong to mom2, since momTaken has blanked mom1. Her old
    // pickMe is cleared before the heroine's next wish is posted.
    useClip(mother(), std::dynamic_pointer_cast<rt::MovieClip>(child("mom2").shared()));
    noteWish(mother(), "");
    send("mom2", "normal");
    zone("hitMom", false);
    post(heroine(), "wantNailCutter");
}

// Compares the wish's name instead of asking whether it is open, because actProp already closed it
// when the bottle was picked up. Frame 1 means a patch without lotion; the drop moves it to frame
// 2, so each patch takes one drop.
bool Step3_Cradlewee1::lotionFits(const std::string& zoneName, int patchNumber) {
    return heroine().nextAction() == "wantLotion" && str() == zoneName &&
           clip(patch(patchNumber)).currentFrame() == 1;
}

// Dropping the home is also the switch between two rules for the same copy: this drop needs a
// target object, while nailFits needs there to be none. Picks stay off until nailzoomOutDone
// allows them again.
void Step3_Cradlewee1::smallCutterHeld() {
    forgetHome(); // the cutter stays on the pointer, without a home
    allowPicks(false);
    send("mom2", "normal");
    send("nuvi", "holdCorrectNail");
}

// isNail is set when the second close-up opens, so a cutter on the pointer cuts nothing before
// that. Being in arr2 is what makes the erase in nailCut valid, and frame 1 marks an uncut nail.
bool Step3_Cradlewee1::nailFits(const std::string& nail) {
    return !targetObject() && mother().nextAction() == "wantNailCutter" && isNail && str() == nail &&
           std::find(arr2.begin(), arr2.end(), nail) != arr2.end() &&
           clip("zoomMc.nailZoom." + nail).currentFrame() == 1;
}

// The glow goes off before the nail leaves arr2. In the other order the cut nail would no longer
// be in the list and would stay lit.
void Step3_Cradlewee1::nailCut(const std::string& nail) {
    nailsGlow(false);
    clip("zoomMc.nailZoom." + nail).gotoAndPlay(2);
    arr2.erase(std::find(arr2.begin(), arr2.end(), nail));
}

// Called after the brother's new pose is set, because expDone reads that pose to choose the next
// wish.
void Step3_Cradlewee1::dressed() {
    send("nuvi", "fr_viewDown1");
}

// The taps, picks and drops, in the order of the chain.
void Step3_Cradlewee1::rules() {
    pickRows();
    addTap({.name = "hit", .asker = "H", .wish = "clickMe", .then = [this] { clickMeServed(); }});
    addTap({.name = "hit", .asker = "H", .wish = "tickleRufo", .then = [this] { tickleRufoServed(); }});
    addTap({.name = "hitCupboard", .asker = "H", .wish = "openCupboard", .then = [this] {
                openCupboardServed();
            }});
    addTap({.name = "hitHand", .asker = "H", .wish = "seeNail", .then = [this] { seeNailServed(); }});
    addDrop({.copy = "Dcloth", .asker = "H", .wish = "removeWrap", .target = "hitBasket", .then = [this] {
                 removeWrapServed();
             }});
    addDropOnCharacter(
        {.copy = "Ddiper", .asker = "H", .wish = "wantDiper", .target = "rufo", .then = [this] {
             wantDiperServed();
         }});
    // Dress and pants: over the nappy the first of them, after the other the cupboard shuts.
    for (const auto& [copy, wish, over] :
         {std::tuple{"Ddress", "wantDress", "normal4"}, std::tuple{"Dpant", "wantPant", "normal3"}})
        addDropOnCharacter({.copy = copy,
                            .asker = "H",
                            .wish = wish,
                            .target = "rufo",
                            .then = [this, to = std::string(over)] { dressOrPantsOn(to); }});
    // Whichever garment comes first finds normal5, the second does not. Cap first: normal6, then
    // expDone asks for mittens, and they lead to normal8. Mittens first: normal7, then the cap,
    // and again normal8.
    for (const auto& [copy, wish, first] :
         {std::tuple{"Dcap", "wantCap", "normal6"}, std::tuple{"Dmittons", "wantMittons", "normal7"}})
        addDropOnCharacter({.copy = copy,
                            .asker = "H",
                            .wish = wish,
                            .target = "rufo",
                            .then = [this, to = std::string(first)] {
                                send("rufo", label("rufo") == "normal5" ? to : "normal8");
                                dressed();
                            }});
    addDropOnCharacter(
        {.copy = "Dsocks", .asker = "H", .wish = "wantSocks", .target = "rufo", .then = [this] {
             send("rufo", "normal10");
             dressed();
         }});
    // The last wish: from here the clock can no longer lose the level.
    addDropOnCharacter({.copy = "DwCloth",
                        .asker = "H",
                        .wish = "wantWcloth",
                        .target = "rufo",
                        .then = [this] { wantWclothServed(); },
                        .last = true});
    // The same copy of the brother has two drops, and the mother's wish tells them apart: wantRufo
    // brings him to her, dropRufo takes him back.
    addDropOnCharacter({.copy = "Drufo", .asker = "M", .wish = "wantRufo", .target = "mom2", .then = [this] {
                            wantRufoServed();
                        }});
    addDrop({.copy = "Drufo", .asker = "M", .wish = "dropRufo", .target = "hitRufo1", .then = [this] {
                 dropRufoServed();
             }});
    addDropOnCharacter(
        {.copy = "DnailCutter", .asker = "H", .wish = "wantNailCutter", .target = "nuvi.hit", .then = [this] {
             send("nuvi", "nailDiag");
         }});
    addDrop({.copy = "Dmilk", .asker = "M", .wish = "wantMilk", .target = "hitMom1", .then = [this] {
                 wantMilkServed();
             }});
    // Both characters ask for wantComb, each for a different comb. The heroine's DbComb only leads
    // to her remark; the mother's Dcomb starts the real combing.
    addDropOnCharacter(
        {.copy = "DbComb", .asker = "H", .wish = "wantComb", .target = "nuvi.hit", .then = [this] {
             send("nuvi", "combDiag");
         }});
    addDropOnCharacter(
        {.copy = "Dcomb", .asker = "M", .wish = "wantComb", .target = "nuvi.hit", .then = [this] {
             wantCombServed();
         }});
    addDrop({.copy = "Dpowder", .asker = "H", .wish = "wantPowder", .target = "hitRufo", .then = [this] {
                 send("rufo1", 3);
             }});
    addDrop({.copy = "Dsponge", .asker = "H", .wish = "wantSponge", .target = "hitRufo", .then = [this] {
                 send("rufo1", 4);
             }});
    careDrops();
}

// A shelf gets one row for each item it can give, all under the same name. The heroine's open wish
// selects the row, and frame 2 of the cupboard, its open state, is required as well.
void Step3_Cradlewee1::pickRows() {
    for (const char* prop : {"milk", "comb", "bComb", "nailCutter"})
        addPick({.name = prop});
    addPicks({
        {.name = "nailCutter1",
         .when = whileOpen("M", "wantNailCutter"),
         .tap = [this] { smallCutterTaken(); }},
        {.name = "lotion", .when = whileOpen("H", "wantLotion")},
    });
    // A shelf of the open cupboard gives what the heroine's open wish asks for.
    for (const auto& s : SHELVES)
        addPick(
            {.name = s.shelf,
             .when = [this, &s] { return clip("cupboard").currentFrame() == 2 && open(heroine(), s.wish); },
             .tap = [this, &s] { shelfItemTaken(s.hint); }});
    addPicks({
        {.name = "rufo", .when = whileOpen("H", "removeWrap"), .tap = [this] { wrapTaken(); }},
        {.name = "mom1", .when = [this] { return momCanBePicked(); }, .tap = [this] { momTaken(); }},
        {.name = "hitRufo1", .when = whileOpen("M", "wantRufo"), .tap = [this] { rufoTakenForMom(); }},
        {.name = "hitMomRufo", .when = whileOpen("M", "dropRufo"), .tap = [this] { rufoTakenFromMom(); }},
        {.name = "hitPowder",
         .when = whileOpen("H", "wantPowder"),
         .tap = [this] { careItemTaken("Dpowder", "powder", "hitPowder"); }},
        {.name = "hitSponge",
         .when = whileOpen("H", "wantSponge"),
         .tap = [this] { careItemTaken("Dsponge", "sponge", "hitSponge"); }},
    });
}

// The drops the chain's rows come after: the mother placed (her wish set without a bubble), the
// lotion on each patch, the small cutter that stays on the pointer, and each nail cut.
void Step3_Cradlewee1::careDrops() {
    addDrop({.copy = "Dmom",
             .asker = "M",
             .wish = "pickMe",
             .target = "hitMom",
             .then = [this] { momPlaced(); },
             .atOpenBubble = false});
    // These rows name no asker or wish, so a single drop completes nothing; lotionDroped completes
    // wantLotion after the last patch. The zone stays enabled because the rubbing needs it
    // afterwards.
    for (int i = 1; i <= PATCHES; ++i) {
        const std::string zone = "hitW" + std::to_string(i);
        addDrop({.copy = "Dlotion",
                 .target = zone,
                 .then = [this, i] { clip(patch(i)).gotoAndStop(2); },
                 .when = [this, zone, i] { return lotionFits(zone, i); },
                 .disablesTarget = false});
    }
    // This drop serves the mother's wish, yet the copy must survive it, since the same cutter then
    // cuts the nails.
    addDrop({.copy = "DnailCutter1",
             .asker = "M",
             .wish = "wantNailCutter",
             .target = "nuvi.hit",
             .then = [this] { smallCutterHeld(); },
             .when = [this] { return targetObject() != nullptr; },
             .disablesTarget = false,
             .keepsCopy = true});
    for (int i = 1; i <= NAILS; ++i) {
        const std::string nail = "nail" + std::to_string(i);
        addDrop({.copy = "DnailCutter1",
                 .target = "zoomMc.nailZoom." + nail,
                 .then = [this, nail] { nailCut(nail); },
                 .when = [this, nail] { return nailFits(nail); },
                 .disablesTarget = false});
    }
}

void Step3_Cradlewee1::careOperations() {
    names().bind("readyDone", [this] {
        send("nuvi", "normal");
        post(heroine(), "removeWrap");
    });
    names().bind("lotionDroped", [this] {
        // Drops 1 to 8 hand the bottle back for another patch; the ninth falls through and starts
        // the rubbing.
        if (++lotionCnt < PATCHES) {
            handBack("Dlotion", 415.85, 271);
            return;
        }
        send("rufo1.lotion", 2);
        lotionCnt = 0;
        completeWish(heroine(), "wantLotion"); // the nine drops make the one wish
        post(heroine(), "applyLotion");
        for (int i = 1; i <= PATCHES; ++i)
            send(patch(i), 3);
    });
    names().bind("powderDroped", [this] {
        show("rufo1.powder");
        zone("hitSponge", true);
        post(heroine(), "wantSponge");
    });
    names().bind("powderDone", [this] {
        gotoAndStop(1); // back in the room
        for (const char* who : {"mom1", "mom2"}) {
            send(who, "blank");
            input(who, false, false);
        }
        // Clears all zones at once, those of the close-up included; hitCupboard comes back when
        // the openCupboard wish opens.
        for (const auto& z : ZONES)
            zone(z, false);
        send("rufo", "normal1");
        send("basket", 2);
        roomShown(true);
        send("nuvi", "thumbsUpAnim");
    });
    names().bind("thumbShown", [this] {
        send("nuvi", "normal");
        post(heroine(), "openCupboard");
    });
    names().bind("expDone", [this] {
        send("nuvi", "normal");
        // The brother's pose is the only record of how far the dressing has come. normal2 is the
        // nappy alone, normal10 the socks and so the end of the garments; the poses between are
        // looked up in NEXT_GARMENT, and one missing from it posts nothing.
        const std::string pose = label("rufo");
        if (pose == "normal2") {
            zone("hitS2", true);
            zone("hitS3", false);
            post(heroine(), coin() ? "wantDress" : "wantPant");
        } else if (pose == "normal10") {
            send("nuvi", "wowCuteAnim");
        } else {
            for (const auto& [shows, next] : NEXT_GARMENT)
                if (pose == shows) post(heroine(), next);
        }
    });
    names().bind("tickleDone", [this] {
        show("table1");
        send("nuvi", "normal");
        send("rufo", "normal5");
        post(heroine(), "seeNail");
    });
    names().bind("nailzoomInDone", [this] {
        // The first opening only shows the hand, holds and plays on; the second starts the
        // cutting. nailzoomOutDone reads the same count without raising it, to know which visit is
        // ending.
        const int opening = ++sharedCount("zoomCnt");
        if (opening == 1) {
            sharedCount("loopCntH") = 0;
            handZoomHold.start();
        } else if (opening == 2) {
            isNail = true;
            nailsGlow(true);
        }
    });
    names().bind("nailzoomOutDone", [this] {
        send("zoomMc", 1);
        allowPicks(true);
        if (sharedCount("zoomCnt") == 1) {
            send("nuvi", "bigNailDiag");
        } else {
            send("mom2", "niceDiag");
            send("nuvi", "fr_view1");
        }
    });
    names().bind("bigNailDone", [this] {
        send("nuvi", "normal");
        send("mom1", "comeAnim");
        playEffects("appear");
    });
}

// The names the clips call from the mother's coming on: the nail cut, the milk, the comb and the end.
void Step3_Cradlewee1::nailAndCombOperations() {
    names().bind("momReached", [this] {
        send("mom1", "normal");
        input("mom1", true, false);
        // Gives the mother her first clip, as the level's row names none. It must be in place
        // before pickMe is set on her.
        useClip(mother(), std::dynamic_pointer_cast<rt::MovieClip>(child("mom1").shared()));
        pointHand(14);
        setWish(mother(), "pickMe"); // no bubble: open at once
        impatient(mother());
    });
    names().bind("askSmall", [this] {
        send("mom2", "normal");
        send("nuvi", "normal");
        show("nailCutter");
        post(mother(), "wantNailCutter");
    });
    names().bind("nailCutterTaken", [this] {
        send("zoomMc", 2);
        playEffects("swish");
    });
    names().bind("nailCutDone", [this] {
        // Cuts 1 to 9 hand the cutter back and light the nails that are left; the tenth scores and
        // lets the close-up play out.
        if (++nailCnt < NAILS) {
            handBack("DnailCutter1", 400, 265);
            nailsGlow(true);
            return;
        }
        scoreWithoutWish(); // the ten nails cut: the cutter's drop served the mother's wish
        show("nailCutter1");
        clip("zoomMc.nailZoom").play();
    });
    names().bind("niceDone", [this] {
        send("mom2", "normal");
        send("nuvi", "thankDiag");
    });
    names().bind("thankDone", [this] {
        send("nuvi", "laugh");
        playEffects("laugh");
        startHappy();
    });
    names().bind("milkDone", [this] {
        stopEffect(S::SOUND_MILK);
        send("milk", 2);
        send("mom2", "normal1");
        // The brother can be taken from the mother's arms only from now on, when the milk is
        // finished.
        zone("hitMomRufo", true);
        post(mother(), "dropRufo");
    });
    names().bind("combDiagDone", [this] {
        send("nuvi", "tense");
        playEffects("tense");
        sharedCount("loopCntH") = 0;
        send("mom2", "laugh");
        playEffects("momLaugh");
    });
    names().bind("momLaughDone", [this] { send("mom2", "brushDiag"); });
    names().bind("brushDiagDone", [this] {
        send("mom2", "normal");
        post(mother(), "wantComb");
    });
    names().bind("combDone", [this] {
        show("comb");
        show("table1");
        // Has to be normal5 again: the cap and the mittens test for this pose to know which of
        // them comes first.
        send("rufo", "normal5");
        send("nuvi", "clap2");
        send("mom2", "laugh1");
        playEffects("clap");
        playEffects("momLaugh");
        startHappy();
    });
    names().bind("wowDone", [this] {
        send("nuvi", "normal");
        post(heroine(), "wantWcloth");
    });
    names().bind("wrapDone", [this] {
        send("rufo", "normal9");
        send("nuvi", "hurrayAnim");
    });
    names().bind("yesDone", [this] {
        send("nuvi", "endLaugh");
        send("mom2", "laugh1");
        playEffects("laugh");
        playEffects("momLaugh");
        // The bar is filled and the last wish reported before the final celebration starts. The
        // pose endLaugh matches neither happy case below, so no further wish follows from them.
        setBar(100);
        lastWishServed();
        startHappy();
    });
    // The heroine's pose at the end of a celebration decides what comes next: clap2 follows the
    // combing and reopens the cupboard.
    addHappyCase({"nuvi", exact("clap2"), [this] {
                      stopEffect(S::SOUND_CLAP);
                      resetWish(asker("H"));
                      resetWish(asker("M"));
                      send("nuvi", "normal");
                      send("mom2", "normal");
                      post(heroine(), "openCupboard");
                  }});
    // laugh follows the nails. The counter is set to zero before the lead-in starts, so the
    // brother cries for the full count before the mother asks for him.
    addHappyCase({"nuvi", exact("laugh"), [this] {
                      playEffects("stopLaugh");
                      resetWish(asker("H"));
                      send("nuvi", "normal");
                      send("rufo", "cry");
                      playEffects("mCry");
                      sharedCount("loopCntH") = 0;
                      cryLeadIn.start();
                  }});
}

// The rows' reactions, each named after the wish it serves.
void Step3_Cradlewee1::clickMeServed() {
    send("nuvi", "cheekAnim");
    show("table1", false);
    send("rufo", "blank");
}

void Step3_Cradlewee1::tickleRufoServed() {
    send("nuvi", "tickleAnim");
    send("rufo", "blank");
    show("table1", false);
}

// The dress or the pants on: over the nappy the first shows `to`, the second shuts the cupboard.
void Step3_Cradlewee1::dressOrPantsOn(const std::string& to) {
    // Dress first: the nappy pose normal2 becomes normal4, and expDone asks for the pants. They
    // find normal4 instead of normal2, so the cupboard shuts and he shows normal5. Pants first
    // goes through normal3 to the same end.
    if (label("rufo") == "normal2") {
        send("rufo", to);
    } else {
        shutCupboard();
        send("rufo", "normal5");
    }
    dressed();
}

void Step3_Cradlewee1::openCupboardServed() {
    zone("hitCupboard", false);
    send("nuvi", "normal");
    send("cupboard", 2);
    playEffects("cOpen");
    for (const char* shelf : {"hitS1", "hitS2", "hitS3"})
        zone(shelf, true);
    // The first opening begins the nappy, dress and pants; later ones begin with mittens or cap by
    // the coin, and the pose table then asks for the other.
    if (++openCnt == 1)
        post(heroine(), "wantDiper");
    else
        post(heroine(), coin() ? "wantMittons" : "wantCap");
}

void Step3_Cradlewee1::seeNailServed() {
    send("nuvi", "normal");
    zone("hitHand", false);
    // Picks stay off for the whole close-up; nailzoomOutDone turns them on again.
    allowPicks(false);
    send("zoomMc", 2);
    playEffects("swish");
}

void Step3_Cradlewee1::removeWrapServed() {
    send("nuvi", "normal");
    send("basket", 2);
    post(heroine(), "wantLotion");
}

void Step3_Cradlewee1::wantDiperServed() {
    zone("hitS3", false);
    send("rufo", "normal2");
    dressed();
}

void Step3_Cradlewee1::wantWclothServed() {
    allowPicks(false);
    shutCupboard();
    send("nuvi", "normal");
    send("rufo", "wrapAnim");
}

// The mother now holds the brother, and hitMom1 comes on as the place to drop the milk.
void Step3_Cradlewee1::wantRufoServed() {
    stopEffect(S::SOUND_MCRY);
    send("mom2", "normal1");
    send("nuvi", "fr_view1");
    zone("hitMom1", true);
    post(mother(), "wantMilk");
}

void Step3_Cradlewee1::dropRufoServed() {
    send("mom2", "normal");
    send("nuvi", "normal");
    send("rufo", "normal5");
    post(heroine(), "wantComb");
}

void Step3_Cradlewee1::wantMilkServed() {
    sharedCount("loopCntH") = 0;
    send("mom2", "milkAnim");
    playEffects("milk");
}

void Step3_Cradlewee1::wantCombServed() {
    // The table and the brother are hidden for the combing; combDone shows the table and gives him
    // his pose back.
    show("table1", false);
    send("rufo", "blank");
    send("mom2", "normal");
    send("nuvi", "combAnim");
}

} // namespace cw::cradlewee1
