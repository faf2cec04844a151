#include "lecture.h"

#include "sources.h"
#include "virtuel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

constexpr std::string_view kInsecable = "\u00A0";
constexpr std::string_view kFine = "\u202F"; // between groups of thousands
constexpr std::array<std::string_view, 5> kTitres = {"numéro", "désintégrations", "durée (s)", "coefficient (ms)",
                                                      "source"};
constexpr std::string_view kTitreGroupe = "groupe";
constexpr std::size_t kCelluleMontree = 40; // characters of a bad cell quoted in a message

std::string entre(std::string_view t)
{
    return std::string("«").append(kInsecable).append(t).append(kInsecable).append("»");
}

std::string nombre(std::uint64_t v)
{
    const std::string chiffres = std::to_string(v);
    if (chiffres.size() <= 3)
        return chiffres;
    std::string g;
    const std::size_t tete = chiffres.size() % 3;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (i + 3 - tete) % 3 == 0)
            g += kFine;
        g += chiffres[i];
    }
    return g;
}

// A cell as a message quotes it: at most kCelluleMontree characters.
std::string montre(std::string_view cellule)
{
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < cellule.size(); ++i) {
        if ((static_cast<unsigned char>(cellule[i]) & 0xC0) != 0x80 && ++caracteres > kCelluleMontree)
            return entre(std::string(cellule.substr(0, i)) + "…");
    }
    return entre(cellule);
}

[[noreturn]] void echecFichier(std::string_view nom, std::string_view quoi)
{
    throw ErreurLecture(entre(nom).append(kInsecable).append(": ").append(quoi).append("."));
}

[[noreturn]] void echec(std::string_view nom, std::size_t ligne, std::string_view quoi)
{
    throw ErreurLecture(
        entre(nom).append(", ligne ").append(nombre(ligne)).append(kInsecable).append(": ").append(quoi).append("."));
}

std::size_t ligneDe(std::string_view texte, std::size_t octet)
{
    return 1 + static_cast<std::size_t>(std::count(texte.begin(), texte.begin() + static_cast<std::ptrdiff_t>(octet), '\n'));
}

// The offset of the first control byte a text never holds (all but tab,
// line feed and carriage return), or npos.
std::size_t controle(std::string_view t)
{
    for (std::size_t i = 0; i < t.size(); ++i) {
        const auto c = static_cast<unsigned char>(t[i]);
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F)
            return i;
    }
    return std::string_view::npos;
}

