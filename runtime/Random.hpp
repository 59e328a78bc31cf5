#pragma once
// The one seedable source of chance; nothing else may use rand() or the wall clock for it.

#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    static Random& shared();
    static constexpr std::uint64_t DEFAULT_SEED = 20261227;
    void seed(std::uint64_t seed);
    // The seed of the current sequence (the default until seed() is called).
    std::uint64_t currentSeed() const { return seed_; }
    double next();      // [0, 1), like the platform's Math.random
    int nextInt(int n); // [0, n)

private:
    std::uint64_t seed_ = DEFAULT_SEED;
    std::mt19937_64 engine_{DEFAULT_SEED};
};

} // namespace rt
