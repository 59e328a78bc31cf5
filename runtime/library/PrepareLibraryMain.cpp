// prepare_library ROOT.json OUT: loads a library from its JSON and writes its prepared form, which the
// loader then reads in place of the JSON while the files are unchanged. A library with errors prints
// them and fails, so that a broken library breaks the build rather than the first start.

#include "runtime/library/LibraryLoader.hpp"
#include "runtime/library/PreparedLibrary.hpp"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: prepare_library ROOT.json OUT\n";
        return 2;
    }
    const rt::LibraryLoadResult loaded = rt::loadLibrary(argv[1], "");
    for (const std::string& line : loaded.errors)
        std::cerr << line << '\n';
    if (!loaded.ok()) return 1;
    std::string why;
    if (!rt::writePreparedLibrary(*loaded.library, loaded.files, argv[2], why)) {
        std::cerr << "prepare_library: " << why << '\n';
        return 1;
    }
    return 0;
}
