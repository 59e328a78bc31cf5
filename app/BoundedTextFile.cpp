#include "app/BoundedTextFile.hpp"

#include "runtime/library/PrintableText.hpp"

#include <filesystem>
#include <fstream>

namespace app {

std::string readBoundedTextFile(const std::string& file, const std::string& what, std::string& text) {
    std::error_code ec;
    std::ifstream in(file, std::ios::binary);
    const std::string name = rt::printable(file);
    if (!std::filesystem::is_regular_file(file, ec) || !in) return name + ": cannot read the " + what;
    const std::string most = std::to_string(kMostTextFileBytes);
    const std::uintmax_t bytes = std::filesystem::file_size(file, ec);
    if (!ec && bytes > kMostTextFileBytes)
        return name + ": the " + what + " has " + std::to_string(bytes) + " bytes; at most " + most;
    text.clear();
    if (!ec) text.reserve(static_cast<std::size_t>(bytes));
    // Read piece by piece, not by the size asked first: a file that grows while it is read stays bounded.
    char piece[1 << 16];
    while (in.read(piece, sizeof piece) || in.gcount() > 0) {
        text.append(piece, static_cast<std::size_t>(in.gcount()));
        if (text.size() > kMostTextFileBytes)
            return name + ": the " + what + " has more than " + most + " bytes";
    }
    if (in.bad()) return name + ": cannot read the " + what;
    return {};
}

} // namespace app
