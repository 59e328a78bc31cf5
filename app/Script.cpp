/*
 * Turns script text into a list of checked commands, one line at a time. Each line is split into
 * words, the first word picks the command, and the rest are checked for number and range before
 * they are stored, so a bad argument is found before anything is played. Helpers report a problem
 * by throwing a LineError, which parseScript catches and turns into the script's error with file
 * and line. A script therefore comes back either with its commands or with an error and no
 * commands.
 */
#include "app/Script.hpp"

#include "app/BoundedTextFile.hpp"
#include "app/InstancePath.hpp"

#include "runtime/library/PrintableText.hpp"
#include "runtime/library/WholeNumber.hpp"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

namespace app {
namespace {

using rt::quotedExcerpt;

// The flag keeps quoted words from being taken as keywords or numbers where the parser checks it,
// and lets "" stand as an empty word of its own.
struct Token {
    std::string text;
    bool quoted = false;
};

// A problem in one line; parseScript adds the file and line.
// Kept as a whole string: text from the script may hold a NUL, which a C string would cut short.
struct LineError {
    std::string message;
};

// Counts (frames to wait, moves, a time limit) and coordinates stay where a run still ends and the
// pointer stays a point: a billion frames is over a year of play.
constexpr std::uint64_t kMostCount = 1000000000;
constexpr double kMostCoordinate = 1000000;
// A script is read whole and kept as commands, at most one a line: bounded as every such file is.
constexpr std::size_t kMostCommands = kMostTextFileLines;

// Words separated by blanks; "double quotes" hold blanks, \" and \\; `#` outside quotes ends the line.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            Token t{"", true};
            for (++i;; ++i) {
                // A quoted text cannot run on to the next line, since the tokenizer sees one line
                // at a time.
                if (i >= line.size()) throw LineError{"unterminated quoted text"};
                if (line[i] == '"') break;
                // A backslash before any other character is kept as it is: "a\b" stays three
                // characters, while "a\"b" becomes a"b.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\'))
                    ++i;
                t.text += line[i];
            }
            ++i;
            tokens.push_back(std::move(t));
        } else {
            Token t;
            // A quote or # ends a bare word even without a blank before it: ab"c d" gives the two
            // words ab and c d, and ab#c gives ab alone. Carriage returns count as blanks, so
            // lines ending in CR LF parse the same.
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' &&
                   line[i] != '#' && line[i] != '"')
                t.text += line[i++];
            tokens.push_back(std::move(t));
        }
    }
    return tokens;
}

// Reads a whole number from `least` to kMostCount; `what` names it in the error text. A quoted
// number is refused.
std::uint64_t count(const Token& t, const char* what, std::uint64_t least) {
    const auto n = t.quoted ? std::nullopt : rt::wholeNumber<std::uint64_t>(t.text);
    if (!n || *n < least || *n > kMostCount)
        throw LineError{std::string(what) + " must be a whole number from " + std::to_string(least) + " to " +
                        std::to_string(kMostCount) + ", not " + quotedExcerpt(t.text)};
    return *n;
}

double coordinate(const Token& t) {
    const auto v = t.quoted ? std::nullopt : rt::wholeNumber<double>(t.text);
    if (!v || std::fabs(*v) > kMostCoordinate)
        throw LineError{quotedExcerpt(t.text) + " is not a number from -1000000 to 1000000"};
    return *v;
}

// Checks the form of the path while parsing; whether such an instance exists is only found out
// when the command runs.
std::string path(const Token& t) {
    if (std::string problem = checkPath(t.text); !problem.empty()) throw LineError{problem};
    return t.text;
}

