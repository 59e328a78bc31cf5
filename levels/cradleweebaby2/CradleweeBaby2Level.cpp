/*
 * Builds the constants and gives the helpers that the episode's levels run on. constants()
 * assembles the clock, bar, heroine row and cue table, which the constructor hands to HintLevel
 * together with the one kit row. During play a wish lives in two places, the heroine's asker and
 * the label of her bubble's child: hiddenWish() sets both, wishIs() reads the asker and
 * hintLabel() reads the label. Carrying starts in pickUp() or liftNuvi(), and guardedDrop()
 * describes where a carried copy may land.
 */
#include "CradleweeBaby2Level.hpp"

#include "episode/kit/HeroineCues.hpp"
#include "episode/kit/Ladders.hpp"
#include "episode/kit/WishBubble.hpp"
#include "levels/cradleweebaby2/CradleweeBaby2KitRow.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "sound/CustomSound.hpp"
#include "sound/SoundController.hpp"

#include "runtime/MovieClip.hpp"
#include "runtime/Random.hpp"

#include <algorithm>

namespace cw::cradleweebaby2 {

namespace {
using S = CradleweeBaby2Sounds;
}

const KitSettings& cradleweeBaby2Kit() {
    static const KitSettings row = cradleweeBaby2KitRow();
    return row;
}

CueTable cradleweeBaby2Cues() {
    // The heroine sobs to "sobbing"; her sounds stop by id, never by a stop word.
    CueTable cues = heroineCues(S::table(), {"click", "cry", "watch", "laugh", "tense", "clap", "drop"});
    return cues.add({
        {"sayno", play(S::SOUND_NO)},
        {"sobbing", play(S::SOUND_SOB)},
        {"talk", play(S::SOUND_TALK)},
        {"appear", play(S::SOUND_APPEAR)},
        {"chutaki", play(S::SOUND_CHUTAKI)},
        {"opendoor", play(S::SOUND_DOOROPEN)},
        {"doorclose", play(S::SOUND_DOORCLOSE)},
        {"paint", play(S::SOUND_PAINT)},
        {"pageturn", play(S::SOUND_PAGETURN)},
        {"knock", play(S::SOUND_KNOCK)},
        {"cut", play(S::SOUND_CUT)},
        {"ring", play(S::SOUND_RING)},
        {"ok", play(S::SOUND_OK)},
        {"thanks", play(S::SOUND_THANKS)},
        {"yes", play(S::SOUND_YES)},
        {"normalyes", play(S::SOUND_NORMALYES)},
        {"hurray", play(S::SOUND_HURRAY)},
        {"angry", play(S::SOUND_ANGRY)},
        {"eat", play(S::SOUND_EAT)},
        {"drink", play(S::SOUND_DRINK)},
        {"sleep", play(S::SOUND_SLEEPING)},
        {"rufoCry", play(S::SOUND_RUFOCRY)},
        {"rufoLaugh", play(S::SOUND_RUFOLAUGH)},
        {"smell", play(S::SOUND_SMELL)},
        {"yuk", play(S::SOUND_YUK)},
        {"switch", play(S::SOUND_SWITCH)},
        {"breathing", play(S::SOUND_LONGBREATHE)},
        {"highlightSound", play(S::SOUND_HIGHLIGHT)},
        {"superb", play(S::SOUND_SUPERB)},
        {"ssh", play(S::SOUND_SSH)},
        {"twinkle", play(S::SOUND_TWINKLE)},
        {"highlightSel", play(S::SOUND_HIGHLIGHTSEL)},
        {"nuviHi", play(S::SOUND_HI)},
        {"relax", play(S::SOUND_RELAX)},
        {"rufoSob", play(S::SOUND_RUFOSOB)},
        {"appleTree", play(S::SOUND_APPLETREE)},
        {"threeMonkey", play(S::SOUND_THREEMONKEY)},
        {"whatRufo", play(S::SOUND_WHATRUFO)},
        {"shock", play(S::SOUND_SHOCK)},
    });
}

AskerRow CradleweeBaby2Level::heroine(int period) {
    // One guard for each of the heroine's six mood sounds, named by id with the cue word left
    // empty. A new looping mood sound has to be added here to be guarded while she is carried.
    std::vector<LoopGuard> moodSounds;
    for (int id :
         {S::SOUND_WATCH, S::SOUND_TENSED, S::SOUND_SOB, S::SOUND_CRY, S::SOUND_CLAP, S::SOUND_LAUGH})
        moodSounds.push_back(LoopGuard{.cue = {}, .id = id, .keep = {}});
    return AskerRow{.suffix = "H",
                    .bubble = "hint",
                    .clip = "nuvi",
                    .tick = "babyReaction",
                    .period = period,
                    .ladder = ladders::hintHeroine(When::Called),
                    .runs = TickRuns::EveryFrame,
                    .costsBar = false,
                    .copy = "Dnuvi",
                    .whileCarried = std::move(moodSounds)};
}

LevelConstants CradleweeBaby2Level::constants(int number, int bonusFactor, std::string winClip) {
    LevelConstants c;
    c.number = number;
    c.clock = 300;
    c.barStep = 5;
    c.bonusFactor = bonusFactor;
    c.bubbleDelay = 3;
    c.askers = {heroine(70)};
    c.winClip = std::move(winClip);
    c.winLabel = "happy";
    c.winCues = {};
    c.cues = cradleweeBaby2Cues();
    return c;
}

std::string CradleweeBaby2Level::draw(std::vector<std::string>& list) {
    // This check must come first: on an empty list, size() - 1 below would wrap round to a huge
    // index.
    if (list.empty()) return {};
    // The product is cut down to a whole index: with 3 entries a draw of 0.5 gives 1.5, hence
    // entry 1. The min() keeps a draw of 1.0, or one rounded up to the size, on the last entry.
    const auto index =
        std::min(static_cast<std::size_t>(rt::Random::shared().next() * static_cast<double>(list.size())),
                 list.size() - 1);
    // Copied out before the erase, which destroys or overwrites the entry at this index.
    std::string drawn = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return drawn;
}

void CradleweeBaby2Level::setDressVisibility() {
    auto* baby = currentBaby();
    // Null both when the heroine has no current clip and when her pose has no inner figure; in
    // either case there is nothing to dress. A missing face, body or legs part is skipped on its
    // own below.
    auto* inbaby = baby ? dynamic_cast<rt::MovieClip*>(baby->find("inbaby")) : nullptr;
    if (!inbaby) return;
    for (const char* part : {"face", "body", "legs"})
        if (auto* p = dynamic_cast<rt::MovieClip*>(inbaby->find(part))) p->gotoAndStop(2);
}

CradleweeBaby2Level::CradleweeBaby2Level(LevelConstants constants)
    : HintLevel(cradleweeBaby2Kit(), std::move(constants)) {}

void CradleweeBaby2Level::setCurrentBaby(const std::string& path) {
    // An unknown path leaves the heroine on the clip she had. The clip is handed over as a shared
    // pointer, so the plain pointer from findClip() is not what gets stored.
    if (auto* c = findClip(path)) useClip(nuvi(), std::dynamic_pointer_cast<rt::MovieClip>(c->shared()));
}

std::string CradleweeBaby2Level::hintLabel() const {
    // Without a bubble child the label is empty, so a comparison with a wish name simply fails.
    auto* child = findClip("hint.hint");
    return child ? child->currentLabel() : std::string{};
}

void CradleweeBaby2Level::hiddenWish(const std::string& wish, bool hideBubble) {
    Asker& a = nuvi();
    // post() has to run before cancelBubble(), which withdraws the bubble of the wish just posted.
    // The label is then sent by hand, so hintLabel() still reports the wish.
    post(a, wish);
    cancelBubble(a); // no pop-in: the wish never calls, so the ladder stays below "tense"
    send("hint.hint", wish);
    if (hideBubble)
        if (auto* bubble = findClip("hint")) bubble->visible = false;
}

bool CradleweeBaby2Level::wishIs(const std::string& wish) {
    const Asker& a = nuvi();
    // Asks the asker and not the bubble, so it also holds for a hidden wish, and turns false once
    // the wish is served.
    return a.nextAction() == wish && !a.servedAlready();
}

void CradleweeBaby2Level::mirrorHint() {
    if (auto* bubble = findClip("hint")) {
        // Each call flips the sign, so a second call restores the first side. The wish inside
        // would be mirrored too, hence the correction straight after.
        bubble->scaleX *= -1;
        keepWishUpright(*bubble);
    }
}

bool CradleweeBaby2Level::lies(const std::string& path) const {
    auto* prop = findClip(path);
    // A path that finds no clip counts as a prop that is not there.
    return prop && prop->currentLabel() != "blank";
}

void CradleweeBaby2Level::pickUp(const std::string& label) {
    const std::string copy = label.empty() ? "Dnuvi" : "Dobject";
    // The shared copy must show the right prop before it is carried. The heroine's copy is left on
    // the frame it has.
    if (!label.empty()) send(copy, label);
    carry(copy);
    clip(copy).visible = true;
    SetHand();
}

DropRule CradleweeBaby2Level::guardedDrop(std::string copy, std::string label, std::string asker,
                                          std::string wish, std::string target, std::function<void()> then,
                                          bool disablesTarget) {
    // atOpenBubble is false so that a wish set by hiddenWish(), whose bubble never opens, can
    // still be served by a drop.
    DropRule r{.copy = std::move(copy),
               .copyLabel = std::move(label),
               .asker = std::move(asker),
               .wish = std::move(wish),
               .target = std::move(target),
               .then = std::move(then),
               .disablesTarget = disablesTarget,
               .atOpenBubble = false};
    return r;
}

void CradleweeBaby2Level::liftNuvi(const std::string& pose, const std::string& dropZone) {
    // A named pose is blanked by its path, otherwise the ladder's current clip is blanked
    // directly. If there is no current clip, only that step is skipped, and the bubble, zone and
    // pick-up still follow.
    if (!pose.empty())
        send(pose, "blank");
    else if (auto* baby = currentBaby())
        baby->gotoAndStop("blank");
    clip("hint").visible = false;
    zone(dropZone, true);
    pickUp("");
}

} // namespace cw::cradleweebaby2
