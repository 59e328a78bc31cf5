/*
 * Supplies the parts from which the kitchen levels are put together: kit settings, level
 * constants, cue tables, the heroine's asker row and a few scene helpers. The tables are returned
 * by value, so a level can extend its own copy. The heroine's row and liftHeroine depend on the
 * same names, "H", "bubbleH" and "Dbaby", which must change together.
 */
#include "KitchenKit.hpp"

#include "Cookaroo.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "episode/kit/LevelKit.hpp"
#include "episode/kit/WishBubble.hpp"
#include "levels/cookaroo/CookarooKitRow.hpp"
#include "sound/SoundController_Cookaroo.hpp"

#include "runtime/InteractiveObject.hpp"

namespace cw::cookaroo {

const KitSettings& cookarooKit() {
    static const KitSettings row = cookarooKitRow();
    return row;
}

// The four arguments are all ints, so two given in the wrong order still compile.
LevelConstants kitchenConstants(int number, int barStep, int bonusFactor, int firstWishAfter) {
    LevelConstants c;
    c.number = number;
    c.clock = 180;
    c.barStep = barStep;
    c.bonusFactor = bonusFactor;
    c.firstWishAfter = firstWishAfter;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    return c;
}

CueTable kitchenCues() {
    return heroineCues(CookarooSounds::table());
}

// Gives four start words, or eight words in all when stops is true.
CueTable brotherCues(bool stops) {
    using S = CookarooSounds;
    CueTable cues{{"rufoTense", play(S::SOUND_RUFOTENSE)},
                  {"rufoSob", play(S::SOUND_RUFOSOBBING)},
                  {"rufoCry", play(S::SOUND_RUFOCRY)},
                  {"rufoLaugh", play(S::SOUND_RUFOLAUGH)}};
    if (stops)
        cues.add({{"rufoTenseStop", stop(S::SOUND_RUFOTENSE)},
                  {"rufoSobStop", stop(S::SOUND_RUFOSOBBING)},
                  {"rufoCryStop", stop(S::SOUND_RUFOCRY)},
                  {"rufoLaughStop", stop(S::SOUND_RUFOLAUGH)}});
    return cues;
}

// Both pairs drive the same sound, so either stop word ends the talk whichever pair began it. With
// both flags false the table is empty.
CueTable talkCues(bool nuviWords, bool plainWords) {
    using S = CookarooSounds;
    CueTable cues;
    if (nuviWords) cues.add({{"nuviTalk", play(S::SOUND_TALK)}, {"nuviTalkStop", stop(S::SOUND_TALK)}});
    if (plainWords) cues.add({{"talk", play(S::SOUND_TALK)}, {"stopTalk", stop(S::SOUND_TALK)}});
    return cues;
}

AskerRow kitchenHeroine(const std::string& clip, std::vector<std::string> sobKeeps) {
    using S = CookarooSounds;
    std::vector<LabelTest> sob{exact("sobbing"), exact("sobbing1"), contains("ExpSobbing")};
    // Labels are moved out of the by-value parameter and must match exactly; just "ExpSobbing" in
    // this list matches as part of a longer label.
    for (auto& label : sobKeeps)
        sob.push_back(exact(std::move(label)));
    // Designated initialisers must stay in the order in which AskerRow declares its fields.
    AskerRow a{.suffix = "H",
               .bubble = "bubbleH",
               .clip = clip,
               .tick = "BabyReaction",
               .period = 25,
               .ladder = ladders::heroine().plus(ladders::heroineFamily("1")),
               .jump = ladders::heroineJump().plus(ladders::heroineJumpFamily("1")),
               .copy = "Dbaby",
               .cleanup = "stopNuviLoopSounds"};
    // Cry and sob are ended by a cue word, with -1 in place of a sound; watch and tense leave the
    // word empty and name the sound itself.
    a.loopGuards = {
        {"stopCry", -1, {exact("crying"), exact("crying1")}},
        {"stopSob", -1, sob},
        {"", S::SOUND_WATCH, {exact("watch"), exact("watch1")}},
        {"", S::SOUND_TENSED, {exact("tense"), exact("tense1"), contains("ExpTense")}},
    };
    // The same four entries without labels, so none names a pose that keeps its sound.
    a.whileCarried = {{"stopCry"}, {"stopSob"}, {"", S::SOUND_WATCH}, {"", S::SOUND_TENSED}};
    return a;
}

namespace kitchen {

// The cast also gives null when the child exists but is not a movie clip.
std::shared_ptr<rt::MovieClip> clipPtr(rt::DisplayObjectContainer& level, const std::string& path) {
    auto object = level.childPtr(path);
    return std::dynamic_pointer_cast<rt::MovieClip>(object);
}

void placeBubble(rt::DisplayObjectContainer& level, const std::string& bubble, double scaleX, double scaleY,
                 double x, double y) {
    auto& b = level.mc(bubble);
    b.scaleX = scaleX;
    b.scaleY = scaleY;
    b.x = x;
    b.y = y;
    // Comes after the scale is set, since a mirrored bubble mirrors its contents too.
    keepWishUpright(b);
}

DropRule countingAfresh(int& loopCount, DropRule rule) {
    // The old reaction is moved into the lambda before then is overwritten. The count is zeroed
    // first, so a value the reaction writes to it survives. It is held by reference and must
    // outlive the rule.
    rule.then = [&loopCount, reaction = std::move(rule.then)] {
        loopCount = 0;
        if (reaction) reaction();
    };
    return rule;
}

void liftHeroine(LevelKit& kit, const std::string& clip, int frame, const std::string& hand,
                 const std::string& zone) {
    kit.carry("Dbaby");
    kit.send("Dbaby", frame);
    kit.send(clip, "blank");
    // Looks up the asker by the suffix set in kitchenHeroine, so the level must have been given
    // that row.
    Asker& h = kit.asker("H");
    kit.calm(h);
    kit.send("bubbleH", 1);
    kit.pointHand(hand);
    kit.input(zone, true);
}

} // namespace kitchen
} // namespace cw::cookaroo
