// Module files are checked before the dynamic loader maps them: a truncated or foreign file is refused
// with a reason, where mapping it would stop the program with a bus error.

#include "shell/ModuleFileCheck.hpp"
#include "runtime/library/RegularFile.hpp"
#include "shell/ModuleLoader.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kGoodModule = fs::path(CW_TEST_MODULE_DIR) / "Cookaroo.so";
const fs::path kSwapsItsFile = CW_SWAPS_ITS_FILE;

struct FileCase {
    const char* name;
    std::size_t keepBytes; // of the good module; 0: `text` instead
    const char* text;
    const char* reason; // empty: the file is accepted
};

const FileCase kFiles[] = {
    {"whole_module", SIZE_MAX, "", ""},
    {"first_20000_bytes", 20000, "", "truncated"},
    {"first_100_bytes", 100, "", "segment table lies outside the file"},
    {"first_10_bytes", 10, "", "too short"},
    {"empty", 0, "", "too short"},
    {"text_file", 0,
     "This is not a module, only text under a module's name. It is long enough to hold a header, so the\n"
     "check has to read what it says and find that it is not the header of a shared object at all.\n",
     "not a shared object"},
};

// Writes the case's Cookaroo.so into the folder `dir`.
void writeCase(const FileCase& c, const fs::path& dir) {
    std::ifstream good(kGoodModule, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
    std::ofstream out(dir / "Cookaroo.so", std::ios::binary);
    if (c.keepBytes)
        out << bytes.substr(0, c.keepBytes);
    else
        out << c.text;
}

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ModuleFile : public testing::TestWithParam<FileCase> {};

TEST_P(ModuleFile, IsMappedOnlyWhenWhole) {
    const cwtest::ScratchFolder dir("modules_" + std::string(GetParam().name));
    writeCase(GetParam(), dir.path());
    const std::string why = shell::checkModuleFile((dir / "Cookaroo.so").string());
    if (*GetParam().reason == '\0')
        EXPECT_EQ(why, "");
    else
        EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Files, ModuleFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ModuleFile, ADirectoryOrNothingIsNoModule) {
    EXPECT_EQ(shell::checkModuleFile(testing::TempDir()), "no such module file");
    EXPECT_EQ(shell::checkModuleFile("/nonexistent/Cookaroo.so"), "no such module file");
}

// Writes `text` to the file `path` of a process's own (/proc/self/...): false when it cannot.
bool writeTo(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    const bool written =
        fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    if (fd >= 0) ::close(fd);
    return written;
}

struct Outcome {
    int status;        // 0: `body` ran; 77: the machine allows no mount namespace; else the child failed
    std::string words; // what `body` said (empty: all went well), or why there is no namespace
};

// Runs `body` in a child of its own in a mount namespace of its own (a user namespace too where the
// user may not make one alone) whose /proc is an empty folder, as in a container without /proc.
Outcome withoutProc(const std::function<std::string()>& body) {
    int pipe[2];
    if (::pipe(pipe) != 0) return {1, "no pipe"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        auto say = [&](const std::string& words, int status) {
            [[maybe_unused]] const ssize_t written = ::write(pipe[1], words.data(), words.size());
            ::_exit(status);
        };
        const std::string uid = std::to_string(::getuid()), gid = std::to_string(::getgid());
        if (::unshare(CLONE_NEWNS) != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                say(std::string("no mount namespace: ") + std::strerror(errno), 77);
            // The same ids inside, so that the test's files stay its own.
            if (!writeTo("/proc/self/setgroups", "deny") ||
                !writeTo("/proc/self/uid_map", uid + " " + uid + " 1") ||
                !writeTo("/proc/self/gid_map", gid + " " + gid + " 1"))
                say("no ids of its own in a user namespace", 77);
        }
        // Private first: the empty /proc is never seen outside the child.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            say(std::string("no private mounts: ") + std::strerror(errno), 77);
        if (::mount("none", "/proc", "tmpfs", 0, nullptr) != 0)
            say(std::string("cannot hide /proc: ") + std::strerror(errno), 77);
        say(body(), 0);
    }
    ::close(pipe[1]);
    std::string words;
    char buffer[512];
    for (;;) {
        const ssize_t got = ::read(pipe[0], buffer, sizeof buffer);
        if (got > 0)
            words.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    ::close(pipe[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), words};
}

// Without /proc a module is loaded by its path (here a name in the working folder), and only while the
// path names the file opened and checked: a path that names another file before the load (another module
// put in its place, unchecked) or after it (the module puts a text file there as it is loaded) is
// refused, saying so, and what was put in its place before the load is not run.
TEST(ModuleFile, WithoutProcIsLoadedByAPathThatStillNamesIt) {
    const cwtest::ScratchFolder dir("modules_without_proc");
    struct Case {
        const char* file;
        bool swappedBefore; // another module put at the path after it was opened, before the load
        bool swappedByLoad; // the module puts a text file at its path as it is loaded
    };
    const Case cases[] = {
        {"unchanged.so", false, false}, {"before.so", true, false}, {"by_load.so", false, true}};
    for (const Case& c : cases) {
        const std::string file = (dir / c.file).string();
        fs::copy_file(kSwapsItsFile, file);
        if (c.swappedBefore) fs::copy_file(kSwapsItsFile, file + ".other");
        // What the module at the path moves there as it is loaded: for `swappedBefore`, a sign that the
        // module put there unchecked was run.
        if (c.swappedBefore || c.swappedByLoad) std::ofstream(file + ".next") << "not a module\n";
    }
    const Outcome outcome = withoutProc([&] {
        std::string faults;
        if (::chdir(dir.path().c_str()) != 0) return std::string("cannot go into the test's folder");
        for (const Case& c : cases) {
            const std::string path = c.file;
            rt::RegularFile file;
            if (!file.open(path)) return "cannot open " + path;
            if (c.swappedBefore) fs::rename(path + ".other", path);
            std::string why;
            const bool loaded = shell::openModuleFile(file, path, why) != nullptr;
            const bool changed = why == path + ": the module file changed while it was opened";
            if (c.swappedBefore || c.swappedByLoad ? loaded || !changed : !loaded)
                faults += std::string(c.file) + (loaded ? ": loaded" : ": not loaded, " + why) + "\n";
            if (c.swappedBefore && !fs::exists(path + ".next"))
                faults += std::string(c.file) + ": the module put in its place was run\n";
        }
        return faults;
    });
    if (outcome.status == 77) GTEST_SKIP() << outcome.words;
    EXPECT_EQ(outcome.status, 0) << outcome.words;
    EXPECT_EQ(outcome.words, "");
}

// Through the loader: the load fails with the reason, and nothing was mapped. (A module name no other
// test loads, since a module is opened once per run.)
TEST(ModuleFile, ATruncatedModuleFailsItsLoadWithTheReason) {
    const cwtest::ScratchFolder dir("modules_truncated");
    writeCase(kFiles[1], dir.path());
    fs::rename(dir / "Cookaroo.so", dir / "Playnook.so");
    auto loader = std::make_shared<shell::ModuleLoader>(dir.path(), "", rt::Levels::Real);
    std::string event;
    for (const char* type : {shell::LoaderEvent::COMPLETE, shell::LoaderEvent::IO_ERROR})
        loader->addEventListener(type, [&event, type](rt::Event&) { event = type; });
    const int opened = shell::ModuleLoader::filesOpened();
    ASSERT_TRUE(loader->load("Playnook.so"));
    shell::ModuleLoader::deliverPending();
    EXPECT_EQ(event, shell::LoaderEvent::IO_ERROR);
    EXPECT_NE(loader->lastError().find("truncated"), std::string::npos) << loader->lastError();
    EXPECT_EQ(shell::ModuleLoader::filesOpened(), opened);
}

} // namespace
