// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "soak_invariants.h"
#include "window_fixture.h"

#include "app/form1.h"
#include "app/field_number.h"
#include "app/form1_description.h"
#include "formula/determinant.h"
#include "formula/testing/cramer.h"
#include "toolkit/bitmap.h"
#include "toolkit/graphic_control.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace soak {
namespace {

// Reads the order field afresh on each call, so after a solve it may differ from m_solvedOrder;
// checkFormula compares the two.
std::int32_t orderOf(const TForm1 *form)
{
    return readNumber(form->Edit21->Text());
}

Failure fail(const char *invariant, const QString &detail)
{
    return {QString::fromLatin1(invariant), detail};
}

// Writes the first count numerators in full decimal digits for a failure message. The count must
// not exceed the array, so callers pass MaxSize or a solution's termCount.
QString numbersText(const formula::Numerators &numbers, int count)
{
    QStringList parts;
    for (int j = 0; j < count; ++j)
        parts << QString::fromStdString(numbers[j].get_str());
    return parts.join(QStringLiteral(", "));
}

} // namespace

// Must be built before the first event: the bounds noted here are the label sizes checkGeometry
// later expects, and a control missing from the map would make its at() throw. The spies installed
// at the end capture this observer, so it has to outlive any handler the form may still run.
Observer::Observer(TForm1 *form) : m_form(form)
{
    for (toolkit::TControl *control : m_form->Controls())
        m_startBounds[control->Name()] = control->BoundsRect();
    installSpies();
}

