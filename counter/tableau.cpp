#include "tableau.h"

#include "sources.h"

#include <charconv>

std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, char separateur)
{
    std::string t;
    t.reserve(64 + mesures.size() * 20);
    for (const char* titre : {"numéro", "désintégrations", "durée (s)", "coefficient (ms)", "source"}) {
        if (!t.empty())
            t += separateur;
        t += titre;
    }
    t += "\r\n";
    char nombre[16];
    const auto cellule = [&](unsigned long v, char fin) {
        t.append(nombre, std::to_chars(nombre, nombre + sizeof nombre, v).ptr);
        t += fin;
    };
    unsigned long numero = 0;
    for (const TCompteur::Mesure& m : mesures) {
        cellule(++numero, separateur);
        cellule(m.desintegrations, separateur);
        cellule(m.dureeS, separateur);
        cellule(m.coeffMs, separateur);
        t += description(m.source).nom;
        t += "\r\n";
    }
    return t;
}
