#pragma once
// The link file: the link handler's address settings and the cross-promotion table of game pages by
// portal. Read and checked once at start-up; a broken file gives one line per fault, naming file and
// field, and leaves the links empty (every link then opens its portal's general page, or nothing).

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

// game key -> portal code -> address ("" or no cell: no page there)
using GameTable = std::map<std::string, std::map<std::string, std::string>>;

struct LinkSettings {
    std::map<std::string, std::string> hosts; // portal code -> scheme and host of that column's cells
    std::string siteURL;                      // the maker's company site
    std::string KRGMore, KRGAddGames, KRGLogo, KRGFBLogo;
    std::string NVGLogo, NVGAddGames, NVGFBLogo; // NVGLogo: the family site's address
    std::string GPMore, APPSMore, AZSMore;
};

struct LinkFile {
    LinkSettings settings;
    GameTable games;
    std::vector<std::string> errors;

    bool ok() const { return errors.empty(); }

    // `source` names the text in messages. With any error, settings and games stay empty.
    static LinkFile read(std::string_view text, std::string_view source);
    // The file compiled into this build, read on first use; its errors are reported once.
    static const LinkFile& builtIn();
};

} // namespace cw