// Wraps the form's handlers so that each still does its work while the observer advances a model
// of its own: view, language, note, formula shown. The checks compare that model with what the
// window really shows, so the model must follow from which handlers ran and must not be read back
// from the controls' visibility.
void Observer::installSpies()
{
    // Both hooks are called without a test, and an empty std::function would throw, hence the
    // do-nothing lambda for clicks that need no work beforehand.
    const auto wrapClick = [](toolkit::TControl *control, std::function<void()> before,
                              std::function<void()> after) {
        // The original handler is copied out before OnClick is overwritten; reading it inside the
        // new lambda would make the spy call itself without end. The lambda holds its captures by
        // value because these parameters are gone once wrapClick returns.
        toolkit::TNotifyEvent handler = control->OnClick;
        control->OnClick = [handler, before, after](toolkit::TObject *sender) {
            before();
            handler(sender);
            after();
        };
    };
    const auto nothing = [] {};
    wrapClick(m_form->Button1, nothing, [this] {
        ++m_counts[QStringLiteral("Button1Click")];
        m_view = View::Definition;
        // Leaving the solver also ends the formula's display, so a later change of ScrollBar2
        // counts as a handler running out of place.
        m_formulaShown = false;
    });
    wrapClick(m_form->Button2, nothing, [this] {
        ++m_counts[QStringLiteral("Button2Click")];
        m_view = View::Sums;
        m_formulaShown = false;
    });
    wrapClick(m_form->Button3, nothing, [this] {
        ++m_counts[QStringLiteral("Button3Click")];
        m_view = View::Solver;
        // Until the order field changes, checkTopicArea expects the two fields of a fresh solver
        // view, whatever number Edit21 still holds.
        m_fieldsFollowOrder = false;
        m_formulaShown = false;
    });
    // The one click that needs both hooks: its input is recorded before the handler runs, its
    // result after.
    wrapClick(m_form->Button4, [this] { solveStarts(); }, [this] { solveEnded(); });
    wrapClick(m_form->RadioButton1, nothing, [this] {
        ++m_counts[QStringLiteral("RadioButton1Click")];
        m_language = 1;
    });
    wrapClick(m_form->RadioButton2, nothing, [this] {
        ++m_counts[QStringLiteral("RadioButton2Click")];
        m_language = 2;
    });

    toolkit::TNotifyEvent orderChange = m_form->Edit21->OnChange;
    m_form->Edit21->OnChange = [this, orderChange](toolkit::TObject *sender) {
        // The breach is only noted here and the handler still runs, so the window carries on as
        // usual; check() reports it afterwards.
        if (m_view != View::Solver)
            handlerRan("Edit21Change outside the solver view");
        orderChange(sender);
        ++m_counts[QStringLiteral("Edit21Change")];
        m_fieldsFollowOrder = true;
        // A changed order takes the formula off display until the next solve, even if the old
        // order is typed again.
        m_formulaShown = false;
    };
    toolkit::TNotifyEvent pan = m_form->ScrollBar2->OnChange;
    m_form->ScrollBar2->OnChange = [this, pan](toolkit::TObject *sender) {
        // m_formulaShown turns true only after Button4's handler has returned, so a scroll change
        // raised inside a solve that starts with no formula shown is noted as out of place too.
        if (!m_formulaShown)
            handlerRan("ScrollBar2Change while no formula is shown");
        pan(sender);
        ++m_counts[QStringLiteral("ScrollBar2Change")];
        ++m_pans;
    };
    toolkit::TMouseMoveEvent overButton3 = m_form->Button3->OnMouseMove;
    m_form->Button3->OnMouseMove = [this, overButton3](toolkit::TObject *sender, toolkit::TShiftState shift, int x,
                                                       int y) {
        overButton3(sender, shift, x, y);
        ++m_button3Moves;
        // Only a move over bare background arms the note. A second move over Button3 therefore
        // neither counts as a new showing nor restarts the ticks, because the first one has
        // already disarmed it.
        if (m_noteArmed) {
            ++m_counts[QStringLiteral("note shown")];
            m_noteShown = true;
            // Showing restarts the count and drops a pending early hide. A note still up that is
            // triggered again thus gets four full ticks from here.
            m_noteTicks = 0;
            m_noteRearmed = false;
        }
        m_noteArmed = false;
    };
    toolkit::TMouseMoveEvent overForm = m_form->OnMouseMove;
    m_form->OnMouseMove = [this, overForm](toolkit::TObject *sender, toolkit::TShiftState shift, int x, int y) {
        overForm(sender, shift, x, y);
        ++m_formMoves;
        m_noteArmed = true;
        // While the note is up, a move over bare background does two things: it arms the next
        // showing and makes the next tick hide the present note. With the note hidden it only
        // arms.
        m_noteRearmed = m_noteShown;
    };
    toolkit::TNotifyEvent tick = m_form->Timer1->OnTimer;
    m_form->Timer1->OnTimer = [this, tick](toolkit::TObject *sender) {
        tick(sender);
        ++m_counts[QStringLiteral("Timer1Timer")];
        // The increment stands first so that each tick counts while the note is up. Untouched, the
        // note survives ticks 1, 2 and 3 and goes on tick 4; with a background move after tick 1
        // it goes on tick 2.
        if (m_noteShown && (++m_noteTicks == 4 || m_noteRearmed))
            m_noteShown = false;
    };
}

// Keeps the first breach of an event and drops later ones, which may merely follow from it.
// check() reports and clears it.
void Observer::handlerRan(const char *what)
{
    if (m_wrongPlace.isEmpty())
        m_wrongPlace = QString::fromUtf8(what);
}

void Observer::solveStarts()
{
    if (m_view != View::Solver)
        handlerRan("Button4Click outside the solver view");
    // The sums as the click reads them; what is typed afterwards must not
    // change the formula on display.
    m_solvedOrder = orderOf(m_form);
    // Fields are numbered from 1 and sums from 0, so field 1 fills entry 0. Fields the current
    // order leaves hidden are read as well.
    for (int field = 1; field <= formula::MaxSize; ++field)
        m_solvedSums[field - 1] = readNumber(m_form->PartialSumField(field)->Text());
}

