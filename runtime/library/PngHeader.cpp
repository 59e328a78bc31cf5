/*
 * Judges a PNG by its first 24 bytes and answers with a message, empty when nothing is wrong. The
 * overload taking a path opens the file and passes it to the one that reads; pngTotalProblem()
 * judges a sum its caller has added up.
 */
#include "runtime/library/PngHeader.hpp"

#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/RegularFile.hpp"

#include <cstdint>
#include <cstring>

namespace rt {

std::string pngProblem(const std::string& file, PngSize* size) {
    RegularFile opened;
    return opened.open(file) ? pngProblem(opened, size) : "cannot read the file";
}

std::string pngProblem(RegularFile& file, PngSize* size) {
    // Signature (8 bytes), then the IHDR chunk: length (4), type (4), width (4), height (4), big-endian.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[24] = {};
    std::size_t got = 0;
    // Rewound before the checks, so that a refused file is also back at its start. A short file is
    // not a read failure: got shows it below.
    if (!file.read(head, sizeof head, got) || !file.rewind()) return "cannot read the file";
    if (got < sizeof head || std::memcmp(head, kSignature, 8) != 0 || std::memcmp(head + 12, "IHDR", 4) != 0)
        return "not a PNG file";
    auto word = [&](int at) {
        // Widened before shifting, as a high byte shifted by 24 could overflow an int. Bytes 0, 0,
        // 16, 0 give 4096, the largest side accepted.
        return std::uint32_t(head[at]) << 24 | std::uint32_t(head[at + 1]) << 16 |
               std::uint32_t(head[at + 2]) << 8 | std::uint32_t(head[at + 3]);
    };
    const std::uint32_t width = word(16), height = word(20);
    if (width > kMostPngSide || height > kMostPngSide)
        return std::to_string(width) + " x " + std::to_string(height) + " pixels; at most " +
               std::to_string(kMostPngSide) + " x " + std::to_string(kMostPngSide);
    if (size) *size = {width, height};
    return {};
}

std::string pngTotalProblem(std::uint64_t total) {
    if (total <= limits::kAllPngBytes) return {};
    return "all PNG frames together decode to " + std::to_string(total) + " bytes; at most " +
           std::to_string(limits::kAllPngBytes);
}

} // namespace rt
