#include "app/BoundedTextFile.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/library/RegularFile.hpp"

namespace app {

std::string readBoundedTextFile(const std::string& file, const std::string& what, std::string& text) {
    const std::string name = rt::printable(file);
    const std::string cannot = name + ": cannot read the " + what;
    rt::RegularFile in;
    if (!in.open(file)) return cannot;
    const std::string most = std::to_string(kMostTextFileBytes);
    const std::uintmax_t bytes = in.size();
    if (bytes > kMostTextFileBytes)
        return name + ": the " + what + " has " + std::to_string(bytes) + " bytes; at most " + most;
    text.clear();
    text.reserve(static_cast<std::size_t>(bytes));
    // Read piece by piece, not by the size asked first: a file that grows while it is read stays bounded.
    char piece[1 << 16];
    for (;;) {
        std::size_t got = 0;
        if (!in.read(piece, sizeof piece, got)) return cannot;
        if (got == 0) return {};
        text.append(piece, got);
        if (text.size() > kMostTextFileBytes)
            return name + ": the " + what + " has more than " + most + " bytes";
    }
}

} // namespace app
