#include "Step5_CradleweeBaby2.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

#include <algorithm>

namespace cw::cradleweebaby2 {

namespace {

using S = CradleweeBaby2Sounds;

LevelConstants level5() {
    LevelConstants c = CradleweeBaby2Level::constants(5, 5, "nuvi1");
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

Step5_CradleweeBaby2::Step5_CradleweeBaby2() : CradleweeBaby2Level(level5()) {
    drops();
}

void Step5_CradleweeBaby2::levelSetInitState() {
    for (const char* name : {"granny1", "mom", "nuvi1", "zoomCrib", "rWall", "fWall", "uWall", "oWall",
                             "starlight", "darkshade", "Wwelove", "dailog"})
        if (findClip(name)) send(name, "blank");
    setCurrentBaby("nuvi");
    getActOrder();
}

void Step5_CradleweeBaby2::getActOrder() {
    const std::string wish = draw(actArray);
    if (wish.empty()) return;
    resetHint();
    showHint(wish);
    setHintPos(160, 205); // over Nuvi, below the wall it asks to make up
    send("nuvi", "normal");
}

void Step5_CradleweeBaby2::getOrder() {
    const std::string wish = draw(orderArray);
    if (wish.empty()) return;
    if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    showHint(wish);
}

bool Step5_CradleweeBaby2::open(const std::string& wish) const {
    auto* bubble = findClip("hint");
    return bubble && bubble->visible && bubble->currentLabel() == "end" && hintLabel() == wish;
}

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
    if (++totalToyCount < 2) {
        getOrder();
        return;
    }
    orderArray.clear();
    clip("zoomCrib").gotoAndPlay("zoomout");
}

void Step5_CradleweeBaby2::drops() {
    const auto drop = [this](std::string copy, std::string label, std::string wish, std::string target,
                             std::function<void()> then, bool disables = false) {
        DropRule r{.copy = std::move(copy),
                   .asker = "H",
                   .wish = std::move(wish),
                   .target = std::move(target),
                   .then = std::move(then)};
        r.copyLabel = std::move(label);
        r.atOpenBubble = false;
        r.disablesTarget = disables;
        addDrop(r);
    };
    drop("Dobject", "drag_wallpaper", "h_wallpaper", "hitwall", [this] { wallPapered(); });
    drop("Dobject", "drag_moonlamp", "h_moonlamp", "hitciel", [this] { moonLampHung(); });
    drop("Dobject", "drag_welove", "h_welove", "Wwelove", [this] { signHung(); });
    drop(
        "Dnuvi", "", "h_crib", "hitnuvidrop", [this] { closeUpBegins(); }, true);
    drop("Drufo", "", "h_rufo", "crib.hitcrib", [this] { rufoInTheCrib(); });
    // The close-up: three sheets handed to Nuvi, the rest onto the crib, the toys to Nuvi.
    for (int n = 1; n <= 3; ++n) {
        const std::string sheet = "sheet" + std::to_string(n);
        drop("Dobject", "drag_sheet", "h_" + sheet, "zoomCrib.nuvihit",
             [this, sheet] { send("zoomCrib.nuvi1", sheet); });
    }
    const auto ontoCrib = [this, drop](const std::string& label, const std::string& wish,
                                       const std::string& cribLabel, std::function<void()> then) {
        drop("Dobject", label, wish, "zoomCrib.crib.hitcrib", [this, cribLabel, then] {
            layOnTheCrib(cribLabel);
            then();
        });
    };
    ontoCrib("drag_sheet", "h_sheet4", "sheet4", [this] { showHint("h_bg"); });
    ontoCrib("drag_bg", "h_bg", "bg", [this] { showHint("h_pillow"); });
    ontoCrib("drag_pillow", "h_pillow", "toy", [this] { getOrder(); });
    drop("Dobject", "drag_football", "h_football", "zoomCrib.nuvihit", [this] {
        ballDrop = true;
        send("zoomCrib.nuvi1", "ball");
    });
    drop("Dobject", "drag_toy", "h_toy", "zoomCrib.nuvihit", [this] {
        toyDrop = true;
        send("zoomCrib.nuvi1", "toy");
    });
}

// The letter blocks: each on its own slot is a served step; the fourth ends the wish.
void Step5_CradleweeBaby2::dropTests() {
    if (!carries("Dobject") || !wishIs("h_alphabets")) return;
    const std::string label = dragObject()->currentLabel();
    const auto it =
        std::find_if(LETTERS.begin(), LETTERS.end(), [&](const auto& l) { return l.first == label; });
    if (it == LETTERS.end()) return;
    auto* slot = find(it->second);
    if (!slot || !dragObject()->hitTestObject(*slot)) return;
    removeDragObject();
    updateScoreBar();
    send("nuvi", "normal");
    slot->alpha = 1;
    ++letterCount;
    nuvi().restartWait();
    playEffects("rightDrop");
    if (letterCount == 4) {
        resetHint();
        checkActComplete();
    }
}

void Step5_CradleweeBaby2::clickActivity(const std::string& name) {
    const bool zoomOpen = findClip("zoomCrib") && clip("zoomCrib").currentLabel() == "activity";
    if (name == "ball" && clip("ball").currentFrame() == 1) {
        send("ball", 3);
        playEffects("ballClick");
    } else if (name == "shelftoy" && clip("shelftoy").currentFrame() == 1 &&
               clip("nuvi1").currentLabel() != "happy") {
        playEffects("toyRack");
        send("shelftoy", 2);
    } else if (name == "football" && zoomOpen && clip("zoomCrib.football").currentFrame() == 1 &&
               hintLabel() != "h_football") {
        playEffects("ballClick");
        send("zoomCrib.football", 3);
    } else if (name == "toyshelf" && zoomOpen && clip("zoomCrib.toyshelf").currentFrame() == 1) {
        playEffects("toyRack");
        send("zoomCrib.toyshelf", 2);
    } else if (name == "curtain" && open("h_close") && serveWish("h_close")) {
        clip("curtain").gotoAndPlay(2);
        playEffects("curtainSound");
        if (auto* baby = currentBaby()) baby->gotoAndStop("normal");
    } else if (name == "hitciel" && open("h_moonlamp1") && serveWish("h_moonlamp1")) {
        send("starlight", 2);
        playEffects("switch");
        send("crib.crib", "laugh");
        for (const char* cue : {"rufoLaugh", "wow", "momWow", "grannyWow"})
            playEffects(cue);
        for (const char* who : {"mom", "granny1", "nuvi1"})
            send(who, "wowlight");
    }
}

void Step5_CradleweeBaby2::pick(const std::string& name) {
    const std::string wish = hintLabel();
    if (!open(wish) || !wishIs(wish)) return;
    if (name == "wallpaper" && wish == "h_wallpaper") {
        send("wallpaper", "blank");
        zone("hitwall", true);
        pickUp("drag_wallpaper");
    } else if (name == "moonlamp" && wish == "h_moonlamp") {
        send("moonlamp", "blank");
        zone("hitciel", true);
        pickUp("drag_moonlamp");
    } else if (wish == "h_alphabets" && lies(name) && // a block already on the wall is gone from the floor
               std::any_of(LETTERS.begin(), LETTERS.end(), [&](const auto& l) { return l.first == name; })) {
        for (const auto& [block, slot] : LETTERS)
            send(slot, 1);
        send(name, "blank");
        pickUp(name);
    } else if (name == "welove" && wish == "h_welove") {
        send("welove", clip("welove").currentFrame() + 1);
        send("Wwelove", 1);
        pickUp("drag_welove");
    } else if (name == "nuvihit" && wish == "h_crib") {
        send("nuvi", "blank");
        clip("hint").visible = false;
        zone("hitnuvidrop", true);
        pickUp("");
    } else if (name == "hitmom" && wish == "h_rufo") {
        send("mom", "normal");
        carry("Drufo");
        clip("Drufo").visible = true;
        SetHand();
    } else if (name == "hitmat" &&
               (wish == "h_sheet1" || wish == "h_sheet2" || wish == "h_sheet3" || wish == "h_sheet4")) {
        send("zoomCrib.mat", clip("zoomCrib.mat").currentFrame() + 1);
        pickUp("drag_sheet");
    } else if (name == "bg" && wish == "h_bg") {
        send("zoomCrib.bg", clip("zoomCrib.bg").currentFrame() + 1);
        pickUp("drag_bg");
    } else if (name == "pillow" && wish == "h_pillow") {
        send("pillow", clip("pillow").currentFrame() + 1);
        send("zoomCrib.pillow", clip("zoomCrib.pillow").currentFrame() + 1);
        pickUp("drag_pillow");
    } else if (name == "football" && wish == "h_football") {
        send("zoomCrib.football", "blank");
        pickUp("drag_football");
    } else if (name == "toy" && wish == "h_toy") {
        send("zoomCrib.toy", clip("zoomCrib.toy").currentFrame() + 1);
        pickUp("drag_toy");
    }
}

void Step5_CradleweeBaby2::SetHand() {
    const std::string wish = hintLabel();
    if (open(wish)) {
        if (wish == "h_close") pointHand("hand_curtain");
        if (wish == "h_crib") pointHand("hand_nuvi5");
        if (wish == "h_moonlamp1") pointHand("hand_ceil");
    }
    if (!carrying()) return;
    const std::string copy = dragObject()->name;
    const std::string label = dragObject()->currentLabel();
    if (copy == "Dobject") {
        if (label == "drag_moonlamp" && wish == "h_moonlamp") pointHand("hand_ceil");
        if (label == "drag_wallpaper" && wish == "h_wallpaper") pointHand("hand_wall");
        if ((label == "drag_sheet" && wish == "h_sheet4") || (label == "drag_bg" && wish == "h_bg"))
            pointHand("hand_sheet");
        if (label == "drag_pillow" && wish == "h_pillow") pointHand("hand_pillow5");
    } else if ((copy == "Dnuvi" && wish == "h_crib") || (copy == "Drufo" && wish == "h_rufo")) {
        pointHand("hand_crib");
    }
}

void Step5_CradleweeBaby2::closeUpOpened() {
    showHint("h_sheet1");
    setCurrentBaby("zoomCrib.nuvi1");
    setHintPos(210, 160); // over Nuvi at the crib's side, its tail down at her
}

void Step5_CradleweeBaby2::roomClearedForTheCloseUp() {
    stopEffect(S::SOUND_LAUGH);
    for (const char* item : {"toy", "ball", "bg", "mat"})
        send(item, "blank");
    send("crib", "toy");
    send("crib.ball", 1);
    send("crib.toy", 1);
}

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

} // namespace cw::cradleweebaby2
