/*
 * Starts party scenes from carried values and serves or inspects their wishes, on top of the base
 * fixture's document and pointer taps.
 */
#include "PartyFixture.hpp"

#include "episode/kit/LevelKit.hpp"

#include "runtime/Random.hpp"

namespace cwtest {

void PartyFixture::startScene(int number, int stepTime, int stepScore, int stepHappiness) {
    start("Festoria");
    rt::Random::shared().seed(1);
    statics().currentLevel = number;
    statics().stepTime = stepTime;
    statics().stepScore = stepScore;
    statics().stepHappiness = stepHappiness;
    // The statics must be filled first: the scene takes its clock, score and bar from them as it
    // starts.
    doc().startLevel();
    ticks(1);
}

void PartyFixture::serve(const std::string& wish, const std::string& item, const std::string& target) {
    ASSERT_TRUE(waitForWish("bubbleH", wish)) << wish;
    tapOn(item);
    tapOn(target);
}

bool PartyFixture::served(const std::string& asker, const std::string& wish) const {
    const cw::Asker* a = dynamic_cast<const cw::LevelKit&>(level()).findAsker(asker);
    // An unknown asker counts as not served.
    return a && a->nextAction() == wish && a->servedAlready();
}

} // namespace cwtest