// Reads an expectation from words [at, end); returns how many words it used.
std::size_t parseExpectation(const std::vector<Token>& w, std::size_t at, Expectation& e) {
    using K = Expectation::Kind;
    // The number beside each kind is how many words must follow the keyword: 2 where a value is
    // compared, 1 where the subject alone is enough.
    static const std::map<std::string, std::pair<K, int>> kinds = {
        {"text", {K::Text, 2}},       {"label", {K::Label, 2}},     {"frame", {K::Frame, 2}},
        {"visible", {K::Visible, 1}}, {"hidden", {K::Hidden, 1}},   {"present", {K::Present, 1}},
        {"absent", {K::Absent, 1}},   {"opened", {K::Opened, 1}},   {"view", {K::View, 1}},
        {"playing", {K::Playing, 1}}, {"stopped", {K::Stopped, 1}}, {"volume", {K::Volume, 2}},
    };
    if (at >= w.size())
        throw LineError{"missing expectation (text, label, frame, visible, hidden, present, "
                        "absent, opened, view, playing, stopped or volume)"};
    auto it = kinds.find(w[at].text);
    if (it == kinds.end() || w[at].quoted)
        throw LineError{"unknown expectation " + quotedExcerpt(w[at].text)};
    const auto [kind, words] = it->second;
    // For "expect text a" the keyword is at 1 and needs 2 words, so 1 + 1 + 2 = 4 exceeds the 3
    // words present and the line is refused. Past this check, w[at + 1] and, for two-word kinds,
    // w[at + 2] exist.
    if (at + 1 + words > w.size())
        throw LineError{quotedExcerpt(w[at].text) + " needs " + std::to_string(words) +
                        (words == 1 ? " argument" : " arguments")};
    e.kind = kind;
    const Token& subject = w[at + 1];
    // The subjects listed here are not instance paths, so they need only be non-empty; the default
    // branch puts every other kind through the path check.
    switch (kind) {
    case K::Opened:
    case K::View:
    case K::Playing:
    case K::Stopped:
    case K::Volume:
        if (subject.text.empty()) throw LineError{"empty " + quotedExcerpt(w[at].text) + " argument"};
        e.subject = subject.text;
        break;
    default:
        e.subject = path(subject);
    }
    if (kind == K::Text || kind == K::Label) e.value = w[at + 2].text;
    // The cast cannot overflow a 32-bit int, as count stops at a billion.
    if (kind == K::Frame) e.frame = static_cast<int>(count(w[at + 2], "a frame", 1));
    if (kind == K::Volume) e.volume = coordinate(w[at + 2]);
    // The keyword plus its arguments; the caller uses it to find where the expectation ends.
    return 1 + words;
}

