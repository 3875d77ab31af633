// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Order 9, the largest: the denominator and all ten numerators, by the exact
// solver, by eleven exact determinants (determinantm, one for D and one for
// each numerator), and by the 32-bit wrapping cofactor expansion the exact
// solver replaces.

#include "ratio_reporter.h"
#include "wrapping_cofactor_determinant.h"

#include "formula/determinant.h"
#include "formula/int_matrix.h"
#include "formula/solver.h"
#include "formula/testing/cramer.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

namespace {

// Times three ways of computing the same order 9 solution from the same Sums. Before any timing,
// main checks that the wrapping baseline matches the exact solver modulo 2^32, so the speeds
// compared belong to equal work. The benchmarks then run through a RatioReporter, which is asked
// for the two speed-ups by benchmark name afterwards.
constexpr std::int32_t Order = 9;
constexpr std::int32_t Size = Order + 1;

// One value for each of the ten rows, including both ends of the 32-bit range.
const formula::PartialSums Sums = {2147483647, -2147483648, 12345, -7, 0, 999999999, -1, 31, 2000000000, -2147483647};

void exactSolve(benchmark::State &state)
{
    for (auto _ : state) {
        formula::Solution solution = formula::solvePartialSums(Order, Sums);
        benchmark::DoNotOptimize(solution);
    }
}

// D and each N_p by its own determinant of the replaced-row matrix.
void exactDeterminants(benchmark::State &state)
{
    // Built once outside the timed loop. The replaced-row matrices below are built inside it, so
    // their cost counts towards the time.
    const formula::IntMatrix powers = formula::buildPowerMatrix(Order);
    for (auto _ : state) {
        mpz_class denominator;
        formula::Numerators numerators;
        formula::determinantm(powers, Size, denominator);
        for (int p = 0; p < Size; ++p)
            formula::determinantm(formula::replaceRowBySums(powers, p, Sums, Size), Size, numerators[p]);
        // Keeps the compiler from discarding results that nothing else reads.
        benchmark::DoNotOptimize(denominator);
        benchmark::DoNotOptimize(numerators);
    }
}

void wrappingCofactors(benchmark::State &state)
{
    const formula::IntMatrix powers = formula::buildPowerMatrix(Order);
    for (auto _ : state) {
        std::int32_t denominator = 0;
        std::int32_t numerators[Size] = {};
        wrappingCofactorDeterminant(powers, Size, denominator);
        for (int p = 0; p < Size; ++p)
            wrappingCofactorDeterminant(formula::replaceRowBySums(powers, p, Sums, Size), Size, numerators[p]);
        benchmark::DoNotOptimize(denominator);
        benchmark::DoNotOptimize(numerators);
    }
}

// The baseline must compute the same thing, only wrapped: its values are the
// exact ones modulo 2^32.
bool baselineAgreesModuloTwoToThe32()
{
    const formula::Solution exact = formula::solvePartialSums(Order, Sums);
    const formula::IntMatrix powers = formula::buildPowerMatrix(Order);
    // Reduces an exact value to the 32-bit integer that wrapping arithmetic would leave. GMP's %
    // takes the sign of the dividend, so a negative remainder is first lifted into 0 ... 2^32 - 1:
    // -7 becomes 4294967289, which the final cast turns back into -7. Likewise 2^32 + 5 becomes 5.
    const auto low = [](const mpz_class &v) {
        const mpz_class r = v % (mpz_class(1) << 32);
        const mpz_class positive = r < 0 ? mpz_class(r + (mpz_class(1) << 32)) : r;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(positive.get_ui()));
    };
    std::int32_t value = 0;
    wrappingCofactorDeterminant(powers, Size, value);
    if (value != low(exact.denominator))
        return false;
    // Each numerator is compared on its own, so one differing value is enough to reject the
    // baseline.
    for (int p = 0; p < Size; ++p) {
        wrappingCofactorDeterminant(formula::replaceRowBySums(powers, p, Sums, Size), Size, value);
        if (value != low(exact.numerators[p]))
            return false;
    }
    return true;
}

} // namespace

BENCHMARK(exactSolve)->Name("order 9 exact solver")->Unit(benchmark::kMicrosecond);
BENCHMARK(exactDeterminants)->Name("order 9 exact, eleven determinantm")->Unit(benchmark::kMicrosecond);
// MinTime makes the library run this slow case for at least about two seconds, and also adds a
// suffix to its reported name. The ratio lookup still finds it, since it matches the start of the
// name.
BENCHMARK(wrappingCofactors)->Name("order 9 32-bit cofactor expansion")->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    // Comes first so that a mismatch ends the program with a failure status and no figures.
    if (!baselineAgreesModuloTwoToThe32()) {
        std::fprintf(stderr, "the 32-bit baseline does not compute the exact values modulo 2^32\n");
        return EXIT_FAILURE;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, which fills the reporter's times. The names repeat those given at
    // registration; the baseline goes first, so a ratio above 1 means the exact method is faster.
    reporter.printRatio("exact solve speed-up over the 32-bit cofactor expansion",
                        "order 9 32-bit cofactor expansion", "order 9 exact solver");
    reporter.printRatio("eleven exact determinants, speed-up over the 32-bit cofactor expansion",
                        "order 9 32-bit cofactor expansion", "order 9 exact, eleven determinantm");
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
