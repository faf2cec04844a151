#pragma once

#include <cerrno>
#include <string>

// Why a system call failed, in French, from its errno: the program's
// messages are French whatever the C library's locale says, and a window
// translates them (kRaisonsSysteme lists them for it).

struct RaisonSysteme {
    int erreur;
    const char* texte;
};
// The errors a file or an output meets, each with its sentence.
inline constexpr RaisonSysteme kRaisonsSysteme[] = {
    {ENOSPC, "le disque est plein"},
    {EDQUOT, "le quota du disque est atteint"},
    {EFBIG, "le fichier serait trop gros"},
    {EACCES, "l'écriture y est interdite"},
    {EPERM, "l'écriture y est interdite"},
    {EROFS, "le disque est en lecture seule"},
    {EISDIR, "c'est un dossier"},
    {ENOENT, "le dossier n'existe pas"},
    {ENOTDIR, "le dossier n'existe pas"},
    {EPIPE, "la sortie a été fermée par le programme qui la lisait"},
    {EBADF, "la sortie est fermée"},
    {EIO, "erreur d'entrée-sortie du disque"},
    {ENAMETOOLONG, "le nom est trop long"},
};
// The model of any other error: %1 its number, %2 the C library's words.
inline constexpr const char* kRaisonInconnue = "erreur système %1 (%2)";

// Its own sentence, or null for another error.
const char* raisonConnue(int e) noexcept;
