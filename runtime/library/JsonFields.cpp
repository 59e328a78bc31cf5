/*
 * Turns JSON values into numbers, flags, strings, colours and boxes, and reports a value that does
 * not fit with one line saying what was expected and what came. The read functions test first and
 * write `out` last, so a refused value leaves the caller's default as it was. JsonFields wraps one
 * object: its constructor reports unknown keys, then its members find a key with get() and either
 * store the value or leave the report to the matching read function. An absent key also returns
 * false, but without a line.
 */
#include "runtime/library/JsonFields.hpp"

#include <climits>
#include <vector>

namespace rt {

// Scalars come out as JSON text, so a string keeps its quotes and "5" can be told from 5. Text
// over 40 bytes is cut to 37 plus three dots; containers are named by kind without being dumped.
std::string describe(const Json& v) {
    if (v.is_object()) return "an object";
    if (v.is_array()) return "an array";
    std::string s = v.dump();
    return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

namespace {

std::string numberText(double d) {
    // A whole number prints without a fraction, 12 and not the 12.0 that dump() would give. The
    // 1e15 bound keeps the cast well inside long long.
    if (d == std::floor(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return Json(d).dump();
}

std::string rangeText(NumberRange r) {
    if (r.min == -HUGE_VAL && r.max == HUGE_VAL) return "a number";
    if (r.max == HUGE_VAL)
        return "a number " + std::string(r.aboveMin ? "above " : "of at least ") + numberText(r.min);
    if (r.aboveMin) return "a number above " + numberText(r.min) + " and at most " + numberText(r.max);
    return "a number from " + numberText(r.min) + " to " + numberText(r.max);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

namespace {

bool numberFits(const Json& v, NumberRange range) {
    return v.is_number() && numberInRange(v.get<double>(), range);
}

bool integerFits(const Json& v, int min, int max) {
    // JSON 3.0 is stored as a float and is refused even though it is whole. A value above the long
    // long range is held unsigned and would turn negative in get<long long>(), which could pass a
    // negative min; the last test refuses it.
    return v.is_number_integer() && v.get<long long>() >= min && v.get<long long>() <= max &&
           !(v.is_number_unsigned() && v.get<unsigned long long>() > INT_MAX);
}

} // namespace

bool readNumber(const Json& v, const LibraryWhere& w, double& out, NumberRange range) {
    if (!numberFits(v, range)) {
        w.error("expected " + rangeText(range) + ", got " + describe(v));
        return false;
    }
    out = v.get<double>();
    return true;
}

bool numberWithin(double v, const LibraryWhere& w, NumberRange range) {
    // JSON has no NaN or infinity and dump() writes them as null, so they are named here instead
    // of being reported as "got null" by readNumber.
    if (std::isnan(v) || std::isinf(v)) {
        w.error(std::string("expected a finite number, got ") + (std::isnan(v) ? "NaN"
                                                                 : v > 0       ? "infinity"
                                                                               : "-infinity"));
        return false;
    }
    double unused = 0;
    return readNumber(Json(v), w, unused, range);
}

bool textWithin(const std::string& s, const LibraryWhere& w) {
    if (s.size() <= limits::kTextBytes) return true;
    w.error("a text of " + std::to_string(s.size()) + " bytes; at most " +
            std::to_string(limits::kTextBytes));
    return false;
}

bool readInteger(const Json& v, const LibraryWhere& w, int& out, int min, int max) {
    if (!integerFits(v, min, max)) {
        w.error("expected a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                ", got " + describe(v));
        return false;
    }
    out = static_cast<int>(v.get<long long>());
    return true;
}

bool readBool(const Json& v, const LibraryWhere& w, bool& out) {
    if (!v.is_boolean()) {
        w.error("expected true or false, got " + describe(v));
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool readString(const Json& v, const LibraryWhere& w, std::string& out) {
    if (!v.is_string()) {
        w.error("expected a string, got " + describe(v));
        return false;
    }
    out = v.get<std::string>();
    return true;
}

bool readColor(const Json& v, const LibraryWhere& w, Color& out) {
    const std::string s = v.is_string() ? v.get<std::string>() : "";
    bool fits = (s.size() == 7 || s.size() == 9) && s[0] == '#';
    // `fits` in the loop condition stops the scan at the first bad digit. Past this loop hexDigit
    // cannot return -1, which channel() relies on.
    for (std::size_t i = 1; fits && i < s.size(); ++i)
        fits = hexDigit(s[i]) >= 0;
    if (!fits) {
        w.error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", got " + describe(v));
        return false;
    }
    // Two digits make one byte: "#ff8000" gives 255, 128 and 0, and with only 7 characters alpha
    // becomes 255, opaque.
    auto channel = [&](std::size_t i) {
        return static_cast<std::uint8_t>(hexDigit(s[i]) * 16 + hexDigit(s[i + 1]));
    };
    out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : std::uint8_t{255}};
    return true;
}

bool readBox(const Json& v, const LibraryWhere& w, Rect& out) {
    if (!v.is_array() || (v.size() != 2 && v.size() != 4)) {
        w.error("expected a box [w, h] or [x, y, w, h], got " + describe(v));
        return false;
    }
    std::vector<double> n(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        // The last two numbers are the sizes in both forms: indexes 0 and 1 of two, 2 and 3 of
        // four. Sizes may not be negative; x and y may.
        const bool isSize = i + 2 >= v.size();
        if (!readNumber(v[i], w.at(i), n[i], isSize ? kNonNegative : kAnyNumber)) return false;
    }
    // [100, 40] becomes x -50, y -20, width 100, height 40.
    out = n.size() == 2 ? Rect{-n[0] / 2, -n[1] / 2, n[0], n[1]} : Rect{n[0], n[1], n[2], n[3]};
    return true;
}

JsonFields::JsonFields(const Json& value, LibraryWhere where, std::initializer_list<const char*> allowed)
    : where_(std::move(where)) {
    if (!value.is_object()) {
        where_.error("expected an object, got " + describe(value));
        return;
    }
    // Set only for an object: while it is null, get() finds nothing, so later reads add no lines
    // to the one above. It points at the caller's value, which must outlive this JsonFields.
    object_ = &value;
    for (const auto& [key, unused] : value.items()) {
        bool known = false;
        for (const char* n : allowed)
            known = known || key == n;
        if (!known)
            where_.error("unknown field " + quote(key) +
                         didYouMean(key, std::vector<std::string>(allowed.begin(), allowed.end())));
    }
}

const Json* JsonFields::get(const char* key) const {
    if (!object_) return nullptr;
    auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
}

// The field's place in the file is spelled out only for an error: a value that fits is read directly.
bool JsonFields::number(const char* key, double& out, NumberRange range) const {
    const Json* v = get(key);
    if (!v) return false;
    if (numberFits(*v, range)) {
        out = v->get<double>();
        return true;
    }
    return readNumber(*v, where(key), out, range);
}

bool JsonFields::integer(const char* key, int& out, int min, int max) const {
    const Json* v = get(key);
    if (!v) return false;
    if (integerFits(*v, min, max)) {
        out = static_cast<int>(v->get<long long>());
        return true;
    }
    return readInteger(*v, where(key), out, min, max);
}

bool JsonFields::boolean(const char* key, bool& out) const {
    const Json* v = get(key);
    if (!v) return false;
    if (v->is_boolean()) {
        out = v->get<bool>();
        return true;
    }
    return readBool(*v, where(key), out);
}

bool JsonFields::boolean(const char* key, std::optional<bool>& out) const {
    bool b = false;
    if (!boolean(key, b)) return false;
    out = b;
    return true;
}

bool JsonFields::string(const char* key, std::string& out) const {
    const Json* v = get(key);
    if (!v) return false;
    if (v->is_string()) {
        out = v->get_ref<const std::string&>();
        return true;
    }
    return readString(*v, where(key), out);
}

bool JsonFields::text(const char* key, std::string& out) const {
    std::string s;
    // Goes through a local string because string() stores before the length is known; a text that
    // is too long must not reach `out`.
    if (!string(key, s) || !textWithin(s, where(key))) return false;
    out = std::move(s);
    return true;
}

bool JsonFields::color(const char* key, Color& out) const {
    const Json* v = get(key);
    return v && readColor(*v, where(key), out);
}

bool JsonFields::box(const char* key, Rect& out) const {
    const Json* v = get(key);
    return v && readBox(*v, where(key), out);
}

} // namespace rt
