// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between two screens of different density (offscreen, a
// plain one at 1 and a dense one at 2.5 device pixels per layout pixel): Qt
// tells the window its new ratio, and the pictures and the icon follow it,
// each shown from the rendering that suits the screen it is on now; the
// formula is drawn again there, as a formula first drawn there; and the
// window keeps its layout size.

#include "area_average_reference.h"
#include "window_actions.h"

#include <QIcon>
#include <QScreen>

using namespace window_test;

namespace {

QScreen *screenOf(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (qFuzzyCompare(screen->devicePixelRatio(), ratio))
            return screen;
    return nullptr;
}

// The window icon as a screen of `ratio` must show it: the smallest of its
// renderings at least as dense, reduced over its whole to the screen's
// pixels by area averaging.
QImage iconAt(qreal ratio)
{
    const int scale = ratio <= 1 ? 1 : ratio <= 2 ? 2 : 3;
    const QString file =
        scale == 1 ? QStringLiteral(":/window_icon.png") : QStringLiteral(":/window_icon@%1x.png").arg(scale);
    const QImage rendering = QImage(file).convertToFormat(QImage::Format_RGB32);
    const QSize pixels = QSize(150, 113) * ratio;
    if (rendering.size() == pixels)
        return rendering;
    return picture_test::areaAverage(rendering, double(rendering.width()) / pixels.width(),
                                     double(rendering.height()) / pixels.height(), pixels);
}

// The window is put on the screen as Qt is told to (QWindow::setScreen),
// and, where that alone leaves it on the screen its place lies on, at that
// screen's density (Qt 6.11 offscreen), comes to lie on the screen too, as
// one dragged there does.
void moveTo(TForm1 *form, QScreen *screen)
{
    QWindow *window = windowOf(form);
    window->setScreen(screen);
    QCoreApplication::processEvents();
    if (window->screen() != screen || !qFuzzyCompare(window->devicePixelRatio(), screen->devicePixelRatio())) {
        window->setPosition(screen->geometry().topLeft() + QPoint(20, 20));
        window->setScreen(screen);
        QCoreApplication::processEvents();
    }
    form->ClientWidget()->grab(); // painted at the new density
}

} // namespace

class tst_WindowScreens : public QObject {
    Q_OBJECT

    // The formula area as the window shows it now, at its device pixels.
    static QImage formulaShown(TForm1 *form)
    {
        form->ClientWidget()->grab(); // painted at the screen's density
        return form->Image3->Picture().Graphic()->Image().convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase()
    {
        QCOMPARE(QGuiApplication::screens().size(), 2);
        QVERIFY(screenOf(1.0));
        QVERIFY(screenOf(2.5));
    }

    void picturesFollowTheScreen()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        // It opens on the plain screen, goes to the dense one and back.
        for (const qreal ratio : {1.0, 2.5, 1.0, 2.5}) {
            moveTo(f, screenOf(ratio));
            QCOMPARE(f->Handle()->devicePixelRatioF(), ratio);
            const QImage &definition = f->Image1->Picture().Graphic()->Image();
            QCOMPARE(definition.devicePixelRatio(), ratio);
            QCOMPARE(definition.size(), QSize(qCeil(580 * ratio), qCeil(343 * ratio)));
            const QImage &thumbnail = f->Image4->Picture().Graphic()->Image();
            QCOMPARE(thumbnail.devicePixelRatio(), ratio);
            QCOMPARE(thumbnail.size(), QSize(105, 120) * ratio);
            // What the window shows is what the picture now holds.
            const QRect cut(208, 72, 432, 340);
            const QImage shown = f->ClientWidget()->grab(cut).toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(shown.copy(0, 0, 100, 100), definition.copy(0, 0, 100, 100).convertToFormat(QImage::Format_RGB32));
            // The icon as the window's screen asks for it.
            const QImage icon = f->Handle()->windowIcon().pixmap(QSize(150, 113), f->Handle()->devicePixelRatioF())
                                    .toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(icon.size(), QSize(150, 113) * ratio);
            QVERIFY(picture_test::largestDifference(icon, iconAt(ratio)) <= 1);
        }
    }

#if ZELVAR_TEST_LAYOUT_FACE
    // A window moved to a screen of another density, and back, keeps the
    // size of its layout; Qt alone would keep its size in device pixels.
    // Its texts set in another face than the layout's could need more room
    // than the layout gives, and scroll.
    void windowKeepsItsLayoutSize()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        const QSize layout = f->Handle()->size();
        QCOMPARE(f->Handle()->devicePixelRatioF(), 1.0);
        for (const qreal ratio : {2.5, 1.0, 2.5, 1.0}) {
            moveTo(f, screenOf(ratio));
            QCOMPARE(f->Handle()->devicePixelRatioF(), ratio);
            QTRY_COMPARE(f->Handle()->size(), layout);
            QCOMPARE(windowOf(f)->size(), layout);
            // The client area holds the whole layout without scrolling.
            bool horizontal = false, vertical = false;
            QVERIFY(!scrollBarsShown(f, &horizontal, &vertical));
        }
        // A size the user gives is the layout size from then on.
        f->Handle()->resize(800, 600);
        QTRY_COMPARE(f->Handle()->size(), QSize(800, 600));
        moveTo(f, screenOf(2.5));
        QTRY_COMPARE(f->Handle()->size(), QSize(800, 600));
    }
