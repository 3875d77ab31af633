// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The behaviours of single controls that the window relies on.

#include "form_fixture.h"
#include "paste.h"

#include "toolkit/bitmap.h"
#include "toolkit/button.h"
#include "toolkit/edit.h"
#include "toolkit/form.h"
#include "toolkit/image.h"
#include "toolkit/label.h"
#include "toolkit/memo.h"
#include "toolkit/radio_button.h"
#include "toolkit/text_cell.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/timer.h"

#include <QFontMetrics>
#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

#include <memory>

using namespace toolkit;
using toolkit_test::newForm;
using toolkit_test::place;
using toolkit_test::showAndActivate;

// Checks toolkit controls one at a time; Qt Test runs each private slot as a case, and a slot
// ending in _data supplies the rows for the slot of the same name without that ending. The control
// tests build a fresh form with newForm, put controls on it with place, and then either read
// properties back or send real key and mouse events to the widget behind Handle(). Tests that need
// focus call showAndActivate before they move it. The class has no fields, so cases share no state
// of their own, though they do use the application's palette and clipboard. The two timer tests
// need no form and wait on the running clock.
class tst_Controls : public QObject {
    Q_OBJECT

private slots:
    void pictureAutoSize()
    {
        auto form = newForm();
        auto *image = place<TImage>(form.get(), 10, 20, 50, 40);
        image->Picture().SetGraphic(std::make_unique<TBitmap>(120, 90));
        QCOMPARE(image->BoundsRect(), QRect(10, 20, 50, 40)); // off: the control keeps its size

        image->SetAutoSize(true);
        QCOMPARE(image->BoundsRect(), QRect(10, 20, 120, 90));
        image->SetBounds(30, 40, 10, 10); // on: the picture's size wins, the place moves
        QCOMPARE(image->BoundsRect(), QRect(30, 40, 120, 90));

        // Switching off does not bring back the 50 by 40 from before: the control stays at 120 by
        // 90 until the next SetBounds, whose width and height then count in full.
        image->SetAutoSize(false);
        QCOMPARE(image->BoundsRect(), QRect(30, 40, 120, 90));
        image->SetBounds(30, 40, 15, 25);
        QCOMPARE(image->BoundsRect(), QRect(30, 40, 15, 25));
    }

    void emptyImageCanvasMakesWhiteBitmapOfControlSize()
    {
        auto form = newForm();
        auto *image = place<TImage>(form.get(), 0, 0, 37, 11);
        // With no graphic beforehand, the size read below can only come from the bitmap that the
        // Canvas() call makes.
        QVERIFY(!image->Picture().Graphic());
        TCanvas &canvas = image->Canvas();
        QCOMPARE(image->Picture().Width(), 37);
        QCOMPARE(image->Picture().Height(), 11);
        // (36, 10) is the last column and row of a 37 by 11 bitmap, so the white fill is checked
        // at its far corner.
        QCOMPARE(canvas.Pixel(36, 10), QColor(Qt::white));
        QCOMPARE(&image->Canvas(), &canvas); // made once
    }

    void labelRefitsToEachCaption()
    {
        auto form = newForm();
        auto *label = place<TLabel>(form.get(), 40, 16, 589, 24);
        label->SetCaption(QStringLiteral("   Wide caption with blanks   "));
        // The expected width is measured with the label's own font, so it follows whatever font
        // the machine supplies. The blanks at both ends count towards it. The height, in contrast,
        // is a fixed number.
        const QFontMetrics metrics(toQFont(label->Font()));
        QCOMPARE(label->Width(), metrics.horizontalAdvance(label->Caption()));
        QCOMPARE(label->Height(), 13); // the window font's text cell
        const int wide = label->Width();

        label->SetCaption(QStringLiteral("   Narrow "));
        QVERIFY(label->Width() < wide);
        QCOMPARE(label->Width(), metrics.horizontalAdvance(QStringLiteral("   Narrow ")));
        QCOMPARE(label->Left(), 40);
        QCOMPARE(label->Top(), 16);

        // With auto size off, a longer caption must leave the width at what "   Narrow " needed.
        label->SetAutoSize(false);
        label->SetCaption(QStringLiteral("   Wide caption with blanks   "));
        QCOMPARE(label->Width(), metrics.horizontalAdvance(QStringLiteral("   Narrow ")));
    }

