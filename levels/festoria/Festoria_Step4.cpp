#include "Festoria_Step4.hpp"

#include "DressUp.hpp"

#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cw::festoria {
namespace {

using S = FestoriaSounds;

const char* const NAILS = "nailPaintInZoom";
const char* const MAKEUP = "makeupInZoom";
const char* const FACE = "makeupInZoom.nuvi3";
constexpr int MOST_ICONS = 6;  // the make-up close-up's; the nail close-up has four
constexpr int NAILS_TO_DO = 5; // nail1 .. nail5

// The nail close-up's stages: the wish, the icon label that holds the tool, the tool's clip in the icon,
// its carried copy, and the nail frames it works on and leaves (the fan works on no nail).
struct NailStage {
    const char* wish;
    const char* label;
    const char* tool;
    const char* copy;
    int nailFrom, nailTo;
};
const NailStage NAIL_STAGES[] = {
    {"fr_coverNail", "oneLbl", "stand1", "DnailCover", 1, 2},
    {"fr_paintNail", "twoLbl", "nailPaint", "Dbrush", 2, 3},
    {"fr_fan", "threeLbl", "fanMC", "Dfan", 0, 0},
    {"fr_pencil", "fourLbl", "pencilMC", "Dpencil", 4, 5},
};

// The make-up close-up's stages: the wish, the icon label, the tool's clip, its copy, the zone it is
// put on, the hint hand's frame, Nuvi's face pose for the stroke, where the zone is put back when the
// tool is taken (0: where it stands), and whether the tool first dips (scoring on the icon tap too).
struct MakeupStage {
    const char* wish;
    const char* label;
    const char* tool;
    const char* copy;
    const char* zone;
    int hand;
    const char* pose;
    double zoneX;
    bool dips;
};
const MakeupStage MAKEUP_STAGES[] = {
    {"fr_eyeShadow", "oneLbl", "eyeShadowMC", "DeyeShadow", "hitPlaceEyes", 8, "doEyeShadow", 0, true},
    {"fr_eyeLiner", "twoLbl", "eyeLinerMC", "DeyeLiner", "hitPlaceEyes", 9, "doEyeLiner", 350.5, false},
    {"fr_mascara", "threeLbl", "mascaraMC", "Dmascara", "hitPlaceEyes", 10, "doMascara", 350.5, false},
    {"fr_blush", "fourLbl", "blushMC", "Dblush", "hitPlaceChick", 11, "doBlush", 0, true},
    {"fr_lipstic", "fiveLbl", "lipsticMC", "Dlipstic", "hitPlaceLips", 12, "doLipstic", 0, false},
    {"fr_lipsPencil", "sixLbl", "lipsPencilMC", "DlipsPencil", "hitPlaceLips", 13, "doLipsPencil", 351.55,
     false},
};

const MakeupStage* makeupStage(const std::string& wish) {
    for (const auto& s : MAKEUP_STAGES)
        if (wish == s.wish) return &s;
    return nullptr;
}

const NailStage* nailStage(const std::string& wish) {
    for (const auto& s : NAIL_STAGES)
        if (wish == s.wish) return &s;
    return nullptr;
}

// The green glow on the nails a carried nail tool may go to.
const rt::GlowFilter TARGET_GLOW{{0, 255, 0, 255}, 1, 10, 10, 3};

AskerRow heroine() {
    AskerRow a = partyHeroine("nuvi1");
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), exact("ExpSobbingJuice"), exact("ExpSobbingGift")}},
        {"", S::SOUND_WATCH, {exact("watch")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("ExpTenseJuice"), exact("ExpTenseGift")}},
        {"", S::SOUND_LAUGH, {exact("laugh"), exact("ExpLaughGift"), exact("endLaugh")}},
    };
    return a;
}

CueTable dressingCues() {
    CueTable cues = dressUpCues();
    return cues.add({
        {"kiss", play(S::SOUND_KISS)},
        {"iconsAppear2", play(S::SOUND_ICONSAPPEAR2)},
        {"highlight", play(S::SOUND_ICONHIGHLIGHT)},
        {"objectPlaced", play(S::SOUND_OBJECTPLACED)},
        {"fan", play(S::SOUND_FAN)},
        {"stopFan", stop(S::SOUND_FAN)},
        {"iShouldQuickly", play(S::SOUND_ISHOULDQUICKLY)},
        {"newPartyDress", play(S::SOUND_NEWPARTYDRESS)},
        {"attractiveNailArt", play(S::SOUND_ATTRACTIVENAILART)},
        {"niceMakeup", play(S::SOUND_NICEMAKEUP)},
        {"hairStyleForYou", play(S::SOUND_HAIRSTYLEFORYOU)},
    });
}

