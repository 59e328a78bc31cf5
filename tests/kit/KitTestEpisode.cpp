/*
 * Supplies the synthetic episodes, levels and fixture that the kit tests run on. Each of four
 * episodes joins a real episode's kit row to a small one-level set of settings and to statics of
 * its own, and a level class hands its constants and its drop, tap and happy rows to the kit.
 * Registration ties these classes to the names used by the settings, so SetUp has to register
 * before start() builds a document. The episodes and the library last for the whole run, and
 * start() gives the chosen episode fresh statics in place.
 */
#include "KitTestEpisode.hpp"

#include "EpisodeKitRows.hpp"
#include "StandInScreen.hpp"
#include "episode/kit/Ladders.hpp"
#include "episode/kit/LevelUpPopup.hpp"
#include "episode/kit/StarRating.hpp"
#include "episode/kit/WishBubble.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/Random.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/LibraryLoader.hpp"

namespace kittest {

namespace {

using K = cw::ScreenKind;

constexpr cw::SoundEntry effects[] = {
    {"SOUND_CLICK", Fx::CLICK, "kClick", 1, false},
    {"SOUND_DROP", Fx::DROP, "kDrop", 1, false},
    {"SOUND_WATCH", Fx::WATCH, "kWatch", 1, false},
    {"SOUND_TENSED", Fx::TENSE, "kTense", 1, false},
    {"SOUND_SOB", Fx::SOB, "kSob", 1, true},
    {"SOUND_LAUGH", Fx::LAUGH, "kLaugh", 1, true},
    {"SOUND_MTENSE", Fx::MTENSE, "kTense", 1, false},
    {"SOUND_MSOB", Fx::MSOB, "kSob", 1, true},
    {"SOUND_LEVELUP", Fx::LEVELUP, "kLevelUp", 1, false},
    {"SOUND_SELECTION", Fx::SELECTION, "kSelect", 1, false},
    {"SOUND_STAR1", Fx::STAR, "kStar", 1, false},
    {"SOUND_MOUSEOVER", Fx::MOUSEOVER, "kOver", 1, false},
};
constexpr cw::SoundEntry musics[] = {{"MUSIC_INGAME1", 0, "kLaugh", 1, true}};
const cw::SoundCatalogue catalogue{"KitTest", musics, effects, {}};

cw::SwapRule swap(K shows, std::vector<K> removes) {
    cw::SwapRule rule;
    rule.shows = shows;
    rule.removes = std::move(removes);
    return rule;
}

cw::EpisodeSettings episodeRow(const std::string& name, cw::LevelForm form, const std::string& levelClass) {
    cw::EpisodeSettings s;
    s.name = name;
    s.containerClass = "Container_" + name;
    // All four episodes register in one shared ClassSpace, so the screen class names begin with
    // the episode's name to keep them apart.
    s.screenClasses = {{K::Welcome, name + "_Welcome"},
                       {K::Tutorial, name + "_Tutorial"},
                       {K::YouWin, name + "_YouWin"},
                       {K::YouLose, name + "_YouLose"},
                       {K::Pause, name + "_Pause"}};
    // The library passed in is ignored; the sounds come from the test library.
    s.makeSoundController = [](rt::LibraryPtr) {
        return std::make_shared<cw::SoundController>(catalogue, library());
    };
    s.form = form;
    // Level 1 is also the last, so Next on its popup leads to the won screen.
    s.maxLevel = 1;
    s.playerLevels = 1;
    cw::LevelEntry entry;
    entry.number = 1;
    entry.className = levelClass;
    s.levels = {entry};
    s.backKey = cw::BackKey::None;
    s.swaps = {{1, swap(K::Welcome, {K::Tutorial, K::YouWin, K::YouLose, K::Container})},
               {2, swap(K::Tutorial, {K::Welcome, K::Container})},
               {3, swap(K::Container, {K::Welcome, K::Tutorial})},
               {4, swap(K::YouWin, {K::Container})},
               {5, swap(K::YouLose, {K::Container})}};
    s.clearOrder = {K::Container, K::Welcome, K::Tutorial, K::YouLose, K::YouWin};
    return s;
}

// The test catalogue's ids in place of an episode's.
void useTestSounds(cw::KitSettings& k) {
    k.levelUpSound = Fx::LEVELUP;
    k.popup.clickSound = Fx::SELECTION;
    k.popup.nextStopsFirst = -1;
    k.mouseOverSound = Fx::MOUSEOVER;
}

TestEpisode makeEpisode(const std::string& name, cw::LevelForm form, const std::string& levelClass,
                        cw::KitSettings kit) {
    TestEpisode e;
    e.settings = episodeRow(name, form, levelClass);
    // Held by pointer, so the statics keep their address when the episode is returned; levels and
    // registered factories refer to them.
    e.statics = std::make_unique<cw::EpisodeStatics>(e.settings);
    e.kit = std::move(kit);
    useTestSounds(e.kit);
    return e;
}

} // namespace

// Built on first use and shared by all tests in the run. A test that changes settings or kit has
// to put them back, as just the statics are renewed by start().
TestEpisode& bubbleEpisode() {
    // Cookaroo's row: step bar, stars, cap 50, the popup gated by the star animation.
    static TestEpisode e =
        makeEpisode("KitBubble", cw::LevelForm::Bubble, "KitBubbleLevel", cw::cookaroo::cookarooKitRow());
    return e;
}

TestEpisode& hintEpisode() {
    // The nursery episode's row: ordered bubble calls, wrong drops glide home, a clock that stands still.
    static TestEpisode e =
        makeEpisode("KitHint", cw::LevelForm::Hint, "KitHintLevel", cw::playnook::playnookKitRow());
    return e;
}

TestEpisode& lateHintEpisode() {
    static TestEpisode e = [] {
        auto late = makeEpisode("KitLateHint", cw::LevelForm::Hint, "KitLateHintLevel",
                                cw::cradleweebaby2::cradleweeBaby2KitRow());
        late.kit.popup.gate = nullptr; // its stand-in popup has no smiley animation to open the gate
        return late;
    }();
    return e;
}

TestEpisode& singleWishEpisode() {
    // Cradlewee's row: smileys, a fill bar, tap rows tried at the pick, the link
    // buttons, the winning case that releases and fills; its popup rests where the kitchen's does.
    static TestEpisode e = [] {
        auto single = makeEpisode("KitSingle", cw::LevelForm::Bubble, "KitSingleWishLevel",
                                  cw::cradlewee::cradleweeKitRow());
        single.kit.popup = cw::cookaroo::cookarooKitRow().popup;
        single.kit.popup.gate = nullptr;
        single.kit.popup.nextReadyLabel.clear();
        single.kit.hintHand = "hand1";
        // A second call, since the popup copied from Cookaroo has brought back that episode's
        // sound ids over those set in makeEpisode.
        useTestSounds(single.kit);
        return single;
    }();
    return e;
}

// Loads the library once. Load errors are reported as failures of whichever test asks first, and
// the result is handed out even then.
rt::LibraryPtr library() {
    static rt::LibraryPtr lib = [] {
        auto result = rt::loadLibrary(CW_SOURCE_DIR "/tests/kit/data/kit.json");
        for (const auto& e : result.errors)
            ADD_FAILURE() << e;
        return result.library;
    }();
    return lib;
}

void registerKitTestClasses() {
    // SetUp calls this before each test, while the ClassSpace outlives them, so the classes go in
    // just once.
    static bool done = false;
    if (done) return;
    done = true;
    auto lib = library();
    auto& space = rt::ClassSpace::shared();
    space.registerLibrary(lib);
    space.registerClass<KitBubbleLevel>("KitBubbleLevel", lib);
    space.registerClass<KitHintLevel>("KitHintLevel", lib);
    space.registerClass<KitLateHintLevel>("KitLateHintLevel", lib);
    space.registerClass<KitSingleWishLevel>("KitSingleWishLevel", lib);
    space.registerClass<cw::WishBubble>("KitBubble", lib);
    space.registerClass<cw::WishBubble>("KitHintBubble", lib);
    space.registerClass(
        "KitPopup",
        [] { return std::make_shared<cw::LevelUpPopup>(0, std::vector<std::string>{"scoreBox.starAnim"}); },
        lib);
    space.registerClass(
        "KitStars",
        [] {
            // Each test episode's statics: the rating clip reads the one whose level is running.
            return std::make_shared<cw::StarRating>(
                *bubbleEpisode().statics,
                std::vector<cw::StarRating::Frame>{{2, Fx::STAR, 0}, {4, -1, 1}, {7, -1, 2}, {10, -1, -1}},
                &cw::EpisodeStatics::starFlag,
                [](const cw::EpisodeStatics& s) { return static_cast<int>(s.star); });
        },
        lib);
    for (TestEpisode* e : {&bubbleEpisode(), &hintEpisode(), &lateHintEpisode(), &singleWishEpisode()}) {
        const cw::EpisodeSettings& row = e->settings;
        cw::EpisodeStatics& statics = *e->statics;
        // The references stay valid because the episodes are static and start() assigns into the
        // same statics object. The kind below is local to its loop step and so is captured by
        // value.
        space.registerClass(row.containerClass, [&row, &statics] {
            return std::make_shared<cw::LevelContainer>(row, statics, rt::Levels::Real);
        });
        for (const auto& [kind, className] : row.screenClasses) {
            cw::ScreenKind k = kind;
            space.registerClass(className, [k, &row, &statics] {
                return std::make_shared<cw::StandInScreen>(k, row, statics);
            });
        }
    }
}

cw::CueTable testCues() {
    using cw::play;
    using cw::stop;
    // The names are what ladders, loop guards and playEffects ask for: "sob" comes from the
    // heroine's ladder, "mSob" from the brother's, "stopSob" from her guard.
    return {{"click", play(Fx::CLICK)},   {"drop", play(Fx::DROP)},   {"watch", play(Fx::WATCH)},
            {"tense", play(Fx::TENSE)},   {"sob", play(Fx::SOB)},     {"sobbing", play(Fx::SOB)},
            {"stopSob", stop(Fx::SOB)},   {"laugh", play(Fx::LAUGH)}, {"stopLaugh", stop(Fx::LAUGH)},
            {"mTense", play(Fx::MTENSE)}, {"mSob", play(Fx::MSOB)}};
}

cw::LevelConstants bubbleConstants() {
    cw::LevelConstants c;
    c.number = 1;
    c.clock = 180;
    c.barStep = 8;
    c.bonusFactor = 8;
    c.firstWishAfter = 10;
    c.bubbleDelay = 5;
    c.happyPause = 20;
    c.askers = {
        cw::AskerRow{.suffix = "H",
                     .bubble = "bubbleH",
                     .clip = "nuvi",
                     .tick = "BabyReaction",
                     .period = 50,
                     .ladder = cw::ladders::heroine(),
                     .jump = cw::ladders::heroineJump(),
                     .cleanup = "stopNuviLoopSounds",
                     .loopGuards = {{"stopSob", -1, {cw::exact("sobbing"), cw::contains("ExpSobbing")}}}},
        cw::AskerRow{.suffix = "M",
                     .bubble = "bubbleM",
                     .clip = "rufo",
                     .tick = "RufoReaction",
                     .period = 60,
                     .ladder = cw::ladders::threeStep("tense", "sobbing", "mTense", "mSob"),
                     .jump = cw::ladders::threeStepJump("tense", "sobbing", "mTense", "mSob")},
    };
    c.winLabel = "endLaugh";
    // The clip that is pressed, not the carried copy, which the drop row calls "Dbottle".
    c.pickables = {"bottle"};
    c.zones = {"hitBaby"};
    c.cues = testCues();
    return c;
}

// The class is registered without arguments and so needs this form, while tests pass constants or
// a row. All three end in the last one, so the rows are added in one place.
KitBubbleLevel::KitBubbleLevel() : KitBubbleLevel(bubbleConstants()) {}

KitBubbleLevel::KitBubbleLevel(cw::LevelConstants constants)
    : KitBubbleLevel(bubbleEpisode().kit, std::move(constants)) {}

// The row may be any episode's, but settings and statics are bubbleEpisode's. The level keeps a
// reference to the row, so the row has to outlive the level; the constants are handed over by
// move.
KitBubbleLevel::KitBubbleLevel(const cw::KitSettings& row, cw::LevelConstants constants)
    : BubbleLevel(row, std::move(constants), bubbleEpisode().settings, *bubbleEpisode().statics) {
    // Dropping the bottle makes the heroine laugh and starts the happy pause of 20; then the happy
    // case for "laugh" below returns her to "normal" and posts the brother's "hug", which the tap
    // row serves.
    addDrop({.copy = "Dbottle", .asker = "H", .wish = "milk", .target = "hitBaby", .then = [this] {
                 clip("nuvi").gotoAndStop("laugh");
                 playEffects("laugh");
                 startHappy();
             }});
    addTap({.name = "rufo",
            .asker = "M",
            .wish = "hug",
            .then =
                [this] {
                    clip("rufo").gotoAndStop("laugh");
                    clip("nuvi").gotoAndStop("endLaugh");
                    startHappy();
                },
            .last = true});
    // The last tap leaves her at "endLaugh", which this exact match does not take, so no further
    // wish is posted.
    addHappyCase({"nuvi", cw::exact("laugh"), [this] {
                      playEffects("stopLaugh");
                      clip("nuvi").gotoAndStop("normal");
                      post(asker("M"), "hug");
                  }});
}

// Runs one frame of a level that is not on the stage, where tick() would not reach it.
void KitBubbleLevel::frame() {
    rt::Event enter(rt::EventType::ENTER_FRAME);
    onEnter(enter);
}

void KitBubbleLevel::decideFirstAction() {
    ++firstWishes;
    post(asker("H"), "milk");
}

void KitBubbleLevel::wishOpened(cw::Asker& a) {
    ++openings;
    // The brother's wish is served by a tap, so it needs neither the drop zone nor the hand.
    if (a.row().suffix != "H") return;
    // find() may return null or an object of another type; dynamic_cast gives null for both, and
    // the zone is then left alone.
    if (auto* zone = dynamic_cast<rt::InteractiveObject*>(find("hitBaby"))) zone->mouseEnabled = true;
    pointHand(2);
}

cw::LevelConstants singleWishConstants() {
    using cw::LadderRule;
    using cw::Rung;
    using cw::When;
    auto rung = [](const char* from, const char* to, const char* cue, When when) {
        return LadderRule{cw::exact(from), Rung::ToLabel, {to}, cue, when, {}};
    };
    cw::LevelConstants c = bubbleConstants(); // its clock, delays and pause, on a fill bar
    // A wish served alone moves the bar by 4 frames, 20 over 5, spread over the window.
    c.fillPeriod = 5;
    c.fillWindow = 20;
    c.pickables.clear();
    // The two rules from "watch" carry opposite conditions, so one of them fits at any time.
    // "sobbing" has no rule, so she stays there, while the ladder of bubbleConstants steps back to
    // "tense".
    c.askers = {
        cw::AskerRow{.suffix = "H",
                     .bubble = "hintH",
                     .clip = "nuvi1",
                     .period = 50,
                     // While her hold flag is set a watching heroine falls back instead of climbing.
                     .ladder = {rung("normal", "watch", "watch", When::Always),
                                rung("watch", "normal", "", When::Held),
                                rung("watch", "tense", "tense", When::NotHeld),
                                rung("tense", "sobbing", "sob", When::NotHeld)},
                     .jump = {rung("normal", "watch", "watch", When::Always),
                              rung("watch", "tense", "tense", When::Always), cw::stay(cw::exact("tense"))},
                     .costsOnlyOnJump = true,
                     .copy = "Dnuvi",
                     .moodSounds = {{"stopSob", -1, {}}, {"", Fx::WATCH, {}}, {"", Fx::TENSE, {}}}},
        cw::AskerRow{.suffix = "M", .bubble = "hintM", .clip = "rufo", .costsBar = false},
    };
    c.winClip = "nuvi1";
    return c;
}

cw::SingleWishRow singleWishRow() {
    cw::SingleWishRow r;
    // The prefix tells whose a wish is: askerOf("h_milk") gives "H", which spares the drop and
    // pick rows an asker of their own.
    r.prefixes = {{"h_", "H"}, {"m_", "M"}};
    r.places = {cw::PlaceRow{.who = "H", .clips = {"nuvi1", "nuvi2"}, .setsClipInUse = true}};
    r.servesOnce = true;
    return r;
}

KitSingleWishLevel::KitSingleWishLevel()
    : BubbleLevel(singleWishEpisode().kit, singleWishConstants(), singleWishRow(),
                  singleWishEpisode().settings, *singleWishEpisode().statics) {
    addDrops({{.copy = "Dbottle", .wishes = {"h_milk"}, .target = "hitBaby", .then = [this] {
                   send("nuvi1", "laugh");
                   calm(asker("H"));
                   startHappy();
               }}});
    addPicks({{.name = "bottle"},
              {.name = "rufo",
               .wish = "m_hug",
               .tap =
                   [this] {
                       send("rufo", "laugh");
                       send("nuvi1", "endLaugh");
                       startHappy();
                   },
               .last = true}});
    addProps({{.copy = "Dbottle", .wishes = {"h_milk"}, .hand = "-"}});
    addHappyCase({"nuvi1", cw::exact("laugh"), [this] {
                      send("nuvi1", "normal");
                      // ask() takes the asker and no wish, so the wish has to be set first;
                      // decideFirstAction keeps the same order.
                      setWish("m_hug");
                      ask(asker("M"));
                  }});
}

void KitSingleWishLevel::levelInit() {
    place("H", 1);
}

void KitSingleWishLevel::decideFirstAction() {
    setWish("h_milk");
    ask(asker(askerOf("h_milk")));
}

void KitSingleWishLevel::wishOpened(cw::Asker& a) {
    ++(a.row().suffix == "H" ? openedH : openedM);
    if (a.row().suffix == "H") input("hitBaby", true);
    pointHand(2);
}

cw::LevelConstants hintConstants() {
    cw::LevelConstants c;
    c.number = 1;
    c.clock = 180;
    c.countsDown = false;
    c.barStep = 12;
    c.bonusFactor = 4;
    c.bubbleDelay = 3;
    // The heroine's delay is the general 3; the brother's own 0 opens his bubble at once. Her tick
    // runs in each frame, so she changes mood even with no wish called, while his runs only while
    // he is called.
    c.askers = {
        cw::AskerRow{.suffix = "H",
                     .bubble = "hint",
                     .clip = "nuvi1",
                     .tick = "babyReaction",
                     .period = 60,
                     .ladder = cw::ladders::hintHeroine(),
                     .jump = cw::ladders::hintHeroineJump(),
                     .runs = cw::TickRuns::EveryFrame},
        cw::AskerRow{.suffix = "M",
                     .bubble = "mhint",
                     .clip = "rufo",
                     .tick = "charReaction",
                     .period = 50,
                     .ladder = cw::ladders::calmToTense(),
                     .jump = cw::ladders::calmToTense(),
                     .bubbleDelay = 0,
                     .runs = cw::TickRuns::WhileCalled},
    };
    c.winClip = "nuvi1";
    c.winLabel = "happy";
    c.pickables = {"toy"};
    c.zones = {"dropZone"};
    c.cues = testCues();
    return c;
}

KitHintLevel::KitHintLevel() : KitHintLevel(hintEpisode(), hintConstants()) {}

KitHintLevel::KitHintLevel(TestEpisode& episode, cw::LevelConstants constants)
    : HintLevel(episode.kit, std::move(constants), episode.settings, *episode.statics) {
    addDrop({.copy = "Dtoy", .asker = "H", .wish = "h_toy", .target = "dropZone", .then = [this] {
                 clip("nuvi1").gotoAndStop("clap");
                 showHint(asker("M"), "m_hug");
             }});
    // The row carries no .last mark; "happy" is the winLabel of the win clip, and the win pose
    // follows from it.
    addTap({.name = "rufo", .asker = "M", .wish = "m_hug", .then = [this] {
                clip("nuvi1").gotoAndStop("happy");
            }});
}

void KitHintLevel::levelSetInitState() {
    showHint("h_toy");
    setHintPos(520, 110);
}

void KitHintLevel::SetHand() {
    // Carrying is tried first, because the heroine is still called while her toy is on its way and
    // the hand would otherwise stay at frame 2. With neither, the hand is left as it is.
    if (carries("Dtoy"))
        pointHand(3);
    else if (asker("H").called())
        pointHand(2);
}

// A lambda called on the spot changes a copy of the constants before the base constructor takes
// it. The winDelay of 40 leaves room for the clock to end during the win pose.
KitLateHintLevel::KitLateHintLevel()
    : KitHintLevel(lateHintEpisode(), [] {
          auto c = hintConstants();
          c.countsDown = true;
          c.bonusFactor = 5;
          c.winDelay = 40;
          return c;
      }()) {}

// Fixture.

void KitFixture::SetUp() {
    rt::Stage::reset();
    services = rt::installHeadlessServices();
    // A fixed seed keeps a test's random picks independent of the tests run before it.
    rt::Random::shared().seed(7);
    // Set before the registration, so that a problem reported there fails the test as well.
    previousHandler_ = rt::setProblemHandler([](const std::string& m) { ADD_FAILURE() << "problem: " << m; });
    registerKitTestClasses();
}

void KitFixture::TearDown() {
    if (doc) {
        doc->clearGraphics();
        if (doc->parent()) doc->parent()->removeChild(doc.get());
    }
    doc.reset();
    // Put back last, so problems reported while the document goes still fail the test.
    rt::setProblemHandler(previousHandler_);
}

cw::EpisodeDocument& KitFixture::start(TestEpisode& episode) {
    episode_ = &episode;
    *episode.statics = cw::EpisodeStatics(episode.settings);
    // Has to follow the fresh statics, which would overwrite it.
    episode.statics->isOutGoingLinks = false;
    doc = std::make_shared<cw::EpisodeDocument>(episode.settings, *episode.statics);
    rt::ClassSpace::shared().build(*doc, nullptr, library());
    doc->name = episode.settings.name;
    rt::Stage::current().addChild(doc);
    doc->Main();
    doc->startGame();
    return *doc;
}

cw::LevelBase* KitFixture::levelBase() const {
    return doc && doc->container ? doc->container->step.get() : nullptr;
}

void KitFixture::ticks(int n) {
    for (int i = 0; i < n; ++i)
        rt::Stage::current().tick();
}

rt::MovieClip& KitFixture::clipOf(const std::string& path) const {
    return levelBase()->mc(path);
}

rt::Point KitFixture::centreOf(const std::string& path) const {
    auto* object = levelBase() ? levelBase()->find(path) : nullptr;
    if (!object) {
        // The test goes on after the failure, with the origin as the point.
        ADD_FAILURE() << path << " is not in the level";
        return {};
    }
    return object->getBounds(nullptr).center();
}

void KitFixture::tap(const std::string& path) {
    const rt::Point p = centreOf(path);
    auto& stage = rt::Stage::current();
    // All three events fall between two ticks, so a tap takes no frame of the count.
    stage.pointerMove(p.x, p.y);
    stage.pointerDown(p.x, p.y);
    stage.pointerUp(p.x, p.y);
}

void KitFixture::tapTarget(const std::string& path) {
    const rt::Point p = centreOf(path);
    auto* target = rt::Stage::current().hitTarget(p.x, p.y);
    // Fails when another object covers the clip, which a plain tap() would not notice. The tap
    // follows either way, so later failures may stem from this one.
    EXPECT_EQ(target, levelBase()->find(path))
        << "a tap at " << path << " reaches " << (target ? target->path() : std::string("nothing"));
    tap(path);
}

} // namespace kittest
