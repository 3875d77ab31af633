// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window moved between two screens of different density (offscreen, a
// plain one at 1 and a dense one at 2.5 device pixels per layout pixel): Qt
// tells the window its new ratio, and the pictures and the icon follow it,
// each shown from the rendering that suits the screen it is on now.

#include "area_average_reference.h"
#include "window_fixture.h"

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

void moveTo(TForm1 *form, QScreen *screen)
{
    windowOf(form)->setScreen(screen);
    QCoreApplication::processEvents();
    form->ClientWidget()->grab(); // painted at the new density
}

} // namespace

class tst_WindowScreens : public QObject {
    Q_OBJECT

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
};

QTEST_MAIN(tst_WindowScreens)
#include "tst_window_screens.moc"