LevelConstants dressingRoom() {
    LevelConstants c = partyConstants(3, 360, 12);
    c.askers = {heroine()};
    c.pickables = {"horse", "gift"};
    c.noReturn = {"Dnuvi",      "Ddress",    "Dnuvi2",   "DnailCover", "Dbrush",   "Dfan",       "Dpencil",
                  "DeyeShadow", "DeyeLiner", "Dmascara", "Dblush",     "Dlipstic", "DlipsPencil"};
    c.blanked = {MAKEUP, NAILS, "nuvi2", "mom1"};
    c.zones = {"hitCupBoardDoor",   "hitPlaceKeepNuvi", "gift",        "hitPlaceDress",
               "hitPlaceKeepNuvi2", "hitPlaceNailbox",  "hitPlaceFan", "hitPlaceMakeupBox",
               "hitPlaceEyes",      "hitPlaceChick",    "hitPlaceLips"};
    // The end laugh neither wins nor shields the clock: the mother comes in after it, and a time-out
    // until the hand-over loses the player level.
    c.winLabel = "";
    c.cues = dressingCues();
    return c;
}

} // namespace

Festoria_Step4::Festoria_Step4() : BubbleLevel(festoriaKit(), dressingRoom()) {
    stop();
    addDrops();
    closeUpDrops();
    tapRows();
    pickRows();
    addHappyRows();
}

// The drops on Nuvi and the places she is carried to, in the order the scene tests them.
void Festoria_Step4::addDrops() {
    auto placeDrop = [this](const char* copy, const char* wish, const char* zone, int hand,
                            std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = "H", .wish = wish, .target = zone, .then = [this, zone, then] {
                          parkZone(zone);
                          then();
                      }};
        rule.atOpenBubble = false; // the bubble closed when she was lifted; the hint hand guards it
        rule.when = [this, hand] { return mc("hand1").currentFrame() == hand; };
        return rule;
    };
    addDrop(placeDrop("Dnuvi", "fr_cupboard", "hitPlaceKeepNuvi", 3, [this] { nuviAtCupboard(); }));
    addDrop(placeDrop("Dnuvi2", "fr_mirror", "hitPlaceKeepNuvi2", 6, [this] { nuviAtMirror(); }));
    auto onNuvi = [this](const char* copy, const char* wish, const char* nuvi, std::function<void()> then) {
        DropRule rule{.copy = copy, .asker = "H", .wish = wish, .target = nuvi, .then = [this, then] {
                          stopExpSounds();
                          then();
                      }};
        rule.when = [this, nuvi] { return asker("H").current().get() == findClip(nuvi); };
        return rule;
    };
    addDrop(onNuvi("Dhorse", "fr_horse", "nuvi1", [this] { hairCombed(); }));
    addDrop(onNuvi("Dgift", "fr_gift", "nuvi2", [this] { sendIfThere("nuvi2", "openGiftbox"); }));
    addDrop(onNuvi("Ddress", "fr_dress", "nuvi2", [this] { dressOn(); }));
}

// The happy pauses: the gift's laugh, the dress's laugh, the clap over the nails, the end laugh.
void Festoria_Step4::addHappyRows() {
    addHappyCase({"nuvi2", exact("ExpLaughGift"), [this] {
                      stopEffect(S::SOUND_LAUGH);
                      sendIfThere("nuvi2", "disBoxAnim");
                  }});
    addHappyCase({"nuvi2", exact("laugh"), [this] { nuviLaughEnds(); }});
    addHappyCase({"nuvi1", exact("clap"), [this] { nuviClapEnds(); }});
    addHappyCase({"nuvi1", exact("endLaugh"), [this] { nuviEndLaughEnds(); }});
}

// The mascara laugh, while it runs.
bool Festoria_Step4::happyCases() {
    auto* face = findClip(FACE);
    if (!nowLaugh || !face || face->currentLabel() != "laugh") return false;
    stopEffect(S::SOUND_LAUGH);
    sendIfThere(FACE, "normal3");
    waiting();
    nowLaugh = false;
    stage("fr_blush", "fourLbl");
    return true;
}

