// Strict lookups: a missing name is reported with the clip's path and the name, and a detached stand-in
// comes back instead of null. A path always resolves to what the lists on its way hold now.

#include "RuntimeFixture.hpp"

#include "runtime/TextField.hpp"

namespace rt::test {
namespace {

class Lookup : public RuntimeTest {
protected:
    MovieClipPtr level;
    void SetUp() override {
        RuntimeTest::SetUp();
        symbol("Level", 1).place("crib", "Crib", 1, 1);
        symbol("Crib", 1).place("rufo", "Rufo", 1, 1);
        symbol("Rufo", 3).stopped();
        Placement text;
        text.id = 9, text.name = "score", text.text = TextFieldDef{};
        library->symbols["Level"].placements.push_back(text);
        ready();
        level = attach("Level");
        level->name = "step";
    }
    std::string onlyProblem() {
        auto p = takeProblems();
        EXPECT_EQ(p.size(), 1u);
        return p.empty() ? "" : p[0];
    }
};

TEST_F(Lookup, FoundPathsNeedNoReport) {
    EXPECT_EQ(level->mc("crib.rufo").name, "rufo");
    EXPECT_EQ(level->tf("score").name, "score");
    EXPECT_EQ(level->find("crib.nothing"), nullptr); // the plain forms never report
    EXPECT_EQ(level->getChildByName("nothing"), nullptr);
}

TEST_F(Lookup, MissingNamesAreReportedWithPathAndName) {
    struct Row {
        std::function<DisplayObject&()> lookup;
        std::vector<std::string> mentions;
    } rows[] = {
        {[&]() -> DisplayObject& { return level->child("ghost"); }, {"stage.step", "ghost"}},
        {[&]() -> DisplayObject& { return level->mc("crib.ghost.rufo"); },
         {"stage.step.crib", "ghost", "crib.ghost.rufo"}},
        {[&]() -> DisplayObject& { return level->mc("score"); }, {"stage.step.score", "not a clip"}},
        {[&]() -> DisplayObject& { return level->tf("crib"); }, {"stage.step.crib", "not a text field"}},
        {[&]() -> DisplayObject& { return level->tf("nope"); }, {"stage.step", "nope"}},
    };
    for (auto& row : rows) {
        expectProblems();
        DisplayObject& got = row.lookup();
        const std::string message = onlyProblem();
        for (auto& m : row.mentions)
            EXPECT_NE(message.find(m), std::string::npos) << message << " / " << m;
        EXPECT_FALSE(got.attached());
        EXPECT_EQ(got.parent(), nullptr);
    }
    expectProblems();
    EXPECT_EQ(level->childPtr("ghost"), nullptr);
    EXPECT_NE(onlyProblem().find("ghost"), std::string::npos);
}

// The stand-in takes every call quietly, so one missing piece of art gives one report.
TEST_F(Lookup, StandInIsQuiet) {
    expectProblems();
    MovieClip& ghost = level->mc("ghost");
    ghost.gotoAndStop("anything");
    ghost.mc("deeper").play();
    ghost.x = 5;
    EXPECT_EQ(takeProblems().size(), 1u);
}

// A path resolves to the instance its holders show now.
TEST_F(Lookup, PathsAreLookedUpAfresh) {
    MovieClip* first = &level->mc("crib.rufo");
    auto crib = level->childPtr("crib");
    level->removeChild(crib.get());
    auto other = createClip<MovieClip>("Crib", library);
    other->name = "crib";
    level->addChild(other);
    EXPECT_NE(&level->mc("crib.rufo"), first);
    EXPECT_EQ(&level->mc("crib.rufo"), other->find("rufo"));
}

// A path found once is kept; each change on its way makes the next lookup see the change. The rows
// change one level in turn, each after the path has been found again.
TEST_F(Lookup, AKeptPathFollowsEveryChangeOnItsWay) {
    auto named = [](DisplayObjectPtr o, const char* name) {
        o->name = name;
        return o;
    };
    auto holder = [&] { return static_cast<DisplayObjectContainer*>(level->find("crib")); };
    struct Row {
        const char* change;
        std::function<DisplayObject*()> apply; // makes the change, gives what "crib.rufo" is now
    } rows[] = {
        {"a holder of the same name put below",
         [&] {
             auto twin = named(createClip<MovieClip>("Crib", library), "crib");
             level->addChildAt(twin, 0);
             return static_cast<MovieClip&>(*twin).find("rufo");
         }},
        {"the inner list given a new object of the name",
         [&] {
             holder()->removeChild(holder()->find("rufo"));
             return holder()->addChild(named(std::make_shared<Sprite>(), "rufo"));
         }},
        {"the object found renamed",
         [&]() -> DisplayObject* {
             holder()->find("rufo")->name = "other";
             return nullptr;
         }},
        {"its old name given back",
         [&] {
             DisplayObject* back = holder()->find("other");
             back->name = "rufo";
             return back;
         }},
        {"the first holder sent to the top",
         [&] {
             DisplayObject* first = level->getChildAt(0);
             level->addChild(first->shared());
             return holder()->find("rufo");
         }},
    };
    for (auto& row : rows) {
        SCOPED_TRACE(row.change);
        level->find("crib.rufo"); // kept where it is found
        DisplayObject* now = row.apply();
        EXPECT_EQ(level->find("crib.rufo"), now);
        if (now) {
            EXPECT_EQ(&level->child("crib.rufo"), now);
        }
    }
}

// Many names of every length, differing in one byte anywhere: each lookup, first walked and then kept,
// finds its own object, more of them than the container keeps at once, and a renamed one afresh.
TEST_F(Lookup, ManyKeptNamesEachFindTheirOwn) {
    auto holder = std::make_shared<Sprite>();
    holder->name = "many";
    level->addChild(holder);
    std::vector<std::pair<std::string, DisplayObject*>> names;
    for (std::size_t length = 1; length <= 27; ++length)
        for (std::size_t at = 0; at < length; at += (length > 9 ? 3 : 1))
            for (char c : {'a', 'b'}) {
                std::string name(length, 'x');
                name[at] = c;
                auto child = std::make_shared<Sprite>();
                child->name = name;
                names.push_back({name, holder->addChild(child)});
            }
    ASSERT_GT(names.size(), 300u);
    for (int round = 0; round < 2; ++round)
        for (const auto& [name, object] : names) {
            ASSERT_EQ(holder->find(name), object) << name;
            ASSERT_EQ(level->find("many." + name), object) << name;
        }
    DisplayObject* renamed = names[40].second;
    renamed->name = names[40].first + "z";
    EXPECT_EQ(level->find("many." + names[40].first), nullptr);
    EXPECT_EQ(level->find("many." + renamed->name), renamed);
}

TEST_F(Lookup, ContainerMistakesAreReported) {
    auto loose = std::make_shared<Sprite>();
    expectProblems();
    EXPECT_EQ(level->removeChild(loose.get()), nullptr);
    EXPECT_EQ(level->removeChildAt(40), nullptr);
    level->addChild(loose);
    EXPECT_EQ(loose->addChild(level), nullptr); // would hold its own ancestor
    EXPECT_EQ(takeProblems().size(), 3u);
    EXPECT_EQ(loose->parent(), level.get());
}

TEST_F(Lookup, ChildIndexOperations) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    a->name = "a", b->name = "b";
    level->addChild(a);
    level->addChild(b);
    const int n = level->numChildren();
    EXPECT_EQ(level->getChildIndex(b.get()), n - 1);
    level->setChildIndex(b.get(), 0);
    EXPECT_EQ(level->getChildAt(0), b.get());
    level->addChild(b); // to the top again
    EXPECT_EQ(level->getChildAt(n - 1), b.get());
    level->addChildAt(a, 0);
    EXPECT_EQ(level->getChildAt(0), a.get());
    EXPECT_TRUE(level->contains(a.get()));
    EXPECT_TRUE(stage().contains(a.get()));
    auto elsewhere = std::make_shared<Sprite>();
    elsewhere->addChild(a);
    EXPECT_EQ(a->parent(), elsewhere.get());
    EXPECT_FALSE(level->contains(a.get()));
}

TEST_F(Lookup, AddedAndRemovedFromStage) {
    auto holder = std::make_shared<Sprite>();
    auto inner = std::make_shared<Sprite>();
    holder->addChild(inner);
    inner->addEventListener(EventType::ADDED_TO_STAGE, [&](Event&) { log.push_back("added"); });
    inner->addEventListener(EventType::REMOVED_FROM_STAGE, [&](Event&) { log.push_back("removed"); });
    level->addChild(holder);
    level->addChild(holder); // already there: no second event
    level->removeChild(holder.get());
    auto detachedParent = std::make_shared<Sprite>();
    detachedParent->addChild(holder); // never attached: nothing
    EXPECT_EQ(joined(log), "added removed");
}

} // namespace
} // namespace rt::test
