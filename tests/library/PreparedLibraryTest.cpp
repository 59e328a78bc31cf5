// The prepared form of a library: it loads the very library its JSON gives, and a prepared file that
// no longer matches its files (changed, gone, linked elsewhere, damaged) is passed over for the JSON.

#include "LibraryTestSupport.hpp"

#include "runtime/library/PreparedLibrary.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// The game's own libraries, prepared by the build: each loads from its prepared form, equal to its JSON.
class EpisodeLibrary : public testing::TestWithParam<const char*> {};

TEST_P(EpisodeLibrary, PreparedFormEqualsTheJson) {
    const std::string root = std::string(CW_SOURCE_DIR "/assets/") + GetParam() + "/library.json";
    const rt::LibraryLoadResult json = rt::loadLibrary(root, "");
    const rt::LibraryLoadResult prepared = rt::loadLibrary(root);
    ASSERT_TRUE(json.ok()) << joinLines(json.errors);
    ASSERT_TRUE(prepared.ok()) << joinLines(prepared.errors);
    EXPECT_FALSE(json.prepared);
    EXPECT_TRUE(prepared.prepared) << "no current prepared form at " << rt::preparedLibraryFile(root);
    EXPECT_TRUE(*prepared.library == *json.library);
}

INSTANTIATE_TEST_SUITE_P(Assets, EpisodeLibrary,
                         testing::Values("host", "Cookaroo", "Cradlewee", "Cradlewee1", "Kinfold", "Kinmuddle",
                                         "Kinouting", "CradleweeBaby2", "Playnook", "Festoria"));

// A copy of the three-file fixture (includes in a subfolder, a PNG frame named from there) with its
// prepared form beside it.
class PreparedFixture : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::path(testing::TempDir()) /
               ("cwprepared_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        fs::copy(CW_SOURCE_DIR "/tests/library/data/good", dir_ / "lib", fs::copy_options::recursive);
        root_ = (dir_ / "lib" / "library.json").generic_string();
        preparedFile_ = (dir_ / "lib.library").generic_string();
        const rt::LibraryLoadResult json = rt::loadLibrary(root_, "");
        ASSERT_TRUE(json.ok()) << joinLines(json.errors);
        ASSERT_EQ(json.files.size(), 3u);
        std::string why;
        ASSERT_TRUE(rt::writePreparedLibrary(*json.library, json.files, preparedFile_, why)) << why;
    }
    void TearDown() override { fs::remove_all(dir_); }

    fs::path dir_;
    std::string root_, preparedFile_;
};

TEST_F(PreparedFixture, LoadsTheLibraryItsJsonGives) {
    const rt::LibraryLoadResult prepared = rt::loadLibrary(root_, preparedFile_);
    ASSERT_TRUE(prepared.prepared);
    const rt::LibraryLoadResult json = rt::loadLibrary(root_, "");
    EXPECT_TRUE(*prepared.library == *json.library);
    const rt::Symbol* pose = prepared.library->symbol("rufoPose");
    ASSERT_NE(pose, nullptr);
    ASSERT_EQ(pose->look.pngFrames.size(), 1u);
    EXPECT_EQ(pose->look.pngFrames[0], (dir_ / "lib/levels/art/pose.png").generic_string());
}

// The same prepared file, read for a library moved elsewhere: its paths are those of the new place.
TEST_F(PreparedFixture, FollowsTheLibraryToAnotherFolder) {
    fs::rename(dir_ / "lib", dir_ / "moved");
    const std::string moved = (dir_ / "moved" / "library.json").generic_string();
    const rt::LibraryLoadResult prepared = rt::loadLibrary(moved, preparedFile_);
    ASSERT_TRUE(prepared.prepared);
    EXPECT_EQ(prepared.library->file, moved);
    EXPECT_TRUE(*prepared.library == *rt::loadLibrary(moved, "").library);
}

