/*
 * Wraps symbol text into a library, puts its scene on the global stage and looks up instances by
 * path; as building and destroying both reset that stage, keep one alive at a time.
 */
#include "BuiltStage.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/Stage.hpp"
#include "runtime/library/LibraryLoader.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace cwtest {

BuiltStage::BuiltStage(const std::string& symbols) {
    const std::string text = R"({"module": "Fixture", "symbols": {)" + symbols + "}}";
    const rt::LibraryLoadResult loaded = rt::loadLibraryFromString(text, "fixture.json");
    for (const std::string& e : loaded.errors)
        ADD_FAILURE() << e;
    // The failures added above do not stop the test, so callers must ask built() before using
    // clip().
    if (!loaded.ok()) return;
    library_ = loaded.library;
    rt::Stage::reset();
    clip_ = rt::createClip<rt::MovieClip>("scene", library_);
    rt::Stage::current().addChild(clip_);
}

BuiltStage::~BuiltStage() {
    rt::Stage::reset();
}

rt::DisplayObject* BuiltStage::find(const std::string& path) const {
    rt::DisplayObject* o = clip_.get();
    for (std::size_t at = 0; o && at <= path.size();) {
        const std::size_t dot = std::min(path.find('.', at), path.size());
        const auto* k = o->asContainer();
        const std::string name = path.substr(at, dot - at);
        // Cleared before the search, so a missing name or a childless instance ends the walk with
        // null.
        o = nullptr;
        if (k)
            for (const auto& child : k->children())
                if (child->name == name) o = child.get();
        at = dot + 1;
    }
    return o;
}

} // namespace cwtest
