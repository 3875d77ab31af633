// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a benchmark run measured anything: it neither failed nor was
// skipped. Google Benchmark 1.8 replaced the run's error_occurred flag by
// skipped, which also counts a run that skipped itself; either is read here.

template <typename Run>
bool runMeasured(const Run &run)
{
    if constexpr (requires { run.skipped; })
        return !run.skipped && run.iterations > 0;
    else
        return !run.error_occurred && run.iterations > 0;
}