// The offset of the first byte that is not well-formed UTF-8, or npos.
std::size_t horsUtf8(std::string_view t)
{
    const auto octet = [&](std::size_t i) { return i < t.size() ? static_cast<unsigned char>(t[i]) : 0u; };
    const auto suite = [&](std::size_t i, unsigned bas = 0x80, unsigned haut = 0xBF) {
        return octet(i) >= bas && octet(i) <= haut;
    };
    for (std::size_t i = 0; i < t.size();) {
        const unsigned c = octet(i);
        std::size_t n = 0;
        if (c < 0x80)
            n = 1;
        else if (c >= 0xC2 && c <= 0xDF && suite(i + 1))
            n = 2;
        else if (c == 0xE0 && suite(i + 1, 0xA0) && suite(i + 2))
            n = 3;
        else if (((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) && suite(i + 1) && suite(i + 2))
            n = 3;
        else if (c == 0xED && suite(i + 1, 0x80, 0x9F) && suite(i + 2))
            n = 3;
        else if (c == 0xF0 && suite(i + 1, 0x90) && suite(i + 2) && suite(i + 3))
            n = 4;
        else if (c >= 0xF1 && c <= 0xF3 && suite(i + 1) && suite(i + 2) && suite(i + 3))
            n = 4;
        else if (c == 0xF4 && suite(i + 1, 0x80, 0x8F) && suite(i + 2) && suite(i + 3))
            n = 4;
        if (n == 0)
            return i;
        i += n;
    }
    return std::string_view::npos;
}

// Splits a line into its cells, unquoting quoted ones; false when the
// quotes are misplaced (one left open, or text after a closing one).
bool decoupe(std::string_view ligne, char separateur, std::vector<std::string>& cellules)
{
    cellules.clear();
    std::size_t i = 0;
    while (true) {
        if (i < ligne.size() && ligne[i] == '"') {
            std::string c;
            std::size_t j = i + 1;
            while (true) {
                if (j >= ligne.size())
                    return false;
                if (ligne[j] == '"') {
                    if (j + 1 < ligne.size() && ligne[j + 1] == '"') {
                        c += '"';
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                c += ligne[j++];
            }
            if (j < ligne.size() && ligne[j] != separateur)
                return false;
            cellules.push_back(std::move(c));
            if (j >= ligne.size())
                return true;
            i = j + 1;
        } else {
            const std::size_t fin = ligne.find(separateur, i);
            cellules.emplace_back(ligne.substr(i, fin == std::string_view::npos ? std::string_view::npos : fin - i));
            if (fin == std::string_view::npos)
                return true;
            i = fin + 1;
        }
    }
}

// A whole number written with ASCII digits only; values past 2^64 - 1 read
// as the largest.
bool entier(std::string_view cellule, std::uint64_t& v)
{
    if (cellule.empty() || !std::all_of(cellule.begin(), cellule.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    if (std::from_chars(cellule.data(), cellule.data() + cellule.size(), v).ec != std::errc())
        v = std::numeric_limits<std::uint64_t>::max();
    return true;
}

// "« gauss » et « exp »", from the table of sources.
std::string nomsDesSources()
{
    std::string t;
    const std::size_t n = std::size(kSources);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0)
            t += i + 1 == n ? " et " : ", ";
        t += entre(kSources[i].nom);
    }
    return t;
}

std::string enTete()
{
    std::string t;
    for (std::string_view titre : kTitres) {
        if (!t.empty())
            t += ';';
        t += titre;
    }
    return t;
}

// The header's columns (5 or 6 with "groupe"), or 0 when it is not ours.
std::size_t colonnes(const std::vector<std::string>& cellules)
{
    if (cellules.size() < kTitres.size() || cellules.size() > kTitres.size() + 1)
        return 0;
    if (!std::equal(kTitres.begin(), kTitres.end(), cellules.begin()))
        return 0;
    if (cellules.size() > kTitres.size() && cellules.back() != kTitreGroupe)
        return 0;
    return cellules.size();
}

} // namespace

TComptagesLus litComptages(std::string_view texte, std::string_view nom, std::size_t dejaLus)
{
    if (texte.size() > kOctetsMax)
        echecFichier(nom, "le fichier dépasse " + nombre(kOctetsMax / (1024 * 1024)) + std::string(kInsecable) +
                              "Mio, ce n'est pas un fichier de comptages");
    if (texte.substr(0, 3) == "\xEF\xBB\xBF")
        texte.remove_prefix(3);
    if (std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
        echecFichier(nom, "le fichier est vide");
    if (const std::size_t i = controle(texte); i != std::string_view::npos)
        echec(nom, ligneDe(texte, i), "ce n'est pas un fichier texte");
    if (const std::size_t i = horsUtf8(texte); i != std::string_view::npos)
        echec(nom, ligneDe(texte, i), "le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)");

    TComptagesLus lus;
    std::vector<std::string> cellules;
    char separateur = ';';
    std::size_t attendues = 0;
    std::size_t numeroLigne = 0;
    for (std::size_t debut = 0; debut <= texte.size();) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        ++numeroLigne;

        if (numeroLigne == 1) {
            for (char s : {';', '\t'}) {
                if (decoupe(ligne, s, cellules) && (attendues = colonnes(cellules)) != 0) {
                    separateur = s;
                    break;
                }
            }
            if (attendues == 0)
                echec(nom, 1, "ce n'est pas un fichier de comptages (la première ligne doit être " + entre(enTete()) + ")");
            continue;
        }
        if (ligne.empty())
            continue;
        if (!decoupe(ligne, separateur, cellules))
            echec(nom, numeroLigne, "les guillemets de la ligne sont mal placés");
        if (std::all_of(cellules.begin(), cellules.end(), [](const std::string& c) { return c.empty(); }))
            continue;
        if (cellules.size() != attendues)
            echec(nom, numeroLigne,
                  "la ligne a " + nombre(cellules.size()) + (cellules.size() == 1 ? " cellule" : " cellules") +
                      " au lieu de " + nombre(attendues));
        if (dejaLus + lus.mesures.size() >= kComptagesMax)
            echec(nom, numeroLigne,
                  "c'est plus de " + nombre(kComptagesMax) + " comptages en tout, le programme n'en garde pas davantage");

        std::uint64_t numero = 0, desintegrations = 0, duree = 0, coeff = 0;
        if (!entier(cellules[0], numero) || numero == 0)
            echec(nom, numeroLigne, "le numéro " + montre(cellules[0]) + " n'est pas un nombre entier strictement positif");
        if (!entier(cellules[1], desintegrations))
            echec(nom, numeroLigne,
                  "le nombre de désintégrations " + montre(cellules[1]) + " n'est pas un nombre entier positif ou nul");
        if (!entier(cellules[2], duree) || duree < 1 || duree > 10)
            echec(nom, numeroLigne, "la durée " + montre(cellules[2]) + " n'est pas un nombre entier de secondes de 1 à 10");
        if (!entier(cellules[3], coeff) || coeff < 10 || coeff > 1000)
            echec(nom, numeroLigne,
                  "le coefficient " + montre(cellules[3]) + " n'est pas un nombre entier de millisecondes de 10 à " +
                      nombre(1000));
        // One disintegration a millisecond at most, the first due at 1 ms and the last before the end.
        if (const std::uint64_t plus = 1000 * duree - 1; desintegrations > plus)
            echec(nom, numeroLigne,
                  "le nombre de désintégrations " + montre(cellules[1]) + " dépasse les " + nombre(plus) +
                      " possibles en " + std::to_string(duree) + std::string(kInsecable) + "s");
        const DescriptionSource* source = sourceNommee(cellules[4]);
        if (!source)
            echec(nom, numeroLigne, "la source " + montre(cellules[4]) + " est inconnue (les sources sont " + nomsDesSources() + ")");

        lus.mesures.push_back({static_cast<std::uint16_t>(desintegrations), static_cast<std::uint16_t>(coeff),
                               static_cast<std::uint8_t>(duree), source->source});
        lus.groupes.push_back(attendues > kTitres.size() ? std::move(cellules[5]) : std::string());
    }
    if (lus.mesures.empty())
        echecFichier(nom, "le fichier ne contient aucun comptage");
    return lus;
}