// Set-up.

void Festoria_Step4::levelInit() {
    setBaby("nuvi1");
    sendIfThere("nuvi1", "normal");
}

void Festoria_Step4::decideFirstAction() {
    wishH("fr_horse");
}

// Posts Nuvi's wish with her bubble over the Nuvi in use, or, without a bubble, for the hint hand alone.
void Festoria_Step4::wishH(const std::string& wish, bool bubble) {
    Asker& nuvi = asker("H");
    const bool atCupboard = nuvi.current().get() == findClip("nuvi2");
    setBubblePos(nuvi, atCupboard ? 545 : 205, atCupboard ? 195 : 180);
    post(nuvi, wish);
    if (!bubble) cancelBubble(nuvi);
}

void Festoria_Step4::waiting() {
    Asker& nuvi = asker("H");
    calm(nuvi);
}

void Festoria_Step4::setBaby(const std::string& path) {
    party::setCurrent(*this, *this, "H", path);
}

void Festoria_Step4::parkZone(const std::string& zone) {
    party::parkZone(*this, zone);
}

void Festoria_Step4::stopExpSounds() {
    party::stopExpSounds(*this);
}

bool Festoria_Step4::handAfterRelease() const {
    const std::string& wish = askers().front().nextAction();
    return wish != "fr_pencil" && wish != "fr_paintNail";
}

// Bubbles opened: the wish's target takes taps, the hint hand points at it.
void Festoria_Step4::wishOpened(Asker& a) {
    const std::string& w = a.nextAction();
    if (w == "fr_gift") {
        input("nuvi2", true, false);
        mc("gift").mouseEnabled = true;
    } else if (w == "fr_dress") {
        mc("hitPlaceDress").mouseEnabled = true;
        pointHand(4);
    } else if (w == "fr_mirror") {
        input("nuvi2", true, false);
        pointHand(5);
    } else if (w == "fr_CloseDoor") {
        mc("hitCupBoardDoor").mouseEnabled = true;
        pointHand(17);
    } else if (w == "fr_nailbox") {
        mc("hitPlaceNailbox").mouseEnabled = true;
    } else if (w == "fr_makeupBox") {
        mc("hitPlaceMakeupBox").mouseEnabled = true;
    } else if (w == "fr_clickMe") {
        input("nuvi1", true, false);
    }
}

// The cupboard door, opened and closed by a tap with empty hands: two wishes without a bubble test
// (the opening one has none), guarded by the hint hand.
void Festoria_Step4::tapRows() {
    for (const char* door : {"fr_cupboardOpen", "fr_CloseDoor"}) {
        const bool opening = door == std::string("fr_cupboardOpen");
        addTap({.name = "hitCupBoardDoor",
                .asker = "H",
                .wish = door,
                .then = [this, opening] { cupboardDoorTapped(opening); },
                .when = party::handOn(*this, 17),
                .atOpenBubble = false});
    }
}

// Picks with empty hands, in the order of the chain; the pony and the gift are the pickables' default
// pick. The close-ups' icons take taps while their close-up stands open.
void Festoria_Step4::pickRows() {
    addPicks({
        {.name = "nuvi1",
         .when = party::awaitedAtHand(*this, "H", "fr_cupboard", 2),
         .tap = [this] { nuviTakenToCupboard(); }},
        {.name = "nuvi1", .asker = "H", .wish = "fr_clickMe", .tap = [this] { clickMeServed(); }},
        {.name = "nuvi1",
         .when = [this] { return nextActionMom == "fr_clickNuvi" && mc("hand1").currentFrame() == 16; },
         .tap = [this] { nuviTappedForMom(); }},
        {.name = "hitPlaceDress",
         .when = party::openAtHand(*this, "H", "fr_dress", 4),
         .tap = [this] { dressTaken(); }},
        {.name = "nuvi2",
         .when = party::openAtHand(*this, "H", "fr_mirror", 5),
         .tap = [this] { nuviTakenToMirror(); }},
        {.name = "hitPlaceNailbox",
         .when = whileOpen("H", "fr_nailbox"),
         .tap = [this] { openCloseUp(NAILS); }},
        {.name = "hitPlaceMakeupBox",
         .when = whileOpen("H", "fr_makeupBox"),
         .tap = [this] { openCloseUp(MAKEUP); }},
    });
    for (int i = 1; i <= MOST_ICONS; ++i) {
        const std::string icon = "icon" + std::to_string(i);
        addPick({.name = icon,
                 .when = [this] { return closeUpAt(NAILS, "startNail"); },
                 .tap = [this, icon] { nailIconTap(icon); }});
        addPick({.name = icon,
                 .when = [this] { return closeUpAt(MAKEUP, "startMakeup"); },
                 .tap = [this, icon] { makeupIconTap(icon); }});
    }
}

