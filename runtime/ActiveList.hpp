#pragma once
// The runtime's hold on what runs in the time phase (playing tweens, running timers): kept alive while
// listed, stepped in creation order.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

template <class T> class ActiveList {
public:
    void add(std::shared_ptr<T> item, std::uint64_t serial) {
        if (std::any_of(items_.begin(), items_.end(),
                        [&](const Item& i) { return i.object.get() == item.get(); }))
            return;
        auto at =
            std::find_if(items_.begin(), items_.end(), [&](const Item& i) { return i.serial > serial; });
        items_.insert(at, Item{serial, std::move(item)});
    }
    void remove(const T* item) {
        std::erase_if(items_, [&](const Item& i) { return i.object.get() == item; });
    }
    // What to step this time: later additions wait for the next time phase.
    std::vector<std::shared_ptr<T>> snapshot() const {
        std::vector<std::shared_ptr<T>> out;
        out.reserve(items_.size());
        for (auto& i : items_)
            out.push_back(i.object);
        return out;
    }
    // Emptied before the objects are let go, so their destructors find nothing to remove.
    void clear() {
        std::vector<Item> gone;
        gone.swap(items_);
    }

private:
    struct Item {
        std::uint64_t serial;
        std::shared_ptr<T> object;
    };
    std::vector<Item> items_;
};

} // namespace rt
