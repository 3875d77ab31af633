// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's order field and "пуск" under arbitrary text. The first line of
// the input becomes the whole text of the order field, the next lines the
// texts of the partial-sum fields. After the field's change the order must
// read 1 ... 9 or the field be empty, exactly the fields of that order must be
// shown, and the formula drawn by "пуск" must give back the sums it read.

#include "app/field_number.h"
#include "app/form1.h"

#include "formula/solver.h"
#include "formula/testing/cramer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace {

TForm1 *window = nullptr;

[[noreturn]] void fail(const char *what, const QString &order)
{
    std::fprintf(stderr, "%s (order field \"%s\")\n", what, order.toUtf8().constData());
    std::abort();
}

int expectedFields(std::int32_t order)
{
    return order <= 1 ? 2 : order + 1;
}

} // namespace

#if QT_VERSION >= QT_VERSION_CHECK(6, 11, 0)
// What Qt 6.11's font database leaves at exit is told by the frames on its
// way (tests/lsan.supp), which only a full unwind of each allocation sees, as
// Qt is built without frame pointers; it slows each run (to a half, or less
// on a loaded machine), so earlier Qt releases, which leave nothing there,
// keep the fast one. The options given at run time come after.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}
#endif

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_order_field";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    window = new TForm1(nullptr);
    Form1 = window;
    window->Timer1->SetEnabled(false);
    window->Show();
    window->Button3->Click();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QStringList lines =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)).split(QLatin1Char('\n'));

    for (int field = 1; field < lines.size() && field <= 10; ++field)
        window->PartialSumField(field)->SetText(lines[field]);
    window->Edit21->SetText(lines[0]);

    const QString order = window->Edit21->Text();
    const std::int32_t k = fieldNumber(window->Edit21);
    if (!order.isEmpty() && (k < 1 || k > 9))
        fail("order outside 1 ... 9 left in the field", order);
    int shown = 0;
    for (int field = 1; field <= 10; ++field) {
        const bool fieldShown = window->PartialSumField(field)->Visible();
        if (fieldShown != window->PartialSumLabel(field)->Visible())
            fail("a field shown without its label", order);
        if (fieldShown && field > shown + 1)
            fail("a gap among the shown fields", order);
        shown += fieldShown;
    }
    // An unchanged text runs no handler: then the view is whatever the last run left.
    if (shown != expectedFields(k) && lines[0] != order)
        fail("the shown fields do not match the order", order);

    window->Button4->Click();
    formula::PartialSums sums{};
    for (int field = 1; field <= 10; ++field)
        if (formula::readsPartialSumField(k, field))
            sums[field - 1] = fieldNumber(window->PartialSumField(field));
    const formula::Solution solution = formula::solvePartialSums(k, sums);
    if (window->ScrollBar2->Max() > 0 &&
        !formula::formulaReproduces(k, sums, solution.denominator, FormulaNumerators))
        fail("the drawn formula does not give back the sums", order);
    if (!window->Image3->Visible() || !window->ScrollBar2->Visible())
        fail("\"пуск\" left the formula hidden", order);
    // The event loop would deliver the repaints the changes posted; without it
    // they pile up from one input to the next.
    QCoreApplication::processEvents();
    return 0;
}
