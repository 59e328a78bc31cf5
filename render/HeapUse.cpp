/*
 * Caps glibc's malloc arenas once per process and trims its heap on request.
 */
#include "render/HeapUse.hpp"

#include <malloc.h>

#include <mutex>

namespace rt {

void shareOneArena() {
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_ARENA_MAX, 1); });
}

void giveBackFreePages() {
    malloc_trim(0);
}

} // namespace rt
