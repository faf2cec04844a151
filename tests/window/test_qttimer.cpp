// The timer contract on the program's kernel timer, in real time: the
// table of scenarios the manual clock plays exactly (tests/support/
// contrat.h), at twice their length, each tick never early and at most
// kMarge late, a margin for a loaded machine below the gaps between the
// rules' answers; the restart
// rule over many ticks, and what only a real backend can show.
#include "contrat.h"
#include "qttimer.h"

#include <QElapsedTimer>
#include <QThread>
#include <QtTest>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

class TestQtTimer : public QObject {
    Q_OBJECT

private slots:
    void contractScenarios_data();
    void contractScenarios();
    void stopFromItsOwnTick();
    void restartsCountFromTheDueTime();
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
    QVERIFY(w.timer.isArmed());
    w.runUntil(200);
    QCOMPARE(w.ticks.size(), 1);
    QVERIFY(!w.timer.isArmed());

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
    // 500 ticks at intervals as the counter draws them, one handler in three
    // waiting 1.5 ms on the timeline as the click does, each working 20 us.
    // The rule: a new interval set in the tick
    // counts from the tick's due time plus the handler's waits, not from the
    // late wake-up; so each tick's due time follows from the previous ones,
    // and the run ends where the rule says. Counting from the wake-ups
    // instead would put it later by every wake-up's lateness (500 of them, a
    // tenth of a millisecond or more each): beyond the tolerance.
    QtTimer timer;
    std::mt19937 draw(20261220);
    QElapsedTimer clock;
    clock.start();
    // The timer's timeline in this clock's terms (both monotonic): outside
    // a tick its instant is now, read between two readings of this clock;
    // the closest of a few such brackets, lest a preemption widen one.
    qint64 zero = 0, largeur = std::numeric_limits<qint64>::max();
    for (int k = 0; k < 5; ++k) {
        const qint64 avant = clock.nsecsElapsed();
        const qint64 instant = instantDesTicks();
        const qint64 apres = clock.nsecsElapsed();
        if (apres - avant < largeur) {
            largeur = apres - avant;
            zero = instant - (avant + apres) / 2;
        }
    }
    qint64 due = 0, finLigne = 0, earliest = 0, tolerance = 0;
    std::vector<qint64> retards;
    int ticks = 0, early = 0, stalls = 0, malPlaces = 0;
    timer.setOnTick([&] {
        const qint64 t = clock.nsecsElapsed();
        // Its instant on the timeline: its due time, or the end of the last
        // handler's waits when that is later.
        const qint64 attendu = std::max(due, finLigne);
        if (t < attendu - tolerance) {
            ++early;
            earliest = std::min(earliest, t - attendu);
        }
        retards.push_back(t - attendu);
        // A stall (the timer says so): time goes on from the wake-up, which
        // the timer read a little before this handler did (more under a
        // sanitizer); its instant says when, and must lie between the due
        // time's stall limit and now. The timeline then follows from it,
        // within the two clocks' reading apart.
        const bool stall = timer.stalls() > std::uint64_t(stalls);
        stalls += stall;
        qint64 origine = attendu;
        if (stall) {
            origine = instantDesTicks() - zero;
            tolerance = 5000;
            if (origine + tolerance < attendu + QtTimer::kCalageNs || origine > t + tolerance)
                ++malPlaces;
        }
        ++ticks;
        // A wait on the timeline, as the click makes; then some work of its
        // own, which the timeline does not count.
        const qint64 attente = ticks % 3 == 0 ? 1500000 : 0;
        if (attente)
            attendSurLesTicks(attente);
        for (const qint64 fin = clock.nsecsElapsed() + 20000; clock.nsecsElapsed() < fin;) {
        }
        // Always a new interval: an unchanged one keeps its grid (the
        // contract's table shows it), which would put the model back on the
        // timer's wake-ups and hide a drift.
        std::uint32_t next = timer.interval();
        while (next == timer.interval())
            next = 1 + draw() % 12;
        timer.setInterval(next);
        due = origine + attente + qint64{next} * 1000000;
        finLigne = origine + attente;
    });
    timer.setInterval(5);
    due = clock.nsecsElapsed() + 5000000;
    timer.setEnabled(true);
    while (ticks < 500 && clock.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    timer.setEnabled(false);
    QVERIFY2(ticks >= 500, qPrintable(QString::number(ticks)));
    QVERIFY2(early == 0, qPrintable(QStringLiteral("%1 early ticks, earliest by %2 us").arg(early).arg(-earliest / 1000)));
    QCOMPARE(malPlaces, 0); // a stall's instant where no stall could be
    // The last hundred ticks came at their due times by the rule, within a
    // wake-up's lateness: the median of their lateness, which one slow
    // wake-up cannot move, is under 3 ms. By the wake-up rule it would be
    // 400 wake-ups' worth or more.
    std::vector<qint64> fin(retards.end() - 100, retards.end());
    std::nth_element(fin.begin(), fin.begin() + 50, fin.end());
    QVERIFY2(fin[50] <= 3000000,
             qPrintable(QStringLiteral("the last ticks %1 ms after the rule's due times (median; %2 stalls)")
                            .arg(double(fin[50]) / 1e6).arg(stalls)));
}


namespace {
struct Reel : contrat::Banc {
    QtTimer t;
    QElapsedTimer horloge;
    Reel() { horloge.start(); }
    Timer& timer() override { return t; }
    double maintenant() override { return static_cast<double>(horloge.nsecsElapsed()) / 1e6; }
    void jusqua(std::uint64_t ms) override
    {
        while (maintenant() < static_cast<double>(ms))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
    }
    void attend(std::uint32_t ms) override { attendSurLesTicks(std::int64_t{ms} * 1000000); }
    void bloque(std::uint32_t ms) override { QThread::msleep(ms); }
};
// Each scenario at twice its length, each tick within 15 of the table's ms
// late (30 real ms: a loaded machine's wake-ups), where rules differ by 20.
constexpr std::uint32_t kEchelle = 2;
constexpr double kMarge = 15;
} // namespace

void TestQtTimer::contractScenarios_data()
{
    QTest::addColumn<int>("k");
    for (std::size_t k = 0; k < contrat::scenarios().size(); ++k)
        QTest::newRow(contrat::scenarios()[k].nom) << int(k);
}

void TestQtTimer::contractScenarios()
{
    QFETCH(int, k);
    const contrat::Scenario& s = contrat::scenarios()[std::size_t(k)];
    // A loaded machine can stall one run past the margin; a wrong rule puts
    // the same tick 20 late on every run. Three runs, one must keep time.
    QStringList essais;
    for (int essai = 0; essai < 3; ++essai) {
        Reel r;
        const std::vector<double> ticks = contrat::joue(s, r, kEchelle);
        QString vus;
        for (double t : ticks)
            vus += QString::number(t, 'f', 1) + QLatin1Char(' ');
        QString faute;
        if (ticks.size() != s.ticks.size())
            faute = QStringLiteral("%1 ticks for %2: %3").arg(ticks.size()).arg(s.ticks.size()).arg(vus);
        for (std::size_t i = 0; faute.isEmpty() && i < ticks.size(); ++i) {
            const double due = double(s.ticks[i]);
            if (ticks[i] < due || ticks[i] > due + kMarge)
                faute = QStringLiteral("tick %1 due at %2: %3").arg(i + 1).arg(due).arg(vus);
        }
        if (faute.isEmpty())
            return;
        essais << faute;
    }
    QFAIL(qPrintable(essais.join(QStringLiteral(" | "))));
}

QTEST_GUILESS_MAIN(TestQtTimer)
#include "test_qttimer.moc"
