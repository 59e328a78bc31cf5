#include "Step1_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

#include <algorithm>
#include <iterator>

namespace cw::cradlewee {

namespace {

using S = CradleweeSounds;

LevelConstants level1Constants() {
    LevelConstants c = cradleweeConstants(1, 240, 20, 10);
    c.parkX = -500;
    c.bubbleDelay = 3;
    c.happyPause = 20;
    c.finalLaugh = 40; // the winning laugh lasts 40 frames from the final celebration
    c.winClip = "baby5";
    c.picksNeedCanPick = false;
    c.noReturn = {"Dbaby", "Dboy1", "Dgirl", "Dboy2", "Dmom", "Dbrother", "Ddad1"};
    c.zones = {"hitCrib", "hitSofa",  "hitWindow", "hitDoor",  "hitTable",
               "hitBoy1", "hitGirl1", "hitBoy2",   "hitCrib1", "hitSofa1"};
    c.hidden = {"mom1",  "mom2",  "dad1",  "dad2",  "boy11", "boy12",
                "boy21", "boy22", "girl1", "girl2", "cat2",  "rabbit2"};
    c.cues.add(sharedCues());
    c.cues.add({{"dustBin", play(S::SOUND_DUSTBIN)},
                {"laughMom", play(S::SOUND_LAUGH2)},
                {"laughB1", play(S::SOUND_LAUGHB1)},
                {"clapB1", play(S::SOUND_CLAPB1)},
                {"laughB2", play(S::SOUND_LAUGHB2)},
                {"clapB2", play(S::SOUND_CLAPB2)},
                {"laughG", play(S::SOUND_LAUGHG)},
                {"clapG", play(S::SOUND_CLAPG)},
                {"gossip", play(S::SOUND_GOSSIP)},
                {"stopGossip", stop(S::SOUND_GOSSIP)},
                {"hurray", play(S::SOUND_HURRAY)},
                {"dial", play(S::SOUND_DIAL)},
                {"stopDial", stop(S::SOUND_DIAL)}}); // "tv" is silent here: no row
    return c;
}

FrameRow level1Row() {
    FrameRow r;
    r.places = {"baby1", "baby2", "baby3", "baby4", "baby5"};
    // At the table and later beside the crib Nuvi also has the calm pair "normal1" and "watch1".
    r.ladder = heroineLadder({""}, false)
                   .plus({
                       {exact("normal1"), Rung::ToLabel, {"watch1"}, "watch", When::Always, {}},
                       {exact("watch1"), Rung::ToLabel, {"normal1"}, "", When::Held, {S::SOUND_WATCH}},
                   });
    r.jump = heroineJump({""}, false);
    r.actHintRestarts = true;
    r.sweep = heroineSweep({""}, {"watch1"});
    r.whileCarried = moodSoundsStopped();
    return r;
}

// Where carried Nuvi is set down, by the open wish: her clip there, its label, and her bubble.
struct NuviPlace {
    const char* wish;
    const char* zone;
    int place;
    const char* label; // null: the chain step chooses
    bool mirrored;
    double x, y;
    bool waits;
};

constexpr NuviPlace NUVI_PLACES[] = {
    {"baby1", "hitCrib", 3, nullptr, true, 270, 214.4, false},
    {"baby6", "hitCrib", 3, nullptr, true, 270, 214.4, false},
    {"baby2", "hitSofa", 1, nullptr, false, 700, 214.4, false},
    {"baby4", "hitSofa", 1, nullptr, false, 700, 214.4, false},
    {"baby3", "hitWindow", 2, "look_outside", false, 597, 231.4, true},
    {"baby5", "hitDoor", 4, "open_door", false, 265, 228, true},
    {"baby7", "hitDoor", 4, "open_door", false, 265, 228, true},
    {"baby8", "hitTable", 5, "normal", false, 600, 257.4, false},
};

} // namespace

// The drops of carried characters: the three friends to their seats while Nuvi stands at the crib, the
// mother, the father and the brother while she stands at the table.
Step1_Cradlewee::Step1_Cradlewee() : CradleweeLevel(level1Constants(), level1Row()) {
    static const char* const FRIENDS[][2] = {
        {"Dboy1", "hitBoy1"}, {"Dgirl", "hitGirl1"}, {"Dboy2", "hitBoy2"}};
    for (int i = 0; i < 3; ++i) {
        const std::string zone = FRIENDS[i][1];
        DropRule rule{.copy = FRIENDS[i][0],
                      .asker = "H",
                      .wish = "call_friend" + std::to_string(i + 1),
                      .target = zone,
                      .then = [this, i] { friendSeated(i + 1); }};
        rule.atOpenBubble = false;
        rule.when = [this, zone] { return standsAt("H", 3) && handOn(zone); };
        addDrop(std::move(rule));
    }
    auto atTable = [this](const char* copy, const char* hand, const char* wish, bool needsOpen,
                          const char* zone, std::function<void()> served) {
        DropRule rule{.copy = copy, .asker = "H", .wish = wish, .target = zone, .then = std::move(served)};
        rule.atOpenBubble = needsOpen;
        rule.when = [this, hand = std::string(hand)] { return standsAt("H", 5) && handOn(hand); };
        addDrop(std::move(rule));
    };
    atTable("Dmom", "hitCrib", "mom", true, "hitCrib", [this] { momAtCrib(); });
    atTable("Ddad1", "hitSofa1", "dad", true, "hitSofa1", [this] { dadOnSofa(); });
    atTable("Dbrother", "crib", "brother1", false, "hitCrib1", [this] { brotherInCrib(); });
    // Carried Nuvi set down at the place of the wish, whatever her bubble shows (it closed as she was
    // lifted).
    for (const auto& p : NUVI_PLACES) {
        DropRule rule{.copy = "Dbaby",
                      .asker = "H",
                      .wish = p.wish,
                      .target = p.zone,
                      .then = [this, wish = std::string(p.wish)] { nuviPlaced(wish); }};
        rule.atOpenBubble = false;
        addDrop(std::move(rule));
    }
    giftRows();
    pickRows();
}

// The father's phone given to him, scored by the level's own steps (his bubble is no asker's), and the
// things given to Nuvi on the sofa, each serving her wish; the characters go on taking taps.
void Step1_Cradlewee::giftRows() {
    addDrop({.copy = "DmobileDad",
             .target = "dad2",
             .then = [this] { dadGetsPhone(); },
             .when = at("H", 5, [this] { return isOpen("hintD"); })});
    auto onSofa = [this](Gate also) { return at("H", 1, [this, also] { return isOpen("hint") && also(); }); };
    addDrops({
        {.copy = "Dmobile",
         .wishes = {"mobile", "mobile1"},
         .target = "baby1",
         .then =
             [this] {
                 const bool mom = nextAction() == "mobile";
                 givenOnSofa(mom ? "talk_with_mom" : "talk_with_friend", mom ? "remote" : "lollypop1", false);
             },
         .when =
             onSofa([this] { return clip("hint.hint").currentLabel().find("mobile") != std::string::npos; })},
        {.copy = "Dremote",
         .wishes = {"remote"},
         .target = "baby1",
         .then = [this] { givenOnSofa("tv_on", "mobile1", false); },
         .when = onSofa([this] { return nextAction() == "remote"; })},
        {.copy = "Dlollypop",
         .wishes = {"lollypop", "lollypop1"},
         .target = "baby1",
         .then = [this] { givenOnSofa("lollypop1", "baby5", false); },
         .when = onSofa([this] { return nextAction().find("lollypop") != std::string::npos; })},
        {.copy = "Dglass",
         .wishes = {"juice"},
         .target = "baby1",
         .then = [this] { givenOnSofa("juice", "baby3", true); },
         .when = onSofa([this] { return nextAction() == "juice"; })},
    });
}

// Picks while nothing is carried: the props, Nuvi carried from her place to the next, the visitors
// carried to theirs, the answers to the mother. The bubble open at Nuvi's place and its hint decide.
void Step1_Cradlewee::pickRows() {
    for (const char* prop : {"mobile", "mobileDad", "remote", "glass"})
        addPick({.name = prop, .tap = [this, prop] { pickProp(prop); }});
    addPick({.name = "lollypop",
             .when = [this] { return frameOf("lollypop") == 1; },
             .tap = [this] { pickProp("lollypop"); }});
    // Nuvi at `place`, her bubble open, and the wish `wish` set (and shown in her bubble, with `shows`).
    auto nuviAt = [this](int place, const char* wish, bool shows) {
        return at("H", place, [this, wish, shows] {
            return isOpen("hint") && nextAction() == wish && (!shows || hintShows("hint", wish));
        });
    };
    auto carriesNuvi = [this](const char* from, int frame, const char* target) {
        return [this, from, frame, target] { carryNuvi(from, frame, target); };
    };
    auto shownBaby = [this] { return clip("hint.hint").currentLabel().find("baby") != std::string::npos; };
    auto visitor = [this](const char* copy, const char* tapped, const char* target, bool closesBubble) {
        return
            [this, copy, tapped, target, closesBubble] { carryVisitor(copy, tapped, target, closesBubble); };
    };
    auto momAsks = [this](const char* label) {
        return at("H", 5, [this, label] { return isOpen("hintB1") && hintShows("hintB1", label); });
    };
    addPicks({
        {.name = "baby1", .when = nuviAt(1, "baby1", true), .tap = carriesNuvi("baby1", 2, "hitCrib")},
        {.name = "baby1", .when = nuviAt(1, "baby3", true), .tap = carriesNuvi("baby1", 1, "hitWindow")},
        {.name = "baby1", .when = nuviAt(1, "baby5", true), .tap = carriesNuvi("baby1", 1, "hitDoor")},
        {.name = "baby3", .when = nuviAt(3, "baby2", true), .tap = carriesNuvi("baby3", 1, "hitSofa")},
        {.name = "baby3", .when = nuviAt(3, "baby7", true), .tap = carriesNuvi("baby3", 1, "hitDoor")},
        {.name = "baby2", .when = nuviAt(2, "baby4", false), .tap = carriesNuvi("baby2", 3, "hitSofa")},
        {.name = "baby4",
         .when = [nuvi = nuviAt(4, "baby6", false), shownBaby] { return nuvi() && shownBaby(); },
         .tap = carriesNuvi("baby4", 1, "hitCrib")},
        {.name = "baby4",
         .when = [nuvi = nuviAt(4, "baby8", false), shownBaby] { return nuvi() && shownBaby(); },
         .tap = carriesNuvi("baby4", 1, "hitTable")},
        {.name = "boy11",
         .when = nuviAt(3, "call_friend1", false),
         .tap = visitor("Dboy1", "boy11", "hitBoy1", true)},
        {.name = "girl1",
         .when = nuviAt(3, "call_friend2", false),
         .tap = visitor("Dgirl", "girl1", "hitGirl1", true)},
        {.name = "boy21",
         .when = nuviAt(3, "call_friend3", false),
         .tap = visitor("Dboy2", "boy21", "hitBoy2", true)},
        {.name = "mom1", .when = nuviAt(5, "mom", false), .tap = visitor("Dmom", "mom1", "hitCrib", false)},
        {.name = "dad1", .when = nuviAt(5, "dad", false), .tap = visitor("Ddad1", "dad1", "hitSofa1", false)},
        {.name = "baby5", .when = momAsks("mom"), .tap = [this] { nuviAnswersMom(); }},
        {.name = "brother",
         .when = [this, asks = momAsks("brother1")] { return nextAction() == "brother1" && asks(); },
         .tap = [this] { brotherTaken(); }},
    });
}

// Set-up.

void Step1_Cradlewee::levelSetScreen() {
    send("baby1", "normal");
    for (const char* name : {"baby2", "baby3", "baby4", "baby5"}) {
        hide(name);
        input(name, false, false);
    }
    send("clock", 2);
}

void Step1_Cradlewee::levelInit() {
    for (const auto& zone : constants().zones)
        input(zone, false, false);
    place("H", 1);
    clip("cat1.cat").gotoAndPlay(2);
    clip("rabbit1.rabbit").gotoAndPlay(2);
    // Nuvi eats her lollypop on the sofa; the wish is set but never shown.
    send("baby1", "lollypop");
    setWish("lollypop");
    send("lollypop", 2);
}

// Per frame: the toys that Nuvi has taken do not show again in her poses at the crib.
void Step1_Cradlewee::sceneTimers() {
    if (!shown("baby3")) return;
    auto* pose = find("baby3.baby");
    if (!pose) return;
    if (catVisible)
        if (auto* cat = find("baby3.baby.cat1")) cat->visible = false;
    if (rabbitVisible)
        if (auto* rabbit = find("baby3.baby.rabbit1")) rabbit->visible = false;
}

bool Step1_Cradlewee::happyCases() {
    // The branches leave the pause running: only the final celebration hands over to the winning laugh.
    if (happyCnt() >= 30 && labelIs("crib", "baby") && labelIs("baby5", "clap1")) {
        finalCelebration();
        endTheLevel();
        return true;
    }
    if (labelIs("baby1", "laugh_remote")) {
        restartWait(nuvi());
        send("baby1", "tv_off");
        stopEffect(S::SOUND_TV);
        playEffects("stopLaugh");
    } else if (labelIs("baby1", "laugh")) {
        restartWait(nuvi());
        send("baby1", "normal");
        playEffects("stopLaugh");
        openWish(nuvi());
        postWish(nextAction());
    } else if (happyCnt() >= 30 && labelIs("baby4", "clap_jump")) {
        restartWait(nuvi());
        send("baby4", "normal");
        playEffects("stopClap");
        close("hint");
        postWish("baby8");
        openWish(nuvi());
    } else {
        return false;
    }
    restartHappyCount();
    return false;
}

bool Step1_Cradlewee::toysJump() const {
    return labelIs("cat1", "jump") && labelIs("rabbit1", "jump");
}

bool Step1_Cradlewee::friendsAtTheDoor() const {
    return shown("baby1") && labelIs("baby1", "lollypop1");
}

// Nuvi has drunk her juice: the glass stands empty and may be taken.
void Step1_Cradlewee::glassEmptied() {
    send("glass", 3);
    clip("glass").mouseEnabled = true;
    send("Dglass", 2);
}

void Step1_Cradlewee::myBrotherSaid() {
    send("hint", 1);
    loopCntH = 0;
}

void Step1_Cradlewee::bubbleShowsCrib() {
    auto& bubble = clip("hint");
    if (bubble.currentFrame() != 1) return;
    send("hint.hint", "showCrib");
    bubble.gotoAndPlay(2);
}

bool Step1_Cradlewee::motherAsks() const {
    if (!isOpen("hintB1")) return false;
    const auto& hint = clip("hintB1.hint");
    const auto& label = hint.currentLabel();
    return label == "mom" || label == "brother1" || hint.currentFrame() == 2 || hint.currentFrame() == 8;
}

bool Step1_Cradlewee::fatherAsks() const {
    return isOpen("hintD") && hintShows("hintD", "mobile");
}

void Step1_Cradlewee::rungDue(Asker&) {
    if (motherAsks() && labelIs("mom2", "normal")) send("mom2", "tense");
    if (fatherAsks() && labelIs("dad2", "normal")) send("dad2", "tense");
}

void Step1_Cradlewee::wrongDropCosts() {
    for (const auto& [asks, who] : {std::pair{motherAsks(), "mom2"}, std::pair{fatherAsks(), "dad2"}}) {
        if (!asks) continue;
        if (labelIs(who, "normal")) {
            send(who, "tense");
            moveBar(-kitSettings().penaltyFrames);
        } else if (labelIs(who, "tense")) {
            moveBar(-kitSettings().penaltyFrames);
        }
    }
}

void Step1_Cradlewee::returned() {
    // The home comes back on its first frame; the glass shows empty once its copy does.
    const bool emptyGlass = targetObject()->name == "glass" && dragObject()->name == "Dglass" &&
                            dragObject()->currentFrame() == 2;
    targetObject()->gotoAndStop(emptyGlass ? 3 : 1);
}

// Bubble callbacks.

void Step1_Cradlewee::actHint() {
    static const std::pair<const char*, const char*> HANDS[] = {{"mom", "mom"},
                                                                {"call_friend1", "boy1"},
                                                                {"call_friend2", "girl"},
                                                                {"call_friend3", "boy2"},
                                                                {"baby2", "hitCrib"}};
    for (const auto& [wish, hand] : HANDS)
        if (nextAction() == wish) pointHand(std::string(hand));
}

void Step1_Cradlewee::actHintB1() {
    restartWait(nuvi());
    if (hintShows("hintB1", "mom")) pointHand(std::string("hitTable"));
}

void Step1_Cradlewee::sideBubbleOpened(rt::MovieClip&) {
    actHintB1();
}

// Carried Nuvi set down: her clip at the place, its label, her bubble beside her.
void Step1_Cradlewee::nuviPlaced(const std::string& wish) {
    const NuviPlace& p = *std::find_if(std::begin(NUVI_PLACES), std::end(NUVI_PLACES),
                                       [&wish](const NuviPlace& at) { return wish == at.wish; });
    const std::string clipName = placeClip("H", p.place);
    place("H", p.place);
    show(clipName);
    input(clipName, true);
    if (p.label) send(clipName, p.label);
    placeAt("hint", p.x, p.y, p.mirrored ? -1 : 1, 1);
    if (nextAction() == "baby3") send("hint.hint", "no_mom");
    if (p.waits)
        calm(nuvi());
    else
        impatient(nuvi());
    nuviSetDown(p.wish);
}

void Step1_Cradlewee::nuviSetDown(const std::string& wish) {
    if (wish == "baby1") {
        hide("cat1");
        hide("rabbit1");
        hide("crib");
        send("baby3", "beat");
        input("baby3", false);
        say("hint", "dont_play");
    } else if (wish == "baby6") {
        send("baby3", "call_friend");
        setWish("call_friend1");
    } else if (wish == "baby2") {
        send("baby1", "normal");
        postWish("juice");
    } else if (wish == "baby4") {
        send("baby1", "tense");
        auto& car = clip("car1");
        car.gotoAndPlay(car.currentFrame() + 1);
        playEffects("car");
        postWish("mobile");
    } else if (wish == "baby5") {
        setWish("no_brother");
    } else if (wish == "baby7") {
        setWish("baby8");
    } else if (wish == "baby8") {
        postWish("mom");
    }
}

// A thing given to Nuvi on the sofa (the row has served her wish and released it): her pose and the
// next wish.
void Step1_Cradlewee::givenOnSofa(const std::string& pose, const std::string& next, bool milk) {
    calm(nuvi());
    loopCntH = 0;
    send("baby1", pose);
    stopMoodSounds(nuvi());
    if (milk) playEffects("milk");
    setWish(next);
}

// This level's pick: the copy on the pointer, on top; its home on its "taken" frame, without input.
void Step1_Cradlewee::pickProp(const std::string& name) {
    carry("D" + name);
    handFollows(false);
    setHome(std::dynamic_pointer_cast<rt::MovieClip>(child(name).shared()));
    if (!targetObject()) return;
    targetObject()->gotoAndStop(2);
    targetObject()->mouseEnabled = false;
    targetObject()->mouseChildren = false;
}

void Step1_Cradlewee::carryNuvi(const std::string& from, int frame, const std::string& target) {
    carryCharacter("Dbaby", frame);
    hide(from);
    input(from, false);
    send(from, "normal");
    place("H", 0);
    cancelBubble(nuvi());
    close("hint");
    pointHand(target);
    input(target, true);
}

void Step1_Cradlewee::carryVisitor(const std::string& copy, const std::string& tapped,
                                   const std::string& target, bool closesBubble) {
    carryCharacter(copy);
    hide(tapped);
    input(tapped, false);
    cancelBubble(nuvi());
    if (closesBubble) close("hint");
    pointHand(target);
    input(target, true);
}

} // namespace cw::cradlewee
