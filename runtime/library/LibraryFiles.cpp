/*
 * Reads whole files within limits::kFileBytes and gives each path one comparable spelling;
 * failures come back as words, and an empty string means success.
 */
#include "runtime/library/LibraryFiles.hpp"

#include "runtime/library/LibraryLimits.hpp"

#include <filesystem>

namespace rt {

namespace fs = std::filesystem;

std::string openLibraryFile(const std::string& path, RegularFile& file) {
    if (!file.open(path)) return "cannot read the file";
    if (file.size() > limits::kFileBytes)
        return "the file has " + std::to_string(file.size()) + " bytes; at most " +
               std::to_string(limits::kFileBytes);
    return {};
}

std::string readLibraryFile(const std::string& path, std::string& text) {
    RegularFile file;
    if (std::string why = openLibraryFile(path, file); !why.empty()) return why;
    // Straight into a string of the file's size: a read through a string stream copies it twice more.
    text.resize(file.size());
    std::size_t got = 0;
    const bool read = file.read(text.data(), text.size(), got);
    // Cut to the count the read reports, so that no zero bytes from the first resize stay at the
    // end.
    text.resize(got);
    return read ? "" : "cannot read the file";
}

std::string libraryFileKey(const std::string& path) {
    std::error_code ec;
    // Resolves links in the part of the path that exists; the fallback below only tidies the
    // spelling.
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    return p.generic_string();
}

} // namespace rt
