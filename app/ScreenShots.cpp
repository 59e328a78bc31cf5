/*
 * Decides after a tick whether the stage gets a PNG and under which file name, then draws the
 * picture if this frame is not in it yet and writes it. A screen name from the installed namer
 * decides first; until it has given one, a change in the watched set of child names does.
 */
#include "app/ScreenShots.hpp"

#include "app/StagePicture.hpp"

#include <cctype>
#include <cstdio>
#include <filesystem>

namespace app {

ScreenShots::ScreenShots(std::string dir, StagePicture& picture, std::weak_ptr<rt::DisplayObject> host)
    : dir_(std::move(dir)), picture_(picture), watch_(std::move(host)) {}

std::string ScreenShots::prepare() const {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec || !std::filesystem::is_directory(dir_)) return dir_ + ": cannot make the shots folder";
    return {};
}

namespace {

ScreenNamer& namer() {
    static ScreenNamer installed;
    return installed;
}

} // namespace

void setScreenNamer(ScreenNamer n) {
    namer() = std::move(n);
}

std::string ScreenShots::save(const std::string& file, bool drawn) {
    if (!drawn) picture_.draw();
    std::string error = picture_.savePng((std::filesystem::path(dir_) / file).string());
    if (error.empty()) ++saved_;
    return error;
}

std::string ScreenShots::afterTick(std::uint64_t frame, bool drawn) {
    // Asked on every tick, even when the namer decides, because asking is what moves the watch on
    // to the current set.
    const bool changed = watch_.changed();
    // Once a screen has been named, an empty name no longer leads to the frame-numbered shots
    // below.
    if (const std::string screen = namer() ? namer()() : std::string(); !screen.empty() || !named_.empty()) {
        if (screen.empty() || screen == named_) return {}; // a swap under way, or the same screen
        named_ = screen;
        // Going from "menu" to "shop" and back gives menu.png, shop.png, menu-2.png.
        const int times = ++shown_[screen];
        std::string file = screen;
        if (times > 1) file.append("-").append(std::to_string(times));
        return save(file.append(".png"), drawn);
    }
    if (!changed) return {};
    std::string name;
    // The cast matters: isalnum is undefined for negative char values.
    for (char c : watch_.entered())
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '-';
    char number[24];
    std::snprintf(number, sizeof number, "%06llu", static_cast<unsigned long long>(frame));
    return save(std::string(number) + "-" + name + ".png", drawn);
}

} // namespace app
