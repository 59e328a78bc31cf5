/*
 * Turns the link file's JSON text into a checked LinkFile. LinkFile::read parses first and looks
 * at the fields only if parsing reported nothing. Settings are read before games, because each
 * game cell is compared with the host stored for its column. The helpers share one Reader and
 * carry on after most faults, so one run can list many of them. A single fault is enough to
 * discard everything read and leave only the error list.
 */
#include "links/LinkFile.hpp"

#include "links/LinkForms.hpp"
#include "links/LinksText.hpp"
#include "runtime/Diagnostics.hpp"
#include "runtime/services/Navigator.hpp"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

namespace cw {
namespace {

using Json = nlohmann::json;

// Carries the source name and the growing fault list through all the read functions.
// LinkFile::read tests errors between stages and finally moves it into the result.
class Reader {
public:
    explicit Reader(std::string_view source) : source_(source) {}

    void error(const std::string& where, const std::string& what) {
        errors.push_back(source_ + ": " + where + ": " + what);
    }

    // A syntax error is recorded and gives a null value instead of an exception. A repeated key
    // does not stop the parse, so several can be reported in one pass.
    Json parse(std::string_view text) {
        // Duplicate keys would silently drop a row or a cell: track the keys of every open object.
        std::vector<std::set<std::string>> open;
        // The key under which each open object sits, in step with open. The root has no key and
        // pushes "", which join skips: a second GP in row Abc has the path "", "games", "Abc" and
        // is reported as games.Abc.GP.
        std::vector<std::string> path;
        std::string pendingKey;
        auto callback = [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
            switch (event) {
            case Json::parse_event_t::object_start:
                open.emplace_back();
                path.push_back(pendingKey);
                break;
            case Json::parse_event_t::object_end:
                open.pop_back();
                path.pop_back();
                break;
            case Json::parse_event_t::key:
                pendingKey = parsed.get<std::string>();
                if (!open.back().insert(pendingKey).second) error(join(path, pendingKey), "written twice");
                break;
            default:
                break;
            }
            // True keeps the parsed value; the callback only watches and filters nothing out.
            return true;
        };
        try {
            return Json::parse(text.begin(), text.end(), callback, true, true);
        } catch (const Json::parse_error& e) {
            error("syntax", e.what());
            return {};
        }
    }

    std::vector<std::string> errors;

private:
    static std::string join(const std::vector<std::string>& path, const std::string& key) {
        std::string s;
        for (const std::string& p : path)
            if (!p.empty()) s += p + ".";
        return s + key;
    }

