// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold after every input event, whatever came before. The
// observer wraps the window's handlers to learn which of them ran (the
// window does its own work unchanged inside), keeps a small model of what
// they imply (the view, which of the solver button and the order field came
// last, whether the note is armed and how long it has been shown, the
// numerators kept for panning, the sums read at the last "пуск"), and
// compares the window against it.

#include "soak_events.h"

#include "formula/solver.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>

class TForm1;

namespace soak {

struct Failure {
    QString invariant; // a short name, the same for the same fault
    QString detail;
};

class Observer {
public:
    explicit Observer(TForm1 *form);

    // Call before each event, then apply it, then check.
    void beforeEvent();
    std::optional<Failure> check(const Event &event, const Applied &applied);

    // A check that is not part of the window's behaviour, to see the soak's
    // report: an order field reading `order` counts as a failure.
    void forbidOrder(int order) { m_forbiddenOrder = order; }

    // How often each handler ran, to show what the events reached.
    const std::map<QString, int> &counts() const { return m_counts; }

private:
    enum class View { Start, Definition, Sums, Solver };

    void installSpies();
    void solveStarts();
    void solveEnded();
    void handlerRan(const char *name);

    std::optional<Failure> checkOrderField() const;
    std::optional<Failure> checkTopicArea() const;
    std::optional<Failure> checkNote() const;
    std::optional<Failure> checkFormula() const;
    std::optional<Failure> checkPan() const;
    std::optional<Failure> checkGeometry() const;
    std::optional<Failure> checkTexts(const Event &event, const Applied &applied) const;
    std::optional<Failure> checkMouseRouting(const Event &event, const Applied &applied) const;
    std::optional<Failure> checkLanguage() const;
    std::optional<Failure> checkFocus() const;

    QStringList texts() const;
    QImage areaImage() const;

    TForm1 *m_form;

    // The model.
    View m_view = View::Start;
    bool m_fieldsFollowOrder = false; // the order field changed after the solver button
    bool m_formulaShown = false;      // "пуск" after the last reset of the topic area
    bool m_noteArmed = true;   // a move over bare background since the last over Button3
    bool m_noteShown = false;
    int m_noteTicks = 0;        // ticks since a move over Button3 showed it
    bool m_noteRearmed = false; // a move over bare background since it was shown
    int m_language = 2; // the radio button selected: 1 En, 2 Ru
    formula::Numerators m_kept{};
    std::int32_t m_solvedOrder = 0;
    formula::PartialSums m_solvedSums{};
    QImage m_solvedArea;
    QString m_wrongPlace; // a handler that ran where it cannot
    std::map<QString, QRect> m_startBounds;
    int m_forbiddenOrder = -1;
    std::map<QString, int> m_counts;

    // This event.
    QStringList m_textsBefore;
    int m_formMoves = 0;
    int m_button3Moves = 0;
    int m_pans = 0;
};

} // namespace soak
