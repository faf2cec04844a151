#include "tableau.h"

#include "sources.h"

#include <charconv>
#include <stdexcept>

namespace {

void cellule(std::string& t, const std::string& nom, char separateur)
{
    std::string c;
    c.reserve(nom.size());
    for (char ch : nom) {
        const auto o = static_cast<unsigned char>(ch);
        c += o < 0x20 || o == 0x7F ? ' ' : ch;
    }
    if (c.find(separateur) == std::string::npos && c.find('"') == std::string::npos) {
        t += c;
        return;
    }
    t += '"';
    for (char ch : c) {
        if (ch == '"')
            t += '"';
        t += ch;
    }
    t += '"';
}

std::string table(const std::vector<TCompteur::Mesure>& mesures, const std::vector<Clic>& clics,
                  const std::vector<std::string>* groupes, char separateur)
{
    if (clics.size() != mesures.size())
        throw std::invalid_argument("tableauComptages: one click state per count");
    std::string t;
    t.reserve(64 + mesures.size() * 24);
    for (const char* titre : {"numéro", "désintégrations", "durée (s)", "coefficient (ms)", "source", "son"}) {
        if (!t.empty())
            t += separateur;
        t += titre;
    }
    if (groupes) {
        t += separateur;
        t += "groupe";
    }
    t += "\r\n";
    char nombre[16];
    const auto entier = [&](unsigned long v, char fin) {
        t.append(nombre, std::to_chars(nombre, nombre + sizeof nombre, v).ptr);
        t += fin;
    };
    unsigned long numero = 0;
    for (const TCompteur::Mesure& m : mesures) {
        entier(numero + 1, separateur);
        entier(m.desintegrations, separateur);
        entier(m.dureeS, separateur);
        entier(m.coeffMs, separateur);
        t += description(m.source).nom;
        t += separateur;
        t += celluleClic(clics[numero]);
        if (groupes) {
            t += separateur;
            cellule(t, (*groupes)[numero], separateur);
        }
        t += "\r\n";
        ++numero;
    }
    return t;
}

} // namespace

std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, const std::vector<Clic>& clics,
                             char separateur)
{
    return table(mesures, clics, nullptr, separateur);
}

std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, const std::vector<Clic>& clics,
                             const std::vector<std::string>& groupes, char separateur)
{
    if (groupes.size() != mesures.size())
        throw std::invalid_argument("tableauComptages: one group name per count");
    return table(mesures, clics, &groupes, separateur);
}

std::string_view celluleClic(Clic c) noexcept
{
    switch (c) {
    case Clic::Actif:
        return "oui";
    case Clic::Coupe:
        return "non";
    case Clic::Inconnu:
        break;
    }
    return "";
}

std::optional<Clic> clicDeCellule(std::string_view cellule) noexcept
{
    for (Clic c : {Clic::Actif, Clic::Coupe, Clic::Inconnu})
        if (cellule == celluleClic(c))
            return c;
    return std::nullopt;
}
