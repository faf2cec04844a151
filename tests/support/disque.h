#pragma once

// A small file system of the test's own, to fill or to make read-only: a
// tmpfs mounted on a temporary folder (root only; monte() says whether it
// is), unmounted when the object goes, whatever the test's end.
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>

class DisqueDeTest {
public:
    // `taille`: the tmpfs's size option ("8k").
    explicit DisqueDeTest(const char* taille)
    {
        if (!m_dossier.isValid())
            return;
        if (::mount("tmpfs", QFile::encodeName(m_dossier.path()).constData(), "tmpfs", MS_NOSUID | MS_NODEV, taille) == 0)
            m_monte = true;
        else
            m_raison = QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno));
    }
    ~DisqueDeTest()
    {
        if (m_monte)
            ::umount2(QFile::encodeName(m_dossier.path()).constData(), MNT_DETACH);
    }
    DisqueDeTest(const DisqueDeTest&) = delete;
    DisqueDeTest& operator=(const DisqueDeTest&) = delete;

    bool monte() const { return m_monte; }
    // Why not, for QSKIP.
    const QString& raison() const { return m_raison; }
    QString chemin() const { return m_dossier.path(); }
    QString filePath(const QString& nom) const { return m_dossier.filePath(nom); }
    // Fills what is left with a file of its own: the next write fails.
    bool remplit(const QString& nom = QStringLiteral("bourre")) const
    {
        QFile f(filePath(nom));
        if (!f.open(QIODevice::WriteOnly))
            return false;
        const QByteArray bloc(512, 'x');
        while (f.write(bloc) == bloc.size() && f.flush()) {
        }
        return true;
    }
    bool lectureSeule() const
    {
        return ::mount(nullptr, QFile::encodeName(m_dossier.path()).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    QTemporaryDir m_dossier;
    bool m_monte = false;
    QString m_raison;
};
