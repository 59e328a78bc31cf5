#pragma once
// Who wishes what, and the rows that serve it: the askers, the drop, tap, pick and prop rows, the tap in
// progress on the tap path (and whether taps are held while a scene plays), and the one wish of the
// single-wish form with its served-once mark. It finds the row that fits a pick, a tap or a drop; it
// reaches no instance: the form's tests of a wish and of where a drop lands come in as callbacks, and
// the kit serves through the stage.

#include "episode/kit/Asker.hpp"
#include "episode/kit/WishRules.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace cw {

class WishBook {
public:
    explicit WishBook(const std::vector<AskerRow>& rows);

    // The askers, in the order of their rows.
    std::deque<Asker>& askers() { return askers_; }
    const std::deque<Asker>& askers() const { return askers_; }
    Asker* find(const std::string& suffix);
    const Asker* find(const std::string& suffix) const;
    Asker& add(AskerRow row); // a stand-in for a missing asker, so a faulty call has something to act on

    // The rows, in the order they were added: the first that fits acts.
    void addDrop(DropRule rule) { drops_.push_back(std::move(rule)); }
    void addTap(TapRule rule) { taps_.push_back(std::move(rule)); }
    void addPick(PickRule rule) { picks_.push_back(std::move(rule)); }
    void addProp(PropRule rule) { props_.push_back(std::move(rule)); }
    const std::vector<DropRule>& drops() const { return drops_; }
    const std::vector<TapRule>& taps() const { return taps_; }
    const std::vector<PickRule>& picks() const { return picks_; }
    const std::vector<PropRule>& props() const { return props_; }

    // The asker that holds `wish` by the form's test (the row's `asker`, or the one the form finds for
    // the wish), at its open bubble or, with `atOpenBubble` false, by the wish alone; null when none.
    using Holder =
        std::function<const Asker*(const std::string& asker, const std::string& wish, bool atOpenBubble)>;
    // A row that fits, with the asker of its wish (null for a row that serves none).
    template <class Rule> struct Match {
        const Rule* rule = nullptr;
        const Asker* asker = nullptr;
    };
    // The first tap or pick row for the tapped name whose wish is held (or that names none) and whose
    // own test holds; no rule when none.
    Match<TapRule> tapFor(const std::string& tapped, const Holder& holder) const;
    Match<PickRule> pickFor(const std::string& tapped, const Holder& holder) const;
    // The first drop row for the carried copy whose wish, one of its wishes, is held (or that names
    // none), whose own test holds and whose drop lands. A row that misses is passed over, unless it
    // claims the copy: then no row fits.
    using Lands = std::function<bool(const DropRule& rule)>;
    Match<DropRule> dropFor(const std::string& carried, const Holder& holder, const Lands& lands) const;

    // The tap path: the press in progress (its name stays readable after the tap), and taps held back
    // while a scene plays (only the head-up buttons answer then).
    const Tap& beginTap(Tap tap);
    const Tap& lastTap() const { return tap_; }
    void holdTaps(bool held) { tapsHeld_ = held; }
    bool tapsHeld() const { return tapsHeld_; }

    // The one wish of the single-wish form. Setting it makes it a fresh wish, which every asker then
    // holds; it is served once.
    void setWish(const std::string& wish);
    const std::string& wish() const { return wish_; }
    bool spent() const { return servedSerial_ == wishSerial_; } // the wish now set was served
    void markServed() { servedSerial_ = wishSerial_; }

private:
    std::deque<Asker> askers_;
    std::vector<DropRule> drops_;
    std::vector<TapRule> taps_;
    std::vector<PickRule> picks_;
    std::vector<PropRule> props_;
    Tap tap_;
    bool tapsHeld_ = false;
    std::string wish_;
    unsigned wishSerial_ = 0, servedSerial_ = 0;
};

} // namespace cw
