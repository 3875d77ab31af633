// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a desktop: accessible names, the formula read out as text,
// copying it from the formula area's context menu, with its keys, or from the
// menu the keyboard opens; where the menu opens on the screen.

#include "copy_cases.h"
#include "window_actions.h"

#include "app/desktop_companion.h"
#include "context_menu.h"
#include "toolkit/platform/clipboard.h"

#include <QAccessible>
#include <QMenu>
#include <QProcess>
#include <QScreen>

using namespace window_test;

namespace {

QString accessible(toolkit::TControl *control, QAccessible::Text kind)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control->Handle());
    return face ? face->text(kind) : QStringLiteral("<none>");
}

const QStringList formulaMenuEntries{"Копировать формулу", "Копировать как LaTeX", "Копировать сокращённую формулу"};
// How the keyboard asks for a context menu: Shift+F10, the Menu key, or the
// menu event that a platform makes of the Menu key itself.
enum class MenuKey { ShiftF10, MenuKey, PlatformEvent };

} // namespace

Q_DECLARE_METATYPE(MenuKey)

namespace {

void askForMenu(QWidget *focus, MenuKey how)
{
    switch (how) {
    case MenuKey::ShiftF10:
        QTest::keyClick(focus, Qt::Key_F10, Qt::ShiftModifier);
        break;
    case MenuKey::MenuKey:
        QTest::keyClick(focus, Qt::Key_Menu);
        break;
    case MenuKey::PlatformEvent: {
        QContextMenuEvent event(QContextMenuEvent::Keyboard, focus->rect().center(),
                                focus->mapToGlobal(focus->rect().center()));
        QApplication::sendEvent(focus, &event);
        break;
    }
    }
}

struct OpenedMenu {
    QStringList entries;
    QList<QKeySequence> keys;
    QRect geometry;
};

// A menu is on the screen, and the point it was asked for lies on it: at its
// top-left corner where the menu fits there, else as near as the screen allows.
// With mustFit, the point must leave room for the menu.
bool opensAt(const OpenedMenu &menu, QPoint asked, bool mustFit, QString *why)
{
    const QScreen *screen = QGuiApplication::screenAt(asked);
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const bool fits = room.contains(QRect(asked, menu.geometry.size()));
    *why = QStringLiteral("asked %1,%2; menu %3,%4 %5x%6; screen %7,%8 %9x%10")
               .arg(asked.x()).arg(asked.y())
               .arg(menu.geometry.x()).arg(menu.geometry.y()).arg(menu.geometry.width()).arg(menu.geometry.height())
               .arg(room.x()).arg(room.y()).arg(room.width()).arg(room.height());
    if (menu.geometry.isEmpty() || !room.contains(menu.geometry))
        return false;
    if (fits)
        return menu.geometry.topLeft() == asked;
    if (mustFit)
        return false;
    return menu.geometry.adjusted(-1, -1, 1, 1).contains(asked);
}

struct ShowCounter : QObject {
    int count = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Show;
        return false;
    }
};

} // namespace