// Expects at least one word, as w[0] is read unchecked; parseScript skips empty lines before
// calling it.
ScriptCommand parseLine(const std::vector<Token>& w) {
    using C = ScriptCommand::Kind;
    static const std::map<std::string, C> commands = {
        {"wait", C::Wait},         {"tap", C::Tap},       {"down", C::Down}, {"up", C::Up},
        {"move", C::Move},         {"tapat", C::TapAt},   {"key", C::Key},   {"deactivate", C::Deactivate},
        {"activate", C::Activate}, {"answer", C::Answer}, {"shot", C::Shot}, {"expect", C::Expect},
        {"until", C::Until},
    };
    auto it = commands.find(w[0].text);
    if (it == commands.end() || w[0].quoted) throw LineError{"unknown command " + quotedExcerpt(w[0].text)};
    ScriptCommand c;
    c.kind = it->second;
    // Counts arguments without the command word. Each case calls it before touching w[1] or w[2],
    // which keeps those reads in bounds.
    auto arity = [&](std::size_t least, std::size_t most) {
        if (w.size() - 1 < least || w.size() - 1 > most) {
            std::string n =
                least == most ? std::to_string(least) : std::to_string(least) + " to " + std::to_string(most);
            throw LineError{quotedExcerpt(w[0].text) + " takes " + n +
                            (most == 1 ? " argument" : " arguments")};
        }
    };
    switch (c.kind) {
    case C::Wait:
        arity(1, 1);
        c.count = count(w[1], "wait", 0);
        break;
    case C::Tap:
    case C::Down:
    case C::Up:
        arity(1, 1);
        c.path = path(w[1]);
        break;
    case C::Move:
        arity(1, 2);
        c.path = path(w[1]);
        // Without a number, the pointer moves once, to the middle of the instance.
        c.count = w.size() > 2 ? count(w[2], "the number of moves", 1) : 1;
        break;
    case C::TapAt:
        arity(2, 2);
        c.x = coordinate(w[1]);
        c.y = coordinate(w[2]);
        break;
    case C::Key:
        arity(1, 1);
        if (w[1].text != "back") throw LineError{"unknown key " + quotedExcerpt(w[1].text) + " (only back)"};
        break;
    case C::Deactivate:
    case C::Activate:
        arity(0, 0);
        break;
    case C::Answer:
        arity(1, 1);
        if (w[1].text != "yes" && w[1].text != "no")
            throw LineError{"answer yes or no, not " + quotedExcerpt(w[1].text)};
        c.path = w[1].text;
        break;
    case C::Shot:
        arity(1, 1);
        if (w[1].text.empty()) throw LineError{"empty shot file name"};
        c.path = w[1].text;
        break;
    case C::Expect:
        // Taken out before parseExpectation, whose table has no "exit". It becomes a kind of its
        // own because it is settled by the app's exit request and not by looking at the stage.
        if (w.size() > 1 && w[1].text == "exit" && !w[1].quoted) {
            if (w.size() > 3) throw LineError("\"expect exit\" takes at most an exit code");
            c.kind = C::ExpectExit;
            c.count = UNTIL_DEFAULT_MAX;
            if (w.size() == 3) {
                // Two limits apply: count refuses anything that is not a whole number, then the
                // range is narrowed to 0 to 255. Without a code, exitCode stays -1 and any code is
                // accepted.
                const std::uint64_t code = count(w[2], "the exit code", 0);
                if (code > 255) throw LineError("an exit code lies between 0 and 255, not " + w[2].text);
                c.exitCode = static_cast<int>(code);
            }
            break;
        }
        // The command word and the words used must make up the whole line: "expect visible a b"
        // uses 1 + 2 of 4 words and is refused.
        if (1 + parseExpectation(w, 1, c.expect) != w.size())
            throw LineError{"unexpected words after the expectation"};
        break;
    case C::ExpectExit:
        break;
    case C::Until: {
        // The word "expect" is optional here. The condition adds 1 when it is there, so the
        // expectation starts at word 2 in "until expect visible a" and at word 1 in "until visible
        // a".
        std::size_t at = 1 + (w.size() > 1 && w[1].text == "expect" && !w[1].quoted);
        at += parseExpectation(w, at, c.expect);
        c.count = UNTIL_DEFAULT_MAX;
        if (at < w.size()) {
            // In "until visible a max 50" the expectation ends at word 3, and 3 + 2 equals the 5
            // words, so "max" has exactly one number after it.
            if (w[at].text != "max" || w[at].quoted || at + 2 != w.size())
                throw LineError{"after the expectation only \"max N\" may follow"};
            c.count = count(w[at + 1], "max", 1);
        }
        break;
    }
    }
    return c;
}

} // namespace

Script parseScript(const std::string& text, const std::string& file) {
    Script script{file, {}, {}};
    std::istringstream in(text);
    std::string line;
    // The number counts blank and comment lines too, so messages point at the line as seen in an
    // editor.
    for (int number = 1; std::getline(in, line); ++number) {
        try {
            std::vector<Token> words = tokenize(line);
            if (words.empty()) continue;
            // Checked before the line is parsed, so the list never grows past the limit.
            if (script.commands.size() == kMostCommands)
                throw LineError{"more than " + std::to_string(kMostCommands) + " commands"};
            ScriptCommand c = parseLine(words);
            c.line = number;
            script.commands.push_back(std::move(c));
        } catch (const LineError& e) {
            // Commands read before the bad line are dropped, so that no part of a faulty script
            // can be played.
            script.commands.clear();
            // Escaped as a whole, since both the file name and the quoted words may hold control
            // characters.
            script.error = rt::printable(file + ":" + std::to_string(number) + ": " + e.message);
            return script;
        }
    }
    return script;
}

Script loadScript(const std::string& file) {
    std::string text;
    // A read error is passed on as the reader worded it, without a line number.
    if (std::string error = readBoundedTextFile(file, "script", text); !error.empty())
        return {file, {}, error};
    return parseScript(text, file);
}

} // namespace app
