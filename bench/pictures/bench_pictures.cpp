// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding each picture as the window first shows it, on screens of 1, 1.25,
// 2 and 3 device pixels per layout pixel: the definition cut to its 343
// rows at start, the finite sums and the thumbnail whole. Each benchmark
// loads the picture and decodes it for one density; its counters give the
// pixels decoded and the bytes they hold (the screen's pixels only: a
// reduced rendering is never held whole). The ratios at the end compare
// each density with 1 in the same run. It prints figures and never fails.

#include "ratio_reporter.h"

#include "toolkit/jpeg_image.h"

#include <QString>

#include <array>

namespace {

struct Picture {
    const char *name;
    const char *path;
    int rows; // layout rows shown when the window first shows the picture
};

constexpr std::array<Picture, 3> pictures{{
    {"definition", ":/definition.jpg", 343},
    {"finite_sums", ":/finite_sums.jpg", 395},
    {"thumbnail", ":/thumbnail.jpg", 120},
}};

constexpr std::array<int, 4> ratios{100, 125, 200, 300}; // in hundredths

void decode(benchmark::State &state, const Picture &picture, qreal ratio)
{
    qsizetype bytes = 0;
    QSize pixels;
    for (auto _ : state) {
        toolkit::TJPEGImage jpeg;
        jpeg.LoadFromFile(QString::fromLatin1(picture.path));
        const QImage &shown = jpeg.DecodeFor(ratio, picture.rows);
        benchmark::DoNotOptimize(shown.constBits());
        bytes = shown.sizeInBytes();
        pixels = shown.size();
    }
    state.counters["width"] = pixels.width();
    state.counters["rows"] = pixels.height();
    state.counters["KiB"] = double(bytes) / 1024;
}

std::string nameOf(const Picture &picture, int ratio)
{
    return std::string("decode/") + picture.name + "/ratio_" + std::to_string(ratio / 100) + "."
        + std::to_string(ratio % 100);
}

} // namespace

int main(int argc, char **argv)
{
    for (const Picture &picture : pictures)
        for (int ratio : ratios)
            benchmark::RegisterBenchmark(nameOf(picture, ratio).c_str(), [&picture, ratio](benchmark::State &state) {
                decode(state, picture, ratio / 100.0);
            })->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const Picture &picture : pictures)
        for (int ratio : ratios)
            if (ratio != 100)
                reporter.printRatio(std::string(picture.name) + " at " + std::to_string(ratio) + "% against 100%",
                                    nameOf(picture, ratio), nameOf(picture, 100));
    benchmark::Shutdown();
}
