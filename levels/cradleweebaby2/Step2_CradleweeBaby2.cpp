/*
 * Runs the changing-table level from rows of rules: the constructor hands the base its constants,
 * then registers drops, taps and picks, whose gates test the wish now open for asker H (Nuvi) or M
 * (Rufo). A pick puts a labelled copy in the hand, a drop or tap plays a reaction, and the clips
 * call back as their scenes end to open the next wish. The close-up's rubbing and oil spreading
 * have no rows and are counted from pointer moves instead. Flags such as dressOff, isNappy and
 * isDress hold what Rufo wears, and are painted onto him again on every frame because a new pose
 * does not remember it.
 */
#include "Step2_CradleweeBaby2.hpp"

#include "episode/EpisodeStatics.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/services/Services.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace cw::cradleweebaby2 {

namespace {

using S = CradleweeBaby2Sounds;

constexpr const char* TRAY = "zoomBaby.panel.panel.";
constexpr const char* ZOOM_RUFO = "zoomBaby.rufo.";

LevelConstants level2() {
    LevelConstants c = CradleweeBaby2Level::constants(2, 10, "nuvi");
    c.barStep = 3;
    c.askers = {CradleweeBaby2Level::heroine(60)};
    // Rufo's moods climb from "normal" to "tense" to "cry" and then go back to "tense", so left
    // alone he swings between the last two. The reactions send him "normal", which puts him at the
    // foot of the ladder again.
    c.askers.push_back(AskerRow{
        .suffix = "M",
        .bubble = "mhint",
        .clip = "rufo",
        .tick = "charReaction",
        .period = 60,
        .ladder = {to(exact("normal"), "tense", "rufoSob", When::Called),
                   to(exact("tense"), "cry", "rufoCry", When::Called), to(exact("cry"), "tense", "rufoSob"),
                   nextFrame(contains("Expnormal"), "", When::Called), nextFrame(contains("Exptense")),
                   prevFrame(contains("Expsobbing"))},
        .bubbleDelay = 30,
        .runs = TickRuns::EveryFrame,
        .costsBar = false});
    // Each of these zones is switched on by the step that needs it, for example hitnappy in
    // wantsTheNappyOff() and hitcap in clothesTaken(). hitbody is not listed, since the first wish
    // already has the player lift the dress there.
    c.zones = {"hitnappy", "hitcap", "hitlegs", "hitrufo", "hitnuvidrop"};
    // The smoke is shown once the old nappy is lifted, the folds and the patch once Rufo is
    // wrapped.
    c.hidden = {"rufo.flower",  "rufo.smoke",      "rufo.rfold", "rufo.lfold",
                "rufo.legfold", "rufo.floweranim", "rufo.bpatch"};
    // playEffects() takes these names while stopEffect() takes the sound itself: the phone starts
    // as "ring" in nappyBinned() and is stopped as SOUND_MRING when the mobile reaches Nuvi.
    c.cues.add({{"openDoor", play(S::SOUND_OPENDOOR)},
                {"dustbin", play(S::SOUND_DUSTBIN)},
                {"pigFlying", play(S::SOUND_PIGFLYING)},
                {"lotion", play(S::SOUND_OILDROP)},
                {"rightSelect", play(S::SOUND_RIGHTSELECTION)},
                {"waterSound", play(S::SOUND_WATERSOUND)},
                {"rubberToy", play(S::SOUND_RUBBERTOY)},
                {"rufoDrink", play(S::SOUND_RUFODRINK)},
                {"massage", play(S::SOUND_MASSAGE)},
                {"change", play(S::SOUND_PLEASECHANGE)},
                {"ring", play(S::SOUND_MRING)}});
    return c;
}

// Bare part names, because two Rufos use them: the one on the table through UPPER_PATHS and the
// one in the close-up through clearCloseUp().
const char* const UPPER[] = {"body", "arm1", "arm2", "shoulder1", "shoulder2"};

// The paths of Rufo's limbs and body, and the labels they are sent to, made once: he is dressed again
// on every frame.
template <class Names> std::vector<std::string> inRufo(const Names& names) {
    std::vector<std::string> paths;
    for (const char* name : names)
        paths.push_back(std::string("rufo.rufo.") + name);
    return paths;
}
const std::vector<std::string> UPPER_PATHS = inRufo(UPPER);
// The list type is spelled out because a template parameter cannot be deduced from bare braces.
const std::vector<std::string> LOWER_PATHS =
    inRufo(std::initializer_list<const char*>{"leg1", "leg2", "thigh2", "thigh1"});
const std::string NAPPY_PATH = "rufo.rufo.nappy";
const std::string BLANK = "blank", DRESS = "dress";
// Spots and layers are two sets of six. A spot takes a drop of lotion; the layer at index i is
// then spread by moving over zone hitS(i+1), so the order of LAYERS must follow the numbering of
// the zones.
const char* const SPOTS[] = {"oilAct.o1", "oilAct.o2", "oilAct.o3", "oilAct.o4", "oilAct1.o5", "oilAct1.o6"};
const char* const LAYERS[] = {"oilAct.o11", "oilAct.o22",  "oilAct.o33",
                              "oilAct.o44", "oilAct1.o55", "oilAct1.o66"};

} // namespace