// Works out with the solver what the click should have left behind, from the values solveStarts
// recorded rather than from the fields as they stand now.
void Observer::solveEnded()
{
    m_formulaShown = true;
    ++m_counts[QStringLiteral("Button4Click")];
    const formula::Solution solution = formula::solvePartialSums(m_solvedOrder, m_solvedSums);
    // A formula counts as drawn when at least one numerator is nonzero; all sums zero, for
    // instance, give nothing to draw.
    bool drawn = false;
    for (int j = 0; j < solution.termCount; ++j)
        drawn = drawn || solution.numerators[j] != 0;
    if (drawn && solution.termCount == formula::MaxSize)
        ++m_counts[QStringLiteral("order-9 formula drawn")];
    // Only the entries of this solve are replaced, and only if a term was drawn. After a longer
    // formula, a solve with 4 terms overwrites entries 0 to 3 and leaves the rest, and one with no
    // terms leaves the whole array. checkFormula expects FormulaNumerators to behave the same way.
    if (drawn)
        for (int j = 0; j < solution.termCount; ++j)
            m_kept[j] = solution.numerators[j];
    // Taken after the handler has drawn; checkPan treats this picture as the one at scroll
    // position 0.
    m_solvedArea = areaImage();
}

// The deep copy keeps the saved picture apart from the bitmap, which later pans redraw. Without a
// bitmap the result is a null image, for which checkPan tests.
QImage Observer::areaImage() const
{
    const toolkit::TBitmap *bitmap = m_form->Image3->Picture().Bitmap();
    return bitmap ? bitmap->Image().copy() : QImage();
}

// The order is fixed, as checkTexts finds the owner by index: 0 to 9 are the partial-sum fields 1
// to 10, 10 is Edit21 and 11 is Memo1.
QStringList Observer::texts() const
{
    QStringList all;
    for (int field = 1; field <= 10; ++field)
        all << m_form->PartialSumField(field)->Text();
    all << m_form->Edit21->Text() << m_form->Memo1->Text();
    return all;
}

// Call this right before each event is applied. The move and pan counters must cover that single
// event and the texts must be those it found; m_counts is left alone, as it adds up over the whole
// run.
void Observer::beforeEvent()
{
    m_textsBefore = texts();
    m_formMoves = 0;
    m_button3Moves = 0;
    m_pans = 0;
}

// Call this after the event has been applied, with what the driver reported about it. It returns
// the first failure found, so the order of the checks decides which one is named when several
// would fail.
std::optional<Failure> Observer::check(const Event &event, const Applied &applied)
{
    if (!m_wrongPlace.isEmpty()) {
        const QString what = m_wrongPlace;
        // Cleared once copied, so that a breach is reported for one event and not again for those
        // that follow.
        m_wrongPlace.clear();
        return fail("handlers run only where their control is shown", what);
    }
    // These checks need no knowledge of the event. The order field comes first because later
    // checks compute with the number it holds.
    for (auto one : {&Observer::checkOrderField, &Observer::checkTopicArea, &Observer::checkNote,
                     &Observer::checkFormula, &Observer::checkPan, &Observer::checkGeometry,
                     &Observer::checkLanguage, &Observer::checkFocus})
        if (auto failure = (this->*one)())
            return failure;
    if (auto failure = checkTexts(event, applied))
        return failure;
    return checkMouseRouting(event, applied);
}

// An empty field passes, since a person may clear it before typing. The message quotes at most 40
// characters, as a paste can be very long.
std::optional<Failure> Observer::checkOrderField() const
{
    const QString text = m_form->Edit21->Text();
    const std::int32_t order = orderOf(m_form);
    if (!text.isEmpty() && (order < 1 || order > 9))
        return fail("order field empty or reading 1 ... 9",
                    QStringLiteral("Edit21 holds %1 characters beginning \"%2\", which read as %3")
                        .arg(text.size())
                        .arg(text.left(40))
                        .arg(order));
    // A negative m_forbiddenOrder switches this check off, and an empty field never matches.
    if (m_forbiddenOrder >= 0 && !text.isEmpty() && order == m_forbiddenOrder)
        return fail("order field never reads the forbidden order (--forbid-order)",
                    QStringLiteral("Edit21 reads %1").arg(order));
    return std::nullopt;
}

