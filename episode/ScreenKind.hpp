#pragma once
// The screens an episode document holds in its slots, and the level container, which the swaps treat as
// one more main screen.

#include <string_view>

namespace cw {

enum class ScreenKind {
    Welcome,
    Tutorial,
    Instruction,
    Setting,
    Credits,
    YouWin,
    YouLose,
    Pause,
    Exit,
    Container
};

// "welcome", "tutorial", ... for messages.
std::string_view screenKindName(ScreenKind kind);

} // namespace cw
