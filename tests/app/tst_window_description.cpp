// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as its stored description gives it: each row's component with
// its stored properties, and the part of the topic area that ochistka resets.

#include "window_fixture.h"

#include "app/form1_description.h"

using namespace window_test;
using form1_description::ComponentRow;

// init and cleanup run around every data row as well as every test, so each starts from a newly
// made window and nothing shown or hidden in one carries over to the next.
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

    void ochistkaHidesTheResetPartAndNothingElse()
    {
        // Everything is shown first, so that a control found hidden afterwards was hidden by
        // ochistka and not by its stored visibility.
        for (toolkit::TControl *control : m_form->Controls())
            control->Show();
        m_form->ochistka();
        QStringList reset;
        for (const ComponentRow &row : form1_description::components())
            if (row.properties.topicArea == form1_description::TopicArea::ResetByOchistka)
                reset << QString::fromLatin1(row.name);
        QStringList hidden;
        for (toolkit::TControl *control : m_form->Controls())
            if (!control->Visible())
                hidden << control->Name();
        // The lists are compared in order too, so the form must list its controls in the order of
        // the description's rows.
        QCOMPARE(hidden, reset);
    }
};

QTEST_MAIN(tst_WindowDescription)
#include "tst_window_description.moc"
