// The party's story callbacks, in the order the party reaches them: the clips call them on their
// frames, the drops and the happy pause call the rest. Each posts the next wish or starts a clip whose
// end calls the next one.

#include "Festoria_Step6.hpp"

#include "PartyScene.hpp"

#include "sound/SoundController.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/MovieClip.hpp"

namespace cw::festoria {

using S = FestoriaSounds;

namespace {
constexpr double CAKE_X = 380.55;
}

// Decorating.

void Festoria_Step6::randomOrder4() {
    const std::string balloon = balloons.draw();
    wish("Mia", balloon.empty() ? "fr_keepChair2" : balloon);
}

void Festoria_Step6::miaWannaSeat() {
    pose("Mia", "normal");
    setPointer("Aunty", "aunty10");
    pose("Aunty", "normal");
    wish("Mia", "fr_wannaSeat");
}

// The guests arrive.

void Festoria_Step6::kaylaAskToSeat() {
    playFromIfThere("curtain", "ani2");
    kaylaCanCome2 = false;
    setPointer("Kayla", "kayla2");
    pose("Kayla", "hiToMomMia");
}

void Festoria_Step6::hiToMomMiaDone() {
    pose("Kayla", "normal");
    pose("Mia", "hiRampModel");
    pose("Aunty", "hiRampModel1");
}

void Festoria_Step6::ramHiTalkDone() {
    if (!isFirstCome) {
        isFirstCome = true;
        goAll({"mia1", "aunty1"}, "lookAtRamp");
        pose("Kayla", "normal");
        wish("Kayla", "fr_wannaSeat", 495, 141);
    } else {
        goAll({"mia1", "aunty1", "kayla1"}, "lookAtRamp");
        pose("H", "ExpNormalRufo");
        wish("H", "fr_wannaSeat", 470, 161);
    }
}

void Festoria_Step6::nuviWannaSeat() {
    playFromIfThere("curtain", "ani2");
    nuviCanCome2 = false;
    setPointer("H", "nuvi2");
    pose("H", "nuviHiToTheer");
}

void Festoria_Step6::nuviHiToTheerDone() {
    pose("H", "ExpNormalRufo");
    pose("Kayla", "hiKaylaNuvu");
    pose("Mia", "hiRampModel");
    pose("Aunty", "hiRampModel1");
}

void Festoria_Step6::auntyWannaGo() {
    for (const char* who : {"Aunty", "H", "Mia", "Kayla", "Rufo"})
        pose(who, "normal");
    wish("Aunty", "fr_wannaGo", 220, 170);
}

// Juice for four.

void Festoria_Step6::miaAskForJuice() {
    setBubblePos(asker("Mia"), 276, 104);
    randomOrder3();
}

void Festoria_Step6::randomOrder3() {
    const std::string juice = juices.draw();
    if (juice.empty()) {
        canJuice = true;
        return;
    }
    if (juice == "fr_miaJuice") {
        pose("Mia", "normal");
        mirror("bubbleMia", false);
        wish("Mia", juice, 250, 171); // over her left shoulder, clear of most of the curtain
    } else if (juice == "fr_kaylaJuice") {
        pose("Kayla", "normal");
        mirror("bubbleKayla", true);
        wish("Kayla", juice, 490, 232);
    } else if (juice == "fr_rufoJuice") {
        setPointer("Rufo", "rufo2.rufo");
        pose("Rufo", "normal");
        wish("Rufo", juice, 533, 283);
    } else {
        pose("H", "normal");
        wish("H", juice, 712, 203);
    }
}

void Festoria_Step6::juiceDone() {
    for (const char* who : {"H", "Mia", "Kayla", "Rufo"})
        pose(who, "normal");
    sendIfThere("juiceTray.tray", "empty");
    playFromIfThere("juiceTray", "ani2");
}

// Emily arrives; the ramp walk.

void Festoria_Step6::auntyWannaCome() {
    auntyCanCome = true;
    showAt("curtainAunty", "normal2");
    playFromIfThere("curtain", 2);
}

void Festoria_Step6::allClap() {
    playFromIfThere("curtain", "ani2");
    for (const char* who : {"Mia", "Kayla", "H", "Rufo"})
        pose(who, "clap22");
    setPointer("Aunty", "curtainAunty2");
    pose("Aunty", "momLaughN");
    playEffects("groupClap");
    startHappy();
}

void Festoria_Step6::letRampWalk() {
    playEffects("groupCheers");
    goAll({"kayla1", "mia1"}, "shouting");
    sendIfThere("nuvi1", "lookAtAunty");
    if (auto* sc = sounds()) sc->playMusic(S::MUSIC_RAMPBG);
}

void Festoria_Step6::shoutingDone() {
    playEffects("stopGroupCheers");
    for (const char* who : {"H", "Kayla", "Mia", "Aunty", "Rufo"})
        pose(who, "normal");
    kaylaAskForCurtain();
}

void Festoria_Step6::kaylaAskForCurtain() {
    mirror("bubbleKayla", true);
    wish("Kayla", "fr_curtain", 490, 232);
}

void Festoria_Step6::kaylaCheersDone() {
    setPointer("Kayla", "kayla2");
    for (const char* who : {"H", "Mia", "Aunty", "Rufo", "Kayla", "Emily"})
        pose(who, "normal");
    playEffects("stopGroupClap");
    mirror("bubbleKayla", false);
    wish("Kayla", "fr_chair", 498, 161);
}

void Festoria_Step6::miaAskForCurtain() {
    pose("Aunty", "normal");
    wish("Mia", "fr_curtain", 250, 171);
}

void Festoria_Step6::miaCheersDone() {
    setPointer("Mia", "mia2");
    for (const char* who : {"H", "Mia", "Aunty", "Rufo", "Kayla", "Emily"})
        pose(who, "normal");
    playEffects("stopGroupClap");
    closeWait("H");
    wish("Mia", "fr_chair", 478, 141);
}

void Festoria_Step6::nuviAskForCurtain() {
    setPointer("Rufo", "rufo2.rufo");
    pose("H", "normal");
    pose("Rufo", "normal");
    wish("H", "fr_curtain", 712, 191);
}

void Festoria_Step6::allCheersForNuvi() {
    setPointer("H", "nuvi2");
    pose("H", "laughWithRufo");
    pose("Emily", "shoutEmily");
    pose("Mia", "shouting2");
    hideBlank("aunty1");
    input("aunty1", false, false);
    setPointer("Aunty", "aunty2");
    showAt("aunty2", "clap50");
    pose("Rufo", "clap50");
    pose("Kayla", "shouting2");
    playEffects("laugh");
    playEffects("groupCheers");
    playEffects("auntyClap");
    startHappy();
}

void Festoria_Step6::nuviAskForChair() {
    setPointer("H", "nuvi2");
    pose("H", "ExpNormalRufo");
    wish("H", "fr_chair", 470, 161);
}

void Festoria_Step6::auntyAskForEmily() {
    setBubblePos(asker("Aunty"), 190, 71);
    setWithoutBubble("Aunty", "fr_emily", 41);
    tappable("aunty2");
}

void Festoria_Step6::auntyAskForCurtain() {
    mirror("bubbleAunty", false);
    wish("Aunty", "fr_curtain", 140, 162); // up right of her face, under the balloon on the wall
}

void Festoria_Step6::allCheersForAunty() {
    _rufo2 = true;
    for (const char* who : {"H", "Mia", "Kayla"})
        pose(who, "shouting2");
    sendIfThere("curtainAunty2", "normal");
    pose("Rufo", "clap55");
    playEffects("stopClap");
    playEffects("groupCheers");
    startHappy();
}

// The cake.

void Festoria_Step6::miaAskForOutside() {
    loopCnt = 0;
    sendIfThere("curtainAunty2", "normal");
    for (const char* who : {"Mia", "Kayla", "H"})
        pose(who, "normal");
    sendIfThere("rufo2.rufo", "normal");
    wish("Mia", "fr_outside", 250, 171);
}

void Festoria_Step6::miaWentOutside() {
    sendIfThere("mia11", "comeWithTrolly");
    if (auto* sc = sounds()) sc->playMusic(S::MUSIC_BIRTHDAYBG);
}

void Festoria_Step6::cakeCame() {
    pose("Mia", "normal");
    for (const char* prop : {"trolly", "knife", "cake", "bomb"})
        show(prop, true);
    readyZone("hitPlacePickAll");
    setBubblePos(asker("Aunty"), 485, 96);
    setWithoutBubble("Aunty", "fr_pickAll", 40);
}

void Festoria_Step6::startBlasting() {
    stopEffect(S::SOUND_BLOW);
    show("trolly", true);
    show("knife", true);
    showAt("cake", "candleOut");
    show("emily2.chairFront", true);
    loopCnt = 0;
    playFromIfThere("happyBirthday", 2);
    mc("happyBirthday").visible = true;
    pose("Kayla", "blast");
    for (const char* who : {"H", "Aunty", "Rufo", "Mia"})
        pose(who, "clap200");
    pose("Emily", "laugh200");
    playEffects("groupClap");
    playEffects("happyBirthday");
    playEffects("emilyLaugh");
    startHappy();
}

void Festoria_Step6::cakeCuttingDone() {
    for (const char* prop : {"emily2.chairFront", "trolly", "knife", "cake"})
        show(prop, true);
    sendIfThere("cake", "cut");
    showAt("aunty4", "clap5");
    playEffects("clap");
    playEffects("newGLaugh");
    for (const char* who : {"Kayla", "Mia", "Rufo", "H"})
        pose(who, "clap5");
    pose("Emily", "laugh");
    startHappy();
}

void Festoria_Step6::cakeFeedingDone() {
    pose("Aunty", "normal");
    auto& stroller = mc("emily2");
    stroller.gotoAndStop(1);
    stroller.visible = true;
    setPointer("Emily", "emily2.emily");
    loopCnt = 0;
    randomOrder1();
}

void Festoria_Step6::randomOrder1() {
    if (auto& em = asker("Emily").current(); em && em->currentLabel() != "normal") {
        loopCnt = 0;
        em->gotoAndStop("normal");
    }
    pose("Aunty", "normal");
    const std::string piece = cakes.draw();
    setWithoutBubble("Aunty", piece.empty() ? "fr_auntyCake" : piece, 18);
    readyZone("hitPlaceCake", CAKE_X, true);
}

void Festoria_Step6::cakeEatingDone() {
    for (const char* who : {"Kayla", "Emily", "Mia", "Rufo", "Aunty"})
        pose(who, "normal");
    sendIfThere("nuvi3", "think");
    loopCnt = 0;
}

// The gift and the end.

void Festoria_Step6::nuviAskForGift() {
    loopCnt = 0;
    pose("H", "normal");
    wish("H", "fr_gift", 620, 204);
}

void Festoria_Step6::givingGift() {
    sendIfThere("emily2.emily", "takeGift");
    sendIfThere("nuvi3", "giveGift");
    sendIfThere("rufo2.rufo", "lookAtRamp");
    sendIfThere("aunty4", "lookAtMia");
    goAll({"mia3", "kayla4"}, "lookAtLilly");
}

void Festoria_Step6::laughEmily() {
    pose("H", "normal");
    _gift = true;
    pose("Emily", "ExpLaughGift");
    playEffects("emilyLaugh");
    startHappy();
}

void Festoria_Step6::fairyFly() {
    pose("Emily", "normal");
    playFromIfThere("emily2.emily.fairyMC", 2);
    loopCnt = 0;
}

// The fairy's flight loops and calls this on every pass that counts 1; only the first call ends the
// party: the laugh, the poses and the popup's timing are not started again.
void Festoria_Step6::endTheLevel() {
    if (endFlag()) return;
    loopCnt = 0;
    BubbleKit::endTheLevel();
    sendIfThere("nuvi3", "endLaugh");
    playEffects("laugh");
    for (const char* who : {"Emily", "Kayla", "Rufo"})
        pose(who, "endLaugh");
    pose("Mia", "endClap");
    sendIfThere("aunty4", "laugh");
    setBar(120);
}

// The happy pause: the pose the starting callback chose says which branch ends it.
bool Festoria_Step6::happyCases() {
    auto on = [this](const char* path, const char* label) {
        auto* c = findClip(path);
        return c && c->currentLabel() == label;
    };
    if (on("nuvi3", "clap200")) {
        stopEffect(S::SOUND_CLAP);
        stopEffect(S::SOUND_EMILYLAUGH);
        for (const char* who : {"H", "Kayla", "Rufo", "Mia"})
            pose(who, "lookAtLilly");
        closeWait("H");
        hideBlank("aunty4");
        pose("Emily", "cakeCutting");
        for (const char* prop : {"emily2.chairFront", "trolly", "knife", "cake", "bomb"})
            show(prop, false);
    } else if (_rufo2 && on("rufo2.rufo", "clap55")) {
        _rufo2 = false;
        stopEffect(S::SOUND_CLAP);
        for (const char* who : {"H", "Kayla", "Rufo", "Mia"})
            pose(who, "normal");
        closeWait("H");
        showAt("curtainAunty2", "cakeCutting");
    } else if (on("nuvi1", "clap22")) {
        stopEffect(S::SOUND_CLAP);
        stopEffect(S::SOUND_GROUPCLAP);
        for (const char* who : {"H", "Kayla", "Rufo", "Mia"})
            pose(who, "normal");
        sendIfThere("curtainAunty2", "normal");
        wish("Aunty", "fr_wannaSeat2", 485, 140);
    } else if (on("nuvi2", "laughWithRufo")) {
        stopEffect(S::SOUND_LAUGH);
        stopEffect(S::SOUND_CLAP);
        stopEffect(S::SOUND_GROUPCLAP);
        pose("Kayla", "normal");
        pose("Mia", "normal");
        pose("H", "ExpNormalRufo");
        pose("Aunty", "normal");
        sendIfThere("emily3.emily", "normal");
        closeWait("H");
        nuviAskForChair();
    } else if (on("aunty4", "clap5")) {
        stopEffect(S::SOUND_CLAP);
        for (const char* who : {"Aunty", "Kayla", "Mia", "Rufo", "Emily", "H"})
            pose(who, "normal");
        for (const char* who : {"H", "Mia", "Aunty"})
            closeWait(who);
        setBubblePos(asker("Aunty"), 409, 71);
        setWithoutBubble("Aunty", "fr_emilyCake", 18);
        readyZone("hitPlaceCake", CAKE_X, true);
    } else if (_gift && on("emily2.emily", "ExpLaughGift")) {
        pose("Emily", "ExpNormalGift");
        closeWait("H");
        wish("Emily", "fr_clickMe");
    } else {
        return false;
    }
    return true;
}

} // namespace cw::festoria
