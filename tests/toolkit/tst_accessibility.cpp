// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive technologies are told of each kind of control: its role,
// its name, its description and whether it is showing.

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

// The interface comes from Qt's own cache and stays Qt's property, so callers must not delete it.
// It may be null, which is why tests that go on to use it several times check it with QVERIFY
// first.
QAccessibleInterface *accessibleOf(TControl *control)
{
    return QAccessible::queryAccessibleInterface(control->Handle());
}

} // namespace

// Qt Test stores table columns by metatype, so both types must be declared before addColumn and
// QFETCH use them. The macro specialises a Qt template and has to stand at global scope, outside
// the unnamed namespace above.
Q_DECLARE_METATYPE(ControlMaker)
Q_DECLARE_METATYPE(QAccessible::Role)

class tst_Accessibility : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with its _data slot by name: the table is filled first, then the test
    // runs once per row. Renaming one without the other breaks the pair.
    void eachControlHasItsRoleAndName_data();
    void eachControlHasItsRoleAndName();
    void hiddenControlIsNotShowing_data();
    void hiddenControlIsNotShowing();
    void pictureCarriesItsDescription();
    void labelNameFollowsItsCaption();
    void windowIsAFrameNamedByItsCaption();

private:
    std::unique_ptr<TForm> shownForm();
};

// Shows the form but does not wait for it to become active, since nothing checked here depends on
// focus. Callers must hold the returned pointer for as long as they use controls placed on the
// form.
std::unique_ptr<TForm> tst_Accessibility::shownForm()
{
    auto form = toolkit_test::newForm();
    form->Show();
    return form;
}

// The rows hold functions that make controls, not controls, because the table is filled before any
// row has a form. Each lambda is wrapped in ControlMaker so that the value streamed has exactly
// the column's type.
void tst_Accessibility::eachControlHasItsRoleAndName_data()
{
    QTest::addColumn<ControlMaker>("make");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::addColumn<QString>("name");

    // The name comes from the caption with outer spaces trimmed: three before and one after
    // "порядок" must not be read out.
    QTest::newRow("label") << ControlMaker([](TForm *form) {
        auto *label = place<TLabel>(form, 10, 10, 0, 0);
        label->SetCaption("   порядок ");
        return label;
    }) << QAccessible::StaticText << "порядок";
    QTest::newRow("picture") << ControlMaker([](TForm *form) {
        auto *image = place<TImage>(form, 10, 10, 40, 30);
        image->Picture().SetGraphic(std::make_unique<TBitmap>(40, 30));
        image->SetAccessibleName("Определение");
        return image;
    }) << QAccessible::Graphic << "Определение";
    // Without a graphic the role and the name must be the same as for a filled picture.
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
    // An edit field has no caption to be named by, so its name is set explicitly; the memo and the
    // scroll bar below do the same.
    QTest::newRow("edit field") << ControlMaker([](TForm *form) {
        auto *edit = place<TEdit>(form, 10, 10, 80, 21);
        edit->SetAccessibleName("S(1)");
        return edit;
    }) << QAccessible::EditableText << "S(1)";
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

    // The form is shown before the control is made, so the last check also covers a control added
    // to a window already on screen.
    auto form = shownForm();
    TControl *control = make(form.get());
    QAccessibleInterface *face = accessibleOf(control);
    QVERIFY(face);
    QCOMPARE(face->role(), role);
    QCOMPARE(face->text(QAccessible::Name), name);
    QVERIFY(!face->state().invisible);
}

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
    // One interface is kept through hiding and showing again, so its state must be worked out at
    // each call. The check before Hide() proves that the later change comes from hiding.
    QAccessibleInterface *face = accessibleOf(control);
    QVERIFY(face);
    QVERIFY(!face->state().invisible);
    control->Hide();
    QVERIFY(face->state().invisible);
    control->Show();
    QVERIFY(!face->state().invisible);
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
    QAccessibleInterface *face = accessibleOf(label);
    QCOMPARE(face->text(QAccessible::Name), QString("Арифметическая прогрессия."));
    // The interface was obtained under the old caption, so a name remembered from then would fail
    // here.
    label->SetCaption("  Arithmetical progression ");
    QCOMPARE(face->text(QAccessible::Name), QString("Arithmetical progression"));
}

void tst_Accessibility::windowIsAFrameNamedByItsCaption()
{
    auto form = shownForm();
    // The caption is set after the form is shown, so the name must follow a later change of title.
    form->SetCaption("zelvar (guide to mathematics)");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(form->Handle());
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Window);
    QCOMPARE(face->text(QAccessible::Name), QString("zelvar (guide to mathematics)"));
}

// QTEST_MAIN supplies the application object that widgets need before any slot runs.
QTEST_MAIN(tst_Accessibility)

#include "tst_accessibility.moc"
