/*
 * Turns the text files of a play directory into walkthroughs, episode flows and the host's flow.
 * Lines splits a text into words, readLines() hands them line by line to the reader of one format,
 * and the first error text stops the reading and comes back in the result's error. Each parse
 * function then checks what only the whole file can show, such as a line that is missing.
 * loadEpisode() joins a flow with the walkthroughs beside it, and chooseWalkthrough() picks among
 * them for a scene. Callers must look at error first, since a failed result may be half filled.
 */
#include "app/autoplay/Walkthrough.hpp"

#include "app/BoundedTextFile.hpp"
#include "app/TextPieces.hpp"
#include "app/autoplay/Strategy.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/library/WholeNumber.hpp"

#include "shell/SWCClass.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <span>
#include <string_view>

namespace app::autoplay {
namespace {

using Words = std::span<const std::string_view>; // views into the file's text
using rt::quotedExcerpt;

// The words are views twice over: the span points into the list held by Lines, and each word into
// the file's text. Neither may go away while a Line is in use.
struct Line {
    int number = 0;
    bool indented = false;
    Words words;
};

// The lines of a file that hold words (a `#` starts a comment), each with its words: views into the
// text, all kept in one list. At most kMostTextFileLines of them are kept.
class Lines {
public:
    // Takes two passes, because the word list may move in memory while it grows. The first pass
    // notes where each line's words start, and the second makes the spans.
    explicit Lines(std::string_view text) {
        std::vector<std::size_t> firstWords;
        int number = 0;
        forEachPiece(text, '\n', [&](std::string_view raw) {
            ++number;
            if (over_) return;
            raw = raw.substr(0, raw.find('#'));
            const std::size_t first = words_.size();
            forEachWord(raw, [&](std::string_view word) { words_.push_back(word); });
            if (words_.size() == first) return;
            // The bound counts lines with words, so blank and comment lines are free. The words of
            // the line past it are taken out again, or they would end up in the last kept line.
            if (lines_.size() == kMostTextFileLines) {
                words_.resize(first);
                over_ = number;
                return;
            }
            // raw holds at least one word here, so raw[0] exists.
            lines_.push_back({number, raw[0] == ' ' || raw[0] == '\t', {}});
            firstWords.push_back(first);
        });
        // The list of words is complete: the views of each line's words can be taken.
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            // A line's words end where the next line's begin. With starts 0 and 2 and five words
            // in all, the first line gets two words and the second three.
            const std::size_t end = i + 1 < lines_.size() ? firstWords[i + 1] : words_.size();
            lines_[i].words = Words(words_.data() + firstWords[i], end - firstWords[i]);
        }
    }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    // The first line with words past the bound, or 0.
    int over() const { return over_; }

private:
    // The spans in lines_ point into this vector, so it must not change after the constructor, and
    // a copy of Lines would still refer to the first object's words.
    std::vector<std::string_view> words_;
    std::vector<Line> lines_;
    int over_ = 0;
};

// Takes 0 but no negative number, and leaves out as it was on failure. Callers that need at least
// 1 test for it themselves.
bool toInt(std::string_view text, int& out) {
    const auto n = rt::wholeNumber<int>(text);
    if (!n || *n < 0) return false;
    out = *n;
    return true;
}

// The words from `from` on, one space between each.
std::string joined(const Words& words, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (i > from) text += ' ';
        text += words[i];
    }
    return text;
}

// A message about a file, or a line of it (0 for none): printable, whatever the file holds.
std::string at(const std::string& file, int line, const std::string& what) {
    return rt::printable(file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + what);
}

