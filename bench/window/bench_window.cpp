// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window under heavy input, offscreen: pasting huge texts into the order
// field, a partial-sum field and the note (with the handler, the reading and
// the repaint that follow), typing into the note after such a paste, and the
// redraw of the widest formula on a pan.
// Prints the figures, then a summary: time per MiB and how it grows with the
// size (a linear cost gives 4x from 64 KiB to 256 KiB and again to 1 MiB),
// and the pan's redraw as a share of one 60 Hz frame (16.7 ms).

#include "window_fixture.h"

#include "app/field_number.h"
#include "bench/run_measured.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <climits>
#include <cstdio>
#include <map>
#include <random>
#include <string>

#include <unistd.h>

namespace {

constexpr int KiB = 1024;
constexpr double FrameSeconds = 1.0 / 60.0;

std::unique_ptr<TForm1> g_form;

TForm1 *form()
{
    if (!g_form) {
        g_form = window_test::makeWindow();
        g_form->Timer1->SetEnabled(false);
        window_test::click(g_form->Button3);
    }
    return g_form.get();
}

enum class Shape { Digits, BlanksThenDigit, Noise };

QString text(Shape shape, int size)
{
    switch (shape) {
    case Shape::Digits: {
        QString digits;
        digits.reserve(size);
        for (int i = 0; i < size; ++i)
            digits += QChar(u'0' + (i * 7 + 3) % 10);
        return digits;
    }
    case Shape::BlanksThenDigit:
        return QString(size - 1, QLatin1Char(' ')) + QLatin1Char('7');
    case Shape::Noise: {
        std::mt19937 random(size);
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &b : bytes)
            b = char(random() & 0xFF);
        return QString::fromUtf8(bytes);
    }
    }
    return {};
}

void focusAndSelectAll(QWidget *field)
{
    QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(3, field->height() / 2));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
}

