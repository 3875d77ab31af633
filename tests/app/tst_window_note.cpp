// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The hover note on Button3: shown by a move onto the button, counted down by
// the timer, re-armed only by a move over bare background.

#include "paste.h"
#include "window_fixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QAbstractTextDocumentLayout>

using namespace window_test;

namespace {

enum class Event { Button3, Background, Tick };

struct State {
    int tag;
    bool shown;
    friend bool operator==(const State &, const State &) = default;
};

} // namespace

Q_DECLARE_METATYPE(Event)

namespace QTest {
template <>
char *toString(const State &s)
{
    return qstrdup(qPrintable(QStringLiteral("(%1, %2)").arg(s.tag).arg(s.shown ? "shown" : "hidden")));
}
} // namespace QTest

class tst_WindowNote : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

    State state() const { return {m_form->Memo1->Tag(), m_form->Memo1->Visible()}; }
    QPoint button3() const { return m_form->Button3->BoundsRect().center(); }
    static QPoint background() { return {150, 450}; }
    void tick() { m_form->Timer1->Tick(); }
    void apply(Event event)
    {
        switch (event) {
        case Event::Button3:
            moveMouse(m_form.get(), button3());
            break;
        case Event::Background:
            moveMouse(m_form.get(), background());
            break;
        case Event::Tick:
            tick();
            break;
        }
    }

