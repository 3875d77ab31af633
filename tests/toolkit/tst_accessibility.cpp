// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technologies are told of each kind of control: its role,
// its name, its description, whether it is showing, a picture's text, and
// what the window says of its own accord.

#include "form_fixture.h"

#include "toolkit/bitmap.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/radio_button.h"
#include "toolkit/scroll_bar.h"

#include <QAccessible>
#include <QtTest>

#include <functional>
#include <memory>

using namespace toolkit;
using toolkit_test::place;

namespace {

using ControlMaker = std::function<TControl *(TForm *)>;

// Asks Qt anew at each call. A control that is hidden and shown again gets a different interface,
// so the tests call this after such a change instead of keeping an old pointer. Qt keeps the
// interface; callers must not delete it.
QAccessibleInterface *accessibleOf(TControl *control)
{
    return QAccessible::queryAccessibleInterface(control->Handle());
}

} // namespace

// Needed for makers and roles to be table columns. The tables hold makers, not controls, because a
// row is filled in before the form that its control goes on exists.
Q_DECLARE_METATYPE(ControlMaker)
Q_DECLARE_METATYPE(QAccessible::Role)

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    void eachControlHasItsRoleAndName_data();
    void eachControlHasItsRoleAndName();
    void hiddenControlIsNotShowing_data();
    void hiddenControlIsNotShowing();
    void hiddenTextLiesNowhere_data();
    void hiddenTextLiesNowhere();
    void controlThatShowsIsReadAnew_data();
    void controlThatShowsIsReadAnew();
    void hiddenControlIsNoChild_data();
    void hiddenControlIsNoChild();
    void pictureTextReadsByLines();
    void pictureTextLinesLieInOrderInWhatShows();
    void sayingAgainIsSaidAgain();
    void pictureCarriesItsDescription();
    void labelNameFollowsItsCaption();
    void windowIsAFrameNamedByItsCaption();

private:
    std::unique_ptr<TForm> shownForm();
};

// The form is shown before any control is placed, so the tests add their controls to a window
// already on screen. The caller owns the form and has to keep it for as long as it uses the
// controls or their interfaces.
std::unique_ptr<TForm> tst_Accessibility::shownForm()
{
    auto form = toolkit_test::newForm();
    form->Show();
    return form;
}

// The label, button and radio button rows expect the caption as the name; the other rows set an
// accessible name, and that is what they expect.
void tst_Accessibility::eachControlHasItsRoleAndName_data()
{
    QTest::addColumn<ControlMaker>("make");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    QTest::newRow("label") << ControlMaker([](TForm *form) {
        auto *label = place<TLabel>(form, 10, 10, 0, 0);
        // The blanks around the word are deliberate: the name expected is the trimmed caption.
        label->SetCaption("   порядок ");
        return label;
    }) << QAccessible::StaticText << "порядок";
    QTest::newRow("picture") << ControlMaker([](TForm *form) {
        auto *image = place<TImage>(form, 10, 10, 40, 30);
        image->Picture().SetGraphic(std::make_unique<TBitmap>(40, 30));
        image->SetAccessibleName("Определение");
        return image;
    }) << QAccessible::Graphic << "Определение";
    // Without a graphic the control must still report itself as a picture and keep its name.
    QTest::newRow("empty picture") << ControlMaker([](TForm *form) {
        auto *image = place<TImage>(form, 10, 10, 40, 30);
        image->SetAccessibleName("Формула");
        return image;
    }) << QAccessible::Graphic << "Формула";
    QTest::newRow("button") << ControlMaker([](TForm *form) {
        auto *button = place<TButton>(form, 10, 10, 80, 25);
        button->SetCaption("пуск");
        return button;
    }) << QAccessible::Button << "пуск";
    QTest::newRow("radio button") << ControlMaker([](TForm *form) {
        auto *radio = place<TRadioButton>(form, 10, 10, 40, 17);
        radio->SetCaption("En");
        return radio;
    }) << QAccessible::RadioButton << "En";
    QTest::newRow("edit field") << ControlMaker([](TForm *form) {
        auto *edit = place<TEdit>(form, 10, 10, 80, 21);
        edit->SetAccessibleName("S(1)");
        return edit;
    }) << QAccessible::EditableText << "S(1)";
    // A memo has the same role as a single-line edit field.
    QTest::newRow("memo") << ControlMaker([](TForm *form) {
        auto *memo = place<TMemo>(form, 10, 10, 80, 60);
        memo->SetAccessibleName("Подсказка");
        return memo;
    }) << QAccessible::EditableText << "Подсказка";
    QTest::newRow("scroll bar") << ControlMaker([](TForm *form) {
        auto *bar = place<TScrollBar>(form, 10, 10, 120, 17);
        bar->SetAccessibleName("Сдвиг");
        return bar;
    }) << QAccessible::ScrollBar << "Сдвиг";
}

