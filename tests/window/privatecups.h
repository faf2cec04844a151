#pragma once

// A CUPS server of the test's own: configuration, spool, logs and socket in
// one folder, started as a child and stopped by its process id. Clients in
// this process reach it through CUPS_SERVER, which libcups reads once: set it
// to socket() before the first print device is made.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>

class PrivateCups {
public:
    explicit PrivateCups(const QString& folder) : m_dir(folder) {}
    ~PrivateCups() { stop(); }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    QString socket() const { return m_dir.filePath(QStringLiteral("cups.sock")); }
    bool running() const { return m_server.state() == QProcess::Running; }

    // Starts the server: empty once it answers, otherwise why it did not.
    QString start()
    {
        const QString cupsd = tool(QStringLiteral("cupsd"));
        if (cupsd.isEmpty() || tool(QStringLiteral("lpadmin")).isEmpty())
            return QStringLiteral("cupsd or lpadmin is missing (packages cups-daemon, cups-client)");
        for (const char* sub : {"etc", "spool", "cache", "state", "tmp", "log"})
            m_dir.mkpath(QLatin1String(sub));
        // cupsd refuses a configuration that others may write; its job
        // processes run as lp and must reach their folders.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                                QFile::ExeOther);
        const QString d = m_dir.path();
        write(QStringLiteral("etc/cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\nFileDevice Yes\nSandboxing Relaxed\n")
                  .arg(d));
        write(QStringLiteral("etc/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "PreserveJobFiles Yes\nMaxJobsPerPrinter 1\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(socket()));
        m_server.setProgram(cupsd);
        m_server.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), m_dir.filePath(QStringLiteral("etc/cupsd.conf")),
                               QStringLiteral("-s"), m_dir.filePath(QStringLiteral("etc/cups-files.conf"))});
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.start();
        if (!m_server.waitForStarted(30000))
            return QStringLiteral("cupsd did not start: ") + m_server.errorString();
        const QDeadlineTimer deadline(60000);
        while (!QFile::exists(socket())) {
            if (m_server.state() != QProcess::Running || deadline.hasExpired()) {
                stop();
                return QStringLiteral("cupsd did not listen: ") + QString::fromUtf8(m_server.readAll()) + log();
            }
            QThread::msleep(20);
        }
        if (!run(QStringLiteral("lpstat"), {QStringLiteral("-r")}).contains("scheduler is running")) {
            stop();
            return QStringLiteral("cupsd did not answer: ") + log();
        }
        return {};
    }

    void stop()
    {
        if (m_server.state() == QProcess::NotRunning)
            return;
        m_server.terminate(); // SIGTERM to its pid
        if (!m_server.waitForFinished(30000)) {
            m_server.kill();
            m_server.waitForFinished(30000);
        }
    }

    // Runs a CUPS tool against this server, in the C locale; its output,
    // or "" with a warning when it fails.
    QByteArray run(const QString& name, const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), socket());
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C")); // answers read by the test
        p.setProcessEnvironment(env);
        p.start(tool(name), args);
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            qWarning() << name << args << p.readAllStandardError();
            return {};
        }
        return p.readAllStandardOutput();
    }

    // The documents the server has received, oldest first.
    QStringList documents() const
    {
        QStringList files;
        for (const QString& f : QDir(m_dir.filePath(QStringLiteral("spool")))
                                    .entryList({QStringLiteral("d*")}, QDir::Files, QDir::Name))
            files << m_dir.filePath(QStringLiteral("spool/") + f);
        return files;
    }

    QString log() const
    {
        QFile f(m_dir.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll().right(4000)) : QString();
    }

private:
    static QString tool(const QString& name)
    {
        QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            path = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        return path;
    }

    void write(const QString& name, const QString& text) const
    {
        QFile f(m_dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text.toUtf8()) < 0)
            qFatal("cannot write %s", qPrintable(f.fileName()));
    }

    QDir m_dir;
    QProcess m_server;
};