// Reads every line of `text` into a P through `read(line, p)`, which gives an error text or "": the first
// error, with its file and line, ends the reading, and so does a line past the bound.
template <class P, class Read> P readLines(const std::string& text, const std::string& file, Read read) {
    P p;
    const Lines lines(text);
    for (const Line& line : lines)
        if (std::string error = read(line, p); !error.empty()) {
            p.error = at(file, line.number, error);
            return p;
        }
    // Comes after the loop, so an error in one of the kept lines is reported ahead of the file's
    // length.
    if (lines.over())
        p.error = at(file, lines.over(), "more than " + std::to_string(kMostTextFileLines) + " lines");
    return p;
}

std::string unexpectedAfter(std::string_view word) {
    return "unexpected " + quotedExcerpt(word) + " after the condition";
}

std::string unknownLine(std::string_view word) {
    return "unknown line " + quotedExcerpt(word);
}

std::string readOneCondition(const Words& w, std::size_t from, Condition& c, std::size_t& used);

// Reads a condition from words[from...], with any `and CONDITION` after it; an error text, or "".
std::string readCondition(const Words& w, std::size_t from, Condition& c, std::size_t& used) {
    if (auto e = readOneCondition(w, from, c, used); !e.empty()) return e;
    // The further conditions all go into the first one's `also`, a flat list. For "popup and
    // hidden tray" the first reading uses 1 word and the second 2, and with the `and` itself used
    // becomes 4. A trailing `and` leaves no words and gives "a condition is missing".
    while (from + used < w.size() && w[from + used] == "and") {
        std::size_t more = 0;
        Condition next;
        if (auto e = readOneCondition(w, from + used + 1, next, more); !e.empty()) return e;
        c.also.push_back(std::move(next));
        used += 1 + more;
    }
    return {};
}

// Reads a single condition and leaves any `and` to readCondition(). `used` counts the words taken,
// keyword included, and has a meaning only when the returned text is empty. `from` may equal the
// number of words but must not pass it, as the subtraction below is unsigned.
std::string readOneCondition(const Words& w, std::size_t from, Condition& c, std::size_t& used) {
    using K = Condition::Kind;
    const std::size_t n = w.size() - from;
    if (n == 0) return "a condition is missing";
    const std::string word(w[from]);
    // True when at least k words follow the keyword.
    auto need = [&](std::size_t k) { return n >= k + 1; };
    if (word == "open" || word == "set") {
        if (!need(2)) return word + " needs an asker and a wish";
        c.kind = word == "open" ? K::Open : K::Set;
        c.asker = w[from + 1];
        c.subject = w[from + 2];
        used = 3;
        return {};
    }
    if (word == "carrying") {
        if (!need(1)) return "carrying needs a copy or \"nothing\"";
        c.kind = K::Carrying;
        // An empty subject stands for carrying nothing, and describeOne() turns it back into the
        // word.
        c.subject = w[from + 1] == "nothing" ? std::string_view() : w[from + 1];
        used = 2;
        // The frame is optional and is taken only with its number. A bare "frame" at the end stays
        // unread, and the caller then reports it as unexpected.
        if (n >= 4 && w[from + 2] == "frame") {
            if (!toInt(w[from + 3], c.frame) || c.frame < 1) return "bad frame " + quotedExcerpt(w[from + 3]);
            used = 4;
        }
        return {};
    }
    if (word == "visible" || word == "hidden" || word == "present" || word == "absent") {
        if (!need(1)) return word + " needs an instance path";
        c.kind = word == "visible"   ? K::Visible
                 : word == "hidden"  ? K::Hidden
                 : word == "present" ? K::Present
                                     : K::Absent;
        c.subject = w[from + 1];
        used = 2;
        return {};
    }
    if (word == "label") {
        if (!need(2)) return "label needs an instance path and a label";
        c.kind = K::Label;
        c.subject = w[from + 1];
        c.value = w[from + 2];
        used = 3;
        return {};
    }
    if (word == "frame") {
        if (!need(2)) return "frame needs an instance path and a frame number";
        c.kind = K::Frame;
        c.subject = w[from + 1];
        if (!toInt(w[from + 2], c.frame) || c.frame < 1) return "bad frame " + quotedExcerpt(w[from + 2]);
        used = 3;
        return {};
    }
    if (word == "popup") {
        c.kind = K::Popup;
        used = 1;
        return {};
    }
    return "unknown condition " + quotedExcerpt(word);
}

