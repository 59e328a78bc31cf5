#pragma once
// What the automatic player reads of the game: the running level and its kit (wishes, carried copy,
// popup) and the episode's document. Everything is found afresh on the stage each time it is asked for,
// through the shared framework's types, so one player serves every episode.

#include "runtime/Geometry.hpp"

#include <memory>
#include <string>

namespace rt {
class DisplayObject;
}

namespace cw {
class EpisodeDocument;
class LevelBase;
class LevelKit;
struct Asker;
} // namespace cw

namespace app::autoplay {

struct Condition;

class LevelView {
public:
    // The level now running on the stage (a level container's level that carries the kit), or an empty
    // view.
    static LevelView running();
    // The episode document on the stage, or null.
    static cw::EpisodeDocument* document();

    explicit operator bool() const { return kit_ != nullptr; }
    cw::LevelBase& level() const { return *level_; }
    cw::LevelKit& kit() const { return *kit_; }
    // The level object still exists (an event may have ended it: a scene that hands over in a tap).
    bool alive() const { return kit_ != nullptr && !handle_.expired(); }
    // The same level object, still alive (a freed level's address may come back for the next one).
    bool same(const LevelView& other) const { return !handle_.expired() && level_ == other.level_; }
    // The level's symbol name: its class name in the episode's library.
    std::string symbolName() const;

    // A child of the level by dotted path, or null.
    rt::DisplayObject* find(const std::string& path) const;
    const cw::Asker* asker(const std::string& suffix) const;
    // Whether the condition holds now; paths are the level's.
    bool holds(const Condition& c) const;
    // What the condition looks at, as it stands now, for messages.
    std::string state(const Condition& c) const;

private:
    bool holdsOne(const Condition& c) const;
    std::string stateOne(const Condition& c) const;

    cw::LevelBase* level_ = nullptr;
    cw::LevelKit* kit_ = nullptr;
    std::weak_ptr<cw::LevelBase> handle_;
};

// Conditions on the stage itself (no level): paths are resolved from the stage, breadth-first.
bool stageHolds(const Condition& c);

} // namespace app::autoplay
