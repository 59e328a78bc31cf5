#pragma once
// --classes FILE: a module of behaviour classes for a --library run, opened before the root is made. It has
// the episode modules' one exported registration function (runtime/services/ModuleApi.hpp), so tests can give
// a library's symbols code of their own.

#include <string>

namespace app {

// An error text, empty when the module was opened and registered its classes.
std::string loadClassModule(const std::string& file, const std::string& assetsDir);

} // namespace app
