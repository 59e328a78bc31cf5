/*
 * Turns one expectation into an Outcome: whether it held, with the expected and found texts for
 * the report. Opened addresses and sent views are searched in the recorders' logs, past a mark
 * that moves only when a check holds; sounds are asked of the tracker as they are now. The other
 * kinds resolve a path on the display list and look at the object found there. Apart from the two
 * marks a check changes nothing here, so a failed one can be asked again later.
 */
#include "app/ExpectationCheck.hpp"

#include "app/InstancePath.hpp"
#include "app/SoundNames.hpp"
#include "app/SoundTracker.hpp"
#include "platform/headless/HeadlessAnalytics.hpp"
#include "platform/headless/HeadlessNavigator.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <cmath>

namespace app {
namespace {

std::string quoted(const std::string& s) {
    return rt::quotedExcerpt(s);
}

std::string list(const std::vector<std::string>& items, const std::string& none) {
    if (items.empty()) return none;
    std::string out;
    for (const auto& i : items)
        out += (out.empty() ? "" : ", ") + quoted(i);
    return out;
}

// Looks for `wanted` among the entries after `seen` (counted from the run's start; the log holds the
// newest entries, after `dropped` older ones); on success everything so far counts as seen.
Outcome sinceLast(const std::vector<std::string>& all, std::size_t dropped, std::size_t& seen,
                  const std::string& wanted, const std::string& expected, const std::string& none) {
    // Turns the run-wide count into an index of the kept entries. With 8 dropped, 10 kept and seen
    // at 12, the search starts at index 4; with seen at 5, the unseen entries 5 to 7 are gone and
    // it starts at 0. The outer min keeps the start within the log.
    const std::size_t from = std::min(std::max(seen, dropped) - dropped, all.size());
    std::vector<std::string> fresh(all.begin() + static_cast<std::ptrdiff_t>(from), all.end());
    bool held = std::find(fresh.begin(), fresh.end(), wanted) != fresh.end();
    // Also passes over entries that came after the match: if A and B were both logged before A is
    // checked, a following check for B fails unless B comes again. A miss leaves the mark, so the
    // same entries are searched next time.
    if (held) seen = dropped + all.size();
    return {held, expected, held ? quoted(wanted) : list(fresh, none)};
}

Outcome onInstance(const Expectation& e) {
    using K = Expectation::Kind;
    Resolved r = resolvePath(e.subject);
    const std::string& p = e.subject;
    // These two are settled first because a path without an object is an answer for them; for the
    // kinds below it is a failure. Absent holds whatever the reason no object was found.
    switch (e.kind) {
    case K::Present:
        return {r.object != nullptr, p + " present", r.object ? "it" : r.failure};
    case K::Absent:
        return {r.object == nullptr, p + " absent", r.object ? r.object->path() : r.failure};
    default:
        break;
    }
    // Built before the object is tested, so that an unresolved path still reports what was wanted.
    std::string expected;
    switch (e.kind) {
    case K::Text:
        expected = "text " + quoted(e.value) + " in " + p;
        break;
    case K::Label:
        expected = "label " + quoted(e.value) + " on " + p;
        break;
    case K::Frame:
        expected = "frame " + std::to_string(e.frame) + " on " + p;
        break;
    case K::Visible:
        expected = p + " visible";
        break;
    default:
        expected = p + " hidden";
        break;
    }
    // Hidden fails here too: an object that is not there does not count as hidden.
    if (!r.object) return {false, expected, r.failure};
    rt::DisplayObject& o = *r.object;
    switch (e.kind) {
    case K::Text: {
        const rt::TextField* tf = o.asTextField();
        if (!tf) return {false, expected, p + " is not a text field"};
        return {tf->text == e.value, expected, quoted(tf->text)};
    }
    case K::Label:
    case K::Frame: {
        const rt::MovieClip* mc = o.asMovieClip();
        if (!mc) return {false, expected, p + " is not a clip"};
        if (e.kind == K::Label) {
            std::string label = mc->currentLabel();
            // An empty expected label matches a clip whose current label is empty; the report then
            // says "no label".
            return {label == e.value, expected, label.empty() ? "no label" : quoted(label)};
        }
        return {mc->currentFrame() == e.frame, expected, "frame " + std::to_string(mc->currentFrame())};
    }
    default: {
        bool shown = o.effectivelyVisible();
        return {shown == (e.kind == K::Visible), expected, shown ? "visible" : "hidden"};
    }
    }
}

} // namespace

Outcome ExpectationCheck::check(const Expectation& e) {
    using K = Expectation::Kind;
    switch (e.kind) {
    case K::Opened:
        return sinceLast(recorders_.navigator->opened(), recorders_.navigator->openedDropped(), openedSeen_,
                         e.subject, "opened " + quoted(e.subject), "nothing opened");
    case K::View: {
        std::vector<std::string> names;
        // Just the second half of each recorded pair is compared. The list is rebuilt whole at
        // each check, because the mark counts from the run's start.
        for (const auto& v : recorders_.analytics->views())
            names.push_back(v.second);
        return sinceLast(names, recorders_.analytics->viewsDropped(), viewsSeen_, e.subject,
                         "view " + quoted(e.subject), "no view sent");
    }
    case K::Playing:
    case K::Stopped: {
        const std::string name = resolveSoundName(e.subject);
        const bool playing = recorders_.sound->playing(name);
        std::string expected = "sound " + quoted(name) + (e.kind == K::Playing ? " playing" : " stopped");
        // Stopped means no more than not playing now: a sound that never started satisfies it. The
        // found text lists what is playing, for both kinds.
        return {playing == (e.kind == K::Playing), expected,
                "playing: " + list(recorders_.sound->playingNames(), "nothing")};
    }
    case K::Volume: {
        const std::string name = resolveSoundName(e.subject);
        const std::optional<double> v = recorders_.sound->volume(name);
        const std::string expected = "sound " + quoted(name) + " at volume " + std::to_string(e.volume);
        if (!v) return {false, expected, "it is not playing"};
        // Volumes are compared with a tolerance, as they are computed doubles: 0.7004 passes for
        // 0.7, 0.7006 does not.
        return {std::abs(*v - e.volume) < 0.0005, expected, "volume " + std::to_string(*v)};
    }
    default:
        return onInstance(e);
    }
}

} // namespace app
