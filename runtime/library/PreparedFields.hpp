#pragma once
// The prepared library's byte form: each library type lists its fields once, and the same list serves
// writing and reading. Numbers are stored in this machine's own byte order: a prepared file is a build
// product for the machine that built it. A new field of a library type belongs in its list here.

#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <type_traits>

namespace rt::prepared {

// The file does not hold what its lists say (cut short, or a value out of range).
struct Damaged : std::runtime_error {
    Damaged() : std::runtime_error("damaged prepared library") {}
};

template <class T, class U>
concept Is = std::same_as<std::remove_const_t<T>, U>;

// Types of numbers alone, with no room between them, are stored as they lie in memory: one copy each
// way rather than one per field (for a look's three colours and box, the most read values of all).
template <class T>
concept Flat = Is<T, Point> || Is<T, Color> || Is<T, Rect>;
static_assert(sizeof(Point) == 2 * sizeof(double) && sizeof(Color) == 4 * sizeof(std::uint8_t) &&
              sizeof(Rect) == 4 * sizeof(double));

template <class IO, Is<Look> T> void fields(IO& io, T& v) {
    io(v.emoji, v.shape, v.fill, v.stroke, v.strokeWidth, v.paint, v.box, v.caption, v.captionSize,
       v.captionColor, v.pngFrames, v.tail);
}
template <class IO, Is<FrameLook> T> void fields(IO& io, T& v) {
    io(v.from, v.to, v.look);
}
template <class IO, Is<HitShape> T> void fields(IO& io, T& v) {
    io(v.kind, v.rect);
}
template <class IO, Is<TextFieldDef> T> void fields(IO& io, T& v) {
    io(v.text, v.width, v.height, v.size, v.color, v.align, v.bold);
}
template <class IO, Is<Placement> T> void fields(IO& io, T& v) {
    io(v.id, v.name, v.symbol, v.text, v.from, v.to, v.x, v.y, v.scaleX, v.scaleY, v.rotation, v.alpha,
       v.visible, v.mouseEnabled, v.mouseChildren);
}
template <class IO, Is<LibraryAction> T> void fields(IO& io, T& v) {
    io(v.frame, v.kind, v.targetLabel, v.targetFrame);
}
// labelsByFrame follows from labels: made again on reading, never stored.
template <class IO, Is<Symbol> T> void fields(IO& io, T& v) {
    io(v.name, v.frames, v.labels, v.placements, v.look, v.hasLook, v.frameLooks, v.hit, v.actions,
       v.mouseEnabled, v.mouseChildren, v.buttonMode, v.autoPlay);
}
template <class IO, Is<SoundDef> T> void fields(IO& io, T& v) {
    io(v.name, v.kind, v.frequency, v.frequencyEnd, v.durationMs, v.notes, v.gain);
}
// The file the library was loaded from is where it is loaded now, not part of the byte form.
template <class IO, Is<Library> T> void fields(IO& io, T& v) {
    io(v.module, v.symbols, v.sounds);
}

// How many values each enumeration has: a stored value at or past it is damage.
template <class E> inline constexpr unsigned kValues = 0;
template <> inline constexpr unsigned kValues<ShapeKind> = 4;
template <> inline constexpr unsigned kValues<HitKind> = 3;
template <> inline constexpr unsigned kValues<LibraryActionKind> = 4;
template <> inline constexpr unsigned kValues<SoundKind> = 4;

template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsMap : std::false_type {};
template <class K, class V> struct IsMap<std::map<K, V>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

class Writer {
public:
    template <class... T> void operator()(const T&... v) { (put(v), ...); }
    void raw(const void* p, std::size_t n) { bytes_.append(static_cast<const char*>(p), n); }
    const std::string& bytes() const { return bytes_; }

private:
    template <class T> void put(const T& v) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
            put(static_cast<std::uint8_t>(v));
        } else if constexpr (std::is_arithmetic_v<T> || Flat<T>) {
            raw(&v, sizeof v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            put(static_cast<std::uint32_t>(v.size()));
            bytes_ += v;
        } else if constexpr (IsVector<T>::value || IsMap<T>::value) {
            put(static_cast<std::uint32_t>(v.size()));
            for (const auto& item : v)
                put(item);
        } else if constexpr (IsOptional<T>::value) {
            put(v.has_value());
            if (v) put(*v);
        } else if constexpr (requires {
                                 v.first;
                                 v.second;
                             }) {
            put(v.first);
            put(v.second);
        } else {
            fields(*this, v);
        }
    }

    std::string bytes_;
};

// Reads what a Writer wrote; throws Damaged on anything the lists cannot have written.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    template <class... T> void operator()(T&... v) { (get(v), ...); }
    void raw(void* p, std::size_t n) { std::memcpy(p, take(n), n); }
    bool atEnd() const { return rest_.empty(); }

private:
    // Out of line and marked rare, so that every read around it stays a few inlined instructions.
    [[noreturn, gnu::cold, gnu::noinline]] static void damaged() { throw Damaged(); }

    // The next `n` bytes, which must be there.
    const char* take(std::size_t n) {
        if (n > rest_.size()) damaged();
        const char* at = rest_.data();
        rest_.remove_prefix(n);
        return at;
    }

    template <class T> void get(T& v) {
        if constexpr (std::is_enum_v<T> || std::is_same_v<T, bool>) {
            std::uint8_t b = 0;
            get(b);
            if (b >= (std::is_same_v<T, bool> ? 2u : kValues<T>)) damaged();
            v = static_cast<T>(b);
        } else if constexpr (std::is_arithmetic_v<T> || Flat<T>) {
            std::memcpy(&v, take(sizeof v), sizeof v); // of a size known here: a single move
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::size_t n = count();
            const char* at = take(n);
            v.clear();
            if (n > 0) v.append(at, n); // onto an empty string: cheaper than assign()
        } else if constexpr (IsVector<T>::value) {
            // Room for no more items than the bytes left could fill: a damaged count then fails on
            // the missing bytes before it can ask for more memory than the file's size.
            const std::size_t n = count();
            v.clear();
            v.reserve(std::min(n, rest_.size() / sizeof(typename T::value_type)));
            for (std::size_t i = 0; i < n; ++i)
                get(v.emplace_back());
        } else if constexpr (IsMap<T>::value) {
            v.clear();
            for (std::size_t n = count(); n > 0; --n) {
                typename T::key_type key;
                get(key);
                // Written in key order: each goes at the end, and is read in its place. A key out of
                // order still finds its place; a repeated one keeps the first value, as an insert would.
                const std::size_t before = v.size();
                auto at = v.emplace_hint(v.end(), std::piecewise_construct,
                                         std::forward_as_tuple(std::move(key)), std::forward_as_tuple());
                if (v.size() > before) {
                    get(at->second);
                } else {
                    typename T::mapped_type repeated;
                    get(repeated);
                }
            }
        } else if constexpr (IsOptional<T>::value) {
            bool present = false;
            get(present);
            if (present)
                get(v.emplace());
            else
                v.reset();
        } else {
            fields(*this, v);
        }
    }

    // A count of items, each of at least one byte, so never more than the bytes left.
    std::size_t count() {
        std::uint32_t n = 0;
        get(n);
        if (n > rest_.size()) damaged();
        return n;
    }

    std::string_view rest_;
};

} // namespace rt::prepared
