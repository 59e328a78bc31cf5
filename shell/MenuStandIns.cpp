#include "shell/MenuStandIns.hpp"

#include "runtime/ClassSpace.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/TextField.hpp"
#include "runtime/library/Symbol.hpp"

#include <algorithm>
#include <cctype>
#include <vector>

namespace shell {
namespace {

// The strip below the two rows of drawn thumbnails: five fit at the drawn columns; more share it.
constexpr double STRIP_Y = 458, STRIP_MIDDLE = 400, COLUMN = 154, STRIP_WIDTH = 5 * COLUMN;
constexpr const char* STAND_IN = "thumbStandIn"; // the host library's symbol of a stand-in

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

bool isStandInThumbnail(const rt::DisplayObject& thumb) {
    const auto* clip = dynamic_cast<const rt::MovieClip*>(&thumb);
    const rt::Symbol* symbol = clip ? clip->symbol() : nullptr;
    return symbol && symbol->name == STAND_IN;
}

void addStandInThumbnails(rt::DisplayObjectContainer& menu, std::span<const std::string> games) {
    std::vector<rt::DisplayObject*> strip; // every game without a drawn thumbnail, in the games' order
    for (const std::string& game : games) {
        rt::DisplayObject* thumb = menu.getChildByName(game);
        if (thumb && !isStandInThumbnail(*thumb)) continue;
        if (!thumb) {
            rt::DisplayObjectPtr made = rt::ClassSpace::shared().create(STAND_IN);
            auto* clip = made ? made->asContainer() : nullptr;
            if (!clip) return; // the host library lacks the stand-in; its check reports that
            made->name = game;
            clip->tf("caption").text = shownName(game);
            menu.addChild(made);
            thumb = made.get();
        }
        strip.push_back(thumb);
    }
    // Laid out again as a whole: a stand-in added later takes its place beside those already there.
    if (strip.empty()) return;
    const double step = std::min(COLUMN, STRIP_WIDTH / static_cast<double>(strip.size()));
    for (std::size_t i = 0; i < strip.size(); ++i) {
        strip[i]->x = STRIP_MIDDLE + (static_cast<double>(i) - (strip.size() - 1) / 2.0) * step;
        strip[i]->y = STRIP_Y;
        strip[i]->scaleX = strip[i]->scaleY = step / COLUMN;
    }
}

} // namespace shell
