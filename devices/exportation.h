#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// The file rule shared by the counts' writer and the PDF printer: a link is
// followed to its target (a dangling one too: the file is made there,
// beside it), and only a regular file is ever replaced. `refus` says why
// not, in French (a folder, a FIFO, a device), and is empty when the file
// may be written.
struct CibleEcriture {
    QString chemin; // the file to replace, links resolved
    QString refus;
};
CibleEcriture cibleEcriture(const QString& chemin);
// Why an existing file must not be replaced: no one may write it (no write
// bit), this user may not, or its disk is read-only; empty when it may.
QString refusEcriture(const QString& chemin);

// Why a system call failed (raison.h), in the program's language.
QString texteRaison(int e);

// The same rule for reading: why `chemin` must not be opened (it does not
// exist, it is a folder, a FIFO or a device: opening a FIFO waits for a
// writer, for ever), empty when it is a regular file.
QString refusLecture(const QString& chemin);
// The first `maximum` bytes of the regular file `chemin`: checked before it
// is opened, opened so that nothing can wait for a partner, and checked
// again once open. Throws std::runtime_error with a French message naming
// the file and the reason.
QByteArray litFichier(const QString& chemin, qint64 maximum);

// Writes `contenu` to `chemin` whole or not at all: into a temporary file
// beside it, renamed over it once every byte is on the disk. Throws
// std::runtime_error with a French message naming the file and the real
// reason (no space left, a read-only file, no right to write there, a
// folder or special file of that name, …) and leaves the target as it was.
void enregistreFichier(const QString& chemin, const std::string& contenu);

// The answer to "save before quitting?": the window's counts and the decay
// laboratory's series ask it alike.
enum class ChoixQuitter { Enregistrer, SansEnregistrer, Annuler };
