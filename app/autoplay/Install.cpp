#include "app/ScreenShots.hpp"
#include "app/autoplay/Player.hpp"
#include "app/autoplay/ScreenName.hpp"
#include "app/autoplay/SkillGames.hpp"
#include "runtime/library/PrintableText.hpp"

#include <algorithm>
#include <iostream>

namespace app::autoplay {
namespace {

// A run refused before it starts (an episode name the host does not offer): it ends at once, exit 2.
class Refused : public AutoPlayer {
public:
    bool gap() override { return false; }
    int exitCode() const override { return 2; }
    bool cutShort(std::uint64_t) override { return false; }
};

// Null when the host offers the episode (or "all"); else the refusal, said on standard error.
std::unique_ptr<AutoPlayer> refuseUnknown(const std::string& episode) {
    const ParsedHost host = loadHost(defaultDir());
    if (!host.error.empty() || sameEpisodeName(episode, "all")) return nullptr;
    const auto& known = host.host.episodes;
    if (std::any_of(known.begin(), known.end(),
                    [&](const std::string& k) { return sameEpisodeName(k, episode); }))
        return nullptr;
    std::cerr << "cradlewee: --autoplay: no episode \"" << rt::printable(episode) << "\"; the episodes are";
    for (const auto& k : known)
        std::cerr << " " << k;
    std::cerr << ", or all\n";
    return std::make_unique<Refused>();
}

} // namespace

void install() {
    registerSkillGames();
    setScreenNamer(userScreenName);
    setAutoPlayerFactory(
        [](const AutoPlayRequest& request, std::weak_ptr<rt::DisplayObject>) -> std::unique_ptr<AutoPlayer> {
            if (auto refused = refuseUnknown(request.episode)) return refused;
            PlayOptions options;
            options.episode = request.episode;
            options.level = request.level;
            options.shot = request.shot;
            options.storm = request.storm;
            options.seed = request.seed;
            return Player::create(options, std::cout, std::cerr);
        });
}

} // namespace app::autoplay
