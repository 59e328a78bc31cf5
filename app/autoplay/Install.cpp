#include "app/autoplay/Player.hpp"
#include "app/autoplay/SkillGames.hpp"

#include <iostream>

namespace app::autoplay {

void install() {
    registerSkillGames();
    setAutoPlayerFactory(
        [](const AutoPlayRequest& request, std::weak_ptr<rt::DisplayObject>) -> std::unique_ptr<AutoPlayer> {
            PlayOptions options;
            options.episode = request.episode;
            options.level = request.level;
            options.shot = request.shot;
            return Player::create(options, std::cout, std::cerr);
        });
}

} // namespace app::autoplay
