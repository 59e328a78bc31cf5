#pragma once
// An episode's own yes/no flags under the names its level rows use: a scene's return visit waits for one
// (LevelEntry::returnVisitWhen), a hand-over sets one, the popup's Replay clears some and the score reset
// (Reset::Flags) clears them all. The module owns the flags and lists them in its settings row; the
// framework reaches them only by name, so it needs to know neither the episode nor its flags.

#include <string_view>
#include <utility>
#include <vector>

namespace cw {

class NamedFlags {
public:
    using Flag = std::pair<std::string_view, bool*>;

    NamedFlags() = default;
    explicit NamedFlags(std::vector<Flag> flags) : flags_(std::move(flags)) {}

    // The flag of that name, or null (and a report) when there is none.
    bool* find(std::string_view name) const;
    // False for a name there is no flag of (reported).
    bool isSet(std::string_view name) const;
    // Nothing for a name there is no flag of (reported).
    void set(std::string_view name, bool on) const;
    void clearAll() const;
    int countSet() const;

private:
    std::vector<Flag> flags_;
};

} // namespace cw