Step2_CradleweeBaby2::Step2_CradleweeBaby2() : CradleweeBaby2Level(level2()) {
    drops();
    taps();
    picks();
}

// zoomBaby has to stand on "blank" here, because the tap that opens the close-up is accepted only
// on that label.
void Step2_CradleweeBaby2::levelSetInitState() {
    for (const char* name : {"nuvi1", "rattle1", "zoomBaby", "milk"})
        send(name, "blank");
    setCurrentBaby("nuvi");
    SetHand();
    showHint("h_dress");
    setHintPos(235, 205); // over Nuvi, its tail on her
}

// False while the panel is absent as well as while it is still moving, so nothing can be lifted
// from the tray before it has settled on "activity".
bool Step2_CradleweeBaby2::panelReady() const {
    auto* panel = findClip("zoomBaby.panel");
    return panel && panel->currentLabel() == "activity";
}

// Jumps the bubble straight to "end", which rubs() and some of the tray gates wait for, so the
// wish can be acted on even when the bubble is hidden. An empty `visible` leaves it as it was: the
// lotion wish passes std::nullopt, the tissue wish passes false.
void Step2_CradleweeBaby2::openAt(const std::string& wish, std::optional<bool> visible) {
    Asker& a = nuvi();
    post(a, wish);
    cancelBubble(a);
    send("hint.hint", wish);
    auto& bubble = clip("hint");
    if (visible) bubble.visible = *visible;
    if (bubble.currentLabel() != "end") bubble.gotoAndStop("end");
}

// Replaces the whole filter list, so switching the glow off also drops other filters on the
// object. A path that finds nothing is ignored.
void Step2_CradleweeBaby2::glow(const std::string& path, bool on) {
    if (auto* o = find(path))
        o->filters = on ? std::vector<rt::GlowFilter>{gf()} : std::vector<rt::GlowFilter>{};
}

// Rufo's clothes as the flags say, on the table and on every new pose.
void Step2_CradleweeBaby2::removeDress() {
    for (const auto& path : UPPER_PATHS)
        send(path, BLANK);
}

// The dress covers the nappy, so the nappy goes blank as the upper parts take the "dress" label
// and the legs frame 2.
void Step2_CradleweeBaby2::setDressVisiblity() {
    send(NAPPY_PATH, BLANK);
    for (const auto& path : UPPER_PATHS)
        send(path, DRESS);
    for (const auto& path : LOWER_PATHS)
        send(path, 2);
}

// The order matters, since later lines paint over earlier ones. dressOff stays true for good, so
// its blanking must come before isDress puts the clean clothes on, and isDress must follow isNappy
// to hide the nappy beneath. A pose without the inner Rufo clip is skipped.
void Step2_CradleweeBaby2::setRufoDressVisiblity() {
    if (!findClip("rufo.rufo")) return;
    if (dressOff) removeDress();
    if (isNappy) send(NAPPY_PATH, nappyType);
    if (isDress) setDressVisiblity();
    if (isCap) send("rufo.rufo.face", 2);
    // The mittens send the face to frame 2 as the cap does; the cap is already on by then, because
    // its wish comes before the draw of mittens and socks.
    if (isMittons) {
        send("rufo.rufo.face", 2);
        send("rufo.rufo.palm1", 2);
        send("rufo.rufo.palm2", 2);
    }
    if (isSocks) {
        send("rufo.rufo.foot1", 2);
        send("rufo.rufo.foot2", 2);
    }
}

// An empty draw leaves Rufo's bubble as it is. capOn() makes the first draw and clothesPutOn() the
// second.
void Step2_CradleweeBaby2::drawClothesWish() {
    const std::string wish = draw(clothesLeft);
    if (wish.empty()) return;
    showHint(asker("M"), wish);
    setHintPos(asker("M"), 535, 257);
}

// Say the socks are drawn first: socksOn() brings clothesOn to 1 and a second draw follows;
// mittensOn() then brings it to 2, the list is cleared and the first toy is asked for.
void Step2_CradleweeBaby2::clothesPutOn() {
    ++clothesOn;
    send("rufo", "normal");
    if (clothesOn >= 2) {
        clothesLeft.clear();
        getOrder();
    } else {
        drawClothesWish();
    }
}

// Toys are listed by bare name and the prefix makes the wish, so "rattle" becomes "h_rattle", the
// wish its tap row waits for.
void Step2_CradleweeBaby2::getOrder() {
    const std::string toy = draw(actArray);
    if (toy.empty()) return;
    showHint(asker("M"), "h_" + toy);
    setHintPos(asker("M"), 549, 256);
}

// Called as a toy's scene ends. The first toy makes the count 1 and keeps the list; the second
// makes it 2 and empties it, so a later getOrder() finds nothing to ask for.
void Step2_CradleweeBaby2::checkComplete() {
    ++totalToyCount;
    send("rufo", "normal");
    if (totalToyCount >= 2) actArray.clear();
}

