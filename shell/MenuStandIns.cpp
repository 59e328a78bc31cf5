#include "shell/MenuStandIns.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/TextField.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace shell {
namespace {

// The strip below the two rows of drawn thumbnails: five fit at the drawn columns; more share it.
constexpr double STRIP_Y = 458, STRIP_MIDDLE = 400, COLUMN = 154, STRIP_WIDTH = 5 * COLUMN;

} // namespace

std::string shownName(const std::string& codeName) {
    std::string words;
    for (std::size_t i = 0; i < codeName.size(); ++i) {
        const auto c = static_cast<unsigned char>(codeName[i]);
        if (i > 0 && std::islower(static_cast<unsigned char>(codeName[i - 1])) &&
            (std::isupper(c) || std::isdigit(c)))
            words += ' ';
        words += codeName[i];
    }
    return words;
}

void addStandInThumbnails(rt::DisplayObjectContainer& menu, std::span<const std::string> games) {
    std::vector<std::string> missing;
    for (const std::string& game : games)
        if (!menu.getChildByName(game)) missing.push_back(game);
    if (missing.empty()) return;
    const double step = std::min(COLUMN, STRIP_WIDTH / static_cast<double>(missing.size()));
    for (std::size_t i = 0; i < missing.size(); ++i) {
        rt::DisplayObjectPtr thumb = rt::ClassSpace::shared().create("thumbStandIn");
        auto* clip = thumb ? thumb->asContainer() : nullptr;
        if (!clip) return; // the host library lacks the stand-in; its check reports that
        thumb->name = missing[i];
        clip->tf("caption").text = shownName(missing[i]);
        thumb->x = STRIP_MIDDLE + (static_cast<double>(i) - (missing.size() - 1) / 2.0) * step;
        thumb->y = STRIP_Y;
        thumb->scaleX = thumb->scaleY = step / COLUMN;
        menu.addChild(thumb);
    }
}

} // namespace shell