void tst_Accessibility::eachControlHasItsRoleAndName()
{
    QFETCH(ControlMaker, make);
    QFETCH(QAccessible::Role, role);
    QFETCH(QString, name);

    auto form = shownForm();
    TControl *control = make(form.get());
    QAccessibleInterface *face = accessibleOf(control);
    // Ends the test here if there is no interface, before the lines below would use a null
    // pointer.
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(!face->state().invisible);
}

// Two other tables call this function to take over its rows, so a row added here also runs in the
// tests for reading anew and for the list of children.
void tst_Accessibility::hiddenControlIsNotShowing_data()
{
    QTest::addColumn<ControlMaker>("make");
    QTest::newRow("label") << ControlMaker([](TForm *form) { return place<TLabel>(form, 10, 10, 0, 0); });
    QTest::newRow("picture") << ControlMaker([](TForm *form) { return place<TImage>(form, 10, 10, 40, 30); });
    QTest::newRow("edit field") << ControlMaker([](TForm *form) { return place<TEdit>(form, 10, 10, 80, 21); });
}

void tst_Accessibility::hiddenControlIsNotShowing()
{
    QFETCH(ControlMaker, make);

    auto form = shownForm();
    TControl *control = make(form.get());
    // Checked before hiding, so that a control which reports itself invisible from the start can't
    // pass.
    QVERIFY(!accessibleOf(control)->state().invisible);
    control->Hide();
    QVERIFY(accessibleOf(control)->state().invisible);
    control->Show();
    QVERIFY(!accessibleOf(control)->state().invisible);
}

// Each text needs at least two characters, because the test asks for the one at offset 1.
void tst_Accessibility::hiddenTextLiesNowhere_data()
{
    QTest::addColumn<ControlMaker>("make");
    QTest::newRow("edit field") << ControlMaker([](TForm *form) {
        auto *edit = place<TEdit>(form, 10, 10, 80, 21);
        edit->SetCaption("14");
        return edit;
    });
    QTest::newRow("memo") << ControlMaker([](TForm *form) {
        auto *memo = place<TMemo>(form, 10, 40, 120, 60);
        memo->SetLines({"Если вы смогли", "определить"});
        return memo;
    });
    QTest::newRow("picture") << ControlMaker([](TForm *form) {
        auto *image = place<TImage>(form, 140, 10, 100, 100);
        // A picture's readable text comes from its description, so no graphic is needed here.
        image->SetAccessibleDescription("one\ntwo");
        return image;
    });
}

void tst_Accessibility::hiddenTextLiesNowhere()
{
    // A reader that reviews the window by where characters lie would read
    // a hidden field's or note's text if its characters kept their places.
    QFETCH(ControlMaker, make);

    auto form = shownForm();
    TControl *control = make(form.get());
    QAccessibleTextInterface *text = accessibleOf(control)->textInterface();
    QVERIFY(text);
    // The point is taken while the character still has a place; once the control is hidden there
    // is no rectangle left to take it from.
    const QPoint inside = text->characterRect(1).center();
    QVERIFY(!text->characterRect(1).isEmpty());
    QCOMPARE(text->offsetAtPoint(inside), 1);
    control->Hide();
    // Fetched again, as the interface from before Hide may no longer be the current one.
    text = accessibleOf(control)->textInterface();
    QVERIFY(text->characterRect(0).isEmpty());
    QVERIFY(text->characterRect(1).isEmpty());
    // The same point that gave offset 1 before must now hit no character, which is reported as -1.
    QCOMPARE(text->offsetAtPoint(inside), -1);
}

