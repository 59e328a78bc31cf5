// The clips no step of the levels reaches, and the level tests of the clips several levels share: each
// clip is placed on a pose of a small library inside a running level and played to its end, with what it
// calls, where it holds and what it plays. In a level it does not name a clip does nothing but hold where
// it holds in every level.

#include "NurseryFixture.hpp"

#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/library/LibraryLoader.hpp"

#include <set>
#include <sstream>

namespace cwtest {
namespace {

using S = cw::CradleweeBaby2Sounds;

// The poses a clip may send its holder to, each a frame of the holder after "shot", where it stands.
const std::vector<std::string> POSES{"normal", "takecare", "toeat",           "Expnormalball", "look granny",
                                     "laugh1", "sad",      "Expnormalmobile", "call",          "happy"};

struct Art {
    int frames;
    std::map<std::string, int> labels{}; // "continuetalk", "ok"
};

// A library of one holder per clip: "rest" on frame 1, the clip from "shot" on (so it stays to be seen
// after it moved its holder on), then the poses. Each clip carries the outfit's face, body and legs.
rt::LibraryPtr smallLibrary(const std::map<std::string, Art>& clips) {
    std::ostringstream json;
    json << R"({"module": "CradleweeBaby2", "symbols": {)"
         << R"("part": {"frames": 2, "actions": {"1": "stop"}},)"
         << R"("toy": {"frames": 2, "actions": {"1": "stop"}})";
    for (const auto& [name, art] : clips) {
        json << ",\"" << name << "\": {\"frames\": " << art.frames << ", \"labels\": {";
        const char* comma = "";
        for (const auto& [label, frame] : art.labels) {
            json << comma << '"' << label << "\": " << frame;
            comma = ", ";
        }
        json << R"(}, "children": [{"name": "face", "symbol": "part"}, {"name": "body", "symbol": "part"},)"
             << R"({"name": "legs", "symbol": "part"}]},)";
        json << "\"holder_" << name << "\": {\"labels\": [\"rest\", \"shot\"";
        for (const auto& pose : POSES)
            json << ", \"" << pose << '"';
        json << "], \"actions\": {";
        for (std::size_t f = 1; f <= POSES.size() + 2; ++f)
            json << (f > 1 ? ", " : "") << '"' << f << "\": \"stop\"";
        json << "}, \"children\": [{\"name\": \"inbaby\", \"symbol\": \"" << name << "\", \"from\": 2}]}";
    }
    json << "}}";
    auto loaded = rt::loadLibraryFromString(json.str(), "spare-clips.json");
    EXPECT_TRUE(loaded.ok()) << (loaded.errors.empty() ? "" : loaded.errors.front());
    return loaded.library;
}

// One clip placed on its holder in a level, and what it must then show.
struct Case {
    const char* clip;
    int level;
    int ticks;                      // frames it plays until it holds or hands on
    int holds;                      // the frame it then stands on, stopped; 0: it plays on
    const char* holder;             // its holder's pose then ("shot": left where it stood)
    std::vector<int> cues{};        // sounds it started
    std::function<void()> before{}; // the level as its chain would have it
    std::function<void()> after{};  // what it changed in the level
    std::string inside{};           // placed in this clip of the level, not in the level
    bool dresses = false;           // its first frame puts the outfit on the heroine
    std::string reported{};         // the one problem the stand-in art makes it report
};

class SpareClips : public NurseryFixture {
protected:
    rt::LibraryPtr library; // the small library of the clips' holders

    // The sound id's plays since the level began.
    int plays(int id) {
        const auto& effect = sound().sounds.at(id);
        int n = 0;
        for (const auto& p : recorders.sound->plays())
            if (effect && p.sound == effect->soundClass()) ++n;
        return n;
    }

    std::string firstWish{}; // the wish a case found open before its clip played

    // The checks and set-ups of the cases.
    std::function<void()> wish(std::string asker, std::string w) {
        return [=, this] { EXPECT_EQ(level().asker(asker).nextAction(), w); };
    }
    std::function<void()> labels(std::vector<std::pair<std::string, std::string>> want) {
        return [=, this] {
            for (const auto& [path, expected] : want)
                EXPECT_EQ(label(path), expected) << path;
        };
    }
    std::function<void()> setLabels(std::vector<std::pair<std::string, std::string>> to) {
        return [=, this] {
            for (const auto& [path, pose] : to)
                clip(path).gotoAndStop(pose);
        };
    }
    std::function<void()> snakeIn(std::string crib) {
        return [=, this] {
            auto snake = std::make_shared<rt::MovieClip>();
            rt::ClassSpace::shared().buildFromLibrary(*snake, "toy", library);
            snake->name = "snake";
            snake->gotoAndStop(2);
            clip(crib).addChild(snake);
        };
    }