// Lists the controls the model expects in the current view and compares them by name with those
// visible in the topic area, so a control shown too many fails just as one missing does.
std::optional<Failure> Observer::checkTopicArea() const
{
    std::vector<const toolkit::TControl *> view;
    switch (m_view) {
    case View::Start: view = {m_form->Image1, m_form->Image3}; break;
    case View::Definition: view = {m_form->Image1}; break;
    case View::Sums: view = {m_form->Image2}; break;
    case View::Solver: {
        // The solver view's own part, the fields for the order, and the formula once solved.
        for (const form1_description::ComponentRow &row : form1_description::components())
            if (row.properties.topicArea == form1_description::TopicArea::SolverView)
                view.push_back(row.control(*m_form));
        // An order n needs n + 1 fields, but at least two stay shown: order 4 gives fields 1 to 5,
        // while 0 or 1 gives 1 and 2. The clamp keeps the last field at 10 whatever the text reads
        // as.
        const int order = m_fieldsFollowOrder ? std::clamp<std::int32_t>(orderOf(m_form), 0, 9) : 1;
        for (int field = 1; field <= std::max(2, order + 1); ++field)
            view.insert(view.end(), {m_form->PartialSumField(field), m_form->PartialSumLabel(field)});
        if (m_formulaShown)
            view.insert(view.end(), {m_form->Image3, m_form->ScrollBar2});
        break;
    }
    }
    QStringList expected;
    for (const toolkit::TControl *control : view)
        expected << control->Name();
    QStringList shown;
    for (toolkit::TControl *control : window_test::topicArea(*m_form))
        if (control->Visible())
            shown << control->Name();
    // The two lists are gathered in different orders, so both are sorted before they are compared.
    expected.sort();
    shown.sort();
    if (shown != expected) {
        // Indexed by the value of m_view, so these strings must stay in the order of the View
        // enumerators.
        const char *const views[] = {"at start", "definition", "finite sums", "solver"};
        return fail("topic area shows its view (partial-sum fields for the order)",
                    QStringLiteral("view %1, %2; expected shown [%3], shown [%4]")
                        .arg(QLatin1String(views[int(m_view)]))
                        .arg(m_fieldsFollowOrder ? QStringLiteral("fields for the order read now")
                                                 : QStringLiteral("fields as the solver button shows them"))
                        .arg(expected.join(QLatin1Char(' ')))
                        .arg(shown.join(QLatin1Char(' '))));
    }
    return std::nullopt;
}

std::optional<Failure> Observer::checkNote() const
{
    const int tag = m_form->Memo1->Tag();
    if (tag < 0 || tag > 4)
        return fail("note Tag in 0 ... 4", QStringLiteral("Memo1 Tag is %1").arg(tag));
    // m_noteShown comes from the moves and ticks the spies saw, not from the memo, so this
    // compares the rule with the window.
    if (m_form->Memo1->Visible() != m_noteShown)
        return fail("the note shows on a move over Button3 after one over bare background, and hides on the "
                    "fourth tick or the first after a move over bare background",
                    QStringLiteral("expected %1 (%2 ticks since shown, %3), found %4 with Tag %5")
                        .arg(m_noteShown ? "shown" : "hidden")
                        .arg(m_noteTicks)
                        .arg(m_noteRearmed ? "moved over bare background since" : "no move over bare background")
                        .arg(m_form->Memo1->Visible() ? "shown" : "hidden")
                        .arg(tag));
    return std::nullopt;
}

