// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window as it opens, and its three topic views.

#include "window_fixture.h"

#include "app/form1_description.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>

using namespace window_test;

namespace {
// What the solver shows for order 1: two sum fields with their row labels, the order field with
// its two labels, and the solve button. The tests sort a copy of this list before comparing, so
// its order here has no meaning.
const QStringList solverView{"Edit1", "Edit2", "Label2", "Label3", "Edit21", "Label22", "Label23", "Button4"};
}

class tst_WindowTopics : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

private slots:
    // Runs before each row of a table too, so no row inherits the view, texts or scroll position
    // of another.
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    void opensAsStored()
    {
        TForm1 *f = m_form.get();
        QCOMPARE(f->Handle()->windowTitle(), QStringLiteral("zelvar (справочник по математике для инженеров)"));
        QVERIFY(!f->Icon().isNull());
        QCOMPARE(f->Handle()->frameGeometry().size(), QSize(702, 498));
        QCOMPARE(shownInTopicArea(f), (QStringList{"Image1", "Image3"}));
        // The control is smaller than its 580 by 835 picture at first. It ends at x 641 and y 415,
        // inside the window, which is why no scroll bars are expected below. Opening the
        // definition view is what enlarges it.
        QCOMPARE(f->Image1->BoundsRect(), QRect(208, 72, 433, 343));
        QCOMPARE(f->Image1->Picture().Width(), 580);
        QCOMPARE(f->Image1->Picture().Height(), 835);
        // Image3 is visible from the start, as the list above shows, but holds no drawing yet.
        QVERIFY(!f->Image3->Picture().Graphic());
        QVERIFY(f->Image4->Visible() && !f->Memo1->Visible());
        QVERIFY(f->RadioButton2->Checked() && !f->RadioButton1->Checked());
        QCOMPARE(f->Button1->Caption(), QStringLiteral("Опрделение"));
        QCOMPARE(f->Edit21->Text(), QStringLiteral("1"));
        // The title fits the window: no scroll bar at start.
        bool horizontal = false, vertical = false;
        QVERIFY(!scrollBarsShown(f, &horizontal, &vertical));
        QVERIFY(f->Label1->Left() + f->Label1->Width() <= 702);
    }

    void labelsHaveTheirStoredSizes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("stored");
        QTest::newRow("title") << "Label1" << QSize(589, 24);
        // Label1 is the title, so the label of row n is numbered n + 1. Rows 1 to 9 have a single
        // digit, 6 pixels wide; row 10 has two digits and takes 12.
        for (int row = 1; row <= 9; ++row)
            QTest::addRow("row %d", row) << QStringLiteral("Label%1").arg(row + 1) << QSize(6, 13);
        QTest::newRow("row 10") << "Label11" << QSize(12, 13);
        QTest::newRow("order") << "Label22" << QSize(151, 13);
        QTest::newRow("instruction") << "Label23" << QSize(242, 13);
    }
    void labelsHaveTheirStoredSizes()
    {
        QFETCH(QString, name);
        QFETCH(QSize, stored);
        auto *label = dynamic_cast<toolkit::TLabel *>(m_form->FindComponent(name));
        QVERIFY(label);
        QCOMPARE(label->Height(), stored.height());
        // The width may differ by two pixels either way, while the height must match exactly: 149
        // to 153 passes for the order label's stored 151.
        QVERIFY2(qAbs(label->Width() - stored.width()) <= 2, qPrintable(QString::number(label->Width())));
    }

    // Each label, as the window opens, is as wide as what it paints: drawn
    // without its bounds, no column of its caption's ink lies right of its
    // width, so its last glyph is not cut.
    void labelsShowTheirWholeCaption_data()
    {
        QTest::addColumn<QString>("name");
        // The test framework calls a data function before init(), so m_form is empty here and the
        // rows need a window of their own. It is needed just while the components are looked
        // through for labels.
        const std::unique_ptr<TForm1> form = makeWindow();
        for (const form1_description::ComponentRow &row : form1_description::components())
            if (dynamic_cast<toolkit::TLabel *>(row.control(*form)))
                QTest::newRow(row.name) << row.name;
    }
    void labelsShowTheirWholeCaption()
    {
        QFETCH(QString, name);
        auto *label = dynamic_cast<toolkit::TLabel *>(m_form->FindComponent(name));
        QVERIFY(label);
        // The 40 extra columns catch ink that runs past the label's width. In an image no wider
        // than the label, that ink would be lost and the test could not fail.
        QImage painted(label->Width() + 40, label->Height(), QImage::Format_RGB32);
        painted.fill(Qt::white);
        {
            // The inner scope ends the painter before the pixels are read. Calling Paint directly,
            // and not grabbing a widget, keeps the widget's bounds from clipping the caption.
            QPainter painter(&painted);
            label->Paint(painter);
        }
        int inkRight = -1;
        // Columns are visited from left to right, so the last assignment leaves the rightmost
        // inked column. Any pixel that is not pure white counts, faint edge pixels of a glyph
        // included.
        for (int x = 0; x < painted.width(); ++x)
            for (int y = 0; y < painted.height(); ++y)
                if (painted.pixel(x, y) != qRgb(255, 255, 255))
                    inkRight = x;
        QVERIFY2(inkRight >= 0, "the caption paints nothing");
        // Columns count from 0, so a label 12 pixels wide may have ink up to column 11. The check
        // before this one is needed because -1, for no ink, would pass here.
        QVERIFY2(inkRight < label->Width(), qPrintable(QStringLiteral("\"%1\" paints up to column %2, is %3 wide")
                                                           .arg(label->Caption())
                                                           .arg(inkRight)
                                                           .arg(label->Width())));
    }

    // Every caption fits the place its control draws it in: a wider face cuts
    // a button's caption at both ends and runs a label under its neighbour.
    void captionsFitTheirControls_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name : {"Button1", "Button2", "Button3", "Button4", "RadioButton1", "RadioButton2"})
            QTest::newRow(name) << name;
    }
    void captionsFitTheirControls()
    {
        QFETCH(QString, name);
        auto *control = dynamic_cast<toolkit::TControl *>(m_form->FindComponent(name));
        QVERIFY(control);
        QWidget *widget = control->Handle();
        QRect room;
        if (auto *button = qobject_cast<QPushButton *>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            // The style gives the part of the button left for its contents, which is narrower than
            // the widget where the style takes room for a frame. Comparing with the full width
            // would miss a caption that runs into that frame.
            room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        } else {
            // Whatever is not a push button must be a radio button; another kind of widget fails
            // here, before the style is asked. The contents rectangle leaves out the round
            // indicator, so just the room beside it is measured.
            auto *radio = qobject_cast<QRadioButton *>(widget);
            QVERIFY(radio);
            QStyleOptionButton option;
            option.initFrom(radio);
            option.text = radio->text();
            room = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        }
        const int needed = widget->fontMetrics().horizontalAdvance(control->Caption());
        QVERIFY2(needed <= room.width(), qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                                        .arg(control->Caption())
                                                        .arg(needed)
                                                        .arg(room.width())));
    }

    void orderLabelEndsBeforeItsField()
    {
        // The field starts at x 192. With its stored width of 151 the label may start at 41 at the
        // latest, and each pixel a wider face adds takes one from that.
        QVERIFY2(m_form->Label22->Left() + m_form->Label22->Width() <= m_form->Edit21->Left(),
                 qPrintable(QString::number(m_form->Label22->Width())));
    }

    // ZELVAR_TEST_FACE, where the test's font configuration offers one face
    // the layout is measured in: the window's texts are set in that face,
    // upright and of normal weight, as the stored fonts have no style. A
    // family may come from two foundries, one of them with the italics only
    // (Nimbus Sans), and the title's condensed size must not pick those.
    void textsAreSetInTheOfferedFace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("title") << "Label1";
        QTest::newRow("order label") << "Label22";
        QTest::newRow("topic button") << "Button2";
        QTest::newRow("note") << "Memo1";
    }
    void textsAreSetInTheOfferedFace()
    {
        QFETCH(QString, name);
        // Unset or empty means that no particular face was promised, and the row is skipped, not
        // failed.
        const QString face = qEnvironmentVariable("ZELVAR_TEST_FACE");
        if (face.isEmpty())
            QSKIP("the desktop's own fonts: any face of the family list may serve");
        auto *control = dynamic_cast<toolkit::TControl *>(m_form->FindComponent(name));
        QVERIFY(control);
        // QFontInfo describes the font that was really matched, while the widget's QFont holds the
        // request and would name the wanted family even where another one was substituted.
        const QFontInfo info(control->Handle()->font());
        // Qt names the foundry after the family where two offer it.
        static const QRegularExpression foundry(QStringLiteral(" \\[[^]]*\\]$"));
        QCOMPARE(QString(info.family()).remove(foundry), face);
        // The face's own record, not what was asked for: QFontInfo's style
        // repeats the request.
        QVERIFY2(!QFontDatabase::italic(info.family(), info.styleName()), qPrintable(info.styleName()));
        // Here and in the italic check the family name keeps its foundry suffix. With the suffix
        // removed, the database could answer for the other foundry's fonts of the same name.
        QCOMPARE(QFontDatabase::weight(info.family(), info.styleName()), int(QFont::Normal));
    }

    // How the controls stand to one another, as a person sees them in the
    // client area: each Qt widget where its component says, on the client
    // surface; the topic buttons and «пуск» one column of equal buttons, top
    // to bottom, apart; the partial-sum fields one column a row apart, each
    // row's label just left of its field on the same top; the order field
    // right of its label on one line; "Ru" above "En"; the formula area right
    // of the fields and inside the pictures' place, its scroll bar under it,
    // as wide, its top on the area's last row.
    void controlsStandWhereEachOtherNeeds()
    {
        TForm1 *f = m_form.get();
        for (toolkit::TControl *control : f->Controls()) {
            QCOMPARE(control->Handle()->geometry(), control->BoundsRect());
            QCOMPARE(control->Handle()->parentWidget(), f->ClientWidget());
        }
        const auto place = [](const toolkit::TControl *control) { return control->Handle()->geometry(); };

        const QList<toolkit::TButton *> column{f->Button1, f->Button2, f->Button3, f->Button4};
        for (qsizetype i = 1; i < column.size(); ++i) {
            const QRect above = place(column[i - 1]), below = place(column[i]);
            QCOMPARE(below.left(), above.left());
            QCOMPARE(below.size(), above.size());
            QVERIFY2(below.top() > above.bottom() + 1, qPrintable(column[i]->Name()));
        }

        const QRect firstField = place(f->PartialSumField(1));
        for (int field = 1; field <= 10; ++field) {
            const QRect edit = place(f->PartialSumField(field));
            const QRect label = f->PartialSumLabel(field)->BoundsRect();
            QCOMPARE(edit.left(), firstField.left());
            QCOMPARE(edit.size(), firstField.size());
            QCOMPARE(edit.top(), firstField.top() + 24 * (field - 1));
            QCOMPARE(label.top(), edit.top());
            QCOMPARE(label.left(), f->PartialSumLabel(1)->Left());
            QVERIFY2(label.right() < edit.left() && edit.left() - label.right() <= 12, qPrintable(QString::number(field)));
        }
        // The field of row 10 ends above the order's line.
        QVERIFY(place(f->PartialSumField(10)).bottom() < place(f->Edit21).top());
        QCOMPARE(f->Label22->Top(), f->Edit21->Top());
        QVERIFY(f->Label22->BoundsRect().right() < f->Edit21->Left());
        QVERIFY(f->Label23->BoundsRect().bottom() < firstField.top());

        QVERIFY(f->RadioButton2->BoundsRect().bottom() < f->RadioButton1->Top());
        QCOMPARE(f->RadioButton2->Left(), f->RadioButton1->Left());

        const QRect area = place(f->Image3), bar = place(f->ScrollBar2);
        QVERIFY(area.left() > firstField.right());
        f->ochistka(); // the pictures in the place the reset gives them
        QVERIFY(f->Image2->BoundsRect().contains(area));
        QCOMPARE(bar.left(), area.left());
        QCOMPARE(bar.width(), area.width());
        QCOMPARE(bar.top(), area.bottom());
    }

    // The fields are white on the window's grey, as a person sees them.
    void fieldsAreWhite()
    {
        TForm1 *f = m_form.get();
        // Both fields belong to the solver view, which is not the one the window opens with.
        click(f->Button3);
        for (toolkit::TEdit *field : {f->Edit1, f->Edit21}) {
            const QImage shown = field->Handle()->grab().toImage();
            QCOMPARE(shown.size(), QSize(25, 21));
            // Right of the text "0" or "1", inside the frame.
            for (const QPoint at : {QPoint(18, 10), QPoint(20, 5), QPoint(20, 15)})
                QCOMPARE(shown.pixelColor(at), QColor(Qt::white));
        }
    }

    void eachTopicButtonBuildsItsView_data()
    {
        // Counted from 1, as in the buttons' names; the test subtracts 1 to index its array.
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("definition") << 1 << QStringList{"Image1"};
        QTest::newRow("finite sums") << 2 << QStringList{"Image2"};
        QTest::newRow("solver") << 3 << solverView;
    }
    void eachTopicButtonBuildsItsView()
    {
        QFETCH(int, button);
        QFETCH(QStringList, shown);
        toolkit::TButton *buttons[] = {m_form->Button1, m_form->Button2, m_form->Button3};
        // From every other view, and from the same view again.
        for (toolkit::TButton *before : buttons) {
            // With three starting views for each of the three rows, all nine transitions are
            // tried. Where both clicks hit the same button, the view is built twice and must come
            // out the same.
            click(before);
            click(buttons[button - 1]);
            QStringList got = shownInTopicArea(m_form.get());
            // Both lists are sorted because it matters which controls are shown, not in what order
            // they are found.
            got.sort();
            shown.sort();
            QCOMPARE(got, shown);
            // The thumbnail stays in all three views. It is checked on its own because the list of
            // shown controls does not report it.
            QVERIFY(m_form->Image4->Visible());
        }
    }

    void picturesTakeTheirSizeInTheirViewAndTheResetSizeAfter()
    {
        TForm1 *f = m_form.get();
        click(f->Button1);
        // In its own view the control takes the full size of its picture. Leaving the view sets it
        // to 433 by 345, two pixels higher than the 343 it had when the window opened.
        QCOMPARE(f->Image1->BoundsRect(), QRect(208, 72, 580, 835));
        click(f->Button2);
        QCOMPARE(f->Image2->BoundsRect(), QRect(208, 72, 395, 395));
        QCOMPARE(f->Image1->BoundsRect(), QRect(208, 72, 433, 345));
        click(f->Button3);
        // The second picture gets the same reset size, although its own is 395 by 395.
        QCOMPARE(f->Image2->BoundsRect(), QRect(208, 72, 433, 345));
    }

    void definitionViewScrollsAndTheBarsGoAgain()
    {
        TForm1 *f = m_form.get();
        bool horizontal = false, vertical = false;
        click(f->Button1);
        scrollBarsShown(f, &horizontal, &vertical);
        QVERIFY(horizontal && vertical);
        QScrollBar *bar = toolkit_test::clientScrollArea(f)->verticalScrollBar();
        QCOMPARE(bar->maximum() + toolkit_test::clientScrollArea(f)->viewport()->height(), 907);
        bar->setValue(bar->maximum());

        click(f->Button2);
        QVERIFY(!scrollBarsShown(f, &horizontal, &vertical));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(f->Button1->Handle()->mapTo(f->Handle(), QPoint(0, 0)), QPoint(32, 80));
    }

    void enlargingMovesNothing()
    {
        TForm1 *f = m_form.get();
        f->Handle()->resize(1200, 1000);
        // Button4 is hidden in the opening view, but its position can still be mapped. Neither it
        // nor the picture may move or stretch with the larger window.
        QCOMPARE(f->Button4->Handle()->mapTo(f->ClientWidget(), QPoint(0, 0)), QPoint(32, 336));
        QCOMPARE(f->Image1->Handle()->geometry(), QRect(208, 72, 433, 343));
        QCOMPARE(f->Button1->Handle()->mapTo(f->Handle(), QPoint(0, 0)), QPoint(32, 80));
    }

    void solverViewKeepsTextsAndShowsTwoFieldsWhenReopened()
    {
        TForm1 *f = m_form.get();
        click(f->Button3);
        // Order 5 shows six fields, which brings up Edit6 for the next line.
        typeInto(f->Edit21, QStringLiteral("5"));
        typeInto(f->Edit6, QStringLiteral("77"));
        click(f->Button1);
        click(f->Button3);
        QCOMPARE(f->Edit21->Text(), QStringLiteral("5"));
        QCOMPARE(f->Edit6->Text(), QStringLiteral("77"));
        QStringList shown = shownInTopicArea(f);
        QStringList expected = solverView;
        shown.sort();
        expected.sort();
        // Two fields are expected although the order still reads 5: reopening the view lays it out
        // as for order 1, and the kept text of Edit6 is hidden until the order changes.
        QCOMPARE(shown, expected);
    }

    void firstFocusAndTabOrderAtStart()
    {
        TForm1 *f = m_form.get();
        // Each Tab below continues from the control that has the focus, so the walk needs this
        // known start.
        QVERIFY(f->Button1->Focused());
        for (toolkit::TWinControl *next :
             std::initializer_list<toolkit::TWinControl *>{f->Button2, f->Button3, f->RadioButton2, f->Button1}) {
            // The key goes to whichever widget has the focus at that moment, as it would from a
            // keyboard. The unchecked RadioButton1 is passed over because Tab enters a group of
            // radio buttons at the checked one, and the last step closes the circle at Button1.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(next->Focused(), qPrintable(next->Name()));
        }
    }

    void moveOverEmptyImage3DoesNotReachTheForm()
    {
        TForm1 *f = m_form.get();
        // Any value but 0 would do, since a move that reaches the form sets the tag to 0.
        f->Memo1->SetTag(3); // the form's own move would re-arm the note
        // This point lies inside Image3, which spans x 272 to 640 and y 72 to 160 and has no
        // drawing yet.
        moveMouse(f, QPoint(500, 120));
        QCOMPARE(f->Memo1->Tag(), 3);
        // The counter-check: the same kind of move does reset the tag over bare background, so the
        // unchanged 3 above was not due to moves having no effect at all.
        moveMouse(f, QPoint(660, 450)); // bare background
        QCOMPARE(f->Memo1->Tag(), 0);
    }
};

// The include after this line brings in the meta-object code for the class. It has to follow the
// class definition, because the class is declared in this source file and not in a header.
QTEST_MAIN(tst_WindowTopics)
#include "tst_window_topics.moc"