#endif

    // A window told it is on another screen where it stands, as a window
    // manager may move a window between monitors: Qt keeps its device
    // pixels, and the window takes its layout size back, as often as Qt
    // gives it the old device size. Where Qt puts the window back on the
    // screen its place lies on (Qt 6.11 offscreen), there is no move to see.
    void windowToldOfAnotherScreenKeepsItsLayoutSize()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        const QSize layout = f->Handle()->size();
        for (const qreal ratio : {2.5, 1.0, 2.5}) {
            QScreen *screen = screenOf(ratio);
            windowOf(f)->setScreen(screen);
            QCoreApplication::processEvents();
            if (windowOf(f)->screen() != screen)
                QSKIP("this Qt keeps the window on the screen its place lies on");
            QTRY_COMPARE(windowOf(f)->size(), layout);
            QTRY_COMPARE(f->Handle()->size(), layout);
        }
    }

    // Shown on a screen of another density, the formula is drawn again there:
    // pixel for pixel the formula a window first drew on that screen, after
    // a pan and after a new solve too.
    void formulaIsDrawnAtTheScreensDensity_data()
    {
        QTest::addColumn<qreal>("solvedAt");
        QTest::addColumn<int>("pan");
        QTest::addColumn<qreal>("shownAt");
        QTest::addColumn<bool>("solveAgain");
        QTest::newRow("solved at 1, shown at 2.5") << 1.0 << 0 << 2.5 << false;
        QTest::newRow("solved at 2.5, shown at 1") << 2.5 << 0 << 1.0 << false;
        QTest::newRow("panned at 1, shown at 2.5") << 1.0 << 37 << 2.5 << false;
        QTest::newRow("solved at 1, solved again at 2.5") << 1.0 << 0 << 2.5 << true;
        QTest::newRow("panned at 2.5, solved again at 1") << 2.5 << 120 << 1.0 << true;
    }
    void formulaIsDrawnAtTheScreensDensity()
    {
        QFETCH(qreal, solvedAt);
        QFETCH(int, pan);
        QFETCH(qreal, shownAt);
        QFETCH(bool, solveAgain);
        const QString order = "4";
        const QStringList sums{"1", "9", "36", "-100", "225"};

        // The window that moves.
        auto moved = makeWindow();
        moveTo(moved.get(), screenOf(solvedAt));
        solve(moved.get(), order, sums);
        moved->ScrollBar2->SetPosition(pan);
        const QImage before = formulaShown(moved.get());
        QCOMPARE(before.devicePixelRatio(), solvedAt);
        moveTo(moved.get(), screenOf(shownAt));
        if (solveAgain) {
            click(moved->Button4);
            moved->ScrollBar2->SetPosition(pan);
        }
        const QImage after = formulaShown(moved.get());
        moved.reset();

        // A window that drew the same formula on that screen from the start.
        auto there = makeWindow();
        moveTo(there.get(), screenOf(shownAt));
        solve(there.get(), order, sums);
        there->ScrollBar2->SetPosition(pan);
        const QImage expected = formulaShown(there.get());

        QCOMPARE(after.devicePixelRatio(), shownAt);
        QCOMPARE(after.size(), QSize(qCeil(369 * shownAt), qCeil(89 * shownAt)));
        QCOMPARE(expected.size(), after.size());
        QVERIFY(after == expected);
        // What the window paints is that drawing.
        const QImage painted =
            there->Image3->Handle()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(painted.size(), expected.size());
        QVERIFY(painted == expected);
    }
};

QTEST_MAIN(tst_WindowScreens)
#include "tst_window_screens.moc"
