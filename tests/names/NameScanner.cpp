#include "tests/names/NameScanner.hpp"

#include <algorithm>
#include <cctype>
#include <optional>
#include <regex>
#include <string_view>

namespace cw::names {

namespace {

// The text with every comment blanked out (newlines kept, so offsets keep their lines).
std::string withoutComments(const std::string& s) {
    std::string out = s;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '"' || s[i] == '\'') {
            const char quote = s[i];
            for (++i; i < s.size() && s[i] != quote; ++i)
                if (s[i] == '\\') ++i;
        } else if (s.compare(i, 2, "//") == 0) {
            for (; i < s.size() && s[i] != '\n'; ++i)
                out[i] = ' ';
        } else if (s.compare(i, 2, "/*") == 0) {
            const std::size_t end = s.find("*/", i + 2);
            const std::size_t stop = end == std::string::npos ? s.size() : end + 2;
            for (; i < stop; ++i)
                if (s[i] != '\n') out[i] = ' ';
            --i;
        }
    }
    return out;
}

struct Argument {
    std::size_t at = 0;
    std::string text; // trimmed
};

struct Arguments {
    std::vector<Argument> items;
    std::size_t close = std::string::npos; // the closing bracket
};

// The top-level arguments of the bracketed list that opens at `open` ('(' or '{').
Arguments arguments(const std::string& s, std::size_t open) {
    Arguments result;
    auto& args = result.items;
    int depth = 0;
    std::size_t start = open + 1;
    auto push = [&](std::size_t end) {
        std::size_t a = start, b = end;
        while (a < b && std::isspace(static_cast<unsigned char>(s[a])))
            ++a;
        while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1])))
            --b;
        if (a < b) args.push_back({a, s.substr(a, b - a)});
    };
    for (std::size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"' || c == '\'') {
            for (++i; i < s.size() && s[i] != c; ++i)
                if (s[i] == '\\') ++i;
        } else if (c == '(' || c == '{' || c == '[') {
            ++depth;
        } else if (c == ')' || c == '}' || c == ']') {
            if (--depth == 0) {
                push(i);
                result.close = i;
                return result;
            }
        } else if (c == ',' && depth == 1) {
            push(i);
            start = i + 1;
        }
    }
    return result; // unbalanced: what was found so far
}

// The literal's text when the whole argument is one plain string literal.
std::optional<std::string> literal(const std::string& arg) {
    if (arg.size() < 2 || arg.front() != '"' || arg.back() != '"') return std::nullopt;
    const std::string body = arg.substr(1, arg.size() - 2);
    if (body.find_first_of("\"\\") != std::string::npos) return std::nullopt; // two literals or escapes
    if (body.find_first_of("{%") != std::string::npos) return std::nullopt;   // a format: built at run time
    return body;
}

// Which arguments of a call or row name what.
struct Slot {
    std::size_t index;
    NameKind kind;
};

struct Form {
    std::regex head; // ends just before the opening bracket
    std::vector<Slot> slots;
    std::size_t arity = 0;   // > 0: only calls with this many arguments
    bool comparable = false; // a call compared with something is a string search (s.find("x") == 0)
};

constexpr auto I = NameKind::Instance;
constexpr auto L = NameKind::Label;