std::string readAction(const Line& line, Action& a) {
    using K = Action::Kind;
    const auto& w = line.words;
    const std::string word(w[0]);
    a.line = line.number;
    // Counts the words after the action's own and copies them into strings, since the views do not
    // outlive the file's text.
    auto paths = [&](std::size_t least, std::size_t most) -> std::string {
        if (w.size() - 1 < least || w.size() - 1 > most)
            return word + " takes " +
                   (least == most ? std::to_string(least) : "at least " + std::to_string(least)) +
                   " instance path" + (least == 1 && most == 1 ? "" : "s");
        a.paths.assign(w.begin() + 1, w.end());
        return {};
    };
    if (word == "tap" || word == "press" || word == "release" || word == "move") {
        a.kind = word == "tap"       ? K::Tap
                 : word == "press"   ? K::Press
                 : word == "release" ? K::Release
                                     : K::Move;
        return paths(1, 1);
    }
    if (word == "drag") {
        a.kind = K::Drag;
        // Two paths are the least a drag can have, and 64 the most it accepts.
        return paths(2, 64);
    }
    if (word == "rub") {
        a.kind = K::Rub;
        if (w.size() != 3 || !toInt(w[2], a.count) || a.count < 1)
            return "rub takes an instance path and a count";
        a.paths = {std::string(w[1])};
        return {};
    }
    if (word == "wait") {
        a.kind = K::Wait;
        // A wait of 0 frames is accepted, unlike a count of 0 for rub or until.
        if (w.size() != 2 || !toInt(w[1], a.count)) return "wait takes a number of frames";
        return {};
    }
    if (word == "until") {
        a.kind = K::Until;
        // Stands unless the line ends in "max N".
        a.count = 1500;
        std::size_t used = 0;
        if (auto e = readCondition(w, 1, a.until, used); !e.empty()) return e;
        // Words left after the action and its condition. "until popup max 300" has 4 words and
        // uses 1 for the condition, so 2 remain: "max" at index 2 and the number at index 3.
        const std::size_t rest = w.size() - 1 - used;
        if (rest == 2 && w[1 + used] == "max") {
            if (!toInt(w[2 + used], a.count) || a.count < 1)
                return "bad maximum " + quotedExcerpt(w[2 + used]);
        } else if (rest != 0) {
            return unexpectedAfter(w[1 + used]);
        }
        return {};
    }
    if (word == "shot") {
        a.kind = K::Shot;
        if (w.size() != 2) return "shot takes a file name";
        a.name = w[1];
        return {};
    }
    if (word == "strategy") {
        a.kind = K::Strategy;
        if (w.size() < 2) return "strategy needs a name";
        a.name = w[1];
        a.args.assign(w.begin() + 2, w.end());
        // The strategy's own complaint about its words becomes the error of this line. A name
        // nobody registered passes here.
        return checkStrategy(a.name, a.args);
    }
    return "unknown action " + quotedExcerpt(word);
}

// The condition must use up the whole line after its first word.
std::string readTrigger(const Line& line, Condition& c) {
    std::size_t used = 0;
    if (auto e = readCondition(line.words, 1, c, used); !e.empty()) return e;
    if (1 + used != line.words.size()) return unexpectedAfter(line.words[1 + used]);
    return {};
}

// Shared by the taps of the flow and host files. The third word can only be "start", so the number
// of words alone sets the flag.
std::string readTap(const Line& line, ScreenTap& tap) {
    const auto& w = line.words;
    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && w[2] != "start"))
        return "tap takes an instance path, and \"start\" for the tap that starts the first level";
    tap = {line.number, std::string(w[1]), w.size() == 3};
    return {};
}

