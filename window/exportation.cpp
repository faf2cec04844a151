#include "exportation.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

QString raison(const QSaveFile& f, const QString& chemin)
{
    const QFileInfo info(chemin);
    if (info.isDir())
        return QStringLiteral("c'est un dossier");
    if (!info.absoluteDir().exists())
        return QStringLiteral("le dossier n'existe pas");
    if (!QFileInfo(info.absolutePath()).isWritable())
        return QStringLiteral("l'écriture y est interdite");
    switch (f.error()) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("l'écriture y est interdite");
    case QFileDevice::ResourceError:
    case QFileDevice::WriteError:
        return QStringLiteral("le disque est peut-être plein");
    default:
        return f.errorString();
    }
}

} // namespace

void enregistreFichier(const QString& chemin, const std::string& contenu)
{
    QSaveFile f(chemin);
    const auto taille = static_cast<qint64>(contenu.size());
    // Qt 6.4's commit() renames over the target even when its own last
    // write failed (a full disk leaves an empty file): flush and check first.
    if (!QFileInfo(chemin).isDir() && f.open(QIODevice::WriteOnly) && f.write(contenu.data(), taille) == taille &&
        f.flush() && f.error() == QFileDevice::NoError && f.commit())
        return;
    const QString pourquoi = raison(f, chemin);
    f.cancelWriting();
    throw std::runtime_error(QStringLiteral("Les comptages n'ont pas pu être enregistrés dans « %1 » : %2")
                                 .arg(QFileInfo(chemin).fileName(), pourquoi)
                                 .toStdString());
}
