// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The console report of Google Benchmark, keeping each benchmark's real time
// per iteration so that a ratio between two of them, measured in the same
// run on the same (noisy) machine, can be printed at the end.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter();

    void ReportRuns(const std::vector<Run> &runs) override;

    // "<label>: <slow> / <fast> = <ratio>x", each benchmark found by the
    // start of its name (so without the suffixes that its options add);
    // says so when either is missing.
    void printRatio(const std::string &label, const std::string &slow, const std::string &fast) const;

private:
    std::map<std::string, double> m_secondsPerIteration;
};