// The close-ups' drops: the fan on its zone and each make-up tool on its zone serve their stage's wish
// (the hint hand guards it); each nail tool on each nail it works on serves none, it scores by itself.
void Festoria_Step4::closeUpDrops() {
    addDrop({.copy = "Dfan",
             .asker = "H",
             .wish = "fr_fan",
             .target = "hitPlaceFan",
             .then = [this] { fanOn(); },
             .when = [this] { return mc("hand1").currentFrame() == 7; },
             .atOpenBubble = false});
    for (const NailStage& s : NAIL_STAGES) {
        if (s.nailFrom == 0) continue;
        for (int i = 1; i <= NAILS_TO_DO; ++i) {
            const std::string nail = "nail" + std::to_string(i);
            addDrop({.copy = s.copy,
                     .target = std::string(NAILS) + "." + nail,
                     .then = [this, &s, nail] { nailDone(s.wish, nail); },
                     .when = [this, &s, nail] { return nuviAt(s.wish) && nailReady(nail, s.nailFrom); },
                     .disablesTarget = false});
        }
    }
    for (const MakeupStage& s : MAKEUP_STAGES)
        addDrop({.copy = s.copy,
                 .asker = "H",
                 .wish = s.wish,
                 .target = s.zone,
                 .then = [this, &s] { makeupOn(s.wish); },
                 .when = [this, &s] { return mc("hand1").currentFrame() == s.hand; },
                 .atOpenBubble = false});
}

bool Festoria_Step4::nuviAt(const std::string& stage) const {
    return askers().front().nextAction() == stage;
}

bool Festoria_Step4::closeUpAt(const char* closeUp, const char* label) const {
    auto* clip = findClip(closeUp);
    return clip && clip->currentLabel() == label;
}

// A nail still to do in this stage, showing the frame the stage's tool works on.
bool Festoria_Step4::nailReady(const std::string& nail, int frame) const {
    auto* clip = findClip(std::string(NAILS) + "." + nail);
    return clip && clip->currentFrame() == frame &&
           std::find(nailsArray.begin(), nailsArray.end(), nail) != nailsArray.end();
}

// The taps' and picks' reactions.
void Festoria_Step4::cupboardDoorTapped(bool opening) {
    mc("hitCupBoardDoor").mouseEnabled = false;
    noteWish(asker("H"), "");
    sendIfThere("nuvi1", "normal");
    mc("leftSide").gotoAndStop(opening ? 2 : 1);
    mc("rightSide").gotoAndStop(opening ? 2 : 1);
    playEffects(opening ? "doorOpen" : "doorClose");
    if (opening)
        nuviAskForCupboard();
    else
        wishH("fr_nailbox");
}

void Festoria_Step4::nuviTakenToCupboard() {
    stopExpSounds();
    mc("nuvi1").mouseEnabled = false;
    pointHand(3);
    closeBubble(asker("H"));
    carry("Dnuvi");
    sendIfThere("nuvi1", "blank");
    mc("nuvi1").visible = false;
    mc("hitPlaceKeepNuvi").mouseEnabled = true;
    waiting();
}

void Festoria_Step4::clickMeServed() {
    stopExpSounds();
    mc("nuvi1").mouseEnabled = false;
    sendIfThere("nuvi1", "lookAtMirror");
}

// The mother's tap on Nuvi, a wish of hers without an asker: it scores by itself and the scene hands
// over at once.
void Festoria_Step4::nuviTappedForMom() {
    allowPicks(false);
    stopExpSounds();
    mc("nuvi1").mouseEnabled = false;
    pointHandNone();
    nextActionMom.clear();
    scoreWithoutWish(7); // the bar's gain at once: the scene hands over before a fill window would count
    waiting();
    handOver();
}

void Festoria_Step4::dressTaken() {
    stopExpSounds();
    parkZone("hitPlaceDress");
    pointHand(18);
    carry("Ddress");
    sendIfThere("nuvi2", "normal");
    input("nuvi2", true, false);
    restartWait(asker("H")); // her impatience goes on while the dress is carried
}

