/*
 * Decides whether a file name in a library may be used, and builds its path. The name is first
 * judged by its spelling, then by where links really lead; a refusal fills `why` and leaves `path`
 * untouched.
 */
#include "runtime/library/LibraryPaths.hpp"

#include "runtime/library/LibraryWhere.hpp"

namespace rt {
namespace {

namespace fs = std::filesystem;

// Compares whole components: lib2/a is outside lib, because its relative form is ../lib2/a. An
// empty result, where no relative form exists, counts as outside.
bool inside(const fs::path& path, const fs::path& folder) {
    const fs::path rel = path.lexically_relative(folder);
    return !rel.empty() && *rel.begin() != "..";
}

// A file named without a folder has an empty parent path, which means the current folder.
fs::path orDot(const fs::path& p) {
    return p.empty() ? fs::path(".") : p;
}

} // namespace

FolderNames::FolderNames(const LibraryFolder& at)
    : folder_(orDot(at.folder).lexically_normal()), base_(orDot(at.base)) {}

bool FolderNames::resolve(const std::string& name, std::string& path, std::string& why) const {
    if (name.empty()) {
        why = "an empty file name";
        return false;
    }
    const fs::path named(name);
    if (named.is_absolute() || named.has_root_name() || named.has_root_directory()) {
        why = quote(name) + " is an absolute path; files are named relative to the library's folder";
        return false;
    }
    const fs::path joined = (base_ / named).lexically_normal();
    if (!inside(joined, folder_)) {
        why = quote(name) + " leads out of the library's folder " + quote(folder_.generic_string());
        return false;
    }
    // A link inside the folder may still point elsewhere: compare where both really are.
    std::error_code ec;
    const fs::path real = fs::weakly_canonical(fs::absolute(joined, ec), ec);
    // Kept for later names, so resolve() writes members although const: do not share one object
    // between threads without a lock.
    if (!ec && !realKnown_) {
        realFolder_ = fs::weakly_canonical(fs::absolute(folder_, ec), ec);
        realKnown_ = true;
        realFound_ = !ec;
    }
    if (!ec && realFound_ && !inside(real, realFolder_)) {
        why = quote(name) + " links out of the library's folder " + quote(folder_.generic_string());
        return false;
    }
    path = joined.generic_string();
    return true;
}

bool resolveInsideFolder(const LibraryFolder& at, const std::string& name, std::string& path,
                         std::string& why) {
    return FolderNames(at).resolve(name, path, why);
}

} // namespace rt
