#include "exportation.h"

#include "raison.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <iterator>
#include <string_view>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <stdexcept>

CibleEcriture cibleEcriture(const QString& chemin)
{
    CibleEcriture c{QFileInfo(chemin).absoluteFilePath(), {}};
    QFileInfo info(c.chemin);
    // A chain of links, as the system follows them (at most 40).
    for (int k = 0; k < 40 && info.isSymLink(); ++k) {
        c.chemin = info.symLinkTarget();
        info = QFileInfo(c.chemin);
    }
    if (info.isSymLink())
        c.refus = QCoreApplication::translate("Exportation", "trop de liens symboliques");
    else if (info.isDir())
        c.refus = QCoreApplication::translate("Exportation", "c'est un dossier");
    else if (info.exists() && !info.isFile())
        c.refus = QCoreApplication::translate("Exportation", "ce n'est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel");
    return c;
}

QString refusEcriture(const QString& chemin)
{
    const QFileInfo info(chemin);
    if (!info.exists())
        return {};
    // The mode's bits, not the current user's rights: root may write a file
    // that no one is meant to.
    constexpr auto bits = QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther;
    errno = 0;
    if (::access(QFile::encodeName(chemin).constData(), W_OK) != 0)
        return errno == EROFS ? QCoreApplication::translate("Exportation", "le disque est en lecture seule")
                              : QCoreApplication::translate("Exportation", "le fichier est en lecture seule");
    if (!(info.permissions() & bits))
        return QCoreApplication::translate("Exportation", "le fichier est en lecture seule");
    return {};
}

namespace {
// The core's sentences, listed for the translation tools; checked against
// its table when this compiles, so that none loses its translation.
[[maybe_unused]] constexpr const char* kTextesRaisons[] = {
    QT_TRANSLATE_NOOP("Raisons", "le disque est plein"),
    QT_TRANSLATE_NOOP("Raisons", "le quota du disque est atteint"),
    QT_TRANSLATE_NOOP("Raisons", "le fichier serait trop gros"),
    QT_TRANSLATE_NOOP("Raisons", "l'écriture y est interdite"),
    QT_TRANSLATE_NOOP("Raisons", "l'écriture y est interdite"),
    QT_TRANSLATE_NOOP("Raisons", "le disque est en lecture seule"),
    QT_TRANSLATE_NOOP("Raisons", "c'est un dossier"),
    QT_TRANSLATE_NOOP("Raisons", "le dossier n'existe pas"),
    QT_TRANSLATE_NOOP("Raisons", "le dossier n'existe pas"),
    QT_TRANSLATE_NOOP("Raisons", "la sortie a été fermée par le programme qui la lisait"),
    QT_TRANSLATE_NOOP("Raisons", "la sortie est fermée"),
    QT_TRANSLATE_NOOP("Raisons", "erreur d'entrée-sortie du disque"),
    QT_TRANSLATE_NOOP("Raisons", "le nom est trop long"),
    QT_TRANSLATE_NOOP("Raisons", "erreur système %1 (%2)"),
};
constexpr bool memesRaisons()
{
    if (std::size(kTextesRaisons) != std::size(kRaisonsSysteme) + 1)
        return false;
    for (std::size_t i = 0; i < std::size(kRaisonsSysteme); ++i)
        if (std::string_view(kTextesRaisons[i]) != std::string_view(kRaisonsSysteme[i].texte))
            return false;
    return std::string_view(kTextesRaisons[std::size(kRaisonsSysteme)]) == kRaisonInconnue;
}
static_assert(memesRaisons());
} // namespace

QString texteRaison(int e)
{
    if (const char* t = raisonConnue(e))
        return QCoreApplication::translate("Raisons", t);
    return QCoreApplication::translate("Raisons", kRaisonInconnue).arg(e).arg(QString::fromLocal8Bit(std::strerror(e)));
}

QString refusLecture(const QString& chemin)
{
    const QFileInfo info(chemin); // links followed, as opening would
    if (!info.exists())
        return QCoreApplication::translate("Exportation", "le fichier n'existe pas");
    if (info.isDir())
        return QCoreApplication::translate("Exportation", "c'est un dossier");
    if (!info.isFile())
        return QCoreApplication::translate("Exportation", "ce n'est pas un fichier ordinaire (un tube ou un périphérique)");
    return {};
}

QByteArray litFichier(const QString& chemin, qint64 maximum)
{
    const auto echec = [&chemin](const QString& pourquoi) {
        return std::runtime_error(QCoreApplication::translate("Exportation", "« %1 » n'a pas pu être lu : %2")
                                      .arg(QFileInfo(chemin).fileName(), pourquoi)
                                      .toStdString());
    };
    if (const QString refus = refusLecture(chemin); !refus.isEmpty())
        throw echec(refus);
    // O_NONBLOCK: should the path have become a FIFO since, open() returns
    // at once instead of waiting for a writer; fstat() then refuses it.
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        throw echec(texteRaison(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw echec(QCoreApplication::translate("Exportation", "ce n'est pas un fichier ordinaire (un tube ou un périphérique)"));
    }
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw echec(f.errorString());
    }
    const QByteArray octets = f.read(maximum);
    if (f.error() != QFileDevice::NoError)
        throw echec(f.errorString());
    return octets;
}

namespace {

QString raison(const QString& chemin, int e)
{
    const QFileInfo info(chemin);
    if (!info.absoluteDir().exists())
        return QCoreApplication::translate("Exportation", "le dossier n'existe pas");
    if (const QString refus = refusEcriture(chemin); !refus.isEmpty())
        return refus;
    if (!QFileInfo(info.absolutePath()).isWritable())
        return QCoreApplication::translate("Exportation", "l'écriture est interdite dans ce dossier");
    return texteRaison(e ? e : EIO);
}

} // namespace

void enregistreFichier(const QString& chemin, const std::string& contenu)
{
    const auto echec = [&chemin](const QString& pourquoi) {
        return std::runtime_error(QCoreApplication::translate("Exportation", "Les comptages n'ont pas pu être enregistrés dans « %1 » : %2")
                                      .arg(QFileInfo(chemin).fileName(), pourquoi)
                                      .toStdString());
    };
    const CibleEcriture cible = cibleEcriture(chemin);
    if (!cible.refus.isEmpty())
        throw echec(cible.refus);
    // QSaveFile would replace a read-only file (its folder allows it): the
    // user's protection holds, even for root.
    if (const QString refus = refusEcriture(cible.chemin); !refus.isEmpty())
        throw echec(refus);
    QSaveFile f(cible.chemin);
    const auto taille = static_cast<qint64>(contenu.size());
    // Qt 6.4's commit() renames over the target even when its own last
    // write failed (a full disk leaves an empty file): flush and check first.
    errno = 0;
    bool ok = f.open(QIODevice::WriteOnly);
    int e = errno;
    if (ok) {
        ok = f.write(contenu.data(), taille) == taille && f.flush() && f.error() == QFileDevice::NoError;
        e = errno;
    }
    if (ok) {
        ok = f.commit();
        e = errno;
        if (ok)
            return;
    } else {
        f.cancelWriting();
    }
    throw echec(raison(cible.chemin, e));
}
