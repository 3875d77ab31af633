// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Where assistive technologies are told each kind of control lies, and each
// character of a text, at the ratio the screen has (ctest runs this at 1,
// 1.25, 1.5, 2 and 3): in the screen's pixels, whatever was made first.

#include "form_fixture.h"

#include "toolkit/bitmap.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/platform/accessibility.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace toolkit;
using toolkit_test::place;

namespace {

// The ratio the test is run at, as the desktop sets it.
qreal testRatio()
{
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1;
}

int onScreen(int layout)
{
    return int(std::lround(layout * testRatio()));
}

// A rectangle of a form's client area, where Qt has it on the screen, in
// the screen's pixels.
QRect screenRectOf(TForm *form, int left, int top, int width, int height)
{
    const QPoint client = form->ClientWidget()->mapToGlobal(QPoint(0, 0));
    const int x = client.x() + left;
    const int y = client.y() + top;
    return QRect(QPoint(onScreen(x), onScreen(y)), QPoint(onScreen(x + width) - 1, onScreen(y + height) - 1));
}

QAccessibleInterface *accessibleOf(TControl *control)
{
    return QAccessible::queryAccessibleInterface(control->Handle());
}

bool near(int a, int b)
{
    return qAbs(a - b) <= 1;
}

} // namespace

class tst_AccessiblePlaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void labelMadeBeforeAnyFormLiesOnce();
    void eachKindLiesWhereTheScreenShowsIt();
    void editCharactersAndCaretLieOnTheScreen();
    void memoCharactersLieOnTheScreen();
    void pointOnTheScreenFindsTheControl();
};

void tst_AccessiblePlaces::initTestCase()
{
    // As the application does, before any component.
    InstallAccessibility();
}

void tst_AccessiblePlaces::labelMadeBeforeAnyFormLiesOnce()
{
    auto label = std::make_unique<TLabel>(nullptr);
    label->SetAutoSize(false);
    auto form = toolkit_test::newForm();
    label->SetParent(form.get());
    label->SetBounds(140, 130, 46, 26);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));
    QCOMPARE(form->Handle()->windowHandle()->devicePixelRatio(), testRatio());
    QCOMPARE(accessibleOf(label.get())->rect(), screenRectOf(form.get(), 140, 130, 46, 26));
    label->SetParent(nullptr);
}

void tst_AccessiblePlaces::eachKindLiesWhereTheScreenShowsIt()
{
    auto form = toolkit_test::newForm();
    auto *button = place<TButton>(form.get(), 33, 80, 161, 25);
    button->SetCaption("Опрделение");
    auto *label = place<TLabel>(form.get(), 120, 40, 70, 13);
    label->SetAutoSize(false);
    auto *picture = place<TImage>(form.get(), 210, 20, 58, 83);
    picture->Picture().SetGraphic(std::make_unique<TBitmap>(58, 83));
    auto *edit = place<TEdit>(form.get(), 250, 120, 121, 21);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));

    QCOMPARE(accessibleOf(button)->rect(), screenRectOf(form.get(), 33, 80, 161, 25));
    QCOMPARE(accessibleOf(label)->rect(), screenRectOf(form.get(), 120, 40, 70, 13));
    QCOMPARE(accessibleOf(picture)->rect(), screenRectOf(form.get(), 210, 20, 58, 83));
    QCOMPARE(accessibleOf(edit)->rect(), screenRectOf(form.get(), 250, 120, 121, 21));
    // The window: its client area where the screen shows it.
    const QRect window = QAccessible::queryAccessibleInterface(form->Handle())->rect();
    const QPoint corner = form->Handle()->mapToGlobal(QPoint(0, 0));
    QCOMPARE(window, QRect(QPoint(onScreen(corner.x()), onScreen(corner.y())),
                           QPoint(onScreen(corner.x() + form->Handle()->width()) - 1,
                                  onScreen(corner.y() + form->Handle()->height()) - 1)));
}

