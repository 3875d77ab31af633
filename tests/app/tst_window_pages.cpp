// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two text pages as a screen reader gets them from the window: each
// picture's text is what tools/page-text makes of that page's LaTeX source,
// the source its picture is typeset from, as the source reads now.

#include "window_fixture.h"

#include <QAccessible>
#include <QProcess>

using namespace window_test;

class tst_WindowPages : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

private slots:
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    void eachPageReadsAsItsSource_data()
    {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("source");
        QTest::newRow("definition") << "Image1" << "definition";
        QTest::newRow("finite sums") << "Image2" << "finite_sums";
    }
    void eachPageReadsAsItsSource()
    {
        QFETCH(QString, picture);
        QFETCH(QString, source);
        QProcess pageText;
        pageText.start(QStringLiteral(ZELVAR_PYTHON),
                       {QStringLiteral(ZELVAR_SOURCE_DIR "/tools/page-text"),
                        QStringLiteral(ZELVAR_SOURCE_DIR "/resources/src/%1.tex").arg(source)});
        QVERIFY(pageText.waitForFinished(60000));
        QVERIFY2(pageText.exitStatus() == QProcess::NormalExit && pageText.exitCode() == 0,
                 pageText.readAllStandardError().constData());
        const QString made = QString::fromUtf8(pageText.readAllStandardOutput()).trimmed();
        QVERIFY(!made.isEmpty());

        auto *control = dynamic_cast<toolkit::TControl *>(m_form->FindComponent(picture));
        QVERIFY(control);
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control->Handle());
        QVERIFY(face);
        QCOMPARE(face->text(QAccessible::Description), made);
    }
};

QTEST_MAIN(tst_WindowPages)
#include "tst_window_pages.moc"
