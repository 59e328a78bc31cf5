#pragma once
// The host application's document class: the root clip that holds the splash, the thumbnail menu, the
// back button and the status field. A tap on a thumbnail loads that episode's module, creates the
// episode by name and shows it in place of the menu; the back button or key brings the menu back. The
// back key on the menu asks before the app quits. Screen views go to the analytics service.

#include "runtime/MovieClip.hpp"
#include "runtime/services/Analytics.hpp"
#include "runtime/services/EpisodeApi.hpp"
#include "runtime/services/HostApi.hpp"
#include "runtime/services/ModuleApi.hpp"

#include "levels/EpisodeList.hpp"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace shell {

class ExitScreen;
class ModuleLoader;

class SWCClass : public rt::MovieClip, public rt::HostApi {
public:
    // The menu's games: the host's own first, which has no module, then the episodes in menu order.
    static const std::array<std::string, cw::EPISODE_COUNT + 1> gamelist;
    // The episodes whose document class has outgoing links.
    static const std::array<std::string, cw::LINKED_EPISODE_COUNT> linkedGames;

    // The episode modules it loads register with `levels`.
    explicit SWCClass(rt::Levels levels);
    ~SWCClass() override;

    // Fields, as episodes and tests see them. `GameState` is HostApi's.
    rt::DisplayObjectPtr loadedObject; // the episode being shown
    std::string classname;             // the episode whose load was started last
    std::string loaderClass;           // the class the last episode was created from
    bool isLoaded = false;             // a load is under way or an episode is held
    std::string osType = "android";
    int screenNumber = 0; // showPopup calls so far
    std::string gameClassSWFName = "CradleweeBabyGames";
    std::shared_ptr<ModuleLoader> myloader;
    std::string swfLib, request; // file name and path of the last module load
    std::shared_ptr<ExitScreen> exitScreen;
    bool canClick = false; // the exit popup's buttons act

    // Operations episodes call (HostApi).
    void showPopup() override;
    void trackScreen(const std::string& name = "unknown") override;
    void setOutGoingLinks() override;
    void backBtn_Press() override;
    void callPause() override;

    void setPortal(const std::string& code = "GP");
    // true: the app quits at once; false: the exit question.
    void closeGame(bool exit = false);

    // The status words written into `gtext`, oldest first (the last few).
    const std::vector<std::string>& statusHistory() const { return statusHistory_; }

protected:
    void construct() override;

private:
    rt::EpisodeApi* episode() const;
    void setStatus(const std::string& text);

    // Start-up and device set-up.
    void checkOs();
    void initLoader();
    void handleActive();
    void handleDeactive();
    void onOrientationChanging(rt::Event& event);
    void onEnter();

    // Menu and module loading.
    void onDown(rt::Event& event);
    void loadSwf(const std::string& file, const std::string& name);
    void myload(const std::string& file);
    void completeHandler();
    void ioErrorHandler();
    void securityErrorHandler();
    void failLoad(const std::string& status, const std::string& detail);
    void setOSDefinitions();
    void removeGame();

    // Back key and exit question.
    void onBackPressed(rt::Event& event);
    void showExitScreen();
    void exitComplete(const ExitScreen* screen);
    void removeExitScreen();
    void onExitButton(const std::string& name, const rt::DisplayObject* target);
    void showModalExitQuestionDialog();

    const rt::Levels levels_;
    std::shared_ptr<rt::Analytics> tracker_; // set only where the service is available
    rt::DisplayObjectPtr menu_, backButton_;
    bool questionOpen_ = false;
    std::vector<std::string> statusHistory_;
};

} // namespace shell