struct StaleCase {
    const char* name;
    std::function<void(const fs::path& lib, const fs::path& preparedFile)> change;
};

void PrintTo(const StaleCase& c, std::ostream* os) { *os << c.name; }

void replaceIn(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = readAll(p);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    writeAll(p, text.replace(at, from.size(), to));
}

const StaleCase kStaleCases[] = {
    // Same size, one value changed, in an included file: only the content hash can tell.
    {"IncludeChanged", [](const fs::path& lib, const fs::path&) { replaceIn(lib / "levels/poses.json", "90, 90", "90, 91"); }},
    {"RootChanged", [](const fs::path& lib, const fs::path&) { replaceIn(lib / "library.json", "\"Test\"", "\"Tost\""); }},
    {"IncludeGone", [](const fs::path& lib, const fs::path&) { fs::remove(lib / "levels/poses.json"); }},
    {"PngGone", [](const fs::path& lib, const fs::path&) { fs::remove(lib / "levels/art/pose.png"); }},
    // The same bytes, but through a link out of the folder: the JSON refuses it, so must the prepared form.
    {"IncludeLinksOut",
     [](const fs::path& lib, const fs::path&) {
         fs::rename(lib / "levels/poses.json", lib.parent_path() / "poses.json");
         fs::create_symlink(lib.parent_path() / "poses.json", lib / "levels/poses.json");
     }},
    {"PreparedGone", [](const fs::path&, const fs::path& prepared) { fs::remove(prepared); }},
    {"PreparedCutShort",
     [](const fs::path&, const fs::path& prepared) { fs::resize_file(prepared, fs::file_size(prepared) / 2); }},
    {"PreparedByteFlipped",
     [](const fs::path&, const fs::path& prepared) {
         std::string bytes = readAll(prepared);
         bytes[bytes.size() / 2] ^= 0x10;
         writeAll(prepared, bytes);
     }},
    {"PreparedIsJson",
     [](const fs::path& lib, const fs::path& prepared) { fs::copy_file(lib / "library.json", prepared, fs::copy_options::overwrite_existing); }},
};

class StalePrepared : public PreparedFixture, public testing::WithParamInterface<StaleCase> {};

TEST_P(StalePrepared, IsPassedOverForTheJson) {
    GetParam().change(dir_ / "lib", preparedFile_);
    const rt::LibraryLoadResult loaded = rt::loadLibrary(root_, preparedFile_);
    const rt::LibraryLoadResult json = rt::loadLibrary(root_, "");
    EXPECT_FALSE(loaded.prepared);
    EXPECT_EQ(loaded.errors, json.errors);
    ASSERT_EQ(loaded.ok(), json.ok());
    if (json.ok()) {
        EXPECT_TRUE(*loaded.library == *json.library);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StalePrepared, testing::ValuesIn(kStaleCases),
                         [](const testing::TestParamInfo<StaleCase>& info) { return std::string(info.param.name); });

// Damage that still carries a matching hash (a file cut and its hash made again) must not be read past
// its end or into a library: at every cut the reader gives nothing.
TEST_F(PreparedFixture, CutWithAMatchingHashReadsAsNothing) {
    const std::string bytes = readAll(preparedFile_);
    constexpr std::size_t kHeader = 8 + 4 + 8; // magic, version, hash of what follows
    ASSERT_GT(bytes.size(), kHeader);
    for (std::size_t cut = kHeader; cut < bytes.size(); cut += 1 + (bytes.size() - kHeader) / 97) {
        std::string damaged = bytes.substr(0, cut);
        const std::uint64_t hash = rt::contentHash(std::string_view(damaged).substr(kHeader));
        damaged.replace(kHeader - 8, 8, reinterpret_cast<const char*>(&hash), 8);
        writeAll(preparedFile_, damaged);
        EXPECT_EQ(rt::readPreparedLibrary(preparedFile_, root_), nullptr) << "cut at " << cut;
    }
}

} // namespace
