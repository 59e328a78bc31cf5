/*
 * Turns one Cradlewee1Row into the constants that the kit's bubble level runs on, and adds a few
 * short operations for the level classes. The constructor hands BubbleLevel the shared kit row and
 * the result of constantsFor(), which builds the asker slots "H", "M" and, on level 4, "D";
 * heroine() and mother() later find theirs by that suffix. This happens before the base is
 * constructed, so the builders are free functions that touch no level object.
 */
#include "Cradlewee1Level.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "levels/cradlewee1/Cradlewee1KitRow.hpp"
#include "sound/catalogues/Cradlewee1Sounds.hpp"

#include "runtime/Diagnostics.hpp"

namespace cw::cradlewee1 {

namespace {

using S = Cradlewee1Sounds;

// The cue words all four levels share.
CueTable commonCues() {
    CueTable cues = heroineCues(S::table());
    return cues.add({
        {"talk", play(S::SOUND_TALK)},
        {"stopTalk", stop(S::SOUND_TALK)},
        {"momLaugh", play(S::SOUND_MOMLAUGH)},
        {"mSob", play(S::SOUND_MSOB)},
        {"mCry", play(S::SOUND_MCRY)},
        {"mLaugh", play(S::SOUND_MLAUGH)},
    });
}

// The heroine's mood sounds, each stopped while she shows no label that keeps it.
std::vector<LoopGuard> heroineGuards() {
    // The first two guards go by cue word and carry -1 in place of a sound id; the last two name
    // the sound itself. A label that contains one of the listed fragments keeps the sound going.
    return {
        {"stopCry", -1, {contains("crying")}},
        {"stopSob", -1, {contains("sobbing"), contains("ExpSobbing")}},
        {"", S::SOUND_WATCH, {contains("watch")}},
        {"", S::SOUND_TENSED, {contains("tense"), contains("ExpTense")}},
    };
}

// A calm mother or doctor who turns tense once, without a sound.
AskerRow calmAsker(std::string suffix, std::string bubble, std::string clip, std::string tick, int families,
                   int jumpFamilies) {
    AskerRow a;
    a.suffix = std::move(suffix);
    a.bubble = std::move(bubble);
    a.clip = std::move(clip);
    a.tick = std::move(tick);
    a.period = 60;
    a.ladder = ladders::calmToTense(families);
    // Waiting and a wrong drop use the same kind of ladder with separate family counts, so a drop
    // can turn a different number of calm labels tense than impatience does.
    a.jump = ladders::calmToTense(jumpFamilies);
    return a;
}

LevelConstants constantsFor(const Cradlewee1Row& row) {
    LevelConstants c;
    c.number = row.number;
    c.clock = row.clock;
    c.barStep = row.barStep;
    c.bonusFactor = row.bonusFactor;
    c.firstWishAfter = 10;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    c.winClip = "nuvi";
    c.winLabel = "endLaugh";
    c.parkX = row.parkX;
    c.hidesMouse = row.hidesMouse;
    // The common table comes first and the level's own cues are added to it, so a row lists just
    // its extra words.
    c.cues = commonCues();
    c.cues.add(row.cues);
    c.zones = row.zones;
    c.returnPoints = row.returnPoints;
    c.blanked = row.blanked;

    AskerRow h;
    h.suffix = "H";
    h.bubble = "bubbleH";
    h.clip = "nuvi";
    h.tick = "NuviReaction";
    h.period = 50;
    h.ladder = ladders::heroine();
    h.jump = ladders::heroineJump();
    h.cleanup = "stopNuviLoopSounds";
    h.loopGuards = heroineGuards();
    c.askers.push_back(std::move(h));
    // The mother's slot is made even when momClip is empty, so mother() has an asker to return
    // before her clip exists.
    c.askers.push_back(
        calmAsker("M", "bubbleM", row.momClip, "MomReaction", row.momFamilies, row.momJumpFamilies));
    if (row.number == 4) c.askers.push_back(calmAsker("D", "bubbleD", "doctor", "DoctorReaction", 2, 2));
    return c;
}

} // namespace

const KitSettings& cradlewee1Kit() {
    // Built on the first call; static storage keeps the returned reference valid for the levels
    // created later.
    static const KitSettings row = cradlewee1KitRow();
    return row;
}

// The row is used up here: its values go into the constants, and motherOnlyInRoom is the one the
// class itself keeps, for roomShown().
Cradlewee1Level::Cradlewee1Level(const Cradlewee1Row& row)
    : BubbleLevel(cradlewee1Kit(), constantsFor(row)), motherOnlyInRoom_(row.motherOnlyInRoom) {}

Cradlewee1Level::~Cradlewee1Level() = default;

void Cradlewee1Level::setWish(Asker& a, const std::string& wish) {
    // The wish is posted first because the bubble to cancel is the one that belongs to it.
    post(a, wish);
    cancelBubble(a);
}

void Cradlewee1Level::handBack(const std::string& copy, double x, double y) {
    // The position is written after carry(), so (x, y) has the last word on where the copy is
    // drawn.
    carry(copy);
    auto& c = clip(copy);
    c.x = x;
    c.y = y;
}

void Cradlewee1Level::glow(const std::string& path, bool on) {
    auto& object = child(path);
    // Assigns the whole filter list, so switching the glow off also removes any other filter the
    // object had.
    object.filters = on ? std::vector<rt::GlowFilter>{rt::GlowFilter{{255, 255, 0, 255}, 1, 7, 10, 3}}
                        : std::vector<rt::GlowFilter>{};
}

void Cradlewee1Level::roomShown(bool inRoom) {
    auto clipIn = [&](const std::string& name) {
        // Out of the room the result is null without a call to child(), so the room's clips need
        // not be there during a close-up. In the room, a child that is not a MovieClip also gives
        // null.
        return inRoom ? std::dynamic_pointer_cast<rt::MovieClip>(child(name).shared()) : nullptr;
    };
    useClip(heroine(), clipIn("nuvi"));
    // Without the flag the mother keeps the clip she has, in the room and in the close-up alike.
    if (motherOnlyInRoom_) useClip(mother(), clipIn(mother().row().clip));
}

void Cradlewee1Level::addDropOnCharacter(DropRule rule) {
    // Overrides whatever the caller set. The rule is taken by value, so the caller's own object
    // does not change.
    rule.disablesTarget = false;
    addDrop(std::move(rule));
}

} // namespace cw::cradlewee1
