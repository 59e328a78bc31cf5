#include "runtime/library/PreparedLibrary.hpp"

#include "runtime/library/LibraryDataChecks.hpp"
#include "runtime/library/LibraryFiles.hpp"
#include "runtime/library/LibraryPaths.hpp"
#include "runtime/library/PreparedFields.hpp"
#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace rt {

namespace prepared {

// One file the library was loaded from, named relative to the root file's folder.
struct Source {
    std::string name;
    std::uint64_t size = 0, hash = 0;
};
template <class IO, Is<Source> T> void fields(IO& io, T& v) {
    io(v.name, v.size, v.hash);
}

} // namespace prepared

namespace {

namespace fs = std::filesystem;
using prepared::Source;

constexpr char kMagic[8] = {'c', 'w', 'l', 'i', 'b', 'r', 'a', 'r'};
// Raised whenever the byte form changes, so that a file of an older build is never misread.
constexpr std::uint32_t kVersion = 1;
constexpr std::size_t kHeader = sizeof kMagic + sizeof kVersion + sizeof(std::uint64_t);

fs::path normalFolder(const std::string& rootFile) {
    const fs::path folder = fs::path(rootFile).parent_path();
    return (folder.empty() ? fs::path(".") : folder).lexically_normal();
}

// `path` as named from the root file's folder; empty when it lies elsewhere.
std::string insideName(const std::string& path, const fs::path& folder) {
    const fs::path rel = fs::path(path).lexically_normal().lexically_relative(folder);
    return rel.empty() || *rel.begin() == ".." ? std::string() : rel.generic_string();
}

// FNV-1a over eight bytes at a step: each step is a bijection of the state, so a change in any one
// word always changes the result. Fed in pieces, each but the last a whole number of words, so that a
// file is hashed as it is read.
class ContentHash {
public:
    explicit ContentHash(std::uint64_t size) : h_(0xcbf29ce484222325ull ^ size) {}

    void add(std::string_view bytes) {
        const char* p = bytes.data();
        std::size_t n = bytes.size();
        for (; n >= 32; n -= 32, p += 32) // four words a turn: the same steps, less looping
            h_ = step(step(step(step(h_, p), p + 8), p + 16), p + 24);
        for (; n >= 8; n -= 8, p += 8)
            h_ = step(h_, p);
        for (; n > 0; --n, ++p)
            h_ = (h_ ^ static_cast<unsigned char>(*p)) * kPrime;
    }
    std::uint64_t value() const { return h_ ^ (h_ >> 32); }

private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;

    static std::uint64_t step(std::uint64_t h, const char* p) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        h = (h ^ word) * kPrime;
        return h ^ (h >> 29);
    }

    std::uint64_t h_;
};

// Whether the file still has `size` bytes of hash `hash`: hashed through one buffer as it is read, never
// held whole. A file the loader could not read does not match.
bool fileUnchanged(const std::string& path, std::uint64_t size, std::uint64_t hash) {
    RegularFile in;
    if (!openLibraryFile(path, in).empty() || in.size() != size) return false;
    ContentHash content(size);
    char piece[1 << 16]; // a whole number of words
    for (std::uint64_t left = size; left > 0;) {
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, sizeof piece));
        std::size_t got = 0;
        if (!in.read(piece, n, got) || got != n) return false;
        content.add({piece, n});
        left -= n;
    }
    return content.value() == hash;
}

// The files the prepared form was made from, each still as it was and still inside the folder.
bool sourcesUnchanged(const std::vector<Source>& sources, const std::string& rootFile,
                      const FolderNames& names) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::string path = rootFile, why;
        if (i > 0 && !names.resolve(sources[i].name, path, why)) return false;
        if (!fileUnchanged(path, sources[i].size, sources[i].hash)) return false;
        if (!seen.insert(libraryFileKey(path)).second) return false;
    }
    return !sources.empty();
}

// PNG frames are stored as named from the folder and found again there, where they must still be.
bool findPngFrames(Library& library, const FolderNames& names) {
    bool found = true;
    forEachLook(library, [&](Look& look) {
        for (std::string& png : look.pngFrames) {
            std::string path, why;
            std::error_code ec;
            found = found && names.resolve(png, path, why) && fs::is_regular_file(path, ec);
            png = path;
        }
    });
    return found;
}

} // namespace

