// The click: its samples, and real playback through a PulseAudio server that
// the test starts on a null sink and records, then freezes, suspends, kills
// and restarts. Bounds on the click's time are generous (a loaded machine);
// bench/fidelite measures it.
#include "pulseserver.h"
#include "son.h"

#include <QtTest>

#include <algorithm>
#include <cmath>

class TestSon : public QObject {
    Q_OBJECT

private slots:
    void samplesAre1000HzFor10ms();
    void withoutServerTheClickStillTakesItsTime();
    void playsEachClickWholeThroughARealServer();
    void clicksAfterQuietPlayWholeOnASinkThatMixesAhead();
    void aFaultyServerNeverHoldsTheClick_data();
    void aFaultyServerNeverHoldsTheClick();
    void cleanup() { qunsetenv("PULSE_SERVER"); }
};

namespace {

// Far above the 10 ms a click takes, far below the 30 s a blocked server
// used to hold the window.
constexpr qint64 kBorneMs = 200;

// One click, timed.
qint64 bipMs(Son& son)
{
    QElapsedTimer t;
    t.start();
    son.bip();
    return t.elapsed();
}

// Clicks as a running count does, every 50 ms, until the stream is open;
// false after `ms`.
bool clicksUntilReady(SonPulse& son, qint64 ms, qint64& longest)
{
    QElapsedTimer t;
    t.start();
    while (!son.pret()) {
        if (t.elapsed() > ms)
            return false;
        longest = std::max(longest, bipMs(son));
        QThread::msleep(40);
    }
    return true;
}

// Checks that `s` holds exactly `n` clicks, each whole: 8 to 10.5 ms above
// the threshold (the ramps take the rest of the 10 ms) at 1000 Hz; or, with
// `avant`, up to that many others before them (clicks played late).
void verifyClicks(const std::vector<std::int16_t>& s, std::size_t n, std::size_t avant = 0)
{
    auto b = bursts(s);
    QVERIFY2(b.size() >= n && b.size() <= n + avant,
             qPrintable(QStringLiteral("%1 bursts, %2 expected").arg(b.size()).arg(n)));
    b.erase(b.begin(), b.end() - std::ptrdiff_t(n));
    for (const Burst& x : b) {
        QVERIFY2(x.ms() >= 8.0 && x.ms() <= 10.5, qPrintable(QString::number(x.ms())));
        const double hz = crossings(s, x.begin, x.end) / 2.0 / (x.ms() / 1000);
        QVERIFY2(std::abs(hz - 1000) <= 60, qPrintable(QString::number(hz)));
    }
}

} // namespace

void TestSon::samplesAre1000HzFor10ms()
{
    for (int rate : {48000, 44100}) {
        const auto s = echantillonsBip(rate);
        QCOMPARE(int(s.size()), rate / 100);
        // 10 periods: 20 sign changes, give or take the one at the ends.
        const int c = crossings(s, 0, s.size());
        QVERIFY2(c >= 19 && c <= 20, qPrintable(QString::number(c)));
        int peak = 0;
        for (auto v : s)
            peak = std::max(peak, std::abs(int(v)));
        QVERIFY(peak > 15000 && peak <= 16384);
        // Soft ends: silence at both edges, full level after the 1 ms ramp.
        QCOMPARE(s.front(), std::int16_t{0});
        QVERIFY(std::abs(s.back()) < 200);
        int early = 0;
        for (std::size_t i = 0; i < std::size_t(rate / 4000); ++i)
            early = std::max(early, std::abs(int(s[i])));
        QVERIFY(early < peak / 2);
    }
}

void TestSon::withoutServerTheClickStillTakesItsTime()
{
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
    auto son = creeSonPulse();
    son->prepare();
    for (int k = 0; k < 3; ++k) {
        const qint64 ms = bipMs(*son);
        QVERIFY2(ms >= kDureeBipMs && ms < kBorneMs, qPrintable(QString::number(ms)));
    }
    QVERIFY(!son->pret());
    QCOMPARE(son->muets(), 3u);
}

void TestSon::playsEachClickWholeThroughARealServer()
{
    if (!PulseServer::missingTools().isEmpty())
        QFAIL(qPrintable(PulseServer::missingTools() + QStringLiteral("missing: scripts/test installs them")));
    PulseServer server;
    QByteArray log;
    QVERIFY2(server.start(&log), log.constData());
    QVERIFY(server.startRecording());
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());

    // Opened ahead, as the window does when "Son" is ticked: the first click
    // is heard and takes no longer than the others.
    auto son = creeSonPulse();
    son->prepare();
    QTRY_VERIFY_WITH_TIMEOUT(son->pret(), 10000);
    QList<qint64> blocks;
    for (int k = 0; k < 3; ++k) {
        blocks << bipMs(*son);
        QThread::msleep(150); // apart, so that the bursts can be told apart
    }
    for (qint64 ms : blocks)
        QVERIFY2(ms >= kDureeBipMs && ms < kBorneMs, qPrintable(QString::number(ms)));
    verifyClicks(server.stopRecording(), 3);
    QCOMPARE(son->joues(), 3u);
}

