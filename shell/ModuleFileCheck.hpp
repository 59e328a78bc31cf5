#pragma once
// Checks that a module file is a whole ELF shared object for this machine before it is mapped: the
// dynamic loader maps segments where the headers say, and a truncated or damaged file would make it
// read past the file's end (a bus error that kills the program) instead of failing cleanly.

#include <string>

namespace shell {

// Empty when the file can be handed to the dynamic loader; else why not, in a few words.
std::string checkModuleFile(const std::string& path);

} // namespace shell
