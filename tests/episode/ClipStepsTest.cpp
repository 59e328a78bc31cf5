// The clip steps: which target a clip serves, counted passes, steps written for one class, and steps
// that move the clip's own holder while its list still runs.

#include "episode/clip/ClipSteps.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"

#include "tests/runtime/RuntimeFixture.hpp"

#include <map>

namespace cw {
namespace {

using namespace clip;

// A level stand-in that binds a few names and logs what its clips ask of it.
class Room : public rt::MovieClip, public ClipTarget {
public:
    std::vector<std::string> log;
    std::map<std::string, int> counters{{"passes", 0}};
    bool lightOn = false;
    int direct = 0;

    void cueWord(const std::string& word) override { log.push_back("cue " + word); }
    bool binds(const std::string& name) override { return name == "done"; }
    bool callByName(const std::string& name) override {
        if (!binds(name)) return false;
        log.push_back("done");
        return true;
    }
    int* counterByName(const std::string& name) override {
        auto it = counters.find(name);
        return it == counters.end() ? nullptr : &it->second;
    }
    bool testByName(const std::string& name) override { return name == "light" && lightOn; }
};

class OtherRoom : public Room {
public:
    void greet() { log.push_back("greet"); }
};

class ClipSteps : public rt::test::RuntimeTest {
protected:
    EpisodeSettings settings;
    EpisodeStatics statics{settings};
    std::vector<ClipRow> rows;

