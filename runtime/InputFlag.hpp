#pragma once
// A switch of pointer input (self-input, children-input). It reads as a bool; writing a different value
// moves one count on, so that the pointer can tell at once that no switch changed since it last looked.

#include <cstdint>

namespace rt {

extern std::uint64_t inputFlagChangeCount;

// Moves on with every change of an input switch; two equal readings: none changed between them.
inline std::uint64_t inputFlagChanges() {
    return inputFlagChangeCount;
}

class InputFlag {
public:
    InputFlag(bool on) : on_(on) {}
    InputFlag(const InputFlag&) = default;
    InputFlag& operator=(const InputFlag& other) { return *this = other.on_; }
    InputFlag& operator=(bool on) {
        if (on != on_) ++inputFlagChangeCount;
        on_ = on;
        return *this;
    }
    operator bool() const { return on_; }

private:
    bool on_;
};

} // namespace rt