// Goes from what must hold at any time to what holds only with a formula on display: the stored
// numerators and the bar's range first, then order, sums and denominator while the scroll bar is
// visible.
std::optional<Failure> Observer::checkFormula() const
{
    if (FormulaNumerators != m_kept)
        return fail("FormulaNumerators hold the numerators of the last formula that drew a term",
                    QStringLiteral("expected [%1], found [%2]")
                        .arg(numbersText(m_kept, formula::MaxSize))
                        .arg(numbersText(FormulaNumerators, formula::MaxSize)));
    toolkit::TScrollBar *bar = m_form->ScrollBar2;
    if (bar->Min() != 0 || bar->Position() < 0 || bar->Position() > bar->Max())
        return fail("scroll position within 0 ... Max", QStringLiteral("Min %1, Position %2, Max %3")
                                                            .arg(bar->Min())
                                                            .arg(bar->Position())
                                                            .arg(bar->Max()));
    if (!bar->Visible())
        return std::nullopt;
    const std::int32_t order = orderOf(m_form);
    if (order != m_solvedOrder)
        return fail("scroll bar shown only while the order field holds the solved order",
                    QStringLiteral("solved order %1, field reads %2").arg(m_solvedOrder).arg(order));
    // Solved again from the sums recorded at the click, because the fields may have been retyped
    // since while the old formula stays on display.
    const formula::Solution solution = formula::solvePartialSums(order, m_solvedSums);
    bool anyTerm = false;
    for (int j = 0; j < solution.termCount; ++j)
        anyTerm = anyTerm || solution.numerators[j] != 0;
    if (anyTerm != (bar->Max() > 0))
        return fail("Max > 0 exactly when the formula drew a term",
                    QStringLiteral("Max %1 for numerators [%2]")
                        .arg(bar->Max())
                        .arg(numbersText(solution.numerators, solution.termCount)));
    // With no term drawn, FormulaNumerators still hold those of an earlier formula, so comparing
    // them with this solution would fail wrongly.
    if (bar->Max() == 0)
        return std::nullopt;
    for (int j = 0; j < solution.termCount; ++j)
        if (FormulaNumerators[j] != solution.numerators[j])
            return fail("FormulaNumerators are the exact solve of the order and the sums read at \"пуск\"",
                        QStringLiteral("order %1: expected [%2], found [%3]")
                            .arg(order)
                            .arg(numbersText(solution.numerators, solution.termCount))
                            .arg(numbersText(FormulaNumerators, solution.termCount)));
    // The denominator by Cramer's rule, the determinant of the power matrix,
    // where the solver reaches it by differences.
    mpz_class denominator;
    formula::determinantm(formula::buildPowerMatrix(order), solution.termCount, denominator);
    if (solution.denominator != denominator)
        return fail("the denominator is the determinant of the power matrix",
                    QStringLiteral("order %1: solver %2, determinant %3")
                        .arg(order)
                        .arg(QString::fromStdString(solution.denominator.get_str()))
                        .arg(QString::fromStdString(denominator.get_str())));
    // Uses the stored numerators with the separately computed denominator, so it tests the numbers
    // behind the display and not just the solver's agreement with itself.
    if (!formula::formulaReproduces(order, m_solvedSums, denominator, FormulaNumerators))
        return fail("formula gives back the typed sums (formulaReproduces)", QStringLiteral("order %1").arg(order));
    return std::nullopt;
}

// Compares pixels with the picture saved at the solve, and only after an event that ran the scroll
// handler while the bar is still shown.
std::optional<Failure> Observer::checkPan() const
{
    if (m_pans == 0 || !m_form->ScrollBar2->Visible() || m_solvedArea.isNull())
        return std::nullopt;
    const QImage now = areaImage();
    const int position = m_form->ScrollBar2->Position();
    const int band = 33;
    for (int y = 0; y < now.height(); ++y)
        for (int x = 0; x < now.width(); ++x) {
            // Rows 0 to 32 hold the numerator and move with the bar; the rows below must stay put.
            // At position 40, pixel (5, 10) must equal the solved (45, 10), while (5, 50) must
            // equal (5, 50).
            const int from = y < band ? x + position : x;
            // Columns that came in from the right were not in the saved picture, so there is
            // nothing to compare. With 369 columns and position 40, the numerator's rows are
            // compared for x from 0 to 328.
            if (from >= now.width())
                break;
            if (now.pixel(x, y) != m_solvedArea.pixel(from, y))
                return fail("a pan shows the solved numerator shifted, bar and denominator unmoved",
                            QStringLiteral("position %1: pixel (%2, %3) differs from the solve's (%4, %3)")
                                .arg(position)
                                .arg(x)
                                .arg(y)
                                .arg(from));
        }
    return std::nullopt;
}

