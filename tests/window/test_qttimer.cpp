// The timer contract on the Qt adapter, in real time. The scenarios are the
// manual clock's (tests/counter/test_timer.cpp) on short intervals, with
// margins that hold on a loaded machine.
#include "qttimer.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

class TestQtTimer : public QObject {
    Q_OBJECT

private slots:
    void ticksPeriodically();
    void newIntervalRestartsTheWait();
    void sameIntervalKeepsThePhase();
    void disableStops();
    void rearmFromItsOwnTick();
    void isPrecise();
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
    QVERIFY2(w.ticks.size() >= 3 && w.ticks.size() <= 5, qPrintable(QString::number(w.ticks.size())));
    QVERIFY(w.ticks.first() >= 39);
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
    w.runUntil(650);
    QVERIFY(!w.ticks.isEmpty());
    QVERIFY2(w.ticks.first() >= 395, qPrintable(QString::number(w.ticks.first())));
}

void TestQtTimer::sameIntervalKeepsThePhase()
{
    Watch w;
    w.timer.setInterval(300);
    w.timer.setEnabled(true);
    w.runUntil(150);
    w.timer.setInterval(300); // a plain QTimer would now wait until 450
    w.timer.setEnabled(true);
    w.runUntil(420);
    QCOMPARE(w.ticks.size(), 1);
    QVERIFY2(w.ticks.first() < 420, qPrintable(QString::number(w.ticks.first())));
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
    QVERIFY(!w.timer.qtimer()->isActive());
    w.timer.setInterval(0);
    w.timer.setEnabled(true);
    w.runUntil(250);
    QVERIFY(w.ticks.isEmpty());
}

void TestQtTimer::rearmFromItsOwnTick()
{
    Watch w;
    w.timer.setOnTick([&] {
        w.ticks << w.clock.elapsed();
        w.timer.setInterval(w.timer.interval() + 40);
    });
    w.timer.setInterval(40);
    w.timer.setEnabled(true);
    w.runUntil(330); // ticks at about 40, 120, 240; the next at 400
    QVERIFY2(w.ticks.size() == 3, qPrintable(QString::number(w.ticks.size())));
    QVERIFY(w.ticks[1] - w.ticks[0] >= 79);
    QVERIFY(w.ticks[2] - w.ticks[1] >= 119);
}

void TestQtTimer::isPrecise()
{
    QtTimer t;
    QCOMPARE(t.qtimer()->timerType(), Qt::PreciseTimer);
    QVERIFY(!t.qtimer()->isSingleShot());
}

QTEST_GUILESS_MAIN(TestQtTimer)
#include "test_qttimer.moc"
