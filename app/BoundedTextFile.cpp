#include "app/BoundedTextFile.hpp"

#include "runtime/library/PrintableText.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {
namespace {

// The descriptor of a file opened to read, closed with it.
struct OpenFile {
    int fd = -1;
    ~OpenFile() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

std::string readBoundedTextFile(const std::string& file, const std::string& what, std::string& text) {
    const std::string name = rt::printable(file);
    const std::string cannot = name + ": cannot read the " + what;
    // Opened without waiting (a FIFO would wait for a writer for ever), then known to be a file before
    // any read.
    OpenFile in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    struct stat st {};
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode)) return cannot;
    const std::string most = std::to_string(kMostTextFileBytes);
    const auto bytes = static_cast<std::uintmax_t>(st.st_size);
    if (bytes > kMostTextFileBytes)
        return name + ": the " + what + " has " + std::to_string(bytes) + " bytes; at most " + most;
    text.clear();
    text.reserve(static_cast<std::size_t>(bytes));
    // Read piece by piece, not by the size asked first: a file that grows while it is read stays bounded.
    char piece[1 << 16];
    for (;;) {
        const ssize_t got = ::read(in.fd, piece, sizeof piece);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return cannot;
        if (got == 0) return {};
        text.append(piece, static_cast<std::size_t>(got));
        if (text.size() > kMostTextFileBytes)
            return name + ": the " + what + " has more than " + most + " bytes";
    }
}

} // namespace app
