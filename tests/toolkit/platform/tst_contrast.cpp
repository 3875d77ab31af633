// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The contrast of two colours, against the values the legibility guidelines
// give for the primaries and the grey that just passes for body text.

#include "toolkit/platform/contrast.h"

#include <QColor>
#include <QtTest>

class tst_Contrast : public QObject {
    Q_OBJECT

private slots:
    void ratioAsTheGuidelinesGiveIt_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on white") << QColor(Qt::white) << QColor(Qt::white) << 1.0;
        QTest::newRow("red on white") << QColor(255, 0, 0) << QColor(Qt::white) << 3.998;
        QTest::newRow("green on white") << QColor(0, 255, 0) << QColor(Qt::white) << 1.372;
        QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(Qt::white) << 8.592;
        QTest::newRow("grey #767676 on white") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.542;
        QTest::newRow("red on blue") << QColor(255, 0, 0) << QColor(0, 0, 255) << 2.149;
    }
    void ratioAsTheGuidelinesGiveIt()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(toolkit::contrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(toolkit::contrastRatio(a, b))));
        // Either way round.
        QVERIFY2(qAbs(toolkit::contrastRatio(b, a) - ratio) < 0.01, qPrintable(QString::number(toolkit::contrastRatio(b, a))));
    }
};

QTEST_APPLESS_MAIN(tst_Contrast)
#include "tst_contrast.moc"
