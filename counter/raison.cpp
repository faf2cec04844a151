#include "raison.h"

#include <cerrno>
#include <cstring>

std::string raisonSysteme(int e)
{
    switch (e) {
    case ENOSPC:
        return "le disque est plein";
    case EDQUOT:
        return "le quota du disque est atteint";
    case EFBIG:
        return "le fichier serait trop gros";
    case EACCES:
    case EPERM:
        return "l'écriture y est interdite";
    case EROFS:
        return "le disque est en lecture seule";
    case EISDIR:
        return "c'est un dossier";
    case ENOENT:
    case ENOTDIR:
        return "le dossier n'existe pas";
    case EPIPE:
        return "la sortie a été fermée par le programme qui la lisait";
    case EBADF:
        return "la sortie est fermée";
    case EIO:
        return "erreur d'entrée-sortie du disque";
    case ENAMETOOLONG:
        return "le nom est trop long";
    default:
        return std::string("erreur système ") + std::to_string(e) + " (" + std::strerror(e) + ")";
    }
}
