#include "Step2_Cradlewee.hpp"

#include "sound/catalogues/CradleweeSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::cradlewee {

namespace {

using S = CradleweeSounds;

LevelConstants level2Constants() {
    LevelConstants c = cradleweeConstants(2, 240, 25, 6);
    c.bubbleDelay = 17;
    c.happyPause = 30;
    c.winClip = "baby";
    c.noReturn = {"Dbaby", "Dbrother"};
    c.zones = {"hitCrib", "hitDoor1", "hitDoor2", "hitLocker"};
    c.hidden = {"baby"};
    c.steppingHomes = {"bumper"};
    c.returnPoints = {{"fitted_sheet", {569, 148}},
                      {"music_toy", {673, 376}},
                      {"bumper", {605, 209}},
                      {"pillow", {602, 212}}};
    c.cues.add({{"talk", play(S::SOUND_TALK)},
                {"stopTalk", stop(S::SOUND_TALK)},
                {"doorOpen", play(S::SOUND_DOOROPEN)},
                {"doorClose", play(S::SOUND_DOORCLOSE)},
                {"sleep1", play(S::SOUND_SLEEP1)}});
    return c;
}

const std::vector<std::string> SIDES{"", "_left", "_right"};

FrameRow level2Row() {
    FrameRow r;
    r.places = {"baby1", "baby"};
    r.ladder = heroineLadder(SIDES, true);
    r.jump = heroineJump(SIDES, true);
    r.sweep = heroineSweep(SIDES);
    return r;
}

// Where Nuvi walks once a step has started her walk timer, by the wish: the walk's label.
const std::pair<const char*, const char*> WALKS[] = {
    {"small_bumper", "move_left"}, {"blanket", "right_to_left"},       {"music_toy", "right_to_left"},
    {"pillow", "left_to_right"},   {"small_bumper1", "left_to_right"}, {"hanging_toy", "left_to_right"},
    {"doll", "move_right"},        {"rattle", "right_to_center"},      {"prepared_bed", "right_to_center"},
};

// The things given to Nuvi at the crib: the copy, the wish it serves, the pose it starts, the wish after.
struct Gift {
    const char* copy;
    const char* wish;
    const char* after; // null: the wish stays
};
constexpr Gift GIFTS[] = {
    {"Dbed_sheet", "bed_sheet", "bed_sheet1"},
    {"Dlong_bumper", "long_bumper", "long_bumper1"},
    {"Dsmall_bumper", "small_bumper", "small_bumper1"},
    {"Dsmall_bumper", "small_bumper1", nullptr},
    {"Dblanket", "blanket", nullptr},
    {"Dpillow", "pillow", nullptr},
    {"Drattle", "rattle", nullptr},
    {"Ddoll", "doll", nullptr},
    {"Dmusic_toy", "music_toy", nullptr},
    {"Dhanging_toy", "hanging_toy", nullptr},
};

// The walk for the wish; null when she does not walk for it.
const char* walkFor(const std::string& wish) {
    for (const auto& [w, walk] : WALKS)
        if (wish == w) return walk;
    return nullptr;
}

} // namespace

// Drops on the crib and the locker's place, asked by Nuvi's open bubble; only the brother may be laid
// down while someone talks.
Step2_Cradlewee::Step2_Cradlewee() : CradleweeLevel(level2Constants(), level2Row()) {
    static const char* const DROPS[][4] = {{"Dfitted_sheet", "drop_crib", "fitted_sheet", "hitCrib"},
                                           {"Dlocker", "drop_locker", "locker", "hitLocker"},
                                           {"Dlong_bumper", "drop_crib", "long_bumper1", "hitCrib"},
                                           {"Dbrother", "drop_crib", "brother", "hitCrib"}};
    for (const auto& [copy, hand, wish, zone] : DROPS) {
        DropRule rule{.copy = copy,
                      .asker = "H",
                      .wish = wish,
                      .target = zone,
                      .then = [this, wish = std::string(wish)] { cribServed(wish); }};
        rule.when = [this, hand = std::string(hand), brother = std::string(copy) == "Dbrother"] {
            return handOn(hand) && (brother || !talking());
        };
        addDrop(std::move(rule));
    }
    giftRows();
    pickRows();
    closeWish(nuvi());
    makeTimers();
    names().bind("yesMomDone", [this] { yesMomDone(); });
}

void Step2_Cradlewee::levelSetScreen() {
    send("baby1", "normal");
    input("baby", false);
}