void Festoria_Step4::nuviTakenToMirror() {
    stopExpSounds();
    pointHand(6);
    closeBubble(asker("H"));
    carry("Dnuvi2");
    sendIfThere("nuvi2", "blank");
    mc("nuvi2").visible = false;
    input("nuvi2", false, false);
    mc("hitPlaceKeepNuvi2").mouseEnabled = true;
    waiting();
}

// The close-ups.

void Festoria_Step4::openCloseUp(const std::string& closeUp) {
    Asker& nuvi = asker("H");
    mc("btnPause").mouseEnabled = false;
    stopExpSounds();
    const bool nails = closeUp == NAILS;
    parkZone(nails ? "hitPlaceNailbox" : "hitPlaceMakeupBox");
    mc(closeUp).gotoAndPlay(1);
    if (nails) {
        shuffleIcons(closeUp, 4, nailIconFrames.data());
        sendIfThere("nuvi1", "normal");
    } else {
        shuffleIcons(closeUp, 6, makeupIconFrames.data());
        sendIfThere("nuvi1", "blank");
        input("nuvi1", false, false);
        mc("nuvi1").visible = false;
        setBaby(FACE);
        sendIfThere(FACE, "normal");
    }
    // The box opened: her wish is done once the close-up has taken the stage (+100, the bubble closed,
    // the hint hand on nothing).
    completeWish(nuvi, nails ? "fr_nailbox" : "fr_makeupBox");
}

// Deals the tools out to the icons in a new random order: each icon in turn draws one of the labels
// still left, each equally likely.
void Festoria_Step4::shuffleIcons(const std::string& closeUp, int count, int* frames) {
    static const char* const labels[] = {"oneLbl", "twoLbl", "threeLbl", "fourLbl", "fiveLbl", "sixLbl"};
    std::vector<std::string> left(labels, labels + count);
    for (int i = 0; i < count; ++i) {
        auto& icon = mc(closeUp + ".icon" + std::to_string(i + 1));
        const int at = randomRange(0, static_cast<int>(left.size()) - 1);
        icon.gotoAndStop(left[at]);
        left.erase(left.begin() + at);
        frames[i] = icon.currentFrame();
    }
}

void Festoria_Step4::iconsBack(const std::string& closeUp, int count, const int* frames) {
    for (int i = 0; i < count; ++i)
        mc(closeUp + ".icon" + std::to_string(i + 1)).gotoAndStop(frames[i]);
}

// A close-up that has run its course leaves the scene for good.
void Festoria_Step4::retire(const std::string& closeUp) {
    auto clip = party::clipPtr(*this, closeUp);
    if (!clip) return;
    clip->gotoAndStop("blank");
    retired_.push_back(clip); // its own frame action may still be running
    removeChild(clip.get());
}

rt::MovieClip* Festoria_Step4::iconWith(const std::string& closeUp, const std::string& label) const {
    for (int i = 1; i <= MOST_ICONS; ++i)
        if (auto* icon = findClip(closeUp + ".icon" + std::to_string(i));
            icon && icon->currentLabel() == label)
            return icon;
    return nullptr;
}

void Festoria_Step4::glowOn(const std::string& closeUp, const std::string& label) {
    if (auto* icon = iconWith(closeUp, label))
        activateGlow(party::clipPtr(*this, closeUp + "." + icon->name));
}

// A close-up stage begins: Nuvi's wish without a bubble, the glow on the icon of its tool.
void Festoria_Step4::stage(const std::string& wish, const std::string& glowLabel) {
    Asker& nuvi = asker("H");
    noteWish(nuvi, wish);
    restartWait(nuvi);
    glowOn(nailStage(wish) ? NAILS : MAKEUP, glowLabel);
}

void Festoria_Step4::listNails() {
    nailsArray.clear();
    for (int i = 1; i <= NAILS_TO_DO; ++i)
        nailsArray.push_back("nail" + std::to_string(i));
}

void Festoria_Step4::greenNails(bool on) {
    for (const auto& nail : nailsArray)
        if (auto* n = findClip(std::string(NAILS) + "." + nail))
            n->filters = on ? std::vector<rt::GlowFilter>{TARGET_GLOW} : std::vector<rt::GlowFilter>{};
}

