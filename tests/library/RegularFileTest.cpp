// What a RegularFile opened is what it checks: a name swapped for another kind of file between the
// opening and the check (a regular file for a FIFO, a FIFO for a regular file) is judged by what was
// opened, never by what the name names by then.

#include "runtime/library/RegularFile.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// What the test puts at the opened name once it is open.
std::string swapIn;

void swapName(const std::string& path) {
    fs::rename(swapIn, path);
}

TEST(RegularFile, ChecksWhatItOpenedNotWhatTheNameNamesAfterwards) {
    const cwtest::ScratchFolder scratch{"regular_file"};
    const fs::path name = scratch / "file", other = scratch / "other";
    auto regular = [](const fs::path& p) { std::ofstream(p) << "seven b"; };
    auto fifo = [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); };
    const struct {
        const char* what;
        void (*opened)(const fs::path&);
        void (*swapped)(const fs::path&);
        bool opens;
    } cases[] = {
        {"a regular file, a FIFO in its place before the check", regular, fifo, true},
        {"a FIFO, a regular file in its place before the check", fifo, regular, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.opened(name);
        c.swapped(other);
        swapIn = other.string();
        rt::RegularFile::afterOpeningForTests = swapName;
        rt::RegularFile file;
        const bool opened = file.open(name.string());
        rt::RegularFile::afterOpeningForTests = nullptr;
        EXPECT_EQ(opened, c.opens);
        ASSERT_FALSE(fs::exists(other)) << "swapped";
        if (opened && c.opens) {
            char bytes[16] = {};
            std::size_t got = 0;
            EXPECT_EQ(file.size(), 7u);
            EXPECT_TRUE(file.read(bytes, sizeof bytes, got));
            EXPECT_EQ(std::string(bytes, got), "seven b");
        }
        fs::remove(name);
    }
}

} // namespace
