// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A seeded random soak of the real window: thousands of clicks, keys,
// pastes, pans, mouse moves, timer ticks and resizes, drawn at random and
// sent as real input, with the window's invariants checked after every one.
//
//   zelvar_soak [--seed N] [--events M] [--shrink-seconds S] [--forbid-order K]
//
// On a failure it prints the seed, the event, the invariant and what was
// seen, replays the events from a fresh window to confirm the shortest
// failing prefix, then removes events that do not matter (within a time
// budget) and prints what is left; it exits with 1. A crash or a sanitizer
// report ends it as well, with the seed printed at start.

#include "soak_events.h"
#include "soak_invariants.h"

#include "window_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

struct Options {
    std::uint64_t seed = 1;
    long events = 20000;
    double shrinkSeconds = 120;
    int forbiddenOrder = -1;
    bool trace = false;
};

struct Outcome {
    std::optional<soak::Failure> failure;
    long step = -1; // index of the event after which it was seen
    std::map<QString, int> counts;
    std::map<QString, qint64> timeByKind; // nanoseconds spent applying each kind of event, and checking
    qint64 slowest = 0;
    QString slowestEvent;
};

void print(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

QString countsLine(const std::map<QString, int> &counts)
{
    QStringList parts;
    for (const auto &[name, count] : counts)
        parts << QStringLiteral("%1 %2").arg(name).arg(count);
    return parts.join(QStringLiteral(", "));
}

// The focus, the window's size and the order field, for --trace.
QString stateLine(TForm1 *form)
{
    QString focus = QStringLiteral("none");
    if (QWidget *widget = QApplication::focusWidget()) {
        focus = QLatin1String(widget->metaObject()->className());
        for (toolkit::TControl *control : form->Controls())
            if (control->Handle() == widget)
                focus = control->Name();
    }
    const QSize size = form->Handle()->size();
    return QStringLiteral("focus %1, window %2 x %3, scrolled %4,%5, Edit21 \"%6\"")
        .arg(focus)
        .arg(size.width())
        .arg(size.height())
        .arg(-form->ClientWidget()->x())
        .arg(-form->ClientWidget()->y())
        .arg(form->Edit21->Text().left(20));
}

// Runs events on a fresh window: draws `count` of them from `source` and
// records them in `events`, or, without a source, replays `events`.
Outcome run(std::vector<soak::Event> &events, soak::EventSource *source, long count, const Options &options,
            bool progress)
{
    QGuiApplication::clipboard()->clear();
    std::unique_ptr<TForm1> form = window_test::makeWindow();
    form->Timer1->SetEnabled(false); // the soak delivers the ticks
    soak::Driver driver(form.get());
    // The pointer starts over bare background, where the note is armed as at start.
    soak::Event start;
    start.kind = soak::Kind::Move;
    start.target = QStringLiteral("background");
    start.fx = start.fy = 0.001;
    driver.apply(start);
    soak::Observer observer(form.get());
    observer.forbidOrder(options.forbiddenOrder);

    Outcome outcome;
    QElapsedTimer clock;
    clock.start();
    const long total = source ? count : long(events.size());
    for (long i = 0; i < total; ++i) {
        if (source)
            events.push_back(source->next(form.get()));
        const soak::Event &event = events[std::size_t(i)];
        const qint64 started = clock.nsecsElapsed();
        observer.beforeEvent();
        const soak::Applied applied = driver.apply(event);
        const qint64 applying = clock.nsecsElapsed() - started;
        if (options.trace && progress)
            print(QStringLiteral("%1. %2 (%3 ms) [%4, %5]")
                      .arg(i + 1)
                      .arg(soak::describe(event))
                      .arg(applying / 1e6, 0, 'f', 1)
                      .arg(stateLine(form.get()))
                      .arg(countsLine(observer.counts())));
        if (auto failure = observer.check(event, applied)) {
            outcome.failure = failure;
            outcome.step = i;
            break;
        }
        const qint64 checking = clock.nsecsElapsed() - started - applying;
        outcome.timeByKind[soak::kindName(event.kind)] += applying;
        outcome.timeByKind[QStringLiteral("checks")] += checking;
        if (applying > outcome.slowest) {
            outcome.slowest = applying;
            outcome.slowestEvent = soak::describe(event);
        }
        if (progress && (i + 1) % 5000 == 0)
            print(QStringLiteral("  %1 events, %2 s").arg(i + 1).arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    }
    outcome.counts = observer.counts();
    form.reset();
    Form1 = nullptr;
    return outcome;
}

void printEvents(const std::vector<soak::Event> &events, std::size_t from = 0)
{
    for (std::size_t i = from; i < events.size(); ++i)
        print(QStringLiteral("  %1. %2").arg(i + 1).arg(soak::describe(events[i])));
}

// Removes chunks of events, ever smaller, as long as what is left still
// fails with the same invariant; stops when the time is spent.
std::vector<soak::Event> reduce(std::vector<soak::Event> events, const QString &invariant, const Options &options)
{
    QElapsedTimer clock;
    clock.start();
    std::size_t chunk = events.size() / 2;
    while (chunk >= 1 && clock.elapsed() < options.shrinkSeconds * 1000) {
        bool removed = false;
        for (std::size_t start = 0; start < events.size() && clock.elapsed() < options.shrinkSeconds * 1000;) {
            std::vector<soak::Event> candidate(events.begin(), events.begin() + std::ptrdiff_t(start));
            candidate.insert(candidate.end(), events.begin() + std::ptrdiff_t(std::min(events.size(), start + chunk)),
                             events.end());
            const Outcome outcome = run(candidate, nullptr, 0, options, false);
            if (outcome.failure && outcome.failure->invariant == invariant) {
                candidate.resize(std::size_t(outcome.step) + 1);
                events = std::move(candidate);
                removed = true;
            } else {
                start += chunk;
            }
        }
        if (!removed)
            chunk /= 2;
    }
    return events;
}

int report(const Options &options, std::vector<soak::Event> events, const Outcome &first)
{
    print(QStringLiteral("FAILED: seed %1, event %2 of %3").arg(options.seed).arg(first.step + 1).arg(options.events));
    print(QStringLiteral("  invariant: %1").arg(first.failure->invariant));
    print(QStringLiteral("  seen:      %1").arg(first.failure->detail));
    print(QStringLiteral("  event:     %1").arg(soak::describe(events[std::size_t(first.step)])));

    events.resize(std::size_t(first.step) + 1);
    const Outcome again = run(events, nullptr, 0, options, false);
    if (!again.failure) {
        print(QStringLiteral("The events do not fail again from a fresh window; the last 40 were:"));
        printEvents(events, events.size() > 40 ? events.size() - 40 : 0);
        return 1;
    }
    events.resize(std::size_t(again.step) + 1);
    print(QStringLiteral("Shortest failing prefix from a fresh window: %1 events (%2).")
              .arg(events.size())
              .arg(again.failure->invariant));
    const QString file = QStringLiteral("soak-seed%1-prefix.txt").arg(options.seed);
    if (QFile out(file); out.open(QIODevice::WriteOnly | QIODevice::Text)) {
        QTextStream stream(&out);
        for (std::size_t i = 0; i < events.size(); ++i)
            stream << (i + 1) << ". " << soak::describe(events[i]) << '\n';
        print(QStringLiteral("  all of them are in %1").arg(file));
    }
    if (events.size() <= 200) {
        printEvents(events);
    } else {
        print(QStringLiteral("  its last 60 events:"));
        printEvents(events, events.size() - 60);
    }

    const std::vector<soak::Event> reduced = reduce(events, again.failure->invariant, options);
    std::vector<soak::Event> confirm = reduced;
    const Outcome last = run(confirm, nullptr, 0, options, false);
    print(QStringLiteral("Reduced to %1 events that still fail (%2):")
              .arg(reduced.size())
              .arg(last.failure ? last.failure->detail : QStringLiteral("did not fail again")));
    printEvents(reduced);
    return 1;
}

bool parse(int argc, char **argv, Options *options)
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed" && hasValue)
            options->seed = std::strtoull(argv[++i], nullptr, 10);
        else if (arg == "--events" && hasValue)
            options->events = std::strtol(argv[++i], nullptr, 10);
        else if (arg == "--shrink-seconds" && hasValue)
            options->shrinkSeconds = std::strtod(argv[++i], nullptr);
        else if (arg == "--trace")
            options->trace = true;
        else if (arg == "--forbid-order" && hasValue)
            options->forbiddenOrder = std::atoi(argv[++i]);
        else
            return false;
    }
    return options->events > 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Options options;
    if (!parse(argc, argv, &options)) {
        std::fprintf(stderr, "usage: %s [--seed N] [--events M] [--shrink-seconds S] [--forbid-order K] [--trace]\n", argv[0]);
        return 2;
    }
    QApplication application(argc, argv);
    window_test::quietFontFallback();
    print(QStringLiteral("soak: seed %1, %2 events").arg(options.seed).arg(options.events));

    QElapsedTimer clock;
    clock.start();
    soak::EventSource source(options.seed);
    std::vector<soak::Event> events;
    events.reserve(std::size_t(options.events));
    const Outcome outcome = run(events, &source, options.events, options, true);
    if (outcome.failure)
        return report(options, std::move(events), outcome);

    print(QStringLiteral("handlers reached: %1").arg(countsLine(outcome.counts)));
    QStringList spent;
    for (const auto &[kind, nanoseconds] : outcome.timeByKind)
        spent << QStringLiteral("%1 %2 s").arg(kind).arg(nanoseconds / 1e9, 0, 'f', 2);
    print(QStringLiteral("time: %1; slowest event %2 ms: %3")
              .arg(spent.join(QStringLiteral(", ")))
              .arg(outcome.slowest / 1e6, 0, 'f', 1)
              .arg(outcome.slowestEvent));
    print(QStringLiteral("soak: seed %1, %2 events, every invariant held after each (%3 s)")
              .arg(options.seed)
              .arg(options.events)
              .arg(clock.elapsed() / 1000.0, 0, 'f', 1));
    return 0;
}