void Festoria_Step4::toolBack(const std::string& copy) {
    carry(copy);
    greenNails(true);
}

void Festoria_Step4::nailIconTap(const std::string& name) {
    auto* found = findClip(std::string(NAILS) + "." + name);
    const NailStage* s = nailStage(asker("H").nextAction());
    if (!found || !s || found->currentLabel() != s->label) return;
    rt::MovieClip& icon = *found;
    auto* tool = icon.find(s->tool) ? &icon.mc(s->tool) : nullptr;
    if (!tool || (s->nailFrom != 1 && tool->currentFrame() != 1)) return;
    playEffects("click");
    carry(s->copy);
    tool->gotoAndStop(tool->currentFrame() + 1);
    deActivateGlow();
    if (s->nailFrom == 0) {
        mc("hitPlaceFan").mouseEnabled = true;
        pointHand(7);
    } else {
        greenNails(true);
    }
}

void Festoria_Step4::fanOn() {
    parkZone("hitPlaceFan");
    mc(std::string(NAILS) + ".fanMC").gotoAndPlay(1);
    loopCnt = 0;
    playEffects("fan");
}

void Festoria_Step4::nailDone(const std::string& stage, const std::string& nail) {
    const NailStage& s = *nailStage(stage);
    mc(std::string(NAILS) + "." + nail).gotoAndStop(s.nailTo);
    if (s.nailFrom == 1) {
        playEffects("objectPlaced");
    } else {
        handFollows(false); // the brush and the pencil come back to the pointer by themselves
        if (auto* hand = findClip("bigHand")) hand->visible = false;
    }
    scoreWithoutWish();
    greenNails(false);
    nailsArray.erase(std::find(nailsArray.begin(), nailsArray.end(), nail));
    if (s.nailFrom != 1) return;
    if (nailsArray.empty()) {
        startNailPaintActivity();
    } else {
        glowOn(NAILS, "oneLbl");
        restartWait(asker("H"));
    }
}

void Festoria_Step4::makeupIconTap(const std::string& name) {
    auto* found = findClip(std::string(MAKEUP) + "." + name);
    const MakeupStage* s = makeupStage(asker("H").nextAction());
    if (!found || !s || found->currentLabel() != s->label || !found->find(s->tool)) return;
    rt::MovieClip& icon = *found;
    auto& tool = icon.mc(s->tool);
    if (tool.currentFrame() != 1) return;
    deActivateGlow();
    tool.gotoAndStop(2);
    if (s->dips) {
        scoreWithoutWish(); // the dipping run puts the brush at the pointer by itself
        return;
    }
    playEffects("click");
    auto& zone = mc(s->zone);
    zone.mouseEnabled = true;
    if (s->zoneX != 0) zone.x = s->zoneX;
    pointHand(s->hand);
    carry(s->copy);
}

void Festoria_Step4::makeupOn(const std::string& stage) {
    const MakeupStage& s = *makeupStage(stage);
    if (s.hand == 13) allowPicks(false);
    parkZone(s.zone);
    sendIfThere(FACE, s.pose);
}

// A dipped brush comes to the pointer by itself.
void Festoria_Step4::startEyeShadowDrag() {
    loopCnt = 0;
    const MakeupStage& s = MAKEUP_STAGES[0];
    if (auto* icon = iconWith(MAKEUP, s.label)) {
        glow().moveTo(party::clipPtr(*this, std::string(MAKEUP) + "." + icon->name));
        icon->mc(s.tool).gotoAndStop("blank");
    }
    mc(s.zone).mouseEnabled = true;
    pointHand(s.hand);
    carry(s.copy);
}

void Festoria_Step4::startBlushDrag() {
    loopCnt = 0;
    const MakeupStage& s = MAKEUP_STAGES[3];
    if (auto* icon = iconWith(MAKEUP, s.label)) icon->mc(s.tool).gotoAndStop("blank");
    mc(s.zone).mouseEnabled = true;
    pointHand(s.hand);
    carry(s.copy);
}

// Nail stages.

void Festoria_Step4::startNailCoverActivity() {
    listNails();
    input(NAILS, true, true);
    stage("fr_coverNail", "oneLbl");
}

