#include "runtime/library/LibraryPaths.hpp"

#include "runtime/library/LibraryWhere.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;

bool inside(const fs::path& path, const fs::path& folder) {
    const fs::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

fs::path orDot(const fs::path& p) {
    return p.empty() ? fs::path(".") : p;
}

} // namespace

bool resolveInsideFolder(const LibraryFolder& at, const std::string& name, std::string& path,
                         std::string& why) {
    if (name.empty()) {
        why = "an empty file name";
        return false;
    }
    const fs::path named(name);
    if (named.is_absolute() || named.has_root_name() || named.has_root_directory()) {
        why = quote(name) + " is an absolute path; files are named relative to the library's folder";
        return false;
    }
    const fs::path folder = orDot(at.folder).lexically_normal();
    const fs::path joined = (orDot(at.base) / named).lexically_normal();
    if (!inside(joined, folder)) {
        why = quote(name) + " leads out of the library's folder " + quote(folder.generic_string());
        return false;
    }
    // A link inside the folder may still point elsewhere: compare where both really are.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(fs::absolute(joined, ec), ec);
    const fs::path realFolder = ec ? fs::path() : fs::weakly_canonical(fs::absolute(folder, ec), ec);
    if (!ec && !inside(real, realFolder)) {
        why = quote(name) + " links out of the library's folder " + quote(folder.generic_string());
        return false;
    }
    path = joined.generic_string();
    return true;
}

} // namespace rt
