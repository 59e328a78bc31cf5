#include "NurseryFixture.hpp"

#include "runtime/Stage.hpp"
#include "runtime/TextField.hpp"

#include <set>

namespace cwtest {

void NurseryFixture::SetUp() {
    EpisodeFixture::SetUp();
    levels = rt::Levels::Real;
}

void NurseryFixture::startLevel(int n) {
    start("CradleweeBaby2");
    statics().currentLevel = n;
    doc().startLevel();
    ticks(1);
}

cw::HintKit& NurseryFixture::level() const {
    return dynamic_cast<cw::HintKit&>(*doc().container->step);
}

bool NurseryFixture::wishIs(const std::string& wish) const {
    return nuvi().nextAction() == wish && !nuvi().servedAlready();
}

rt::MovieClip& NurseryFixture::clip(const std::string& path) const {
    return level().clip(path);
}

std::string NurseryFixture::label(const std::string& path) const {
    return clip(path).currentLabel();
}

std::string NurseryFixture::text(const std::string& path) const {
    return level().level().tf(path).text;
}

void NurseryFixture::tapOn(const std::string& path) {
    rt::DisplayObject* o = level().level().find(path);
    ASSERT_TRUE(o) << path << " is not in the level";
    const rt::Point p = o->getBounds(nullptr).center();
    rt::Stage::current().pointerDown(p.x, p.y);
    rt::Stage::current().pointerUp(p.x, p.y);
    ticks(1);
}

void NurseryFixture::strokeOver(const std::string& path, int n) {
    rt::DisplayObject* o = level().level().find(path);
    ASSERT_TRUE(o) << path << " is not in the level";
    const rt::Rect r = o->getBounds(nullptr);
    for (int i = 0; i < n; ++i) {
        const double x = r.x + r.width * (i % 2 == 0 ? 1.0 / 3 : 2.0 / 3);
        rt::Stage::current().pointerMove(x, r.y + r.height / 2);
        ticks(1);
    }
}

bool NurseryFixture::waitFor(const std::function<bool()>& done, int max) {
    for (int i = 0; i < max; ++i) {
        if (done()) return true;
        ticks(1);
    }
    return done();
}

bool NurseryFixture::waitForWish(const std::string& wish, int max) {
    return waitFor([&] { return level().wants(nuvi(), wish); }, max);
}

bool NurseryFixture::waitForHidden(const std::string& wish, int max) {
    return waitFor([&] { return wishIs(wish); }, max);
}

void NurseryFixture::act(const std::string& step) {
    const auto space = step.find(' ');
    const std::string verb = step.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : step.substr(space + 1);
    if (verb == "tap") {
        tapOn(rest);
    } else if (verb == "move") {
        const auto count = rest.find(' ');
        strokeOver(rest.substr(0, count), std::stoi(rest.substr(count + 1)));
    } else if (verb == "await") {
        EXPECT_TRUE(waitFor([&] { return level().carrying(); }, 200)) << "no copy came back to the pointer";
    }
}

bool NurseryFixture::serveAll(const ServeTable& table, std::vector<std::string>* order,
                              const std::function<bool(const std::string&)>& ready) {
    std::set<std::string> done;
    while (done.size() < table.size()) {
        std::string next;
        const bool came = waitFor(
            [&] {
                for (const auto& [wish, s] : table) {
                    if (done.count(wish)) continue;
                    cw::Asker& a = level().asker(s.asker);
                    const bool set = a.nextAction() == wish && !a.servedAlready() && (!ready || ready(wish));
                    if (s.hidden ? set : level().wants(a, wish)) next = wish;
                }
                return !next.empty();
            },
            2500);
        if (!came) {
            ADD_FAILURE() << "no wish came after " << done.size() << " served; the heroine's is "
                          << nuvi().nextAction() << ", score " << level().gameScore();
            return false;
        }
        if (order) order->push_back(next);
        ticks(2); // a panel's item set settles
        for (const auto& step : table.at(next).steps)
            act(step);
        done.insert(next);
    }
    return true;
}

} // namespace cwtest
