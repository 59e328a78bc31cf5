/*
 * Moves the episode's current level and passes clock, score and bar between scenes by rewriting
 * the shared statics. The row is looked up from the current level at each call, so a write to that
 * number changes which row later calls see. Without settings the row is null and the moves that
 * depend on it do nothing, while next() still goes up by one.
 */
#include "episode/Progression.hpp"

#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

#include <string>

namespace cw {

namespace {
constexpr int freshTime = 240;
} // namespace

Progression::Progression(EpisodeStatics& statics, const EpisodeSettings& settings)
    : statics_(statics), settings_(&settings) {}

Progression::Progression(EpisodeStatics& statics) : statics_(statics) {}

int Progression::level() const {
    return statics_.currentLevel;
}

const LevelEntry* Progression::entry() const {
    return settings_ ? settings_->level(statics_.currentLevel) : nullptr;
}

bool Progression::returnVisit() const {
    const LevelEntry* e = entry();
    // A row found here also proves that settings_ is not null, which the flag lookup below relies
    // on.
    if (!e || e->returnVisitWhen.empty()) return false;
    return settings_->flags.isSet(e->returnVisitWhen);
}

bool Progression::carriesOver() const {
    const LevelEntry* e = entry();
    return e && (e->carries || returnVisit());
}

Carry Progression::carry() const {
    return {statics_.stepTime, statics_.stepScore, statics_.stepHappiness};
}

void Progression::startAt(int level) {
    statics_.currentLevel = level;
}

void Progression::restart() {
    startAt(1);
}

int Progression::raise() {
    statics_.currentLevel += 1;
    return statics_.currentLevel;
}

void Progression::pass() {
    // A passSets of 0 leaves the level where it is.
    if (const LevelEntry* e = entry(); e && e->passSets) statics_.currentLevel = e->passSets;
}

void Progression::next(int maxLevel) {
    // The limit comes first, whatever the pass rule: with maxLevel 5, level 4 may move on and
    // level 5 stays.
    if (statics_.currentLevel >= maxLevel) return;
    if (!settings_ || settings_->passStep == PassStep::Raise)
        raise();
    else if (const LevelEntry* e = entry(); e && e->passLeadsTo)
        statics_.currentLevel = e->passLeadsTo;
}

void Progression::replay() {
    // Taken before the level changes: the flags cleared below are those listed by the scene being
    // left, not by the one replayFrom names.
    const LevelEntry* e = entry();
    if (!e || !e->replayFrom) return;
    statics_.currentLevel = e->replayFrom;
    for (const std::string& name : e->replayClears)
        settings_->flags.set(name, false);
}

bool Progression::handsOver() const {
    // A return visit does not hand over again, even where the row names a next scene.
    const LevelEntry* e = entry();
    return e && e->handOverTo && !returnVisit();
}

const LevelEntry* Progression::handsOverTo() const {
    return handsOver() ? settings_->level(entry()->handOverTo) : nullptr;
}

bool Progression::handOver(Carry carry) {
    if (!handsOver()) return false;
    // Fetched before currentLevel is written, since entry() would then give the next scene's row.
    const LevelEntry* e = entry();
    statics_.stepTime = carry.time;
    statics_.stepScore = carry.score;
    statics_.stepHappiness = carry.bar;
    if (!e->handOverSets.empty()) settings_->flags.set(e->handOverSets, true);
    statics_.currentLevel = e->handOverTo;
    return true;
}

void Progression::resetCarry() {
    statics_.stepTime = freshTime;
    statics_.stepScore = 0;
    statics_.stepHappiness = 0;
}

// The won screen's stars open the gate that lets the level-up popup's buttons act; left open, the next
// visit's first popup would act before its own stars had shown.
void Progression::endVisit() {
    restart();
    statics_.starFlag = false;
}

} // namespace cw
