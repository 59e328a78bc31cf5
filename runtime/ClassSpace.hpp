#pragma once
// The class space: classes and library symbols by name. The first module to define a name keeps it.
// A class registered under a symbol's name is the behaviour of that symbol wherever a timeline places it.

#include "runtime/DisplayObject.hpp"
#include "runtime/Fwd.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace rt {

class ClassSpace {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    static ClassSpace& shared();

    // A behaviour class by name, bound to the library symbol of the same name when `library` (or, without
    // one, any registered library) has one. Returns false (and keeps the first) when the name is taken.
    bool registerClass(const std::string& name, Factory factory, LibraryPtr library = nullptr);
    template <class T> bool registerClass(const std::string& name, LibraryPtr library = nullptr) {
        return registerClass(
            name, [] { return std::make_shared<T>(); }, std::move(library));
    }
    // Every symbol of a library becomes creatable by its name (with its behaviour class, if registered).
    // A symbol name that another library registered first keeps the first library's symbol.
    void registerLibrary(LibraryPtr library);
    bool has(const std::string& name) const;
    // Told of every library registered from now on (one listener: the picture that prepares looks).
    using LibraryListener = std::function<void(const LibraryPtr&)>;
    void setLibraryListener(LibraryListener listener) { libraryListener_ = std::move(listener); }

    // Builds an instance: constructs it, builds its frame-1 children, runs its construction body, then its
    // frame-1 action. Null (and a report) when the name is unknown.
    std::shared_ptr<DisplayObject> create(const std::string& name);
    template <class T> std::shared_ptr<T> createAs(const std::string& name) {
        return std::dynamic_pointer_cast<T>(create(name));
    }
    // The same build for an object constructed by the caller; `symbol` may be null (a class without art).
    void build(MovieClip& clip, const Symbol* symbol, LibraryPtr library);
    // The same with the symbol of that name in `library` (none when the library is null or lacks it).
    void buildFromLibrary(MovieClip& clip, const std::string& symbol, LibraryPtr library);

    LibraryPtr libraryOf(const std::string& name) const;
    // The registered class of that name, or null.
    const Factory* classFactory(const std::string& name) const;
    // The symbol of that name in the registered libraries, or null; `library` receives its library.
    const Symbol* findSymbol(const std::string& name, LibraryPtr* library = nullptr) const;
    void clear(); // tests only

private:
    struct Entry {
        Factory factory;
        LibraryPtr library;
    };
    std::map<std::string, Entry> classes_;
    std::map<std::string, LibraryPtr> symbols_;
    LibraryListener libraryListener_;
};

// Creates an instance of a behaviour class T bound to `symbol` of `library` (the same build order).
template <class T> std::shared_ptr<T> createClip(const std::string& symbol, LibraryPtr library) {
    auto clip = std::make_shared<T>();
    ClassSpace::shared().buildFromLibrary(*clip, symbol, std::move(library));
    return clip;
}

} // namespace rt