const std::vector<Form>& forms() {
    static const std::vector<Form> table = [] {
        std::vector<Form> f;
        auto add = [&](const std::string& head, std::vector<Slot> slots, std::size_t arity = 0,
                       bool comparable = false) {
            f.push_back({std::regex(head), std::move(slots), arity, comparable});
        };
        // Display lookups and go-tos.
        add(R"(\b(mc|child|tf|childPtr|getChildByName)\s*(?=\())", {{0, I}});
        add(R"(\bfind\s*(?=\())", {{0, I}}, 1, true);
        add(R"(\b(gotoAndStop|gotoAndPlay|hasLabel|exact)\s*(?=\())", {{0, L}});
        // Screen steps.
        add(R"(\b(toFrame|nextFrame|hide|show|frameFromFlag)\s*(?=\())", {{0, I}});
        add(R"(\bplayFrom\s*(?=\())", {{0, I}}, 2);
        // The levels' and the kit's shorthands: a level instance by path, to a label or a frame.
        add(R"(\b(go|send|to)\s*(?=\())", {{0, I}, {1, L}}, 2);
        add(R"(\b(goFrame|sendFrame)\s*(?=\())", {{0, I}}, 2);
        add(R"(\b(clip|zone|input|zoneInput|carries|pointerOver)\s*(?=\())", {{0, I}});
        add(R"(\bsetCurrent\s*(?=\())", {{1, I}}, 2);
        // A clip script's jump within its own clip.
        add(R"(\bplayFrom\s*(?=\())", {{0, L}}, 1);
        add(R"(\btoLabel\s*(?=\())", {{0, I}, {1, L}});
        // The happy case's clip (the drop, tap, pick and prop rows name their fields: see fields()).
        add(R"(\b(HappyCase(\s+\w+)?\s*|addHappyCase\s*\(\s*)(?=\{))", {{0, I}});
        return f;
    }();
    return table;
}

// Designated or assigned fields of the kit's rows and constants: one name, or a braced list of names.
const std::vector<std::pair<std::regex, NameKind>>& fields() {
    static const std::vector<std::pair<std::regex, NameKind>> table = {
        {std::regex(R"(\.(bubble|clip|copy|winClip|target|name|home|zone)\s*=\s*(?="))"), I},
        {std::regex(R"(\.(pickables|noReturn|steppingHomes|blanked|zones|hidden)\s*=\s*(?=\{))"), I},
        {std::regex(R"(\.(winLabel|copyLabel|nextAction|wish|wishes)\s*=\s*(?=["{]))"), L},
    };
    return table;
}

int lineAt(const std::vector<std::size_t>& lineStarts, std::size_t at) {
    auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), at);
    return static_cast<int>(it - lineStarts.begin());
}

} // namespace

std::vector<UsedName> scanNames(const std::string& source) {
    const std::string s = withoutComments(source);
    std::vector<std::size_t> lineStarts{0};
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == '\n') lineStarts.push_back(i + 1);

    std::vector<UsedName> found;
    auto take = [&](const Argument& arg, NameKind kind) {
        if (auto name = literal(arg.text); name && !name->empty())
            found.push_back({lineAt(lineStarts, arg.at), arg.at, kind, *name});
    };
    for (const Form& form : forms()) {
        for (std::sregex_iterator m(s.begin(), s.end(), form.head), end; m != end; ++m) {
            const std::size_t open = static_cast<std::size_t>(m->position() + m->length());
            const Arguments call = arguments(s, open);
            const auto& args = call.items;
            if (form.arity && args.size() != form.arity) continue;
            if (form.comparable && call.close != std::string::npos) {
                const std::size_t next = s.find_first_not_of(" \t\n", call.close + 1);
                if (next != std::string::npos && std::string_view("=!<>").find(s[next]) != std::string::npos)
                    continue;
            }
            for (const Slot& slot : form.slots)
                if (slot.index < args.size()) take(args[slot.index], slot.kind);
        }
    }
    for (const auto& [head, kind] : fields()) {
        for (std::sregex_iterator m(s.begin(), s.end(), head), end; m != end; ++m) {
            const std::size_t at = static_cast<std::size_t>(m->position() + m->length());
            if (s[at] == '"') {
                const std::size_t close = s.find('"', at + 1);
                const std::size_t next = s.find_first_not_of(" \t\n", close + 1);
                if (next != std::string::npos && s[next] == '+') continue; // a name made at run time
                take({at, s.substr(at, close - at + 1)}, kind);
            } else {
                for (const Argument& item : arguments(s, at).items)
                    take(item, kind);
            }
        }
    }
    std::sort(found.begin(), found.end(),
              [](const UsedName& a, const UsedName& b) { return a.offset < b.offset; });
    return found;
}

} // namespace cw::names