// Puts an item in the hand without a pick, for items that appear in the middle of a scene. The
// copy's x and y are in its parent's space, so the pointer is converted first; otherwise the copy
// would show away from the pointer until moved.
void Step2_CradleweeBaby2::carryItem(const std::string& label) {
    send("Dobject", label);
    carry("Dobject");
    auto& copy = clip("Dobject");
    copy.visible = true;
    const rt::Point p = pointer();
    if (auto* space = copy.parent()) {
        const rt::Point local = space->globalToLocal(p);
        copy.x = local.x;
        copy.y = local.y;
    }
}

// The dipped sponge takes the wish on from h_sponge to h_cottonrubbing, which rubs() checks before
// it counts a move. The bubble is shown again here, having been hidden when the bowl was tapped.
void Step2_CradleweeBaby2::attachSponge() {
    restartWait(nuvi());
    carryItem("drag_sponge");
    openAt("h_cottonrubbing", true);
    setHintPos(200, 205); // over Nuvi at Rufo's side in the close-up
}

// Hands over the next drop of lotion until condCount, raised by oilDropped(), reaches 6, one for
// each entry in SPOTS. After the sixth the call does nothing.
void Step2_CradleweeBaby2::attachCond() {
    if (condCount >= 6) return;
    winPose(true);
    carryItem("drag_lotion");
    clip("bighand").visible = false;
    if (rt::services().cursor) rt::services().cursor->hide();
}

// Does nothing unless the new-nappy wish is already open, so panelOpened() must open that wish
// before calling it.
void Step2_CradleweeBaby2::rufoActivity() {
    if (hintLabel() != "h_newnappy") return;
    playEffects("rightSelect");
    for (const char* n : {"n1", "n2", "n3"})
        glow(std::string(TRAY) + n, true);
}

// Resets the close-up's Rufo and hides its effect layers. With `withNappy` the chosen nappy stays
// on and the smoke is hidden too; without it, or before one has been chosen, the nappy is blank. A
// pose with no nappy clip is left untouched.
void Step2_CradleweeBaby2::clearCloseUp(bool withNappy) {
    const std::string body = std::string(ZOOM_RUFO) + "rufo.";
    if (!findClip(body + "nappy")) return;
    for (const char* part : UPPER)
        send(body + part, "blank");
    if (withNappy && !nappyType.empty())
        send(body + "nappy", nappyType);
    else
        send(body + "nappy", "blank");
    for (const char* layer : {"powdersponge", "floweranim", "floweranim1", "powderanim", "oilAct", "oilAct1"})
        if (auto* o = find(std::string(ZOOM_RUFO) + layer)) o->visible = false;
    if (withNappy)
        if (auto* smoke = find(std::string(ZOOM_RUFO) + "smoke")) smoke->visible = false;
}

// Most items share the one drag clip Dobject, so a row tells them apart by the copy's label. Dnuvi
// is a clip of its own and needs no label.
void Step2_CradleweeBaby2::drops() {
    addDrop(
        guardedDrop("Dobject", "drag_dress", "H", "h_dress", "bucket", [this] { dressOffInTheBucket(); }));
    // Frame 3 is the open bin, set by onMove() as the pointer passes over hitdustbin, so a nappy
    // released over a bin still shut is not accepted.
    DropRule nappy{
        .copy = "Dobject", .asker = "H", .wish = "h_nappy", .target = "dustbin.hitdustbin", .then = [this] {
            nappyInTheBin();
        }};
    nappy.copyLabel = "drag_nappy";
    nappy.atOpenBubble = false;
    nappy.disablesTarget = false;
    nappy.when = [this] { return clip("dustbin").currentFrame() == 3; }; // only into the open bin
    addDrop(nappy);
    addDrop(guardedDrop("Dobject", "drag_mobile", "H", "h_mobile", "nuvi.hitnuvi", [this] {
        send("nuvi", "mobile");
        stopEffect(S::SOUND_MRING);
    }));
    // hitrufo was switched off when the new nappy went on; milkTaken() switches it on again before
    // this drop can land.
    addDrop(guardedDrop("Dobject", "drag_milk", "H", "h_milk", "hitrufo", [this] { milkGiven(); }));
    addDrop(guardedDrop("Dobject", "drag_shirt", "M", "h_shirt", "hitbody", [this] { shirtOn(); }));
    addDrop(guardedDrop("Dobject", "drag_cap", "M", "h_cap", "hitcap", [this] { capOn(); }));
    addDrop(guardedDrop("Dobject", "drag_mittons", "M", "h_mittons", "hitbody", [this] { mittensOn(); }));
    addDrop(guardedDrop("Dobject", "drag_socks", "M", "h_socks", "hitlegs", [this] { socksOn(); }));
    addDrop(guardedDrop(
        "Dobject", "drag_wrap", "H", "h_wrap", "rufo", [this] { rufoWrapped(); }, false));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_rufo1", "hitnuvidrop", [this] { nuviTakesCare(); }, true));
    // The close-up's drops on Rufo's thighs.
    const std::string thigh = "zoomBaby.hitthigh";
    addDrop(guardedDrop("Dobject", "drag_powder", "H", "h_powder", thigh, [this] { powderOnTheThigh(); }));
    addDrop(guardedDrop("Dobject", "drag_powdersponge", "H", "h_powdersponge", thigh,
                        [this] { spongeOnTheThigh(); }));
    for (const char* n : {"n1", "n2", "n3"})
        addDrop(guardedDrop("Dobject", n, "H", "h_newnappy", thigh, [this] { newNappyOn(); }));
    // The lotion: each drop oils the first fresh spot it lies over; the spot's drop clip hands it back.
    for (const char* spot : SPOTS) {
        const std::string path = std::string(ZOOM_RUFO) + spot;
        DropRule oil{.copy = "Dobject", .target = path, .then = [this, path] { oilDropped(path); }};
        oil.copyLabel = "drag_lotion";
        // Frame 1 marks a fresh spot. oilDropped() plays the clip on from frame 2, so a second
        // drop there is refused while it is off frame 1, and the next fresh spot under the copy
        // can take it.
        oil.when = [this, path] {
            auto* s = findClip(path);
            return wishIs("h_lotion") && s && s->currentFrame() == 1;
        };
        oil.disablesTarget = false;
        addDrop(oil);
    }
}

