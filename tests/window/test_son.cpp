// The click: its samples, and one real playback through a PulseAudio server
// that the test starts on a null sink and records.
#include "son.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

class TestSon : public QObject {
    Q_OBJECT

private slots:
    void samplesAre1000HzFor10ms();
    void withoutServerTheClickStillTakesItsTime();
    void playsThroughARealServer();
};

namespace {
// Zero crossings from negative to positive or back, over samples [a, b).
int crossings(const std::vector<std::int16_t>& s, std::size_t a, std::size_t b)
{
    int n = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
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
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        son->bip();
        QVERIFY(t.elapsed() >= kDureeBipMs);
    }
    qunsetenv("PULSE_SERVER");
}

void TestSon::playsThroughARealServer()
{
    const QString pulse = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    const QString parecPath = QStandardPaths::findExecutable(QStringLiteral("parec"));
    if (pulse.isEmpty() || parecPath.isEmpty())
        QFAIL("pulseaudio and parec are missing: scripts/test installs them");

    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/pulse-XXXXXX"));
    QVERIFY(dir.isValid());
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString socket = dir.filePath(QStringLiteral("native"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.path());
    env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), dir.path());
    env.insert(QStringLiteral("PULSE_STATE_PATH"), dir.path());

    QProcess server;
    server.setProcessEnvironment(env);
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(pulse, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nul norewinds=1"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket});
    QVERIFY(server.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket) || server.state() != QProcess::Running, 10000);
    QVERIFY2(server.state() == QProcess::Running, server.readAll().constData());
    const QString address = QStringLiteral("unix:") + socket;

    QProcess parec;
    parec.setProcessEnvironment(env);
    const QString raw = dir.filePath(QStringLiteral("rec.raw"));
    parec.setStandardOutputFile(raw);
    parec.start(parecPath, {QStringLiteral("--server=") + address, QStringLiteral("--device=nul.monitor"),
                            QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                            QStringLiteral("--channels=1"), QStringLiteral("--raw"),
                            QStringLiteral("--latency-msec=5")});
    QVERIFY(parec.waitForStarted());
    QTest::qWait(500); // the recording stream settles

    qputenv("PULSE_SERVER", address.toLocal8Bit());
    auto son = creeSonPulse();
    QList<qint64> blocks;
    for (int k = 0; k < 3; ++k) {
        QElapsedTimer t;
        t.start();
        son->bip();
        blocks << t.nsecsElapsed() / 1000;
        QTest::qWait(200); // apart, so that the bursts can be told apart
    }
    son.reset();
    qunsetenv("PULSE_SERVER");
    QTest::qWait(300);
    parec.terminate();
    parec.waitForFinished(5000);
    server.terminate(); // by its process id
    QVERIFY(server.waitForFinished(5000));
    qInfo("tone block times (us): %lld %lld %lld", blocks[0], blocks[1], blocks[2]);
    // The first click also opens the stream; the others wait for the tone.
    QVERIFY(blocks[1] >= 9000 && blocks[2] >= 9000);

    QFile f(raw);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    std::vector<std::int16_t> s(std::size_t(bytes.size()) / 2);
    std::memcpy(s.data(), bytes.constData(), s.size() * 2);

    // Bursts: runs of samples above a threshold, gaps under 2 ms bridged.
    struct Burst { std::size_t a, b; };
    std::vector<Burst> bursts;
    std::size_t last = 0;
    bool in = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int(s[i])) < 1500)
            continue;
        if (in && i - last < 96)
            bursts.back().b = i + 1;
        else
            bursts.push_back({i, i + 1});
        in = true;
        last = i;
    }
    QVERIFY2(bursts.size() == 3, qPrintable(QStringLiteral("%1 bursts").arg(bursts.size())));
    for (const auto& b : bursts) {
        const double ms = (b.b - b.a) / 48.0;
        // Above the threshold from a little after the ramp up to a little
        // before the ramp down: 8 to 10 ms of the 10 ms tone.
        QVERIFY2(ms >= 8.0 && ms <= 10.5, qPrintable(QString::number(ms)));
        const int c = crossings(s, b.a, b.b);
        const double hz = c / 2.0 / (ms / 1000);
        QVERIFY2(std::abs(hz - 1000) <= 60, qPrintable(QString::number(hz)));
    }
}

QTEST_GUILESS_MAIN(TestSon)
#include "test_son.moc"
