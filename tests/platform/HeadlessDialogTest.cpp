/*
 * Checks that the headless dialog keeps asking and answering apart: ask() leaves a question
 * waiting, queueAnswer() scripts a reply, and deliverPending() pairs the two, runs the question's
 * callback and returns how many it answered. The fixture's callback appends to answers, where the
 * tests read what arrived and in what order.
 */
#include "platform/headless/HeadlessDialog.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct DialogTest : ::testing::Test {
    rt::HeadlessDialog dialog;
    std::vector<std::string> answers;
    void ask() {
        dialog.ask("Exit", "Do you want to exit?", "YES!", "NO",
                   [this](const std::string& a) { answers.push_back(a); });
    }
};

TEST_F(DialogTest, AnswerArrivesOnlyInTheGap) {
    dialog.queueAnswer("yes");
    ask();
    EXPECT_TRUE(answers.empty()) << "answered inside ask()";
    EXPECT_EQ(dialog.deliverPending(), 1);
    EXPECT_EQ(answers, std::vector<std::string>{"YES!"});
    ASSERT_EQ(dialog.asked().size(), 1u);
    EXPECT_EQ(dialog.asked()[0].message, "Do you want to exit?");
}

TEST_F(DialogTest, QuestionWaitsForAnAnswerToBeQueued) {
    ask();
    EXPECT_EQ(dialog.deliverPending(), 0);
    EXPECT_EQ(dialog.pendingQuestions(), 1);
    dialog.queueAnswer("no");
    dialog.deliverPending();
    EXPECT_EQ(answers, std::vector<std::string>{"NO"});
}

TEST_F(DialogTest, AnswersMapRolesLabelsAndDismissal) {
    // The callback receives a button's label, not the queued word: "no" becomes NO, YES! matches
    // as written, and an empty reply stays empty.
    for (const char* a : {"no", "YES!", ""}) {
        dialog.queueAnswer(a);
        ask();
    }
    dialog.deliverPending();
    EXPECT_EQ(answers, (std::vector<std::string>{"NO", "YES!", ""}));
}

// A question asked while an answer is handled is a new question: it waits for the next gap.
TEST_F(DialogTest, QuestionAskedByAnAnswerWaitsForTheNextGap) {
    dialog.queueAnswer("no");
    dialog.queueAnswer("yes");
    dialog.ask("Exit", "?", "YES!", "NO", [this](const std::string& a) {
        answers.push_back(a);
        ask();
    });
    // The nested question gets nothing yet although "yes" is already queued, so one answer is
    // delivered, not two.
    EXPECT_EQ(dialog.deliverPending(), 1);
    EXPECT_EQ(answers, std::vector<std::string>{"NO"});
    EXPECT_EQ(dialog.deliverPending(), 1);
    EXPECT_EQ(answers, (std::vector<std::string>{"NO", "YES!"}));
}

} // namespace
