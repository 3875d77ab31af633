// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ratio_reporter.h"

#include "bench/run_measured.h"

#include <cstdio>

#include <unistd.h>

namespace {

// Collects seconds per iteration by benchmark name while the library reports its runs, then
// answers ratio requests from that map. The lookup relies on the map's sorted order: lower_bound
// lands on the first key not below the prefix, so if that key does not start with it, none does.
// Where several match, the first in order is taken.
template <typename Map>
typename Map::const_iterator findByPrefix(const Map &map, const std::string &prefix)
{
    auto it = map.lower_bound(prefix);
    return it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0 ? it : map.end();
}

} // namespace

// Colours only on a terminal, as the library's own default reporter does.
RatioReporter::RatioReporter()
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{
}

void RatioReporter::ReportRuns(const std::vector<Run> &runs)
{
    for (const Run &run : runs) {
        // Aggregate rows such as means are left out. The accumulated time covers the whole run: 2
        // s over 400 iterations is stored as 0.005.
        if (run.run_type == Run::RT_Iteration && runMeasured(run))
            m_secondsPerIteration[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
    }
    ConsoleReporter::ReportRuns(runs);
}

void RatioReporter::printRatio(const std::string &label, const std::string &slow, const std::string &fast) const
{
    const auto s = findByPrefix(m_secondsPerIteration, slow);
    const auto f = findByPrefix(m_secondsPerIteration, fast);
    // A zero time counts as not measured, which also keeps the division below defined.
    if (s == m_secondsPerIteration.end() || f == m_secondsPerIteration.end() || f->second <= 0) {
        std::printf("%s: not measured (%s, %s)\n", label.c_str(), slow.c_str(), fast.c_str());
        return;
    }
    std::printf("%s: %.3g s / %.3g s = %.0fx\n", label.c_str(), s->second, f->second, s->second / f->second);
}
