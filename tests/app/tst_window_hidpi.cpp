// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// At a device pixel ratio of 2 the stored layout scales as one: every
// position stays in layout pixels, the formula is drawn at the device's
// resolution, and the pictures and the window icon show their renderings at
// twice the pixels.

#include "window_fixture.h"

#include "toolkit/canvas.h"
#include "toolkit/jpeg_image.h"

#include <QIcon>

using namespace window_test;

class tst_WindowHiDpi : public QObject {
    Q_OBJECT

private slots:
    void layoutScalesAsOneAndFormulaIsSharp()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        QCOMPARE(f->Handle()->devicePixelRatioF(), 2.0);
        QCOMPARE(f->Handle()->frameGeometry().size(), QSize(702, 498));
        QCOMPARE(f->Button4->Handle()->geometry(), QRect(32, 336, 161, 25));
        QCOMPARE(f->Image3->Handle()->geometry(), QRect(272, 72, 369, 89));
        QCOMPARE(f->Edit21->Handle()->geometry(), QRect(192, 312, 25, 21));

        click(f->Button3);
        typeInto(f->Edit21, "2");
        typeInto(f->Edit1, "1");
        typeInto(f->Edit2, "5");
        typeInto(f->Edit3, "14");
        click(f->Button4);
        const QImage &bitmap = f->Image3->Picture().Graphic()->Image();
        QCOMPARE(bitmap.size(), QSize(738, 178)); // two device pixels per layout pixel
        QCOMPARE(f->Image3->Picture().Width(), 369);
        // The bar still lies on layout row 34, two device rows thick.
        toolkit::TCanvas &canvas = f->Image3->Canvas();
        QCOMPARE(canvas.Pixel(20, 34), QColor(Qt::black));
        QCOMPARE(canvas.Pixel(20, 33), QColor(Qt::white));
        QCOMPARE(bitmap.pixelColor(40, 68), QColor(Qt::black));
        QCOMPARE(bitmap.pixelColor(40, 69), QColor(Qt::black));
        QCOMPARE(bitmap.pixelColor(40, 70), QColor(Qt::white));
        QCOMPARE(f->Image1->Handle()->geometry(), QRect(208, 72, 433, 345));
    }

    // The definition picture, cut at start as at ratio 1, is shown in the
    // 2x rendering's own device pixels; opened whole, it keeps its layout size.
    void definitionPictureShowsItsDenseRendering()
    {
        auto form = makeWindow();
        TForm1 *f = form.get();
        const QRect cut(208, 72, 433, 343);
        QCOMPARE(f->Image1->Handle()->geometry(), cut);
        toolkit::TJPEGImage dense;
        QVERIFY(dense.LoadFromFile(QStringLiteral(":/definition@2x.jpg")));
        QCOMPARE(QSize(dense.Width(), dense.Height()), QSize(1160, 1670));

        const QImage shown = f->ClientWidget()->grab(cut).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), cut.size() * 2);
        QImage own = dense.Image().copy(0, 0, 866, 686).convertToFormat(QImage::Format_RGB32);
        own.setDevicePixelRatio(2.0);
        QCOMPARE(shown, own);

        click(f->Button1);
        QCOMPARE(f->Image1->Handle()->geometry(), QRect(208, 72, 580, 835));
        QCOMPARE(f->Image1->Picture().Width(), 580);
    }

    void windowIconOffersBothRenderings()
    {
        auto form = makeWindow();
        const QIcon icon = form->Handle()->windowIcon();
        QImage dense;
        QVERIFY(dense.load(QStringLiteral(":/window_icon@2x.png")));
        const QImage shown = icon.pixmap(QSize(150, 113), 2.0).toImage();
        QCOMPARE(shown.size(), QSize(300, 226));
        QCOMPARE(shown.convertToFormat(QImage::Format_RGB32), dense.convertToFormat(QImage::Format_RGB32));
        QImage single;
        QVERIFY(single.load(QStringLiteral(":/window_icon.png")));
        QCOMPARE(icon.pixmap(QSize(150, 113), 1.0).toImage().convertToFormat(QImage::Format_RGB32),
                 single.convertToFormat(QImage::Format_RGB32));
    }
};

QTEST_MAIN(tst_WindowHiDpi)
#include "tst_window_hidpi.moc"