class tst_WindowDesktop : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> m_form;

    void solve(const QString &order, const QStringList &sums) { window_test::solve(m_form.get(), order, sums); }

    // Right-clicks a point of the client content: the pointer comes there,
    // and the click's menu event follows.
    void rightClickAt(QPoint content)
    {
        moveMouse(m_form.get(), content);
        toolkit_test::rightClick(m_form->ClientWidget(), content);
    }

    // Right-clicks the formula area and returns the menu that opened.
    QMenu *openFormulaMenu()
    {
        rightClickAt(QPoint(400, 100));
        QMenu *menu = toolkit_test::openMenu();
        if (menu)
            (void)QTest::qWaitForWindowExposed(menu);
        return menu;
    }

    // Presses keys where the focus is, as a person at the keyboard does.
    void press(const QKeySequence &keys)
    {
        QWidget *focus = QApplication::focusWidget();
        QTest::keySequence(focus ? focus : m_form->Handle(), keys);
    }

    QWidget *focusOn(const QString &name)
    {
        auto *control = dynamic_cast<toolkit::TControl *>(m_form->FindComponent(name));
        if (!control)
            return nullptr;
        control->Handle()->setFocus(Qt::TabFocusReason);
        return QTest::qWaitFor([&] { return QApplication::focusWidget() == control->Handle(); }) ? control->Handle()
                                                                                                 : nullptr;
    }

    // Reads the menu that `open` opens, closing it again.
    template <class Open>
    OpenedMenu menuOpenedBy(Open open, bool *opened)
    {
        OpenedMenu read;
        *opened = toolkit_test::readMenuOpenedBy(open, [&](QMenu *menu) {
            read.entries = toolkit_test::entriesOf(menu);
            for (const QAction *action : menu->actions())
                read.keys << action->shortcut();
            read.geometry = menu->geometry();
        });
        return read;
    }

    // The point of the screen at the formula area's centre.
    QPoint formulaAreaCentre() const
    {
        toolkit::TImage *area = m_form->Image3;
        return area->Handle()->mapToGlobal(area->Handle()->rect().center());
    }

    QString copyWith(int item)
    {
        QMenu *menu = openFormulaMenu();
        if (!menu)
            return QStringLiteral("<no menu>");
        QAction *action = menu->actions().at(item);
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        return toolkit::Clipboard()->AsText();
    }

