/*
 * Runs the level as a chain of wishes: the hint bubble's label names what is asked for, and the
 * drop, tap and pick rows test it before they act, apart from the room's free toys. A pick blanks
 * or steps the item's home and lifts a copy; the drop then changes the scene and poses a
 * character. The wish changes in these reactions or in the public methods that the clips call when
 * a pose has played. Hint label, current baby and the counters are the shared state, so a reaction
 * must leave all three fitting the next wish.
 */
#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

namespace cw::cradleweebaby2 {

namespace {

using S = CradleweeBaby2Sounds;

// A free function, because its result goes to the base constructor before the level's own members
// exist.
LevelConstants level5() {
    LevelConstants c = CradleweeBaby2Level::constants(5, 5, "nuvi1");
    // hitwall and hitciel receive the decorations and hitnuvidrop receives Nuvi; forTheWall
    // switches the first two on when their item is lifted.
    c.zones = {"hitciel", "hitwall", "hitnuvidrop"};
    c.cues.add({{"no", play(S::SOUND_NO)},
                {"wow", play(S::SOUND_WOW)},
                {"wellDone", play(S::SOUND_WELLDONE)},
                {"good", play(S::SOUND_GOOD)},
                {"keyPress", play(S::SOUND_KEYPRESS)},
                {"conversePopup", play(S::SOUND_CONVERSEPOPUP)},
                {"curtainSound", play(S::SOUND_CURTAINSOUND)},
                {"rightDrop", play(S::SOUND_RIGHTDROP)},
                {"grannyLaugh", play(S::SOUND_GRANNYLAUGH)},
                {"momLaugh", play(S::SOUND_MOMLAUGH)},
                {"momWow", play(S::SOUND_MOMWOW)},
                {"yeah", play(S::SOUND_YEAH)},
                {"awesome", play(S::SOUND_AWESOME)},
                {"nuviMom", play(S::SOUND_NUVIMOM)},
                {"toyRack", play(S::SOUND_RACKSOUND)},
                {"grannyWow", play(S::SOUND_GRANNYWOW)},
                {"ballClick", play(S::SOUND_BALLCLICK)}});
    return c;
}

// The letter blocks and the wall slots they go to.
const std::vector<std::pair<std::string, std::string>> LETTERS{
    {"drag_ralpha", "rWall"}, {"drag_ualpha", "uWall"}, {"drag_falpha", "fWall"}, {"drag_oalpha", "oWall"}};

} // namespace

// The rows registered here hold lambdas that capture this, so the level must stay at the same
// address for as long as they can fire.
Step5_CradleweeBaby2::Step5_CradleweeBaby2() : CradleweeBaby2Level(level5()) {
    drops();
    taps();
    picks();
}

// Names that findClip does not know are skipped. The first wish is drawn last, once the wall
// slots, the sign's place and the close-up stand on "blank" and Nuvi is the current baby.
void Step5_CradleweeBaby2::levelSetInitState() {
    for (const char* name : {"granny1", "mom", "nuvi1", "zoomCrib", "rWall", "fWall", "uWall", "oWall",
                             "starlight", "darkshade", "Wwelove", "dailog"})
        if (findClip(name)) send(name, "blank");
    setCurrentBaby("nuvi");
    getActOrder();
}

// An empty draw leaves bubble and pose as they were. Otherwise the old hint is reset before the
// new one is shown, and the position is set again for each decorating wish.
void Step5_CradleweeBaby2::getActOrder() {
    const std::string wish = draw(actArray);
    if (wish.empty()) return;
    resetHint();
    showHint(wish);
    setHintPos(160, 215); // over Nuvi, below the wall it asks to make up
    send("nuvi", "normal");
}

// Poses the current baby rather than a fixed clip, since inside the close-up that is
// zoomCrib.nuvi1. The bubble's position is left alone, so the one set by closeUpOpened is not
// changed here.
void Step5_CradleweeBaby2::getOrder() {
    const std::string wish = draw(orderArray);
    if (wish.empty()) return;
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    showHint(wish);
}

// A bubble that is missing, hidden or still short of "end" counts as not open, even when its label
// already matches. SetHand uses this to hold the hand back until the wish can be seen.
bool Step5_CradleweeBaby2::open(const std::string& wish) const {
    auto* bubble = findClip("hint");
    return bubble && bubble->visible && bubble->currentLabel() == "end" && hintLabel() == wish;
}

// The wish is read first because resetHint follows in two branches. Wallpaper is only half of its
// decorating task: it leads on to the letters and does not count as done, which happens in
// letterOnTheWall after the fourth block.
void Step5_CradleweeBaby2::afterLaugh() {
    const std::string wish = hintLabel();
    auto* baby = currentBaby();
    if (wish == "h_wallpaper") {
        if (baby) baby->gotoAndStop("normal");
        resetHint();
        showHint("h_alphabets");
    } else if (wish == "h_rufo") {
        if (baby) baby->gotoAndStop("chuttki");
        resetHint();
    } else if (baby) {
        baby->gotoAndStop("normal");
    }
}

void Step5_CradleweeBaby2::checkActComplete() {
    // With two tasks, the first call makes the count 1 and draws the other task; the second makes
    // it 2 and goes on to the sign.
    if (++totalActCount < 2) {
        getActOrder();
        send("nuvi", "normal");
        return;
    }
    actArray.clear();
    resetHint();
    send("nuvi", "normal");
    showHint("h_welove");
}

void Step5_CradleweeBaby2::checkComplete() {
    if (totalToyCount >= 2) return; // both toys are in: later calls change nothing
    // The first toy raises the count from 0 to 1 and asks for the other; the second raises it to 2
    // and zooms out.
    if (++totalToyCount < 2) {
        getOrder();
        return;
    }
    orderArray.clear();
    clip("zoomCrib").gotoAndPlay("zoomout");
}

void Step5_CradleweeBaby2::drops() {
    addDrop(
        guardedDrop("Dobject", "drag_wallpaper", "H", "h_wallpaper", "hitwall", [this] { wallPapered(); }));
    addDrop(
        guardedDrop("Dobject", "drag_moonlamp", "H", "h_moonlamp", "hitciel", [this] { moonLampHung(); }));
    addDrop(guardedDrop("Dobject", "drag_welove", "H", "h_welove", "Wwelove", [this] { signHung(); }));
    addDrop(guardedDrop(
        "Dnuvi", "", "H", "h_crib", "hitnuvidrop", [this] { closeUpBegins(); }, true));
    addDrop(guardedDrop("Drufo", "", "H", "h_rufo", "crib.hitcrib", [this] { rufoInTheCrib(); }));
    // The close-up: three sheets handed to Nuvi, the rest onto the crib, the toys to Nuvi.
    for (int n = 1; n <= 3; ++n) {
        // All four sheets share the copy label drag_sheet, so the wish alone decides where one
        // goes: under h_sheet2 it lands on zoomCrib.nuvihit and sends Nuvi to "sheet2", while
        // h_sheet4 has its own row with the crib as target.
        const std::string sheet = "sheet" + std::to_string(n);
        addDrop(guardedDrop("Dobject", "drag_sheet", "H", "h_" + sheet, "zoomCrib.nuvihit",
                            [this, sheet] { send("zoomCrib.nuvi1", sheet); }));
    }
    // The item is laid and Nuvi set to normal before `then` opens the next wish. Both strings and
    // `then` are captured by value, because the row outlives this call.
    const auto ontoCrib = [this](const std::string& label, const std::string& wish,
                                 const std::string& cribLabel, std::function<void()> then) {
        addDrop(guardedDrop("Dobject", label, "H", wish, "zoomCrib.crib.hitcrib", [this, cribLabel, then] {
            layOnTheCrib(cribLabel);
            then();
        }));
    };
    // These three rows form a fixed sequence: fourth sheet, bg, pillow. Only after the pillow does
    // getOrder draw between the football and the toy.
    ontoCrib("drag_sheet", "h_sheet4", "sheet4", [this] { showHint("h_bg"); });
    ontoCrib("drag_bg", "h_bg", "bg", [this] { showHint("h_pillow"); });
    ontoCrib("drag_pillow", "h_pillow", "toy", [this] { getOrder(); });
    addDrop(guardedDrop("Dobject", "drag_football", "H", "h_football", "zoomCrib.nuvihit", [this] {
        // The flag is set before the pose is sent, so it already reads true when Nuvi reaches
        // "ball". The toy's row keeps the same order.
        ballDrop = true;
        send("zoomCrib.nuvi1", "ball");
    }));
    addDrop(guardedDrop("Dobject", "drag_toy", "H", "h_toy", "zoomCrib.nuvihit", [this] {
        toyDrop = true;
        send("zoomCrib.nuvi1", "toy");
    }));
    // The letter blocks: each on its own slot is a served step; the fourth ends the wish.
    for (const auto& [block, slot] : LETTERS) {
        // The row names no asker or wish and checks h_alphabets in `when` instead, because one
        // wish covers four drops. Scoring and closing the hint are therefore left to
        // letterOnTheWall. The slot is copied into the lambda under a new name.
        DropRule r{.copy = "Dobject", .target = slot, .then = [this, s = slot] { letterOnTheWall(s); }};
        r.copyLabel = block;
        r.when = [this] { return wishIs("h_alphabets"); };
        r.disablesTarget = false;
        addDrop(r);
    }
}

void Step5_CradleweeBaby2::taps() {
    // The room's toys that play once when tapped; those of the close-up while it stands open.
    addTap({.name = "ball",
            .then =
                [this] {
                    // The tap needs frame 1 and sends the clip to 3, so further taps are ignored
                    // until the clip is back on frame 1. The other toys are gated the same way.
                    send("ball", 3);
                    playEffects("ballClick");
                },
            .when = [this] { return clip("ball").currentFrame() == 1; }});
    addTap({.name = "shelftoy",
            .then =
                [this] {
                    playEffects("toyRack");
                    send("shelftoy", 2);
                },
            .when =
                [this] {
                    return clip("shelftoy").currentFrame() == 1 && clip("nuvi1").currentLabel() != "happy";
                }});
    addTap({.name = "football",
            .then =
                [this] {
                    playEffects("ballClick");
                    send("zoomCrib.football", 3);
                },
            .when =
                [this] {
                    // Under h_football a tap on the ball has to lift it through its pick row, so
                    // the playful bounce steps aside for that wish.
                    return closeUpOpen() && clip("zoomCrib.football").currentFrame() == 1 &&
                           hintLabel() != "h_football";
                }});
    addTap({.name = "toyshelf",
            .then =
                [this] {
                    playEffects("toyRack");
                    send("zoomCrib.toyshelf", 2);
                },
            .when = [this] { return closeUpOpen() && clip("zoomCrib.toyshelf").currentFrame() == 1; }});
    // The curtain closed and the stars lit, on the wishes that ask for them.
    addTap({.name = "curtain", .asker = "H", .wish = "h_close", .then = [this] { curtainClosed(); }});
    // hitciel serves twice: as the drop zone for the moon lamp under h_moonlamp, and here as the
    // thing tapped under h_moonlamp1.
    addTap({.name = "hitciel", .asker = "H", .wish = "h_moonlamp1", .then = [this] { starsLit(); }});
}

// What the open wish lets the player lift: the wall's decorations, Nuvi to the crib, Rufo from Mom, and
// the close-up's sheets, bedding and toys.
void Step5_CradleweeBaby2::picks() {
    addPicks({
        {.name = "wallpaper",
         .when = whileOpen("H", "h_wallpaper"),
         .tap = [this] { forTheWall("wallpaper", "hitwall"); }},
        {.name = "moonlamp",
         .when = whileOpen("H", "h_moonlamp"),
         .tap = [this] { forTheWall("moonlamp", "hitciel"); }},
    });
    // A block already on the wall is gone from the floor.
    for (const auto& [block, slot] : LETTERS)
        addPick(
            {.name = block,
             .when = [this, b = block, open = whileOpen("H", "h_alphabets")] { return open() && lies(b); },
             .tap = [this, b = block] { letterTaken(b); }});
    addPicks({
        {.name = "welove",
         .when = whileOpen("H", "h_welove"),
         .tap =
             [this] {
                 // The sign's place has stood on "blank" since the level began. It goes to frame 1
                 // before the sign is lifted, and signHung later sets its alpha to 1.
                 send("Wwelove", 1);
                 stepAndTake("welove", "drag_welove");
             }},
        {.name = "nuvihit",
         .when = whileOpen("H", "h_crib"),
         .tap = [this] { liftNuvi("nuvi", "hitnuvidrop"); }},
        {.name = "hitmom", .when = whileOpen("H", "h_rufo"), .tap = [this] { rufoTakenFromMom(); }},
    });
    // One mat serves four wishes, so it gets a row for each; every take moves the mat one frame
    // further.
    for (const char* sheet : {"h_sheet1", "h_sheet2", "h_sheet3", "h_sheet4"})
        addPick({.name = "hitmat", .when = whileOpen("H", sheet), .tap = [this] {
                     stepAndTake("zoomCrib.mat", "drag_sheet");
                 }});
    addPicks({
        {.name = "bg",
         .when = whileOpen("H", "h_bg"),
         .tap = [this] { stepAndTake("zoomCrib.bg", "drag_bg"); }},
        {.name = "pillow",
         .when = whileOpen("H", "h_pillow"),
         .tap =
             [this] {
                 send("pillow", clip("pillow").currentFrame() + 1);
                 stepAndTake("zoomCrib.pillow", "drag_pillow");
             }},
        {.name = "football",
         .when = whileOpen("H", "h_football"),
         .tap =
             [this] {
                 // Blanked rather than stepped: the football's later frames belong to its bounce
                 // when tapped.
                 send("zoomCrib.football", "blank");
                 pickUp("drag_football");
             }},
        {.name = "toy",
         .when = whileOpen("H", "h_toy"),
         .tap = [this] { stepAndTake("zoomCrib.toy", "drag_toy"); }},
    });
}

bool Step5_CradleweeBaby2::closeUpOpen() const {
    auto* closeUp = findClip("zoomCrib");
    return closeUp && closeUp->currentLabel() == "activity";
}

// Works in two stages. An open wish first points at what to tap or lift; if something is being
// carried, the second stage may point again, at its destination. For h_crib the hand is first sent
// to hand_nuvi5, then to hand_nuvidrop once Dnuvi is carried.
void Step5_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    if (open(wish)) {
        if (wish == "h_close") pointHand("hand_curtain");
        if (wish == "h_crib") pointHand("hand_nuvi5");
        if (wish == "h_moonlamp1") pointHand("hand_ceil");
    }
    // dragObject() is dereferenced below without a null check, so this return must stay ahead of
    // it.
    if (!carrying()) return;
    const std::string copy = dragObject()->name;
    const std::string label = dragObject()->currentLabel();
    if (copy == "Dobject") {
        if (label == "drag_moonlamp" && wish == "h_moonlamp") pointHand("hand_ceil");
        if (label == "drag_wallpaper" && wish == "h_wallpaper") pointHand("hand_wall");
        if ((label == "drag_sheet" && wish == "h_sheet4") || (label == "drag_bg" && wish == "h_bg"))
            pointHand("hand_sheet");
        if (label == "drag_pillow" && wish == "h_pillow") pointHand("hand_pillow5");
    } else if (copy == "Dnuvi" && wish == "h_crib") {
        pointHand("hand_nuvidrop"); // her place at the crib's side, where she is put down
    } else if (copy == "Drufo" && wish == "h_rufo") {
        pointHand("hand_crib");
    }
}