void Step2_CradleweeBaby2::taps() {
    addTap({.name = "cupboard", .asker = "M", .wish = "h_cupboard", .then = [this] { cupboardOpened(); }});
    addTap({.name = "hitnuvi", .asker = "H", .wish = "h_nuvi", .then = [this] { nuviGoes(); }});
    addTap({.name = "ftoy", .asker = "M", .wish = "h_ftoy", .then = [this] { pigFlies(); }});
    addTap({.name = "rattle", .asker = "M", .wish = "h_rattle", .then = [this] { rattleShakes(); }});
    // The close-up's hidden wishes: no bubble shows them, the hint hand points.
    addTap({.name = "hitrufo",
            .asker = "H",
            .wish = "h_zoom",
            .then = [this] { closeUpOpens(); },
            .when = [this] { return clip("zoomBaby").currentLabel() == "blank"; },
            .atOpenBubble = false});
    addTap({.name = "bowl",
            .asker = "H",
            .wish = "h_sponge",
            .then = [this] { spongeDipped(); },
            .when =
                [this] {
                    // spongeDipped() plays the cotton on from frame 2, so a second tap on the bowl
                    // while it moves is refused.
                    auto* cotton = findClip(std::string(TRAY) + "bowl.cotton");
                    return cotton && cotton->currentFrame() == 1;
                },
            .atOpenBubble = false});
}

// What the open wishes let the player lift: Nuvi, Rufo's clothes and toys, and the close-up's items once
// its panel stands ready.
void Step2_CradleweeBaby2::picks() {
    // hitnuvi has two rows: the open wish decides whether a press lifts Nuvi herself or takes the
    // milk from her.
    addPicks({
        {.name = "hitnuvi", .when = whileOpen("H", "h_rufo1"), .tap = [this] { nuviLiftedToFeedRufo(); }},
        {.name = "hitnuvi", .when = whileOpen("H", "h_milk"), .tap = [this] { milkTaken(); }},
        {.name = "hitbody", .when = whileOpen("H", "h_dress"), .tap = [this] { dressTakenOff(); }},
        {.name = "hitnappy", .when = whileOpen("H", "h_nappy"), .tap = [this] { nappyTakenOff(); }},
        {.name = "mobile", .when = whileOpen("H", "h_mobile"), .tap = [this] { propTaken("mobile"); }},
        {.name = "wrap", .when = whileOpen("H", "h_wrap"), .tap = [this] { propTaken("wrap"); }},
        {.name = "shirt",
         .when = whileOpen("M", "h_shirt"),
         .tap = [this] { clothesTaken("shirt", "hitbody"); }},
        {.name = "mittons",
         .when = whileOpen("M", "h_mittons"),
         .tap = [this] { clothesTaken("mittons", "hitbody"); }},
        {.name = "cap", .when = whileOpen("M", "h_cap"), .tap = [this] { clothesTaken("cap", "hitcap"); }},
        {.name = "socks",
         .when = whileOpen("M", "h_socks"),
         .tap = [this] { clothesTaken("socks", "hitlegs"); }},
        {.name = "tissue", .when = onTray("h_tissue", true), .tap = [this] { trayItemTaken("tissue"); }},
        {.name = "cloth",
         .when =
             [this, ready = onTray("h_cloth", true)] {
                 // Frame 1 means the cloth still lies on the tray; trayItemTaken() sends it to
                 // frame 2, which shuts this gate until rubs() puts it back.
                 return ready() && clip(std::string(TRAY) + "cloth").currentFrame() == 1;
             },
         .tap = [this] { trayItemTaken("cloth"); }},
        {.name = "lotion", .when = onTray("h_lotion", false), .tap = [this] { lotionTaken(); }},
        {.name = "powder", .when = onTray("h_powder", true), .tap = [this] { trayPropTaken("powder"); }},
        {.name = "powdersponge",
         .when = onTray("h_powdersponge", false),
         .tap = [this] { trayPropTaken("powdersponge"); }},
    });
    for (const char* n : {"n1", "n2", "n3"})
        addPick({.name = n, .when = onTray("h_newnappy", false), .tap = [this, n] { newNappyTaken(n); }});
}

