// At a device pixel ratio of 2 the stored layout scales as one: every
// position stays in layout pixels, and the formula is drawn at the device's
// resolution.

#include "window_fixture.h"

#include "toolkit/canvas.h"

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
};

QTEST_MAIN(tst_WindowHiDpi)
#include "tst_window_hidpi.moc"
