/*
 * Turns a root JSON file and its includes into one immutable library, or into error lines and no
 * library. A load tries the prepared form first; otherwise a builder parses one file at a time,
 * merges its symbols and sounds into shared maps and stacks its includes until none is left.
 * Errors gather in one list on the way, so a single run can report many, and the checks over the
 * whole library come last. The check of names used by code works on a finished library, apart from
 * the builder.
 */
#include "runtime/library/LibraryLoader.hpp"

#include "runtime/library/LibraryChecks.hpp"
#include "runtime/library/LibraryFiles.hpp"
#include "runtime/library/LibraryJson.hpp"
#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/LibraryPaths.hpp"
#include "runtime/library/PreparedLibrary.hpp"
#include "runtime/library/PrintableText.hpp"
#include "runtime/library/SoundReader.hpp"
#include "runtime/library/SymbolReader.hpp"

#include <filesystem>
#include <set>

namespace rt {

namespace {

namespace fs = std::filesystem;

// Merges a root file and its includes into one library.
class LibraryBuilder {
public:
    // The root's folder is fixed here and bounds the names in every included file, however deep;
    // only the base folder changes from file to file.
    explicit LibraryBuilder(const std::string& rootFile) : folder_(fs::path(rootFile).parent_path()) {
        library_.file = rootFile;
    }

    // The root file, then its includes depth first in the order they are named, without recursion.
    void addRoot(const std::string& text, const std::string& file) {
        // The root goes first because its module name is what the included files are compared
        // with.
        addText(text, file, true, 0);
        // If the root includes a and b, and a includes c, the order is a, c, b: the includes of a
        // land on top of b.
        while (!pending_.empty()) {
            // Moved out before it is opened, since opening can push more includes and reallocate
            // the vector under a reference.
            Include next = std::move(pending_.back());
            pending_.pop_back();
            open(next);
        }
    }

    // Takes the place of addRoot when the root cannot be read; clearing `complete_` keeps finish()
    // from checking references in a library that has no content.
    void unreadable(const std::string& file, const std::string& why) {
        errors_.push_back(printable(file) + ": " + why);
        complete_ = false;
    }

    // The last call on a builder: library, errors and file list are moved out of it.
    LibraryLoadResult finish() {
        // References into a file that failed to parse would only repeat that failure.
        if (complete_)
            checkSymbolReferences(
                library_,
                [this](const std::string& symbol) -> const std::string& { return symbolFile_.at(symbol); },
                errors_);
        // Both totals also run on an incomplete library, over what was read, and must come before
        // the test for errors because they can add some.
        checkSoundTotal(library_, library_.file, errors_);
        checkPngTotal(library_, library_.file, errors_);
        LibraryLoadResult result;
        // One error in any file withholds the whole library.
        if (errors_.empty()) result.library = std::make_shared<const Library>(std::move(library_));
        result.errors = std::move(errors_);
        result.files = std::move(files_);
        return result;
    }

private:
    struct Include {
        // Kept as JSON, so that a name of the wrong type is reported when its turn comes, at the
        // field `where` points to.
        Json name;
        LibraryWhere where;
        std::size_t depth; // of the file that names it
    };

    void addText(const std::string& text, const std::string& file, bool root, std::size_t depth) {
        // Registered before parsing, so a file that includes itself, or is included again further
        // down, is found here and not opened a second time.
        included_.insert(libraryFileKey(file));
        files_.push_back(file);
        const LibraryWhere w(file, errors_);
        std::optional<Json> doc = parseLibraryJson(text, w);
        if (doc)
            addDocument(*doc, w, root, depth);
        else
            complete_ = false;
    }

