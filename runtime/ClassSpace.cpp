/*
 * Keeps two tables, factories by class name and libraries by symbol name, and builds display
 * objects from them. Registration fills the tables, and within each the first holder of a name
 * wins. Creation consults both, makes the object from its factory or as a plain clip, then hands
 * clips to the timeline builder with their symbol and library. A name found in neither table gives
 * null and a reported problem.
 */
#include "runtime/ClassSpace.hpp"

#include "runtime/Diagnostics.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/Timeline.hpp"
#include "runtime/library/Symbol.hpp"

namespace rt {

ClassSpace& ClassSpace::shared() {
    static auto* space = new ClassSpace; // modules are never unloaded; neither is what they registered
    return *space;
}

bool ClassSpace::registerClass(const std::string& name, Factory factory, LibraryPtr library) {
    return classes_.emplace(name, Entry{std::move(factory), std::move(library)}).second;
}

void ClassSpace::registerLibrary(LibraryPtr library) {
    if (!library) return;
    // The library's names come in order: the place of each is at or after that of the one before, and
    // is found there unless a name already known lies between the two.
    auto at = symbols_.begin();
    for (const auto& [name, symbol] : library->symbols) {
        if (at != symbols_.end() && at->first < name) at = symbols_.lower_bound(name);
        // The iterator may stay on the equal name: the next library name is greater, so the search
        // above moves past it.
        if (at != symbols_.end() && at->first == name) continue; // the first library keeps it
        at = std::next(symbols_.emplace_hint(at, name, library));
    }
    if (libraryListener_) libraryListener_(library);
}

bool ClassSpace::has(const std::string& name) const {
    return classes_.count(name) || symbols_.count(name);
}

const ClassSpace::Factory* ClassSpace::classFactory(const std::string& name) const {
    auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second.factory;
}

const Symbol* ClassSpace::findSymbol(const std::string& name, LibraryPtr* library) const {
    auto it = symbols_.find(name);
    if (it == symbols_.end()) return nullptr;
    if (library) *library = it->second;
    return it->second->symbol(name);
}

LibraryPtr ClassSpace::libraryOf(const std::string& name) const {
    auto c = classes_.find(name);
    // A library given with the class wins over the symbol table, so the class gets its own art
    // even when another library registered that symbol name first.
    if (c != classes_.end() && c->second.library) return c->second.library;
    auto s = symbols_.find(name);
    return s == symbols_.end() ? nullptr : s->second;
}

std::shared_ptr<DisplayObject> ClassSpace::create(const std::string& name) {
    auto c = classes_.find(name);
    LibraryPtr library = libraryOf(name);
    const Symbol* symbol = library ? library->symbol(name) : nullptr;
    std::shared_ptr<DisplayObject> object;
    if (c != classes_.end()) {
        object = c->second.factory();
        if (!object) {
            reportProblem("class '" + name + "' built nothing");
            return nullptr;
        }
    } else if (symbol) {
        object = std::make_shared<MovieClip>();
    } else {
        reportProblem("no class or library symbol named '" + name + "'");
        return nullptr;
    }
    // The symbol is null for a class without art. An object that is not a clip is returned as its
    // factory made it.
    if (MovieClip* clip = object->asMovieClip()) Timeline::build(*clip, symbol, library);
    return object;
}

void ClassSpace::build(MovieClip& clip, const Symbol* symbol, LibraryPtr library) {
    Timeline::build(clip, symbol, std::move(library));
}

void ClassSpace::buildFromLibrary(MovieClip& clip, const std::string& symbol, LibraryPtr library) {
    // Looked up before the library pointer is moved away below.
    const Symbol* s = library ? library->symbol(symbol) : nullptr;
    build(clip, s, std::move(library));
}

void ClassSpace::clear() {
    classes_.clear();
    symbols_.clear();
}

} // namespace rt
