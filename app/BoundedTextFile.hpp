#pragma once
// The text files the program reads whole and keeps as lines (test scripts, the automatic player's
// walkthroughs): bounded in bytes and in lines that hold something, so a run's memory stays small
// whatever the file.

#include <cstddef>
#include <cstdint>
#include <string>

namespace app {

inline constexpr std::uintmax_t kMostTextFileBytes = 16u << 20;
inline constexpr std::size_t kMostTextFileLines = 1000000;

// The whole text of `file` into `text`, and ""; else the error, the file's name printable: "FILE: cannot
// read the WHAT", "FILE: the WHAT has N bytes; at most 16777216" (also for a file that grows past the
// bound while it is read).
std::string readBoundedTextFile(const std::string& file, const std::string& what, std::string& text);

} // namespace app
