/*
 * Keeps a byte total for each library and tests a file's new size against it before changing any
 * count.
 */
#include "render/DecodedPngs.hpp"

#include "runtime/library/PngHeader.hpp"

#include <iterator>

namespace rt {

std::string DecodedPngs::admit(const LibraryPtr& library, const std::string& file, std::uint64_t bytes) {
    auto it = libraries_.find(std::weak_ptr<const Library>(library));
    if (it == libraries_.end()) {
        // Counts of libraries that are gone are dropped here, when a new one first appears.
        std::erase_if(libraries_, [](const auto& entry) { return entry.first.expired(); });
        it = libraries_.emplace(library, Counted{}).first;
    }
    Counted& counted = it->second;
    const auto before = counted.files.find(file);
    // With 50 counted, a file going from 10 to 30 gives 70.
    const std::uint64_t total = counted.total - (before == counted.files.end() ? 0 : before->second) + bytes;
    if (std::string problem = pngTotalProblem(total); !problem.empty()) return problem;
    counted.files[file] = bytes;
    counted.total = total;
    return {};
}

} // namespace rt
