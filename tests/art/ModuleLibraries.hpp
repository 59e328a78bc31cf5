#pragma once
// Every module's committed stand-in library (assets/<Module>/library.json), loaded once.

#include "runtime/library/LibraryLoader.hpp"

#include <string>
#include <vector>

struct ModuleLibrary {
    std::string module;
    rt::LibraryPtr library;
};

const std::vector<ModuleLibrary>& moduleLibraries();
