/*
 * Pairs each flag's spelling with a pointer to its member, and on request binds those pairs to one
 * PartyFlags object, so that code holding only a name can reach the bool behind it.
 */
#include "PartyFlags.hpp"

#include <array>
#include <string_view>
#include <utility>

namespace cw::festoria {

namespace {

using Member = bool PartyFlags::*;

// The name is both stringized and used as the member, so the text and the flag cannot drift apart.
#define CW_FLAG(name)                                                                                        \
    std::pair<std::string_view, Member> {                                                                    \
#name, &PartyFlags::name                                                                             \
    }
// COUNT fixes the size: an entry too many fails to compile, but a missing one would leave an empty
// name and a null member pointer, so change COUNT together with the list.
constexpr std::array<std::pair<std::string_view, Member>, PartyFlags::COUNT> members{
    CW_FLAG(NUVI_SEAT),       CW_FLAG(HEAD_PROTECTOR),  CW_FLAG(RUFO_NAPPY),
    CW_FLAG(RUFO_DRESS),      CW_FLAG(RUFO_SHOES),      CW_FLAG(RUFO_TIE),
    CW_FLAG(RUFO_KNOT),       CW_FLAG(RUFO_WATCH),      CW_FLAG(NUVI_NEW_DRESS),
    CW_FLAG(RUFO_DRESSNAPPY), CW_FLAG(RUFO_NAPPYNEW),   CW_FLAG(REMOVE_HAIRBOW),
    CW_FLAG(COMB_DONE),       CW_FLAG(HAIR_CURLER),     CW_FLAG(REMOVE_CURLER),
    CW_FLAG(HAND_MOVE),       CW_FLAG(BROOCH),          CW_FLAG(EAR_RING1),
    CW_FLAG(EAR_RING2),       CW_FLAG(NECKLACE),        CW_FLAG(GLOVES),
    CW_FLAG(SOCKS),           CW_FLAG(SHOES),           CW_FLAG(AGAIN_IN_BEDROOM),
    CW_FLAG(AGAIN_IN_STEP1),  CW_FLAG(WATER_OVER_BODY), CW_FLAG(NUVI_SEAT_ON_CHAIR),
};
#undef CW_FLAG

} // namespace

// The entries point into this object, so it has to outlive them.
NamedFlags PartyFlags::named() {
    std::vector<NamedFlags::Flag> flags;
    flags.reserve(members.size());
    for (const auto& [name, member] : members)
        flags.emplace_back(name, &(this->*member));
    return NamedFlags(std::move(flags));
}

} // namespace cw::festoria
