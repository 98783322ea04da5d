#pragma once

#include <cstdint>
#include <random>

namespace avg {

// The program's only source of chance.
class Random {
public:
    explicit Random(std::uint32_t seed) : _engine(seed) {}

    // Uniform over 0 to 1.
    float unit() { return std::uniform_real_distribution<float>{}(_engine); }
    // Uniform over `low` to `high`, both included.
    int between(int low, int high) { return std::uniform_int_distribution{low, high}(_engine); }

private:
    std::mt19937 _engine;
};

}  // namespace avg