    std::vector<Case> cases();
    // The holders' art: each clip as long as its case plays it, with the labels its loops restart on.
    static std::map<std::string, Art> artFor(const std::vector<Case>& cases);
    // Places the clip in its level, plays it and checks what it showed.
    void play(const Case& c);
};

std::vector<Case> SpareClips::cases() {
    return {
        // The changing table's talks and laughs.
        {"NV_D01_165",
         2,
         41 + 2 * 12 + 3,
         45,
         "normal",
         {S::SOUND_TALK},
         {},
         [this] {
             wish("H", "h_nuvi")();
             EXPECT_FALSE(sound().effectPlaying(S::SOUND_TALK)) << "the talk ends with its third pass";
         }},
        {"NV_D01_165", 3, 44, 45, "shot"}, // one silent pass, held on its end frame
        {"NV_phon_685", 3, 37, 38, "shot"},
        {"Babystndstp5laughL_501",
         2,
         3 * 6,
         7,
         "takecare",
         {},
         setLabels({{"rufo", "laugh"}}),
         labels({{"rufo", "normal"}})},
        {"Babystndstp5talking_671",
         2,
         16,
         17,
         "normal",
         {},
         {},
         [this] {
             wish("H", "h_wrap")();
             EXPECT_EQ(clip("hint").x, 357);
         }},
        {"Babystndstp5talking_671", 3, 16, 17, "shot"},
        {"NVhungry_679", 3, 38, 39, "toeat"},
        {"NV_Laughstep5_348",
         2,
         5 * 12,
         13,
         "normal",
         {},
         setLabels({{"hint.hint", "h_newnappy"}}),
         [this] {
             wish("M", "h_cupboard")();
             EXPECT_EQ(clip("mhint").x, 497);
         }},
        {"trelNV_Laughgift_907", 2, 5 * 10, 11, "shot"}, // another wish: level 2 has nothing to answer
        {"NV_Laughcopy2_205",
         5,
         5 * 6,
         7,
         "shot",
         {},
         setLabels({{"hint.hint", "h_wallpaper"}}),
         wish("H", "h_alphabets")},                                       // level 5's answer to the laugh
        {"NV_Laughcopy2_205", 4, 5 * 6, 0, "shot", {}, {}, {}, "", true}, // the shop dresses, laughs on
        {"NV_Laughnuvi4_143",
         2,
         5 * 6,
         7,
         "normal",
         {},
         setLabels({{"hint.hint", "h_newnappy"}}),
         wish("M", "h_cupboard")},
        {"NV_Normallooktopcopy2_167",
         2,
         29,
         30,
         "shot",
         {S::SOUND_TALK},
         {},
         [this] { EXPECT_TRUE(sound().effectPlaying(S::SOUND_TALK)) << "one pass, the talk left on"; }},
        {"NVThumbs_174", 2, 22, 23, "shot"},
        // Playtime's praise talks after a catch, the other lollipop, and the greetings elsewhere.
        {"NV_ballcatchdoilog_913", 3, 16 + 2 * 7 + 3, 20, "Expnormalball", {}, {}, wish("H", "h_pickball")},
        {"NV_ballcatchdoilogsuperb_914",
         3,
         16 + 2 * 7 + 3,
         20,
         "Expnormalball",
         {},
         {},
         wish("H", "h_pickball")},
        {"NV_ballcatchwelldone_915", 3, 16 + 2 * 7 + 3, 20, "Expnormalball", {}, {}, wish("H", "h_pickball")},
        {"NV_ballcatchwelldone_915", 4, 19, 0, "shot"}, // no praise outside playtime: it talks on
        {"NV_lollypop_930", 3, 3 * 33, 0, "normal", {}, {}, wish("H", "h_pipe")},
        {"NV_higranny_180", 4, 26, 27, "shot", {}, {}, {}, "", true},
        {"NV_lookgranyhappy_178", 4, 15, 0, "shot", {}, {}, {}, "", true},
        {"NV_sayokgranny_923", 2, 24, 25, "shot"},
        {"NV_D01copy2_955", 5, 29, 30, "shot"},
        // The shop's thumbs-up and laughs that its chain leaves out
        {"NVthumbsupcopy_175", 4, 21, 22, "look granny", {}, {}, labels({{"granny1", "nuvi"}}), "", true},
        {"NVthumbsupcopy_175", 2, 21, 22, "shot"},
        {"NVthumbsuplookinggranny_176",
         4,
         19,
         20,
         "laugh1",
         {S::SOUND_LAUGH, S::SOUND_GRANNYLAUGH},
         {},
         labels({{"granny1", "laugh"}}),
         "",
         true},
        {"NVthumbsuplookinggranny_176", 3, 19, 20, "shot"},
        {"NV_tensebagcopy_150", 4, 20, 0, "shot", {}, {}, {}, "", true},
        {"NV_sobbagcopy_152", 4, 20, 0, "shot", {}, {}, {}, "", true},
        {"NV_wowbed_204", 2, 12, 13, "shot"},
        // The room's side stories and bag poses.
        {"NV_toyplay_392",
         5,
         3 * 14,
         15,
         "sad",
         {S::SOUND_RUFOCRY},
         [this] {
             setLabels({{"crib", "rufo"}})();
             snakeIn("crib")();
         },
         [this] {
             EXPECT_TRUE(clip("crib").visible);
             labels({{"crib.crib", "cry"}, {"granny1", "tense"}, {"mom", "tense"}})();
             EXPECT_EQ(clip("crib.snake").currentFrame(), 1) << "the toy back in the crib";
         }},
        {"NV_tensebagsad_349",
         5,
         3 * 18,
         19,
         "normal",
         {},
         setLabels({{"granny1", "tense"}, {"mom", "tense"}}),
         labels({{"granny1", "normal"}, {"mom", "normal"}})},
        {"NV_mopress_373", 5, 14, 15, "call"},
        {"NV_mocall_376",
         5,
         40 + 2 * 21 + 28 + 2 * 19 + 7,
         76,
         "Expnormalmobile",
         {S::SOUND_TALK},
         {},
         [this] { EXPECT_FALSE(sound().effectPlaying(S::SOUND_TALK)); },
         "",
         false},
        {"NV_thankuMOM_388",
         5,
         22 + 13 + 3,
         26,
         "happy",
         {S::SOUND_THANKS, S::SOUND_LAUGH, S::SOUND_RUFOLAUGH, S::SOUND_GRANNYLAUGH, S::SOUND_MOMLAUGH},
         setLabels({{"crib", "rufo"}}),
         labels({{"granny1", "happy"}, {"mom", "happy"}, {"crib.crib", "laugh"}})},
        {"NV_Normalbagcopy3_136",
         5,
         3 * 16,
         17,
         "shot",
         {},
         [this] { firstWish = nuvi().nextAction(); },
         [this] { EXPECT_EQ(nuvi().nextAction(), firstWish); }},
        {"NV_Normalbagcopy4_192",
         5,
         3 * 16,
         17,
         "shot",
         {},
         [this] { firstWish = nuvi().nextAction(); },
         [this] {
             EXPECT_NE(nuvi().nextAction(), firstWish) << "the other decorating wish follows";
             EXPECT_TRUE(nuvi().nextAction() == "h_wallpaper" || nuvi().nextAction() == "h_moonlamp");
         }},
        {"NV_D01lookroom_404", 3, 39, 40, "shot"},
        {"NV_thanku_387", 3, 22, 23, "shot"},
        // The crib's close-up: the snake toy, and the bed making held in any level.
        {"NV_bedput1snake_371",
         5,
         11,
         12,
         "shot",
         {},
         [this] {
             setLabels({{"zoomCrib", "activity"}})();
             snakeIn("zoomCrib.crib")();
         },
         [this] {
             EXPECT_TRUE(clip("zoomCrib.crib").visible);
             EXPECT_EQ(clip("zoomCrib.crib.snake").currentFrame(), 1);
             EXPECT_TRUE(nuvi().nextAction() == "h_football" || nuvi().nextAction() == "h_toy")
                 << "one toy done, the other asked for";
         },
         "zoomCrib"},
        {"NV_bedput_353", 3, 15, 16, "shot"},
        // Mom's talks that end the room with Nuvi's thanks, and a look.
        {"Mom_D2copy2_429",
         5,
         26 + 2 * 17 + 3,
         30,
         "shot",
         {},
         {},
         labels({{"nuvi1", "tymom"}, {"mom", "normal"}})},
        {"Mom_Ddddd_430",
         5,
         31 + 2 * 20 + 3,
         35,
         "shot",
         {},
         {},
         labels({{"nuvi1", "tymom"}, {"mom", "looknuvi"}})},
        {"Mc_lookwallcopy_457", 5, 7, 8, "normal"},
        // Granny's and Mom's end frames hold wherever they stand.
        {"Mc_GmD1nvi_227", 3, 29, 30, "shot"},
        {"Mc_GmD1nvicopy_229", 5, 51, 52, "shot"},
        {"grnnycome_872", 4, 9, 10, "shot"},
        {"trel_NV_rufogift_922", 5, 34, 35, "shot"},
        {"Mom_D2copy_427", 3, 22, 23, "shot"},
    };
}

std::map<std::string, Art> SpareClips::artFor(const std::vector<Case>& cases) {
    std::map<std::string, Art> art;
    for (const auto& c : cases)
        art.emplace(c.clip, Art{c.holds > 0 ? c.holds : c.ticks + 2});
    art["NV_D01_165"].labels = {{"continuetalk", 30}};
    art["NV_phon_685"] = {38, {{"continuetalk", 20}}};
    art["NV_Normallooktopcopy2_167"].labels = {{"continuetalk", 8}};
    for (const char* talk :
         {"NV_ballcatchdoilog_913", "NV_ballcatchdoilogsuperb_914", "NV_ballcatchwelldone_915"})
        art[talk] = {20, {{"continuetalk", 10}}};
    art["NV_higranny_180"].labels = {{"continuetalk", 10}};
    art["NV_D01copy2_955"].labels = {{"continuetalk", 10}};
    art["NV_mocall_376"].labels = {{"continuetalk", 20}, {"ok", 50}};
    art["NV_thankuMOM_388"].labels = {{"continuetalk", 10}};
    art["NV_D01lookroom_404"].labels = {{"continuetalk", 10}};
    art["NV_thanku_387"].labels = {{"continuetalk", 10}};
    art["Mom_D2copy2_429"].labels = {{"continuetalk", 10}};
    art["Mom_Ddddd_430"].labels = {{"continuetalk", 12}};
    return art;
}

void SpareClips::play(const Case& c) {
    SCOPED_TRACE(std::string(c.clip) + " in level " + std::to_string(c.level));
    startLevel(c.level);
    std::vector<std::string> problems;
    const auto previous = rt::setProblemHandler([&](const std::string& m) { problems.push_back(m); });
    if (c.before) c.before();
    std::map<int, int> before;
    for (int id : c.cues)
        before[id] = plays(id);
    auto holder = std::make_shared<rt::MovieClip>();
    rt::ClassSpace::shared().buildFromLibrary(*holder, std::string("holder_") + c.clip, library);
    (c.inside.empty() ? static_cast<rt::MovieClip&>(level().level()) : clip(c.inside)).addChild(holder);
    auto wearer = nuvi().current();
    if (c.dresses) level().useClip(nuvi(), holder); // the heroine in use wears what her pose carries
    holder->gotoAndStop("shot");
    rt::MovieClip& shot = holder->mc("inbaby");
    if (c.dresses) {
        EXPECT_EQ(shot.mc("body").currentFrame(), 2) << "dressed on its first frame";
        level().useClip(nuvi(), wearer);
    }
    for (int i = 0; i < c.ticks && (c.holds == 0 || shot.isPlaying()); ++i)
        ticks(1); // a clip that holds early is caught on the wrong frame below
    if (c.holds > 0) {
        EXPECT_FALSE(shot.isPlaying());
        EXPECT_EQ(shot.currentFrame(), c.holds);
    } else {
        EXPECT_TRUE(shot.isPlaying());
    }
    EXPECT_EQ(holder->currentLabel(), c.holder);
    for (int id : c.cues)
        EXPECT_GT(plays(id), before[id]) << "sound " << id;
    if (c.after) c.after();
    rt::setProblemHandler(previous);
    if (c.reported.empty()) {
        EXPECT_TRUE(problems.empty()) << problems.front();
    } else {
        EXPECT_EQ(problems.size(), 1u);
        EXPECT_TRUE(!problems.empty() && problems.front().find(c.reported) != std::string::npos);
    }
    host->unload();
}

TEST_F(SpareClips, EachPlaysToItsEndAndHandsOnOnlyInTheLevelsItNames) {
    const std::vector<Case> all = cases();
    library = smallLibrary(artFor(all));
    ASSERT_TRUE(library);
    for (const auto& c : all)
        play(c);
}

TEST_F(SpareClips, TheWholeClipButtonTakesTapsAsOneUnderTheHandPointer) {
    start("CradleweeBaby2");
    auto button = rt::ClassSpace::shared().createAs<rt::MovieClip>("FULLBUTTON_16_306");
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->mouseChildren);
    EXPECT_TRUE(button->buttonMode);
}

} // namespace
} // namespace cwtest
