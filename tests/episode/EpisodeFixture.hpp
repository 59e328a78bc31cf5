#pragma once
// Runs one episode module as the host would, on a fresh stage with the headless services: the module is
// loaded from the build's modules folder, its document class created by name and added to a small host
// that records what the episode calls on it and unloads the episode the way the real host does.

#include "app/autoplay/LevelRunner.hpp"
#include "app/autoplay/Walkthrough.hpp"
#include "episode/EpisodeDocument.hpp"
#include "episode/EpisodeSettings.hpp"
#include "episode/EpisodeStatics.hpp"
#include "episode/LevelBase.hpp"
#include "episode/LevelContainer.hpp"
#include "episode/Screen.hpp"
#include "episode/StandIn.hpp"
#include "platform/headless/HeadlessServices.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/ModuleApi.hpp"
#include "sound/SoundController.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cwtest {

// What an instance draws on the stage, as a child sees it: the stage box of the looks that paint a shape,
// an emoji or a picture in it and its visible children, and their emoji in drawing order. A zone, a look
// without a glyph or a shape and a clip faded out draw nothing: an empty box.
struct Drawn {
    rt::Rect box;
    std::string emoji;
};
Drawn drawnBy(const rt::DisplayObject& o);

// Opens the module once per run and registers it with `levels`; false (with a test failure) when it
// cannot, or when this program registered it with the other levels already.
bool loadEpisodeModule(const std::string& episode, rt::Levels levels);

// A host that records the episode's calls and does what the real one does on backBtn_Press.
class FakeHost : public rt::MovieClip, public rt::HostApi {
public:
    int popups = 0, linkCalls = 0, backPresses = 0, pauseCalls = 0;
    std::vector<std::string> views;
    std::shared_ptr<cw::EpisodeDocument> episode;

    void showPopup() override { ++popups; }
    void trackScreen(const std::string& name) override { views.push_back(name); }
    void setOutGoingLinks() override;
    void backBtn_Press() override;
    void callPause() override;
    // clearGraphics, resetAll, then the episode is taken off and let go.
    void unload();
};

class EpisodeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the episode on the host with its statics as at the start of a run, makes the host's start-up
    // calls (setPortal, setOutGoingLinks where it has them, Main) and returns the document.
    // `beforeMain` may change the statics first (a mute chosen on an earlier visit, say).
    cw::EpisodeDocument& start(const std::string& episode, bool freshStatics = true,
                               const std::function<void(cw::EpisodeStatics&)>& beforeMain = {});
    // A later visit: a new document object from the same classes, statics as the last visit left them.
    cw::EpisodeDocument& revisit() { return start(episode_, false); }

    cw::EpisodeDocument& doc() const { return *host->episode; }
    cw::EpisodeStatics& statics() const { return doc().statics(); }
    const cw::EpisodeSettings& row() const { return doc().settings(); }
    // The episode's own named flags (its row's), and one of them by name; a name it lacks fails the test.
    const cw::NamedFlags& flags() const { return row().flags; }
    bool& flag(const std::string& name) const;
    cw::SoundController& sound() const { return *statics().soundController; }
    double musicVolume() const { return sound()._musicTransform.volume * 100; }
    double effectsVolume() const { return sound()._soundTransform.volume * 100; }
    // The music that is playing now, or -1.
    int playingMusic() const;

    void ticks(int n);
    // Presses and releases at the centre of the instance at `path` (dotted, from the stage), after making
    // sure that a tap there reaches it.
    void tap(const std::string& path);
    rt::DisplayObject* onStage(const std::string& path) const;
    // The children of the document, bottom first, by instance name.
    std::vector<std::string> childNames() const;
    // The running level's class name, from its dynamic type ("" when none).
    std::string levelClass() const;

    // Plays the running level by its walkthrough, tests/play/<the started episode>/<file>, as the
    // automatic player does (the walkthrough's step in each gap, then a frame), until `until` holds. False,
    // with a test failure, when the walkthrough goes wrong or `max` frames pass first. A later call on the
    // same level goes on where the last one stopped; on a level started again the walkthrough starts afresh.
    bool walk(const std::string& file, const std::function<bool()>& until, int max = 6000);
    // The walkthrough that walk(file, ...) plays on the running level, read if need be; null (with a test
    // failure) when there is none.
    const app::autoplay::Walkthrough* walkthrough(const std::string& file);
    // The walk of the running level starts over at entry `first` of that walkthrough, the entries before
    // it left out (the test has played them by its own taps); its entries are then counted from there.
    const app::autoplay::Walkthrough* walkFrom(const std::string& file, std::size_t first);
    // Walkthrough entries finished on this level so far.
    std::size_t entriesWalked() const;
    // The wishes served on the walked level since its walk began, by whatever taps, in the order served:
    // "ASKER WISH" ("B wantBiscuit").
    const std::vector<std::string>& wishesServed() const { return wishesServed_; }
    // What each of those serves added to the level's score, in the same order: the points scored from the
    // serve to the next scoring (the last one's: to now).
    std::vector<int> pointsPerServe() const;
    int timesServed(const std::string& wish) const;
    // Walks the level until `wish` ("B wantShoe") has been served `times` times.
    bool walkPast(const std::string& file, const std::string& wish, int times = 1, int max = 6000);

    // The stand-in level now running; fails the test when there is none.
    cw::StandIn& standIn() const;

    std::shared_ptr<FakeHost> host;
    rt::HeadlessServices recorders;
    std::string episode_;
    // The levels start() registers the module with: the flow is tested on stand-in levels, whatever the
    // real ones do. A fixture that plays the real levels sets rt::Levels::Real before its first start.
    rt::Levels levels = rt::Levels::StandIns;

private:
    std::function<void(const std::string&)> previousHandler_;
    std::string walkFile_;
    std::unique_ptr<app::autoplay::Walkthrough> walkthrough_;
    std::unique_ptr<app::autoplay::LevelRunner> runner_;
    std::weak_ptr<cw::LevelBase> walkedLevel_;
    std::vector<std::string> wishesServed_;
    std::vector<int> servePoints_; // the serves' points, the last one's not yet known while it is open
    int scoreAtOpenServe_ = -1;    // the score as the last serve came, until the next scoring; -1: none
};

} // namespace cwtest
