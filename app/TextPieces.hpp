#pragma once
// Splitting short texts without a stream: the automatic player splits its table entries on every gap,
// and building a string stream for each costs more than the play it serves.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Calls `each` with every piece of `text` between `by`s, as reading it line by line with `by` as the
// line end would: "a..b" gives "a", "", "b"; a `by` at the very end closes the last piece and starts
// none; an empty text gives nothing.
template <class Each> void forEachPiece(std::string_view text, char by, Each each) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(by, at), text.size());
        each(text.substr(at, end - at));
        at = end + 1;
    }
}

// Calls `each` with every word of `text`: the pieces between runs of blanks (space, tab, line and page
// ends, carriage return).
template <class Each> void forEachWord(std::string_view text, Each each) {
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    for (std::size_t at = 0; at < text.size();) {
        if (blank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !blank(text[end]))
            ++end;
        each(text.substr(at, end - at));
        at = end;
    }
}

// The words of `text`, as forEachWord finds them.
inline std::vector<std::string> wordsOf(std::string_view text) {
    std::vector<std::string> words;
    forEachWord(text, [&](std::string_view word) { words.emplace_back(word); });
    return words;
}

} // namespace app
