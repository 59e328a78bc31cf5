/*
 * Assembles the rows and step lists that episode tables are made of. Nothing is executed here:
 * each function returns plain data, which a screen later runs step by step, so the order inside a
 * list is the order of the effects. The larger builders start from screen(), then fill in the init
 * list and the taps keyed by instance name.
 */
#include "screens/RowBuilders.hpp"

namespace cw::rows {

using namespace steps;

ScreenRow screen(TapOn tap) {
    ScreenRow s;
    s.present = true;
    s.listen.tap = tap;
    return s;
}

std::map<int, int> levelCards(int count) {
    std::map<int, int> frames;
    // A count of 3 gives {1:1, 2:2, 3:3}; 0 or less gives an empty map.
    for (int level = 1; level <= count; ++level)
        frames[level] = level;
    return frames;
}

std::map<int, Steps> silencingFrames(bool stopsMusic) {
    Steps second{halt()};
    if (stopsMusic) second.push_back(stopMusic());
    second.push_back(stopAllEffects());
    return {{1, {halt()}}, {2, second}};
}

std::map<std::string, Steps> pauseSwitches(bool holdSilence) {
    // Builds one switch's list. "s1" becomes toFrame("soundBn", 2) and set(MusicOff, true),
    // followed by musicVolume(0) under `holdSilence`. Frame 2 must stay paired with a true flag,
    // because frameFromFlag() restores the toggles by the same rule.
    auto sw = [holdSilence](const char* toggle, int frame, Flag flag, bool value, bool music) {
        Steps list{toFrame(toggle, frame), set(flag, value)};
        // The volume is 0 for both directions of a switch, so even turning sound back on stays
        // silent for now.
        if (holdSilence) list.push_back(music ? musicVolume(0) : effectsVolume(0));
        return list;
    };
    return {{"s1", sw("soundBn", 2, Flag::MusicOff, true, true)},
            {"s2", sw("soundBn", 1, Flag::MusicOff, false, true)},
            {"s3", sw("soundBnEffects", 2, Flag::SoundOff, true, false)},
            {"s4", sw("soundBnEffects", 1, Flag::SoundOff, false, false)}};
}

Steps playButton() {
    return {removeSelf(), doc(DocCall::CreateTutorial), click()};
}

Steps backTo(DocCall call) {
    return {disarm(), doc(call), click()};
}

Steps welcomeThenRemove() {
    return {doc(DocCall::CreateWelcome), click(), removeSelf()};
}

Steps resume() {
    // The condition leads the list, so a tap while the game isn't paused ends before the document
    // is called.
    return {require(Cond::Paused), doc(DocCall::UnpauseGame)};
}

Steps homeFromPause() {
    // pauseHome is set ahead of UnpauseGame so that it is already true while the document's
    // unpauseGame() runs.
    return {require(Cond::Paused), removeSelf(), set(Flag::PauseHome, true), doc(DocCall::UnpauseGame),
            click()};
}

ScreenRow settingsWelcome(bool credits, bool close) {
    ScreenRow s = screen(TapOn::Click);
    s.init = join({{arm()}, hideWithoutLinks({"BtnMoreGame"})});
    s.taps = {{"BtnPlay", playButton()},
              {"BtnInstruction", {doc(DocCall::CreateInstruction), click()}},
              {"BtnSetting", {doc(DocCall::CreateSetting), click()}},
              {"BtnMoreGame", {click()}}};
    // Optional buttons get a tap list only when asked for; otherwise their names have no entry at
    // all.
    if (credits) s.taps["BtnCredit"] = {doc(DocCall::CreateCreditScreen), click()};
    if (close) s.taps["BtnClose"] = {set(Flag::GoingToClose, true), doc(DocCall::CloseGame)};
    return s;
}

LinkRow familyLogo(const char* symbol) {
    // Named initialisers must follow the member order of LinkRow. armFrame is left at its default
    // of 1.
    return {.symbol = symbol,
            .stops = true,
            .onlyChild = "btnLogo",
            .target = {LinkCall::MainSite},
            .hiddenByShowLogo = true};
}

ScreenRow card(TapOn tap, std::map<int, int> frames) {
    ScreenRow s = screen(tap);
    s.init = join({{showPointer(), arm(), cardFrame()}, hideWithoutLinks({"circleLogo"})});
    s.cardFrames = std::move(frames);
    s.taps = {{"btnStart", {doc(DocCall::StartGame), click(), removeSelf()}}};
    return s;
}

ScreenRow creditsPage(TapOn tap, DocCall back, Step companyLink) {
    ScreenRow s = screen(tap);
    s.init = join({{arm()}, hideWithoutLinks({"btnNVGUrl", "btnKRGUrl"})});
    s.taps = {{"BtnBack", backTo(back)},
              {"ourURL", {require(Cond::OutGoingLinks), std::move(companyLink)}},
              {"btnNVGUrl", {open({LinkCall::FamilySite})}},
              {"btnKRGUrl", {open({LinkCall::PortalSite})}}};
    return s;
}

ScreenRow settingsScreen(std::map<std::string, Steps> links, std::initializer_list<const char*> hidden) {
    ScreenRow s = screen(TapOn::Click);
    s.init = join({{arm()}, hideWithoutLinks(hidden)});
    s.taps = std::move(links);
    // Written after the given links, so these two lists replace any entry of the same name in
    // `links`.
    s.taps["BtnBack"] = backTo(DocCall::RemoveSettingScreen);
    s.taps["BtnCredit"] = {doc(DocCall::CreateCreditScreen), click()};
    return s;
}

ScreenRow pauseWithSwitches(bool hidesPointer, bool hidesLogo, Steps home) {
    ScreenRow s = screen(TapOn::Click);
    s.init = {arm(), frameFromFlag("soundBn", Flag::MusicOff),
              frameFromFlag("soundBnEffects", Flag::SoundOff)};
    // Put in front so the pointer is hidden before the screen arms. With both options on, init
    // runs hidePointer, arm, the two toggle frames, then the logo check.
    if (hidesPointer) s.init.insert(s.init.begin(), hidePointer());
    if (hidesLogo) s.init = join({s.init, hideWithoutLinks({"circleLogo"})});
    s.taps = pauseSwitches(false);
    s.taps["btnPlay"] = resume();
    s.taps["BtnHome"] = std::move(home);
    return s;
}

ScreenRow exitQuestion(int clickSound, bool countsView) {
    ScreenRow s = screen(TapOn::Press);
    // exitEntry() is a step that ExitPopup handles in runOwn(); a screen kind that doesn't claim
    // it would report a problem.
    s.init = {arm(), exitEntry()};
    s.frames = {{1, {halt()}}};
    // The test precedes the sound, so a press during the panel's drop is silent as well as without
    // effect.
    Steps no{requireVar("canClick"), play(clickSound)};
    if (countsView) no.push_back(doc(DocCall::ShowPopup));
    no.push_back(doc(DocCall::RemoveExitScreen));
    s.taps = {{"btnYes", {requireVar("canClick"), play(clickSound), doc(DocCall::CloseGame)}}, {"btnNo", no}};
    return s;
}

} // namespace cw::rows
