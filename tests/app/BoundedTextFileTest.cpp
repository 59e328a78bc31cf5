#include "app/BoundedTextFile.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <future>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A FIFO named as a script is refused at once, not waited on for a writer: no writer ever comes, so a
// read that waits for one is still waiting when the bound (only a guard against a hang) is up. Then the
// test lets it go by opening the FIFO's other end.
TEST(BoundedTextFile, AFifoIsRefusedAtOnce) {
    const cwtest::ScratchFolder dir("fifo");
    const std::filesystem::path fifo = dir / "script";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto read = std::async(std::launch::async, [&] {
        std::string text;
        return app::readBoundedTextFile(fifo.string(), "script", text);
    });
    const bool ended = read.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    if (!ended) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    EXPECT_TRUE(ended) << "the read waited for a writer";
    EXPECT_EQ(read.get(), fifo.string() + ": cannot read the script");
}

// A file that holds more than its size said when it was opened (one growing meanwhile; here the kernel's
// list of this process's memory areas, of size 0, made as it is read) is still read only to the bound.
TEST(BoundedTextFile, AFileHoldingMoreThanItsSizeSaidIsCutAtTheBound) {
    // 44000 areas of a page each, every other one unreadable so that none merge: some 35 MiB of text,
    // well under the kernel's usual limit of 65530 areas a process.
    const std::size_t page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE)), pages = 44000;
    void* areas = ::mmap(nullptr, page * pages, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(areas, MAP_FAILED);
    for (std::size_t i = 0; i < pages; i += 2)
        ASSERT_EQ(::mprotect(static_cast<char*>(areas) + i * page, page, PROT_NONE), 0) << "area " << i;
    std::string text;
    EXPECT_EQ(app::readBoundedTextFile("/proc/self/smaps", "script", text),
              "/proc/self/smaps: the script has more than 16777216 bytes");
    EXPECT_LE(text.size(), app::kMostTextFileBytes + (1u << 16));
    ::munmap(areas, page * pages);
}

} // namespace
