/*
 * Resolves the frame references in a symbol's JSON against its frame count and labels. frame() and
 * span() sort a value into number, digits or label and pass it to inRange() or labelSpan(), which
 * report what does not fit. The symbol is held by reference, so labels added later are found, but
 * its frame count has to be settled before the first lookup. Outputs are written only when a
 * lookup succeeds.
 */
#include "runtime/library/SymbolFrames.hpp"

#include <charconv>
#include <climits>

namespace rt {

namespace {

// Digits only, as a number; false for anything else. Too many digits give LLONG_MAX, out of any range.
bool parseDigits(const std::string& s, std::size_t begin, std::size_t end, long long& out) {
    if (begin >= end) return false;
    for (std::size_t i = begin; i < end; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    // On overflow from_chars leaves `out` as it was, so the cap is set by hand.
    if (std::from_chars(s.data() + begin, s.data() + end, out).ec == std::errc::result_out_of_range)
        out = LLONG_MAX;
    return true;
}

} // namespace

// "7" and "3-7" are frame numbers, while "walk-2", "-3" and "1-2-3" are labels: only the first
// dash splits, and both sides must be digits.
bool SymbolFrames::isLabelText(const std::string& s) {
    long long n = 0;
    const std::size_t dash = s.find('-');
    if (dash == std::string::npos) return !parseDigits(s, 0, s.size(), n);
    return !(parseDigits(s, 0, dash, n) && parseDigits(s, dash + 1, s.size(), n));
}

bool SymbolFrames::inRange(long long frame, const LibraryWhere& w) const {
    if (frame < 1)
        w.error("frame " + std::to_string(frame) + " is below 1");
    else if (frame > symbol_.frames)
        w.error("frame " + std::to_string(frame) + " is beyond the last frame " +
                std::to_string(symbol_.frames));
    return frame >= 1 && frame <= symbol_.frames;
}

bool SymbolFrames::number(const Json& v, const LibraryWhere& w, int& out) const {
    if (!v.is_number_integer()) {
        w.error("expected a frame number, got " + describe(v));
        return false;
    }
    // An unsigned value above LLONG_MAX would turn negative in the conversion and be reported as
    // below 1; capped, it is reported as beyond the last frame.
    const long long n =
        v.is_number_unsigned() && v.get<unsigned long long>() > LLONG_MAX ? LLONG_MAX : v.get<long long>();
    if (!inRange(n, w)) return false;
    out = static_cast<int>(n);
    return true;
}

bool SymbolFrames::frame(const Json& v, const LibraryWhere& w, int& out) const {
    if (!v.is_string()) return number(v, w, out);
    const std::string s = v.get<std::string>();
    long long n = 0;
    if (parseDigits(s, 0, s.size(), n)) {
        if (!inRange(n, w)) return false;
        out = static_cast<int>(n);
        return true;
    }
    int to = 0;
    return labelSpan(s, w, out, to);
}

bool SymbolFrames::span(const Json& v, const LibraryWhere& w, int& from, int& to) const {
    if (!v.is_string()) {
        if (!v.is_number_integer()) {
            w.error("expected a frame number, \"N-M\" or a label, got " + describe(v));
            return false;
        }
        if (!number(v, w, from)) return false;
        to = from;
        return true;
    }
    const std::string s = v.get<std::string>();
    if (isLabelText(s)) return labelSpan(s, w, from, to);
    const std::size_t dash = s.find('-');
    long long a = 0, b = 0;
    // isLabelText() has already found the parts to be digits, so the results need no check.
    parseDigits(s, 0, dash == std::string::npos ? s.size() : dash, a);
    b = a;
    if (dash != std::string::npos) parseDigits(s, dash + 1, s.size(), b);
    if (!inRange(a, w) || !inRange(b, w)) return false;
    if (a > b) {
        w.error("frames " + s + " run backwards");
        return false;
    }
    from = static_cast<int>(a), to = static_cast<int>(b);
    return true;
}

bool SymbolFrames::labelSpan(const std::string& label, const LibraryWhere& w, int& from, int& to) const {
    auto it = symbol_.labels.find(label);
    if (it == symbol_.labels.end()) {
        std::vector<std::string> names;
        for (const auto& [name, unused] : symbol_.labels)
            names.push_back(name);
        w.error("unknown label " + quote(label) + didYouMean(label, names));
        return false;
    }
    from = it->second;
    to = symbol_.frames;
    // The labels run in name order, so all are visited to find the nearest higher frame. With walk
    // on 5, run on 9 and 12 frames in all, walk spans 5-8 and run 9-12; two labels on one frame
    // get the same span.
    for (const auto& [name, frame] : symbol_.labels)
        if (frame > from && frame - 1 < to) to = frame - 1;
    return true;
}

} // namespace rt