    std::string source_;
};

std::string inQuotes(const std::string& s) {
    return "\"" + s + "\"";
}

// Only the first letter's case is tested, so "ABC" and "A1b" pass while "a1" and "A-b" fail. The
// cast matters because the ctype functions are undefined for negative char values.
bool upperCamel(const std::string& key) {
    return !key.empty() && std::isupper(static_cast<unsigned char>(key[0])) &&
           std::all_of(key.begin(), key.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

void readHosts(Reader& r, const Json& v, LinkSettings& out) {
    if (!v.is_object()) return r.error("settings.hosts", "expected an object of portal code -> host");
    for (std::string_view code : PORTAL_CODES)
        if (!v.contains(std::string(code))) r.error("settings.hosts", "no host for " + std::string(code));
    for (const auto& [code, host] : v.items()) {
        std::string where = "settings.hosts." + code;
        if (!isPortalCode(code)) {
            r.error(where, "unknown portal code (KRG, NVG, GP, APPS, AZS)");
            continue;
        }
        if (!host.is_string()) {
            r.error(where, "expected a string");
            continue;
        }
        std::string h = host.get<std::string>();
        std::string_view scheme = columnScheme(code);
        if (!h.starts_with(scheme) || !rt::Navigator::allowed(h) ||
            h.find('/', scheme.size()) != std::string::npos)
            r.error(where, inQuotes(h) + " is not a " + std::string(scheme) + "<host> origin without a path");
        // A refused host is stored too, so the column's cells are still checked against it; the
        // recorded error discards the result in the end.
        out.hosts[code] = h;
    }
}

void readSettings(Reader& r, const Json& v, LinkSettings& out) {
    if (!v.is_object()) return r.error("settings", "expected an object");
    // This table drives both the unknown-key and the missing-key checks, so a new address setting
    // needs a field and a row here. hosts is handled apart because it is an object, not a string.
    const std::pair<const char*, std::string*> addresses[] = {
        {"siteURL", &out.siteURL},         {"KRGMore", &out.KRGMore},     {"KRGAddGames", &out.KRGAddGames},
        {"KRGLogo", &out.KRGLogo},         {"KRGFBLogo", &out.KRGFBLogo}, {"NVGLogo", &out.NVGLogo},
        {"NVGAddGames", &out.NVGAddGames}, {"NVGFBLogo", &out.NVGFBLogo}, {"GPMore", &out.GPMore},
        {"APPSMore", &out.APPSMore},       {"AZSMore", &out.AZSMore}};
    for (const auto& [key, value] : v.items()) {
        std::string where = "settings." + key;
        if (key == "hosts") {
            readHosts(r, value, out);
            continue;
        }
        auto it = std::find_if(std::begin(addresses), std::end(addresses),
                               [&](const auto& a) { return key == a.first; });
        if (it == std::end(addresses)) {
            r.error(where, "unknown setting");
            continue;
        }
        if (!value.is_string()) {
            r.error(where, "expected an address string (\"\" for none)");
            continue;
        }
        *it->second = value.get<std::string>();
        if (!it->second->empty() && !rt::Navigator::allowed(*it->second))
            r.error(where, inQuotes(*it->second) + " is not an http or https address");
    }
    // Tests presence only: a setting with a value of the wrong type was reported above and is not
    // called missing as well.
    for (const auto& [key, field] : addresses)
        if (!v.contains(key)) r.error("settings", std::string("missing ") + key);
    if (!v.contains("hosts")) r.error("settings", "missing hosts");
}

// Needs settings.hosts to be filled already; a column without a stored host gets no form check.
void readRow(Reader& r, const std::string& key, const Json& row, const LinkSettings& settings,
             GameTable& out) {
    std::string where = "games." + key;
    if (!row.is_object()) return r.error(where, "expected an object of portal code -> address");
    auto& cells = out[key];
    bool filled = false;
    for (const auto& [code, cell] : row.items()) {
        std::string at = where + "." + code;
        if (!isPortalCode(code)) {
            r.error(at, "unknown portal code (KRG, NVG, GP, APPS, AZS)");
            continue;
        }
        if (!cell.is_string()) {
            r.error(at, "expected an address string (\"\" for no page)");
            continue;
        }
        std::string address = cell.get<std::string>();
        // Empty cells are stored as well, but they don't count towards filled.
        cells[code] = address;
        if (address.empty()) continue;
        filled = true;
        auto host = settings.hosts.find(code);
        if (host == settings.hosts.end()) continue; // already reported with the hosts
        if (std::string wrong = checkCell(code, host->second, address); !wrong.empty())
            r.error(at, inQuotes(address) + " " + wrong);
    }
    // The size test makes this exactly the three store cells. A row with GP, APPS, AZS and KRG has
    // size 4 and lacks NVG, so it fails both this test and allFive. Cells holding "" count as
    // present here.
    bool storeOnly = row.size() == std::size(STORE_CODES) &&
                     std::all_of(std::begin(STORE_CODES), std::end(STORE_CODES),
                                 [&](std::string_view c) { return row.contains(std::string(c)); });
    bool allFive = std::all_of(std::begin(PORTAL_CODES), std::end(PORTAL_CODES),
                               [&](std::string_view c) { return row.contains(std::string(c)); });
    if (!storeOnly && !allFive)
        r.error(where, "needs all five cells, or only GP, APPS and AZS for a collection");
    if (!filled) r.error(where, "has no address at all");
}

void readGames(Reader& r, const Json& v, const LinkSettings& settings, GameTable& out) {
    if (!v.is_object()) return r.error("games", "expected an object of game key -> row");
    std::map<std::string, std::string> byLowerCase;
    for (const auto& [key, row] : v.items()) {
        if (!upperCamel(key)) r.error("games." + key, "a game key is letters and digits in upper camel case");
        // Maps each lower-cased key to the first spelling met. AbcGame and Abcgame both become
        // "abcgame", so the second is reported with the first one's name, and its row is still
        // read.
        auto [it, fresh] = byLowerCase.try_emplace(lower(key), key);
        if (!fresh) r.error("games." + key, "differs from " + it->second + " only in case");
        readRow(r, key, row, settings, out);
    }
}

} // namespace

LinkFile LinkFile::read(std::string_view text, std::string_view source) {
    Reader r(source);
    LinkFile file;
    Json root = r.parse(text);
    if (r.errors.empty()) {
        if (!root.is_object()) {
            r.error("file", "expected an object with settings and games");
            // An empty object stands in so that the loop below doesn't report an array's indexes
            // as unknown fields. Both sections are then reported missing too, giving three errors
            // for a top-level array.
            root = Json::object();
        }
        for (const auto& [key, value] : root.items())
            if (key != "settings" && key != "games") r.error(key, "unknown field (settings, games)");
        if (root.contains("settings"))
            readSettings(r, root["settings"], file.settings);
        else
            r.error("file", "missing settings");
        if (root.contains("games"))
            readGames(r, root["games"], file.settings, file.games);
        else
            r.error("file", "missing games");
    }
    if (!r.errors.empty()) {
        // The faults are held by the Reader, so resetting the whole file first loses none of them.
        file = LinkFile{};
        file.errors = std::move(r.errors);
    }
    return file;
}

// Reporting sits inside the static's initializer, which C++ runs once even if several threads make
// the first call. The returned reference stays valid until static objects are destroyed at program
// exit.
const LinkFile& LinkFile::builtIn() {
    static const LinkFile file = [] {
        LinkFile f = read(builtInLinksText(), BUILT_IN_LINKS_FILE);
        for (const std::string& e : f.errors)
            rt::reportProblem(e);
        return f;
    }();
    return file;
}

} // namespace cw