void Step2_Cradlewee::levelInit() {
    placeAt("hint", 502.2, 226.45, -1, 1);
    for (const auto& zone : constants().zones)
        input(zone, false, false);
    startTimer("momStandsStill");
    place("H", 1);
}

bool Step2_Cradlewee::talking() const {
    return labelHas("baby", "talk");
}

bool Step2_Cradlewee::bumperWish() const {
    for (const char* wish : {"long_bumper", "long_bumper1", "small_bumper", "small_bumper1"})
        if (hintShows("hint", wish)) return true;
    return false;
}

// Timers and the happy pause.

// The level's waits, in this order each frame. Each restarts the impatience count when it runs out.
void Step2_Cradlewee::makeTimers() {
    // At least 10 frames, then the mother standing still: she talks to Nuvi.
    sceneTimer("momStandsStill", 10, [this] {
        restartWait(nuvi());
        send("mom", "talk_to_nuvi");
        say("hintM", "mom2");
        holdBack(nuvi(), true);
    }).endsWhen([this] { return labelIs("mom", "normal"); });
    // Four plays of the mother's dinner talk.
    talkTimer("dinnerTalkPlays",
              {.pose = "mom",
               .poseLabel = "talk_without_baby",
               .talk = "mom.mom1",
               .start = "startTalk",
               .end = "endTalk",
               .plays = 4},
              [this] {
                  close("hintM");
                  holdBack(nuvi(), false);
                  rubHandDone();
              });
    // At least 20 frames, then Nuvi at the crib with a wish she walks for: she walks to its side.
    sceneTimer("nuviWalksOn", 20, [this] {
        restartWait(nuvi());
        send("baby", walkFor(nextAction()));
    }).endsWhen([this] { return standsAt("H", 2) && walkFor(nextAction()); });
    // At least 30 frames, then Nuvi at the crib and the mother out of the room: she comes back.
    sceneTimer("momComesBack", 30, [this] {
        restartWait(nuvi());
        show("mom");
        send("mom", "come_in");
        send("baby", "normal");
    }).endsWhen([this] { return standsAt("H", 2) && !shown("mom"); });
    // At least 10 frames, then Nuvi at the crib wishing to touch her brother or for dinner.
    sceneTimer("nuviTurnsToBrother", 10, [this] { turnsToBrother(); }).endsWhen([this] {
        return standsAt("H", 2) && (nextAction() == "touch" || nextAction() == "dinner");
    });
}

void Step2_Cradlewee::turnsToBrother() {
    restartWait(nuvi());
    if (nextAction() == "touch" && shown("mom")) {
        send("mom", "go_out_without_baby");
        close("hintM");
        send("baby", "normal");
    } else if (nextAction() == "dinner") {
        send("baby", "normal");
        send("mom", "talk_without_baby");
        say("hintM", "dinner");
        holdBack(nuvi(), true);
        startTimer("dinnerTalkPlays");
    } else {
        send("baby", "touch_baby");
        hide("crib");
    }
}

bool Step2_Cradlewee::happyCases() {
    if (labelIs("baby", "laugh") && labelIs("mom", "laugh")) {
        playEffects("stopLaugh");
        send("baby", "normal");
        openWish(nuvi());
        restartTimer("nuviTurnsToBrother");
    } else if (labelIs("baby", "laugh_right")) {
        playEffects("stopLaugh");
        send("baby", "normal_right");
        openWish(nuvi());
        setWish("prepared_bed");
        restartTimer("nuviWalksOn");
    } else if (labelIs("baby", "clap_right") && nextAction() == "pillow") {
        stopEffect(S::SOUND_CLAP);
        send("baby", "normal_right");
        openWish(nuvi());
        setWish("rattle");
        restartTimer("nuviWalksOn");
    } else {
        return false;
    }
    restartWait(nuvi());
    return true;
}

// What a drop on the crib or the locker's place does once the wish is served.
void Step2_Cradlewee::cribServed(const std::string& wish) {
    restartWait(nuvi());
    send("baby", "look_down");
    stopMoodSounds(nuvi());
    openWish(nuvi());
    if (wish == "fitted_sheet") {
        send("crib", "fitted_sheet");
        postWish("bed_sheet");
    } else if (wish == "locker") {
        send("crib", "locker");
        postWish("long_bumper");
    } else if (wish == "long_bumper1") {
        send("crib", "long_bumper1");
        setWish("small_bumper");
        restartTimer("nuviWalksOn");
    } else {
        send("crib", "sleep");
        playEffects("sleep1");
        holdTaps(true);
        setWish("dinner");
        brotherPlaced();
    }
}

