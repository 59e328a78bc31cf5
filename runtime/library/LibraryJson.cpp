#include "runtime/library/LibraryJson.hpp"

#include "runtime/library/LibraryLimits.hpp"
#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <type_traits>

#include <set>

namespace rt {

namespace {

// Tracks the key path during parsing to name the object that repeats a key.
class DuplicateKeys {
public:
    explicit DuplicateKeys(const LibraryWhere& file) : file_(file) {}

    void open(bool array) {
        if (!stack_.empty()) {
            Level& parent = stack_.back();
            path_.push_back(parent.array ? Step{{}, parent.index++} : Step{parent.key, std::nullopt});
        } else {
            path_.push_back({});
        }
        stack_.push_back({array, 0, {}, {}});
    }
    void close() {
        if (!stack_.empty()) stack_.pop_back();
        if (!path_.empty()) path_.pop_back();
    }
    void value() {
        if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
    }
    std::size_t depth() const { return stack_.size(); }

    void key(const std::string& k) {
        Level& level = stack_.back();
        level.key = k;
        if (level.keys.insert(k).second) return;
        const bool named =
            path_.size() >= 2 && !path_[1].index && (path_[1].key == "symbols" || path_[1].key == "sounds");
        const char* kind = named && path_[1].key == "symbols" ? "symbol" : "sound";
        if (named && path_.size() == 2) {
            file_.scope(kind, k).error("defined twice in this file");
            return;
        }
        where(false).error("duplicate key " + quote(k));
    }

    // The container being read, or with `value` the value being read in it (its key or index).
    LibraryWhere where(bool value) const {
        std::vector<Step> path = path_;
        if (value && !stack_.empty()) {
            const Level& level = stack_.back();
            path.push_back(level.array ? Step{{}, level.index} : Step{level.key, std::nullopt});
        }
        // The root's step is empty; a symbol or sound entry becomes the scope of the message.
        const bool named =
            path.size() >= 3 && !path[1].index && (path[1].key == "symbols" || path[1].key == "sounds");
        LibraryWhere w =
            named ? file_.scope(path[1].key == "symbols" ? "symbol" : "sound", path[2].key) : file_;
        for (std::size_t i = named ? 3 : 1; i < path.size(); ++i)
            w = path[i].index ? w.at(*path[i].index) : w.at(path[i].key);
        return w;
    }

private:
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };
    struct Step {
        std::string key;
        std::optional<std::size_t> index;
    };

    const LibraryWhere& file_;
    std::vector<Level> stack_;
    std::vector<Step> path_; // how each open container is reached from its parent
};

// Builds the document through the library's own DOM builder while watching keys and depth. A parser
// callback would do the same, but the library's callback parser rescans an object's members after
// each nested value, which makes a large object quadratic to load.
class LibrarySax {
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

public:
    LibrarySax(Json& root, const std::string& text, const LibraryWhere& file)
        : dom_(root, true), keys_(file), text_(text), file_(file) {}

    bool null() { return value(dom_.null()); }
    bool boolean(bool v) { return value(dom_.boolean(v)); }
    bool number_integer(Json::number_integer_t v) { return value(dom_.number_integer(v)); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(dom_.number_unsigned(v)); }
    bool number_float(Json::number_float_t v, const Json::string_t& s) {
        return value(dom_.number_float(v, s));
    }
    bool string(Json::string_t& v) { return value(dom_.string(v)); }
    bool binary(Json::binary_t& v) { return value(dom_.binary(v)); }
    bool start_object(std::size_t n) { return open(false) && dom_.start_object(n); }
    bool key(Json::string_t& k) {
        keys_.key(k);
        return dom_.key(k);
    }
    bool end_object() {
        keys_.close();
        return dom_.end_object();
    }
    bool start_array(std::size_t n) { return open(true) && dom_.start_array(n); }
    bool end_array() {
        keys_.close();
        return dom_.end_array();
    }
    template <class Exception>
    bool parse_error(std::size_t at, const std::string& token, const Exception& e) {
        // A number too large for a double: said in this loader's words, of the field that holds it.
        if constexpr (std::is_same_v<Exception, nlohmann::detail::out_of_range>) {
            keys_.where(true).error("the number " + printable(token.substr(0, 40)) + " on line " +
                                    std::to_string(lineOf(at)) + " is out of range");
            return false;
        }
        // NaN or an infinity, which JSON cannot hold, written where a value belongs.
        const std::string word = wordBefore(at);
        if (isNotFinite(word)) {
            keys_.where(true).error("expected a finite number, got " + printable(word) + " on line " +
                                    std::to_string(lineOf(at)));
            return false;
        }
        return dom_.parse_error(at, token, e);
    }

    bool tooDeep() const { return tooDeep_; }

private:
    bool value(bool ok) {
        keys_.value();
        return ok;
    }
    bool open(bool array) {
        if (keys_.depth() >= limits::kJsonDepth) {
            file_.error("objects and arrays nested deeper than " + std::to_string(limits::kJsonDepth));
            tooDeep_ = true;
            return false;
        }
        keys_.open(array);
        return true;
    }

    // The sign and letters around where the parser stopped (`at`, just past what it read): a spelling
    // of a number that JSON has no word for.
    std::string wordBefore(std::size_t at) const {
        auto letter = [&](std::size_t i) { return std::isalpha(static_cast<unsigned char>(text_[i])) != 0; };
        std::size_t start = std::min(at, text_.size()), end = start;
        while (start > 0 && at - start < 12 && letter(start - 1))
            --start;
        if (start > 0 && (text_[start - 1] == '-' || text_[start - 1] == '+')) --start;
        while (end < text_.size() && end - start < 12 && letter(end))
            ++end;
        return text_.substr(start, end - start);
    }
    static bool isNotFinite(std::string word) {
        if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
        for (char& c : word)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return word == "nan" || word == "inf" || word == "infinity";
    }

    std::size_t lineOf(std::size_t at) const {
        const std::string_view before = std::string_view(text_).substr(0, std::min(at, text_.size()));
        return 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    }

    Dom dom_;
    DuplicateKeys keys_;
    const std::string& text_;
    const LibraryWhere& file_;
    bool tooDeep_ = false;
};

} // namespace

std::optional<Json> parseLibraryJson(const std::string& text, const LibraryWhere& file) {
    Json root;
    LibrarySax sax(root, text, file);
    try {
        const bool ok = Json::sax_parse(text, &sax, Json::input_format_t::json, /*strict=*/true,
                                        /*ignore_comments=*/true);
        if (!ok) return std::nullopt;
        return root;
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        // The parser's words quote the bytes it stopped at as they were.
        file.error("bad JSON: " + printable(tag == std::string::npos ? what : what.substr(tag + 2)));
        return std::nullopt;
    }
}

} // namespace rt