std::optional<Failure> Observer::checkGeometry() const
{
    const toolkit::TGraphic *picture = m_form->Image3->Picture().Graphic();
    // Checks the graphic's own size and also the image's size divided by its pixel ratio, so a
    // high-density image passes as long as it covers the same area.
    if (picture && (picture->Width() != 369 || picture->Height() != 89 ||
                    picture->Image().deviceIndependentSize().toSize() != QSize(369, 89)))
        return fail("formula area stays 369 x 89",
                    QStringLiteral("%1 x %2").arg(picture->Width()).arg(picture->Height()));

    // Image1 takes a size of its own in the definition view and another at start; the views for
    // sums and solver share the last one. Image2 differs only in the sums view.
    const QRect image1 = m_view == View::Definition ? QRect(208, 72, 580, 835)
                         : m_view == View::Start    ? QRect(208, 72, 433, 343)
                                                    : QRect(208, 72, 433, 345);
    const QRect image2 = m_view == View::Sums ? QRect(208, 72, 395, 395) : QRect(208, 72, 433, 345);
    for (toolkit::TControl *control : m_form->Controls()) {
        const QRect bounds = control->BoundsRect();
        QRect expected = bounds;
        if (control == m_form->Image1)
            expected = image1;
        else if (control == m_form->Image2)
            expected = image2;
        else if (dynamic_cast<toolkit::TLabel *>(control)) // its stored place, its size at start
            expected = QRect(form1_description::storedBounds(control->Name().toStdString()).topLeft(),
                             control == m_form->Label1 ? bounds.size() : m_startBounds.at(control->Name()).size());
        else
            expected = form1_description::storedBounds(control->Name().toStdString());
        if (bounds != expected)
            return fail("controls keep their stored geometry",
                        QStringLiteral("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9")
                            .arg(control->Name())
                            .arg(bounds.x()).arg(bounds.y()).arg(bounds.width()).arg(bounds.height())
                            .arg(expected.x()).arg(expected.y()).arg(expected.width()).arg(expected.height()));
        QWidget *widget = control->Handle();
        // isVisibleTo asks whether the widget would show if the client widget did, so a window
        // that is itself hidden does not count as a mismatch.
        if (widget->geometry() != bounds || widget->isVisibleTo(m_form->ClientWidget()) != control->Visible())
            return fail("each control's widget stands where the control is, shown as it is",
                        QStringLiteral("%1: widget at %2,%3 %4x%5 %6, control %7")
                            .arg(control->Name())
                            .arg(widget->x()).arg(widget->y()).arg(widget->width()).arg(widget->height())
                            .arg(widget->isVisibleTo(m_form->ClientWidget()) ? "shown" : "hidden")
                            .arg(control->Visible() ? "shown" : "hidden"));
    }
    return std::nullopt;
}

std::optional<Failure> Observer::checkLanguage() const
{
    const bool en = m_form->RadioButton1->Checked();
    const bool ru = m_form->RadioButton2->Checked();
    // Equal flags mean both or neither is selected; past that test, En alone decides which number
    // to compare with the last click.
    if (en == ru || (en ? 1 : 2) != m_language)
        return fail("one language selected, the one last chosen",
                    QStringLiteral("En %1, Ru %2, last chosen %3")
                        .arg(en ? "selected" : "not selected")
                        .arg(ru ? "selected" : "not selected")
                        .arg(m_language == 1 ? "En" : "Ru"));
    return std::nullopt;
}

