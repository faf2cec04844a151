#pragma once

// A PulseAudio server of one's own on a null sink named "nul", with
// recordings of what the sink plays, for the click's tests and benchmark.
// The server and the recorder are stopped by their process ids, never by
// name. Header-only: the core's test library has no Qt.
#include <QByteArray>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <signal.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

class PulseServer {
public:
    static constexpr int kRate = 48000;

    PulseServer() : m_dir(QDir::tempPath() + QStringLiteral("/pulse-XXXXXX"))
    {
        QFile::setPermissions(m_dir.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH", "PULSE_STATE_PATH"})
            m_env.insert(QLatin1String(name), m_dir.path());
        m_env.remove(QStringLiteral("PULSE_SERVER"));
    }
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    ~PulseServer()
    {
        stopRecording();
        if (m_server && m_server->state() != QProcess::NotRunning) {
            ::kill(pid_t(m_server->processId()), SIGCONT);
            m_server->terminate();
            if (!m_server->waitForFinished(5000))
                m_server->kill();
            m_server->waitForFinished(2000);
        }
    }

    // Empty when pulseaudio, parec and pactl are all installed.
    static QString missingTools()
    {
        QString missing;
        for (const char* tool : {"pulseaudio", "parec", "pactl"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
                missing += QLatin1String(tool) + QLatin1Char(' ');
        return missing;
    }

    // Starts the server (again, after kill()) and returns once it answers;
    // false with its log when it does not within 10 s. `melangeEnAvance`:
    // a null sink as a desktop's default one is, mixing far ahead and
    // rewinding when a stream writes (otherwise it mixes as it plays).
    bool start(QByteArray* log = nullptr, bool melangeEnAvance = false)
    {
        m_server = std::make_unique<QProcess>();
        m_server->setProcessEnvironment(m_env);
        m_server->setProcessChannelMode(QProcess::MergedChannels);
        m_server->start(QStandardPaths::findExecutable(QStringLiteral("pulseaudio")),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-target=stderr"),
                         QStringLiteral("-L"),
                         melangeEnAvance ? QStringLiteral("module-null-sink sink_name=nul")
                                         : QStringLiteral("module-null-sink sink_name=nul norewinds=1"),
                         QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=") + socket()});
        if (!m_server->waitForStarted(5000))
            return false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && m_server->state() == QProcess::Running) {
            if (pactl({QStringLiteral("info")}))
                return true;
            QThread::msleep(20);
        }
        if (log)
            *log = m_server->readAll();
        return false;
    }

    QString address() const { return QStringLiteral("unix:") + socket(); }

    // The faults a server can have.
    void freeze() { ::kill(pid_t(m_server->processId()), SIGSTOP); }
    void thaw() { ::kill(pid_t(m_server->processId()), SIGCONT); }
    bool suspendSink(bool on)
    {
        return pactl({QStringLiteral("suspend-sink"), QStringLiteral("nul"), on ? QStringLiteral("1") : QStringLiteral("0")});
    }
    void kill()
    {
        ::kill(pid_t(m_server->processId()), SIGKILL);
        m_server->waitForFinished(5000);
    }

    // Records the sink from now on; returns once samples flow.
    bool startRecording()
    {
        m_raw = m_dir.filePath(QStringLiteral("rec%1.raw").arg(++m_recordings));
        m_parec = std::make_unique<QProcess>();
        m_parec->setProcessEnvironment(m_env);
        m_parec->setStandardOutputFile(m_raw);
        m_parec->start(QStandardPaths::findExecutable(QStringLiteral("parec")),
                       {QStringLiteral("--server=") + address(), QStringLiteral("--device=nul.monitor"),
                        QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"), QStringLiteral("--channels=1"),
                        QStringLiteral("--raw"), QStringLiteral("--latency-msec=5")});
        return m_parec->waitForStarted(5000) && waitForBytes(kRate / 10 * 2); // 100 ms recorded
    }

    // Samples recorded so far.
    std::size_t recorded() const { return std::size_t(QFileInfo(m_raw).size() / 2); }

    // Records 300 ms more, so that what was written last has been played,
    // then stops and returns the mono samples.
    std::vector<std::int16_t> stopRecording()
    {
        std::vector<std::int16_t> s;
        if (!m_parec)
            return s;
        waitForBytes(QFileInfo(m_raw).size() + kRate * 3 / 10 * 2);
        m_parec->terminate();
        if (!m_parec->waitForFinished(5000))
            m_parec->kill();
        m_parec->waitForFinished(2000);
        m_parec.reset();
        QFile f(m_raw);
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            s.resize(std::size_t(bytes.size()) / 2);
            std::memcpy(s.data(), bytes.constData(), s.size() * 2);
        }
        return s;
    }

private:
    QString socket() const { return m_dir.filePath(QStringLiteral("native")); }

    bool pactl(const QStringList& args)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStandardPaths::findExecutable(QStringLiteral("pactl")),
                QStringList{QStringLiteral("--server=") + address()} + args);
        if (!p.waitForFinished(3000)) {
            p.kill();
            p.waitForFinished(1000);
            return false;
        }
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    bool waitForBytes(qint64 size)
    {
        QElapsedTimer t;
        t.start();
        while (QFileInfo(m_raw).size() < size) {
            if (t.elapsed() > 5000 || m_parec->state() == QProcess::NotRunning)
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    std::unique_ptr<QProcess> m_server;
    std::unique_ptr<QProcess> m_parec;
    QString m_raw;
    int m_recordings = 0;
};

// Runs of samples above a level in a recording, gaps under 2 ms bridged:
// one per click played on its own.
struct Burst {
    std::size_t begin, end;
    double ms() const { return double(end - begin) * 1000.0 / PulseServer::kRate; }
};

inline std::vector<Burst> bursts(const std::vector<std::int16_t>& s)
{
    std::vector<Burst> b;
    std::size_t last = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (std::abs(int(s[i])) < 1500)
            continue;
        if (!b.empty() && i - last < PulseServer::kRate / 500)
            b.back().end = i + 1;
        else
            b.push_back({i, i + 1});
        last = i;
    }
    return b;
}

// Sign changes over samples [a, b).
inline int crossings(const std::vector<std::int16_t>& s, std::size_t a, std::size_t b)
{
    int n = 0;
    for (std::size_t i = a + 1; i < b; ++i)
        n += (s[i - 1] < 0) != (s[i] < 0);
    return n;
}
