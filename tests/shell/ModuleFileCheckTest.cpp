// Module files are checked before the dynamic loader maps them: a truncated or foreign file is refused
// with a reason, where mapping it would stop the program with a bus error.

#include "shell/ModuleFileCheck.hpp"
#include "shell/ModuleLoader.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

const fs::path kGoodModule = fs::path(CW_TEST_MODULE_DIR) / "Cookaroo.so";

struct FileCase {
    const char* name;
    std::size_t keepBytes; // of the good module; 0: `text` instead
    const char* text;
    const char* reason; // empty: the file is accepted
};

const FileCase kFiles[] = {
    {"whole_module", SIZE_MAX, "", ""},
    {"first_20000_bytes", 20000, "", "truncated"},
    {"first_100_bytes", 100, "", "segment table lies outside the file"},
    {"first_10_bytes", 10, "", "too short"},
    {"empty", 0, "", "too short"},
    {"text_file", 0,
     "This is not a module, only text under a module's name. It is long enough to hold a header, so the\n"
     "check has to read what it says and find that it is not the header of a shared object at all.\n",
     "not a shared object"},
};

// Writes the case's Cookaroo.so into the folder `dir`.
void writeCase(const FileCase& c, const fs::path& dir) {
    std::ifstream good(kGoodModule, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(good)), std::istreambuf_iterator<char>());
    std::ofstream out(dir / "Cookaroo.so", std::ios::binary);
    if (c.keepBytes)
        out << bytes.substr(0, c.keepBytes);
    else
        out << c.text;
}

void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

class ModuleFile : public testing::TestWithParam<FileCase> {};

TEST_P(ModuleFile, IsMappedOnlyWhenWhole) {
    const cwtest::ScratchFolder dir("modules_" + std::string(GetParam().name));
    writeCase(GetParam(), dir.path());
    const std::string why = shell::checkModuleFile((dir / "Cookaroo.so").string());
    if (*GetParam().reason == '\0')
        EXPECT_EQ(why, "");
    else
        EXPECT_NE(why.find(GetParam().reason), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(Files, ModuleFile, testing::ValuesIn(kFiles),
                         [](const testing::TestParamInfo<FileCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(ModuleFile, ADirectoryOrNothingIsNoModule) {
    EXPECT_EQ(shell::checkModuleFile(testing::TempDir()), "no such module file");
    EXPECT_EQ(shell::checkModuleFile("/nonexistent/Cookaroo.so"), "no such module file");
}

// Through the loader: the load fails with the reason, and nothing was mapped. (A module name no other
// test loads, since a module is opened once per run.)
TEST(ModuleFile, ATruncatedModuleFailsItsLoadWithTheReason) {
    const cwtest::ScratchFolder dir("modules_truncated");
    writeCase(kFiles[1], dir.path());
    fs::rename(dir / "Cookaroo.so", dir / "Playnook.so");
    auto loader = std::make_shared<shell::ModuleLoader>(dir.path(), "", rt::Levels::Real);
    std::string event;
    for (const char* type : {shell::LoaderEvent::COMPLETE, shell::LoaderEvent::IO_ERROR})
        loader->addEventListener(type, [&event, type](rt::Event&) { event = type; });
    const int opened = shell::ModuleLoader::filesOpened();
    ASSERT_TRUE(loader->load("Playnook.so"));
    shell::ModuleLoader::deliverPending();
    EXPECT_EQ(event, shell::LoaderEvent::IO_ERROR);
    EXPECT_NE(loader->lastError().find("truncated"), std::string::npos) << loader->lastError();
    EXPECT_EQ(shell::ModuleLoader::filesOpened(), opened);
}

} // namespace