std::string readFile(const std::string& path, std::string& text) {
    return readBoundedTextFile(path, "walkthrough", text);
}

std::string lower(std::string s) {
    // The character goes through unsigned char because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s;
}

} // namespace

std::string Condition::describe() const {
    std::string text = describeOne();
    for (const auto& c : also)
        text += " and " + c.describeOne();
    return text;
}

// Gives the condition in the words a walkthrough uses for it, without its `also` list, which
// describe() adds.
std::string Condition::describeOne() const {
    switch (kind) {
    case Kind::Open:
        return "open " + asker + " " + subject;
    case Kind::Set:
        return "set " + asker + " " + subject;
    case Kind::Carrying:
        return "carrying " + (subject.empty() ? std::string("nothing") : subject) +
               (frame > 0 ? " frame " + std::to_string(frame) : "");
    case Kind::Visible:
        return "visible " + subject;
    case Kind::Hidden:
        return "hidden " + subject;
    case Kind::Present:
        return "present " + subject;
    case Kind::Absent:
        return "absent " + subject;
    case Kind::Label:
        return "label " + subject + " " + value;
    case Kind::Frame:
        return "frame " + subject + " " + std::to_string(frame);
    case Kind::Popup:
        return "popup";
    }
    return "?";
}

// Reads a walkthrough with one piece of state between lines, the open `any` block. Unindented
// lines start entries or set the file's own facts; indented ones are actions of the latest entry.
ParsedWalkthrough parseWalkthrough(const std::string& text, const std::string& file) {
    Entry* block = nullptr; // the `any` block being read
    auto p = readLines<ParsedWalkthrough>(text, file, [&](const Line& line, ParsedWalkthrough& p) {
        Walkthrough& wt = p.walkthrough;
        // Chosen anew at each call. While a block is open, new entries go into the block and
        // wt.entries does not grow, which keeps the `block` pointer valid.
        auto entries = [&]() -> std::vector<Entry>& { return block ? block->any : wt.entries; };
        std::string error;
        const std::string_view word = line.words[0];
        if (line.indented) {
            // Looks at the current list, so an action right after an "any" line, before the
            // block's first "on", is an error too.
            if (entries().empty()) {
                error = "an action before the first \"on\"";
            } else {
                error = readAction(line, entries().back().actions.emplace_back());
            }
        } else if (word == "any") {
            std::size_t used = 0;
            Entry e;
            e.line = line.number;
            if (block)
                error = "an \"any\" block inside another";
            else if (line.words.size() < 3 || line.words[1] != "until")
                error = "any takes \"until\" and the condition that ends the block";
            else if (error = readCondition(line.words, 2, e.trigger, used);
                     error.empty() && 2 + used != line.words.size())
                error = unexpectedAfter(line.words[2 + used]);
            // The entry is added only once its line has proved right, and the pointer is taken
            // from the vector's element, not from the local e.
            if (error.empty()) {
                wt.entries.push_back(std::move(e));
                block = &wt.entries.back();
            }
        } else if (word == "end") {
            if (!block)
                error = "\"end\" without an \"any\" block";
            else if (block->any.empty())
                error = "an \"any\" block without entries";
            else if (line.words.size() != 1)
                error = "end takes nothing";
            // From here on an "on" line adds to the walkthrough itself again.
            block = nullptr;
        } else if (word == "level") {
            if (line.words.size() != 2)
                error = "level takes the level's symbol name";
            else if (!wt.level.empty())
                error = "a second \"level\" line";
            else
                wt.level = line.words[1];
        } else if (word == "number") {
            int n = 0;
            if (line.words.size() != 2 || !toInt(line.words[1], n) || n < 1)
                error = "number takes the level number the walkthrough plays under";
            else
                wt.number = n;
        } else if (word == "visit") {
            if (line.words.size() != 2 || (line.words[1] != "first" && line.words[1] != "return"))
                error = "visit takes \"first\" or \"return\"";
            else
                wt.returning = line.words[1] == "return";
        } else if (word == "on") {
            Entry& e = entries().emplace_back();
            e.line = line.number;
            error = readTrigger(line, e.trigger);
        } else {
            error = unknownLine(word) + " (actions are indented under an \"on\" line)";
        }
        return error;
    });
    p.walkthrough.file = file;
    if (!p.error.empty()) return p;
    // Only the end of the text can show that a block was left open, so the message names the line
    // where it began. A missing level belongs to no line, and its message carries just the file
    // name.
    if (block)
        p.error = at(file, block->line, "an \"any\" block without its \"end\"");
    else if (p.walkthrough.level.empty())
        p.error = at(file, 0, "no \"level\" line");
    return p;
}

