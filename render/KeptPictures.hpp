#pragma once
// Pictures kept by key within a byte share, shared by every thread that draws: past the share the least
// recently used go (a picture asked for again is made again). A picture is made unlocked, so others go
// on meanwhile; two threads that make the same one keep the first.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rt {

// `Picture` has `std::size_t bytes() const`.
template <class Key, class Picture, class Hash = std::hash<Key>> class KeptPictures {
public:
    explicit KeptPictures(std::size_t share) : share_(share) {}

    template <class Make> std::shared_ptr<const Picture> get(const Key& key, Make&& make) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (auto it = pictures_.find(key); it != pictures_.end()) {
                it->second.used = ++clock_;
                return it->second.picture;
            }
        }
        auto made = std::make_shared<const Picture>(make());
        std::lock_guard<std::mutex> lock(mutex_);
        auto [it, added] = pictures_.try_emplace(key, Entry{made, 0});
        it->second.used = ++clock_;
        if (added) {
            bytes_ += made->bytes();
            if (bytes_ > share_) trim(it->first);
        }
        return it->second.picture;
    }
    std::size_t bytes() {
        std::lock_guard<std::mutex> lock(mutex_);
        return bytes_;
    }

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::uint64_t used = 0;
    };
    // Down to fifteen sixteenths of the share, oldest first, never `keep`.
    void trim(const Key& keep) {
        std::vector<std::pair<std::uint64_t, const Key*>> order;
        order.reserve(pictures_.size());
        for (const auto& [key, entry] : pictures_)
            if (!(key == keep)) order.push_back({entry.used, &key});
        std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [used, key] : order) {
            if (bytes_ <= share_ * 15 / 16) break;
            auto it = pictures_.find(*key);
            bytes_ -= it->second.picture->bytes();
            pictures_.erase(it);
        }
    }

    const std::size_t share_;
    std::mutex mutex_;
    std::unordered_map<Key, Entry, Hash> pictures_;
    std::size_t bytes_ = 0;
    std::uint64_t clock_ = 0;
};

} // namespace rt
