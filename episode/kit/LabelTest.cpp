/*
 * Answers label questions by position: a test holds when its text is found, and npos means no.
 */
#include "episode/kit/LabelTest.hpp"

namespace cw {

std::size_t LabelTest::position(std::string_view label) const {
    switch (match) {
    case Match::Exact:
        return label == text ? 0 : std::string_view::npos;
    case Match::Prefix:
        return label.starts_with(text) ? 0 : std::string_view::npos;
    case Match::Contains:
        // An empty text never matches here, whereas as a prefix it matches every label, since
        // starts_with accepts it.
        return text.empty() ? std::string_view::npos : label.find(text);
    }
    return std::string_view::npos;
}

bool LabelTest::operator()(std::string_view label) const {
    return position(label) != std::string_view::npos;
}

bool anyOf(const std::vector<LabelTest>& tests, std::string_view label) {
    for (const auto& test : tests)
        if (test(label)) return true;
    return false;
}

} // namespace cw
