#pragma once
// Changes that can show in what is drawn. Each property that shows in a drawing, every child list, a
// clip's look and a bitmap's pixels mark a change when they change, so that a renderer can tell at
// once that nothing it draws has changed since it last looked (one count, read at each frame).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace rt {

extern std::uint64_t displayChangeCount;

// Moves on with every change that can show; two equal readings: nothing changed between them.
inline std::uint64_t displayChanges() {
    return displayChangeCount;
}
inline void markDisplayChanged() {
    ++displayChangeCount;
}

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

// A property that shows in an object's drawing. It reads as its value; writing a different value
// marks a display change (writing the same one, as code that sets a position every frame does, marks
// none). One that holds an optional is tested and read through like the optional; a list or a text
// reads like one (begin, end, front, [], empty, size, clear; a text also
// compares and joins like a string and reads as a string view).
template <class T> class Drawn {
public:
    Drawn() = default;
    Drawn(const T& value) : value_(value) {}
    Drawn(const Drawn&) = default;
    Drawn& operator=(const Drawn& other) { return *this = other.value_; }
    Drawn& operator=(const T& value) {
        // Stored even when equal: -0 and 0 compare equal yet are not the same number.
        const bool changed = !(value_ == value);
        value_ = value;
        if (changed) markDisplayChanged();
        return *this;
    }
    operator const T&() const { return value_; }
    const T& get() const { return value_; }
    auto operator->() const {
        if constexpr (IsOptional<T>::value)
            return &*value_;
        else
            return &value_;
    }
    auto begin() const requires requires(const T& v) { v.begin(); }
    { return value_.begin(); }
    auto end() const requires requires(const T& v) { v.end(); }
    { return value_.end(); }
    bool empty() const requires requires(const T& v) { v.empty(); }
    { return value_.empty(); }
    auto size() const requires requires(const T& v) { v.size(); }
    { return value_.size(); }
    decltype(auto) front() const requires requires(const T& v) { v.front(); }
    { return value_.front(); }
    decltype(auto) operator[](std::size_t i) const requires requires(const T& v) { v[i]; }
    { return value_[i]; }
    void clear() requires requires(T& v) { v.clear(); }
    {
        if (!value_.empty()) *this = T{};
    }
    operator std::string_view() const requires std::is_same_v<T, std::string> { return value_; }
    explicit operator bool() const requires IsOptional<T>::value { return value_.has_value(); }
    const auto& operator*() const requires IsOptional<T>::value { return *value_; }

    template <class U> Drawn& operator+=(const U& d) { return *this = static_cast<T>(value_ + d); }
    template <class U> Drawn& operator-=(const U& d) { return *this = static_cast<T>(value_ - d); }
    template <class U> Drawn& operator*=(const U& f) { return *this = static_cast<T>(value_ * f); }
    template <class U> Drawn& operator/=(const U& f) { return *this = static_cast<T>(value_ / f); }

    // Compares with a value (a text with a string, a clip rectangle with a rectangle; numbers compare
    // as numbers) and a text joins like a string.
    friend bool operator==(const Drawn& a, const T& b) requires(!std::is_arithmetic_v<T>) {
        return a.value_ == b;
    }
    template <class U>
    requires std::is_same_v<T, std::string> &&(!std::is_same_v<U, Drawn>)friend T operator+(const Drawn& a,
                                                                                            const U& b) {
        return a.value_ + b;
    }
    template <class U>
    requires std::is_same_v<T, std::string> &&(!std::is_same_v<U, Drawn>)friend T operator+(const U& a,
                                                                                            const Drawn& b) {
        return a + b.value_;
    }

private:
    T value_{};
};

} // namespace rt
