#pragma once
// Shared by the library tests: the errors of a load as one printable block, and a check that a load
// failed with exactly one line holding every expected part.

#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

inline std::string joinLines(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines)
        s += l + "\n";
    return s;
}

inline void expectOneError(const rt::LibraryLoadResult& r, const std::vector<std::string>& parts) {
    EXPECT_FALSE(r.ok());
    ASSERT_EQ(r.errors.size(), 1u) << joinLines(r.errors);
    for (const auto& part : parts)
        EXPECT_NE(r.errors[0].find(part), std::string::npos) << "want: " << part << "\ngot:  " << r.errors[0];
}

// The start of a PNG file, as far as its header: what the loader reads of it (no pixels follow).
inline void writePngHeader(const std::string& file, std::uint32_t width, std::uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += static_cast<char>((v >> shift) & 0xff);
    std::ofstream(file, std::ios::binary) << bytes;
}