std::uint64_t contentHash(std::string_view bytes) {
    ContentHash hash(bytes.size());
    hash.add(bytes);
    return hash.value();
}

std::string preparedLibraryFile(const std::string& rootFile) {
#ifdef CW_PREPARED_DIR
    std::error_code ec;
    const std::string folder =
        fs::absolute(rootFile, ec).lexically_normal().parent_path().filename().string();
    if (!ec && !folder.empty()) return std::string(CW_PREPARED_DIR) + "/" + folder + ".library";
#endif
    return {};
}

bool writePreparedLibrary(const Library& library, const std::vector<std::string>& files,
                          const std::string& preparedFile, std::string& why) {
    const fs::path folder = normalFolder(files.empty() ? library.file : files.front());
    std::vector<Source> sources;
    for (const std::string& file : files) {
        std::string text;
        if (std::string unread = readLibraryFile(file, text); !unread.empty()) {
            why = file + ": " + unread;
            return false;
        }
        sources.push_back({insideName(file, folder), text.size(), contentHash(text)});
        if (sources.back().name.empty()) {
            why = file + " lies outside " + folder.generic_string();
            return false;
        }
    }
    Library stored = library;
    bool inside = true;
    forEachLook(stored, [&](Look& look) {
        for (std::string& png : look.pngFrames)
            inside = inside && !(png = insideName(png, folder)).empty();
    });
    if (!inside) {
        why = "a PNG frame lies outside " + folder.generic_string();
        return false;
    }
    prepared::Writer payload;
    payload(sources, stored);
    prepared::Writer header;
    header.raw(kMagic, sizeof kMagic);
    header(kVersion, contentHash(payload.bytes()));

    // Written aside and renamed into place, so that a reader never sees half a file.
    std::error_code ec;
    fs::create_directories(fs::path(preparedFile).parent_path(), ec);
    const std::string aside = preparedFile + ".part";
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        out << header.bytes() << payload.bytes();
        if (!out.flush()) {
            why = "cannot write " + aside;
            return false;
        }
    }
    fs::rename(aside, preparedFile, ec);
    if (ec) why = "cannot write " + preparedFile + ": " + ec.message();
    return !ec;
}

LibraryPtr readPreparedLibrary(const std::string& preparedFile, const std::string& rootFile,
                               std::string* refused) {
    // Into bytes of its own rather than a string, which would set every byte to zero before the read.
    RegularFile in;
    if (preparedFile.empty() || !openLibraryFile(preparedFile, in).empty() || in.size() < kHeader)
        return nullptr;
    const std::size_t size = in.size();
    const auto buffer = std::make_unique_for_overwrite<char[]>(size);
    std::size_t got = 0;
    if (!in.read(buffer.get(), size, got) || got != size) return nullptr;
    const std::string_view bytes(buffer.get(), size);
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return nullptr;
    prepared::Reader header(std::string_view(bytes).substr(sizeof kMagic, kHeader - sizeof kMagic));
    std::uint32_t version = 0;
    std::uint64_t hash = 0;
    header(version, hash);
    const std::string_view payload = std::string_view(bytes).substr(kHeader);
    if (version != kVersion || contentHash(payload) != hash) return nullptr;
    try {
        prepared::Reader reader(payload);
        std::vector<Source> sources;
        Library library;
        reader(sources, library);
        // Every file is named from the root file's folder, and none may leave it.
        const fs::path folder = fs::path(rootFile).parent_path();
        const FolderNames names({folder, folder});
        if (!reader.atEnd() || !sourcesUnchanged(sources, rootFile, names)) return nullptr;
        // The PNG frames first: the checks read their headers to bound what they decode to.
        if (!findPngFrames(library, names)) return nullptr;
        std::vector<std::string> errors;
        checkLibraryData(library, preparedFile, errors);
        if (!errors.empty()) {
            if (refused)
                *refused =
                    errors.front() +
                    (errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "") +
                    "; reading " + printable(rootFile) + " instead"; // escaped as the error's names are
            return nullptr;
        }
        for (auto& [name, symbol] : library.symbols)
            symbol.indexLabels();
        library.file = rootFile;
        library.prepared = true;
        return std::make_shared<const Library>(std::move(library));
    } catch (const std::exception&) {
        return nullptr; // damaged past what the hash caught, or out of memory: the JSON decides
    }
}

} // namespace rt
