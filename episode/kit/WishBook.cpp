/*
 * Searches rows in the order they were added and returns the first that fits, with the asker whose
 * wish it serves. Taps and picks share one search; drops have their own because a row may list
 * several wishes and must also land. The caller's callbacks answer whether a wish is held and
 * where a drop lands, and the searches leave the book's own state as it was.
 */
#include "episode/kit/WishBook.hpp"

#include <utility>

namespace cw {

WishBook::WishBook(const std::vector<AskerRow>& rows) {
    for (const auto& row : rows)
        askers_.emplace_back(row);
}

namespace {

// Suffixes are a letter or a few ("H", "Mom"): compared in place, without a library call each.
bool sameSuffix(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

} // namespace

Asker* WishBook::find(const std::string& suffix) {
    return const_cast<Asker*>(std::as_const(*this).find(suffix));
}

const Asker* WishBook::find(const std::string& suffix) const {
    for (const auto& a : askers_)
        if (sameSuffix(a.row().suffix, suffix)) return &a;
    return nullptr;
}

Asker& WishBook::add(AskerRow row) {
    askers_.emplace_back(std::move(row));
    // A deque that grows at its end keeps references to its elements valid, so askers handed out
    // earlier survive this.
    return askers_.back();
}

namespace {

// The asker of the row's wish, and whether the row fits: its wish held (or none named) and its own test.
template <class Rule> bool fits(const Rule& rule, const WishBook::Holder& holder, const Asker*& by) {
    by = rule.servesAWish() ? holder(rule.asker, rule.wish, rule.atOpenBubble) : nullptr;
    if (rule.servesAWish() && !by) return false;
    return !rule.when || rule.when();
}

template <class Rule>
WishBook::Match<Rule> firstFor(const std::vector<Rule>& rules, const std::string& tapped,
                               const WishBook::Holder& holder) {
    for (const auto& rule : rules) {
        const Asker* by = nullptr;
        if (rule.name == tapped && fits(rule, holder, by)) return {&rule, by};
    }
    return {};
}

} // namespace

WishBook::Match<TapRule> WishBook::tapFor(const std::string& tapped, const Holder& holder) const {
    return firstFor(taps_, tapped, holder);
}

WishBook::Match<PickRule> WishBook::pickFor(const std::string& tapped, const Holder& holder) const {
    return firstFor(picks_, tapped, holder);
}

WishBook::Match<DropRule> WishBook::dropFor(const std::string& carried, const Holder& holder,
                                            const Lands& lands) const {
    for (const auto& rule : drops_) {
        if (rule.copy != carried) continue;
        const Asker* a = nullptr;
        // A filled list replaces the single wish, and its first held entry gives the asker. A row
        // naming neither yields one empty string, which is skipped and leaves the asker null.
        for (const auto& wish : rule.wishes.empty() ? std::vector<std::string>{rule.wish} : rule.wishes)
            if (!wish.empty() && (a = holder(rule.asker, wish, rule.atOpenBubble))) break;
        if ((rule.servesAWish() && !a) || (rule.when && !rule.when())) continue;
        // Asked after the wish and the row's own test, so a claiming row whose wish is not held
        // does not block the rows below it.
        if (!lands(rule)) {
            if (rule.claimsCopy) return {};
            continue;
        }
        return {&rule, a};
    }
    return {};
}

const Tap& WishBook::beginTap(Tap tap) {
    tap_ = std::move(tap);
    return tap_;
}

void WishBook::setWish(const std::string& wish) {
    wish_ = wish;
    // Counting makes the same text set again a new wish: served at 3, the next set gives 4 against
    // 3, so spent() turns false.
    ++wishSerial_;
    for (auto& a : askers_)
        a.noteWish(wish);
}

} // namespace cw