// From here the current baby is the Nuvi inside the close-up, so layOnTheCrib and getOrder pose
// her and not the one in the room. closeUpClosed hands the role back to nuvi1.
void Step5_CradleweeBaby2::closeUpOpened() {
    showHint("h_sheet1");
    setCurrentBaby("zoomCrib.nuvi1");
    setHintPos(210, 180); // over Nuvi at the crib's side, its tail down at her
}

void Step5_CradleweeBaby2::roomClearedForTheCloseUp() {
    stopEffect(S::SOUND_LAUGH);
    for (const char* item : {"toy", "ball", "bg", "mat"})
        send(item, "blank");
    send("crib", "toy");
    send("crib.ball", 1);
    send("crib.toy", 1);
}

// Puts the room's crib on "toy" with ball and toy on frame 1, the same state
// roomClearedForTheCloseUp gave it, so the room shows the finished crib whatever happened to those
// clips in between.
void Step5_CradleweeBaby2::closeUpClosed() {
    setCurrentBaby("nuvi1");
    send("nuvi1", "lookroom");
    send("crib", "toy");
    send("crib.ball", 1);
    send("crib.toy", 1);
}

void Step5_CradleweeBaby2::wallPapered() {
    send("wall", 2);
    playEffects("laugh");
    send("nuvi", "laugh");
}