void Festoria_Step4::nailPaintingDone() {
    if (!nailsArray.empty()) {
        toolBack("Dbrush");
        return;
    }
    handFollows(true);
    if (auto* icon = iconWith(NAILS, "twoLbl")) {
        auto& brush = icon->mc("nailPaint");
        brush.gotoAndStop(brush.currentFrame() - 1);
    }
    if (auto* icon = iconWith(NAILS, "oneLbl")) icon->mc("stand1").gotoAndStop(1);
    startFanActivity();
}

void Festoria_Step4::startNailPaintActivity() {
    listNails();
    stage("fr_paintNail", "twoLbl");
}

void Festoria_Step4::startFanActivity() {
    listNails();
    for (const auto& nail : nailsArray)
        mc(std::string(NAILS) + "." + nail).gotoAndStop(4);
    stage("fr_fan", "threeLbl");
}

void Festoria_Step4::fanActivityDone() {
    playEffects("stopFan");
    loopCnt = 0;
    mc(std::string(NAILS) + ".fanMC").gotoAndStop(1);
    if (auto* icon = iconWith(NAILS, "threeLbl")) {
        auto& fan = icon->mc("fanMC");
        fan.gotoAndStop(fan.currentFrame() - 1);
    }
    listNails();
    stage("fr_pencil", "fourLbl");
}

void Festoria_Step4::pencilActivityDone() {
    if (!nailsArray.empty()) {
        toolBack("Dpencil");
        return;
    }
    allowPicks(false);
    input(NAILS, false, false);
    handFollows(true);
    if (auto* icon = iconWith(NAILS, "fourLbl")) {
        auto& pencil = icon->mc("pencilMC");
        pencil.gotoAndStop(pencil.currentFrame() - 1);
    }
    mc(NAILS).gotoAndPlay("ani2");
    iconsBack(NAILS, 4, nailIconFrames.data());
    mc(std::string(NAILS) + ".nuviHand").gotoAndStop(nailIconFrames[3]);
}

void Festoria_Step4::clapNuvi() {
    allowPicks(true);
    retire(NAILS);
    sendIfThere("nuvi1", "clap");
    playEffects("clap");
    startHappy();
}

// Make-up stages.

void Festoria_Step4::startEyeShadowActivity() {
    loopCnt = 0;
    input(MAKEUP, true, true);
    stage("fr_eyeShadow", "oneLbl");
}

void Festoria_Step4::beforeEyeShadowDone() {
    noteWish(asker("H"), "");
    if (auto* icon = iconWith(MAKEUP, "oneLbl")) icon->mc("eyeShadowMC").gotoAndStop(1);
}

void Festoria_Step4::eyeShadowDone() {
    sendIfThere(FACE, "normal1");
    stage("fr_eyeLiner", "twoLbl");
}

void Festoria_Step4::beforeEyeLinerDone() {
    noteWish(asker("H"), "");
    if (auto* icon = iconWith(MAKEUP, "twoLbl")) icon->mc("eyeLinerMC").gotoAndStop(1);
}

void Festoria_Step4::eyeLinerDone() {
    sendIfThere(FACE, "normal2");
    stage("fr_mascara", "threeLbl");
}

void Festoria_Step4::beforeMascaraDone() {
    noteWish(asker("H"), "");
    if (auto* icon = iconWith(MAKEUP, "threeLbl")) icon->mc("mascaraMC").gotoAndStop(1);
}

void Festoria_Step4::mascaraDone() {
    nowLaugh = true;
    sendIfThere(FACE, "laugh");
    playEffects("laugh");
    startHappy();
}

void Festoria_Step4::blushDone() {
    sendIfThere(FACE, "normal4");
    if (auto* icon = iconWith(MAKEUP, "fourLbl")) icon->mc("blushMC").gotoAndStop(1);
    stage("fr_lipstic", "fiveLbl");
}

void Festoria_Step4::lipsticDone() {
    sendIfThere(FACE, "normal5");
    if (auto* icon = iconWith(MAKEUP, "fiveLbl")) icon->mc("lipsticMC").gotoAndStop(1);
    stage("fr_lipsPencil", "sixLbl");
}

void Festoria_Step4::lipsPencilDone() {
    allowPicks(false);
    sendIfThere(FACE, "kissing");
    if (auto* icon = iconWith(MAKEUP, "sixLbl")) icon->mc("lipsPencilMC").gotoAndStop(1);
}

void Festoria_Step4::kissingDone() {
    sendIfThere(FACE, "ExpNormalMakeup");
    mc(MAKEUP).gotoAndPlay("ani2");
    iconsBack(MAKEUP, 6, makeupIconFrames.data());
}

