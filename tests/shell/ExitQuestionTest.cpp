// The back key, the host's exit popup and the native exit question.

#include "HostFixture.hpp"

#include "shell/ExitScreen.hpp"

namespace {

class ExitQuestion : public HostFixture {
protected:
    // A failed ASSERT leaves only this helper, not the calling test, which then runs on.
    void tapPopup(const std::string& button) {
        ASSERT_TRUE(host->exitScreen);
        tapOn(host->exitScreen->find("exitpopup." + button), button);
    }
    // Counts the host's children instead of trusting exitScreen, so a popup left behind after the
    // pointer was cleared or replaced would still show up.
    int popupsShown() {
        int n = 0;
        for (auto& c : host->children())
            n += dynamic_cast<shell::ExitScreen*>(c.get()) != nullptr;
        return n;
    }
    std::size_t views() { return recorders.analytics->views().size(); }
};

TEST_F(ExitQuestion, PopupButtonsActOnlyAfterTheEntry) {
    start(); // the splash still covers the menu
    // Two presses must leave a single popup, checked by popupsShown() below.
    backKey();
    backKey();
    EXPECT_FALSE(rt::NativeApp::shared().exitRequested()) << "the back key never closes the app directly";
    ASSERT_TRUE(host->exitScreen);
    EXPECT_EQ(popupsShown(), 1);
    EXPECT_EQ(host->getChildAt(host->numChildren() - 1), host->exitScreen.get()) << "above the splash";
    EXPECT_EQ(host->exitScreen->child("exitpopup").y, -240);

    const std::size_t before = views();
    // The entry takes 15 ticks, 0.6 s at 0.04 s a tick, and moves the panel from y -240 to 265.
    // After 14 ticks it is still one short, so the tap must have no effect.
    ticks(14);
    tapPopup("btnNo");
    EXPECT_TRUE(host->exitScreen) << "ignored while the panel still moves";
    EXPECT_FALSE(host->canClick);
    ticks(1); // 0.6 s
    EXPECT_TRUE(host->canClick);
    EXPECT_EQ(host->exitScreen->child("exitpopup").y, 265);
    tapPopup("btnNo");
    EXPECT_FALSE(host->exitScreen);
    EXPECT_FALSE(host->canClick);
    // Answering no sends exactly one more screen view.
    EXPECT_EQ(views(), before + 1);
    EXPECT_EQ(recorders.analytics->views().back().second, "Glamworks1");

    backKey(); // a fresh popup, inactive again
    ASSERT_TRUE(host->exitScreen);
    EXPECT_FALSE(host->canClick);
    ticks(15);
    tapPopup("btnYes");
    EXPECT_TRUE(rt::NativeApp::shared().exitRequested());
}

TEST_F(ExitQuestion, BackButtonOnTheMenuAsksTheNativeQuestion) {
    start();
    passSplash();
    tap("btn_back");
    ASSERT_EQ(recorders.dialog->asked().size(), 1u);
    const auto& q = recorders.dialog->asked()[0];
    EXPECT_EQ(q.title, "Do you realy want to exit?");
    EXPECT_EQ(q.message, "Yes or no?");
    EXPECT_EQ(q.yesLabel, "YES!");
    EXPECT_EQ(q.noLabel, "NO!");
    // The first question is still unanswered here, so the second tap must not add another. Once it
    // is answered, the same button asks again, as below.
    tap("btn_back"); // one question at a time
    EXPECT_EQ(recorders.dialog->asked().size(), 1u);

    // Queuing alone changes nothing: the answer reaches the host in the gap that ticks() runs
    // after the tick.
    recorders.dialog->queueAnswer("NO!");
    ticks(1);
    EXPECT_FALSE(rt::NativeApp::shared().exitRequested());
    EXPECT_TRUE(hosts("btn_Games"));
    EXPECT_FALSE(host->exitScreen);

    tap("btn_back");
    recorders.dialog->queueAnswer("YES!");
    ticks(1);
    EXPECT_TRUE(rt::NativeApp::shared().exitRequested());
}

TEST_F(ExitQuestion, WithoutNativeDialogThePopupAsks) {
    recorders.dialog->setAvailable(false);
    start();
    passSplash();
    tap("btn_back");
    EXPECT_TRUE(recorders.dialog->asked().empty());
    ASSERT_TRUE(host->exitScreen);
    // The popup has to finish its entry before btnYes reacts.
    ticks(15);
    tapPopup("btnYes");
    EXPECT_TRUE(rt::NativeApp::shared().exitRequested());
}

TEST_F(ExitQuestion, LoadCompletingRemovesThePopup) {
    start();
    passSplash();
    // The class space is shared by the whole process, so an earlier test may already have loaded
    // this module, and then there would be no loading phase in which to press the back key.
    if (rt::ClassSpace::shared().has("Cradlewee1"))
        GTEST_SKIP() << "needs a run where the module is not loaded yet";
    tap("btn_Games.Cradlewee1");
    backKey(); // still "menu" while the module loads
    ASSERT_TRUE(host->exitScreen);
    // The gap after this tick delivers the finished module load, which starts the episode and
    // takes the popup down.
    ticks(1);
    EXPECT_EQ(host->GameState, "play");
    EXPECT_FALSE(host->exitScreen);
    EXPECT_EQ(popupsShown(), 0);
    EXPECT_FALSE(host->canClick);
    // 20 ticks go past the 15 that a full entry needs, so an entry still running would have set
    // canClick by now.
    ticks(20); // the stopped entry never arms the buttons
    EXPECT_FALSE(host->canClick);
}

} // namespace
