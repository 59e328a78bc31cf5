/*
 * Draws numbers from one seeded engine, so the same seed repeats the same sequence.
 */
#include "runtime/Random.hpp"

#include <algorithm>

namespace rt {

Random& Random::shared() {
    static auto* random = new Random;
    return *random;
}

void Random::seed(std::uint64_t seed) {
    seed_ = seed;
    engine_.seed(seed);
}

double Random::next() {
    // Keeps the top 53 bits, which a double holds exactly, so the result never rounds up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

int Random::nextInt(int n) {
    if (n <= 0) return 0;
    return std::min(n - 1, static_cast<int>(next() * n));
}

} // namespace rt
