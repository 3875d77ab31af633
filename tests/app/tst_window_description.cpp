// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as its stored description gives it: each row's component with
// its stored properties, and the part of the topic area that ochistka resets.

#include "window_fixture.h"

#include "app/form1_description.h"

using namespace window_test;
using form1_description::ComponentRow;

class tst_WindowDescription : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

private slots:
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    void eachComponentOpensAsStored_data()
    {
        QTest::addColumn<QString>("name");
        // One data row per stored row: a component added to the description is tested without a
        // change here, and a failure names it.
        for (const ComponentRow &row : form1_description::components())
            QTest::newRow(row.name) << QString::fromLatin1(row.name);
    }
    void eachComponentOpensAsStored()
    {
        QFETCH(QString, name);
        const ComponentRow &row = form1_description::row(name.toStdString());
        const form1_description::Properties &stored = row.properties;
        toolkit::TComponent *component = m_form->FindComponent(name);
        QVERIFY(component);
        QCOMPARE(component->Name(), name);
        toolkit::TControl *control = row.control(*m_form);
        // The row's own accessor and the lookup by name must lead to the same object. For a
        // component that is no control, such as a timer, both sides must be null, and the checks
        // below do not apply.
        QCOMPARE(control, dynamic_cast<toolkit::TControl *>(component));
        if (!control)
            return;
        QCOMPARE(control->Parent(), m_form.get());
        QCOMPARE(control->Visible(), stored.visible);
        // A label's size follows its caption; its place is stored.
        if (dynamic_cast<toolkit::TLabel *>(control))
            QCOMPARE(control->BoundsRect().topLeft(), stored.bounds.topLeft());
        else
            QCOMPARE(control->BoundsRect(), stored.bounds);
        // Text, font and color are compared only where the row stores them; a null one means there
        // is nothing to hold the control to.
        if (stored.text)
            QCOMPARE(control->Caption(), QString::fromUtf16(stored.text));
        if (stored.font)
            QVERIFY(control->Font() == *stored.font);
        if (stored.color)
            QVERIFY(control->Color() == *stored.color);
        // A negative tab order stands for none stored, and only windowed controls have one to
        // compare.
        if (auto *windowed = dynamic_cast<toolkit::TWinControl *>(control); windowed && stored.tabOrder >= 0)
            QCOMPARE(windowed->TabOrder(), stored.tabOrder);
    }

    // The reset hides the pictures, the formula area with its scroll bar and
    // every partial-sum field with its row label, and nothing else: the
    // order field, its label, the instruction and «пуск» stay, as do the
    // title, the topic buttons, the note, the radio buttons and the
    // thumbnail.
    void ochistkaHidesTheResetPartAndNothingElse()
    {
        TForm1 *f = m_form.get();
        for (toolkit::TControl *control : f->Controls())
            control->Show();
        f->ochistka();
        QStringList reset{f->Image1->Name(), f->Image2->Name(), f->Image3->Name(), f->ScrollBar2->Name()};
        for (int field = 1; field <= 10; ++field)
            reset << f->PartialSumField(field)->Name() << f->PartialSumLabel(field)->Name();
        QStringList hidden;
        for (toolkit::TControl *control : f->Controls())
            if (!control->Visible())
                hidden << control->Name();
        reset.sort();
        hidden.sort();
        QCOMPARE(hidden, reset);
    }
};

QTEST_MAIN(tst_WindowDescription)
#include "tst_window_description.moc"
