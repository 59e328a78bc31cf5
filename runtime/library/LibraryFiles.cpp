#include "runtime/library/LibraryFiles.hpp"

#include "runtime/library/LibraryLimits.hpp"

#include <filesystem>
#include <fstream>

namespace rt {

namespace fs = std::filesystem;

std::string openLibraryFile(const std::string& path, std::ifstream& in, std::uintmax_t& size) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return "cannot read the file";
    size = fs::file_size(path, ec);
    if (!ec && size > limits::kFileBytes)
        return "the file has " + std::to_string(size) + " bytes; at most " +
               std::to_string(limits::kFileBytes);
    in.open(path, std::ios::binary);
    return ec || !in ? "cannot read the file" : "";
}

std::string readLibraryFile(const std::string& path, std::string& text) {
    std::ifstream in;
    std::uintmax_t size = 0;
    if (std::string why = openLibraryFile(path, in, size); !why.empty()) return why;
    // Straight into a string of the file's size: a read through a string stream copies it twice more.
    text.resize(size);
    in.read(text.data(), static_cast<std::streamsize>(size));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return in.bad() ? "cannot read the file" : "";
}

std::string libraryFileKey(const std::string& path) {
    std::error_code ec;
    fs::path p = fs::weakly_canonical(path, ec);
    if (ec) p = fs::absolute(path, ec).lexically_normal();
    return p.generic_string();
}

} // namespace rt
