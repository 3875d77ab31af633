#pragma once
// Random solver inputs for the formula tests, from a seed each run reports.

#include "formula/solver.h"

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <random>

// Extreme values, small ones and anything in between, mixed.
class InputGenerator {
    static constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

public:
    explicit InputGenerator(std::uint64_t seed) : m_engine(seed) {}

    std::int32_t value()
    {
        static constexpr std::int32_t extremes[] = {Min, Max, -Max, 0, 1, -1};
        switch (std::uniform_int_distribution<int>(0, 3)(m_engine)) {
        case 0:
            return extremes[std::uniform_int_distribution<std::size_t>(0, std::size(extremes) - 1)(m_engine)];
        case 1:
            return std::uniform_int_distribution<std::int32_t>(-100, 100)(m_engine);
        default:
            return std::uniform_int_distribution<std::int32_t>(Min, Max)(m_engine);
        }
    }

    formula::PartialSums sums()
    {
        formula::PartialSums sums;
        for (auto &s : sums)
            s = value();
        return sums;
    }

private:
    std::mt19937_64 m_engine;
};

inline std::uint64_t testSeed()
{
    if (const char *fixed = std::getenv("ZELVAR_TEST_SEED"))
        return std::strtoull(fixed, nullptr, 10);
    return std::random_device{}();
}

