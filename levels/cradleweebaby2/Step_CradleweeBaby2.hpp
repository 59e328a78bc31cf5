#pragma once
// CradleweeBaby2's level base: every level class of the episode derives from it.

#include "CradleweeBaby2.hpp"

#include "episode/LevelBase.hpp"

namespace cw::cradleweebaby2 {

class Step_CradleweeBaby2 : public LevelBase {
public:
    Step_CradleweeBaby2() : LevelBase(CradleweeBaby2::settings(), CradleweeBaby2::statics()) {}
};

} // namespace cw::cradleweebaby2
