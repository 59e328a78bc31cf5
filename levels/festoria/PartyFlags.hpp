#pragma once
// Festoria's 27 scene and appearance flags: the scenes set them as the heroine and her brother are
// dressed, later scenes and clips read them (through party::flags()), and the level rows name some of
// them (a return visit, a hand-over, Replay), which is why the settings row lists them all by name: the
// framework's score reset and the popups' Replay clear them there.

#include "episode/NamedFlags.hpp"

namespace cw::festoria {

struct PartyFlags {
    bool NUVI_SEAT = false, HEAD_PROTECTOR = false, RUFO_NAPPY = false, RUFO_DRESS = false,
         RUFO_SHOES = false, RUFO_TIE = false, RUFO_KNOT = false, RUFO_WATCH = false, NUVI_NEW_DRESS = false,
         RUFO_DRESSNAPPY = false, RUFO_NAPPYNEW = false, REMOVE_HAIRBOW = false, COMB_DONE = false,
         HAIR_CURLER = false, REMOVE_CURLER = false, HAND_MOVE = false, BROOCH = false, EAR_RING1 = false,
         EAR_RING2 = false, NECKLACE = false, GLOVES = false, SOCKS = false, SHOES = false,
         AGAIN_IN_BEDROOM = false, AGAIN_IN_STEP1 = false, WATER_OVER_BODY = false,
         NUVI_SEAT_ON_CHAIR = false;

    static constexpr int COUNT = 27;

    // These flags under the names the scenes and rows use.
    NamedFlags named();
};

} // namespace cw::festoria
