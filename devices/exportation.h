#pragma once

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

// Writes `contenu` to `chemin` whole or not at all: into a temporary file
// beside it, renamed over it once every byte is on the disk. Throws
// std::runtime_error with a French message naming the file and the real
// reason (no space left, a read-only file, no right to write there, a
// folder or special file of that name, …) and leaves the target as it was.
void enregistreFichier(const QString& chemin, const std::string& contenu);

// The answer to "save before quitting?": the window's counts and the decay
// laboratory's series ask it alike.
enum class ChoixQuitter { Enregistrer, SansEnregistrer, Annuler };
