#pragma once
// Known misses that the name check lets pass, one a line: `<library folder> <instance|label> <name>  #
// <reason>`. Blank lines and lines starting with `#` are skipped; an entry without a reason is an error.

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace cw::names {

class AllowList {
public:
    // Reads `path`; problems (unreadable file, malformed line, missing reason) go to errors().
    explicit AllowList(const std::string& path);

    bool allows(const std::string& library, const std::string& kind, const std::string& name) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::set<std::tuple<std::string, std::string, std::string>> entries_;
    std::vector<std::string> errors_;
};

} // namespace cw::names