// A desktop's sink mixes ahead of what it plays: a click written into a
// stream gone quiet used to lose its start there (by 0 to 9.5 ms, measured
// from the sink's monitor), and one in twenty was not heard at all.
void TestSon::clicksAfterQuietPlayWholeOnASinkThatMixesAhead()
{
    if (!PulseServer::missingTools().isEmpty())
        QFAIL(qPrintable(PulseServer::missingTools() + QStringLiteral("missing: scripts/test installs them")));
    PulseServer server;
    QByteArray log;
    QVERIFY2(server.start(&log, true), log.constData());
    QVERIFY(server.startRecording());
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());
    auto son = creeSonPulse();
    son->prepare();
    QTRY_VERIFY_WITH_TIMEOUT(son->pret(), 10000);
    constexpr int kClics = 12;
    for (int k = 0; k < kClics; ++k) {
        son->bip();
        QThread::msleep(250 + 37 * (k % 5)); // quiet between them, at varied phases of the sink's mixing
    }
    verifyClicks(server.stopRecording(), kClics);
}

Q_DECLARE_METATYPE(std::function<void(PulseServer&)>)

void TestSon::aFaultyServerNeverHoldsTheClick_data()
{
    using Action = std::function<void(PulseServer&)>;
    QTest::addColumn<Action>("fault");
    QTest::addColumn<Action>("repair");
    QTest::addColumn<bool>("openDuringFault"); // the stream is first opened while the server is faulty
    QTest::addColumn<bool>("tickedAgain");     // "Son" is ticked again after the repair

    const Action freeze = [](PulseServer& s) { s.freeze(); };
    const Action thaw = [](PulseServer& s) { s.thaw(); };
    const Action suspend = [](PulseServer& s) { QVERIFY(s.suspendSink(true)); };
    const Action resume = [](PulseServer& s) { QVERIFY(s.suspendSink(false)); };
    const Action kill = [](PulseServer& s) { s.kill(); };
    const Action restart = [](PulseServer& s) {
        QByteArray log;
        QVERIFY2(s.start(&log), log.constData());
    };
    QTest::newRow("frozen (SIGSTOP), then SIGCONT") << freeze << thaw << false << false;
    QTest::newRow("frozen before the stream opens") << freeze << thaw << true << false;
    QTest::newRow("sink suspended, then resumed") << suspend << resume << false << false;
    QTest::newRow("killed, restarted") << kill << restart << false << false;
    QTest::newRow("killed, restarted, Son ticked again") << kill << restart << false << true;
}

void TestSon::aFaultyServerNeverHoldsTheClick()
{
    using Action = std::function<void(PulseServer&)>;
    QFETCH(Action, fault);
    QFETCH(Action, repair);
    QFETCH(bool, openDuringFault);
    QFETCH(bool, tickedAgain);
    if (!PulseServer::missingTools().isEmpty())
        QFAIL(qPrintable(PulseServer::missingTools() + QStringLiteral("missing: scripts/test installs them")));
    PulseServer server;
    QByteArray log;
    QVERIFY2(server.start(&log), log.constData());
    qputenv("PULSE_SERVER", server.address().toLocal8Bit());

    auto son = creeSonPulse();
    qint64 longest = 0;
    if (!openDuringFault) {
        son->prepare();
        QVERIFY(clicksUntilReady(*son, 10000, longest));
    }
    fault(server);
    if (QTest::currentTestFailed())
        return;
    if (openDuringFault)
        son->prepare();
    // A second of clicks against the faulty server.
    for (int k = 0; k < 50; ++k) {
        longest = std::max(longest, bipMs(*son));
        QThread::msleep(10);
    }
    repair(server);
    if (QTest::currentTestFailed())
        return;
    if (tickedAgain)
        son->prepare();
    const bool ready = clicksUntilReady(*son, SonPulse::kRetryMs + 7000, longest);
    QVERIFY(server.startRecording());
    // Up to four clicks queued during the fault may play late, before ours,
    // and on a busy machine after the recording has begun.
    const std::size_t from = server.recorded();
    for (int k = 0; k < 3 && ready; ++k) {
        longest = std::max(longest, bipMs(*son));
        QThread::msleep(150);
    }
    auto recording = server.stopRecording();
    recording.erase(recording.begin(), recording.begin() + std::ptrdiff_t(std::min(from, recording.size())));
    QVERIFY2(longest < kBorneMs, qPrintable(QString::number(longest)));
    QVERIFY(ready);
    verifyClicks(recording, 3, 4);
}

QTEST_GUILESS_MAIN(TestSon)
#include "test_son.moc"
