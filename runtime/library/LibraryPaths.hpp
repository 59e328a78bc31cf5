#pragma once
// Every file a library names (includes, PNG frames) lies inside the folder of its root file, the
// module's folder in the assets tree: a name is relative, may not lead out of that folder with "..",
// and may not reach outside it through a symbolic link. So a library can read its own files and no
// other file on the machine.

#include <filesystem>
#include <string>

namespace rt {

// Where a library's file names are resolved: `base` is the folder of the file that names them,
// `folder` the folder none of them may leave.
struct LibraryFolder {
    std::filesystem::path folder, base;
};

// The path of `name` as named in a file in `at.base`; false with the reason when it is not allowed.
bool resolveInsideFolder(const LibraryFolder& at, const std::string& name, std::string& path,
                         std::string& why);

// The same for many names in one place: the folder's normal form and where it really lies are worked out
// once, not again for every name.
class FolderNames {
public:
    explicit FolderNames(const LibraryFolder& at);
    bool resolve(const std::string& name, std::string& path, std::string& why) const;

private:
    std::filesystem::path folder_, base_;
    mutable std::filesystem::path realFolder_; // worked out at the first name that needs it
    mutable bool realKnown_ = false, realFound_ = false;
};

} // namespace rt