void tst_AccessiblePlaces::editCharactersAndCaretLieOnTheScreen()
{
    auto form = toolkit_test::newForm();
    auto *edit = place<TEdit>(form.get(), 250, 120, 121, 21);
    edit->SetCaption("1234567");
    auto *line = static_cast<QLineEdit *>(edit->Handle());
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));
    line->setCursorPosition(3);

    QAccessibleTextInterface *text = accessibleOf(edit)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 3);
    const QRect field = screenRectOf(form.get(), 250, 120, 121, 21);
    const QFontMetrics metrics = line->fontMetrics();
    const QRect first = text->characterRect(0);
    const QRect caret = text->characterRect(text->cursorPosition());
    // Each character lies inside the field, as tall as the text.
    for (int offset = 0; offset < 7; ++offset) {
        const QRect box = text->characterRect(offset);
        QVERIFY2(field.contains(box), qPrintable(QStringLiteral("character %1").arg(offset)));
        QVERIFY(near(box.width(), onScreen(metrics.horizontalAdvance(line->text().at(offset)))) ||
                box.width() == int(metrics.horizontalAdvance(line->text().at(offset)) * testRatio()));
        QVERIFY(box.height() >= onScreen(metrics.height()) - 1);
    }
    // The text starts at the field's margin; the caret lies three digits on.
    QVERIFY(first.left() > field.left() && first.left() - field.left() <= onScreen(6));
    QVERIFY(near(caret.left() - first.left(), onScreen(metrics.horizontalAdvance("123"))));
    // Where the caret lies, the reader finds the character after it.
    QCOMPARE(text->offsetAtPoint(caret.center()), 3);
    QCOMPARE(text->offsetAtPoint(field.topLeft() - QPoint(5, 5)), -1);
}

void tst_AccessiblePlaces::memoCharactersLieOnTheScreen()
{
    auto form = toolkit_test::newForm();
    auto *memo = place<TMemo>(form.get(), 20, 150, 200, 80);
    memo->SetLines({"first", "second"});
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));

    QAccessibleTextInterface *text = accessibleOf(memo)->textInterface();
    QVERIFY(text);
    const QRect area = screenRectOf(form.get(), 20, 150, 200, 80);
    const QRect f = text->characterRect(0);
    const QRect s = text->characterRect(6);
    QVERIFY(area.contains(f));
    QVERIFY(area.contains(s));
    // The second line starts below the first, at its left.
    QVERIFY(near(s.left(), f.left()));
    // One line down (the text lays out at the screen's density, where a
    // line may take a pixel of Qt's more than the font's spacing).
    const int spacing = memo->Handle()->fontMetrics().lineSpacing();
    QVERIFY2(s.top() - f.top() >= onScreen(spacing) - 1 && s.top() - f.top() <= onScreen(spacing + 1) + 1,
             qPrintable(QStringLiteral("lines %1 apart").arg(s.top() - f.top())));
    QCOMPARE(text->offsetAtPoint(s.center()), 6);
    int start = 0;
    int end = 0;
    QCOMPARE(text->textAtOffset(8, QAccessible::LineBoundary, &start, &end), QString("second"));
    QCOMPARE(start, 6);
    QCOMPARE(text->textAtOffset(2, QAccessible::LineBoundary, &start, &end), QString("first\n"));
}

void tst_AccessiblePlaces::pointOnTheScreenFindsTheControl()
{
    auto form = toolkit_test::newForm();
    auto *button = place<TButton>(form.get(), 33, 80, 161, 25);
    auto *edit = place<TEdit>(form.get(), 250, 120, 121, 21);
    form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(form->Handle()));
    // Down the tree from the window, by the screen's pixels, to the control.
    for (TControl *control : {static_cast<TControl *>(button), static_cast<TControl *>(edit)}) {
        const QPoint point = accessibleOf(control)->rect().center();
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form->Handle());
        while (QAccessibleInterface *child = face->childAt(point.x(), point.y()))
            face = child;
        QCOMPARE(face->object(), control->Handle());
    }
}

QTEST_MAIN(tst_AccessiblePlaces)

#include "tst_accessible_places.moc"
