#pragma once
// A bounded cache of rasters: clip looks by (look, scale bucket, PNG frame), text by its content and style,
// decoded PNG files by path. The three kinds share one budget of entries and bytes; when it is outgrown,
// the least recently used entries go first, whatever their kind.

#include "render/Raster.hpp"
#include "render/TextStyle.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace rt {

// What the cache may hold, over all its kinds together: looks, texts and PNG files share one budget. The
// bytes decide; the count is set well above a library's fixed captions (Festoria's number about a
// thousand, each a few kilobytes), so captions prepared ahead never push out by their number the looks a
// screen is about to show again.
struct CacheLimits {
    std::size_t entries = 4096;
    std::size_t bytes = std::size_t(24) << 20;
};

// One map with a use stamp per entry. Key lookups may use any type the hash and equality accept. It keeps
// no limits of its own: the cache that holds it trims all its maps against one budget.
template <class Key, class Value, class Hash, class Eq = std::equal_to<>> class LruMap {
public:
    // The cached value for `key`, made by `make()` when absent; `made` tells which.
    template <class K, class Make> Value& get(const K& key, std::uint64_t now, Make&& make, bool& made) {
        auto it = map_.find(key);
        if (it != map_.end()) {
            ++hits_;
            it->second.used = now;
            made = false;
            return it->second.value;
        }
        ++misses_;
        it = map_.emplace(Key(key), Slot{make(), now}).first;
        bytes_ += it->second.value.bytes();
        made = true;
        return it->second.value;
    }
    // The cached value for `key`, or null; a find is not counted as a hit or a miss.
    template <class K> Value* find(const K& key, std::uint64_t now) {
        auto it = map_.find(key);
        if (it == map_.end()) return nullptr;
        it->second.used = now;
        return &it->second.value;
    }
    // Whether `key` is held, without counting it as used.
    template <class K> const Value* peek(const K& key) const {
        auto it = map_.find(key);
        return it == map_.end() ? nullptr : &it->second.value;
    }
    template <class K> void erase(const K& key) {
        auto it = map_.find(key);
        if (it == map_.end()) return;
        bytes_ -= it->second.value.bytes();
        map_.erase(it);
    }
    // Calls `visit(used, bytes, key, value)` for every entry.
    template <class Visit> void each(Visit&& visit) const {
        for (const auto& [key, slot] : map_)
            visit(slot.used, slot.value.bytes(), key, slot.value);
    }

    std::size_t size() const { return map_.size(); }
    std::size_t bytes() const { return bytes_; }
    std::uint64_t hits() const { return hits_; }
    std::uint64_t misses() const { return misses_; }
    void clear() {
        map_.clear();
        bytes_ = 0;
    }

private:
    struct Slot {
        Value value;
        std::uint64_t used;
    };

    std::unordered_map<Key, Slot, Hash, Eq> map_;
    std::size_t bytes_ = 0;
    std::uint64_t hits_ = 0, misses_ = 0;
};

struct LookKey {
    const Look* look = nullptr;
    int bucket = 0;
    int pngFrame = 0; // 1-based entry of pngFrames, 0 without PNG art
    bool operator==(const LookKey&) const = default;
};
struct LookKeyHash {
    std::size_t operator()(const LookKey& k) const {
        return std::hash<const void*>()(k.look) ^ (std::size_t(k.bucket + 64) << 1) ^
               (std::size_t(k.pngFrame) << 8);
    }
};

struct TextKeyView {
    std::string_view text;
    TextStyle style;
};
struct TextKey {
    std::string text;
    TextStyle style;
    explicit TextKey(const TextKeyView& v) : text(v.text), style(v.style) {}
};
struct TextKeyHash {
    using is_transparent = void;
    std::size_t operator()(const TextKey& k) const { return (*this)(TextKeyView{k.text, k.style}); }
    std::size_t operator()(const TextKeyView& k) const;
};
struct TextKeyEq {
    using is_transparent = void;
    template <class A, class B> bool operator()(const A& a, const B& b) const {
        return a.style == b.style && std::string_view(a.text) == std::string_view(b.text);
    }
};

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

class RasterCache {
public:
    explicit RasterCache(CacheLimits limits = {}) : limits_(limits) {}

    // Advances the use clock: one step per rendered frame.
    void nextFrame() { ++now_; }

    // The raster of `look` (owned by `owner`) at a scale bucket, made by `make()` when absent or stale.
    template <class Make>
    const Raster& look(const Look* look, const LibraryPtr& owner, int bucket, int pngFrame, Make&& make) {
        const LookKey key{look, bucket, pngFrame};
        bool made = false;
        Raster* r = &looks_.get(
            key, now_, [&] { return withOwner(make(), owner); }, made);
        if (!sameOwner(r->owner, owner)) {
            looks_.erase(key);
            r = &looks_.get(
                key, now_, [&] { return withOwner(make(), owner); }, made);
        }
        if (made) trim(r);
        return *r;
    }
    // Whether `look`'s raster at the bucket is cached and current, without making it.
    bool hasLook(const Look* look, const LibraryPtr& owner, int bucket, int pngFrame) {
        const Raster* r = looks_.find(LookKey{look, bucket, pngFrame}, now_);
        return r && sameOwner(r->owner, owner);
    }
    // The same, without marking it used: asking ahead keeps nothing longer in the cache.
    bool holdsLook(const Look* look, const LibraryPtr& owner, int bucket) const {
        const Raster* r = looks_.peek(LookKey{look, bucket, 0});
        return r && sameOwner(r->owner, owner);
    }
    bool holdsText(const TextKeyView& key) const { return texts_.peek(key) != nullptr; }
    bool hasText(const TextKeyView& key) { return texts_.find(key, now_) != nullptr; }
    template <class Make> const Raster& text(const TextKeyView& key, Make&& make) {
        bool made = false;
        Raster& r = texts_.get(key, now_, std::forward<Make>(make), made);
        if (made) trim(&r);
        return r;
    }
    template <class Make> const Surface& image(const std::string& path, Make&& make) {
        bool made = false;
        Surface& s = images_.get(std::string_view(path), now_, std::forward<Make>(make), made);
        if (made) trim(&s);
        return s;
    }

    std::size_t entries() const { return looks_.size() + texts_.size() + images_.size(); }
    std::size_t bytes() const { return looks_.bytes() + texts_.bytes() + images_.bytes(); }
    // Rasters made so far (cache misses), over every kind.
    std::uint64_t made() const { return looks_.misses() + texts_.misses() + images_.misses(); }
    const CacheLimits& limits() const { return limits_; }
    // The looks of `library` go last when the budget is outgrown, after every other entry.
    void keepLongest(const LibraryPtr& library) { keptLongest_ = library; }
    void clear() {
        looks_.clear();
        texts_.clear();
        images_.clear();
    }

private:
    static Raster withOwner(Raster r, const LibraryPtr& owner) {
        r.owner = owner;
        return r;
    }
    template <class B> static bool sameOwner(const std::weak_ptr<const void>& a, const B& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }
    // Past the budget, drops the least recently used entries of every kind (never `keep`, just made)
    // down to fifteen sixteenths of it, so trimming happens once per many insertions.
    void trim(const void* keep);

    CacheLimits limits_;
    std::weak_ptr<const void> keptLongest_;
    std::uint64_t now_ = 0;
    LruMap<LookKey, Raster, LookKeyHash> looks_;
    LruMap<TextKey, Raster, TextKeyHash, TextKeyEq> texts_;
    LruMap<std::string, Surface, StringHash> images_;
};

} // namespace rt
