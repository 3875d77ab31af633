// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the real window for a test, as the program does, and drives it with
// real input events.

#include "toolkit_parts.h"

#include "app/form1.h"
#include "app/form1_description.h"

#include "toolkit/platform/accessibility.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <memory>

namespace window_test {

// Random text sends Qt through every installed font in search of glyphs, and
// it says so for each font that lacks shaping tables; the rest is kept.
inline void quietFontFallback()
{
    static QtMessageHandler defaultHandler = nullptr;
    defaultHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &context, const QString &message) {
        if (!message.startsWith(QLatin1String("  OpenType support missing for")))
            defaultHandler(type, context, message);
    });
}

// A fresh window, shown and active, with the program-wide state as at start.
inline std::unique_ptr<TForm1> makeWindow()
{
    FormulaNumerators = {};
    toolkit::InstallAccessibility();
    auto form = std::make_unique<TForm1>(nullptr);
    Form1 = form.get();
    form->Show();
    form->Handle()->activateWindow();
    // Focus, keys and the note all need the active window: a test without it
    // proves nothing, so it fails (a run outside a test function stops).
    if (!QTest::qWaitForWindowActive(form->Handle())) {
        if (QTest::currentTestFunction())
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        else
            qFatal("the window did not become active");
    }
    return form;
}

inline QWindow *windowOf(TForm1 *form)
{
    return form->Handle()->windowHandle();
}

// A point of the client content in the window's coordinates.
inline QPoint toWindow(TForm1 *form, QPoint content)
{
    return form->ClientWidget()->mapTo(form->Handle(), content);
}

inline void click(toolkit::TControl *control)
{
    QTest::mouseClick(control->Handle(), Qt::LeftButton, {}, control->Handle()->rect().center());
}

inline void moveMouse(TForm1 *form, QPoint content)
{
    QTest::mouseMove(windowOf(form), toWindow(form, content));
}

// Replaces an edit field's text by typing, one character at a time, as the
// keyboard would deliver it (Cyrillic included).
inline void typeInto(toolkit::TEdit *edit, const QString &text)
{
    QWidget *widget = edit->Handle();
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(3, widget->height() / 2));
    QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(widget, Qt::Key_Delete);
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// A part of a scroll bar (arrow, page area, thumb) in the bar's own
// coordinates, as its style lays it out now.
inline QRect scrollBarPart(const toolkit::TScrollBar *bar, QStyle::SubControl part)
{
    auto *widget = static_cast<QScrollBar *>(bar->Handle());
    QStyleOptionSlider option;
    option.initFrom(widget);
    option.orientation = Qt::Horizontal;
    option.minimum = widget->minimum();
    option.maximum = widget->maximum();
    option.sliderPosition = widget->sliderPosition();
    option.sliderValue = widget->value();
    option.singleStep = widget->singleStep();
    option.pageStep = widget->pageStep();
    option.subControls = QStyle::SC_All;
    return widget->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, widget);
}

inline bool scrollBarsShown(TForm1 *form, bool *horizontal, bool *vertical)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    *horizontal = toolkit_test::clientScrollArea(form)->horizontalScrollBar()->isVisible();
    *vertical = toolkit_test::clientScrollArea(form)->verticalScrollBar()->isVisible();
    return *horizontal || *vertical;
}

// The components the views of the topic area switch, in order of creation:
// those that ochistka hides and the solver view's own, which only the topic
// buttons hide, as the stored description tags them.
inline std::vector<toolkit::TControl *> topicArea(const TForm1 &form)
{
    std::vector<toolkit::TControl *> area;
    for (const form1_description::ComponentRow &row : form1_description::components())
        if (row.properties.topicArea != form1_description::TopicArea::None)
            area.push_back(row.control(form));
    return area;
}

// The names of the shown components among those the views switch.
inline QStringList shownInTopicArea(TForm1 *form)
{
    QStringList shown;
    for (toolkit::TControl *control : topicArea(*form))
        if (control->Visible())
            shown << control->Name();
    return shown;
}

} // namespace window_test
