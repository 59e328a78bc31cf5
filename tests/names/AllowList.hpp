#pragma once
// Known misses that the name check lets pass, one a line: `<library folder> <instance|label> <name>  #
// <reason>`. Blank lines and lines starting with `#` are skipped; an entry without a reason is an error.

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace cw::names {

class AllowList {
public:
    // Reads `path`; problems (unreadable file, malformed line, missing reason) go to errors().
    explicit AllowList(const std::string& path);

    bool allows(const std::string& library, const std::string& kind, const std::string& name) const;
    // The entries of `library` that `used` (kind and name pairs) does not hold, each as
    // "FILE:LINE: LIBRARY KIND NAME": an entry nothing needs any more hides the next real miss.
    std::vector<std::string> unused(const std::string& library,
                                    const std::vector<std::pair<std::string, std::string>>& used) const;
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::string path_;
    std::map<std::tuple<std::string, std::string, std::string>, int> entries_; // to its line

    std::vector<std::string> errors_;
};

} // namespace cw::names
