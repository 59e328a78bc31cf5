// Loads a library of COUNT symbols in one object from its text, once: what tests/library/load_cost_test.py
// counts the instructions of, under callgrind.
//   usage: load_many_symbols COUNT

#include "runtime/library/LibraryLoader.hpp"
#include "tests/library/ManySymbols.hpp"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: load_many_symbols COUNT\n", stderr);
        return 2;
    }
    const std::string text = manySymbolsLibrary(std::atoi(argv[1]));
    const rt::LibraryLoadResult r = rt::loadLibraryFromString(text, "lib.json");
    for (const std::string& error : r.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    return r.ok() ? 0 : 1;
}
