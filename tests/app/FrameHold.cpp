// A class that holds the frame loop for good on its third frame, as a call that never returns would:
// loaded by `cradlewee --classes` for the tests of a stop signal that no gap of the loop will see.

#include "runtime/ClassSpace.hpp"
#include "runtime/Event.hpp"
#include "runtime/MovieClip.hpp"
#include "runtime/services/ModuleApi.hpp"

#include <unistd.h>

namespace {

class HeldRoot : public rt::MovieClip {
public:
    HeldRoot() {
        addEventListener(rt::EventType::ENTER_FRAME, [this](rt::Event&) {
            if (++frames_ < 3) return;
            static const char line[] = "frame hold: the frame loop is held\n";
            [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, sizeof line - 1);
            for (;;)
                ::pause(); // a caught signal returns here, and the hold goes on
        });
    }

private:
    int frames_ = 0;
};

} // namespace

CW_MODULE_EXPORT bool cw_register_module(const char*, rt::Levels) {
    auto& space = rt::ClassSpace::shared();
    return space.registerClass<HeldRoot>("heldRoot", space.libraryOf("heldRoot"));
}
