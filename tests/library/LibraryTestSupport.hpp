#pragma once
// Shared by the library tests: the errors of a load as one printable block, and a check that a load
// failed with exactly one line holding every expected part.

#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest.h>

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