// The wish is captured by value because the gate is kept in a row and tested long after this call
// returns. Where `bubbleAtEnd` is false the position of the bubble is not looked at.
LevelKit::Gate Step2_CradleweeBaby2::onTray(const std::string& wish, bool bubbleAtEnd) {
    return [this, wish, bubbleAtEnd] {
        return (!bubbleAtEnd || clip("hint").currentLabel() == "end") && wishIs(wish) && panelReady();
    };
}

// Points the hint hand at the place where the carried item belongs. The zoom wish comes first
// because nothing is carried then, and the carrying test would otherwise leave it without a hand.
void Step2_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    if (wish == "h_zoom") {
        pointHand("hand_dress");
        return;
    }
    if (!carrying()) return;
    const std::string label = dragObject()->name == "Dnuvi" ? "Dnuvi" : dragObject()->currentLabel();
    auto* m = findClip("mhint.hint");
    const std::string rufoWish = m ? m->currentLabel() : std::string{};
    // Keyed by carried label and wish together, so an item whose wish is not the open one gets no
    // hand: "drag_milk" with "h_milk" points to "hand_milkdrop", with another wish to nothing.
    // Nuvi's wishes are looked up here, Rufo's in the second table.
    static const std::map<std::pair<std::string, std::string>, std::string> hands{
        {{"drag_dress", "h_dress"}, "hand_bucket"},
        {{"drag_nappy", "h_nappy"}, "hand_dustbin"},
        {{"drag_powdersponge", "h_powdersponge"}, "hand_nappy"},
        {{"drag_wrap", "h_wrap"}, "hand_dress"},
        {{"drag_powder", "h_powder"}, "hand_nappy"},
        {{"drag_milk", "h_milk"}, "hand_milkdrop"},
        {{"n1", "h_newnappy"}, "hand_nappy"},
        {{"n2", "h_newnappy"}, "hand_nappy"},
        {{"n3", "h_newnappy"}, "hand_nappy"},
        {{"Dnuvi", "h_rufo1"}, "hand_nuvidrop2"}};
    static const std::map<std::pair<std::string, std::string>, std::string> rufoHands{
        {{"drag_mittons", "h_mittons"}, "hand_dress"},
        {{"drag_cap", "h_cap"}, "hand_capdrop"},
        {{"drag_shirt", "h_shirt"}, "hand_dress"},
        {{"drag_socks", "h_socks"}, "hand_socks"}};
    if (auto it = hands.find({label, wish}); it != hands.end()) pointHand(it->second);
    if (auto it = rufoHands.find({label, rufoWish}); it != rufoHands.end()) pointHand(it->second);
    // This does more than point: holding the tissue moves the wish on from h_tissue to
    // h_tissuerub, and the cloth below does the same. Without it rubs() would not count the moves.
    if (label == "drag_tissue" && wish == "h_tissue") {
        pointHandNone();
        openAt("h_tissuerub", true);
        setHintPos(200, 205); // over Nuvi at Rufo's side in the close-up
    }
    if (label == "drag_cloth" && wish == "h_cloth") openAt("h_clothrub", true);
}

