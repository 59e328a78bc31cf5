#pragma once
// A small stage built for a test from a library's symbols: the symbol "scene" is put on a fresh stage, and
// the stage is cleared again when the test is done with it.

#include "runtime/Fwd.hpp"
#include "runtime/MovieClip.hpp"

#include <memory>
#include <string>

namespace cwtest {

class BuiltStage {
public:
    // `symbols`: the members of a library's "symbols", "scene" among them. A library that does not load
    // is a failure of the test, and leaves nothing built.
    explicit BuiltStage(const std::string& symbols);
    ~BuiltStage();
    BuiltStage(const BuiltStage&) = delete;
    BuiltStage& operator=(const BuiltStage&) = delete;

    bool built() const { return clip_ != nullptr; }
    rt::MovieClip& clip() const { return *clip_; }
    // The instance at a dotted path under the scene, or null.
    rt::DisplayObject* find(const std::string& path) const;

private:
    rt::LibraryPtr library_;
    std::shared_ptr<rt::MovieClip> clip_;
};

} // namespace cwtest