// starlight goes from "blank" to frame 1 when the lamp is hung; starsLit later moves it to frame
// 2.
void Step5_CradleweeBaby2::moonLampHung() {
    send("starlight", 1);
    playEffects("yeah");
    send("nuvi", "yeee");
}

void Step5_CradleweeBaby2::signHung() {
    playEffects("rightDrop");
    clip("Wwelove").alpha = 1;
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    showHint("h_crib");
}

// The room's nuvi1 takes over from nuvi as current baby before the zoom starts. hitwall is
// switched off because the wall's work is over, while hitciel is left alone for the later tap that
// lights the stars.
void Step5_CradleweeBaby2::closeUpBegins() {
    setCurrentBaby("nuvi1");
    send("nuvi1", "normal");
    zone("hitwall", false);
    clip("zoomCrib").gotoAndPlay(2);
}

void Step5_CradleweeBaby2::rufoInTheCrib() {
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    send("crib", "rufo");
    for (const char* who : {"nuvi1", "granny1", "mom"})
        send(who, "lookrufo");
}

// An item laid onto the close-up's crib, which shows it; Nuvi back to her normal pose.
void Step5_CradleweeBaby2::layOnTheCrib(const std::string& cribLabel) {
    send("zoomCrib.crib", cribLabel);
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
}