private slots:
    void init()
    {
        m_form = makeWindow();
        m_form->Timer1->SetEnabled(false); // the test delivers the ticks
        moveMouse(m_form.get(), QPoint(660, 20));
        m_form->Memo1->SetTag(0);
    }
    void cleanup() { m_form.reset(); }

    void stateTable_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<Event>("event");
        QTest::addColumn<int>("nextTag");
        QTest::addColumn<bool>("nextShown");
        const struct {
            int tag;
            bool shown;
            int button3Tag;
            bool button3Shown;
            int backgroundTag;
            bool backgroundShown;
            int tickTag;
            bool tickShown;
        } rows[] = {
            {0, false, 2, true, 0, false, 0, false}, {2, true, 2, true, 0, true, 3, true},
            {3, true, 3, true, 0, true, 4, true},    {4, true, 4, true, 0, true, 1, true},
            {1, true, 1, true, 0, true, 1, false},   {1, false, 1, false, 0, false, 1, false},
            {0, true, 2, true, 0, true, 0, false},
        };
        for (const auto &r : rows) {
            const QString name = QStringLiteral("%1 %2, ").arg(r.tag).arg(r.shown ? "shown" : "hidden");
            QTest::newRow(qPrintable(name + "Button3")) << r.tag << r.shown << Event::Button3 << r.button3Tag
                                                       << r.button3Shown;
            QTest::newRow(qPrintable(name + "background"))
                << r.tag << r.shown << Event::Background << r.backgroundTag << r.backgroundShown;
            QTest::newRow(qPrintable(name + "tick")) << r.tag << r.shown << Event::Tick << r.tickTag << r.tickShown;
        }
    }
    void stateTable()
    {
        QFETCH(int, tag);
        QFETCH(bool, shown);
        QFETCH(Event, event);
        QFETCH(int, nextTag);
        QFETCH(bool, nextShown);
        m_form->Memo1->SetTag(tag);
        m_form->Memo1->SetVisible(shown);
        // Start beside the target, so the move is a real move onto it.
        moveMouse(m_form.get(), event == Event::Button3 ? QPoint(60, 150) : QPoint(500, 120));
        m_form->Memo1->SetTag(tag);
        apply(event);
        QCOMPARE(state(), (State{nextTag, nextShown}));
    }

    void restingOnButton3ShowsOnceAndHidesAfterTheFourthTick()
    {
        apply(Event::Button3);
        QCOMPARE(state(), (State{2, true}));
        for (int i = 0; i < 3; ++i) {
            tick();
            QVERIFY(m_form->Memo1->Visible());
            moveMouse(m_form.get(), button3() + QPoint(i + 1, 0)); // resting moves on the button
        }
        tick();
        QCOMPARE(state(), (State{1, false}));
        moveMouse(m_form.get(), button3() + QPoint(-5, 0));
        QCOMPARE(state(), (State{1, false})); // spent until bare background is crossed
        apply(Event::Background);
        apply(Event::Button3);
        QCOMPARE(state(), (State{2, true}));
    }

    void backAndForthAcrossTheEdgeKeepsItShown()
    {
        apply(Event::Button3);
        for (int i = 0; i < 6; ++i) {
            tick();
            moveMouse(m_form.get(), QPoint(100, 150)); // bare background just above Button3
            moveMouse(m_form.get(), button3());
            QCOMPARE(state(), (State{2, true}));
        }
    }

    void leavingOntoBackgroundHidesAtTheNextTick()
    {
        apply(Event::Button3);
        apply(Event::Background);
        QCOMPARE(state(), (State{0, true}));
        tick();
        QCOMPARE(state(), (State{0, false}));
    }

    void leavingOntoControlsDoesNotRearm_data()
    {
        QTest::addColumn<QPoint>("pos");
        QTest::newRow("windowed control (Button2)") << QPoint(100, 130);
        QTest::newRow("label") << QPoint(300, 25);
        QTest::newRow("label's last row") << QPoint(300, 39);
        QTest::newRow("picture") << QPoint(400, 300);
        QTest::newRow("thumbnail") << QPoint(60, 300);
        QTest::newRow("radio button") << QPoint(45, 384);
    }
    void leavingOntoControlsDoesNotRearm()
    {
        QFETCH(QPoint, pos);
        apply(Event::Button3);
        moveMouse(m_form.get(), pos);
        for (int expected : {3, 4, 1}) {
            tick();
            QCOMPARE(state(), (State{expected, true}));
        }
        tick();
        QCOMPARE(state(), (State{1, false}));
    }

    void clicksAndTopicSwitchesLeaveItAlone()
    {
        apply(Event::Button3);
        click(m_form->Button3);
        QCOMPARE(state(), (State{2, true}));
        click(m_form->Button1);
        click(m_form->Button2);
        QCOMPARE(state().shown, true);
    }

    // Without a mouse the note is told by its button: a screen reader says
    // the button's description with it, in the window's language.
    void buttonTellsTheNoteInTheWindowsLanguage()
    {
        const QString russian = QStringLiteral("Если вы смогли определить, что имеете дело с арифметической "
                                               "прогрессией определённого порядка, то можно определить частичную "
                                               "сумму её членов.");
        const QString english = QStringLiteral("If you can tell that you are dealing with an arithmetic progression "
                                               "of a certain order, you can find the partial sum of its terms.");
        auto description = [this] {
            return QAccessible::queryAccessibleInterface(m_form->Button3->Handle())->text(QAccessible::Description);
        };
        QCOMPARE(description(), russian);
        click(m_form->RadioButton1);
        QCOMPARE(description(), english);
        click(m_form->RadioButton2);
        QCOMPARE(description(), russian);
        QCOMPARE(state(), (State{0, false})); // told, not shown
    }

    // The keyboard's focus on the button, by Tab or Shift+Tab, shows nothing
    // and leaves the note armed: the pointer that comes after shows it as
    // ever, with the whole countdown.
    void focusOnTheButtonLeavesTheNoteToTheMouse()
    {
        m_form->Button2->Handle()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(m_form->Button2->Focused());
        QTest::keyClick(m_form->Button2->Handle(), Qt::Key_Tab);
        QTRY_VERIFY(m_form->Button3->Focused());
        QCOMPARE(state(), (State{0, false}));
        tick();
        QTest::keyClick(m_form->Button3->Handle(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QTRY_VERIFY(m_form->Button3->Focused());
        QCOMPARE(state(), (State{0, false}));
        apply(Event::Button3);
        QCOMPARE(state(), (State{2, true}));
        for (int shownTicks : {3, 4, 1})
            QCOMPARE((tick(), state()), (State{shownTicks, true}));
        tick();
        QCOMPARE(state(), (State{1, false}));
    }

    void noteTakesFocusAndKeepsWhatIsTyped()
    {
        apply(Event::Button3);
        QWidget *memo = m_form->Memo1->Handle();
        QTest::mouseClick(memo, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(m_form->Memo1->Focused());
        QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);
        QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown, QStringLiteral("!"), Qt::NoModifier);
        for (int i = 0; i < 4; ++i)
            tick();
        QVERIFY(!m_form->Memo1->Visible());
        QVERIFY(m_form->Memo1->Caption().endsWith(QStringLiteral("её членов.!")));
    }

    // The note stands out in the desktop's colour for notes, not in the white
    // of the edit fields, as a person sees it on the screen.
    void noteIsPaintedInTheNoteColour()
    {
        apply(Event::Button3);
        QWidget *memo = m_form->Memo1->Handle();
        QVERIFY(memo->isVisible());
        const QColor note = QApplication::palette().color(QPalette::ToolTipBase);
        QVERIFY(note != QApplication::palette().color(QPalette::Base));
        const QImage shown = memo->grab().toImage();
        QCOMPARE(shown.size(), QSize(185, 81));
        // Inside the frame, where no text reaches, and a corner of the text's own row.
        QCOMPARE(shown.pixelColor(170, 74), note);
        QCOMPARE(shown.pixelColor(178, 8), note);
        int inNoteColour = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                inNoteColour += shown.pixelColor(x, y) == note;
        QVERIFY2(inNoteColour > shown.width() * shown.height() / 2, qPrintable(QString::number(inNoteColour)));
    }

    // The note's text runs close to its frame, as in a native edit control:
    // its first glyph two pixels inside the frame's inner edge (after its own
    // bearing) and its first line's cell two pixels below it.
    void noteTextStandsCloseToTheFrame()
    {
        apply(Event::Button3);
        auto *memo = qobject_cast<QPlainTextEdit *>(m_form->Memo1->Handle());
        QVERIFY(memo);
        const QImage shown = memo->grab().toImage();
        const QRect inside = memo->viewport()->geometry();
        int left = shown.width(), top = shown.height();
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (qGray(shown.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                }
        // Where each line's first glyph puts ink, after the blanks it begins
        // with; the topmost ink is that of the first line's tallest glyph.
        const QFontMetrics metrics(memo->font());
        int ink = shown.width();
        for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            const qsizetype first = text.indexOf(text.trimmed());
            ink = std::min(ink, metrics.horizontalAdvance(text.left(first)) + metrics.leftBearing(text.at(first)));
        }
        QVERIFY2(qAbs(left - (inside.left() + 2 + ink)) <= 1,
                 qPrintable(QStringLiteral("first ink column %1, frame's inner edge %2").arg(left).arg(inside.left())));
        const int ascent = -metrics.tightBoundingRect(memo->document()->firstBlock().text()).top();
        QVERIFY2(qAbs(top - (inside.top() + 2 + metrics.ascent() - ascent)) <= 1,
                 qPrintable(QStringLiteral("first ink row %1, frame's inner edge %2").arg(top).arg(inside.top())));
    }

    // A part of the note, selected by the keys or by dragging the mouse
    // over it, is what a copy puts on the clipboard: exactly those
    // characters, a line's end as a line feed and the blanks at its end kept.
    void partOfTheNoteIsCopied_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("copied");
        QTest::newRow("keys, within a line") << false << 2 << 7 << QStringLiteral("Если вы");
        QTest::newRow("keys, over a line's end") << false << 30 << 11 << QStringLiteral("что \nимеете");
        QTest::newRow("mouse, two words") << true << 11 << 17 << QStringLiteral("смогли определить");
        QTest::newRow("mouse, over a line's end") << true << 56 << 13 << QStringLiteral("ической \nпрог");
    }
    void partOfTheNoteIsCopied()
    {
        QFETCH(bool, byMouse);
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, copied);
        apply(Event::Button3);
        auto *memo = qobject_cast<QPlainTextEdit *>(m_form->Memo1->Handle());
        QVERIFY(memo && memo->isVisible());
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        if (byMouse) {
            // From the left edge of the first character to that of the one after the last.
            const auto pointAt = [memo](int position) {
                QTextCursor cursor(memo->document());
                cursor.setPosition(position);
                const QRect place = memo->cursorRect(cursor);
                return QPoint(place.left(), place.center().y());
            };
            QWidget *viewport = memo->viewport();
            QTest::mousePress(viewport, Qt::LeftButton, {}, pointAt(from));
            QTest::mouseMove(viewport, pointAt(from + length));
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, pointAt(from + length));
        } else {
            QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
            QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
            for (int i = 0; i < from; ++i)
                QTest::keyClick(memo, Qt::Key_Right);
            for (int i = 0; i < length; ++i)
                QTest::keyClick(memo, Qt::Key_Right, Qt::ShiftModifier);
        }
        QVERIFY(m_form->Memo1->Focused());
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Copying leaves the note as it was.
        QCOMPARE(m_form->Memo1->Lines().size(), 5);
        QCOMPARE(m_form->Memo1->Lines()[1], QStringLiteral("имеете дело с арифметической "));
    }

    // With the timer running as the program runs it, the note resting on
    // Button3 stays through three ticks a second apart and hides at the
    // fourth: more than three seconds on screen. Each tick is seen as it
    // reaches the window, counted from the moment the note shows: the tick
    // after i full seconds comes no earlier than that, as the machine's load
    // may only delay a tick, and the first within a second or so.
    void noteShowsForThreeTicksOfASecond()
    {
        QList<qint64> ticks;
        QElapsedTimer clock;
        const toolkit::TNotifyEvent handler = m_form->Timer1->OnTimer;
        m_form->Timer1->OnTimer = [&](toolkit::TObject *sender) {
            if (m_form->Memo1->Visible())
                ticks << clock.elapsed();
            handler(sender);
        };
        m_form->Timer1->SetEnabled(true);
        apply(Event::Button3);
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->Memo1->Visible(), 8000);
        const qint64 shown = clock.elapsed();
        QCOMPARE(ticks.size(), 4);
        QVERIFY2(shown > 2990, qPrintable(QString::number(shown)));
        QVERIFY2(ticks.first() <= 1500, qPrintable(QString::number(ticks.first())));
        for (qsizetype i = 1; i < ticks.size(); ++i)
            QVERIFY2(ticks[i] >= 1000 * i - 10,
                     qPrintable(QStringLiteral("tick %1 at %2 ms").arg(i).arg(ticks[i])));
        QVERIFY2(ticks.last() - ticks.first() <= 3 * 1250, qPrintable(QString::number(ticks.last() - ticks.first())));
    }

    // Typed or pasted into the note, a long paragraph wraps at its blanks
    // and a long run without one breaks within the note's width, each
    // character kept: the note shows all of either.
    void longTextWrapsWithinTheNote_data()
    {
        QTest::addColumn<bool>("blanks");
        QTest::newRow("paragraph of words") << true;
        QTest::newRow("run without a blank") << false;
    }
    void longTextWrapsWithinTheNote()
    {
        QFETCH(bool, blanks);
        QString text;
        for (int i = 0; text.size() < 3000; ++i)
            text += blanks ? QStringLiteral("слово%1 ").arg(i) : QString::number(i % 10);
        apply(Event::Button3);
        auto *memo = qobject_cast<QPlainTextEdit *>(m_form->Memo1->Handle());
        QVERIFY(memo && memo->isVisible());
        toolkit_test::pasteOver(memo, text);
        QCoreApplication::processEvents();
        QCOMPARE(m_form->Memo1->Caption(), text);
        const QTextBlock block = memo->document()->firstBlock();
        memo->document()->documentLayout()->blockBoundingRect(block); // laid out
        const QTextLayout *layout = block.layout();
        const qreal width = memo->viewport()->width() - 2 * memo->document()->documentMargin();
        QVERIFY2(layout->lineCount() > text.size() / 60, qPrintable(QString::number(layout->lineCount())));
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            QVERIFY2(line.naturalTextWidth() <= width, qPrintable(QString::number(i)));
            if (blanks && line.textStart() > 0)
                QVERIFY2(text.at(line.textStart() - 1) == QLatin1Char(' '),
                         qPrintable(text.mid(line.textStart(), line.textLength())));
        }
    }
};

QTEST_MAIN(tst_WindowNote)
#include "tst_window_note.moc"