void tst_Accessibility::controlThatShowsIsReadAnew_data()
{
    hiddenControlIsNotShowing_data();
}

void tst_Accessibility::controlThatShowsIsReadAnew()
{
    // A reader that read a control while it was hidden keeps what it read;
    // as the control shows it meets a new object, read from the start, and
    // the one it read is gone.
    QFETCH(ControlMaker, make);

    auto form = shownForm();
    TControl *control = make(form.get());
    control->Hide();
    // The id is kept, not the pointer: the interface is expected to be deleted, and an id can
    // still be looked up afterwards, giving null once its interface is gone.
    const QAccessible::Id whileHidden = QAccessible::uniqueId(accessibleOf(control));
    QVERIFY(QAccessible::accessibleInterface(whileHidden));
    control->Show();
    QVERIFY(!QAccessible::accessibleInterface(whileHidden));
    QAccessibleInterface *shown = accessibleOf(control);
    QVERIFY(QAccessible::uniqueId(shown) != whileHidden);
    // Only the interface is replaced; the widget behind it is the same one.
    QCOMPARE(shown->object(), control->Handle());
    QVERIFY(!shown->state().invisible);
    // Shown again without being hidden, nothing changes.
    const QAccessible::Id once = QAccessible::uniqueId(shown);
    // A second Show with no Hide between must not replace the interface, or a reader would lose
    // its place for nothing.
    control->Show();
    QCOMPARE(QAccessible::uniqueId(accessibleOf(control)), once);
}

void tst_Accessibility::hiddenControlIsNoChild_data()
{
    // This call also adds the "make" column, so it has to come before the row added below.
    hiddenControlIsNotShowing_data();
    QTest::newRow("memo") << ControlMaker([](TForm *form) {
        auto *memo = place<TMemo>(form, 10, 40, 120, 60);
        memo->SetLines({"Если вы смогли", "определить"});
        return memo;
    });
}

void tst_Accessibility::hiddenControlIsNoChild()
{
    // A reader that walks the window's objects in order (a say-all from the
    // focus) reads whatever it meets, showing or not: a hidden control is
    // none of them, and is again as it shows.
    QFETCH(ControlMaker, make);

    auto form = shownForm();
    TControl *control = make(form.get());
    // The parent stays shown throughout, so its interface is fetched once and used to the end.
    QAccessibleInterface *parent = accessibleOf(control)->parent();
    QVERIFY(parent);
    // Collects the widgets, not their interfaces: a control gets a new interface as it shows
    // again, while its widget can be compared before and after.
    const auto children = [parent] {
        QList<QObject *> objects;
        for (int i = 0; i < parent->childCount(); ++i)
            objects << parent->child(i)->object();
        return objects;
    };
    // Looks the control up at each call, for its interface changes between the uses below.
    const auto index = [&] { return parent->indexOfChild(accessibleOf(control)); };
    QVERIFY(children().contains(control->Handle()));
    // The two directions must agree: the index the parent gives for the control has to lead back
    // to that control.
    QCOMPARE(parent->child(index())->object(), control->Handle());
    const qsizetype shownCount = children().size();
    control->Hide();
    QVERIFY(!children().contains(control->Handle()));
    // Exactly one fewer, so hiding the control takes no other child out of the list.
    QCOMPARE(children().size(), shownCount - 1);
    QCOMPARE(index(), -1);
    control->Show();
    QVERIFY(children().contains(control->Handle()));
    QCOMPARE(parent->child(index())->object(), control->Handle());
}

