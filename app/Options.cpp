/*
 * Reads the command line in two stages. A loop first stores each option, using a table of setters
 * for those that take a value; checks of ranges and of combinations follow, once all words are
 * known, so the order of the options does not matter to them. The first failure ends the parsing
 * with a message. Counts that end up as int are held in 64 bits until their range has been
 * checked.
 */
#include "app/Options.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/library/WholeNumber.hpp"

#include <functional>
#include <map>

namespace app {
namespace {

// `out` is written only when the text is a whole number that the parser accepts; otherwise it
// keeps its value.
bool parseUnsigned(const std::string& text, std::uint64_t& out) {
    const auto n = rt::wholeNumber<std::uint64_t>(text);
    if (n) out = *n;
    return n.has_value();
}

} // namespace

// Adjacent literals join into one constant string, so the pointer stays valid for the whole run.
// The text is kept apart from the parser's table: a new option has to be added to both.
const char* usage() {
    return "usage: cradlewee [options]\n"
           "  (no options)           the game in a window; headless autoplay where no display exists\n"
           "  --headless             no window: virtual clock, as fast as possible\n"
           "  --autoplay [EPISODE|all]  play with the automatic player\n"
           "  --level N              with --autoplay EPISODE: play level N only\n"
           "  --script FILE          run a test script (headless); exit 0, 1 (failed expect), 2 (script "
           "error)\n"
           "  --shots DIR            save a PNG each time the screen changes, named after it\n"
           "  --window-shot FILE     save the last presented frame when the run ends\n"
           "  --seed N               seed the game's random source (and the monkey)\n"
           "  --frames N             stop after N frames\n"
           "  --monkey N             send N random pointer, key and life-cycle events (headless); with\n"
           "                         --autoplay, mixed into the automatic player's play\n"
           "  --paint                headless: paint every frame as the window would\n"
           "  --repeat N             with --autoplay: play the run N times in one process, then say the "
           "peak\n"
           "                         resident memory and the heap in use at the menu after each pass\n"
           "  --check-repaint        compare every painted frame with a full repaint; differences are "
           "problems\n"
           "  --modules DIR          where episode modules are loaded from\n"
           "  --assets DIR           where the stand-in libraries are read from\n"
           "  --analytics-url URL    send screen views to this collect address\n"
           "  --analytics-id ID      the analytics property id\n"
           "  --library FILE --root SYMBOL  run a library symbol instead of the host (tests)\n"
           "  --classes FILE         with --library: a module of behaviour classes for its symbols\n"
           "  --stand-in-levels      episodes build stand-in levels that end on a tap (flow tests)\n";
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    // A reference into the result: the setters below write straight into what is returned.
    Options& o = parsed.options;
    // Returns a copy of the result with the message set. Options read before the failure are still
    // in it, so a caller has to look at the error first.
    auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    // Makes a setter for one numeric option. The setter holds a reference to the slot, so the slot
    // must live as long as the table does. On a bad number the slot is left alone, and a repeated
    // option overwrites it: `--seed 1 --seed 2` leaves 2.
    auto count = [](std::optional<std::uint64_t>& slot) {
        return [&slot](const std::string& v) {
            std::uint64_t n = 0;
            if (!parseUnsigned(v, n)) return false;
            slot = n;
            return true;
        };
    };
    auto text = [](std::string& slot) {
        return [&slot](const std::string& v) {
            slot = v;
            // An empty value is refused, because an empty string in these fields means that the
            // option was not given.
            return !v.empty();
        };
    };
    // Local slots for the options whose target is an int: a number too large for int is caught by
    // the checks after the loop instead of being cut down.
    std::optional<std::uint64_t> monkey, level, repeat;
    // The key is the exact option word. A setter answers false when the value is no good, and the
    // loop makes the message.
    const std::map<std::string, std::function<bool(const std::string&)>> valued = {
        {"--script", text(o.script)},
        {"--shots", text(o.shotsDir)},
        {"--window-shot", text(o.windowShot)},
        {"--seed", count(o.seed)},
        {"--frames", count(o.frames)},
        {"--monkey", count(monkey)},
        {"--level", count(level)},
        {"--repeat", count(repeat)},
        {"--modules", text(o.modulesDir)},
        {"--assets", text(o.assetsDir)},
        {"--analytics-url", text(o.analyticsUrl)},
        {"--analytics-id", text(o.analyticsId)},
        {"--library", text(o.library)},
        {"--root", text(o.root)},
        {"--classes", text(o.classes)},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help only sets a flag and the loop goes on, so an unknown option after it still gives an
        // error.
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--stand-in-levels") {
            o.standInLevels = true;
        } else if (a == "--paint") {
            o.paint = true;
        } else if (a == "--check-repaint") {
            // Comparing needs painted frames, so this option turns painting on as well.
            o.paint = o.checkRepaint = true;
        } else if (a == "--autoplay") {
            // The episode is optional: the next word is it unless it is another option.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0)
                o.autoplay = args[++i];
            else
                o.autoplay = "all";
        } else if (auto it = valued.find(a); it != valued.end()) {
            // The next word is the value whatever it looks like: `--shots --paint` names a folder
            // "--paint" and does not turn painting on.
            if (i + 1 >= args.size()) return fail(a + " needs a value");
            if (!it->second(args[++i])) return fail(a + ": bad value \"" + rt::printable(args[i]) + "\"");
        } else {
            return fail("unknown option \"" + rt::printable(a) + "\"");
        }
    }
    // A billion frames is over a year of play: enough for any real run, and a run that ends.
    if (o.frames && *o.frames > 1000000000) return fail("--frames: at most 1000000000 frames");
    // Tests that the option was given, not that it is above zero: `--monkey 0` still counts as a
    // monkey run, which makes it headless.
    if (monkey) {
        // The limit is below the largest int, so the cast keeps the number.
        if (*monkey > 100000000) return fail("--monkey: at most 100000000 events");
        o.monkey = static_cast<int>(*monkey);
    }
    if (level) {
        // `--autoplay` without an episode was stored as "all" above, so a level is refused there
        // too: its number needs one episode.
        if (!o.autoplay || *o.autoplay == "all") return fail("--level needs --autoplay EPISODE");
        if (*level < 1 || *level > 99) return fail("--level: a level number from 1 to 99");
        o.level = static_cast<int>(*level);
    }
    if (repeat) {
        if (!o.autoplay) return fail("--repeat needs --autoplay");
        // Zero is refused because a repeat of 0 in the options stands for "not asked".
        if (*repeat < 1 || *repeat > 1000) return fail("--repeat: from 1 to 1000 passes");
        o.repeat = static_cast<int>(*repeat);
    }
    // The two differ in emptiness exactly when one was given without the other; both or neither
    // pass.
    if (o.library.empty() != o.root.empty()) return fail("--library and --root go together");
    if (!o.classes.empty() && o.library.empty()) return fail("--classes needs --library");
    // --monkey with --autoplay is the deep monkey: random events mixed into the automatic player's play.
    int drivers = !o.script.empty() + (o.monkey.has_value() || o.autoplay.has_value());
    // Monkey and autoplay together count as one driver: `--monkey 5 --autoplay` gives 1 and
    // passes, while a script with either of them gives 2.
    if (drivers > 1) return fail("--script excludes --monkey and --autoplay");
    return parsed;
}

} // namespace app