    // Room > holder (labels "a" on 1, "b" on 2; the pose stands on frame 1 only) > pose (10 frames).
    void SetUp() override {
        RuntimeTest::SetUp();
        build();
    }
    void fresh() {
        restart();
        build();
    }
    void build() {
        symbol("Room", 1).place("holder", "Holder", 1, 1).place("door", "Door", 1, 1);
        symbol("OtherRoom", 1).place("holder", "Holder", 1, 1).place("door", "Door", 1, 1);
        symbol("DeepRoom", 1).place("box", "Box", 1, 1); // the pose one parent deeper
        symbol("Box", 1).place("holder", "Holder", 1, 1);
        symbol("Holder", 2).stopped().label("a", 1).label("b", 2).place("pose", "Pose", 1, 1);
        symbol("Door", 3).stopped();
        symbol("Pose", 10).stopped();
        ready();
        rt::ClassSpace::shared().registerClass(
            "Room", [] { return std::make_shared<Room>(); }, library);
        rt::ClassSpace::shared().registerClass(
            "OtherRoom", [] { return std::make_shared<OtherRoom>(); }, library);
        rt::ClassSpace::shared().registerClass(
            "DeepRoom", [] { return std::make_shared<OtherRoom>(); }, library);
    }
    // The pose's row: `steps` on its frame 5.
    void poseDoes(Steps steps, int up = 0, ClassTest serves = nullptr, int orUp = 0) {
        rows = {{"Pose", {{5, std::move(steps)}}, up, serves, orUp}};
        registerClipTable(rows, statics, library);
    }
    std::shared_ptr<Room> room(const std::string& cls = "Room") {
        auto r = std::dynamic_pointer_cast<Room>(rt::ClassSpace::shared().create(cls));
        stage().addChild(r);
        return r;
    }
    static rt::MovieClip& pose(Room& r) { return r.mc("holder.pose"); }
};

TEST_F(ClipSteps, ServesItsNearestTargetOrTheOneExactlyUpOrNone) {
    poseDoes({cue("hello"), call("done")});
    auto r = room();
    pose(*r).gotoAndStop(5);
    EXPECT_EQ(r->log, (std::vector<std::string>{"cue hello", "done"}));

    // Two parents up is the room; one up is the holder, no target: the clip then asks nothing.
    fresh();
    poseDoes({call("done")}, 2);
    r = room();
    pose(*r).gotoAndStop(5);
    EXPECT_EQ(r->log, std::vector<std::string>{"done"});
    fresh();
    poseDoes({call("done")}, 1);
    r = room();
    pose(*r).gotoAndStop(5);
    EXPECT_TRUE(r->log.empty());

    // Outside any target it only moves itself.
    fresh();
    poseDoes({call("done"), send("door", 3), stop()});
    auto alone = std::dynamic_pointer_cast<rt::MovieClip>(rt::ClassSpace::shared().create("Pose"));
    stage().addChild(alone);
    alone->gotoAndPlay(5);
    EXPECT_FALSE(alone->isPlaying());
}

TEST_F(ClipSteps, CountedPassesBranchOnTheNewCount) {
    struct Case {
        const char* what;
        int before;
        Step step;
        int after;
        std::vector<std::string> log;
    };
    const Passes branches{{cue("below")}, {cue("at")}, {cue("above")}};
    const std::vector<Case> cases{
        {"pass below", 0, pass("passes", 2, branches), 1, {"cue below"}},
        {"pass at", 1, pass("passes", 2, branches), 2, {"cue at"}},
        {"pass above", 2, pass("passes", 2, branches), 3, {"cue above"}},
        {"count case", 2, count("passes", {{3, {cue("three")}}}, {cue("other")}), 3, {"cue three"}},
        {"count otherwise", 0, count("passes", {{3, {cue("three")}}}, {cue("other")}), 1, {"cue other"}},
        {"if count: no add", 4, ifCount("passes", 4, {cue("yes")}, {cue("no")}), 4, {"cue yes"}},
        {"count then call", 2, countThenCall("passes", 3, "done"), 0, {"done"}},
        {"count then call short", 0, countThenCall("passes", 3, "done"), 1, {}},
        {"unbound counter", 0, pass("missing", 1, branches), 0, {}},
    };
    for (const Case& c : cases) {
        fresh();
        poseDoes({c.step});
        auto r = room();
        r->counters["passes"] = c.before;
        pose(*r).gotoAndPlay(5);
        EXPECT_EQ(r->counters["passes"], c.after) << c.what;
        EXPECT_EQ(r->log, c.log) << c.what;
    }
    // The counted pose stops where it calls, and plays on below its number.
    fresh();
    poseDoes({countThenCall("passes", 1, "done")});
    auto r = room();
    pose(*r).gotoAndPlay(5);
    EXPECT_FALSE(pose(*r).isPlaying());
}

TEST_F(ClipSteps, MemberStepsActOnlyOnTheirClassAndNamedOnesOnlyOnBoundNames) {
    poseDoes({call(&OtherRoom::greet), add(&Room::direct), when("light", {cue("lit")}, {cue("dark")}),
              call("unbound"), callIfAny("unbound"), only<OtherRoom>({cue("other")})});
    auto r = room();
    pose(*r).gotoAndStop(5);
    EXPECT_EQ(r->log, std::vector<std::string>{"cue dark"});
    EXPECT_EQ(r->direct, 1);

    auto o = room("OtherRoom");
    o->lightOn = true;
    pose(*o).gotoAndStop(5);
    EXPECT_EQ(o->log, (std::vector<std::string>{"greet", "cue lit", "cue other"}));
}

// A row that names its level's class serves only an ancestor of that class at its distance: its calls,
// counters, member steps and cue words all go quiet in a room of another class, or placed deeper.
TEST_F(ClipSteps, ARowServesOnlyItsClassAtItsDistance) {
    struct Case {
        const char* what;
        const char* room;
        int up, orUp;
        ClassTest serves;
        std::vector<std::string> log;
    };
    const std::vector<std::string> all{"cue hello", "done", "greet"};
    const std::vector<Case> cases{
        {"its class, two up", "OtherRoom", 2, 0, isA<OtherRoom>, all},
        {"another class", "Room", 2, 0, isA<OtherRoom>, {}},
        {"either class", "Room", 2, 0, isA<OtherRoom, Room>, {"cue hello", "done"}},
        {"placed deeper", "DeepRoom", 2, 0, isA<OtherRoom>, {}},
        {"deeper, its second distance", "DeepRoom", 2, 3, isA<OtherRoom>, all},
        {"no class named: any target", "Room", 2, 0, nullptr, {"cue hello", "done"}},
    };
    for (const Case& c : cases) {
        fresh();
        poseDoes({cue("hello"), call("done"), call(&OtherRoom::greet), add("passes")}, c.up, c.serves,
                 c.orUp);
        auto r = room(c.room);
        auto& p = r->mc(std::string(c.room) == "DeepRoom" ? "box.holder.pose" : "holder.pose");
        p.gotoAndStop(5);
        EXPECT_EQ(r->log, c.log) << c.what;
        EXPECT_EQ(r->counters["passes"], c.log.empty() ? 0 : 1) << c.what;
    }
}

// A table's rows take its distance and class unless they name their own.
TEST(ClipTables, ServingFillsOnlyWhatARowLeavesOpen) {
    const auto rows =
        serving(2, isA<OtherRoom>, {{"a", {}}, {"b", {}, 1}, {"c", {}, 0, isA<Room>}, {"d", {}}}, {{"d", 3}});
    EXPECT_EQ(rows[0].up, 2);
    EXPECT_EQ(rows[0].serves, isA<OtherRoom>);
    EXPECT_EQ(rows[1].up, 1);
    EXPECT_EQ(rows[2].serves, isA<Room>);
    EXPECT_EQ(rows[3].up, 3);
}

// The holder leaves the frame the pose stands on: the pose is taken off, yet the rest of its list runs.
TEST_F(ClipSteps, StepsAfterTheHolderMovesStillRun) {
    poseDoes({holderTo("b"), call("done"), send("door", 2), show("door", false)});
    auto r = room();
    rt::MovieClip* p = &pose(*r);
    p->gotoAndStop(5);
    EXPECT_EQ(r->mc("holder").currentLabel(), "b");
    EXPECT_EQ(r->mc("holder").find("pose"), nullptr);
    EXPECT_EQ(r->log, std::vector<std::string>{"done"});
    EXPECT_EQ(r->mc("door").currentFrame(), 2);
    EXPECT_FALSE(r->mc("door").visible);
}

} // namespace
} // namespace cw