// Checks the text interface of a picture against a table of line starts, asking for the line at,
// after and before an offset.
void tst_Accessibility::pictureTextReadsByLines()
{
    auto form = shownForm();
    auto *image = place<TImage>(form.get(), 10, 10, 200, 120);
    image->SetAccessibleName("Определение");
    image->SetAccessibleDescription("Арифметическая прогрессия.\nКонечная последовательность a₁, a₂\naᵢ − aᵢ₋₁ = d");
    QAccessibleInterface *face = accessibleOf(image);
    QCOMPARE(face->text(QAccessible::Name), QString("Определение"));
    QAccessibleTextInterface *text = face->textInterface();
    QVERIFY(text);
    // The lines hold 26, 34 and 13 characters, and the two line breaks count as well: 27 + 35 + 13
    // = 75. Each subscript counts as one.
    QCOMPARE(text->characterCount(), 75);

    struct Line {
        QString text;
        int start;
    };
    // A line break belongs to the line it ends, so the starts are 0, 27 and 27 + 35 = 62, and the
    // last line has none.
    const QList<Line> lines{{"Арифметическая прогрессия.\n", 0},
                            {"Конечная последовательность a₁, a₂\n", 27},
                            {"aᵢ − aᵢ₋₁ = d", 62}};
    int start = -1;
    int end = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Line &line = lines[i];
        // The first, the fourth and the last character of a line. In the first line these are 0, 3
        // and 26, and 26 is the line break, which must still give its own line and not the next.
        for (int offset : {line.start, line.start + 3, line.start + int(line.text.size()) - 1}) {
            QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &end), line.text);
            QCOMPARE(start, line.start);
            // The end is one past the last character, so it equals the start of the next line: 0 +
            // 27 = 27.
            QCOMPARE(end, line.start + int(line.text.size()));
        }
        const QString after = text->textAfterOffset(line.start, QAccessible::LineBoundary, &start, &end);
        // After the last line there is nothing, reported as an empty text.
        QCOMPARE(after, i + 1 < lines.size() ? lines[i + 1].text : QString());
        // Asked from two characters into the line, yet the answer must be the whole line before,
        // not the part of this line to the left of the offset.
        const QString before = text->textBeforeOffset(line.start + 2, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(before, i > 0 ? lines[i - 1].text : QString());
    }
    // Word by word and character by character as well.
    QCOMPARE(text->textAtOffset(30, QAccessible::WordBoundary, &start, &end).trimmed(), QString("Конечная"));
    QCOMPARE(text->textAtOffset(62, QAccessible::CharBoundary, &start, &end), QString("a"));
}

void tst_Accessibility::pictureTextLinesLieInOrderInWhatShows()
{
    // A reviewer of what shows takes lines by their place: each line lies
    // below the one before, within the part of the picture that shows,
    // which the window cuts at its bottom edge.
    auto form = shownForm();
    // Reaches from 200 down to 600, so that its lower part falls outside the window.
    auto *image = place<TImage>(form.get(), 10, 200, 200, 400);
    image->SetAccessibleDescription("one\ntwo\nthree\nfour");
    QAccessibleInterface *face = accessibleOf(image);
    QAccessibleTextInterface *text = face->textInterface();
    // Taken in screen coordinates, like the picture's and the characters' rectangles, so they can
    // be compared directly.
    const QRect window = QAccessible::queryAccessibleInterface(form->Handle())->rect();
    const QRect picture = face->rect();
    int previousBottom = picture.top();
    // Starts of the four lines, line breaks included: "one" takes 0 to 3, "two" 4 to 7, "three" 8
    // to 13, and "four" begins at 14.
    for (int start : {0, 4, 8, 14}) {
        const QRect first = text->characterRect(start);
        const QRect second = text->characterRect(start + 1);
        // Both checks are needed: a line in the cut-off part would still lie within the picture's
        // full rectangle.
        QVERIFY2(window.contains(first) && picture.contains(first), qPrintable(QString::number(start)));
        QVERIFY(first.top() >= previousBottom);
        QCOMPARE(second.top(), first.top());
        QVERIFY(second.left() > first.left());
        // The place and the offset must lead back to each other, as a reader goes from a point to
        // the text.
        QCOMPARE(text->offsetAtPoint(second.center()), start + 1);
        // One past the last row of the line, so the next line may touch this one but not overlap
        // it.
        previousBottom = first.top() + first.height();
    }
}