    void addDocument(const Json& doc, const LibraryWhere& w, bool root, std::size_t depth) {
        JsonFields f(doc, w, {"module", "include", "symbols", "sounds"});
        if (!f.ok()) return;
        // The root has to name a module; an included file that names one has to repeat the root's.
        std::string module;
        if (root && !f.get("module"))
            w.at("module").error("missing");
        else if (root && f.string("module", library_.module) && library_.module.empty())
            w.at("module").error("empty module name");
        else if (!root && f.string("module", module) && module != library_.module)
            w.at("module").error(quote(module) + " differs from " + quote(library_.module) + " of " +
                                 library_.file);
        // Names in this file start from its own folder but stay bounded by the root's.
        const LibraryFolder files{folder_, fs::path(w.file()).parent_path()};
        if (const Json* symbols = f.get("symbols")) {
            addNamed(*symbols, f.where("symbols"), w, "symbol", symbolFile_,
                     [&](auto& name, auto& v, auto& at) {
                         library_.symbols[name] = readSymbol(name, v, at, files);
                     });
        }
        if (const Json* sounds = f.get("sounds")) {
            addNamed(*sounds, f.where("sounds"), w, "sound", soundFile_,
                     [&](auto& name, auto& v, auto& at) { library_.sounds[name] = readSound(name, v, at); });
        }
        if (const Json* include = f.get("include")) {
            std::vector<Include> named;
            if (include->is_string())
                named.push_back({*include, f.where("include"), depth});
            else if (!include->is_array())
                f.where("include").error("expected a file name or an array of them, got " +
                                         describe(*include));
            // The array test is part of the condition because a JSON string also reports a size of
            // 1, and indexing it would throw.
            for (std::size_t i = 0; include->is_array() && i < include->size(); ++i)
                named.push_back({(*include)[i], f.where("include").at(i), depth});
            // Last named on top, so that the first is opened first.
            pending_.insert(pending_.end(), std::make_move_iterator(named.rbegin()),
                            std::make_move_iterator(named.rend()));
        }
    }

    // Symbols or sounds: one definition per name across all files.
    template <class Read>
    void addNamed(const Json& entries, const LibraryWhere& at, const LibraryWhere& file, const char* kind,
                  std::map<std::string, std::string>& fileOf, Read read) {
        if (!entries.is_object()) {
            at.error("expected an object (name -> " + std::string(kind) + "), got " + describe(entries));
            return;
        }
        for (const auto& [name, value] : entries.items()) {
            const LibraryWhere w = file.scope(kind, name);
            if (name.empty()) {
                at.error("a " + std::string(kind) + " needs a name");
                continue;
            }
            // The first file read that defines a name keeps it; a later one gets the error and its
            // value is not read. The name is recorded before reading, so the lookup by symbol in
            // finish() finds a file for each stored symbol.
            auto [it, fresh] = fileOf.emplace(name, file.file());
            if (!fresh) {
                w.error("already defined in " + it->second);
                continue;
            }
            read(name, value, w);
        }
    }

    void open(const Include& include) {
        const LibraryWhere& w = include.where;
        std::string name;
        if (!readString(include.name, w, name)) return;
        // The root has depth 0. With a limit of 16, a file at depth 15 may still include another,
        // while one at depth 16 may not.
        if (include.depth + 1 > limits::kIncludeDepth) {
            w.error("includes nested deeper than " + std::to_string(limits::kIncludeDepth) + " files");
            complete_ = false;
            return;
        }
        // Counts distinct files, the root among them: with 511 registered one more may be opened,
        // with 512 none. This comes before the repeat test, so at the limit a repeated name gets
        // this message too.
        if (included_.size() >= limits::kFiles) {
            w.error("more than " + std::to_string(limits::kFiles) + " files in one library");
            complete_ = false;
            return;
        }
        std::string path, why;
        if (!resolveInsideFolder({folder_, fs::path(w.file()).parent_path()}, name, path, why)) {
            w.error(why);
            complete_ = false;
            return;
        }
        std::string text;
        // A repeat is an error but leaves `complete_` alone: the file was already taken in, so
        // references into it can still be checked.
        if (included_.count(libraryFileKey(path))) {
            w.error(quote(name) + " is already part of this library");
        } else if (std::string unread = readLibraryFile(path, text); !unread.empty()) {
            // Depends on the exact words readLibraryFile returns; changing them there changes
            // which message is built here.
            w.error(unread == "cannot read the file" ? "cannot read " + quote(path)
                                                     : quote(path) + ": " + unread);
            complete_ = false;
        } else {
            addText(text, path, false, include.depth + 1);
        }
    }

