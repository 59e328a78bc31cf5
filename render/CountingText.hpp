#pragma once
// A text that counts, such as a clock ("04:44") or a score ("1900"), and changed from `before` to `now`
// is likely to change next by the same step: the text it then shows ("04:43", "2000"), or none when the
// two are not counts of one form or did not move.

#include <optional>
#include <string>
#include <string_view>

namespace rt {

std::optional<std::string> nextCount(std::string_view before, std::string_view now);

} // namespace rt
