// The timer contract on the program's kernel timer, in real time. The scenarios are the manual
// clock's (tests/counter/test_timer.cpp) on short intervals; bounds leave
// wide margins for a loaded machine and mostly check order and phase.
#include "qttimer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <random>

class TestQtTimer : public QObject {
    Q_OBJECT

private slots:
    void ticksPeriodically();
    void newIntervalRestartsTheWait();
    void sameIntervalKeepsThePhase();
    void disableStops();
    void rearmFromItsOwnTick();
    void stopFromItsOwnTick();
    void restartsCountFromTheDueTime();
    void lateTickKeepsThePhase();
};

namespace {
struct Watch {
    QtTimer timer;
    QElapsedTimer clock;
    QList<qint64> ticks;
    Watch()
    {
        timer.setOnTick([this] { ticks << clock.elapsed(); });
        clock.start();
    }
    // Runs the event loop until `ms` after the start.
    void runUntil(qint64 ms)
    {
        while (clock.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
};
} // namespace

void TestQtTimer::ticksPeriodically()
{
    Watch w;
    w.timer.setInterval(40);
    w.timer.setEnabled(true);
    w.runUntil(230);
    QVERIFY2(w.ticks.size() >= 2 && w.ticks.size() <= 5, qPrintable(QString::number(w.ticks.size())));
    QVERIFY(w.ticks.first() >= 37);
}

void TestQtTimer::newIntervalRestartsTheWait()
{
    Watch w;
    w.timer.setInterval(300);
    w.timer.setEnabled(true);
    w.runUntil(150);
    w.timer.setInterval(250); // due at about 400, not 300
    w.runUntil(330);
    QVERIFY(w.ticks.isEmpty());
    w.runUntil(1500);
    QVERIFY(!w.ticks.isEmpty());
    QVERIFY2(w.ticks.first() >= 395, qPrintable(QString::number(w.ticks.first())));
}

void TestQtTimer::sameIntervalKeepsThePhase()
{
    Watch w;
    w.timer.setInterval(400);
    w.timer.setEnabled(true);
    w.runUntil(200);
    w.timer.setInterval(400); // a plain QTimer would now wait until 600
    w.timer.setEnabled(true);
    w.runUntil(560);
    QVERIFY2(w.ticks.size() == 1, qPrintable(QString::number(w.ticks.size())));
    QVERIFY(w.ticks.first() >= 395);
}

void TestQtTimer::disableStops()
{
    Watch w;
    w.timer.setInterval(30);
    w.timer.setEnabled(true);
    w.timer.setEnabled(false);
    w.timer.setEnabled(false);
    w.runUntil(150);
    QVERIFY(w.ticks.isEmpty());
    w.timer.setInterval(0);
    w.timer.setEnabled(true);
    w.runUntil(250);
    QVERIFY(w.ticks.isEmpty());
    w.timer.setInterval(20);
    w.runUntil(400);
    QVERIFY(!w.ticks.isEmpty());
}

void TestQtTimer::rearmFromItsOwnTick()
{
    Watch w;
    w.timer.setOnTick([&] {
        w.ticks << w.clock.elapsed();
        w.timer.setInterval(w.timer.interval() + 60);
    });
    w.timer.setInterval(60);
    w.timer.setEnabled(true);
    w.runUntil(1000); // ticks at about 60, 180, 360, 600, 900
    QVERIFY2(w.ticks.size() >= 3, qPrintable(QString::number(w.ticks.size())));
    for (int k = 1; k < w.ticks.size(); ++k)
        QVERIFY2(w.ticks[k] - w.ticks[k - 1] >= 60 * (k + 1) - 3,
                 qPrintable(QStringLiteral("gap %1: %2").arg(k).arg(w.ticks[k] - w.ticks[k - 1])));
}

void TestQtTimer::stopFromItsOwnTick()
{
    // As the period timer ends a count: disabled in its tick, it must not be
    // armed again behind the handler's back (an idle window would wake for
    // nothing); deleted there, it must not be touched again (a fault the
    // sanitizer build reports: the tick count alone cannot show it).
    Watch w;
    w.timer.setOnTick([&] {
        w.ticks << w.clock.elapsed();
        w.timer.setEnabled(false);
    });
    w.timer.setInterval(20);
    w.timer.setEnabled(true);
    QVERIFY(w.timer.enAttente());
    w.runUntil(200);
    QCOMPARE(w.ticks.size(), 1);
    QVERIFY(!w.timer.enAttente());

    auto* owned = new QtTimer;
    int ticks = 0;
    owned->setOnTick([&] {
        ++ticks;
        delete owned;
    });
    owned->setInterval(20);
    owned->setEnabled(true);
    w.runUntil(400);
    QCOMPARE(ticks, 1);
}

void TestQtTimer::restartsCountFromTheDueTime()
{
    // 500 ticks at intervals as the counter draws them (one in four the same
    // as before: the grid is kept), one handler in three waiting 1.5 ms on the
    // timeline as the click does, each working 20 us. The rule: a new interval set in the tick
    // counts from the tick's due time plus the handler's waits, not from the
    // late wake-up; so each tick's due time follows from the previous ones,
    // and the run ends where the rule says. Counting from the wake-ups
    // instead would put it later by every wake-up's lateness (500 of them, a
    // tenth of a millisecond or more each): beyond the tolerance.
    QtTimer timer;
    std::mt19937 draw(20261220);
    QElapsedTimer clock;
    clock.start();
    qint64 due = 0, earliest = 0, retard = 0, tolerance = 0;
    int ticks = 0, early = 0, calages = 0;
    timer.setOnTick([&] {
        const qint64 t = clock.nsecsElapsed();
        if (t < due - tolerance) {
            ++early;
            earliest = std::min(earliest, t - due);
        }
        retard = t - due;
        // A stall (the timer says so): time goes on from the wake-up. The
        // timer read its clock a little before this handler did, so its own
        // due time may be that much earlier than ours: a small tolerance for
        // the next tick.
        const bool calage = timer.calages() > std::uint64_t(calages);
        calages += calage;
        tolerance = calage ? 500000 : 0;
        const qint64 origine = calage ? t : due;
        ++ticks;
        // A wait on the timeline, as the click makes; then some work of its
        // own, which the timeline does not count.
        const qint64 attente = ticks % 3 == 0 ? 1500000 : 0;
        if (attente)
            attendSurLesTicks(attente);
        for (const qint64 fin = clock.nsecsElapsed() + 20000; clock.nsecsElapsed() < fin;) {
        }
        const std::uint32_t interval = timer.interval();
        const std::uint32_t next = ticks % 4 == 0 ? interval : 1 + draw() % 12;
        timer.setInterval(next);
        if (next != interval)
            due = origine + attente + qint64{next} * 1000000;
        else
            due += qint64{interval} * 1000000; // the grid
    });
    timer.setInterval(5);
    due = clock.nsecsElapsed() + 5000000;
    timer.setEnabled(true);
    while (ticks < 500 && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    timer.setEnabled(false);
    QVERIFY2(ticks >= 500, qPrintable(QString::number(ticks)));
    QVERIFY2(early == 0, qPrintable(QStringLiteral("%1 early ticks, earliest by %2 us").arg(early).arg(-earliest / 1000)));
    // The last tick came at its due time by the rule, within a wake-up's
    // lateness (a few milliseconds at worst on a noisy machine).
    QVERIFY2(retard <= 5000000,
             qPrintable(QStringLiteral("the last tick %1 ms after the rule's due time (%2 stalls)")
                            .arg(double(retard) / 1e6).arg(calages)));
}

void TestQtTimer::lateTickKeepsThePhase()
{
    // Blocked 250 ms in its first tick at 100, the timer ticks once late at
    // about 350 for the due times 200 and 300, then at 400: a re-phased
    // timer would wait until 450.
    Watch w;
    w.timer.setOnTick([&] {
        w.ticks << w.clock.elapsed();
        if (w.ticks.size() == 1)
            QThread::msleep(250);
    });
    w.timer.setInterval(100);
    w.timer.setEnabled(true);
    w.runUntil(700);
    QVERIFY2(w.ticks.size() >= 3, qPrintable(QString::number(w.ticks.size())));
    QVERIFY2(w.ticks[1] >= 350, qPrintable(QString::number(w.ticks[1])));
    QVERIFY2(w.ticks[2] >= 400 && w.ticks[2] - w.ticks[1] < 90,
             qPrintable(QStringLiteral("%1 then %2").arg(w.ticks[1]).arg(w.ticks[2])));
}

QTEST_GUILESS_MAIN(TestQtTimer)
#include "test_qttimer.moc"
