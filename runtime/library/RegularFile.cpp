/*
 * Holds one file descriptor, which open() keeps only for a regular file and the destructor closes.
 * read(), readAt() and rewind() share the descriptor's single offset, so each can move where the
 * next read() starts. The type and size come from the descriptor, not from a second look at the
 * path.
 */
#include "runtime/library/RegularFile.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

RegularFile::~RegularFile() {
    if (fd_ >= 0) ::close(fd_);
}

bool RegularFile::open(const std::string& path) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (afterOpeningForTests) afterOpeningForTests(path);
    struct stat st {};
    if (fd_ >= 0 && ::fstat(fd_, &st) == 0 && S_ISREG(st.st_mode)) {
        // A regular file: reads through the descriptor behave as those of any opened file from now on.
        ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
        size_ = static_cast<std::uintmax_t>(st.st_size);
        return true;
    }
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    return false;
}

bool RegularFile::read(void* into, std::size_t n, std::size_t& got) {
    got = 0;
    while (got < n) {
        const ssize_t r = ::read(fd_, static_cast<char*>(into) + got, n - got);
        // A signal can interrupt a read before any byte arrives; the loop tries again, and `got`
        // keeps what earlier rounds read.
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) break;
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool RegularFile::readAt(std::uint64_t offset, void* into, std::size_t n) {
    std::size_t got = 0;
    return ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) >= 0 && read(into, n, got) && got == n;
}

bool RegularFile::rewind() {
    return ::lseek(fd_, 0, SEEK_SET) == 0;
}

// The name holds only while fd_ stays open, since its number can go to another file after a close.
std::string RegularFile::openedName() const {
    return "/proc/self/fd/" + std::to_string(fd_);
}

bool RegularFile::isNamedBy(const std::string& path) const {
    struct stat opened {
    }, named{};
    // An inode number is unique only within one device, so both must match.
    return ::fstat(fd_, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

} // namespace rt