void Festoria_Step4::thankYouNuvi() {
    mc("btnPause").mouseEnabled = true;
    allowPicks(true);
    setBaby("nuvi1");
    mc("nuvi1").visible = true;
    retire(MAKEUP);
    sendIfThere("nuvi1", "thankYou");
}

// Chain callbacks.

void Festoria_Step4::horseCombingDone() {
    auto& horse = mc("horse");
    horse.visible = true;
    horse.mouseEnabled = false;
    mc("comb").visible = true;
    loopCnt = 0;
    waiting();
    sendIfThere("nuvi1", "getReady");
}

// The two wishes without a bubble: the hint hand alone shows what to tap.
void Festoria_Step4::getReadyTalkDone() {
    loopCnt = 0;
    sendIfThere("nuvi1", "normal");
    mc("hitCupBoardDoor").mouseEnabled = true;
    wishH("fr_cupboardOpen", false);
    pointHand(17);
}

void Festoria_Step4::nuviAskForCupboard() {
    loopCnt = 0;
    sendIfThere("nuvi1", "normal");
    input("nuvi1", true, false);
    wishH("fr_cupboard", false);
    pointHand(2);
}

void Festoria_Step4::chooseDressSrjDone() {
    sendIfThere("nuvi2", "noDressTalk");
}

void Festoria_Step4::noDressTalkDone() {
    sendIfThere("nuvi2", "swaBoxAnim");
}

void Festoria_Step4::nuviAskForGift1() {
    sendIfThere("nuvi2", "normal");
    wishH("fr_gift");
}

void Festoria_Step4::laughNuvi() {
    if (auto& nuvi = asker("H").current()) nuvi->gotoAndStop("ExpLaughGift");
    playEffects("laugh");
    startHappy();
}

void Festoria_Step4::disBoxAnimDone() {
    sendIfThere("nuvi2", "ExpNormalGift");
    wishH("fr_dress");
}

void Festoria_Step4::nuviAskForClick() {
    sendIfThere("nuvi1", "normal");
    wishH("fr_clickMe");
}

// The end laugh: the happy pause's last case brings the mother in.
void Festoria_Step4::endTheLevel() {
    loopCnt = 0;
    sendIfThere("nuvi1", "endLaugh");
    playEffects("laugh");
    startHappy();
}

void Festoria_Step4::momAskForClick() {
    sendIfThere("mom1", "normal");
    nextActionMom = "fr_clickNuvi";
    input("nuvi1", true, false);
    pointHand(16);
}

void Festoria_Step4::faceShows() {
    if (auto& face = asker("H").current()) {
        face->visible = true;
        face->gotoAndStop("normal");
    }
}

void Festoria_Step4::nuviAtCupboard() {
    setBaby("nuvi2");
    auto& nuvi2 = mc("nuvi2");
    nuvi2.visible = true;
    nuvi2.gotoAndStop("chooseDressSrj");
}

void Festoria_Step4::nuviAtMirror() {
    setBaby("nuvi1");
    mc("nuvi1").visible = true;
    sendIfThere("nuvi1", "normal");
    wishH("fr_CloseDoor");
}

void Festoria_Step4::hairCombed() {
    mc("comb").visible = false;
    sendIfThere("nuvi1", "horseCombing");
    setBarOutright(7); // the pony sets the bar outright: no fill window
}

void Festoria_Step4::dressOn() {
    party::flags().NUVI_NEW_DRESS = true;
    sendIfThere("nuvi2", "laugh");
    playEffects("laugh");
    startHappy();
}

void Festoria_Step4::nuviLaughEnds() {
    stopEffect(S::SOUND_LAUGH);
    sendIfThere("nuvi2", "normal");
    waiting();
    wishH("fr_mirror");
}

void Festoria_Step4::nuviClapEnds() {
    stopEffect(S::SOUND_CLAP);
    sendIfThere("nuvi1", "normal");
    waiting();
    wishH("fr_makeupBox");
}

void Festoria_Step4::nuviEndLaughEnds() {
    stopEffect(S::SOUND_LAUGH);
    sendIfThere("nuvi1", "normal");
    auto& mom = mc("mom1");
    mom.visible = true;
    mom.gotoAndStop("comeInside");
    loopCnt = 0;
    waiting();
}

} // namespace cw::festoria