// The rubs of the close-up and the oil spreading, counted by pointer moves over their zones: gestures
// counted over moves, which no row says, so they complete their wishes themselves.
void Step2_CradleweeBaby2::rubs() {
    const std::string zr = ZOOM_RUFO;
    const bool onThigh = pointerOver("zoomBaby.hitthigh");
    // Closes one rub and opens the next wish. openAt() comes last, because the "blank" sent to
    // hint.hint would wipe out the label it sets.
    const auto done = [this](const std::string& next, std::optional<bool> visible) {
        rubMoves = 0;
        removeDragObject();
        send("hint.hint", "blank");
        resetHint();
        playEffects("rightSelect");
        openAt(next, visible);
    };
    if (carries("Dobject") && onThigh) {
        const std::string label = dragObject()->currentLabel();
        auto& smoke = clip(zr + "smoke");
        auto& water = clip(zr + "water");
        if (label == "drag_tissue" && wishIs("h_tissuerub")) {
            // From an alpha of 1 the fifth move takes the smoke to 0, which passes the 0.85 test;
            // it is then set back to 0.85, so the tissue barely thins it and the sponge is what
            // clears it.
            if (++rubMoves == 5) smoke.alpha -= 1;
            if (smoke.alpha <= 0.85 && completeWish(nuvi(), "h_tissuerub")) {
                smoke.alpha = 0.85;
                zone("hitrufo", false);
                done("h_sponge", false);
                glow(std::string(TRAY) + "bowl", true);
            }
        } else if (label == "drag_sponge" && wishIs("h_cottonrubbing")) {
            // Twenty moves add a full step of water. Starting from alpha 0, the twentieth brings
            // it to 1 and ends the rub; the counter restarts so that a further twenty would count
            // again.
            if (++rubMoves == 20) {
                water.alpha += 1;
                rubMoves = 0;
            }
            if (water.alpha >= 1 && completeWish(nuvi(), "h_cottonrubbing")) {
                water.alpha = 1;
                smoke.alpha = 0;
                done("h_cloth", false);
                glow(std::string(TRAY) + "cloth", true);
            }
        } else if (label == "drag_cloth" && wishIs("h_clothrub")) {
            // The tenth move takes the water from 1 to 0. No wish is opened here as the other rubs
            // do; the panel plays "return", and panelOpened() opens the wish for the next item.
            if (++rubMoves == 10) water.alpha -= 1;
            if (water.alpha <= 0 && completeWish(nuvi(), "h_clothrub")) {
                rubMoves = 0;
                removeDragObject();
                send("hint.hint", "blank");
                resetHint();
                clip(zr + "floweranim1").visible = true;
                send(std::string(TRAY) + "cloth", 1);
                clip("zoomBaby.panel").gotoAndPlay("return");
            }
        }
        return;
    }
    // Oil is spread with the bare hand: a carried copy, another wish or a bubble not yet on "end"
    // stops here.
    if (carrying() || clip("hint").currentLabel() != "end" || !wishIs("h_moveoilhand")) return;
    send(zr + "oilAct", "spreadoil");
    send(zr + "oilAct1", "spreadoil");
    bool all = true;
    for (int i = 0; i < 6; ++i) {
        auto& layer = clip(zr + LAYERS[i]);
        const std::string hit = "hitS" + std::to_string(i + 1);
        if (pointerOver(hit) && layer.currentLabel() != "end") {
            // A move over a zone advances its layer by five frames, held at the last one: a layer
            // of 12 frames goes 1, 6, 11, 12. On "end" its zone is switched off.
            layer.gotoAndStop(std::min(layer.totalFrames(), layer.currentFrame() + 5));
            if (layer.currentLabel() == "end") zone(hit, false);
        }
        // Tested after the advance, so the move that finishes the last layer also completes the
        // wish.
        all = all && layer.currentLabel() == "end";
    }
    if (!all || !completeWish(nuvi(), "h_moveoilhand")) return;
    for (const char* l : LAYERS)
        clip(zr + l).visible = false;
    send("zoomBaby.rufo", "normal");
    for (const char* part : {"arm1", "arm2", "body", "shoulder1", "shoulder2", "nappy"})
        send(zr + "rufo." + part, "blank");
    resetHint();
    openAt("h_powder", false);
    glow(std::string(TRAY) + "powder", true);
    playEffects("rightSelect");
}

// Opens the bin from frame 1 only, so a bin on frame 2, where nappyInTheBin() put it, is left
// alone. rubs() uses clips of the close-up directly, so it runs only when the thigh zone and the
// smoke are there.
void Step2_CradleweeBaby2::onMove(rt::Event& event) {
    if (statics().levelup || statics().Paused) return;
    const auto keep = shared();
    if (targetName(event) == "hitdustbin" && clip("dustbin").currentFrame() == 1) send("dustbin", 3);
    if (findClip("zoomBaby.hitthigh") && findClip(std::string(ZOOM_RUFO) + "smoke")) rubs();
}

// Shuts the bin only from its open frame, so the scene of the nappy falling in is not cut short.
void Step2_CradleweeBaby2::onOut(rt::Event&) {
    if (auto* bin = findClip("dustbin"); bin && bin->currentFrame() == 3) bin->gotoAndStop(1);
}

void Step2_CradleweeBaby2::wantsTheNappyOff() {
    showHint("h_nappy");
    zone("hitnappy", true);
}

// No bubble shows this wish, so the hand must. pointHint() reads the open wish and therefore has
// to follow hiddenWish().
void Step2_CradleweeBaby2::wantsTheCloseUp() {
    hiddenWish("h_zoom");
    pointHint();
    zone("hitrufo", true);
}

void Step2_CradleweeBaby2::laughsWithTheMilk() {
    setCurrentBaby("nuvi1");
    send("nuvi1", "laughMilk");
}

void Step2_CradleweeBaby2::wantsRufoFed() {
    showHint("h_rufo1");
    setHintPos(120, 205); // over Nuvi at the cupboard, its tail on her
    zone("hitnuvidrop", true);
}

void Step2_CradleweeBaby2::nappyBinned() {
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    resetHint();
    showHint("h_mobile");
    playEffects("ring");
    send("mobile", 2);
}

// Resets the flight counter for the clip and puts the pig back on frame 1, which pigFlies() had
// moved to 2.
void Step2_CradleweeBaby2::pigLanded() {
    jumpCount = 0;
    getOrder();
    send("rufo", "normal");
    checkComplete();
    stopEffect(S::SOUND_PIGFLYING);
    send("ftoy", 1); // the flight ends here
}

void Step2_CradleweeBaby2::rattleShaken() {
    stopEffect(S::SOUND_RUBBERTOY);
    getOrder();
    send("rufo", "normal");
    checkComplete();
    send("rattle", 1);
    send("rattle1", "blank"); // the shaking ends here
}

// The panel comes out three times, and panelCount says which. The first time starts the tissue,
// sponge and cloth, the second the lotion, oil and powder, the third the choice of nappy. Other
// counts open nothing.
void Step2_CradleweeBaby2::panelOpened() {
    const std::string tray = TRAY;
    if (panelCount == 1) {
        openAt("h_tissue", false);
        playEffects("rightSelect");
        glow(tray + "tissue", true);
    } else if (panelCount == 2) {
        openAt("h_lotion", std::nullopt);
        playEffects("rightSelect");
        glow(tray + "lotion", true);
    } else if (panelCount == 3) {
        openAt("h_newnappy", std::nullopt);
        rufoActivity();
    }
}

