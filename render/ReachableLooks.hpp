#pragma once
// The looks an instance of a symbol can come to show within a go-to or two. Near: its own on every
// frame (the poses a go-to shows) and the text fields its timeline places. Far: for each child its timeline
// places on any frame, the child's own looks and what the child's frame 1 places (a bubble a wish opens, the
// next screen of a timed move). A screen's poses, bubbles and props are placed by the timelines of what is on
// the stage already, so these are the looks worth making before they show. Worked out once per symbol of a
// live library.

#include "runtime/library/Symbol.hpp"

#include <memory>
#include <unordered_map>
#include <vector>

namespace rt {

class ReachableLooks {
public:
    // Drawable looks (shapes and emoji; not PNG art), each once, and the text fields placed alike.
    struct Looks {
        std::vector<const Look*> near, far;
        std::vector<const TextFieldDef*> nearTexts, farTexts;
    };
    const Looks& of(const Symbol& symbol, const LibraryPtr& library);

    // What a new instance of a symbol shows first: each clip its frame 1 places, down the tree, with its
    // looks on every frame (the pose a level's first go-to shows), and the text fields placed there, each
    // with the matrix from the instance to it.
    struct Shown {
        const Look* look = nullptr; // or
        const TextFieldDef* field = nullptr;
        Matrix matrix;
    };
    const std::vector<Shown>& firstScreen(const Symbol& symbol, const LibraryPtr& library);

private:
    struct PerLibrary {
        std::weak_ptr<const Library> library;
        std::unordered_map<const Symbol*, Looks> looks;
        std::unordered_map<const Symbol*, std::vector<Shown>> firstScreens;
    };
    PerLibrary& entry(const LibraryPtr& library);

    std::vector<PerLibrary> libraries_;
};

} // namespace rt