private slots:
    void initTestCase()
    {
        // The window at its stored place leaves room for the menu on the screen.
        QVERIFY(QGuiApplication::primaryScreen()->availableGeometry().contains(QRect(0, 0, 1280, 800)));
    }
    void init() { m_form = makeWindow(); }
    void cleanup() { m_form.reset(); }

    // The names of the controls that show no caption of their own, at start,
    // after "En" and after "Ru": those the window adds follow the language.
    void controlsSayWhatTheyAre_data()
    {
        QTest::addColumn<QStringList>("radios"); // clicked in turn: "En", "Ru"
        QTest::addColumn<QStringList>("names");  // Memo1, ScrollBar2, Image1 ... Image4, Button1
        const QStringList russian{"Подсказка",         "Сдвиг числителя",         "Определение",
                                  "Некоторые конечные суммы", "Формула частичной суммы", "www.zelvar.example"};
        const QStringList english{"Note", "Numerator shift", "Definition", "Some finite sums", "Partial-sum formula",
                                  "www.zelvar.example"};
        QTest::newRow("at start") << QStringList{} << (russian + QStringList{"Опрделение"});
        QTest::newRow("En") << QStringList{"En"} << (english + QStringList{"Definition"});
        QTest::newRow("En, Ru") << QStringList{"En", "Ru"} << (russian + QStringList{"Определение"});
    }
    void controlsSayWhatTheyAre()
    {
        QFETCH(QStringList, radios);
        QFETCH(QStringList, names);
        TForm1 *f = m_form.get();
        for (const QString &radio : radios)
            QTest::mouseClick((radio == "En" ? f->RadioButton1 : f->RadioButton2)->Handle(), Qt::LeftButton, {},
                              QPoint(7, 8));
        const QStringList shown{accessible(f->Memo1, QAccessible::Name),  accessible(f->ScrollBar2, QAccessible::Name),
                                accessible(f->Image1, QAccessible::Name), accessible(f->Image2, QAccessible::Name),
                                accessible(f->Image3, QAccessible::Name), accessible(f->Image4, QAccessible::Name),
                                accessible(f->Button1, QAccessible::Name)};
        QCOMPARE(shown, names);
        // Stored texts read as they stand, in every language.
        for (int field = 1; field <= 10; ++field)
            QCOMPARE(accessible(f->PartialSumField(field), QAccessible::Name), QStringLiteral("S(%1)").arg(field));
        QCOMPARE(accessible(f->Edit21, QAccessible::Name), QStringLiteral("порядок последовательности"));
        QCOMPARE(accessible(f->Label23, QAccessible::Name), QStringLiteral("введите первые члены ряда (конечные суммы):"));
    }

    // Each field is labelled by the label in front of it, and that label is
    // the label for it, as a screen reader follows the relation both ways;
    // the label names the field as a reader says it ("S(3), 14").
    void fieldsAreLabelledByTheirLabels()
    {
        TForm1 *f = m_form.get();
        std::vector<std::tuple<toolkit::TControl *, toolkit::TControl *, QString>> pairs{
            {f->Edit21, f->Label22, "порядок последовательности"}};
        for (int field = 1; field <= 10; ++field)
            pairs.emplace_back(f->PartialSumField(field), f->PartialSumLabel(field), QStringLiteral("S(%1)").arg(field));
        for (const auto &[field, label, name] : pairs) {
            QAccessibleInterface *fieldFace = QAccessible::queryAccessibleInterface(field->Handle());
            QAccessibleInterface *labelFace = QAccessible::queryAccessibleInterface(label->Handle());
            QVERIFY(fieldFace && labelFace);
            const auto labelledBy = fieldFace->relations(QAccessible::Label);
            QCOMPARE(labelledBy.size(), 1);
            QCOMPARE(labelledBy.first().first->object(), label->Handle());
            QCOMPARE(labelledBy.first().first->text(QAccessible::Name), name);
            const auto labelFor = labelFace->relations(QAccessible::Labelled);
            QCOMPARE(labelFor.size(), 1);
            QCOMPARE(labelFor.first().first->object(), field->Handle());
        }
        // Nothing else is labelled: the title, the instruction, the buttons.
        for (toolkit::TControl *other : std::initializer_list<toolkit::TControl *>{f->Label1, f->Label23, f->Button4})
            QVERIFY(QAccessible::queryAccessibleInterface(other->Handle())->relations(QAccessible::Label |
                                                                                        QAccessible::Labelled)
                        .isEmpty());
    }

    // The two text pages read as text: the whole page, formulas spoken.
    void textPagesReadAsText_data()
    {
        QTest::addColumn<int>("picture");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QStringList>("within");
        QTest::addColumn<QString>("last");
        QTest::newRow("definition")
            << 1 << "Арифметическая прогрессия."
            << QStringList{"a с индексом i − a с индексом i минус 1 = d, i = 2, 3, …, n;",
                           "s с индексом n = a с индексом 1 + a с индексом 2 + … + a с индексом n = сумма по i от 1 "
                           "до n a с индексом i = n (a с индексом 1 + a с индексом n) делить на 2",
                           "Пример. Квадраты 1, 2 в квадрате, …, n в квадрате образуют арифметическую прогрессию",
                           "P с индексом m (i) = c с индексом m i в степени m + … + c с индексом 1 i + c с индексом 0",
                           "a с индексом i = одна третья i в кубе − одна вторая i в квадрате + одна шестая i,"}
            << "a с индексом n плюс 1 = сумма по i от 1 до n i в квадрате = (2n в кубе + 3n в квадрате + n) делить "
               "на 6 = (2n + 1)(n + 1) n делить на 6.";
        QTest::newRow("finite sums")
            << 2 << "Некоторые конечные суммы."
            << QStringList{"1) 1 + 2 + 3 + … + n = n(n + 1) делить на 2;",
                           "3) 1 + 3 + 5 + … + (2n − 1) = n в квадрате;",
                           "6) 1 в кубе + 2 в кубе + 3 в кубе + … + n в кубе = n в квадрате (n + 1) в квадрате делить на 4;"}
            << "9) 1 в степени 4 + 2 в степени 4 + 3 в степени 4 + … + n в степени 4 = n(n + 1)(2n + 1)(3n в квадрате "
               "+ 3n − 1) делить на 30.";
    }
    void textPagesReadAsText()
    {
        QFETCH(int, picture);
        QFETCH(QString, first);
        QFETCH(QStringList, within);
        QFETCH(QString, last);
        const QStringList lines =
            accessible(picture == 1 ? m_form->Image1 : m_form->Image2, QAccessible::Description).split('\n');
        QCOMPARE(lines.first(), first);
        QCOMPARE(lines.last(), last);
        for (const QString &text : within)
            QVERIFY2(lines.join('\n').contains(text), qPrintable(text));
    }

    // The formula area reads out the formula drawn, in words, in the
    // window's language, which it follows.
    void formulaAreaReadsOutEachSolve()
    {
        solve("2", {"1", "5", "14"});
        QCOMPARE(accessible(m_form->Image3, QAccessible::Description),
                 QStringLiteral("(4 − 7n + 5n в квадрате) делить на 2"));
        QTest::mouseClick(m_form->RadioButton1->Handle(), Qt::LeftButton, {}, QPoint(7, 8));
        QCOMPARE(accessible(m_form->Image3, QAccessible::Description),
                 QStringLiteral("(4 − 7n + 5n squared) divided by 2"));
        solve("1", {"0", "0"});
        QCOMPARE(accessible(m_form->Image3, QAccessible::Description), QStringLiteral("0"));
    }

    // After «пуск» the formula is said to a screen reader where the focus
    // is: a notification, shown anew with each solve (the same formula again
    // included), as drawn and in lowest terms too where that differs.
    void startSaysTheFormula_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("sums");
        QTest::addColumn<QString>("heard");
        QTest::newRow("in lowest terms already")
            << false << "2" << QStringList{"1", "5", "14"} << "(4 − 7n + 5n в квадрате) делить на 2";
        QTest::newRow("sums of cubes")
            << false << "4" << QStringList{"1", "9", "36", "100", "225"}
            << "(72n в квадрате + 144n в кубе + 72n в степени 4) делить на 288; после сокращения: "
               "(n в квадрате + 2n в кубе + n в степени 4) делить на 4";
        QTest::newRow("sums of cubes, En")
            << true << "4" << QStringList{"1", "9", "36", "100", "225"}
            << "(72n squared + 144n cubed + 72n to the power 4) divided by 288; in lowest terms: "
               "(n squared + 2n cubed + n to the power 4) divided by 4";
        QTest::newRow("all zero") << false << "1" << QStringList{"0", "0"} << "0";
    }
    void startSaysTheFormula()
    {
        QFETCH(bool, english);
        QFETCH(QString, order);
        QFETCH(QStringList, sums);
        QFETCH(QString, heard);
        if (english)
            QTest::mouseClick(m_form->RadioButton1->Handle(), Qt::LeftButton, {}, QPoint(7, 8));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        Q_UNUSED(order);
        Q_UNUSED(sums);
        Q_UNUSED(heard);
        QSKIP("Qt sends the formula as an announcement event, which reaches no handler offscreen; the real-window "
              "scenario hears it");
#else
        QList<QWidget *> notices;
        for (QWidget *widget : m_form->Handle()->findChildren<QWidget *>())
            if (QAccessible::queryAccessibleInterface(widget)->role() == QAccessible::Notification)
                notices.append(widget);
        QCOMPARE(notices.size(), 1);
        QWidget *notice = notices.first();
        QVERIFY(!notice->isVisible()); // nothing said before the first solve
        ShowCounter shows;
        notice->installEventFilter(&shows);
        solve(order, sums);
        QCOMPARE(QApplication::focusWidget(), m_form->Button4->Handle());
        QVERIFY(notice->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), heard);
        click(m_form->Button4);
        QCOMPARE(shows.count, 2);
        QCOMPARE(QAccessible::queryAccessibleInterface(notice)->text(QAccessible::Name), heard);
