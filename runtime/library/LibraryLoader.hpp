#pragma once
// Loads a module's stand-in library (the format is docs/ASSETS.md). A broken file never throws and
// never loads half: it gives error lines naming file, symbol and field. A prepared form of the library
// made by the build is used while it matches the files and passes the same checks; else the JSON is
// read, and a form that matched yet failed the checks says why in `passedOver`.

#include "runtime/library/Symbol.hpp"

#include <string>
#include <vector>

namespace rt {

struct LibraryLoadResult {
    LibraryPtr library;              // set when the file and all its includes are free of errors
    std::vector<std::string> errors; // one line each
    std::vector<std::string> files;  // the JSON files read, the root first (none when prepared)
    bool prepared = false;           // the library came from its prepared form
    std::string passedOver; // why a prepared form that matched its files was not used; one line, escaped

    bool ok() const { return library != nullptr; }
};

// Through the prepared form where the build placed one for this library's folder.
LibraryLoadResult loadLibrary(const std::string& path);
// Through `preparedFile` when it matches the library's files; an empty name reads the JSON.
LibraryLoadResult loadLibrary(const std::string& path, const std::string& preparedFile);
// `fileName` names the text in messages; includes are read relative to its folder.
LibraryLoadResult loadLibraryFromString(const std::string& text, const std::string& fileName);

// What `symbol` lacks of the names that code uses: dotted child paths (each step any child of that
// name on any frame of the symbol reached so far) and its own labels. One line per missing name.
std::vector<std::string> checkNames(const Library& library, const std::string& symbol,
                                    const std::vector<std::string>& childPaths,
                                    const std::vector<std::string>& labels);

} // namespace rt
