/*
 * Reaches the flags by name through one constant table that pairs a flag's text with a pointer to
 * its member. Lookup, clearing and counting all walk that table, so a flag missing from it could
 * be neither found, cleared nor counted.
 */
#include "episode/PartyFlags.hpp"

#include "runtime/Diagnostics.hpp"

#include <array>
#include <string>
#include <utility>

namespace cw {

namespace {

using Member = bool PartyFlags::*;

// Writes text and member from one word, so they cannot differ: CW_FLAG(SHOES) gives {"SHOES",
// &PartyFlags::SHOES}.
#define CW_FLAG(name)                                                                                        \
    std::pair<std::string_view, Member> {                                                                    \
#name, &PartyFlags::name                                                                             \
    }
// Must hold exactly COUNT rows: one too many does not compile, one too few leaves a null member
// pointer that clearAll would write through.
constexpr std::array<std::pair<std::string_view, Member>, PartyFlags::COUNT> flags{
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

bool* PartyFlags::byName(std::string_view name) {
    // The match is exact, case included; the pointer returned leads into this object and lasts no
    // longer than it does.
    for (const auto& [flagName, member] : flags)
        if (flagName == name) return &(this->*member);
    rt::reportProblem("party flags: no flag named \"" + std::string(name) + "\"");
    return nullptr;
}

void PartyFlags::clearAll() {
    for (const auto& entry : flags)
        this->*entry.second = false;
}

int PartyFlags::countSet() const {
    int n = 0;
    for (const auto& entry : flags)
        n += (this->*entry.second) ? 1 : 0;
    return n;
}

} // namespace cw
