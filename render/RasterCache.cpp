/*
 * Hashes text keys for lookup and drops entries when the cache outgrows its budget. Insertions
 * call the trim with the raster just made, so the reference they return survives it; one returned
 * earlier may not. The trim gathers the other entries of the three maps into one list, sorts it
 * and drops from the front.
 */
#include "render/RasterCache.hpp"

#include <functional>

namespace rt {

namespace {

void mix(std::size_t& h, std::size_t v) {
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

} // namespace

std::size_t TextKeyHash::operator()(const TextKeyView& k) const {
    const TextStyle& s = k.style;
    std::size_t h = std::hash<std::string_view>()(k.text);
    mix(h, std::hash<double>()(s.width));
    mix(h, std::hash<double>()(s.height));
    mix(h, std::hash<double>()(s.size));
    mix(h, (std::size_t(s.color.r) << 24) | (s.color.g << 16) | (s.color.b << 8) | s.color.a);
    // Pill takes bit 0, bold bit 1 and alignment the bits above: alignment 1, bold and no pill
    // gives 6.
    mix(h, (std::size_t(s.align) << 2) | (s.bold << 1) | s.pill);
    mix(h, std::size_t(s.bucket + 64));
    return h;
}

void RasterCache::trim(const void* keep) {
    if (entries() <= limits_.entries && bytes() <= limits_.bytes) return;
    // Every entry as (kept longest, last use, size, how to drop it), the first to go first.
    struct Entry {
        bool longest;
        std::uint64_t used;
        std::size_t bytes;
        std::function<void()> drop;
    };
    std::vector<Entry> order;
    order.reserve(entries());
    looks_.each([&](std::uint64_t used, std::size_t bytes, const LookKey& key, const Raster& value) {
        // Once that library is gone, its looks lose their precedence.
        const bool longest = !keptLongest_.expired() && sameOwner(value.owner, keptLongest_);
        if (&value != keep) order.push_back({longest, used, bytes, [this, key] { looks_.erase(key); }});
    });
    texts_.each([&](std::uint64_t used, std::size_t bytes, const TextKey& key, const Raster& value) {
        // The key is captured by reference: map nodes stay put while others are erased, and it is
        // read only until its own drop.
        if (&value != keep)
            order.push_back({false, used, bytes, [this, &key] {
                                 texts_.erase(TextKeyView{key.text, key.style});
                             }});
    });
    images_.each([&](std::uint64_t used, std::size_t bytes, const std::string& key, const Surface& value) {
        if (&value != keep)
            order.push_back({false, used, bytes, [this, &key] { images_.erase(std::string_view(key)); }});
    });
    std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
        return a.longest != b.longest ? b.longest : a.used < b.used;
    });
    // With the default limits these are 3840 entries and 22.5 MiB; dropping goes on until both are
    // met or the list runs out.
    const std::size_t entryGoal = limits_.entries * 15 / 16, byteGoal = limits_.bytes * 15 / 16;
    for (Entry& e : order) {
        if (entries() <= entryGoal && bytes() <= byteGoal) break;
        e.drop();
    }
}

} // namespace rt
