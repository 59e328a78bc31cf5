/*
 * Keeps a table from a strategy's name to the functions that check its words and build it.
 * Building does not run the check, so callers ask for each separately.
 */
#include "app/autoplay/Strategy.hpp"

#include <map>

namespace app::autoplay {
namespace {

struct Registered {
    StrategyFactory make;
    StrategyCheck check;
};

// Created on first use, so a registration made during static initialization of another source file
// still finds the map built.
std::map<std::string, Registered>& strategies() {
    static std::map<std::string, Registered> all;
    return all;
}

} // namespace

bool registerStrategy(const std::string& name, StrategyFactory factory, StrategyCheck check) {
    return strategies().emplace(name, Registered{std::move(factory), std::move(check)}).second;
}

std::unique_ptr<Strategy> makeStrategy(const std::string& name, const std::vector<std::string>& args) {
    auto it = strategies().find(name);
    return it == strategies().end() ? nullptr : it->second.make(args);
}

std::string checkStrategy(const std::string& name, const std::vector<std::string>& args) {
    auto it = strategies().find(name);
    return it == strategies().end() || !it->second.check ? std::string() : it->second.check(args);
}

} // namespace app::autoplay
