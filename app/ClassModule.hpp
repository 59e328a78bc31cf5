#pragma once
// --classes FILE: a module of behaviour classes for a --library run, opened before the root is made. It has
// the episode modules' one exported registration function (runtime/services/ModuleApi.hpp), so tests can give
// a library's symbols code of their own.

#include "runtime/services/ModuleApi.hpp"

#include <string>

namespace app {

// An error text, empty when the module was opened and registered its classes (with `levels`, as the
// host registers episode modules).
std::string loadClassModule(const std::string& file, const std::string& assetsDir, rt::Levels levels);

} // namespace app
