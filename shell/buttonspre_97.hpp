#pragma once
// A button clip of the splash: shows the hand cursor over it.

#include "runtime/MovieClip.hpp"

namespace shell {

class buttonspre_97 : public rt::MovieClip {
public:
    buttonspre_97();
};

} // namespace shell