// Things given to Nuvi at the crib, each serving her wish: her pose puts them in; the reaction forgets
// the copy's home before it releases the copy.
void Step2_Cradlewee::giftRows() {
    for (const Gift& g : GIFTS)
        addSceneDrop({.copy = g.copy,
                      .wishes = {g.wish},
                      .target = "baby",
                      .then = [this, &g] { giftTaken(g.copy, g.after); },
                      .when = [this] { return standsAt("H", 2) && !talking(); }});
}

void Step2_Cradlewee::giftTaken(const std::string& copy, const char* after) {
    calm(nuvi());
    send("baby", nextAction());
    if (after) setWish(after);
    hide("crib");
    stopMoodSounds(nuvi());
    forgetHome(); // the thing is used: its home stays hidden
    removeDragObject();
    if (copy == "Dpillow") {
        send("hitDoor", 1);
        playEffects("doorClose");
    }
}

// Picks and the cupboard door, in the order of the old switch.
void Step2_Cradlewee::pickRows() {
    auto herWishIsOpen = [this] { return !nuvi().isWaiting(); };
    for (const char* always :
         {"fitted_sheet", "bed_sheet", "locker", "rattle", "doll", "music_toy", "hanging_toy", "pacifier"})
        addPick({.name = always});
    addPicks({
        {.name = "bumper", .when = herWishIsOpen, .home = "table.bumper"},
        {.name = "pillow",
         .when = [this,
                  herWishIsOpen] { return clip("table.bumper").currentFrame() == 5 && herWishIsOpen(); },
         .home = "table.pillow"},
        {.name = "blanket", .when = [this, herWishIsOpen] { return !shown("bed_sheet") && herWishIsOpen(); }},
        {.name = "brother",
         .when = at("H", 2,
                    [this] {
                        return shown("mom") && nextAction() == "brother" && labelIs("crib", "hanging_toy") &&
                               isOpen("hint");
                    }),
         .picked = [this] { send("mom", "without_baby"); }},
        {.name = "hitDoor", .when = [this] { return doorStep(); }, .tap = [this] { doorStepServed(); }},
        {.name = "hitDoor",
         .when = [this] { return frameOf("crib") <= 5 && frameOf("hitDoor") == 1; },
         .tap = [this] { door(2, "doorOpen"); }},
        {.name = "hitDoor",
         .when = [this] { return frameOf("crib") >= 11 && frameOf("hitDoor") == 1; },
         .tap = [this] { door(7, "doorOpen"); }},
        {.name = "hitDoor",
         .when =
             [this] { return (frameOf("crib") <= 5 || frameOf("crib") >= 11) && frameOf("hitDoor") == 2; },
         .tap = [this] { door(1, "doorClose"); }},
    });
}

std::string Step2_Cradlewee::copyFor(const std::string& name) {
    if (name == "bumper") {
        const int frame = clip("table.bumper").currentFrame();
        const bool open = clip("hint").currentFrame() == clip("hint").totalFrames();
        const std::string wish = clip("hint.hint").currentLabel();
        if (open && frame <= 2 && wish.find("long_bumper") != std::string::npos) return "Dlong_bumper";
        if (open && (frame == 3 || frame == 4) && wish.find("small_bumper") != std::string::npos)
            return "Dsmall_bumper";
        return {};
    }
    return "D" + name;
}

std::vector<std::string> Step2_Cradlewee::copiesFor(const std::string& name) const {
    if (name == "bumper") return {"Dlong_bumper", "Dsmall_bumper"};
    return {defaultCopyOf(name)};
}

// The brother never goes back, and the mother keeps her place: a row's empty home means the default one.
std::string Step2_Cradlewee::homeFor(const std::string& name) {
    if (name == "brother") return {};
    return name;
}

std::vector<std::string> Step2_Cradlewee::homesFor(const std::string& name) const {
    if (name == "brother") return {};
    return {name};
}

bool Step2_Cradlewee::pickRefused() {
    return copyFor(str()).empty();
}

