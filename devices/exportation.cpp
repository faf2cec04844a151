#include "exportation.h"

#include "raison.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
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

QString raison(const QString& chemin, int e)
{
    const QFileInfo info(chemin);
    if (!info.absoluteDir().exists())
        return QCoreApplication::translate("Exportation", "le dossier n'existe pas");
    if (const QString refus = refusEcriture(chemin); !refus.isEmpty())
        return refus;
    if (!QFileInfo(info.absolutePath()).isWritable())
        return QCoreApplication::translate("Exportation", "l'écriture est interdite dans ce dossier");
    return QString::fromStdString(raisonSysteme(e ? e : EIO));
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
