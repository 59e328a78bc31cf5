#include "episode/kit/WishBook.hpp"

namespace cw {

WishBook::WishBook(const std::vector<AskerRow>& rows) {
    for (const auto& row : rows)
        askers_.emplace_back(row);
}

Asker* WishBook::find(const std::string& suffix) {
    for (auto& a : askers_)
        if (a.row().suffix == suffix) return &a;
    return nullptr;
}

const Asker* WishBook::find(const std::string& suffix) const {
    for (const auto& a : askers_)
        if (a.row().suffix == suffix) return &a;
    return nullptr;
}

Asker& WishBook::add(AskerRow row) {
    askers_.emplace_back(std::move(row));
    return askers_.back();
}

const Tap& WishBook::beginTap(Tap tap) {
    tap_ = std::move(tap);
    return tap_;
}

void WishBook::setWish(const std::string& wish) {
    wish_ = wish;
    ++wishSerial_;
    for (auto& a : askers_)
        a.nextAction_ = wish;
}

} // namespace cw
