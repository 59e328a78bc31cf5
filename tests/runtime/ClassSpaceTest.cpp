// Libraries registered one after another: each symbol name stays with the library that registered it
// first, however the names of the libraries interleave.

#include "RuntimeFixture.hpp"

namespace rt::test {
namespace {

LibraryPtr libraryOf(const std::string& module, std::initializer_list<const char*> names) {
    auto library = std::make_shared<Library>();
    library->module = module;
    for (const char* name : names)
        library->symbols[name].name = name;
    return library;
}

class ClassSpaceLibraries : public RuntimeTest {};

TEST_F(ClassSpaceLibraries, ANameStaysWithTheFirstLibraryToRegisterIt) {
    const LibraryPtr first = libraryOf("first", {"b", "d", "f"});
    // Before all known names, on them, between them, and after them.
    const LibraryPtr second = libraryOf("second", {"a", "b", "c", "d", "e", "f", "g"});
    ClassSpace::shared().registerLibrary(first);
    ClassSpace::shared().registerLibrary(second);
    const struct {
        const char* name;
        const Library* from;
    } rows[] = {{"a", second.get()}, {"b", first.get()}, {"c", second.get()}, {"d", first.get()},
                {"e", second.get()}, {"f", first.get()}, {"g", second.get()}, {"h", nullptr}};
    for (const auto& row : rows) {
        LibraryPtr found;
        const Symbol* symbol = ClassSpace::shared().findSymbol(row.name, &found);
        EXPECT_EQ(found.get(), row.from) << row.name;
        EXPECT_EQ(symbol, row.from ? row.from->symbol(row.name) : nullptr) << row.name;
    }
}

} // namespace
} // namespace rt::test
