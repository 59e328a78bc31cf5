#pragma once
// A folder of one test's own in the tests' temporary folder (testing::TempDir(): TEST_TMPDIR, TMPDIR or
// /tmp), made empty and removed with everything in it when the object goes, also when the test fails an
// assertion or throws: a test leaves nothing behind. The test runner checks that a run leaves its
// temporary folder as it found it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace cwtest {

class ScratchFolder {
public:
    // `name` says whose folder it is; the process id keeps two runs of one program apart (ctest beside a
    // whole run), and a count two folders of one process.
    explicit ScratchFolder(const std::string& name)
        : path_(std::filesystem::path(testing::TempDir()) /
                ("cw_" + name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++made()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ignored; // a folder already gone is no fault
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& inside) const { return path_ / inside; }

private:
    static int& made() {
        static int count = 0;
        return count;
    }

    std::filesystem::path path_;
};

} // namespace cwtest
