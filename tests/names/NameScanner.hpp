#pragma once
// Finds the instance names and frame labels that C++ source names with string literals: the arguments
// of the display lookups and go-tos, the screen steps, and the kit's rows and level constants. A literal
// glued to anything (a concatenation, a format call) is built at run time and is not seen here.

#include <string>
#include <vector>

namespace cw::names {

enum class NameKind { Instance, Label };

struct UsedName {
    int line = 0;
    std::size_t offset = 0; // in the file, to keep the order of appearance
    NameKind kind = NameKind::Instance;
    std::string name; // an instance path may be dotted; the caller checks each step
};

// `text` is one source file. Comments are ignored; line numbers count from 1.
std::vector<UsedName> scanNames(const std::string& text);

} // namespace cw::names