// Right after a pick: the hint hand at the drop place of the open wish, and its zone.
void Step2_Cradlewee::actProp() {
    if (!isOpen("hint")) return;
    auto wish = [this](const char* w) { return hintShows("hint", w); };
    if (carries("Dfitted_sheet") && wish("fitted_sheet")) {
        pointHand(std::string("drop_crib"));
        input("hitCrib", true);
    } else if (carries("Dbed_sheet") && wish("bed_sheet")) {
        pointHand(std::string("give_to_baby"));
    } else if (carries("Dlocker") && wish("locker")) {
        pointHand(std::string("drop_locker"));
        input("hitLocker", true);
    } else if (carries("Dlong_bumper") && wish("long_bumper")) {
        pointHand(std::string("give_to_baby2"));
    } else if (carries("Dlong_bumper") && wish("long_bumper1")) {
        pointHand(std::string("drop_crib"));
        input("hitCrib", false);
    } else if (carries("Dsmall_bumper") && labelHas("hint.hint", "small_bumper")) {
        pointHand(1);
    } else if (carries("Dbrother") && wish("brother")) {
        pointHand(std::string("drop_crib"));
        dragObject()->gotoAndStop(3);
        input("hitCrib", false);
    } else if (carries("Ddoll") && wish("doll")) {
        pointHand(1);
    }
}

void Step2_Cradlewee::actHint() {
    if (nextAction() == "fitted_sheet" && carries("Dfitted_sheet")) {
        pointHand(std::string("drop_crib"));
    } else if (carries("Dlong_bumper") && hintShows("hint", "long_bumper1")) {
        pointHand(std::string("drop_crib"));
        input("hitCrib", false);
    } else if (nextAction().find("long_bumper") != std::string::npos && clip("hitDoor").currentFrame() == 1) {
        pointHand(std::string("door1"));
    }
}

// A bumper carried during a bumper wish stays on the pointer whatever is tapped.
bool Step2_Cradlewee::refusesReturn() {
    return targetObject() && targetObject()->name == "bumper" && bumperWish();
}

void Step2_Cradlewee::beforeReturn() {
    if (carries("Dfitted_sheet") && nextAction() == "fitted_sheet") {
        pointHand(1);
        input("hitCrib", false);
    } else if ((carries("Dbed_sheet") && nextAction() == "bed_sheet") ||
               (carries("Dlocker") && nextAction() == "locker")) {
        pointHand(1);
    }
}

void Step2_Cradlewee::returned() {
    if (targetObject()->name == "bumper") pointHand(1);
}

// The door opened for a wish that needs what the cupboard holds: it scores.
bool Step2_Cradlewee::doorStep() const {
    const bool step = nextAction().find("long_bumper") != std::string::npos ||
                      nextAction().find("small_bumper") != std::string::npos || nextAction() == "pillow";
    return standsAt("H", 2) && isOpen("hint") && step && handOn("door1") && frameOf("table") == 1 &&
           !talking();
}

void Step2_Cradlewee::doorStepServed() {
    restartWait(nuvi());
    door(2, "doorOpen");
    if (nextAction() == "long_bumper" || nextAction() == "long_bumper1") send("baby", "normal");
    if (nextAction() == "pillow") send("baby", "normal_right");
    stopMoodSounds(nuvi());
    openWish(nuvi());
    pointHand(1);
    scoreWithoutWish(); // the wish it opens the cupboard for stays open
}

void Step2_Cradlewee::door(int frame, const std::string& cue) {
    send("hitDoor", frame);
    playEffects(cue);
}

// Smoothing the bed sheet in the crib: every second pointer move over the crib moves the sheet on. A
// gesture counted over moves, which no row says: the hook counts it and scores it.
void Step2_Cradlewee::levelMove(rt::Event&) {
    if (carrying() || !isOpen("hint") || !hintShows("hint", "bed_sheet1") || !labelIs("crib", "bed_sheet") ||
        !pointerOver("hitCrib"))
        return;
    send("baby", "look_down");
    playEffects("stopTalk");
    if (++loopCnt < 2) return;
    loopCnt = 0;
    auto& sheet = clip("crib.bed_sheet");
    sheet.gotoAndStop(sheet.currentFrame() + 3);
    if (sheet.currentFrame() == sheet.totalFrames()) smooth();
}

void Step2_Cradlewee::smooth() {
    restartWait(nuvi());
    input("hitCrib", false);
    send("baby", "normal");
    show("crib");
    send("crib", "clean_bed_sheet");
    completeWish(nuvi(), "bed_sheet1");
    openWish(nuvi());
    postWish("locker");
}

void Step2_Cradlewee::timingOut() {
    send("hitDoor", 1);
}
void Step2_Cradlewee::levelEnded() {
    send("hitDoor", 1);
}

} // namespace cw::cradlewee
