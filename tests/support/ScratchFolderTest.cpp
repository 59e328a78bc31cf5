// A test's scratch folder goes also when the test fails: a child run of this program whose tests each
// make one, put a file in it and fail (an expectation, an assertion, an exception) leaves its temporary
// folder empty. The child's tests are registered only in the child, which the environment marks.

#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kChildMark = "CW_SCRATCH_FOLDER_CHILD";

// Each makes its folder and a file in it, then fails its way.
class FailingChild : public testing::Test {
protected:
    void SetUp() override { std::ofstream(scratch_ / "made.txt") << "made"; }
    const cwtest::ScratchFolder scratch_{"failing_child"};
};

enum class Failure { Expectation, Assertion, Exception };

class FailingChildCase : public FailingChild {
public:
    explicit FailingChildCase(Failure how) : how_(how) {}
    void TestBody() override {
        switch (how_) {
        case Failure::Expectation:
            ADD_FAILURE() << "an expectation failed";
            break;
        case Failure::Assertion:
            FAIL() << "an assertion failed";
        case Failure::Exception:
            throw std::runtime_error("a test threw");
        }
    }

private:
    Failure how_;
};

void registerChildTests() {
    const std::pair<const char*, Failure> cases[] = {
        {"FailsAnExpectation", Failure::Expectation},
        {"FailsAnAssertion", Failure::Assertion},
        {"Throws", Failure::Exception},
    };
    for (const auto& [name, how] : cases)
        testing::RegisterTest("ScratchFolderChild", name, nullptr, nullptr, __FILE__, __LINE__,
                              [how = how]() -> FailingChild* { return new FailingChildCase(how); });
}

// This program run again with its child's tests and `tempDir` for their temporary folder, its output
// dropped: the child's exit status.
int runChild(const fs::path& tempDir) {
    std::vector<std::string> env{std::string(kChildMark) + "=1", "TEST_TMPDIR=" + tempDir.string()};
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("TEST_TMPDIR=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string self = fs::read_symlink("/proc/self/exe").string(),
                filter = "--gtest_filter=ScratchFolderChild.*";
    char* argv[] = {self.data(), filter.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ScratchFolder, IsRemovedAlsoWhenItsTestFails) {
    const cwtest::ScratchFolder childTemp{"child_temp"};
    ASSERT_EQ(runChild(childTemp.path()), 1) << "the child's three tests ran and failed";
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(childTemp.path()))
        left.push_back(entry.path().string());
    EXPECT_TRUE(left.empty()) << left.size() << " left, the first " << left.front();
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    if (std::getenv(kChildMark)) registerChildTests();
    return RUN_ALL_TESTS();
}
