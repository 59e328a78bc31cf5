/*
 * Registers the popup clips, seven wish bubbles and the clip tables of all four levels on the
 * library it is given. Each bubble symbol gets a factory, so a new WishBubble is made per request.
 */
#include "Kinouting.hpp"
#include "OutingClipTables.hpp"
#include "PopupClips.hpp"

#include "episode/kit/WishBubble.hpp"

#include "runtime/ClassSpace.hpp"

namespace cw::kinouting {

void registerOutingBehaviours(const rt::LibraryPtr& library) {
    registerPopupClips(library);
    for (const char* bubble : {"step1_Rufo_169", "outingBubbleNuvi", "step2_nuvi_347", "step2_rufo_349",
                               "step3_nuvi_487", "step3_rufo_489", "step4_rufo_573"})
        // A closed bubble shows nothing of the wish its hint still stands on.
        rt::ClassSpace::shared().registerClass(
            bubble, [] { return std::make_shared<WishBubble>(true); }, library);
    // Looping over addresses avoids copying the tables, and the clips get the same statics the
    // levels use.
    for (const auto* table : {&level1Clips(), &level2Clips(), &level3Clips(), &level4Clips()})
        registerClipTable(*table, Kinouting::statics(), library);
}

} // namespace cw::kinouting