#endif
    }

    // Each entry of the copy menu after a solve; "before" is a solve made
    // first (order, then sums), whose numerators an all-zero solve keeps for
    // panning but must not copy.
    void copyFormula_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QStringList>("sums");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("latex");
        QTest::addColumn<QString>("reduced");
        QTest::addColumn<QString>("highestPower"); // N_k as kept for panning
        QTest::newRow("in lowest terms already")
            << QStringList{} << "2" << QStringList{"1", "5", "14"} << "(4 - 7n + 5n^2) / 2"
            << "\\frac{4 - 7n + 5n^{2}}{2}" << "(4 - 7n + 5n^2) / 2" << "5";
        QTest::newRow("order 9, exact")
            << QStringList{} << "9" << QStringList(10, "1") << "(1834933472251084800000) / 1834933472251084800000"
            << "\\frac{1834933472251084800000}{1834933472251084800000}" << "1" << "0";
        QTest::newRow("sums of cubes") << QStringList{} << "4" << QStringList{"1", "9", "36", "100", "225"}
                                       << "(72n^2 + 144n^3 + 72n^4) / 288"
                                       << "\\frac{72n^{2} + 144n^{3} + 72n^{4}}{288}"
                                       << "(n^2 + 2n^3 + n^4) / 4" << "72";
        QTest::newRow("the naturals at order 7")
            << QStringList{} << "7" << QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}
            << "(125411328000n) / 125411328000" << "\\frac{125411328000n}{125411328000}" << "n" << "0";
        // Thirty-four-digit coefficients, every one of them, in ascending powers.
        QTest::newRow("wide, exact")
            << QStringList{} << "9"
            << QStringList{"2147483647", "-2147483648", "2147483647", "-2147483648", "2147483647",
                           "-2147483648", "2147483647", "-2147483648", "2147483647", "-2147483648"}
            << "(4031120887304602946708806041600000 - 10883457213890051507467006771200000n"
               " + 11726096519290910652060873523200000n^2 - 6762575169776200923299708928000000n^3"
               " + 2334871453005634762769537433600000n^4 - 505900490342705041858206105600000n^5"
               " + 69352617416008953349590220800000n^6 - 5837762408754962403164160000000n^7"
               " + 275208799269876799006310400000n^8 - 5559773722623773717299200000n^9) / 1834933472251084800000"
            << "\\frac{4031120887304602946708806041600000 - 10883457213890051507467006771200000n"
               " + 11726096519290910652060873523200000n^{2} - 6762575169776200923299708928000000n^{3}"
               " + 2334871453005634762769537433600000n^{4} - 505900490342705041858206105600000n^{5}"
               " + 69352617416008953349590220800000n^{6} - 5837762408754962403164160000000n^{7}"
               " + 275208799269876799006310400000n^{8} - 5559773722623773717299200000n^{9}}{1834933472251084800000}"
            << "(415209520793088 - 1121007079838016n + 1207799778935376n^2 - 696552069280040n^3"
               " + 240494116703148n^4 - 52108261209858n^5 + 7143389605044n^6 - 601295421300n^7"
               " + 28346784147n^8 - 572662306n^9) / 189"
            << "-5559773722623773717299200000";
        QTest::newRow("all-zero sums after a formula")
            << QStringList{"2", "1", "5", "14"} << "1" << QStringList{"0", "0"} << "0" << "0" << "0" << "-7";
    }
    void copyFormula()
    {
        QFETCH(QStringList, before);
        QFETCH(QString, order);
        QFETCH(QStringList, sums);
        QFETCH(QString, text);
        QFETCH(QString, latex);
        QFETCH(QString, reduced);
        QFETCH(QString, highestPower);
        if (!before.isEmpty())
            solve(before.first(), before.mid(1));
        solve(order, sums);
        QMenu *menu = openFormulaMenu();
        QVERIFY(menu);
        QCOMPARE(toolkit_test::entriesOf(menu), (QStringList{"Копировать формулу", "Копировать как LaTeX",
                                                              "Копировать сокращённую формулу"}));
        QCOMPARE(toolkit_test::enabledEntriesOf(menu), toolkit_test::entriesOf(menu));
        menu->close();
        const QString described = accessible(m_form->Image3, QAccessible::Description);
        QCOMPARE(copyWith(0), text);
        QCOMPARE(copyWith(1), latex);
        // Only that entry reduces: the drawn formula, the others and the description stay as solved.
        QCOMPARE(copyWith(2), reduced);
        QCOMPARE(accessible(m_form->Image3, QAccessible::Description), described);
        QCOMPARE(QString::fromStdString(FormulaNumerators[order.toInt()].get_str()), highestPower);
    }

    void menuFollowsTheLanguageAndLeftClickStaysInert()
    {
        TForm1 *f = m_form.get();
        QTest::mouseClick(f->RadioButton1->Handle(), Qt::LeftButton, {}, QPoint(7, 8));
        solve("1", {"1", "3"});
        QMenu *menu = openFormulaMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("Copy formula"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("Copy as LaTeX"));
        QCOMPARE(menu->actions().at(2)->text(), QStringLiteral("Copy reduced formula"));
        menu->close();

        f->Memo1->SetTag(3);
        QTest::mouseClick(windowOf(f), Qt::LeftButton, {}, toWindow(f, QPoint(400, 100)));
        moveMouse(f, QPoint(401, 101));
        QVERIFY(!toolkit_test::openMenu());
        QCOMPARE(f->Memo1->Tag(), 3); // moves over the area still do not reach the form
    }

    void noFormulaNoMenu()
    {
        // The empty formula area over the definition picture at start.
        QVERIFY(!openFormulaMenu());
        solve("1", {"1", "3"});
        QMenu *menu = openFormulaMenu();
        QVERIFY(menu);
        QCOMPARE(menu->actions().size(), 3);
        menu->close();
    }

    // Each copy has its key, which works from any control of the window, an
    // edit field included, and the copy menu shows it.
    void keyCopiesTheFormulaOnDisplay_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("copy");
        for (const char *focus : {"Button1", "Button4", "RadioButton2", "Edit3", "Edit21", "ScrollBar2", "Memo1"})
            for (int copy = 0; copy < 3; ++copy)
                QTest::addRow("%s, %s", focus, qPrintable(copyKeys[copy].toString())) << QString(focus) << copy;
    }
    void keyCopiesTheFormulaOnDisplay()
    {
        QFETCH(QString, focus);
        QFETCH(int, copy);
        solve(cubesOrder, cubesSums);
        if (focus == "Memo1")
            moveMouse(m_form.get(), QPoint(100, 170)); // the note, shown by the pointer on Button3
        QVERIFY(focusOn(focus));
        toolkit::Clipboard()->SetAsText("before");
        press(copyKeys[copy]);
        QCOMPARE(toolkit::Clipboard()->AsText(), cubesCopies[copy]);
        QCOMPARE(QApplication::focusWidget(), dynamic_cast<toolkit::TControl *>(m_form->FindComponent(focus))->Handle());

        bool opened = false;
        const OpenedMenu menu = menuOpenedBy([this] { openFormulaMenu(); }, &opened);
        QVERIFY(opened);
        QCOMPARE(menu.entries, formulaMenuEntries);
        QCOMPARE(menu.keys, (QList<QKeySequence>{copyKeys[0], copyKeys[1], copyKeys[2]}));
    }

    void keysCopyOnlyAFormulaOnDisplay()
    {
        for (const QKeySequence &key : copyKeys) {
            toolkit::Clipboard()->SetAsText("before");
            press(key);
            QCOMPARE(toolkit::Clipboard()->AsText(), QStringLiteral("before")); // no formula yet
        }

        solve("2", {"1", "5", "14"});
        m_form->Edit3->Handle()->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), m_form->Edit3->Handle());
        static_cast<QLineEdit *>(m_form->Edit3->Handle())->selectAll();
        press(QKeySequence::Copy);
        QCOMPARE(toolkit::Clipboard()->AsText(), QStringLiteral("14")); // the field's own copy
        press(copyKeys[0]);
        QCOMPARE(toolkit::Clipboard()->AsText(), QStringLiteral("(4 - 7n + 5n^2) / 2"));
        QCOMPARE(m_form->Edit3->Text(), QStringLiteral("14"));

        click(m_form->Button1); // the formula area is hidden with the solver view
        for (const QKeySequence &key : copyKeys) {
            toolkit::Clipboard()->SetAsText("before");
            press(key);
            QCOMPARE(toolkit::Clipboard()->AsText(), QStringLiteral("before"));
        }
    }

    // Shift+F10 or the Menu key on a control without a menu of its own (and
    // on the scroll bar) opens the formula's copy menu at the formula area;
    // chosen from the keyboard, its entry copies.
    void menuKeyOpensTheFormulaMenuAtTheArea_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<MenuKey>("how");
        QTest::addColumn<int>("entry");
        QTest::newRow("Button4, Shift+F10") << "Button4" << MenuKey::ShiftF10 << 1;
        QTest::newRow("Button4, Menu key") << "Button4" << MenuKey::MenuKey << 2;
        QTest::newRow("Button4, platform's menu event") << "Button4" << MenuKey::PlatformEvent << 0;
        QTest::newRow("Button1, Menu key") << "Button1" << MenuKey::MenuKey << 1;
        QTest::newRow("Button3, Shift+F10") << "Button3" << MenuKey::ShiftF10 << 2;
        QTest::newRow("RadioButton2, Shift+F10") << "RadioButton2" << MenuKey::ShiftF10 << 1;
        QTest::newRow("RadioButton2, platform's menu event") << "RadioButton2" << MenuKey::PlatformEvent << 2;
        QTest::newRow("ScrollBar2, Shift+F10") << "ScrollBar2" << MenuKey::ShiftF10 << 1;
        QTest::newRow("ScrollBar2, Menu key") << "ScrollBar2" << MenuKey::MenuKey << 0;
        QTest::newRow("ScrollBar2, platform's menu event") << "ScrollBar2" << MenuKey::PlatformEvent << 2;
    }
    void menuKeyOpensTheFormulaMenuAtTheArea()
    {
        QFETCH(QString, focus);
        QFETCH(MenuKey, how);
        QFETCH(int, entry);
        solve(cubesOrder, cubesSums);
        QWidget *focused = focusOn(focus);
        QVERIFY(focused);

        bool opened = false;
        const OpenedMenu menu = menuOpenedBy([&] { askForMenu(focused, how); }, &opened);
        QVERIFY(opened);
        QCOMPARE(menu.entries, formulaMenuEntries);
        QString why;
        QVERIFY2(opensAt(menu, formulaAreaCentre(), true, &why), qPrintable(why));

        // Chosen with the arrow keys and Enter, as a keyboard user does.
        toolkit::Clipboard()->SetAsText("before");
        askForMenu(focused, how);
        QMenu *open = toolkit_test::openMenu();
        QVERIFY(open);
        for (int down = 0; down <= entry; ++down)
            QTest::keyClick(open, Qt::Key_Down);
        QTest::keyClick(open, Qt::Key_Return);
        QTRY_VERIFY(!toolkit_test::openMenu());
        QCOMPARE(toolkit::Clipboard()->AsText(), cubesCopies[entry]);
        QCOMPARE(m_form->ScrollBar2->Position(), 0); // the keys went to the menu, not to the bar
    }

    // As the mouse's menu, the keyboard's opens nothing while no formula is
    // on display; an edit field keeps its own menu.
    void menuKeyWithoutAFormulaOrInAFieldOpensNoFormulaMenu_data()
    {
        QTest::addColumn<bool>("solved");
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<MenuKey>("how");
        QTest::addColumn<bool>("ownMenu");
        QTest::newRow("at start, Button1") << false << "" << "Button1" << MenuKey::ShiftF10 << false;
        QTest::newRow("at start, Menu key") << false << "" << "RadioButton2" << MenuKey::MenuKey << false;
        QTest::newRow("solver view, before a solve") << false << "Button3" << "Button4" << MenuKey::PlatformEvent
                                                      << false;
        QTest::newRow("formula hidden by a topic") << true << "Button2" << "Button2" << MenuKey::ShiftF10 << false;
        QTest::newRow("edit field") << true << "" << "Edit2" << MenuKey::PlatformEvent << true;
        QTest::newRow("order field") << true << "" << "Edit21" << MenuKey::PlatformEvent << true;
        // The keys themselves open a field's own menu, as the right button does.
        QTest::newRow("edit field, Shift+F10") << true << "" << "Edit2" << MenuKey::ShiftF10 << true;
        QTest::newRow("edit field, Menu key") << true << "" << "Edit3" << MenuKey::MenuKey << true;
        QTest::newRow("order field, Shift+F10, before a solve") << false << "Button3" << "Edit21" << MenuKey::ShiftF10
                                                                << true;
    }
    void menuKeyWithoutAFormulaOrInAFieldOpensNoFormulaMenu()
    {
        QFETCH(bool, solved);
        QFETCH(QString, view);
        QFETCH(QString, focus);
        QFETCH(MenuKey, how);
        QFETCH(bool, ownMenu);
        if (solved)
            solve(cubesOrder, cubesSums);
        if (!view.isEmpty())
            click(dynamic_cast<toolkit::TControl *>(m_form->FindComponent(view)));
        QWidget *focused = focusOn(focus);
        QVERIFY(focused);
        bool opened = false;
        const OpenedMenu menu = menuOpenedBy([&] { askForMenu(focused, how); }, &opened);
        QCOMPARE(opened, ownMenu);
        if (ownMenu) {
            QVERIFY(!menu.entries.isEmpty());
            QVERIFY(!menu.entries.contains(formulaMenuEntries[0]));
        }
        QCOMPARE(QApplication::focusWidget(), focused);
    }

    // The menu opens where it was asked for, the pointer's place or the
    // formula area's centre, and wholly on the screen where that lies near
    // the screen's edge.
    void menuOpensWhereAskedOnTheScreen_data()
    {
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QPoint>("nearCorner"); // the asked point's offset from the screen's bottom-right, or 0
        QTest::newRow("right click") << false << QPoint();
        QTest::newRow("menu key") << true << QPoint();
        QTest::newRow("right click near the screen's corner") << false << QPoint(20, 10);
        QTest::newRow("menu key near the screen's corner") << true << QPoint(5, 5);
    }
    void menuOpensWhereAskedOnTheScreen()
    {
        QFETCH(bool, byKeyboard);
        QFETCH(QPoint, nearCorner);
        solve(cubesOrder, cubesSums);
        const QPoint clickAt(400, 100); // of the client content, in the formula area
        QWidget *client = m_form->ClientWidget();
        if (!nearCorner.isNull()) {
            const QPoint inArea = byKeyboard ? formulaAreaCentre() : client->mapToGlobal(clickAt);
            const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
            m_form->Handle()->move(m_form->Handle()->pos() + screen.bottomRight() - nearCorner - inArea);
            QTRY_COMPARE(byKeyboard ? formulaAreaCentre() : client->mapToGlobal(clickAt),
                         screen.bottomRight() - nearCorner);
        }
        QWidget *focused = focusOn("Button4");
        QVERIFY(focused);
        const QPoint asked = byKeyboard ? formulaAreaCentre() : client->mapToGlobal(clickAt);
        bool opened = false;
        const OpenedMenu menu = menuOpenedBy(
            [&] {
                if (byKeyboard)
                    askForMenu(focused, MenuKey::ShiftF10);
                else
                    rightClickAt(clickAt);
            },
            &opened);
        QVERIFY(opened);
        QCOMPARE(menu.entries, formulaMenuEntries);
        QString why;
        QVERIFY2(opensAt(menu, asked, nearCorner.isNull(), &why), qPrintable(why));
    }

    // A window that has lost its companion stops at the first solve with a
    // line that says so, in this build type as in any other, instead of
    // running on into a null companion. The solve runs in a child of this
    // test, which the stop ends.
    void aSolveWithoutTheCompanionStopsTheProgram()
    {
        if (qEnvironmentVariableIsSet("ZELVAR_TEST_WITHOUT_COMPANION")) {
            delete DesktopCompanion::Of(m_form.get());
            click(m_form->Button3);
            click(m_form->Button4);
            return;
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZELVAR_TEST_WITHOUT_COMPANION"), QStringLiteral("1"));
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("aSolveWithoutTheCompanionStopsTheProgram")});
        QVERIFY(child.waitForFinished(60000));
        const QByteArray said = child.readAllStandardError() + child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(said.contains("has no DesktopCompanion"), said.constData());
    }
};

QTEST_MAIN(tst_WindowDesktop)
#include "tst_window_desktop.moc"