std::optional<Failure> Observer::checkFocus() const
{
    QWidget *focus = QApplication::focusWidget();
    // No focus at all passes, for instance while the window is inactive.
    if (focus && (!focus->isVisible() || focus->window() != m_form->Handle()))
        return fail("the focus stays on a shown control of the window",
                    QStringLiteral("focus on a %1 that is %2")
                        .arg(QLatin1String(focus->metaObject()->className()))
                        .arg(focus->isVisible() ? "in another window" : "hidden"));
    return std::nullopt;
}

// Compares the texts with those beforeEvent saved, so a handler that rewrites a field during a
// click, tick or resize is caught.
std::optional<Failure> Observer::checkTexts(const Event &event, const Applied &applied) const
{
    const QStringList now = texts();
    for (int i = 0; i < now.size(); ++i) {
        if (now[i] == m_textsBefore[i])
            continue;
        const toolkit::TControl *owner = i < 10    ? m_form->PartialSumField(i + 1)
                                         : i == 10 ? static_cast<toolkit::TControl *>(m_form->Edit21)
                                                   : m_form->Memo1;
        // The focus from before the event decides, because the key itself may move it on. A key or
        // paste excuses a change in that one field only.
        const bool typed =
            (event.kind == Kind::Key || event.kind == Kind::Paste) && applied.focusBefore == owner->Handle();
        if (!typed)
            return fail("texts change only by typing into the focused field",
                        QStringLiteral("field %1 changed from \"%2\" to \"%3\"")
                            .arg(owner->Name())
                            .arg(m_textsBefore[i].left(40))
                            .arg(now[i].left(40)));
    }
    return std::nullopt;
}

// Works out from the controls' bounds what lies under the pointer, then expects the form's handler
// over bare background, Button3's over that button, and neither anywhere else.
std::optional<Failure> Observer::checkMouseRouting(const Event &event, const Applied &applied) const
{
    // A move to the point where the pointer already was need not produce a mouse event, so nothing
    // is expected of it.
    if (event.kind != Kind::Move || !applied.pointerMoved)
        return std::nullopt;
    QWidget *viewport = toolkit_test::clientScrollArea(m_form)->viewport();
    // The viewport is mapped into window coordinates, those of applied.windowPoint. A point
    // outside it lies on the client area's scroll bars, where neither handler may run.
    const QRect view(viewport->mapTo(m_form->Handle(), QPoint(0, 0)), viewport->size());
    QString under = QStringLiteral("the client area's scroll bars");
    int formMoves = 0;
    int button3Moves = 0;
    if (view.contains(applied.windowPoint)) {
        // Mapping through the client widget takes the scrolling into account, which gives a point
        // comparable with BoundsRect.
        const QPoint content = m_form->ClientWidget()->mapFrom(m_form->Handle(), applied.windowPoint);
        under.clear();
        // Windowed controls are looked at first because they lie above labels and pictures; the
        // graphic ones count only where none of them covers the point.
        for (toolkit::TControl *control : m_form->Controls())
            if (control->Visible() && dynamic_cast<toolkit::TWinControl *>(control) &&
                control->BoundsRect().contains(content))
                under = control->Name();
        // Among labels and pictures the one created last lies on top.
        if (under.isEmpty())
            for (toolkit::TControl *control : m_form->Controls())
                if (control->Visible() && dynamic_cast<toolkit::TGraphicControl *>(control) &&
                    control->BoundsRect().contains(content))
                    under = control->Name();
        if (under.isEmpty()) {
            under = QStringLiteral("bare background at %1,%2").arg(content.x()).arg(content.y());
            formMoves = 1;
        } else if (under == m_form->Button3->Name()) {
            button3Moves = 1;
        }
    }
    // One event may deliver several moves, so only whether a handler ran is compared: three runs
    // over bare background count as the one expected.
    if (std::min(m_formMoves, 1) != formMoves || std::min(m_button3Moves, 1) != button3Moves)
        return fail("a move reaches the handler of what lies under the pointer",
                    QStringLiteral("over %1: FormMouseMove ran %2 times, Button3MouseMove %3 times")
                        .arg(under)
                        .arg(m_formMoves)
                        .arg(m_button3Moves));
    return std::nullopt;
}

} // namespace soak
