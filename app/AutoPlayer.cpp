/*
 * Keeps one factory for the whole process, empty until one is registered; registering again
 * replaces it, and makeAutoPlayer gives null while it is empty.
 */
#include "app/AutoPlayer.hpp"

namespace app {
namespace {

AutoPlayerFactory& installed() {
    static AutoPlayerFactory factory;
    return factory;
}

} // namespace

void setAutoPlayerFactory(AutoPlayerFactory factory) {
    installed() = std::move(factory);
}

std::unique_ptr<AutoPlayer> makeAutoPlayer(const AutoPlayRequest& request,
                                           std::weak_ptr<rt::DisplayObject> host) {
    const auto& f = installed();
    return f ? f(request, std::move(host)) : nullptr;
}

} // namespace app