void Step5_CradleweeBaby2::letterOnTheWall(const std::string& slot) {
    scoreWithoutWish(); // each letter on the wall scores its own step
    send("nuvi", "normal");
    // The slot is brought to frame 1 by letterTaken when a block is lifted; landing makes it fully
    // opaque.
    if (auto* s = find(slot)) s->alpha = 1;
    ++letterCount;
    restartWait(nuvi());
    playEffects("rightDrop");
    // The 4 must match the number of entries in LETTERS. Blocks may land in any order, since only
    // the count is tested; the fourth closes the hint before checkActComplete opens the next wish.
    if (letterCount == 4) {
        resetHint();
        checkActComplete();
    }
}

void Step5_CradleweeBaby2::curtainClosed() {
    clip("curtain").gotoAndPlay(2);
    playEffects("curtainSound");
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
}

void Step5_CradleweeBaby2::starsLit() {
    send("starlight", 2);
    playEffects("switch");
    send("crib.crib", "laugh");
    for (const char* cue : {"rufoLaugh", "wow", "momWow", "grannyWow"})
        playEffects(cue);
    for (const char* who : {"mom", "granny1", "nuvi1"})
        send(who, "wowlight");
}

// The name gives both the home clip and the copy's label: "moonlamp" is blanked and
// "drag_moonlamp" lifted, which must equal the label in its drop row. The zone is switched on
// before the copy is in hand.
void Step5_CradleweeBaby2::forTheWall(const std::string& name, const std::string& dropZone) {
    send(name, "blank");
    zone(dropZone, true);
    pickUp("drag_" + name);
}

void Step5_CradleweeBaby2::letterTaken(const std::string& block) {
    // Every slot goes to frame 1, not just the one for this block, so any of them can be shown by
    // raising its alpha.
    for (const auto& [letter, slot] : LETTERS)
        send(slot, 1);
    // Blanking the block is what takes it off the floor; its pick row asks lies() and so will not
    // offer it twice.
    send(block, "blank");
    pickUp(block);
}

// The step is relative to where the clip stands: a mat on frame 2 goes to 3. The label passed must
// match the one in the item's drop row, or the copy finds no place to land.
void Step5_CradleweeBaby2::stepAndTake(const std::string& path, const std::string& copyLabel) {
    send(path, clip(path).currentFrame() + 1);
    pickUp(copyLabel);
}

void Step5_CradleweeBaby2::rufoTakenFromMom() {
    send("mom", "normal");
    carry("Drufo");
    clip("Drufo").visible = true;
    // Called last because SetHand reads the carried object: with Drufo in hand under h_rufo it
    // points at the crib.
    SetHand();
}

} // namespace cw::cradleweebaby2
