#include "app/autoplay/Strategy.hpp"

#include <map>

namespace app::autoplay {
namespace {

std::map<std::string, StrategyFactory>& strategies() {
    static std::map<std::string, StrategyFactory> all;
    return all;
}

} // namespace

bool registerStrategy(const std::string& name, StrategyFactory factory) {
    return strategies().emplace(name, std::move(factory)).second;
}

std::unique_ptr<Strategy> makeStrategy(const std::string& name, const std::vector<std::string>& args) {
    auto it = strategies().find(name);
    return it == strategies().end() ? nullptr : it->second(args);
}

} // namespace app::autoplay
