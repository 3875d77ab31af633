// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Random solver inputs for the formula tests, from a seed each run reports.

#include "formula/solver.h"

#include <QtGlobal>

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

// The seed of a test's random inputs, from ZELVAR_TEST_SEED or fresh; it is
// printed, so that a failing run can be repeated.
inline std::uint64_t testSeed()
{
    const char *fixed = std::getenv("ZELVAR_TEST_SEED");
    const std::uint64_t seed = fixed ? std::strtoull(fixed, nullptr, 10) : std::random_device{}();
    qInfo("random inputs from seed %llu (set ZELVAR_TEST_SEED to repeat)", static_cast<unsigned long long>(seed));
    return seed;
}