    void labelHeightIsTheStoredTextCell_data()
    {
        QTest::addColumn<int>("fontHeight");
        QTest::addColumn<int>("cellHeight");
        QTest::addColumn<int>("baseline"); // the row under the digits
        // The baseline is counted in rows from the top of the cell: 11 means the digits' lowest
        // dark row is row 10, which leaves rows 11 and 12 of a 13-row cell for descenders.
        QTest::newRow("window font, 11-pixel characters") << -11 << 13 << 11;
        QTest::newRow("title font, 21-pixel characters") << -21 << 24 << 20;
        QTest::newRow("16-pixel characters") << -16 << 18 << 15;
    }
    void labelHeightIsTheStoredTextCell()
    {
        QFETCH(int, fontHeight);
        QFETCH(int, cellHeight);
        QFETCH(int, baseline);
        auto form = newForm();
        // The label starts at 1 by 1, so the height checked later has to come from refitting to
        // the font and caption.
        auto *label = place<TLabel>(form.get(), 40, 16, 1, 1);
        TFont font;
        font.Height = fontHeight;
        label->SetFont(font);
        // Paints the label into a white image of exactly its current size, so whatever falls
        // outside the cell is cut off. Rows are scanned downwards and the last one with a pixel
        // darker than half lightness wins; faint edge smoothing is ignored. Gives -1 if nothing
        // dark was painted. The size is read at each call, so the lambda can be used again after a
        // caption change.
        const auto lowestDark = [label] {
            QImage image(label->Width(), label->Height(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            label->Paint(painter);
            // Ends the drawing before the pixels are read.
            painter.end();
            int lowest = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).lightness() < 128)
                        lowest = y;
            return lowest;
        };
        label->SetCaption(QStringLiteral("Арифметическая прогрессия."));
        QCOMPARE(label->Height(), cellHeight);
        // "р" reaches below the baseline, into the bottom row.
        QCOMPARE(lowestDark(), cellHeight - 1);
        // Digits stand on the baseline.
        label->SetCaption(QStringLiteral("1234567890"));
        // Adding one turns the index of the lowest dark row into a count of rows: row 10 gives a
        // baseline of 11.
        QCOMPARE(lowestDark() + 1, baseline);
    }

    void defaultFontCellsFitTheLayoutRows()
    {
        // The window's 8-point font is laid out in the stored 13-pixel text
        // cells, and its glyphs fit in them.
        QCOMPARE(textCellOf(TFont{}).height, 13);
        // The bound is one-sided because the font found on the machine may be lower than the cell,
        // while a taller one would not fit in it.
        QVERIFY(QFontMetrics(toQFont(TFont{})).height() <= 13);
    }

    void editChangeEventRunsForEveryChangeAndNotForTheSameText()
    {
        auto form = newForm();
        auto *edit = place<TEdit>(form.get(), 0, 0, 25, 21);
        QStringList seen;
        // The handler reads the text from the control itself, so the list also shows that the new
        // text is already in place when the event runs.
        edit->OnChange = [&](TObject *) { seen << edit->Text(); };

        edit->SetText(QStringLiteral("12"));
        QCOMPARE(seen, QStringList{QStringLiteral("12")}); // before the setter returns
        edit->SetText(QStringLiteral("12"));
        QCOMPARE(seen.size(), 1);

        // A text set inside the handler runs it once more, nested.
        seen.clear();
        // Setting "15" logs it and sets "9", which enters the handler again, logs "9" and stops
        // there because "9" does not match. The log is therefore 15, 9, and the outer call must
        // not put "15" back when it resumes.
        edit->OnChange = [&](TObject *) {
            seen << edit->Text();
            if (edit->Text() == QLatin1String("15"))
                edit->SetText(QStringLiteral("9"));
        };
        edit->SetText(QStringLiteral("15"));
        QCOMPARE(seen, (QStringList{QStringLiteral("15"), QStringLiteral("9")}));
        QCOMPARE(edit->Text(), QStringLiteral("9"));
    }

