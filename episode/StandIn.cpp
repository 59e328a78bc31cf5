/*
 * Plays the part of a level without any play: setUp copies the start values out of the statics,
 * and win, lose and replay move the episode on through Progression and then tell the document what
 * to show. Taps reach those three by button name. Outside an episode document they do nothing.
 */
#include "episode/StandIn.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "episode/Progression.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/TextField.hpp"

#include <string>

namespace cw {

StandIn::StandIn(LevelBase& level) : level_(level) {}
StandIn::~StandIn() = default;

const LevelEntry* StandIn::entry() const {
    // Looks up by the number stored at setUp, so it still finds this level's row after the statics
    // have moved on.
    return level_.settings().level(number);
}

// Built before the container is shown, so everything comes from the row and the statics.
void StandIn::setUp() {
    const EpisodeSettings& settings = level_.settings();
    EpisodeStatics& s = level_.statics();
    // Must be set before entry() is called below.
    number = s.currentLevel;
    std::string title = settings.name + " level " + std::to_string(number);
    // Only rows with a clock of their own or a carry-over show these values. A fresh 240 seconds
    // at level 3 of Sample reads "Sample level 3  clock 240  score 0  bar 1"; score and bar keep
    // their defaults.
    if (const LevelEntry* e = entry(); e && (e->freshSeconds > 0 || e->carries)) {
        if (const Progression progression(s, settings); progression.carriesOver()) {
            const Carry carry = progression.carry();
            levelTime = carry.time;
            gameScore = carry.score;
            barFrame = carry.bar;
        } else {
            levelTime = e->freshSeconds;
        }
        title += "  clock " + std::to_string(levelTime) + "  score " + std::to_string(gameScore) + "  bar " +
                 std::to_string(barFrame);
    }
    if (auto* field = dynamic_cast<rt::TextField*>(level_.find("standInTitle"))) field->text = title;
}

void StandIn::win() {
    EpisodeDocument* doc = level_.document();
    if (!doc) return;
    const EpisodeSettings& settings = level_.settings();
    Progression progression(level_.statics(), settings);
    if (settings.form == LevelForm::Hint) {
        // The hint-form levels move on themselves; past the last level, startGame shows the won screen.
        if (progression.raise() > settings.maxLevel)
            doc->startGame();
        else
            doc->createTutorial();
        return;
    }
    // Tried before pass(): when it returns false it has changed nothing, so the ordinary level end
    // can follow.
    if (progression.handOver({levelTime, gameScore, barFrame})) {
        doc->startGame2();
        return;
    }
    // Comes before endLevel, which then runs with the level number the row sets.
    progression.pass();
    doc->endLevel(1);
}

void StandIn::lose() {
    EpisodeDocument* doc = level_.document();
    if (!doc) return;
    if (level_.settings().form == LevelForm::Hint)
        doc->createYouLose();
    else
        doc->endLevel(0);
}

void StandIn::replay() {
    EpisodeDocument* doc = level_.document();
    if (!doc) return;
    EpisodeStatics& s = level_.statics();
    const EpisodeSettings& settings = level_.settings();
    Progression(s, settings).replay();
    // replayMark points to a member of the statics; null means the episode has no such mark. It is
    // set before startLevel, so the new level can already read it.
    if (settings.replayMark) s.*settings.replayMark = true;
    doc->startLevel();
}

void StandIn::onDown(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    // These names must match the buttons placed by pageSymbol; a tap on anything else is ignored.
    if (target->name == "standInWin")
        win();
    else if (target->name == "standInLose")
        lose();
    else if (target->name == "standInReplay")
        replay();
}

} // namespace cw
