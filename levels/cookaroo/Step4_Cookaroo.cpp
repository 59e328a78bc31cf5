/*
 * Runs the level as a chain of wishes in which serving one starts a pose, and the callback at the
 * pose's end posts the next. The tables tie each wish to its hint hand, the zones it opens and the
 * prop that serves it, so wishOpened, actProp and returned can work from the wish and the carried
 * copy alone. Props either come from the kit's own pick or are lifted directly by a tap; the
 * cupboard, mobile and music box are served by the tap itself. The chain has no step counter: the
 * label a clip stands on, or the callback reached, decides what follows. A new step therefore
 * needs its drop or tap row, its offer and a callback that posts the wish after it.
 */
#include "Step4_Cookaroo.hpp"

#include "KitchenKit.hpp"

#include "sound/SoundController_Cookaroo.hpp"

namespace cw::cookaroo {
namespace {

using S = CookarooSounds;

CueTable level4Cues() {
    CueTable cues = kitchenCues();
    cues.add(talkCues(false, true));
    // Some of these sounds outlast the reaction that starts them: toyMovSound begins with the
    // mobile and is stopped only when the music box is tapped.
    cues.add({
        {"sobRufo", play(S::SOUND_RUFOSOBBING)},
        {"cryRufo", play(S::SOUND_RUFOCRY)},
        {"cryRufo1", play(S::SOUND_RUFOCRY)},
        {"laughRufo", play(S::SOUND_RUFOLAUGH)},
        {"toyMovSound", play(S::SOUND_TOYMOVE)},
        {"toyMovSoundStop", stop(S::SOUND_TOYMOVE)},
        {"musicBoxSound", play(S::SOUND_MUSICBOX)},
        {"musicBoxSoundStop", stop(S::SOUND_MUSICBOX)},
        {"mamamamaSound", play(S::SOUND_MAMAMAMA)},
        {"noRufoSay", play(S::SOUND_RUFONO)},
        {"doorOpen", play(S::SOUND_DOOROPEN)},
        {"doorClose", play(S::SOUND_DOORCLOSE)},
        {"dustbinSound", play(S::SOUND_DUSTBIN)},
        {"nuviNiceSay", play(S::SOUND_NUVINICE)},
        {"nuviKissSound", play(S::SOUND_NUVIKISS)},
        {"nuviNoSay", play(S::SOUND_NUVINO)},
    });
    return cues;
}

// The copies of the kit pick: what hides while each is carried, what its pick opens for its wish, and
// what the end of a wrong drop's glide restores.
struct KitCopy {
    // The clip in the hand; actProp and returned find their row by asking whether it is carried.
    const char* copy;
    // The hands and zones change only while this wish is open; the hiding and showing happen under
    // any wish.
    const char* wish;
    const char* hides; // the part that hides instead of the tapped zone; empty: the home itself
    const char* handAtPick;
    const char* zoneOff;   // closed at the pick, open again after a wrong drop
    const char* zoneOn;    // opened at the pick, closed again after a wrong drop
    const char* handAfter; // the hint hand after a wrong drop
};
// The optional columns are tested by their first character, so an unused one must be "" and never
// null. The bed sheet's row opens no zone at the pick because wishOpened has already opened its
// target, hitBedSheetRufo, along with the wish.
constexpr KitCopy KIT_COPIES[] = {
    {"DpowderBttl", "wantPowderBox", "", "dipperLbl", "", "hitDipperPlace", "powderLbl"},
    {"DhitCupDipperMc", "wantCupDipper", "cupBoradMc.dipperMc", "dipperLbl", "hitCupDipperMc",
     "hitDipperPlace", "dipperInsideLbl"},
    {"DhitSleepCloth", "wantSleepCloth", "cupBoradMc.sleepCloth", "rufoDressLbl", "hitSleepCloth",
     "hitShirtPlace", "sleepClothLbl"},
    {"DhitBedSheetPlace", "wantBedSheet", "cupBoradMc.bedSheetMc", "rufo1Lbl", "hitBedSheetPlace", "",
     "bedSheetLbl"},
    {"DhitRufoToy", "wantRufoToy", "toy12", "inCribDallLbl", "hitRufoToy", "hitCribDollLbl", "rufoToyLbl"},
};

LevelConstants level4() {
    LevelConstants c = kitchenConstants(4, 8, 8, 10);
    c.askers = {kitchenHeroine("baby1")};
    c.winClip = "baby1";
    c.hidesMouse = true;
    // Apart from bagMc, each of these has a row in KIT_COPIES under its own name with a leading D.
    c.pickables = {"hitBedSheetPlace", "bagMc",         "powderBttl",
                   "hitCupDipperMc",   "hitSleepCloth", "hitRufoToy"};
    // These are the copies that lift() puts in the hand. They have no home to glide back to, so
    // they have no row in KIT_COPIES either.
    c.noReturn = {"DrufoDress", "Drufo", "Ddipper"};
    c.blanked = {"rufo1"};
    c.zones = {"hitBaby1Place",  "hitRufo1Place", "hitCupBorardPlace", "hitBedSheetPlace", "hitBedSheetRufo",
               "hitCribPlace",   "hitBaby2Place", "hitBasketPlace",    "hitDipperPlace",   "hitDustbinPlace",
               "hitCupDipperMc", "hitSleepCloth", "hitShirtPlace",     "hitMobileToy",     "hitMusicToyPlace",
               "hitBodyPlace",   "hitRufoToy",    "hitCribDollLbl"};
    c.cues = level4Cues();
    // The driver keeps the popup's Next button on its ready frame.
    c.popup = cookarooKit().popup;
    c.popup->nextReadyLabel = "unlocked";
    return c;
}

} // namespace

Step4_Cookaroo::Step4_Cookaroo() : BubbleLevel(cookarooKit(), level4()) {
    // Every served drop also sets the counter back.
    auto drop = [this](const char* copy, const char* wish, const char* zone, std::function<void()> then) {
        addDrop(kitchen::countingAfresh(
            loopCntH, {.copy = copy, .asker = "H", .wish = wish, .target = zone, .then = std::move(then)}));
    };
    // The label sent here picks the next wish: lookAtDustBinDone reads lookAtDustBin1 and posts
    // wantRufo. A changed label would leave the chain standing.
    drop("DrufoDress", "wantRufoCloth", "hitBasketPlace", [this] {
        mc("basketMc").gotoAndStop(2);
        send("baby1", "lookAtDustBin1");
    });
    drop("Drufo", "wantRufo", "hitRufo1Place", [this] {
        send("baby1", "lookAtCribCode1");
        send("rufo1", "normal2");
    });
    drop("Ddipper", "removeDipper", "hitDustbinPlace", [this] { dipperThrownAway(); });
    drop("DpowderBttl", "wantPowderBox", "hitDipperPlace", [this] {
        send("baby1", "lookAtRufo");
        send("rufo1", "powderAnim");
    });
    drop("DhitCupDipperMc", "wantCupDipper", "hitDipperPlace", [this] {
        send("rufo1", "normal2");
        send("baby1", "sayNice");
    });
    drop("DhitSleepCloth", "wantSleepCloth", "hitShirtPlace", [this] {
        send("rufo1", "normalAllCloth");
        send("baby1", "lookAtCribCode2");
    });
    drop("DhitBedSheetPlace", "wantBedSheet", "hitBedSheetRufo", [this] { bedSheetOn(); });
    // The doll in the crib was hidden at set-up and appears only now, standing in for toy12, which
    // was hidden at the pick.
    drop("DhitRufoToy", "wantRufoToy", "hitCribDollLbl", [this] {
        show("rufo1.doll", true);
        send("baby1", "sweetDreamSay");
    });
    pickRows();
}

// The brother's clothes, the brother and the dipper lifted; the cupboard, the mobile and the music box
// tapped, in the order of the chain.
void Step4_Cookaroo::pickRows() {
    // Two rows share the name rufo and are told apart by the open wish: the first tap takes the
    // clothes, a later one the brother. The rows with a when only lift a copy, and its drop serves
    // the wish; the rows with an asker and a wish are served by the tap.
    addPicks({
        {.name = "rufo", .when = whileOpen("H", "wantRufoCloth"), .tap = [this] { rufoClothTaken(); }},
        {.name = "rufo", .when = whileOpen("H", "wantRufo"), .tap = [this] { rufoTaken(); }},
        {.name = "hitDipperPlace", .when = whileOpen("H", "removeDipper"), .tap = [this] { dipperTaken(); }},
        {.name = "hitCupBorardPlace",
         .asker = "H",
         .wish = "wantCupboard",
         .tap = [this] { cupboardOpened(); }},
        {.name = "hitMobileToy", .asker = "H", .wish = "wantMobileToy", .tap = [this] { mobileToyPlayed(); }},
        {.name = "hitMusicToyPlace",
         .asker = "H",
         .wish = "wantMosicToy",
         .tap = [this] { musicBoxPlayed(); }},
    });
}

// Set-up.

void Step4_Cookaroo::levelSetScreen() {
    input("baby1", true);
    send("baby1", "normal");
    input("powderBttl", false);
    show("rufo1.doll", false);
}

void Step4_Cookaroo::decideFirstAction() {
    postWish("wantRufoCloth", Place::Right);
}

// Without a place the bubble stays where this level last put it. For example, wantRufoCloth sets
// it right, and wantRufo, removeDipper and wantPowderBox keep it there until powderAnimDone moves
// it left.
void Step4_Cookaroo::postWish(const std::string& wish, std::optional<Place> place) {
    if (place == Place::Right) kitchen::placeBubble(*this, "bubbleH", 1, 1, 392, 135);
    if (place == Place::Left) kitchen::placeBubble(*this, "bubbleH", -1, 1, 292, 125);
    post(asker("H"), wish);
}

// Opening a wish: the hint hand and the zone or prop it needs.
void Step4_Cookaroo::wishOpened(Asker& a) {
    struct Offer {
        const char* wish;
        const char* hand;
        std::initializer_list<const char*> opens;
    };
    // The first two wishes open no zone, as their taps on rufo are held back by whileOpen instead.
    // hitDipperPlace has two uses: here it is opened to be tapped, and later actProp opens it as
    // the drop target for the powder and the fresh diaper.
    static const Offer offers[] = {
        {"wantRufoCloth", "rufoLbl", {}},
        {"wantRufo", "rufoLbl", {}},
        {"removeDipper", "dipperLbl", {"hitDipperPlace"}},
        {"wantPowderBox", "powderLbl", {"powderBttl"}},
        {"wantCupboard", "cupBoradLbl", {"hitCupBorardPlace"}},
        {"wantCupDipper", "dipperInsideLbl", {"hitCupDipperMc"}},
        {"wantSleepCloth", "sleepClothLbl", {"hitSleepCloth"}},
        {"wantBedSheet", "bedSheetLbl", {"hitBedSheetPlace", "hitBedSheetRufo"}},
        {"wantRufoToy", "rufoToyLbl", {"hitRufoToy"}},
        {"wantMobileToy", "mobileToyLbl", {"hitMobileToy"}},
        {"wantMosicToy", "musicBoxLbl", {"hitMusicToyPlace"}},
    };
    for (const Offer& o : offers) {
        if (a.nextAction() != o.wish) continue;
        pointHand(o.hand);
        for (const char* zone : o.opens)
            input(zone, true);
    }
}

// With the fresh diaper in hand, the one in the cupboard hides. If wantCupDipper is open, the hand
// also moves to dipperLbl, hitCupDipperMc closes and hitDipperPlace opens. Under another wish only
// the hiding happens, so the hint for the open wish stays right.
void Step4_Cookaroo::actProp() {
    const Asker& h = asker("H");
    for (const KitCopy& k : KIT_COPIES) {
        if (!carries(k.copy)) continue;
        if (*k.hides) show(k.hides, false);
        if (!wants(h, k.wish)) continue;
        pointHand(k.handAtPick);
        if (*k.zoneOff) input(k.zoneOff, false);
        if (*k.zoneOn) input(k.zoneOn, true);
    }
}

// The mirror of actProp, row by row, so a new column must be handled in both. It finds the row by
// the carried copy and thus relies on the copy still counting as carried when the glide ends.
void Step4_Cookaroo::returned() {
    const Asker& h = asker("H");
    for (const KitCopy& k : KIT_COPIES) {
        if (!carries(k.copy)) continue;
        if (*k.hides) show(k.hides, true);
        if (!wants(h, k.wish)) continue;
        pointHand(k.handAfter);
        if (*k.zoneOff) input(k.zoneOff, true);
        if (*k.zoneOn) input(k.zoneOn, false);
    }
}

// Taps.

// A direct pick: the copy on its frame 1 follows the pointer, without a cue and without a home.
void Step4_Cookaroo::lift(const std::string& copy, const std::string& hand, const std::string& zone) {
    carry(copy);
    mc(copy).gotoAndStop(1);
    pointHand(hand);
    input(zone, true);
}

// The picks' reactions.

void Step4_Cookaroo::rufoClothTaken() {
    lift("DrufoDress", "basketLbl", "hitBasketPlace");
    send("rufo", "normal1");
    send("baby1", "normal");
}

// The brother is two clips: rufo goes blank while the copy is carried, and the drop brings up
// rufo1 in the crib with normal2.
void Step4_Cookaroo::rufoTaken() {
    lift("Drufo", "rufo1Lbl", "hitRufo1Place");
    send("rufo", "blank");
}

void Step4_Cookaroo::dipperTaken() {
    // The zone closes at once, so it cannot be tapped again while the diaper is carried to the
    // dustbin.
    input("hitDipperPlace", false);
    lift("Ddipper", "dustBinLbl", "hitDustbinPlace");
    send("rufo1", "normalWthCloth");
}

// A served tap: the zone tapped closes, the counter goes back.
void Step4_Cookaroo::tapServed(const std::string& zone) {
    input(zone, false);
    loopCntH = 0;
}

// The one tap that posts the next wish itself, without waiting for a pose to end. The cupboard
// stays on frame 2 while the diaper, the sleep suit and the bed sheet are taken from it, and
// bedSheetOn shuts it.
void Step4_Cookaroo::cupboardOpened() {
    tapServed("hitCupBorardPlace");
    playEffects("doorOpen");
    mc("cupBoradMc").gotoAndStop(2);
    send("baby1", "normal");
    postWish("wantCupDipper", Place::Right);
}

// The laugh started here runs on through the heroine's look and kiss until kissToRufoDone stops
// it.
void Step4_Cookaroo::mobileToyPlayed() {
    tapServed("hitMobileToy");
    playEffects("toyMovSound");
    mc("rufo1.mobileToyMc").gotoAndPlay(2);
    send("rufo1", "laughToy");
    playEffects("laughRufo");
    send("baby1", "lookAtRufoCrib");
}

void Step4_Cookaroo::musicBoxPlayed() {
    tapServed("hitMusicToyPlace");
    playEffects("toyMovSoundStop");
    playEffects("musicBoxSound");
    mc("rufo1.musicBox").gotoAndStop(2);
    allowPicks(false); // nothing more to pick
    send("baby1", "lookAtRufo");
    send("rufo1", "sleepingAnim");
}

// Clip callbacks.

void Step4_Cookaroo::lookAtDustBinDone() {
    // Two poses end here, so the label is read before send changes it. lookAtDustBin1, from the
    // clothes, leads to wantRufo; lookAtDustBin2, from the diaper, leads to wantPowderBox; any
    // other label does nothing.
    const std::string label = mc("baby1").currentLabel();
    if (label == "lookAtDustBin1") {
        send("baby1", "normal");
        postWish("wantRufo");
    } else if (label == "lookAtDustBin2") {
        send("baby1", "normal");
        postWish("wantPowderBox");
    }
}

void Step4_Cookaroo::lookAtCribCodeDone() {
    // Shared in the same way: lookAtCribCode1 follows the brother's drop and leads to
    // removeDipper, lookAtCribCode2 follows the sleep suit and leads to wantBedSheet.
    const std::string label = mc("baby1").currentLabel();
    if (label == "lookAtCribCode1") {
        send("baby1", "normal");
        postWish("removeDipper");
    } else if (label == "lookAtCribCode2") {
        send("baby1", "normal");
        postWish("wantBedSheet");
    }
}

// Only resets the bin. The chain moves on through the heroine's pose, which dipperThrownAway
// starts alongside this animation.
void Step4_Cookaroo::dropDippeAnimDone() {
    mc("dustBinMc").gotoAndStop(1);
}

// The bottle was hidden when its copy was picked, so it is shown again here, but closed because
// its wish is over.
void Step4_Cookaroo::powderAnimDone() {
    send("baby1", "normal");
    show("powderBttl", true);
    input("powderBttl", false);
    postWish("wantCupboard", Place::Left);
}

void Step4_Cookaroo::sayNiceDone() {
    kitchen::placeBubble(*this, "bubbleH", -1, 1, 292, 125);
    send("baby1", "normal");
    postWish("wantSleepCloth");
}

void Step4_Cookaroo::mamaSayDone() {
    send("rufo1", "normal1");
    send("baby1", "normal");
    postWish("wantRufoToy", Place::Left);
}

// The doll's step takes two poses: the heroine's words lead to the brother's noSay, and only
// noSayDone posts the next wish.
void Step4_Cookaroo::sweetDreamSayDone() {
    send("baby1", "lookAtRufo");
    send("rufo1", "noSay");
}

void Step4_Cookaroo::noSayDone() {
    send("rufo1", "normal");
    send("baby1", "normal");
    postWish("wantMobileToy", Place::Right);
}

void Step4_Cookaroo::lookAtRufoCribDone() {
    send("baby1", "kissToRufo");
}

void Step4_Cookaroo::kissToRufoDone() {
    playEffects("stopLaugh");
    stopEffect(S::SOUND_RUFOLAUGH);
    send("baby1", "normal");
    send("rufo1", "normal");
    postWish("wantMosicToy");
}

// The end of the chain: no wish is posted, and lastWishServed closes the level's run after the bar
// is set to 100.
void Step4_Cookaroo::sleepingAnimDone() {
    send("rufo1", "sleepAnim");
    send("baby1", "endLaugh");
    playEffects("laugh");
    startHappy();
    setBar(100);
    lastWishServed();
}

// Two clips start together, but only the heroine's pose carries the chain on, through
// lookAtDustBinDone.
void Step4_Cookaroo::dipperThrownAway() {
    send("baby1", "lookAtDustBin2");
    playEffects("dustbinSound");
    send("dustBinMc", "dropDippeAnim");
}

// The sheet is the last thing taken from the cupboard, so its door closes here. The brother's
// mamaSay then leads to mamaSayDone and the wish for the doll.
void Step4_Cookaroo::bedSheetOn() {
    playEffects("doorClose");
    mc("cupBoradMc").gotoAndStop(1);
    send("baby1", "lookAtRufo");
    send("rufo1", "mamaSay");
}

} // namespace cw::cookaroo
