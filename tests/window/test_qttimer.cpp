// The timer contract on the Qt adapter, in real time, for the kernel source
// the program uses and for Qt's precise timer. The scenarios are the manual
// clock's (tests/counter/test_timer.cpp) on short intervals; bounds leave
// wide margins for a loaded machine and mostly check order and phase.
#include "qttimer.h"

#include <QElapsedTimer>
#include <QtTest>

Q_DECLARE_METATYPE(QtTimer::Source)

class TestQtTimer : public QObject {
    Q_OBJECT

private slots:
    void ticksPeriodically_data() { sources(); }
    void ticksPeriodically();
    void newIntervalRestartsTheWait_data() { sources(); }
    void newIntervalRestartsTheWait();
    void sameIntervalKeepsThePhase_data() { sources(); }
    void sameIntervalKeepsThePhase();
    void disableStops_data() { sources(); }
    void disableStops();
    void rearmFromItsOwnTick_data() { sources(); }
    void rearmFromItsOwnTick();

private:
    static void sources()
    {
        QTest::addColumn<QtTimer::Source>("source");
        QTest::newRow("kernel") << QtTimer::Source::Noyau;
        QTest::newRow("precise QTimer") << QtTimer::Source::Precise;
    }
};

namespace {
struct Watch {
    QtTimer timer;
    QElapsedTimer clock;
    QList<qint64> ticks;
    explicit Watch(QtTimer::Source s) : timer(s)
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
    QFETCH(QtTimer::Source, source);
    Watch w(source);
    w.timer.setInterval(40);
    w.timer.setEnabled(true);
    w.runUntil(230);
    QVERIFY2(w.ticks.size() >= 2 && w.ticks.size() <= 5, qPrintable(QString::number(w.ticks.size())));
    QVERIFY(w.ticks.first() >= 37);
}

void TestQtTimer::newIntervalRestartsTheWait()
{
    QFETCH(QtTimer::Source, source);
    Watch w(source);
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
    QFETCH(QtTimer::Source, source);
    Watch w(source);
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
    QFETCH(QtTimer::Source, source);
    Watch w(source);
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
    QFETCH(QtTimer::Source, source);
    Watch w(source);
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

QTEST_GUILESS_MAIN(TestQtTimer)
#include "test_qttimer.moc"
