// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up benchmark: runs the program and its baseline windows by turns, each
// built with the start-up probe, and prints the medians of their time to the
// first frame and of their peak resident memory, and the program's ratios to
// each baseline.
//
//   startup_bench [--label TEXT] RUNS PROGRAM BASELINE...
//
// Each argument after RUNS is NAME=PATH; the first is the program.
//
// The first frame is the figure each process reports itself ("first-frame-ms
// <n>", from its process start); the runner also clocks the time from just
// before the spawn to reading that line. Peak memory is the child's
// ru_maxrss. A run that reports no frame or ends other than with status 0
// makes the whole benchmark fail: its figures would mean nothing.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

struct Run {
    double frameMs = -1;  // reported by the process
    double clockMs = -1;  // measured here, spawn to the report
    double peakMiB = 0;
};

struct Series {
    std::string name;
    std::string path;
    std::vector<Run> runs;
};

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::vector<double> column(const Series &s, double Run::*field)
{
    std::vector<double> values;
    for (const Run &r : s.runs)
        values.push_back(r.*field);
    return values;
}

bool runOnce(const std::string &path, Run &run, std::string &error)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        error = std::strerror(errno);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::string arg0 = path;
    char *argv[] = {arg0.data(), nullptr};

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        error = std::string("cannot start: ") + std::strerror(spawned);
        return false;
    }

    std::string output;
    const auto deadline = start + std::chrono::seconds(60);
    bool timedOut = false;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now()).count();
        pollfd p{pipeFds[0], POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) == 0) {
            timedOut = true;
            kill(pid, SIGKILL);
            break;
        }
        char buffer[4096];
        const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(buffer, static_cast<size_t>(n));
        if (run.clockMs < 0 && output.find("first-frame-ms ") != std::string::npos &&
            output.find('\n', output.find("first-frame-ms ")) != std::string::npos)
            run.clockMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    close(pipeFds[0]);

    int status = 0;
    rusage usage{};
    pid_t ended;
    do
        ended = wait4(pid, &status, 0, &usage);
    while (ended < 0 && errno == EINTR);
    run.peakMiB = usage.ru_maxrss / 1024.0;
    const size_t at = output.find("first-frame-ms ");
    if (at != std::string::npos)
        run.frameMs = std::atof(output.c_str() + at + 15);

    if (timedOut)
        error = "no end within 60 s";
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        error = WIFEXITED(status) ? "exit status " + std::to_string(WEXITSTATUS(status))
                                  : "killed by signal " + std::to_string(WTERMSIG(status));
    else if (run.frameMs < 0)
        error = "no first-frame-ms line";
    if (!error.empty())
        error += "; its stderr: " + output;
    return error.empty();
}

void printRow(const Series &s)
{
    auto range = [&](double Run::*field, const char *format) {
        const std::vector<double> v = column(s, field);
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        std::printf(format, median(v), *lo, *hi);
    };
    std::printf("  %-16s", s.name.c_str());
    range(&Run::frameMs, "  %7.1f [%5.0f - %5.0f]");
    range(&Run::clockMs, "  %7.1f [%5.0f - %5.0f]");
    range(&Run::peakMiB, "  %7.1f [%5.1f - %5.1f]\n");
}

} // namespace

int main(int argc, char **argv)
{
    std::string label = "this platform";
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--label") == 0) {
        label = argv[2];
        first = 3;
    }
    std::vector<Series> series;
    for (int a = first + 1; a < argc; ++a) {
        const char *eq = std::strchr(argv[a], '=');
        if (!eq)
            break;
        series.push_back({std::string(argv[a], std::size_t(eq - argv[a])), eq + 1, {}});
    }
    if (argc - first < 3 || std::atoi(argv[first]) < 1 || int(series.size()) != argc - first - 1) {
        std::fprintf(stderr, "usage: %s [--label TEXT] RUNS NAME=PROGRAM NAME=BASELINE...\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[first]);
    const int n = int(series.size());

    // One unrecorded run of each warms the page cache and the font cache.
    for (int round = -1; round < runs; ++round) {
        for (int k = 0; k < n; ++k) {
            // Rotate which goes first, so a drift of the machine hits all alike.
            Series &s = series[(round + 1 + k) % n];
            Run run;
            std::string error;
            if (!runOnce(s.path, run, error)) {
                std::fprintf(stderr, "startup_bench: %s: %s\n", s.path.c_str(), error.c_str());
                return 1;
            }
            if (round >= 0)
                s.runs.push_back(run);
        }
    }

    std::printf("start-up, %s: %d runs of each, by turns (median [min - max])\n", label.c_str(), runs);
    std::printf("  %-16s  %-23s  %-23s  %-23s\n", "", "first frame ms", "spawn to report ms", "peak RSS MiB");
    for (const Series &s : series)
        printRow(s);
    const Series &program = series[0];
    for (int b = 1; b < n; ++b) {
        const Series &base = series[b];
        const double frameRatio = median(column(program, &Run::frameMs)) / median(column(base, &Run::frameMs));
        const double clockRatio = median(column(program, &Run::clockMs)) / median(column(base, &Run::clockMs));
        const double memoryDiff = median(column(program, &Run::peakMiB)) - median(column(base, &Run::peakMiB));
        std::printf("  %s against %s: first frame %.2fx (spawn to report %.2fx), peak memory %+.1f MiB\n",
                    program.name.c_str(), base.name.c_str(), frameRatio, clockRatio, memoryDiff);
    }
    return 0;
}
