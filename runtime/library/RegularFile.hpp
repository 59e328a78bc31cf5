#pragma once
// A file named from outside or by the assets, opened once and then known only by what was opened: opened
// without waiting (a FIFO would wait for a writer for ever), found by its descriptor to be a regular
// file, then read through that descriptor. A name swapped for a FIFO or a device after the check is never
// opened again.

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

class RegularFile {
public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Opens `path` to read: true when what was opened is a regular file, its size then known; else
    // nothing stays open.
    bool open(const std::string& path);

    // The size the file had when it was opened.
    std::uintmax_t size() const { return size_; }

    // Reads up to `n` bytes from where the last read ended into `into`, fewer only at the file's end:
    // how many in `got`, and false when a read failed.
    bool read(void* into, std::size_t n, std::size_t& got);
    // Reads exactly `n` bytes from `offset` on: false when the file ends first or a read fails.
    bool readAt(std::uint64_t offset, void* into, std::size_t n);
    // Reads from the start again.
    bool rewind();

    // A name that opens this same file, not whatever the path names now (for a loader that takes a name).
    std::string openedName() const;
    // Whether `path` names this same file now (its device and inode), as the file that was opened.
    bool isNamedBy(const std::string& path) const;
    // Leaves the file open for the rest of the run (the dynamic loader knows a module by the name it was
    // opened by, and would take another file opened later under the same number for it).
    void keepOpen() { fd_ = -1; }

    // Tests only: called, when set, with the path between its opening and the check of what was opened,
    // where a test changes what the name names (the check must look at what was opened).
    static inline void (*afterOpeningForTests)(const std::string& path) = nullptr;

private:
    int fd_ = -1;
    std::uintmax_t size_ = 0;
};

} // namespace rt
