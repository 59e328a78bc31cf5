#pragma once
// Instance paths of scripts and the automatic player: names separated by dots, from the stage. Each name
// matches the first object of that name found breadth-first below the previous one, on the display list.

#include "runtime/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace rt {
class DisplayObject;
}

namespace app {

struct Resolved {
    rt::DisplayObject* object = nullptr;
    std::string failure; // when object is null: which name was not found below what
};

// Empty when the path is well formed, else what is wrong with it.
std::string checkPath(const std::string& path);
Resolved resolvePath(const std::string& path);
// The part of the object's stage bounds that lies on the 800 by 480 stage; empty when none does.
rt::Rect visibleStageBounds(const rt::DisplayObject& object);

} // namespace app
