#pragma once
// Checked reading of library JSON: a value of the wrong type or range, or an unknown key, becomes an
// error line and leaves the default in place, so one mistake gives one line and never a crash.

#include "runtime/Geometry.hpp"
#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/LibraryWhere.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace rt {

using Json = nlohmann::json;

struct NumberRange {
    double min = -HUGE_VAL, max = HUGE_VAL;
    bool aboveMin = false; // min itself is excluded
};
inline constexpr NumberRange kAnyNumber{};
inline constexpr NumberRange kPositive{0, HUGE_VAL, true};
inline constexpr NumberRange kNonNegative{0, HUGE_VAL, false};
inline constexpr NumberRange kUnit{0, 1, false};
inline constexpr NumberRange kFontSizes{0, limits::kFontSize, true};
inline constexpr NumberRange kHearing{0, limits::kFrequency, true};
inline constexpr NumberRange kSoundLengths{0, limits::kSoundMs, true};

// A short text of a value for messages: scalars as written, containers by kind.
std::string describe(const Json& v);

// Each returns false, after reporting at `w`, when the value does not fit.
bool readNumber(const Json& v, const LibraryWhere& w, double& out, NumberRange range = kAnyNumber);
bool readInteger(const Json& v, const LibraryWhere& w, int& out, int min, int max);
bool readBool(const Json& v, const LibraryWhere& w, bool& out);
bool readString(const Json& v, const LibraryWhere& w, std::string& out);
bool readColor(const Json& v, const LibraryWhere& w, Color& out);
// Whether `v` is finite and within `range`, saying nothing. Inline: every number of a library passes here.
inline bool numberInRange(double v, NumberRange range) {
    return std::isfinite(v) && (range.aboveMin ? v > range.min : v >= range.min) && v <= range.max;
}
// A number already read (from JSON or elsewhere): finite and within `range`.
bool numberWithin(double v, const LibraryWhere& w, NumberRange range = kAnyNumber);
// A text, caption or emoji string of at most limits::kTextBytes.
bool textWithin(const std::string& s, const LibraryWhere& w);
// [w, h] centred on the origin, or [x, y, w, h].
bool readBox(const Json& v, const LibraryWhere& w, Rect& out);

template <class E>
bool readEnum(const Json& v, const LibraryWhere& w, const char* what,
              std::initializer_list<std::pair<const char*, E>> names, E& out) {
    std::string s;
    if (!readString(v, w, s)) return false;
    std::string list;
    for (const auto& [name, value] : names) {
        if (s == name) {
            out = value;
            return true;
        }
        list += (list.empty() ? "" : ", ") + std::string(name);
    }
    w.error("unknown " + std::string(what) + " " + quote(s) + " (" + list + ")");
    return false;
}

// One JSON object with a fixed set of allowed keys; unknown keys are reported at construction.
class JsonFields {
public:
    JsonFields(const Json& value, LibraryWhere where, std::initializer_list<const char*> allowed);

    bool ok() const { return object_ != nullptr; }
    const Json* get(const char* key) const;
    LibraryWhere where(const char* key) const { return where_.at(key); }
    const LibraryWhere& where() const { return where_; }

    // Each returns true when the key is present and its value was stored.
    bool number(const char* key, double& out, NumberRange range = kAnyNumber) const;
    bool integer(const char* key, int& out, int min, int max) const;
    bool boolean(const char* key, bool& out) const;
    bool boolean(const char* key, std::optional<bool>& out) const;
    bool string(const char* key, std::string& out) const;
    // A string that is drawn: also at most limits::kTextBytes.
    bool text(const char* key, std::string& out) const;
    bool color(const char* key, Color& out) const;
    bool box(const char* key, Rect& out) const;

private:
    const Json* object_ = nullptr;
    LibraryWhere where_;
};

} // namespace rt