ParsedFlow parseFlow(const std::string& text, const std::string& file) {
    auto p = readLines<ParsedFlow>(text, file, [](const Line& line, ParsedFlow& p) {
        Flow& f = p.flow;
        const auto& w = line.words;
        std::string error;
        // Sets the outer error by reference, so a line with no value or with several is refused
        // and the slot stays unchanged.
        auto single = [&](std::string& slot) {
            if (w.size() != 2)
                error = std::string(w[0]) + " takes one word";
            else
                slot = w[1];
        };
        if (line.indented)
            error = "flow lines are not indented";
        else if (w[0] == "episode")
            single(f.episode);
        else if (w[0] == "thumbnail")
            single(f.thumbnail);
        else if (w[0] == "won")
            single(f.won);
        else if (w[0] == "lost")
            single(f.lost);
        else if (w[0] == "tap")
            error = readTap(line, f.taps.emplace_back());
        else if (w[0] == "leave")
            error = readTap(line, f.leave.emplace_back());
        else
            error = unknownLine(w[0]);
        return error;
    });
    Flow& f = p.flow;
    f.file = file;
    if (!p.error.empty()) return p;
    // Reports the first missing line in this order. The tap and leave lines may be absent.
    for (const auto& [slot, word] :
         {std::pair{&f.episode, "episode"}, {&f.thumbnail, "thumbnail"}, {&f.won, "won"}, {&f.lost, "lost"}})
        if (slot->empty()) {
            p.error = at(file, 0, "no \"" + std::string(word) + "\" line");
            return p;
        }
    return p;
}

// A known word with the wrong number of words after it falls through to the last branch, so "menu"
// alone is reported as an unknown line.
ParsedHost parseHost(const std::string& text, const std::string& file) {
    auto p = readLines<ParsedHost>(text, file, [](const Line& line, ParsedHost& p) {
        HostFlow& h = p.host;
        const auto& w = line.words;
        // Built as a std::string because the lambda names no return type, and every return in it
        // must then have the same one.
        if (line.indented) return std::string("host lines are not indented");
        // In "loadfailed box.msg Could not load" the path is box.msg and the text "Could not
        // load"; its words are joined by single spaces, whatever spacing the file has.
        if (w[0] == "menu" && w.size() == 2)
            h.menu = w[1];
        else if (w[0] == "episodes" && w.size() > 1)
            h.episodes.assign(w.begin() + 1, w.end());
        else if (w[0] == "thumbnails" && w.size() == 2)
            h.thumbnails = w[1];
        else if (w[0] == "loadfailed" && w.size() > 2)
            h.loadFailedPath = w[1], h.loadFailedText = joined(w, 2);
        else if (w[0] == "tap")
            return readTap(line, h.taps.emplace_back());
        else if (w[0] == "back")
            return readTap(line, h.back.emplace_back());
        else
            return unknownLine(w[0]);
        return std::string();
    });
    HostFlow& h = p.host;
    h.file = file;
    if (!p.error.empty()) return p;
    // Without an "episodes" line the host's own game list is used, so only the menu has to be
    // given.
    if (h.menu.empty())
        p.error = at(file, 0, "no \"menu\" line");
    else if (h.episodes.empty())
        h.episodes.assign(shell::SWCClass::gamelist.begin(), shell::SWCClass::gamelist.end());
    return p;
}