    Library library_;
    std::vector<std::string> errors_;
    std::map<std::string, std::string> symbolFile_, soundFile_; // name -> file that defines it
    // Holds libraryFileKey spellings, not the paths as listed in `files_`, so two routes to one
    // file match.
    std::set<std::string> included_;
    std::vector<std::string> files_; // read, in that order
    std::vector<Include> pending_;   // named, not yet opened; the next is at the back
    fs::path folder_;                // the root file's folder: every file the library names lies inside it
    bool complete_ = true;           // every file was read and parsed
};

LibraryLoadResult failed(std::string line) {
    LibraryLoadResult result;
    result.errors.push_back(std::move(line));
    return result;
}

// Whatever `load` throws, such as a failed allocation or a filesystem error, ends here as a single
// error line without a library.
template <class Load> LibraryLoadResult guarded(const std::string& file, Load load) {
    try {
        return load();
    } catch (const std::exception& e) {
        return failed(printable(file + ": cannot load: " + e.what()));
    } catch (...) {
        return failed(printable(file) + ": cannot load");
    }
}

} // namespace

LibraryLoadResult loadLibrary(const std::string& path) {
    return loadLibrary(path, preparedLibraryFile(path));
}

LibraryLoadResult loadLibrary(const std::string& path, const std::string& preparedFile) {
    return guarded(path, [&] {
        LibraryLoadResult result;
        std::string passedOver;
        // A prepared library returns at once, with no errors and no files listed.
        if ((result.library = readPreparedLibrary(preparedFile, path, &passedOver))) {
            result.prepared = true;
            return result;
        }
        LibraryBuilder builder(path);
        std::string text;
        if (std::string why = readLibraryFile(path, text); why.empty())
            builder.addRoot(text, path);
        else
            builder.unreadable(path, why);
        result = builder.finish();
        // Set after finish(), whose fresh result replaces the whole object.
        result.passedOver = std::move(passedOver);
        return result;
    });
}

LibraryLoadResult loadLibraryFromString(const std::string& text, const std::string& fileName) {
    return guarded(fileName, [&] {
        LibraryBuilder builder(fileName);
        builder.addRoot(text, fileName);
        return builder.finish();
    });
}

std::vector<std::string> checkNames(const Library& library, const std::string& symbol,
                                    const std::vector<std::string>& childPaths,
                                    const std::vector<std::string>& labels) {
    std::vector<std::string> missing;
    const LibraryWhere w = LibraryWhere(library.file, missing).scope("symbol", symbol);
    const Symbol* root = library.symbol(symbol);
    if (!root) {
        w.error("no such symbol");
        return missing;
    }
    for (const std::string& path : childPaths) {
        // All symbols the path may have reached so far. If two placements named "door" hold
        // different symbols, both are kept, and "door.knob" passes when either has a knob.
        std::set<const Symbol*> holders{root};
        std::string reached;
        // For "a.b" the steps start at 0 and 2, then 4 ends the loop. With <= an empty path or a
        // trailing dot still gives one empty step, which is looked up like any other name.
        for (std::size_t start = 0; start <= path.size();) {
            const std::size_t dot = std::min(path.find('.', start), path.size());
            const std::string step = path.substr(start, dot - start);
            std::set<const Symbol*> next;
            std::vector<std::string> names;
            bool found = false;
            for (const Symbol* holder : holders) {
                for (const Placement& p : holder->placements) {
                    names.push_back(p.name);
                    if (p.name != step) continue;
                    found = true;
                    // A placement whose symbol is not in the library still counts as found, but
                    // adds nothing to search, so a further step below it alone is reported
                    // missing.
                    if (const Symbol* s = library.symbol(p.symbol)) next.insert(s);
                }
            }
            // Stops at the first missing step, so a path gives at most one line. `where` is added
            // only past the first step, where the whole path alone would not show which part
            // failed.
            if (!found) {
                std::string where =
                    reached.empty() ? "" : ": " + quote(reached) + " has no child " + quote(step);
                w.error("no child " + quote(path) + where + didYouMean(step, names));
                break;
            }
            reached += (reached.empty() ? "" : ".") + step;
            holders = std::move(next);
            start = dot + 1;
        }
    }
    std::vector<std::string> known;
    for (const auto& [label, frame] : root->labels)
        known.push_back(label);
    // Labels are looked up on the root symbol alone, not on its children.
    for (const std::string& label : labels)
        if (!root->labels.count(label)) w.error("no label " + quote(label) + didYouMean(label, known));
    return missing;
}

} // namespace rt
