// The instances that serve an open wish, read from the level's wish book: the rows that name the wish, and
// for a drop the pick (a row's, or the pick switch's by copy name) that lifts its copy.

#include "WishPictures.hpp"

#include "episode/LevelBase.hpp"
#include "episode/kit/LevelKit.hpp"
#include "episode/kit/WishBook.hpp"
#include "runtime/MovieClip.hpp"

#include <algorithm>

namespace cwtest {
namespace {

// Every instance of the level a row's name reaches: a dotted path, or a name at any depth (a pick is
// found by the tapped instance's name).
void reach(const rt::DisplayObject& o, const std::string& name, std::vector<const rt::DisplayObject*>& out) {
    if (o.name == name) out.push_back(&o);
    if (const auto* k = o.asContainer())
        for (const auto& child : k->children())
            reach(*child, name, out);
}

void add(const cw::LevelKit& kit, const std::string& name, std::vector<const rt::DisplayObject*>& out) {
    if (name.empty()) return;
    if (name.find('.') != std::string::npos) {
        if (const rt::MovieClip* c = kit.findClip(name)) out.push_back(c);
        return;
    }
    reach(kit.level(), name, out);
}

// A pick that lifts a copy of its own (named, or its name after a D) which another drop sets down: it never
// serves a drop of `copy` (a prop always there to pick is no server of carrying the heroine).
bool liftsAnother(const cw::WishBook& rows, const cw::PickRule& p, const std::string& copy) {
    const std::string own = p.copy.empty() ? "D" + p.name : p.copy;
    return own != copy && std::any_of(rows.drops().begin(), rows.drops().end(),
                                      [&](const cw::DropRule& d) { return d.copy == own; });
}

} // namespace

std::string liftedByCopyName(const cw::LevelKit& kit, const std::string& copy) {
    if (!kit.constants().picksByCopyName || copy.size() < 2 || copy.front() != 'D' || !kit.findClip(copy))
        return {};
    return copy.substr(1);
}

std::vector<OpenWish> openWishesOf(const cw::LevelKit& kit) {
    std::vector<OpenWish> out;
    const cw::WishBook& rows = kit.wishes();
    for (const cw::Asker& a : kit.askers()) {
        const rt::MovieClip* bubble = kit.findClip(a.row().bubble);
        if (!a.open() || a.servedAlready() || !bubble || !bubble->effectivelyVisible()) continue;
        OpenWish w{a.row().suffix, a.nextAction(), bubble, {}, {}};
        const auto fits = [&](const std::string& asker, const std::string& wish) {
            return (asker.empty() || asker == w.asker) && wish == w.wish;
        };
        for (const cw::TapRule& r : rows.taps())
            if (fits(r.asker, r.wish)) add(kit, r.name, w.servers);
        for (const cw::PickRule& r : rows.picks())
            if (fits(r.asker, r.wish)) add(kit, r.name, w.servers);
        // A drop serves with a copy: lifted by the pick that names it (or whose own copy it is), or by a
        // pick the level opens now, while the wish is open; while carried, the copy itself.
        for (const cw::DropRule& r : rows.drops()) {
            const bool serves = fits(r.asker, r.wish) ||
                                std::find(r.wishes.begin(), r.wishes.end(), w.wish) != r.wishes.end();
            if (!serves || r.copy.empty()) continue;
            add(kit, r.target, w.places);
            for (const cw::PickRule& p : rows.picks())
                if (p.copy == r.copy || "D" + p.name == r.copy ||
                    (p.wish.empty() && p.when && !liftsAnother(rows, p, r.copy) && p.when()))
                    add(kit, p.name, w.servers);
            for (const std::string& p : kit.constants().pickables)
                if ("D" + p == r.copy) add(kit, p, w.servers);
            add(kit, liftedByCopyName(kit, r.copy), w.servers);
            if (kit.dragObject() && kit.dragObject()->name == r.copy) {
                w.servers.push_back(kit.dragObject().get());
                if (const auto& home = kit.carrier().home()) w.servers.push_back(home.get()); // left in sight
            }
        }
        out.push_back(std::move(w));
    }
    return out;
}

} // namespace cwtest
