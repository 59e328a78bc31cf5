#pragma once
// The one seedable source of chance; nothing else may use rand() or the wall clock for it.

#include <cstdint>
#include <random>

namespace rt {

class Random {
public:
    static Random& shared();
    void seed(std::uint64_t seed);
    double next();      // [0, 1), like the platform's Math.random
    int nextInt(int n); // [0, n)

private:
    std::mt19937_64 engine_{20261227};
};

} // namespace rt
