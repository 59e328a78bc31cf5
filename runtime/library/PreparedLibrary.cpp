#include "runtime/library/PreparedLibrary.hpp"

#include "runtime/library/LibraryDataChecks.hpp"
#include "runtime/library/LibraryFiles.hpp"
#include "runtime/library/LibraryPaths.hpp"
#include "runtime/library/PreparedFields.hpp"

#include <cstring>
#include <filesystem>
#include <fstream>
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

template <class Visit> void forEachLook(Library& library, Visit visit) {
    for (auto& [name, symbol] : library.symbols) {
        visit(symbol.look);
        for (FrameLook& frameLook : symbol.frameLooks)
            visit(frameLook.look);
    }
}

// The files the prepared form was made from, each still as it was and still inside the folder.
bool sourcesUnchanged(const std::vector<Source>& sources, const std::string& rootFile) {
    const fs::path folder = fs::path(rootFile).parent_path();
    std::set<std::string> seen;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        std::string path = rootFile, why, text;
        if (i > 0 && !resolveInsideFolder({folder, folder}, sources[i].name, path, why)) return false;
        if (!readLibraryFile(path, text).empty()) return false;
        if (text.size() != sources[i].size || contentHash(text) != sources[i].hash) return false;
        if (!seen.insert(libraryFileKey(path)).second) return false;
    }
    return !sources.empty();
}

// PNG frames are stored as named from the folder and found again there, where they must still be.
bool findPngFrames(Library& library, const std::string& rootFile) {
    const fs::path folder = fs::path(rootFile).parent_path();
    bool found = true;
    forEachLook(library, [&](Look& look) {
        for (std::string& png : look.pngFrames) {
            std::string path, why;
            std::error_code ec;
            found = found && resolveInsideFolder({folder, folder}, png, path, why) &&
                    fs::is_regular_file(path, ec);
            png = path;
        }
    });
    return found;
}

} // namespace

std::uint64_t contentHash(std::string_view bytes) {
    // FNV-1a over eight bytes at a step: each step is a bijection of the state, so a change in any one
    // word always changes the result.
    constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t h = 0xcbf29ce484222325ull ^ bytes.size();
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * kPrime;
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * kPrime;
    return h ^ (h >> 32);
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
    std::string bytes;
    if (preparedFile.empty() || !readLibraryFile(preparedFile, bytes).empty() || bytes.size() < kHeader)
        return nullptr;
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
        if (!reader.atEnd() || !sourcesUnchanged(sources, rootFile)) return nullptr;
        std::vector<std::string> errors;
        checkLibraryData(library, preparedFile, errors);
        if (!errors.empty()) {
            if (refused)
                *refused =
                    errors.front() +
                    (errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "") +
                    "; reading " + rootFile + " instead";
            return nullptr;
        }
        if (!findPngFrames(library, rootFile)) return nullptr;
        for (auto& [name, symbol] : library.symbols)
            symbol.indexLabels();
        library.file = rootFile;
        return std::make_shared<const Library>(std::move(library));
    } catch (const std::exception&) {
        return nullptr; // damaged past what the hash caught, or out of memory: the JSON decides
    }
}

} // namespace rt
