#pragma once
// A scene-by-scene episode's 27 scene and appearance flags: the scenes set them as the heroine and her brother
// are dressed, later scenes and clips read them, the score reset and the popups' Replay clear them.
// Names as the scenes use them, so that settings can list them as text.

#include <string_view>

namespace cw {

struct PartyFlags {
    bool NUVI_SEAT = false, HEAD_PROTECTOR = false, RUFO_NAPPY = false, RUFO_DRESS = false,
         RUFO_SHOES = false, RUFO_TIE = false, RUFO_KNOT = false, RUFO_WATCH = false, NUVI_NEW_DRESS = false,
         RUFO_DRESSNAPPY = false, RUFO_NAPPYNEW = false, REMOVE_HAIRBOW = false, COMB_DONE = false,
         HAIR_CURLER = false, REMOVE_CURLER = false, HAND_MOVE = false, BROOCH = false, EAR_RING1 = false,
         EAR_RING2 = false, NECKLACE = false, GLOVES = false, SOCKS = false, SHOES = false,
         AGAIN_IN_BEDROOM = false, AGAIN_IN_STEP1 = false, WATER_OVER_BODY = false,
         NUVI_SEAT_ON_CHAIR = false;

    static constexpr int COUNT = 27;

    // The flag of that name, or null (and a report) when there is none.
    bool* byName(std::string_view name);
    void clearAll();
    // How many are set; for tests.
    int countSet() const;
};

} // namespace cw
