#include "PartyScene.hpp"

#include "episode/kit/KitRows.hpp"
#include "episode/kit/Ladders.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

namespace cw {

using S = FestoriaSounds;

const KitSettings& festoriaKit() {
    static const KitSettings row = kitrows::festoria();
    return row;
}

LevelConstants partyConstants(int playerLevel, int clock, int fillWindow) {
    LevelConstants c;
    c.number = playerLevel;
    c.clock = clock;
    c.fillPeriod = 8;
    c.fillWindow = fillWindow;
    c.bonusFactor = 10;
    c.firstWishAfter = 5;
    c.bubbleDelay = 5;
    c.happyPause = 40;
    return c;
}

AskerSpec partyHeroine(const std::string& clip) {
    AskerSpec a{.suffix = "H",
                .bubble = "bubbleH",
                .clip = clip,
                .tick = "BabyReaction",
                .period = 50,
                .ladder = ladders::heroine(),
                .jump = ladders::heroineJump(),
                .copy = "Dnuvi",
                .cleanup = "stopNuviLoopSounds"};
    a.loopGuards = {
        {"", S::SOUND_SOB, {exact("sobbing"), contains("ExpSobbing")}},
        {"", S::SOUND_WATCH, {exact("watch")}},
        {"", S::SOUND_TENSED, {exact("tense"), contains("ExpTense")}},
        {"", S::SOUND_CLAP, {exact("clap")}},
        {"", S::SOUND_LAUGH, {exact("laugh"), exact("endLaugh")}},
    };
    a.whileCarried = {{"stopCry"}, {"stopSob"}, {"", S::SOUND_WATCH}, {"", S::SOUND_TENSED}};
    return a;
}

CueTable livingRoomCues() {
    return {
        {"sob", play(S::SOUND_SOB)},
        {"stopSob", stop(S::SOUND_SOB)},
        {"watch", play(S::SOUND_WATCH)},
        {"click", play(S::SOUND_CLICK)},
        {"laugh", play(S::SOUND_LAUGH)},
        {"stopLaugh", stop(S::SOUND_LAUGH)},
        {"tense", play(S::SOUND_TENSED)},
        {"drop", play(S::SOUND_DROP)},
        {"clap", play(S::SOUND_CLAP)},
        {"stopClap", stop(S::SOUND_CLAP)},
        {"hurray", play(S::SOUND_HURRAY)},
        {"appear", play(S::SOUND_APPEAR)},
        {"talk", play(S::SOUND_TALK)},
        {"stopTalk", stop(S::SOUND_TALK)},
        {"doorOpen", play(S::SOUND_DOOROPEN)},
        {"doorClose", play(S::SOUND_DOORCLOSE)},
        {"startBell", play(S::SOUND_BELL)},
        {"stopBell", stop(S::SOUND_BELL)},
        {"remote", play(S::SOUND_REMOTE)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
        {"auntyLaugh", play(S::SOUND_AUNTYLAUGH)},
        {"cardAppear", play(S::SOUND_CARDAPPEAR)},
        {"car", play(S::SOUND_CAR)},
        {"stopCar", stop(S::SOUND_CAR)},
        {"nuviHi", play(S::SOUND_NUVIHI)},
        {"momHi", play(S::SOUND_MOMHI)},
        {"auntyHi", play(S::SOUND_AUNTYHI)},
        {"builtIt", play(S::SOUND_BUILTIT)},
        {"surelyJoin", play(S::SOUND_SURELYJOIN)},
        {"invitation", play(S::SOUND_INVITATION)},
        {"soNiceOfYou", play(S::SOUND_SONICEOFYOU)},
        {"iAmGoing", play(S::SOUND_IAMGOING)},
        {"allInvited", play(S::SOUND_ALLINVITED)},
        {"toy", play(S::SOUND_TOY)},
        {"objectPlaced", play(S::SOUND_OBJECTPLACED)},
    };
}

namespace party {

std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObjectContainer& scene, const std::string& path) {
    return std::dynamic_pointer_cast<rt::MovieClip>(scene.childPtr(path));
}

void input(rt::DisplayObjectContainer& scene, const std::string& path, bool self, bool children) {
    auto& clip = scene.mc(path);
    clip.mouseEnabled = self;
    clip.mouseChildren = children;
}

void show(rt::DisplayObjectContainer& scene, const std::string& path, bool on) {
    scene.child(path).visible = on;
}

void showScore(rt::DisplayObjectContainer& scene, int score) {
    scene.tf("scoreText").text = std::to_string(score);
}

void parkZone(rt::DisplayObjectContainer& scene, const std::string& zone) {
    auto& z = scene.mc(zone);
    z.mouseEnabled = false;
    z.x = -500;
}

DropRule zoneDrop(rt::DisplayObjectContainer& scene, const std::string& copy, const std::string& asker,
                  const std::string& wish, const std::string& zone, int hand, std::function<void()> served) {
    DropRule rule{copy, asker, wish, zone, [&scene, zone, served] {
                      parkZone(scene, zone);
                      served();
                  }};
    rule.atOpenBubble = false;
    rule.when = [&scene, hand] { return scene.mc("hand1").currentFrame() == hand; };
    return rule;
}

} // namespace party
} // namespace cw
