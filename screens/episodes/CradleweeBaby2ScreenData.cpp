// CradleweeBaby2's screens. Its store, social and portal link clips stand on most screens
// and are never hidden; its pause screen holds the self-acting toggles and keeps the episode silent
// until resume; its end screens stay until Play Again or the host's back button.

#include "screens/episodes/CradleweeBaby2Screens.hpp"

#include "episode/clip/ClipSteps.hpp"
#include "screens/EpisodeScreens.hpp"
#include "screens/RowBuilders.hpp"
#include "sound/catalogues/CradleweeBaby2Sounds.hpp"

#include "episode/EpisodeStatics.hpp"

namespace cw {

namespace {

using S = CradleweeBaby2Sounds;
using namespace steps;
using rows::screen;

constexpr const char* OWN_GAME = "NVCradleweeBaby2"; // the episode's own key: no row in the link table
// Target of three links: the store clips applebtn_96 and gp_94, and the settings screen's btnStar.
// A change here moves all three.
constexpr const char* SIBLING = "NVPuppyCare";

// Silences the four laughs in one step. The same four are started by the won screen's init and
// stopped by its remove steps, so a laugh added to one of these lists belongs in all three.
clip::Step stopLaughs() {
    return clip::stopSounds({S::SOUND_LAUGH, S::SOUND_RUFOLAUGH, S::SOUND_MOMLAUGH, S::SOUND_GRANNYLAUGH});
}

// The won screen's star row, read as a smiley rating: one star for 3, two for 2, three otherwise.
ClipRow wonStars() {
    // A rating that doesn't match returns before stop(), so the row plays on to the next check.
    // clickLevelup is raised only where the row comes to rest after its stars, not at the opening
    // stop on frame 1.
    auto shown = [](Clip& c, double rating) {
        if (c.statics().star != rating) return;
        c.stop();
        c.statics().clickLevelup = true;
    };
    // With star at 2, frame 2 sounds the first star, frame 7 finds no 3 and passes, frame 8 sounds
    // the second, and frame 12 stops before the third sound on 13. With star at 1 both checks let
    // it through and frame 18 stops without a test, which also catches every other value.
    return {"star_appe4_01_1042",
            {{1, {clip::stop()}},
             {2, {clip::playSound(S::SOUND_STAR1)}},
             {7, {[shown](Clip& c) { shown(c, 3); }}},
             {8, {clip::playSound(S::SOUND_STAR2)}},
             {12, {[shown](Clip& c) { shown(c, 2); }}},
             {13, {clip::playSound(S::SOUND_STAR3)}},
             {18, {[](Clip& c) {
                  c.stop();
                  c.stopSound(S::SOUND_STAR3);
                  c.statics().clickLevelup = true;
              }}}}};
}

// The two laughing characters of the won screen share its talkCount: five restarts in all, then silence.
ClipRow laugher(const char* symbol, int checkFrame) {
    using namespace clip;
    // Both clips add to one counter that starts at 0. If they start together, the checks on frames
    // 11 and 13 alternate: the first clip takes counts 0, 2 and 4, the second 1 and 3, and the
    // next check finds 5 and stops the laughs of both. That branch leaves the counter alone, so it
    // holds for later checks too.
    return {symbol,
            {{checkFrame,
              {only<YouWin_CradleweeBaby2>(
                  {ifCount("talkCount", 5, {stopLaughs()}, {add("talkCount"), playFrom(1)})})}}}};
}

// The lost screen's heroine reads, turns a page, reads again and gets irritated by the crying crib.
// Their level-1 branch belongs to that level; outside the lost screen they do nothing here.
ClipRow readingClip() {
    using namespace clip;
    // Frame 17 is reached with readCount at 0, 1 and 2, each time adding one and replaying; the
    // fourth time it is 3 and the page turn follows. The count goes back to zero here because
    // readAgainClip counts with the same variable.
    return {
        "normalypuwin_995",
        {{17,
          {only<YouLose_CradleweeBaby2>({ifCount("readCount", 3, {zero("readCount"), holderTo("page move1")},
                                                 {add("readCount"), playFrom(1)})})}}}};
}

ClipRow pageTurnClip() {
    return {"NV_bookpageuloose_996",
            {{25, {clip::only<YouLose_CradleweeBaby2>({clip::holderTo("reading")})}}}};
}

ClipRow readAgainClip() {
    using namespace clip;
    const std::string reads = "readCount";
    // Frame 19 first finds 0 and replays, then finds 1, makes the crib cry and replays, then finds
    // 2 and moves on to Irritate. The test for 1 must stand before add(reads): after it, the first
    // pass would already read 1 and the cry would come one reading early.
    return {"NV_bookpageuloose_997",
            {{19,
              {only<YouLose_CradleweeBaby2>(
                  {ifCount(reads, 2, {zero(reads), holderTo("Irritate")},
                           {ifCount(reads, 1, {send("crib", "cry")}), add(reads), playFrom(1)})})}}}};
}

std::vector<LinkRow> linkClips() {
    // Fields left out keep LinkRow's defaults, and those given must follow its declaration order,
    // as C++20 designated initializers demand.
    return {
        {.symbol = "applebtn_96", .armFrame = 2, .stops = true, .target = {LinkCall::ApplePlay, SIBLING}},
        {.symbol = "applebtn_logo_25",
         .armFrame = 2,
         .stops = true,
         .target = {LinkCall::ApplePlay, OWN_GAME}},
        {.symbol = "gp_94", .armFrame = 2, .stops = true, .target = {LinkCall::GooglePlay, SIBLING}},
        {.symbol = "gp_23", .armFrame = 2, .stops = true, .target = {LinkCall::GooglePlay, OWN_GAME}},
        {.symbol = "fbbutton_16", .armFrame = 2, .target = {LinkCall::FBURL}},
        {.symbol = "krgFaceBookMc_92", .target = {LinkCall::FBURL}},
        {.symbol = "Symbol85_61", .target = {LinkCall::PortalSocial}},
        {.symbol = "krglogo_9", .target = {LinkCall::MainSite}},
        {.symbol = "linkkrg_93", .armFrame = 2, .target = {LinkCall::MainSite}},
        {.symbol = "Symbol86_62", .target = {LinkCall::MainSite}},
        {.symbol = "moregames_1039",
         .armFrame = 2,
         .stops = true,
         .target = {LinkCall::PlayMoreGames, "baby-nuvi"}},
        {.symbol = "moregames_983", .stops = true, .target = {LinkCall::APKMoreGames}},
        {.symbol = "moregames_1_1028", .target = {LinkCall::GameLink, "NVBeachDay"}},
        {.symbol = "Symbol11re_1022", .target = {LinkCall::GameLink, "NVDressUp"}},
    };
}

EpisodeScreens build() {
    EpisodeScreens e;
    e.id = EpisodeId::CradleweeBaby2;
    e.hasLinkSwitch = true;
    e.click = S::SOUND_CLICK;

    e.welcome = screen(TapOn::Click);
    e.welcome.listen.overOut = true;
    e.welcome.init = join({{arm()}, hideWithoutLinks({"BtnMoreGame"})});
    // Instruction and Credit remove the welcome screen before creating the next one; Setting has
    // no removeSelf(), so its tap leaves the welcome screen standing. BtnClose sets GoingToClose
    // first so that the flag is already up when CloseGame runs.
    e.welcome.taps = {{"BtnPlay", rows::playButton()},
                      {"BtnInstruction", {removeSelf(), doc(DocCall::CreateInstruction), click()}},
                      {"BtnCredit", {removeSelf(), doc(DocCall::CreateCreditScreen), click()}},
                      {"BtnSetting", {doc(DocCall::CreateSetting), click()}},
                      {"BtnClose", {set(Flag::GoingToClose, true), doc(DocCall::CloseGame)}},
                      {"BtnMoreGame", {click()}},
                      {"BtnAddGame", {click()}}};

    e.tutorial = rows::card(TapOn::Click, rows::levelCards(5));
    e.tutorial.listen.overOut = true;
    e.instruction = screen(TapOn::Click);
    e.instruction.taps = {{"BtnBack", rows::backTo(DocCall::CreateWelcome)}};
    e.credits = rows::creditsPage(TapOn::Click, DocCall::RemoveCreditScreen, open({LinkCall::SiteURL}));
    // The rate button is shown; it opens the store page of the episode's stand-alone edition.
    e.setting = rows::settingsScreen({{"BtnFacebook", {open({LinkCall::FamilySocial}), click()}},
                                      {"BtnRate", {open({LinkCall::StorePage, "NVCradleweeHD"}), click()}},
                                      {"btnStar", {open({LinkCall::StorePage, SIBLING}), click()}}},
                                     {"BtnFacebook"});

    e.pause = screen(TapOn::Click);
    e.pause.listen.hand = "bighand";
    e.pause.listen.handOnTop = true;
    e.pause.init = join(
        {{arm(), frameFromFlag("soundBn", Flag::MusicOff), frameFromFlag("soundBnEffects", Flag::SoundOff)},
         hideWithoutLinks({"circleLogo"})});
    // The whole map is assigned here, so the single entries below must come after it or they would
    // be lost.
    e.pause.taps = rows::pauseSwitches(true);
    e.pause.taps["btnPlay"] = rows::resume();
    e.pause.taps["BtnHome"] = {require(Cond::Paused), set(Flag::PauseHome, true), doc(DocCall::UnpauseGame)};
    e.pause.taps["btnClose"] = {set(Flag::GoingToClose, true), doc(DocCall::CloseGame)};

    e.youWin = screen(TapOn::Click);
    e.youWin.init =
        join({{arm(), showPointer(), updateScore(), updateStar(), currentLevel1(), play(S::SOUND_LAUGH),
               play(S::SOUND_RUFOLAUGH), play(S::SOUND_MOMLAUGH), play(S::SOUND_GRANNYLAUGH)},
              hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youWin.rating = {RatingRule::SmileyNearest5, "mySmiley", RatingShow::PlayFrom2};
    e.youWin.vars = {{"talkCount", 0}};
    e.youWin.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}, {"BtnMoreGame", {click()}}};
    // The star sounds and laughs are stopped here as well, since the screen can be left while they
    // still play.
    e.youWin.remove = join({{toFrame("mySmiley", 1)},
                            stop({S::SOUND_LAUGH, S::SOUND_RUFOLAUGH, S::SOUND_MOMLAUGH, S::SOUND_GRANNYLAUGH,
                                  S::SOUND_STAR1, S::SOUND_STAR2, S::SOUND_STAR3}),
                            {disarm()}});

    e.youLose = screen(TapOn::Click);
    e.youLose.init =
        join({{arm(), showPointer(), updateScore(), currentLevel1(), hide("book"), toLabel("crib", "sob")},
              hideWithoutLinks({"BtnMoreGame", "imgLinks"})});
    e.youLose.vars = {{"readCount", 0}};
    e.youLose.taps = {{"BtnPlayAgain", rows::welcomeThenRemove()}, {"BtnMoreGame", {click()}}};

    e.music = {.music = true, .onLevel = 80, .followsLullaby = true};
    e.effects = {.music = false, .onLevel = 80};
    // Three frames: frame 1 leads on, frame 2 arms, frame 3 only rests; it opens the family's category page.
    e.logo = {.symbol = "NVLogo_CradleweeBaby2",
              .armFrame = 2,
              .stops = true,
              .onlyChild = "btnLogo",
              .target = {LinkCall::PlayMoreGames, "baby-nuvi"},
              .leadsOn = true};
    e.links = linkClips();
    e.clips = {wonStars(),
               laugher("NV_Laughlookrufo_you_win_1035", 11),
               laugher("bro_sidebabylaughinguwin_1036", 13),
               readingClip(),
               pageTurnClip(),
               readAgainClip()};
    return e;
}

} // namespace

const EpisodeScreens& screensOfCradleweeBaby2() {
    // Built on the first call, with initialisation that the language makes thread-safe, and kept
    // until the program exits, so references to the row or its parts stay valid for the screens
    // built on it.
    static const EpisodeScreens row = build();
    return row;
}

} // namespace cw
