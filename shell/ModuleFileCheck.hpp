#pragma once
// Checks that a module file is a whole ELF shared object for this machine before it is mapped: the
// dynamic loader maps segments where the headers say, and a truncated or damaged file would make it
// read past the file's end (a bus error that kills the program) instead of failing cleanly.

#include <string>

namespace rt {
class RegularFile;
}

namespace shell {

// Empty when the file can be handed to the dynamic loader; else why not, in a few words.
std::string checkModuleFile(const std::string& path);
std::string checkModuleFile(rt::RegularFile& file);

// Opens the module file once, checks it, and has the dynamic loader map what was opened, never the name
// again (which may name a FIFO by then): the module's handle, else nullptr and why not, naming `path`.
// The loader is given the descriptor's name under /proc; where there is no /proc (a container or a chroot
// without it), the path, only while it names the file opened (looked at before the load and after it).
void* openModuleFile(const std::string& path, std::string& why);
// The same for `file`, opened by `path`.
void* openModuleFile(rt::RegularFile& file, const std::string& path, std::string& why);

} // namespace shell
