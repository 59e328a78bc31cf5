#include "runtime/library/LibraryJson.hpp"

#include <set>

namespace rt {

namespace {

// Tracks the key path during parsing to name the object that repeats a key.
class DuplicateKeys {
  public:
    explicit DuplicateKeys(const LibraryWhere& file) : file_(file) {}

    void event(Json::parse_event_t e, const Json& parsed) {
        switch (e) {
        case Json::parse_event_t::object_start:
        case Json::parse_event_t::array_start:
            open(e == Json::parse_event_t::array_start);
            break;
        case Json::parse_event_t::object_end:
        case Json::parse_event_t::array_end:
            if (!stack_.empty()) stack_.pop_back();
            if (!path_.empty()) path_.pop_back();
            break;
        case Json::parse_event_t::key:
            key(parsed.get<std::string>());
            break;
        case Json::parse_event_t::value:
            if (!stack_.empty() && stack_.back().array) ++stack_.back().index;
            break;
        }
    }

  private:
    struct Level {
        bool array = false;
        std::size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    void open(bool array) {
        if (!stack_.empty()) {
            Level& parent = stack_.back();
            path_.push_back(parent.array ? Step{{}, parent.index++} : Step{parent.key, std::nullopt});
        } else {
            path_.push_back({});
        }
        stack_.push_back({array, 0, {}, {}});
    }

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
        // The root's step is empty; a symbol or sound entry becomes the scope of the message.
        LibraryWhere w = named ? file_.scope(kind, path_[2].key) : file_;
        for (std::size_t i = named ? 3 : 1; i < path_.size(); ++i)
            w = path_[i].index ? w.at(*path_[i].index) : w.at(path_[i].key);
        w.error("duplicate key " + quote(k));
    }

    struct Step {
        std::string key;
        std::optional<std::size_t> index;
    };

    const LibraryWhere& file_;
    std::vector<Level> stack_;
    std::vector<Step> path_; // how each open container is reached from its parent
};

} // namespace

std::optional<Json> parseLibraryJson(const std::string& text, const LibraryWhere& file) {
    DuplicateKeys duplicates(file);
    Json::parser_callback_t callback = [&duplicates](int, Json::parse_event_t e, Json& parsed) {
        duplicates.event(e, parsed);
        return true;
    };
    try {
        return Json::parse(text, callback, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 5: ..." without the tag.
        std::string what = e.what();
        const std::size_t tag = what.find("] ");
        file.error("bad JSON: " + (tag == std::string::npos ? what : what.substr(tag + 2)));
        return std::nullopt;
    }
}

} // namespace rt
