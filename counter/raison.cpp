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