// trayPropTaken() blanks the powder but leaves its glow on, so both are put right here before the
// wish passes to the powder sponge.
void Step2_CradleweeBaby2::powderDropped() {
    const std::string tray = TRAY;
    removeDragObject();
    send(tray + "powder", 1);
    glow(tray + "powder", false);
    send("hint.hint", "blank");
    playEffects("rightSelect");
    glow(tray + "powdersponge", true);
    openAt("h_powdersponge", std::nullopt);
}

void Step2_CradleweeBaby2::powderSpread() {
    const std::string tray = TRAY;
    send(tray + "powdersponge", 1);
    glow(tray + "powdersponge", false);
    clip("zoomBaby.rufo.floweranim").visible = true;
    clip("zoomBaby.rufo.floweranim1").visible = true;
    clip("zoomBaby.rufo.powderanim").visible = false;
}

// Clears the drop count so that attachCond() could hand out drops again, and opens the wish rubs()
// needs to let the bare hand spread the oil.
void Step2_CradleweeBaby2::oilPoured() {
    condCount = 0;
    send(std::string(TRAY) + "lotion", 1);
    glow(std::string(TRAY) + "lotion", false);
    setHand(true);
    openAt("h_moveoilhand", true);
}

// hitbody stays off from here until the shirt is lifted, when clothesTaken() switches it on as a
// drop zone.
void Step2_CradleweeBaby2::dressOffInTheBucket() {
    zone("hitbody", false);
    send("bucket", 2);
    playEffects("smell");
    send("nuvi", "hand nose");
}

void Step2_CradleweeBaby2::nappyInTheBin() {
    playEffects("dustbin");
    zone("hitnappy", false);
    send("dustbin", 2);
    clip("dustbin.d1").gotoAndPlay(2);
}

void Step2_CradleweeBaby2::milkGiven() {
    send("nuvi", "normal");
    playEffects("rufoDrink");
    send("rufo", "drinkmilk");
}

// The cap is always asked for next; the drawn order starts after it. isDress is set before
// setDressVisiblity() so that later frames keep what this call shows at once.
void Step2_CradleweeBaby2::shirtOn() {
    send("rufo.rufo.nappy", "blank");
    showHint(asker("M"), "h_cap");
    zone("hitbody", false);
    isDress = true;
    send("rufo", "normal");
    setDressVisiblity();
}

void Step2_CradleweeBaby2::capOn() {
    send("rufo.rufo.face", 2);
    zone("hitcap", false);
    isCap = true;
    drawClothesWish();
    send("rufo", "normal");
    setDressVisiblity();
}

void Step2_CradleweeBaby2::mittensOn() {
    zone("hitbody", false);
    isMittons = true;
    send("rufo", "normal");
    clothesPutOn();
}

// The socks are also noted in the episode's statics, apart from this level's own flag.
void Step2_CradleweeBaby2::socksOn() {
    isSocks = true;
    zone("hitlegs", false);
    send("rufo", "normal");
    clothesPutOn();
    statics().isSocks = true;
}

// The cupboard goes back to frame 1, undoing the step cupboardOpened() made. The two side folds
// play from frame 2, while the patch and the leg fold are simply shown.
void Step2_CradleweeBaby2::rufoWrapped() {
    send("cupboard", 1);
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    for (const char* part : {"rufo.bpatch", "rufo.legfold"})
        if (auto* o = find(part)) o->visible = true;
    for (const char* fold : {"rufo.lfold", "rufo.rfold"}) {
        clip(fold).visible = true;
        clip(fold).gotoAndPlay(2);
    }
}

// Undoes the lift: Dnuvi returns to frame 1 and the current baby becomes "nuvi" again, after
// "nuvi1" had stood in for her at the cupboard.
void Step2_CradleweeBaby2::nuviTakesCare() {
    send("Dnuvi", 1);
    setCurrentBaby("nuvi");
    send("nuvi", "takecare");
}

void Step2_CradleweeBaby2::powderOnTheThigh() {
    clip(std::string(ZOOM_RUFO) + "powderanim").visible = true;
    clip(std::string(ZOOM_RUFO) + "powder").gotoAndPlay(2);
    clip(std::string(ZOOM_RUFO) + "powderanim").gotoAndPlay(2);
    clip(std::string(ZOOM_RUFO) + "floweranim1").visible = false;
}

void Step2_CradleweeBaby2::spongeOnTheThigh() {
    auto& sponge = clip(std::string(ZOOM_RUFO) + "powdersponge");
    sponge.visible = true;
    sponge.gotoAndPlay(2);
}