// Ctrl+V of `text` into a field whose whole text is selected, then the event
// loop's turn (the repaint). A field "without limit" has its length limit
// lifted first, to show what a field that keeps the whole text costs.
void paste(benchmark::State &state, toolkit::TEdit *field, Shape shape, bool withoutLimit)
{
    const QString pasted = text(shape, int(state.range(0)));
    auto *edit = static_cast<QLineEdit *>(field->Handle());
    const int limit = edit->maxLength();
    if (withoutLimit)
        edit->setMaxLength(INT_MAX);
    QGuiApplication::clipboard()->setText(pasted);
    for (auto _ : state) {
        state.PauseTiming();
        field->SetText(QStringLiteral("1"));
        QCoreApplication::processEvents();
        focusAndSelectAll(field->Handle());
        state.ResumeTiming();
        QTest::keyClick(field->Handle(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    state.counters["kept"] = double(field->Text().size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
    edit->setMaxLength(limit);
    field->SetText(QStringLiteral("1"));
}

void PasteOrder(benchmark::State &state, Shape shape, bool withoutLimit)
{
    paste(state, form()->Edit21, shape, withoutLimit);
}

void PasteSum(benchmark::State &state, Shape shape, bool withoutLimit)
{
    paste(state, form()->Edit1, shape, withoutLimit);
}

// Ctrl+V into the hover note (shown by a move onto Button3): a word of
// digits without a break, or words of a few digits, which the note wraps.
// "kept" is the length the note holds afterwards.
void PasteNote(benchmark::State &state, bool oneWord)
{
    TForm1 *f = form();
    window_test::moveMouse(f, QPoint(150, 450));
    window_test::moveMouse(f, f->Button3->BoundsRect().center());
    QString pasted = text(Shape::Digits, int(state.range(0)));
    if (!oneWord)
        for (int i = 7; i < pasted.size(); i += 8)
            pasted[i] = QLatin1Char(' ');
    QGuiApplication::clipboard()->setText(pasted);
    const QString stored = f->Memo1->Text();
    for (auto _ : state) {
        state.PauseTiming();
        f->Memo1->SetText(stored);
        QCoreApplication::processEvents();
        focusAndSelectAll(f->Memo1->Handle());
        state.ResumeTiming();
        QTest::keyClick(f->Memo1->Handle(), Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    state.counters["kept"] = double(f->Memo1->Text().size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
    f->Memo1->SetText(stored);
    f->Memo1->Hide();
}

// One key typed into the note after a paste of one word without a break
// (Ctrl+V over the whole text), with the repaint that follows; "bare" is the
// same on a plain Qt text edit of the note's size that wraps anywhere, as the
// note does then: what Qt costs on its own.
void TypeAfterPaste(benchmark::State &state, bool bare)
{
    TForm1 *f = form();
    std::unique_ptr<QPlainTextEdit> bareEdit;
    QWidget *widget = f->Memo1->Handle();
    const QString stored = f->Memo1->Text();
    if (bare) {
        bareEdit = std::make_unique<QPlainTextEdit>();
        bareEdit->setWordWrapMode(QTextOption::WrapAnywhere);
        bareEdit->resize(f->Memo1->Width(), f->Memo1->Height());
        bareEdit->show();
        (void)QTest::qWaitForWindowExposed(bareEdit.get());
        widget = bareEdit.get();
    } else {
        window_test::moveMouse(f, QPoint(150, 450));
        window_test::moveMouse(f, f->Button3->BoundsRect().center());
    }
    QGuiApplication::clipboard()->setText(text(Shape::Digits, int(state.range(0))));
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(widget, Qt::Key_5);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(std::int64_t(state.iterations()));
    if (!bare) {
        f->Memo1->SetText(stored);
        f->Memo1->Hide();
    }
}

// "пуск" with a huge text in the first partial-sum field: the reading of
// every field and the solve and drawing that follow.
void SolveWithHugeSum(benchmark::State &state, bool withoutLimit)
{
    TForm1 *f = form();
    auto *edit = static_cast<QLineEdit *>(f->Edit1->Handle());
    const int limit = edit->maxLength();
    if (withoutLimit)
        edit->setMaxLength(INT_MAX);
    f->Edit21->SetText(QStringLiteral("1"));
    f->Edit1->SetText(text(Shape::BlanksThenDigit, int(state.range(0))));
    for (auto _ : state) {
        window_test::click(f->Button4);
        QCoreApplication::processEvents();
    }
    state.counters["kept"] = double(f->Edit1->Text().size());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
    edit->setMaxLength(limit);
    f->Edit1->SetText(QStringLiteral("0"));
}

// TextToInteger alone on the same text, as the window reads it (UTF-16).
void ReadAlone(benchmark::State &state)
{
    const QString t = text(Shape::BlanksThenDigit, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(readNumber(t));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}

// The widest formula: order 9 with partial sums alternating between the
// 32-bit extremes.
void solveWidest()
{
    TForm1 *f = form();
    window_test::click(f->Button3);
    window_test::typeInto(f->Edit21, QStringLiteral("9"));
    for (int field = 1; field <= 10; ++field)
        f->PartialSumField(field)->SetText(field % 2 ? QStringLiteral("2147483647") : QStringLiteral("-2147483648"));
    window_test::click(f->Button4);
    QCoreApplication::processEvents();
}

// A pan by one position: ScrollBar2Change blanks the numerator band and
// draws the numerator again; with `repaint`, the window then paints the
// changed picture, as it would for the next frame.
void Pan(benchmark::State &state, bool repaint)
{
    TForm1 *f = form();
    solveWidest();
    const int max = f->ScrollBar2->Max();
    int position = 0;
    for (auto _ : state) {
        position = position % max + 1;
        f->ScrollBar2->SetPosition(position);
        if (repaint) {
            f->Image3->Handle()->repaint();
        }
    }
    state.counters["formula_width_px"] = double(max - 15);
}

class WindowReporter : public benchmark::ConsoleReporter {
public:
    WindowReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs)
            if (run.run_type == Run::RT_Iteration && runMeasured(run))
                m_seconds[run.benchmark_name()] = run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    void summary() const
    {
        std::printf("\nOne 1 MiB paste (or solve) and how the time grows with the size (linear: 4x, 4x);\n"
                    "\"kept\" above is the length the field holds afterwards:\n");
        for (const std::string family :
             {"PasteOrder/digits", "PasteOrder/blanks then 7", "PasteOrder/noise", "PasteSum/digits",
              "PasteSum/blanks then 7", "PasteSum/noise", "PasteOrder/blanks then 7 unlimited",
              "PasteSum/digits unlimited", "PasteSum/noise unlimited", "SolveWithHugeSum/kept as pasted",
              "SolveWithHugeSum/unlimited", "ReadAlone"}) {
            const double *small = find(family + "/" + std::to_string(64 * KiB));
            const double *middle = find(family + "/" + std::to_string(256 * KiB));
            const double *large = find(family + "/" + std::to_string(1024 * KiB));
            if (!small || !middle || !large) {
                std::printf("  %-40s not measured\n", family.c_str());
                continue;
            }
            std::printf("  %-40s 1 MiB: %9.3f ms = %6.1f frames; growth 256K/64K %.1fx, 1M/256K %.1fx\n",
                        family.c_str(), *large * 1e3, *large / FrameSeconds, *middle / *small, *large / *middle);
        }
        std::printf("\nThe note, sizes 16 KiB to 1 MiB (linear: 4x at each step; quadratic: 16x):\n");
        for (const std::string family : {"PasteNote/one word", "PasteNote/words"}) {
            const double *s16 = find(family + "/" + std::to_string(16 * KiB));
            const double *s64 = find(family + "/" + std::to_string(64 * KiB));
            const double *s256 = find(family + "/" + std::to_string(256 * KiB));
            const double *s1024 = find(family + "/" + std::to_string(1024 * KiB));
            if (s16 && s64 && s256 && s1024)
                std::printf("  %-40s 1 MiB: %9.3f ms = %6.1f frames; growth 64K/16K %.1fx, 256K/64K %.1fx, "
                            "1M/256K %.1fx\n",
                            family.c_str(), *s1024 * 1e3, *s1024 / FrameSeconds, *s64 / *s16, *s256 / *s64,
                            *s1024 / *s256);
        }
        std::printf("\nA key typed into the note after a paste without a break, against a 60 Hz frame:\n");
        for (const std::string family : {"TypeAfterPaste/note", "TypeAfterPaste/bare"}) {
            const double *s64 = find(family + "/" + std::to_string(64 * KiB));
            const double *s256 = find(family + "/" + std::to_string(256 * KiB));
            const double *s1024 = find(family + "/" + std::to_string(1024 * KiB));
            if (s64 && s256 && s1024)
                std::printf("  %-40s after 1 MiB: %9.3f ms = %6.1f frames; growth 256K/64K %.1fx, 1M/256K %.1fx\n",
                            family.c_str(), *s1024 * 1e3, *s1024 / FrameSeconds, *s256 / *s64, *s1024 / *s256);
        }
        std::printf("\nPan of the widest formula, against a 60 Hz frame (16.7 ms):\n");
        for (const std::string name : {"Pan/redraw", "Pan/redraw and repaint"}) {
            if (const double *seconds = find(name))
                std::printf("  %-40s %9.1f us = %.2f %% of a frame\n", name.c_str(), *seconds * 1e6,
                            100 * *seconds / FrameSeconds);
        }
    }

private:
    // By the start of the name, so without the suffixes its options add.
    const double *find(const std::string &name) const
    {
        for (const auto &[full, seconds] : m_seconds)
            if (full == name || full.rfind(name + "/", 0) == 0)
                return &seconds;
        return nullptr;
    }

    std::map<std::string, double> m_seconds;
};

void sizes(benchmark::internal::Benchmark *b)
{
    b->Arg(64 * KiB)->Arg(256 * KiB)->Arg(1024 * KiB)->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK_CAPTURE(PasteOrder, digits, Shape::Digits, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteOrder, blanks then 7, Shape::BlanksThenDigit, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteOrder, noise, Shape::Noise, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteSum, digits, Shape::Digits, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteSum, blanks then 7, Shape::BlanksThenDigit, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteSum, noise, Shape::Noise, false)->Apply(sizes);
BENCHMARK_CAPTURE(PasteOrder, blanks then 7 unlimited, Shape::BlanksThenDigit, true)->Apply(sizes);
BENCHMARK_CAPTURE(PasteSum, digits unlimited, Shape::Digits, true)->Apply(sizes);
BENCHMARK_CAPTURE(PasteSum, noise unlimited, Shape::Noise, true)->Apply(sizes);
void noteSizes(benchmark::internal::Benchmark *b)
{
    b->Arg(16 * KiB)->Arg(64 * KiB)->Arg(256 * KiB)->Arg(1024 * KiB)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK_CAPTURE(PasteNote, one word, true)->Apply(noteSizes);
BENCHMARK_CAPTURE(PasteNote, words, false)->Apply(noteSizes);
BENCHMARK_CAPTURE(TypeAfterPaste, note, false)->Apply(sizes)->Iterations(8);
BENCHMARK_CAPTURE(TypeAfterPaste, bare, true)->Apply(sizes)->Iterations(8);
BENCHMARK_CAPTURE(SolveWithHugeSum, kept as pasted, false)->Apply(sizes);
BENCHMARK_CAPTURE(SolveWithHugeSum, unlimited, true)->Apply(sizes);
BENCHMARK(ReadAlone)->Arg(64 * KiB)->Arg(256 * KiB)->Arg(1024 * KiB)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pan, redraw, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Pan, redraw and repaint, true)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    window_test::quietFontFallback();
    benchmark::Initialize(&argc, argv);
    WindowReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.summary();
    g_form.reset();
    benchmark::Shutdown();
    return 0;
}
