// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TextToInteger on texts of 1 Mi characters (bytes or UTF-16 code units) of
// several shapes. The time per iteration is the time per Mi characters, and
// items/s the characters per second; texts that stop the reading early show
// the cost of the call alone, those read to their end the cost per character.

#include "formula/testing/text_bytes.h"
#include "formula/text_to_integer.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

constexpr std::size_t MiB = 1 << 20;

std::string repeated(char c, char last)
{
    std::string text(MiB - 1, c);
    text += last;
    return text;
}

std::string randomBytes()
{
    std::mt19937 engine(20240601);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string text(MiB, '\0');
    for (char &c : text)
        c = static_cast<char>(byte(engine));
    return text;
}

std::u16string widened(const std::string &text)
{
    return std::u16string(text.begin(), text.end());
}

void readBytes(benchmark::State &state, const std::string &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(formula::TextToInteger(std::string_view(text)));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

void readUtf16(benchmark::State &state, const std::u16string &text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(formula::TextToInteger(std::u16string_view(text)));
    state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

std::string digits()
{
    std::string text;
    while (text.size() < MiB)
        text += "1234567890";
    text.resize(MiB);
    return text;
}

const std::string Digits = digits();
const std::string ZerosThenDigit = repeated('0', '7');
const std::string BlanksThenDigit = repeated(' ', '7');
const std::string HexZerosThenDigit = "$" + repeated('0', 'F');
const std::string RandomBytes = randomBytes();

} // namespace

BENCHMARK_CAPTURE(readBytes, digits (stop at the limit), Digits)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readBytes, zeros then a digit (read to the end), ZerosThenDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readBytes, blanks then a digit (read to the end), BlanksThenDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readBytes, hex zeros then a digit (read to the end), HexZerosThenDigit)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readBytes, random bytes, RandomBytes)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readUtf16, UTF-16 zeros then a digit, widened(ZerosThenDigit))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(readUtf16, UTF-16 blanks then a digit, widened(BlanksThenDigit))->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
