#include "tests/names/AllowList.hpp"

#include <fstream>
#include <sstream>

namespace cw::names {

AllowList::AllowList(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        errors_.push_back(path + ": cannot read");
        return;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        const std::size_t hash = line.find('#');
        const std::string entry = line.substr(0, hash);
        std::istringstream words(entry);
        std::string library, kind, name, extra;
        if (!(words >> library)) continue; // blank or comment
        const std::string where = path + ":" + std::to_string(number) + ": ";
        if (!(words >> kind >> name) || (words >> extra) || (kind != "instance" && kind != "label")) {
            errors_.push_back(where + "expected `<library> <instance|label> <name>  # <reason>`");
            continue;
        }
        if (hash == std::string::npos || line.find_first_not_of(" #", hash) == std::string::npos) {
            errors_.push_back(where + "an allowed miss needs its reason after `#`");
            continue;
        }
        entries_.insert({library, kind, name});
    }
}

bool AllowList::allows(const std::string& library, const std::string& kind, const std::string& name) const {
    return entries_.count({library, kind, name}) > 0;
}

} // namespace cw::names