ParsedHost loadHost(const std::string& dir) {
    const std::string file = (std::filesystem::path(dir) / "host").string();
    std::string text;
    if (auto e = readFile(file, text); !e.empty()) {
        ParsedHost p;
        p.error = e;
        return p;
    }
    return parseHost(text, file);
}

// Comparing with both ends given makes names of different length unequal instead of reading past
// the shorter one.
bool sameEpisodeName(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The folder's name must be in lower case on disk, as the episode's name is lowered before the
// search: "Cookaroo" is looked for in cookaroo/flow. A file system error counts as no episode.
bool hasEpisode(const std::string& dir, const std::string& episode) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(dir) / lower(episode) / "flow", ec);
}

// Reads the flow first and gives up on it before any walkthrough is opened. One bad walkthrough
// fails the whole episode.
ParsedFlow loadEpisode(const std::string& dir, const std::string& episode) {
    const auto folder = std::filesystem::path(dir) / lower(episode);
    std::string text;
    ParsedFlow p;
    if (auto e = readFile((folder / "flow").string(), text); !e.empty()) {
        p.error = e;
        return p;
    }
    p = parseFlow(text, (folder / "flow").string());
    if (!p.error.empty()) return p;
    // Every file beside the flow is a walkthrough; an entry whose kind cannot be told (a link that leads
    // back to itself) is read all the same, so that the reading says which one cannot be read.
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec)) {
        const bool file = item.is_regular_file(ec);
        if ((file || ec) && item.path().filename() != "flow") files.push_back(item.path());
    }
    // Directory order is unspecified. Sorting makes the first error, and the order in which
    // chooseWalkthrough() meets equal candidates, the same on each run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        if (auto e = readFile(path.string(), text); !e.empty()) {
            p.error = e;
            return p;
        }
        auto wt = parseWalkthrough(text, path.string());
        if (!wt.error.empty()) {
            p.error = wt.error;
            return p;
        }
        const Walkthrough& w = wt.walkthrough;
        // Two walkthroughs clash only when level, number and visit are all equal, and an unset
        // number or visit equals only another unset one. A general walkthrough can therefore stand
        // beside one for number 3.
        for (const auto& other : p.flow.walkthroughs)
            if (other.level == w.level && other.number == w.number && other.returning == w.returning) {
                p.error = at(path.string(), 0,
                             "level " + quotedExcerpt(other.level) +
                                 " has a walkthrough for the same visit in " + other.file);
                return p;
            }
        p.flow.walkthroughs.push_back(std::move(wt.walkthrough));
    }
    return p;
}

// The walkthrough that names the most about the scene wins. For number 3 on a return visit, one
// with only the level scores 0, one with "number 3" scores 1, and one that adds "visit return"
// scores 2 and is chosen. On a tie the earlier one stays. The result points into the given vector
// and is null when nothing fits.
const Walkthrough* chooseWalkthrough(const std::vector<Walkthrough>& walkthroughs, const SceneKey& scene) {
    const Walkthrough* best = nullptr;
    int bestNamed = -1;
    for (const auto& w : walkthroughs) {
        // A number or visit the walkthrough leaves out fits any scene; one it names must match.
        if (w.level != scene.symbol || (w.number && *w.number != scene.number) ||
            (w.returning && *w.returning != scene.returning))
            continue;
        const int named = int(w.number.has_value()) + int(w.returning.has_value());
        if (named > bestNamed) best = &w, bestNamed = named;
    }
    return best;
}

// The macro must expand to a string literal, as the path is formed by joining two adjacent
// literals.
std::string defaultDir() {
    return CW_SOURCE_DIR "/tests/play";
}

} // namespace app::autoplay