// nappyType was stored when the nappy was lifted. Both Rufos get it, because the close-up zooms
// out onto the one on the table, and isNappy makes later poses keep it.
void Step2_CradleweeBaby2::newNappyOn() {
    send("hint.hint", "blank");
    send("rufo.rufo.nappy", nappyType);
    send(std::string(ZOOM_RUFO) + "rufo.nappy", nappyType);
    isNappy = true;
    clip(std::string(ZOOM_RUFO) + "floweranim").visible = false;
    clip("rufo.smoke").visible = false;
    if (auto* p = find("rufo.powderanim")) p->visible = false;
    zone("hitrufo", false);
    clip("zoomBaby").gotoAndPlay("zoomOut");
}

void Step2_CradleweeBaby2::cupboardOpened() {
    playEffects("openDoor");
    send("rufo", "normal");
    send("cupboard", clip("cupboard").currentFrame() + 1);
    showHint(asker("M"), "h_shirt");
}

void Step2_CradleweeBaby2::nuviGoes() {
    send("nuvi", "blank");
    playEffects("appear");
    send("nuvi1", "go");
}

void Step2_CradleweeBaby2::pigFlies() {
    send("ftoy", 2);
    playEffects("pigFlying");
    playEffects("rufoLaugh");
    send("rufo", "lookftoy");
}

// The resting rattle is swapped for rattle1, the shaking one; rattleShaken() swaps them back.
void Step2_CradleweeBaby2::rattleShakes() {
    send("rattle", "blank");
    send("rattle1", 1);
    playEffects("rufoLaugh");
    send("rufo", "lookrattle");
}

// Plays the drop on its spot and counts it. The lotion wish stays open through the six drops, so
// the score cannot come from completing a wish.
void Step2_CradleweeBaby2::oilDropped(const std::string& spot) {
    handFollows(false);
    clip(spot).gotoAndPlay(2);
    winPose(false);
    ++condCount;
    scoreWithoutWish(); // each drop of lotion scores its own step
}

// Leaving the "blank" label shuts the gate of the tap that led here, so a second tap cannot
// restart the zoom.
void Step2_CradleweeBaby2::closeUpOpens() {
    send("hint.hint", "blank");
    pointHandNone();
    clip("zoomBaby").gotoAndPlay(2);
}

void Step2_CradleweeBaby2::spongeDipped() {
    const std::string bowl = std::string(TRAY) + "bowl";
    clip("hint").visible = false;
    glow(bowl, false);
    playEffects("waterSound");
    clip(bowl + ".cotton").gotoAndPlay(2);
    send("bowl", 2);
}

// The empty label matches the Dnuvi drop row, which asks for none.
void Step2_CradleweeBaby2::nuviLiftedToFeedRufo() {
    clip("hint").visible = false;
    send("nuvi1", "blank");
    send("Dnuvi", 2);
    pickUp("");
}

void Step2_CradleweeBaby2::milkTaken() {
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    zone("hitrufo", true);
    pickUp("drag_milk");
}

// dressOff is set at the lift, not at the bucket, so the frames drawn while the dress is carried
// already show Rufo without it.
void Step2_CradleweeBaby2::dressTakenOff() {
    pickUp("drag_dress");
    dressOff = true;
    removeDress();
}

void Step2_CradleweeBaby2::nappyTakenOff() {
    pickUp("drag_nappy");
    send("rufo.rufo.nappy", "blank");
    clip("rufo.smoke").visible = true;
    if (auto* p = find("rufo.powderanim")) p->visible = false;
}

void Step2_CradleweeBaby2::propTaken(const std::string& name) {
    pickUp("drag_" + name);
    send(name, "blank");
}

// The drop zone opens only once the item is in the hand; the reaction to the drop switches it off
// again.
void Step2_CradleweeBaby2::clothesTaken(const std::string& name, const std::string& dropZone) {
    propTaken(name);
    zone(dropZone, true);
}

// Frame 2 keeps the item's place on the tray, unlike trayPropTaken(), which blanks it.
void Step2_CradleweeBaby2::trayItemTaken(const std::string& item) {
    const std::string path = std::string(TRAY) + item;
    glow(path, false);
    send(path, 2);
    pickUp("drag_" + item);
}

void Step2_CradleweeBaby2::trayPropTaken(const std::string& item) {
    pickUp("drag_" + item);
    send(std::string(TRAY) + item, "blank");
}

// The oil layers have to be visible before the first drop falls, since the spots and the layers to
// be spread lie inside them.
void Step2_CradleweeBaby2::lotionTaken() {
    const std::string tray = TRAY;
    pickUp("drag_lotion");
    send("zoomBaby.rufo", "massage");
    clip("bighand").visible = false;
    clip(std::string(ZOOM_RUFO) + "oilAct").visible = true;
    clip(std::string(ZOOM_RUFO) + "oilAct1").visible = true;
    send(tray + "lotion", clip(tray + "lotion").currentFrame() + 1);
}

// The choice is stored first, because newNappyOn() and clearCloseUp() read it later. The glow goes
// off all three nappies, not just the one taken, as the choice is made.
void Step2_CradleweeBaby2::newNappyTaken(const std::string& nappy) {
    const std::string tray = TRAY;
    nappyType = nappy;
    if (findClip(nappy)) send(nappy, "blank");
    send(tray + nappy, "blank");
    for (const char* n : {"n1", "n2", "n3"})
        glow(tray + n, false);
    pickUp(nappy);
}

} // namespace cw::cradleweebaby2
