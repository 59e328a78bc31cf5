/*
 * Gives each screen kind a fixed lower-case word, returned as a view of a literal that stays valid
 * for the whole run.
 */
#include "episode/ScreenKind.hpp"

namespace cw {

std::string_view screenKindName(ScreenKind kind) {
    // Without a default case a compiler can warn of a kind left out; "?" answers a value outside
    // the enum.
    switch (kind) {
    case ScreenKind::Welcome:
        return "welcome";
    case ScreenKind::Tutorial:
        return "tutorial";
    case ScreenKind::Instruction:
        return "instruction";
    case ScreenKind::Setting:
        return "setting";
    case ScreenKind::Credits:
        return "credits";
    case ScreenKind::YouWin:
        return "youWin";
    case ScreenKind::YouLose:
        return "youLose";
    case ScreenKind::Pause:
        return "pause";
    case ScreenKind::Exit:
        return "exit";
    case ScreenKind::Container:
        return "container";
    }
    return "?";
}

} // namespace cw