void tst_Accessibility::sayingAgainIsSaidAgain()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Leaves the test here; from Qt 6.8 on, the rest is not even compiled.
    QSKIP("Qt sends the message as an announcement event, which reaches no handler offscreen; the real-window "
          "scenario hears it");
#else
    // Said as a notification that shows with each message.
    auto form = shownForm();
    QList<QWidget *> notices;
    // The notice is found by its role among all the widgets under the form, and there has to be
    // exactly one.
    for (QWidget *widget : form->Handle()->findChildren<QWidget *>())
        if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification)
            notices.append(widget);
    QCOMPARE(notices.size(), 1);
    QWidget *notice = notices.first();
    // Before the first message nothing may show, or a reader would meet an empty notice.
    QVERIFY(!notice->isVisible());
    form->Say("(4 - 7n + 5n^2) / 2");
    QVERIFY(notice->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), QString("(4 - 7n + 5n^2) / 2"));
    // The notice must not get in a person's way: Tab passes it by, and clicks go through to what
    // lies under it.
    QVERIFY(!(notice->focusPolicy() & Qt::TabFocus));
    QVERIFY(notice->testAttribute(Qt::WA_TransparentForMouseEvents));
    int shows = 0;
    // Counts the Show events of the widget it watches. It returns false so that each event still
    // reaches the widget.
    struct ShowCounter : QObject {
        int *count;
        explicit ShowCounter(int *c) : count(c) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Show)
                ++*count;
            return false;
        }
    } counter(&shows);
    // Installed after the first message, so only the two that follow are counted.
    notice->installEventFilter(&counter);
    // The same text while the notice is still visible: setting an unchanged text would cause no
    // Show event, so the count of 2 proves that it is hidden and shown anew for each message.
    form->Say("(4 - 7n + 5n^2) / 2");
    form->Say("0");
    QCOMPARE(shows, 2);
    QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), QString("0"));
#endif
}

void tst_Accessibility::pictureCarriesItsDescription()
{
    auto form = shownForm();
    auto *image = place<TImage>(form.get(), 10, 10, 40, 30);
    image->SetAccessibleDescription("(4 - 7n + 5n^2) / 2");
    QCOMPARE(accessibleOf(image)->text(QAccessible::Description), QString("(4 - 7n + 5n^2) / 2"));
}

void tst_Accessibility::labelNameFollowsItsCaption()
{
    auto form = shownForm();
    auto *label = place<TLabel>(form.get(), 10, 10, 0, 0);
    label->SetCaption("Арифметическая прогрессия.");
    // Fetched once and used across the change of caption, so the name must be read from the label
    // at each request, not stored when the interface was made.
    QAccessibleInterface *face = accessibleOf(label);
    QCOMPARE(face->text(QAccessible::Name), QString("Арифметическая прогрессия."));
    label->SetCaption("  Arithmetical progression ");
    QCOMPARE(face->text(QAccessible::Name), QString("Arithmetical progression"));
}

void tst_Accessibility::windowIsAFrameNamedByItsCaption()
{
    auto form = shownForm();
    // Set after the window is shown, so the name has to follow a later change.
    form->SetCaption("zelvar (guide to mathematics)");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form->Handle());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QString("zelvar (guide to mathematics)"));
}

// Widgets and their accessible interfaces need a QApplication, which this macro creates.
QTEST_MAIN(tst_Accessibility)

#include "tst_accessibility.moc"
