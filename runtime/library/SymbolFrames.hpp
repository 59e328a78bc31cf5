#pragma once
// Frame references inside one symbol: a frame is a number or a label; a span is a number, "N-M" or a
// label's frames (up to the next labelled frame). Out-of-range frames and unknown labels are reported.

#include "runtime/library/JsonFields.hpp"
#include "runtime/library/Symbol.hpp"

namespace rt {

class SymbolFrames {
public:
    explicit SymbolFrames(const Symbol& symbol) : symbol_(symbol) {}

    bool inRange(long long frame, const LibraryWhere& w) const;
    // A whole number within the symbol's frames.
    bool number(const Json& v, const LibraryWhere& w, int& out) const;
    bool frame(const Json& v, const LibraryWhere& w, int& out) const;
    bool span(const Json& v, const LibraryWhere& w, int& from, int& to) const;
    // The string names a label rather than frame numbers.
    static bool isLabelText(const std::string& s);

private:
    bool labelSpan(const std::string& label, const LibraryWhere& w, int& from, int& to) const;

    const Symbol& symbol_;
};

} // namespace rt
