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

std::string ScreenShots::afterTick(std::uint64_t frame, bool drawn) {
    if (!watch_.changed()) return {};
    if (!drawn) picture_.draw();
    std::string name;
    for (char c : watch_.entered())
        name += std::isalnum(static_cast<unsigned char>(c)) || c == '_' ? c : '-';
    char number[24];
    std::snprintf(number, sizeof number, "%06llu", static_cast<unsigned long long>(frame));
    std::string error = picture_.savePng(
        (std::filesystem::path(dir_) / (std::string(number) + "-" + name + ".png")).string());
    if (error.empty()) ++saved_;
    return error;
}

} // namespace app
