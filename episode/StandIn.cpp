#include "episode/StandIn.hpp"

#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"

#include "runtime/DisplayObject.hpp"
#include "runtime/TextField.hpp"

#include <string>

namespace cw {

namespace {
bool returnVisit(EpisodeStatics& s, const LevelEntry& e) {
    if (e.returnVisitWhen.empty()) return false;
    bool* flag = s.party.byName(e.returnVisitWhen);
    return flag && *flag;
}
} // namespace

StandIn::StandIn(LevelBase& level) : level_(level) {}
StandIn::~StandIn() = default;

const LevelEntry* StandIn::entry() const {
    return level_.settings().level(number);
}

// Built before the container is shown, so everything comes from the row and the statics.
void StandIn::setUp() {
    const EpisodeSettings& settings = level_.settings();
    EpisodeStatics& s = level_.statics();
    number = s.currentLevel;
    std::string title = settings.name + " level " + std::to_string(number);
    if (const LevelEntry* e = entry(); e && (e->freshSeconds > 0 || e->carries)) {
        if (e->carries || returnVisit(s, *e)) {
            levelTime = s.stepTime;
            gameScore = s.stepScore;
            barFrame = s.stepHappiness;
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
    EpisodeStatics& s = level_.statics();
    const EpisodeSettings& settings = level_.settings();
    if (settings.form == LevelForm::Hint) {
        // The hint-form levels move on themselves; past the last level, startGame shows the won screen.
        s.currentLevel += 1;
        if (s.currentLevel > settings.maxLevel)
            doc->startGame();
        else
            doc->createTutorial();
        return;
    }
    const LevelEntry* e = entry();
    if (e && e->handOverTo && !returnVisit(s, *e)) {
        s.stepTime = levelTime;
        s.stepScore = gameScore;
        s.stepHappiness = barFrame;
        if (!e->handOverSets.empty())
            if (bool* flag = s.party.byName(e->handOverSets)) *flag = true;
        s.currentLevel = e->handOverTo;
        doc->startGame2();
        return;
    }
    if (e && e->passSets) s.currentLevel = e->passSets;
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
    if (const LevelEntry* e = entry(); e && e->replayFrom) {
        s.currentLevel = e->replayFrom;
        for (const std::string& name : e->replayClears)
            if (bool* flag = s.party.byName(name)) *flag = false;
    }
    if (settings.replayMark) s.*settings.replayMark = true;
    doc->startLevel();
}

void StandIn::onDown(rt::Event& event) {
    auto* target = dynamic_cast<rt::DisplayObject*>(event.target());
    if (!target) return;
    if (target->name == "standInWin")
        win();
    else if (target->name == "standInLose")
        lose();
    else if (target->name == "standInReplay")
        replay();
}

} // namespace cw
