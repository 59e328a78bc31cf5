#pragma once
// Where a value sits in a library file, so that every error is one line naming file, symbol and field:
// `assets/Sample/library.json: symbol "bubbleH": children[2].symbol: unknown symbol "hintX"`.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class LibraryWhere {
public:
    LibraryWhere(std::string file, std::vector<std::string>& errors);

    // `kind "name"` before the field path, e.g. symbol "bubbleH".
    LibraryWhere scope(const std::string& kind, const std::string& name) const;
    LibraryWhere at(const std::string& key) const;
    LibraryWhere at(std::size_t index) const;

    void error(const std::string& message) const;
    std::string line(const std::string& message) const;
    const std::string& file() const { return *file_; }
    std::vector<std::string>& errors() const { return *errors_; }

private:
    std::shared_ptr<const std::string> file_; // shared: a where is copied for every field read
    std::string scope_, path_;
    std::vector<std::string>* errors_;
};

std::string quote(const std::string& s);

// " (did you mean "x"?)" for the closest candidate that a typo could have come from, else "".
std::string didYouMean(const std::string& word, const std::vector<std::string>& candidates);

} // namespace rt
