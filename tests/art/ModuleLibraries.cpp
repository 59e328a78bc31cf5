/*
 * Gathers the library of each asset folder holding a library.json into one list, built once and
 * shared by all callers.
 */
#include "ModuleLibraries.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

const std::vector<ModuleLibrary>& moduleLibraries() {
    // Built on the first call only, so load errors fail whichever test asks first; later callers
    // get the same list with no report.
    static const std::vector<ModuleLibrary> all = [] {
        std::vector<ModuleLibrary> out;
        for (const auto& dir : std::filesystem::directory_iterator(std::string(CW_SOURCE_DIR) + "/assets")) {
            const auto file = dir.path() / "library.json";
            if (!std::filesystem::exists(file)) continue;
            rt::LibraryLoadResult r = rt::loadLibrary(file.string());
            for (const std::string& e : r.errors)
                ADD_FAILURE() << e;
            // Errors alone don't drop a module; only a null library does.
            if (r.library) out.push_back({dir.path().filename().string(), r.library});
        }
        // Directory iteration order is unspecified, so sorting keeps the list stable between
        // machines.
        std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.module < b.module; });
        return out;
    }();
    return all;
}