    void editSelectsAllOnKeyboardFocusOnly()
    {
        auto form = newForm();
        auto *button = place<TButton>(form.get(), 0, 0, 60, 25);
        button->SetTabOrder(0);
        auto *edit = place<TEdit>(form.get(), 100, 0, 80, 21);
        edit->SetTabOrder(1);
        edit->SetText(QStringLiteral("12345"));
        showAndActivate(form.get());
        auto *line = static_cast<QLineEdit *>(edit->Handle());

        button->SetFocus();
        // Tab order 0 leads to tab order 1, so the edit gets its focus through the keyboard.
        QTest::keyClick(button->Handle(), Qt::Key_Tab);
        QVERIFY(edit->Focused());
        QCOMPARE(line->selectedText(), QStringLiteral("12345"));

        // Focus goes back to the button first, so that the next SetFocus on the edit is a real
        // change of focus.
        button->SetFocus();
        edit->SetFocus(); // by the program
        // Focus given by the program also ends with the whole text selected; the mouse click below
        // is the case that leaves no selection.
        QCOMPARE(line->selectedText(), QStringLiteral("12345"));

        button->SetFocus();
        QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 10));
        QVERIFY(edit->Focused());
        QVERIFY(line->selectedText().isEmpty());
    }

    // A focused button is pressed from the keyboard by Return, by the
    // keypad's Enter (which X sends with the keypad's mark) and by Space;
    // a key held with Ctrl, Shift or Alt is another command.
    void focusedButtonIsPressedByItsKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("clicks");
        QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 1;
        QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << 1;
        QTest::newRow("Ctrl+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::ControlModifier) << 0;
        // The keypad's mark is accepted on Enter, but it does not excuse a Shift held with it.
        QTest::newRow("Shift+keypad Enter") << int(Qt::Key_Enter)
                                            << (Qt::ShiftModifier | Qt::KeypadModifier) << 0;
        QTest::newRow("Alt+Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers(Qt::AltModifier) << 0;
        // The keypad's mark alone does not press the button: the key has to be one of the pressing
        // keys as well.
        QTest::newRow("keypad 5") << int(Qt::Key_5) << Qt::KeyboardModifiers(Qt::KeypadModifier) << 0;
    }
    void focusedButtonIsPressedByItsKeys()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, clicks);
        auto form = newForm();
        auto *button = place<TButton>(form.get(), 40, 40, 161, 25);
        button->SetCaption(QStringLiteral("Go"));
        int clicked = 0;
        button->OnClick = [&](TObject *) { ++clicked; };
        showAndActivate(form.get());
        button->SetFocus();
        QVERIFY(button->Focused());
        // keyClick sends both the press and the release, so a click made on either is counted, and
        // a button that clicked on both would show 2.
        QTest::keyClick(button->Handle(), Qt::Key(key), modifiers);
        QCOMPARE(clicked, clicks);
    }

    void radioClickRuleAndSingleTabStop()
    {
        auto form = newForm();
        auto *en = place<TRadioButton>(form.get(), 40, 100, 41, 17);
        auto *ru = place<TRadioButton>(form.get(), 40, 76, 41, 17);
        en->SetCaption(QStringLiteral("En"));
        ru->SetCaption(QStringLiteral("Ru"));
        // Ru is selected before the handlers are attached, so this choice by the program cannot
        // reach the counters.
        ru->SetChecked(true);
        int enClicks = 0;
        int ruClicks = 0;
        en->OnClick = [&](TObject *) { ++enClicks; };
        ru->OnClick = [&](TObject *) { ++ruClicks; };
        showAndActivate(form.get());

        // The selected button holds the group's one tab stop, so Tab arrives at the current
        // choice. The mirrored checks at the end show the stop moving along with the selection.
        QCOMPARE(ru->Handle()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QCOMPARE(en->Handle()->focusPolicy() & Qt::TabFocus, 0);

        QTest::mouseClick(ru->Handle(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(ruClicks, 0); // already selected: nothing runs
        QTest::mouseClick(en->Handle(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(enClicks, 1);
        // One click both selects En and clears Ru, with no handler in the test doing so.
        QVERIFY(en->Checked() && !ru->Checked());
        QTest::mouseClick(en->Handle(), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(enClicks, 1);
        QCOMPARE(en->Handle()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QCOMPARE(ru->Handle()->focusPolicy() & Qt::TabFocus, 0);
    }

    void scrollBarChangeEvent()
    {
        auto form = newForm();
        auto *bar = place<TScrollBar>(form.get(), 0, 100, 369, 17);
        QCOMPARE(bar->Min(), 0);
        QCOMPARE(bar->Max(), 100);
        QCOMPARE(bar->Handle()->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
        QList<int> seen;
        bar->OnChange = [&](TObject *) { seen << bar->Position(); };
        showAndActivate(form.get());

        bar->SetPosition(40);
        QCOMPARE(seen, QList<int>{40});
        // The position goes to 0 without an event before the range shrinks. Had it stayed at 40,
        // the new maximum of 10 would have left it out of range; at 0 it fits, and the list still
        // holds just the 40.
        bar->SetPositionQuietly(0);
        bar->SetMax(10);
        QCOMPARE(seen, QList<int>{40});
        QCOMPARE(bar->Position(), 0);

        // The right arrow moves one step to the right; a click beside the thumb one step too.
        auto *widget = static_cast<QScrollBar *>(bar->Handle());
        // Four pixels from the right end is on the arrow. The later click, 40 pixels from the end,
        // is on the track, well to the right of a thumb that stands at 1 of 10.
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 4, 8));
        QCOMPARE(bar->Position(), 1);
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(widget->width() - 40, 8));
        QCOMPARE(bar->Position(), 2);
        QTest::keyClick(widget, Qt::Key_Right);
        QCOMPARE(bar->Position(), 3);
        // A page is one step here as well, so Page Down goes from 3 to 4 and not further.
        QTest::keyClick(widget, Qt::Key_PageDown);
        QCOMPARE(bar->Position(), 4);
        QTest::keyClick(widget, Qt::Key_PageUp);
        QTest::keyClick(widget, Qt::Key_Left);
        QCOMPARE(bar->Position(), 2);
        // The 40 comes from SetPosition; then arrow, track, Right and Page Down give 1 to 4, and
        // Page Up and Left give 3 and 2. The quiet move to 0 has no entry.
        QCOMPARE(seen, (QList<int>{40, 1, 2, 3, 4, 3, 2}));
    }

    void timerTicksOncePerSecondFromCreation()
    {
        TTimer timer(nullptr);
        QVERIFY(timer.Enabled());
        QCOMPARE(timer.Interval(), 1000);
        int ticks = 0;
        timer.OnTimer = [&](TObject *) { ++ticks; };
        // The limit of 1500 ms leaves half a second for a late first tick and ends before the
        // second is due at 2000 ms.
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 1500);
        timer.SetEnabled(false);
        // A disabled timer makes no ticks of its own, but Tick() called directly still runs
        // OnTimer, which brings the count to 2.
        timer.Tick();
        QCOMPARE(ticks, 2);
    }

    // Each tick comes a whole interval after the one before it was due, never
    // early: a coarse timer moves its ticks to a round fraction of the
    // clock's second, up to a twentieth of the interval early. The timer is
    // made 25 to 35 ms past a whole second of the monotonic clock, which
    // timers follow, where a coarse timer ticks some 30 ms early each time.
    // A late tick, as on a loaded machine, passes.
    void timerNeverTicksBeforeItsInterval()
    {
        // Gives the milliseconds past the current whole second of the clock behind QElapsedTimer,
        // from 0 to 999.
        const auto phase = [] {
            QElapsedTimer now;
            now.start();
            return now.msecsSinceReference() % 1000;
        };
        // Waits in steps of about a millisecond for the next such moment, which takes around a
        // second at most on an idle machine.
        while (phase() < 25 || phase() > 35)
            QTest::qSleep(1);
        // The stopwatch starts before the timer exists, so its readings can only be equal to or
        // later than the timer's own age. Started afterwards, it could make a punctual tick look
        // early.
        QElapsedTimer since;
        since.start();
        TTimer timer(nullptr);
        QList<qint64> ticks;
        timer.OnTimer = [&](TObject *) { ticks << since.elapsed(); };
        QTRY_COMPARE_WITH_TIMEOUT(ticks.size(), 3, 10000);
        timer.SetEnabled(false);
        // Each tick is measured from creation, not from the tick before: the third, with i = 2,
        // must come at 3000 ms or later, and one at 2970 ms fails.
        for (int i = 0; i < ticks.size(); ++i)
            QVERIFY2(ticks[i] >= 1000 * (i + 1),
                     qPrintable(QStringLiteral("tick %1 at %2 ms").arg(i + 1).arg(ticks[i])));
    }

    void editAndMemoStandOnTheirColour_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<TColor>("color");
        QTest::addColumn<QColor>("shown");

        // The system colours are read from the palette at run time, so the expected values follow
        // the theme in use, while aqua is a fixed colour.
        const QColor window = QApplication::palette().color(QPalette::Base);
        const QColor tooltip = QApplication::palette().color(QPalette::ToolTipBase);
        // The "not stored" rows skip SetColor and so check the colour a new control starts with.
        QTest::newRow("edit, not stored") << false << false << TColor::clWindow << window;
        QTest::newRow("edit, aqua") << false << true << TColor::clAqua << QColor(0, 255, 255);
        QTest::newRow("memo, not stored") << true << false << TColor::clWindow << window;
        QTest::newRow("memo, tooltip background") << true << true << TColor::clInfoBk << tooltip;
        QTest::newRow("memo, aqua") << true << true << TColor::clAqua << QColor(0, 255, 255);
    }
    void editAndMemoStandOnTheirColour()
    {
        QFETCH(bool, memo);
        QFETCH(bool, stored);
        QFETCH(TColor, color);
        QFETCH(QColor, shown);
        auto form = newForm();
        // The two arms have unrelated pointer types; casting one to the shared base lets the other
        // convert to it.
        TWinControl *field = memo ? static_cast<TWinControl *>(place<TMemo>(form.get(), 24, 20, 185, 81))
                                  : place<TEdit>(form.get(), 24, 20, 120, 21);
        if (stored)
            field->SetColor(color);
        QCOMPARE(field->Color(), color);
        showAndActivate(form.get());
        // Inside the frame, right of where a text would start.
        const QImage shot = field->Handle()->grab().toImage();
        // For the 120 by 21 edit this is the pixel at (114, 10): six in from the right edge and
        // halfway down.
        QCOMPARE(shot.pixelColor(shot.width() - 6, shot.height() / 2), shown);
    }

    void textTheFieldHoldsLeavesTheCursor_data()
    {
        QTest::addColumn<bool>("memo");
        QTest::newRow("edit") << false;
        QTest::newRow("memo") << true;
    }
    void textTheFieldHoldsLeavesTheCursor()
    {
        QFETCH(bool, memo);
        auto form = newForm();
        TWinControl *field = memo ? static_cast<TWinControl *>(place<TMemo>(form.get(), 24, 20, 185, 81))
                                  : place<TEdit>(form.get(), 24, 20, 120, 21);
        field->SetText(QStringLiteral("12345"));
        showAndActivate(form.get());
        field->SetFocus();
        QTRY_VERIFY(field->Focused());
        // Moves to the start of the text, which also drops any selection that came with the focus;
        // otherwise the typed "x" would replace it. In the memo plain Home goes to the start of
        // the line, so Ctrl is added to reach the start of the whole text.
        QTest::keyClick(field->Handle(), Qt::Key_Home, memo ? Qt::ControlModifier : Qt::NoModifier);
        QTest::keyClick(field->Handle(), Qt::Key_Right);
        QTest::keyClick(field->Handle(), Qt::Key_Right);
        // The cursor stands after "12" when the same text is set again. Had that moved it, the "x"
        // would land at an end, as in "12345x" or "x12345", instead of giving "12x345".
        field->SetText(QStringLiteral("12345"));
        QTest::keyClicks(field->Handle(), QStringLiteral("x"));
        QCOMPARE(field->Text(), QStringLiteral("12x345"));
    }

    void memoWrapsWithoutScrollBarsAndTabLeavesIt()
    {
        auto form = newForm();
        auto *memo = place<TMemo>(form.get(), 24, 20, 185, 81);
        memo->SetTabOrder(0);
        auto *button = place<TButton>(form.get(), 0, 200, 60, 25);
        button->SetTabOrder(1);
        memo->SetLines({QStringLiteral("first line "), QStringLiteral("second")});
        // The blank at the end of "first line " has to survive, and the wrapped display must not
        // add lines of its own to the list.
        QCOMPARE(memo->Lines(), (QStringList{QStringLiteral("first line "), QStringLiteral("second")}));
        auto *edit = static_cast<QPlainTextEdit *>(memo->Handle());
        QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        showAndActivate(form.get());

        memo->SetFocus();
        // Ctrl+End puts the cursor after "second", so Return opens a new last line for the typed
        // word.
        QTest::keyClick(edit, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClicks(edit, "typed");
        QCOMPARE(memo->Lines().last(), QStringLiteral("typed"));
        // Tab must move on to the next control in tab order rather than put a tab character into
        // the text.
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY(button->Focused());
    }

    void memoCopiesAndCutsTheCharactersItHolds_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("copied");

        const QString nbsp(QChar::Nbsp);
        const QString lineSeparator(QChar::LineSeparator);
        // QTextDocument::toPlainText turns no-break spaces into blanks and line separators into
        // line feeds, so a copy taken through it would fail this row and the next.
        QTest::newRow("no-break spaces") << "1" + nbsp + "000" + nbsp + "000" << "1" + nbsp + "000" + nbsp + "000";
        QTest::newRow("line separator") << "first" + lineSeparator + "second" << "first" + lineSeparator + "second";
        // The line feed at the end counts too: it must come back with the copy.
        QTest::newRow("lines") << "first\nsecond\n" << "first\nsecond\n";
        // The note starts a line there, as at a line feed, and keeps no other trace.
        QTest::newRow("paragraph separator") << "first" + QString(QChar::ParagraphSeparator) + "second"
                                             << "first\nsecond";
        // The pair \r\n is one line break and comes out as a single \n, while the separator and
        // the no-break spaces around it stay as they are.
        QTest::newRow("all of them") << nbsp + "a" + lineSeparator + "b\r\nc" + nbsp
                                     << nbsp + "a" + lineSeparator + "b\nc" + nbsp;
    }
    void memoCopiesAndCutsTheCharactersItHolds()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, copied);
        auto form = newForm();
        auto *memo = place<TMemo>(form.get(), 24, 20, 185, 81);
        showAndActivate(form.get());
        QWidget *edit = memo->Handle();
        memo->SetFocus();
        QTRY_VERIFY(memo->Focused());
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(pasted);
        // Selecting everything first makes the paste replace whatever the memo holds.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

        // The clipboard still holds the text the test put there, so it is emptied first; otherwise
        // the comparison could pass without anything having been copied.
        clipboard->clear();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), copied);

        clipboard->clear();
        // Copying leaves the selection in place, so the cut takes the whole text without selecting
        // again, and the memo ends up empty.
        QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), copied);
        QCOMPARE(memo->Caption(), QString());

        // What was cut goes back in as it came out.
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // A paste leaves its text unselected, so all of it is selected again before the copy.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), copied);
    }

    void memoTakesAHugeWordWrappedAtItsWidthAndWordsStillWrapAtBlanks()
    {
        auto form = newForm();
        auto *memo = place<TMemo>(form.get(), 24, 20, 185, 81);
        showAndActivate(form.get());
        auto *edit = static_cast<QPlainTextEdit *>(memo->Handle());
        // Collects the lines as displayed, across all blocks, rather than the lines separated by
        // line feeds. QTextLine only refers to its block's layout, so the list has to be fetched
        // again after each change of text.
        const auto lines = [edit] {
            QList<QTextLine> all;
            for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next()) {
                // The plain text layout works lazily; asking for the block's rectangle makes it
                // lay the block out, without which lineCount() could be 0.
                edit->document()->documentLayout()->blockBoundingRect(block); // laid out
                for (int i = 0; i < block.layout()->lineCount(); ++i)
                    all << block.layout()->lineAt(i);
            }
            return all;
        };
        // Events are processed after the paste, so that work the widget has put off is done before
        // the lines are read.
        const auto pasteOver = [edit](const QString &text) {
            toolkit_test::pasteOver(edit, text);
            QCoreApplication::processEvents();
        };
        // A line that does not start its block must follow a blank. textStart() counts from the
        // start of the block, so it can index the whole caption only because the pasted words form
        // a single block. Needing more than three lines keeps text that did not wrap at all from
        // passing.
        const auto wrapsAtBlanks = [&] {
            const QString text = memo->Caption();
            for (const QTextLine &line : lines())
                if (line.textStart() > 0 && text.at(line.textStart() - 1) != QLatin1Char(' '))
                    return false;
            return lines().size() > 3;
        };
        QString words;
        // The words run from "word0 " to "word39 ", 270 characters in all, each ending in a blank
        // where a line may break.
        for (int i = 0; i < 40; ++i)
            words += QStringLiteral("word%1 ").arg(i);
        pasteOver(words);
        QVERIFY(wrapsAtBlanks());

        QString huge(512 * 1024, Qt::Uninitialized);
        // Fills every character, as the string starts uninitialized, with digits that begin 3, 0,
        // 7, 4, 1. No blank occurs in all 524288 of them, so there is no word boundary to wrap at.
        for (qsizetype i = 0; i < huge.size(); ++i)
            huge[i] = QChar(char16_t(u'0' + (i * 7 + 3) % 10));
        pasteOver(huge);
        QCOMPARE(memo->Caption(), huge); // every character kept
        // The room for text is the viewport's width less the document margin on both sides.
        const qreal width = edit->viewport()->width() - 2 * edit->document()->documentMargin();
        const QList<QTextLine> hugeLines = lines();
        // Asks for more than 5242 lines, that is, fewer than about 100 characters a line on
        // average; a word left unbroken would be one line.
        QVERIFY(hugeLines.size() > huge.size() / 100);
        for (const QTextLine &line : hugeLines)
            QVERIFY(line.naturalTextWidth() <= width);

        // Wrapping inside words must not outlast the huge word: the same words as before have to
        // break at blanks again.
        pasteOver(words); // the huge word gone, words wrap at blanks again
        QCOMPARE(memo->Caption(), words);
        QVERIFY(wrapsAtBlanks());
    }
};

// Supplies main() with the QApplication that widgets need. The class is declared in a .cpp file,
// so the moc output for its Q_OBJECT is included below it, where the full declaration is visible.
QTEST_MAIN(tst_Controls)
#include "tst_controls.moc"
