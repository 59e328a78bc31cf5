// The prepared form of a library: it loads the very library its JSON gives, and a prepared file that
// no longer matches its files (changed, gone, linked elsewhere, damaged) is passed over for the JSON.

#include "LibraryTestSupport.hpp"

#include "levels/EpisodeList.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/PassedOverForm.hpp"
#include "runtime/library/PreparedLibrary.hpp"
#include "runtime/library/PrintableText.hpp"
#include "tests/support/ScratchFolder.hpp"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// The game's own libraries, prepared by the build: each loads from its prepared form, equal to its JSON.
class EpisodeLibrary : public testing::TestWithParam<std::string> {};

// The host's library and each listed episode's.
std::vector<std::string> gameLibraries() {
    std::vector<std::string> names{"host"};
    for (const cw::EpisodeRow& row : cw::EPISODE_ROWS)
        names.emplace_back(row.name);
    return names;
}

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

INSTANTIATE_TEST_SUITE_P(Assets, EpisodeLibrary, testing::ValuesIn(gameLibraries()));

// A copy of the three-file fixture (includes in a subfolder, a PNG frame named from there) with its
// prepared form beside it.
class PreparedFixture : public testing::Test {
protected:
    void SetUp() override {
        fs::copy(CW_SOURCE_DIR "/tests/library/data/good", dir_ / "lib", fs::copy_options::recursive);
        root_ = (dir_ / "lib" / "library.json").generic_string();
        preparedFile_ = (dir_ / "lib.library").generic_string();
        const rt::LibraryLoadResult json = rt::loadLibrary(root_, "");
        ASSERT_TRUE(json.ok()) << joinLines(json.errors);
        ASSERT_EQ(json.files.size(), 3u);
        std::string why;
        ASSERT_TRUE(rt::writePreparedLibrary(*json.library, json.files, preparedFile_, why)) << why;
    }
    const cwtest::ScratchFolder scratch_{"prepared"};
    const fs::path& dir_ = scratch_.path();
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

void PrintTo(const StaleCase& c, std::ostream* os) {
    *os << c.name;
}

void replaceIn(const fs::path& p, const std::string& from, const std::string& to) {
    std::string text = readAll(p);
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    writeAll(p, text.replace(at, from.size(), to));
}

const StaleCase kStaleCases[] = {
    // Same size, one value changed, in an included file: only the content hash can tell.
    {"IncludeChanged",
     [](const fs::path& lib, const fs::path&) { replaceIn(lib / "levels/poses.json", "90, 90", "90, 91"); }},
    {"RootChanged",
     [](const fs::path& lib, const fs::path&) { replaceIn(lib / "library.json", "\"Test\"", "\"Tost\""); }},
    {"IncludeGone", [](const fs::path& lib, const fs::path&) { fs::remove(lib / "levels/poses.json"); }},
    {"PngGone", [](const fs::path& lib, const fs::path&) { fs::remove(lib / "levels/art/pose.png"); }},
    // The header of a PNG frame now gives a picture past what a library's frames may decode to together.
    {"PngGrown", [](const fs::path& lib,
                    const fs::path&) { writePngHeader((lib / "levels/art/pose.png").string(), 2048, 2048); }},
    // The same bytes, but through a link out of the folder: the JSON refuses it, so must the prepared form.
    {"IncludeLinksOut",
     [](const fs::path& lib, const fs::path&) {
         fs::rename(lib / "levels/poses.json", lib.parent_path() / "poses.json");
         fs::create_symlink(lib.parent_path() / "poses.json", lib / "levels/poses.json");
     }},
    {"PreparedGone", [](const fs::path&, const fs::path& prepared) { fs::remove(prepared); }},
    {"PreparedCutShort",
     [](const fs::path&, const fs::path& prepared) {
         fs::resize_file(prepared, fs::file_size(prepared) / 2);
     }},
    {"PreparedByteFlipped",
     [](const fs::path&, const fs::path& prepared) {
         std::string bytes = readAll(prepared);
         bytes[bytes.size() / 2] ^= 0x10;
         writeAll(prepared, bytes);
     }},
    {"PreparedIsJson",
     [](const fs::path& lib, const fs::path& prepared) {
         fs::copy_file(lib / "library.json", prepared, fs::copy_options::overwrite_existing);
     }},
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
                         [](const testing::TestParamInfo<StaleCase>& info) {
                             return std::string(info.param.name);
                         });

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

// A prepared body whose file hashes match but whose library is forged: it is checked as the JSON is,
// and passed over for the JSON with one line naming the prepared file, symbol and field.
struct ForgedCase {
    const char* name;
    std::function<void(rt::Library&)> forge;
    const char* says;
};

void PrintTo(const ForgedCase& c, std::ostream* os) {
    *os << c.name;
}

rt::Placement placing(const std::string& symbol, int id) {
    rt::Placement p;
    p.id = id;
    p.symbol = symbol;
    return p;
}

// Built by append: GCC 12 misreads "c" + std::to_string(i) as an overlapping copy.
std::string numbered(const char* stem, int i) {
    return std::string(stem).append(std::to_string(i));
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const ForgedCase kForgedCases[] = {
    {"PlacesItself", [](rt::Library& l) { l.symbols["zone"].placements.push_back(placing("zone", 0)); },
     "symbol \"zone\": children[0].symbol: symbol recursion \"zone\" > \"zone\""},
    {"PlaceEachOther",
     [](rt::Library& l) {
         l.symbols["zone"].placements.push_back(placing("hint", 0));
         l.symbols["hint"].placements.push_back(placing("zone", 0));
     },
     "symbol recursion"},
    {"ChainOf40000",
     [](rt::Library& l) {
         for (int i = 0; i < 40000; ++i) {
             rt::Symbol& s = l.symbols[numbered("c", i)];
             s.name = numbered("c", i);
             if (i + 1 < 40000) s.placements.push_back(placing(numbered("c", i + 1), 0));
         }
     },
     "symbol \"c0\": children: instances nested 40000 symbols deep; at most 64"},
    {"UnknownChild", [](rt::Library& l) { l.symbols["zone"].placements.push_back(placing("nowhere", 0)); },
     "children[0].symbol: unknown symbol \"nowhere\""},
    {"TooManyChildren",
     [](rt::Library& l) {
         for (int i = 0; i < 5001; ++i)
             l.symbols["zone"].placements.push_back(placing("hint", i));
     },
     "symbol \"zone\": children: 5001 children; at most 5000"},
    {"NaNPosition", [](rt::Library& l) { l.symbols["game"].placements[0].x = kNaN; },
     "symbol \"game\": children[0].x: expected a finite number, got NaN"},
    {"InfiniteBox", [](rt::Library& l) { l.symbols["zone"].look.box.width = kInf; },
     "symbol \"zone\": look.box[2]: expected a finite number, got infinity"},
    {"InfiniteHit", [](rt::Library& l) { l.symbols["zone"].hit.rect.x = -kInf; },
     "symbol \"zone\": hit[0]: expected a finite number, got -infinity"},
    {"NaNTail", [](rt::Library& l) { l.symbols["rufoPose"].frameLooks[1].look.tail->y = kNaN; },
     "symbol \"rufoPose\": frameLooks[1].tail[1]: expected a finite number"},
    {"NaNSound", [](rt::Library& l) { l.sounds["win"].notes[1] = kNaN; },
     "sound \"win\": notes[1]: expected a finite number, got NaN"},
    {"HugeFont", [](rt::Library& l) { l.symbols["bubbleH"].placements[1].text->size = 1e6; },
     "symbol \"bubbleH\": children[1].text.size: expected a number above 0 and at most 512"},
    {"LongCaption", [](rt::Library& l) { l.symbols["hint"].look.caption = std::string(70000, 'w'); },
     "symbol \"hint\": look.caption: a text of 70000 bytes; at most 65536"},
    {"SpanPastTheEnd", [](rt::Library& l) { l.symbols["level1"].placements[0].to = 5; },
     "symbol \"level1\": children[0].to: frame 5 is beyond the last frame 4"},
    {"NoFrames", [](rt::Library& l) { l.symbols["hint"].frames = 0; },
     "symbol \"hint\": frames: expected a whole"},
    {"LabelOffTheEnd", [](rt::Library& l) { l.symbols["hint"].labels["w3"] = 3; },
     "labels.w3: frame 3 is beyond"},
    {"GotoOffTheEnd", [](rt::Library& l) { l.symbols["bubbleH"].actions[1].targetFrame = 9; },
     "symbol \"bubbleH\": actions.3.gotoAndStop: frame 9 is beyond the last frame 3"},
    {"SoundsTooLong",
     [](rt::Library& l) {
         for (int i = 0; i < 4; ++i) {
             rt::SoundDef& s = l.sounds[numbered("long", i)];
             s.name = numbered("long", i);
             s.durationMs = 300000;
         }
     },
     "sounds: all sounds together last 1200900 ms; at most 900000"},
};

class ForgedPrepared : public PreparedFixture, public testing::WithParamInterface<ForgedCase> {};

TEST_P(ForgedPrepared, IsCheckedAndPassedOverForTheJson) {
    const rt::LibraryLoadResult json = rt::loadLibrary(root_, "");
    rt::Library forged = *json.library;
    GetParam().forge(forged);
    std::string why;
    ASSERT_TRUE(rt::writePreparedLibrary(forged, json.files, preparedFile_, why)) << why;
    const rt::LibraryLoadResult loaded = rt::loadLibrary(root_, preparedFile_);
    EXPECT_FALSE(loaded.prepared);
    ASSERT_TRUE(loaded.ok()) << joinLines(loaded.errors);
    EXPECT_TRUE(*loaded.library == *json.library);
    EXPECT_EQ(loaded.passedOver.find(preparedFile_ + ": "), 0u) << loaded.passedOver;
    EXPECT_NE(loaded.passedOver.find(GetParam().says), std::string::npos) << loaded.passedOver;
    EXPECT_NE(loaded.passedOver.find("; reading " + root_ + " instead"), std::string::npos)
        << loaded.passedOver;
    EXPECT_EQ(loaded.passedOver.find('\n'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, ForgedPrepared, testing::ValuesIn(kForgedCases),
                         [](const testing::TestParamInfo<ForgedCase>& info) {
                             return std::string(info.param.name);
                         });

// A prepared form that matches and passes is used, and says nothing.
TEST_F(PreparedFixture, AMatchingFormPassesItsChecksSilently) {
    const rt::LibraryLoadResult loaded = rt::loadLibrary(root_, preparedFile_);
    EXPECT_TRUE(loaded.prepared);
    EXPECT_EQ(loaded.passedOver, "");
}

// The refusal line names the prepared file and the root file once each, and each escaped once, as it is
// shown: folder names with a tab, a backslash and a terminal's escape come out as printable() gives them.
TEST(PreparedRefusal, ShowsEachNameEscapedOnce) {
    const cwtest::ScratchFolder scratch{"refusal"};
    const std::string odd = "lib\tone\\two\x1b[7m";
    fs::copy(CW_SOURCE_DIR "/tests/library/data/good", scratch / odd, fs::copy_options::recursive);
    const std::string root = (scratch / odd / "library.json").generic_string();
    const std::string preparedFile = (scratch / (odd + ".library")).generic_string();
    const rt::LibraryLoadResult json = rt::loadLibrary(root, "");
    ASSERT_TRUE(json.ok()) << joinLines(json.errors);
    rt::Library forged = *json.library;
    forged.symbols["hint"].frames = 0;
    std::string why;
    ASSERT_TRUE(rt::writePreparedLibrary(forged, json.files, preparedFile, why)) << why;
    const rt::LibraryLoadResult loaded = rt::loadLibrary(root, preparedFile);
    ASSERT_FALSE(loaded.prepared);

    const rt::ProblemHandler previous = rt::setProblemHandler(nullptr);
    testing::internal::CaptureStderr();
    rt::reportPassedOver(loaded);
    const std::string shown = testing::internal::GetCapturedStderr();
    rt::setProblemHandler(previous);
    EXPECT_EQ(shown.find("cradlewee: " + rt::printable(preparedFile) + ": symbol \"hint\": frames: "), 0u)
        << shown;
    EXPECT_TRUE(shown.ends_with("; reading " + rt::printable(root) + " instead\n")) << shown;
}

} // namespace
