/*
 * Builds the rows, cue tables and row tests from which the party's scenes are put together.
 * Constants, askers, cues and ladders are returned by value, so a scene can adapt its own copy,
 * while the kit row and the flags are single objects shared for the run. The helpers in party act
 * on a scene or a kit passed by reference. Several return closures that keep that reference and
 * look at the stage when they are called, so they must not outlive it.
 */
#include "PartyScene.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "episode/kit/LevelKit.hpp"
#include "levels/festoria/Festoria.hpp"
#include "levels/festoria/FestoriaKitRow.hpp"
#include "sound/catalogues/FestoriaSounds.hpp"

#include "runtime/DisplayObjectContainer.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"

namespace cw::festoria {

using S = FestoriaSounds;

// The row is built on the first call, and later calls return the same object.
const KitSettings& festoriaKit() {
    static const KitSettings row = festoriaKitRow();
    return row;
}

// The level number, the clock and the fill window are what differ between scenes; the rest is
// common to them.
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
    c.hidesMouse = true; // the hand cursor stands in for the system cursor (the party keeps it)
    return c;
}

// Designated initializers must follow the order in which AskerRow declares its fields. The loop
// guards and the carrying rules are filled in afterwards.
AskerRow partyHeroine(const std::string& clip) {
    AskerRow a{.suffix = "H",
               .bubble = "bubbleH",
               .clip = clip,
               .tick = "BabyReaction",
               .period = 50,
               .ladder = ladders::heroine(),
               .jump = ladders::heroineJump(),
               .copy = "Dnuvi",
               .cleanup = "stopNuviLoopSounds"};
    // Each row ties a sound to the pose labels it belongs with. Sobbing and tension also match
    // longer labels that contain the Exp word, while watching, clapping and laughing match whole
    // labels only.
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

// Each call makes a new table on top of the kit's heroine cues, so words added by livingRoomCues()
// or rufoRoomCues() do not reach the other scenes.
CueTable partyCues() {
    CueTable cues = heroineCues(S::table());
    return cues.add({
        {"stopClap", stop(S::SOUND_CLAP)},
        {"hurray", play(S::SOUND_HURRAY)},
        {"appear", play(S::SOUND_APPEAR)},
        {"talk", play(S::SOUND_TALK)},
        {"stopTalk", stop(S::SOUND_TALK)},
        {"doorOpen", play(S::SOUND_DOOROPEN)},
        {"doorClose", play(S::SOUND_DOORCLOSE)},
    });
}

// The living room's clip rows use these words, for instance auntyHi, nuviHi and momHi as the
// greetings play, so a word renamed here must be renamed there too. The bell and the car are the
// sounds added here with a word to stop them.
CueTable livingRoomCues() {
    CueTable cues = partyCues();
    return cues.add({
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
    });
}

// rufoTense and rufoCry are also the cue words that rufoLadder() and rufoJump() name, so the
// spellings have to agree.
CueTable rufoRoomCues() {
    CueTable cues = partyCues();
    return cues.add({
        {"rufoTense", play(S::SOUND_RUFOTENSE)},
        {"rufoCry", play(S::SOUND_RUFOCRY)},
        {"stopRufoCry", stop(S::SOUND_RUFOCRY)},
        {"rufoLaugh", play(S::SOUND_RUFOLAUGH)},
        {"stopRufoLaugh", stop(S::SOUND_RUFOLAUGH)},
        {"rufoHappy", play(S::SOUND_RUFOHAPPY)},
        {"iconsAppear", play(S::SOUND_ICONSAPPEAR)},
        {"iconsDisappear", play(S::SOUND_ICONSDISAPPEAR)},
        {"highlight", play(S::SOUND_ICONHIGHLIGHT)},
    });
}

// The ladder has no last rung: crying leads back to sobbing, and sobbing to crying again. The
// plain poses move by label, but the Exp poses move by one frame, so their frames must lie in the
// order normal, tense, sobbing, crying.
MoodLadder rufoLadder() {
    return {
        to(exact("normal"), "tense", "rufoTense"),     to(exact("tense"), "sobbing", "rufoSobbing"),
        to(exact("sobbing"), "crying", "rufoCry"),     to(exact("crying"), "sobbing", "rufoSobbing"),
        nextFrame(contains("ExpNormal"), "rufoTense"), nextFrame(contains("ExpTense"), "rufoSobbing"),
        nextFrame(contains("ExpSobbing"), "rufoCry"),  prevFrame(contains("ExpCrying"), "rufoCry"),
    };
}

// Unlike the ladder, the jump has no row that leads out of crying. ExpNormalDress also contains
// ExpNormal, so the exact Dress rows stand ahead of the broader ones; keep that order when adding
// a row.
MoodLadder rufoJump() {
    return {
        to(exact("normal"), "tense", "rufoTense"),
        to(exact("tense"), "sobbing", "rufoSobbing"),
        to(exact("sobbing"), "crying", "rufoCry"),
        to(exact("ExpNormalDress"), "ExpTenseDress", "rufoTense"),
        to(exact("ExpTenseDress"), "ExpSobbingDress", "rufoSobbing"),
        to(exact("ExpSobbingDress"), "ExpCryDress", "rufoCry"),
        nextFrame(contains("ExpNormal")),
        nextFrame(contains("ExpTense")),
        nextFrame(contains("ExpSobbing")),
    };
}

namespace party {

// One object serves all callers, so a flag set in one scene is still set in the next until
// something clears it.
PartyFlags& flags() {
    static PartyFlags flags; // for the run, like the episode's statics
    return flags;
}

// Gives null when the child at the path is not a movie clip.
std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObjectContainer& scene, const std::string& path) {
    return std::dynamic_pointer_cast<rt::MovieClip>(scene.childPtr(path));
}

void showScore(rt::DisplayObjectContainer& scene, int score) {
    scene.tf("scoreText").text = std::to_string(score);
}

// Only x and the mouse setting change; to use the zone again, a scene has to restore both.
void parkZone(rt::DisplayObjectContainer& scene, const std::string& zone) {
    auto& z = scene.mc(zone);
    z.mouseEnabled = false;
    z.x = -500;
}

DropRule zoneDrop(rt::DisplayObjectContainer& scene, const std::string& copy, const std::string& asker,
                  const std::string& wish, const std::string& zone, int hand, std::function<void()> then) {
    // The zone's name and the follow-up are copied into the rule, but the scene is held by
    // reference. Parking comes first, so the follow-up already finds the zone out of play.
    DropRule rule{.copy = copy, .asker = asker, .wish = wish, .target = zone, .then = [&scene, zone, then] {
                      parkZone(scene, zone);
                      then();
                  }};
    rule.atOpenBubble = false;
    // The frame is read at the time of the test, not when the rule is made. The hand is hand1 by
    // name here, whereas handOn() takes the name from the kit's settings.
    rule.when = [&scene, hand] { return scene.mc("hand1").currentFrame() == hand; };
    return rule;
}

// The hint clip is looked up again at each test, and a scene without one simply gives false.
std::function<bool()> handOn(const LevelKit& kit, int hand) {
    return [&kit, hand] {
        const rt::MovieClip* hint = kit.findClip(kit.kitSettings().hintHand);
        return hint && hint->currentFrame() == hand;
    };
}

// The hand is checked only once the wish is found open.
std::function<bool()> openAtHand(const LevelKit& kit, const std::string& suffix, const std::string& wish,
                                 int hand) {
    return [open = kit.whileOpen(suffix, wish), atHand = handOn(kit, hand)] { return open() && atHand(); };
}

// An unknown suffix gives false, because the asker is looked up at each test.
std::function<bool()> whileAwaited(const LevelKit& kit, const std::string& suffix, const std::string& wish) {
    return [&kit, suffix, wish] {
        const Asker* a = kit.findAsker(suffix);
        return a && kit.awaits(*a, wish);
    };
}

std::function<bool()> awaitedAtHand(const LevelKit& kit, const std::string& suffix, const std::string& wish,
                                    int hand) {
    return [awaited = whileAwaited(kit, suffix, wish), atHand = handOn(kit, hand)] {
        return awaited() && atHand();
    };
}

// The move is relative: from frame 3, frames = -1 stops the clip on frame 2.
void step(rt::DisplayObjectContainer& scene, const std::string& path, int frames) {
    auto& clip = scene.mc(path);
    clip.gotoAndStop(clip.currentFrame() + frames);
}

// An empty path hands the kit a null clip, and so does a path to something other than a movie
// clip.
void setCurrent(LevelKit& kit, rt::DisplayObjectContainer& scene, const std::string& suffix,
                const std::string& path) {
    kit.useClip(kit.asker(suffix), path.empty() ? nullptr : clipPtr(scene, path));
}

// The clap and laugh loops from partyHeroine() are not touched.
void stopExpSounds(LevelKit& kit) {
    kit.stopEffect(S::SOUND_WATCH);
    kit.stopEffect(S::SOUND_TENSED);
    kit.stopEffect(S::SOUND_SOB);
}

} // namespace party
} // namespace cw::festoria
