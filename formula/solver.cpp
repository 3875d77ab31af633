#include "formula/solver.h"

#include "formula/exact_matrix.h"

namespace formula {

int termCountForOrder(std::int32_t order)
{
    return order < 0 ? 0 : boundedOrder(order) + 1;
}

bool readsPartialSumField(std::int32_t order, int field)
{
    return field <= 2 || boundedOrder(order) > field - 2;
}

Solution solvePartialSums(std::int32_t order, const PartialSums &sums)
{
    Solution solution;
    const int m = termCountForOrder(order);
    if (m == 0)
        return solution;

    // One elimination of the interpolation system (points as rows, powers as
    // columns, the transpose of the PowerMatrix and so of the same
    // determinant) with the sums alongside gives D and every N_p at once.
    const IntMatrix powers = buildPowerMatrix(order);
    ExactMatrix system(m, m + 1);
    for (int point = 0; point < m; ++point) {
        for (int p = 0; p < m; ++p)
            system.at(point, p) = powers.at(p, point);
        system.at(point, m) = sums[point];
    }
    // The points are distinct, so the system is never singular.
    system.eliminate(true);

    solution.termCount = m;
    solution.denominator = system.determinant();
    for (int p = 0; p < m; ++p)
        solution.numerators[p] = system.scaledSolution(p, m);
    return solution;
}

bool formulaReproduces(std::int32_t order, const PartialSums &sums,
                       const mpz_class &denominator, const Numerators &numerators)
{
    const int m = termCountForOrder(order);
    if (m > 0 && denominator == 0)
        return false;
    for (int a = 1; a <= m; ++a) {
        mpz_class value; // Horner, highest power first
        for (int p = m - 1; p >= 0; --p)
            value = value * a + numerators[p];
        if (value != denominator * sums[a - 1])
            return false;
    }
    return true;
}

} // namespace formula
