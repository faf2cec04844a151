#include "raison.h"

#include <cerrno>
#include <cstring>

const char* raisonConnue(int e) noexcept
{
    for (const RaisonSysteme& r : kRaisonsSysteme)
        if (r.erreur == e)
            return r.texte;
    return nullptr;
}

std::string raisonSysteme(int e)
{
    if (const char* t = raisonConnue(e))
        return t;
    std::string r = kRaisonInconnue;
    const auto remplace = [&r](const char* cle, const std::string& valeur) {
        r.replace(r.find(cle), 2, valeur);
    };
    remplace("%1", std::to_string(e));
    remplace("%2", std::strerror(e));
    return r;
}
