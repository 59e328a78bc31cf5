#pragma once
// A test on a clip's current label: exact, substring or prefix, case-sensitive. Ladders, loop-sound
// guards and level cases all ask their questions of labels this way.

#include <string>
#include <string_view>
#include <vector>

namespace cw {

enum class Match { Exact, Contains, Prefix };

struct LabelTest {
    Match match = Match::Exact;
    std::string text{};

    bool operator()(std::string_view label) const;
    // Where the matched text starts in `label`, or npos.
    std::size_t position(std::string_view label) const;
};

// Any of the tests holds.
bool anyOf(const std::vector<LabelTest>& tests, std::string_view label);

inline LabelTest exact(std::string text) {
    return {Match::Exact, std::move(text)};
}
inline LabelTest contains(std::string text) {
    return {Match::Contains, std::move(text)};
}
inline LabelTest prefix(std::string text) {
    return {Match::Prefix, std::move(text)};
}

} // namespace cw
