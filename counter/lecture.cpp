#include "lecture.h"

#include "sources.h"
#include "virtuel.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

constexpr std::string_view kFine = "\u202F"; // between groups of thousands
constexpr std::array<std::string_view, 5> kTitres = {"numéro", "désintégrations", "durée (s)", "coefficient (ms)",
                                                      "source"};
constexpr std::string_view kTitreSon = "son";
constexpr std::string_view kTitreGroupe = "groupe";
constexpr std::size_t kCelluleMontree = 40; // characters of a bad cell quoted in a message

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

using Valeur = ErreurLecture::Valeur;

Valeur brut(std::string t) { return {{std::move(t)}, false}; }

// A cell as a message quotes it: at most kCelluleMontree characters.
Valeur cellule(std::string_view c)
{
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < c.size(); ++i) {
        if ((static_cast<unsigned char>(c[i]) & 0xC0) != 0x80 && ++caracteres > kCelluleMontree)
            return {{std::string(c.substr(0, i)) + "…"}, true};
    }
    return {{std::string(c)}, true};
}

// `modele` with each %1…%9 replaced by its value, in one pass: a value's
// own "%2" stays as it is.
std::string remplit(std::string_view modele, const std::vector<std::string>& valeurs)
{
    std::string r;
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' && modele[i + 1] <= '9' &&
            static_cast<std::size_t>(modele[i + 1] - '1') < valeurs.size()) {
            r += valeurs[static_cast<std::size_t>(modele[i + 1] - '1')];
            ++i;
        } else {
            r += modele[i];
        }
    }
    return r;
}

[[noreturn]] void echec(std::string_view nom, std::size_t ligne, ModeleLecture faute, std::vector<Valeur> valeurs = {})
{
    throw ErreurLecture(std::string(nom), ligne, faute, std::move(valeurs));
}

// A fault of the whole file, on no line of it.
[[noreturn]] void echecFichier(std::string_view nom, ModeleLecture faute, std::vector<Valeur> valeurs = {})
{
    echec(nom, 0, faute, std::move(valeurs));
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

// « gauss » et « exp », from the table of sources.
Valeur nomsDesSources()
{
    Valeur v{{}, true};
    for (const DescriptionSource& d : kSources)
        v.textes.emplace_back(d.nom);
    return v;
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

// The header's columns: the five titles, then "son" and "groupe", each
// optional, in that order.
struct Colonnes {
    std::size_t nombre = 0; // 0: not our header
    std::size_t son = 0;    // its index, 0 when absent
    std::size_t groupe = 0;
};
Colonnes colonnes(const std::vector<std::string>& cellules)
{
    if (cellules.size() < kTitres.size() || !std::equal(kTitres.begin(), kTitres.end(), cellules.begin()))
        return {};
    Colonnes c;
    std::size_t k = kTitres.size();
    if (k < cellules.size() && cellules[k] == kTitreSon)
        c.son = k++;
    if (k < cellules.size() && cellules[k] == kTitreGroupe)
        c.groupe = k++;
    if (k != cellules.size())
        return {};
    c.nombre = k;
    return c;
}

// Text saved as UTF-16 by an editor or a spreadsheet: its byte-order mark,
// or, in its first 64 bytes, zeros at nearly every even place or nearly
// every odd one, and text at nearly all the others (a file of zeros is no
// text of either kind).
bool utf16(std::string_view t)
{
    if (t.substr(0, 2) == "\xFF\xFE" || t.substr(0, 2) == "\xFE\xFF")
        return true;
    const std::string_view debut = t.substr(0, std::min<std::size_t>(t.size(), 64));
    if (debut.size() < 4)
        return false;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < debut.size(); ++i)
        zeros[i % 2] += debut[i] == '\0';
    const std::size_t moitie = debut.size() / 2;
    return (zeros[0] + 1 >= moitie && zeros[1] <= 1) || (zeros[1] + 1 >= moitie && zeros[0] <= 1);
}

} // namespace

namespace {
// What every text must be before its lines are read: not too long, not
// empty, UTF-8 text. Returns it without its byte-order mark.
std::string_view verifieTexte(std::string_view texte, std::string_view nom, bool copie)
{
    if (texte.size() > kOctetsMax)
        echecFichier(nom, copie ? ModeleLecture::TropGrosCopie : ModeleLecture::TropGros, {brut(nombre(kOctetsMax / (1024 * 1024)))});
    if (texte.substr(0, 3) == "\xEF\xBB\xBF")
        texte.remove_prefix(3);
    if (std::all_of(texte.begin(), texte.end(), [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }))
        echecFichier(nom, copie ? ModeleLecture::VideCopie : ModeleLecture::Vide);
    if (utf16(texte))
        echecFichier(nom, ModeleLecture::Utf16);
    if (const std::size_t i = controle(texte); i != std::string_view::npos)
        echec(nom, ligneDe(texte, i), copie ? ModeleLecture::PasTexteCopie : ModeleLecture::PasTexte);
    if (const std::size_t i = horsUtf8(texte); i != std::string_view::npos)
        echec(nom, ligneDe(texte, i), ModeleLecture::PasUtf8);
    return texte;
}

// The lines of a text, each without its line end, with their numbers from 1.
template <class F> void parLigne(std::string_view texte, F&& f)
{
    std::size_t numero = 0;
    for (std::size_t debut = 0; debut <= texte.size();) {
        const std::size_t fin = std::min(texte.find('\n', debut), texte.size());
        std::string_view ligne = texte.substr(debut, fin - debut);
        debut = fin + 1;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        f(ligne, ++numero);
    }
}

std::string_view sansEspaces(std::string_view c)
{
    while (!c.empty() && (c.front() == ' ' || c.front() == '\t'))
        c.remove_prefix(1);
    while (!c.empty() && (c.back() == ' ' || c.back() == '\t'))
        c.remove_suffix(1);
    return c;
}

// The column's separator: ';' or a tab when the text has one, else a comma
// (then only a spreadsheet's trailing empty columns: a comma before digits
// is a decimal mark).
char separateurColonne(std::string_view texte)
{
    if (texte.find(';') != std::string_view::npos)
        return ';';
    if (texte.find('\t') != std::string_view::npos)
        return '\t';
    return ',';
}

// The line's one cell when every other is empty; false otherwise (or when
// its quotes are misplaced).
bool celluleSeule(std::string_view ligne, char separateur, std::vector<std::string>& cellules, std::string& seule)
{
    if (!decoupe(ligne, separateur, cellules))
        return false;
    seule.clear();
    bool vue = false;
    for (std::size_t k = 0; k < cellules.size(); ++k) {
        const std::string_view c = sansEspaces(cellules[k]);
        if (c.empty())
            continue;
        if (vue || k > 0)
            return false; // a second column, or the counts not in the first
        vue = true;
        seule = std::string(c);
    }
    return true;
}
} // namespace

bool uneColonne(std::string_view texte)
{
    if (texte.substr(0, 3) == "\xEF\xBB\xBF")
        texte.remove_prefix(3);
    // Not text, or too long: litComptages says so, without a question first.
    if (texte.size() > kOctetsMax || utf16(texte) || controle(texte) != std::string_view::npos ||
        horsUtf8(texte) != std::string_view::npos)
        return false;
    const char separateur = separateurColonne(texte);
    std::vector<std::string> cellules;
    std::string seule;
    bool une = true, donnees = false;
    std::size_t lignes = 0;
    parLigne(texte, [&](std::string_view ligne, std::size_t) {
        if (!une || sansEspaces(ligne).empty())
            return;
        ++lignes;
        // "12,5" in a comma-free-of-';' text is a decimal, still one column.
        if (separateur == ',' && !celluleSeule(ligne, ',', cellules, seule)) {
            std::uint64_t v = 0;
            const std::string_view l = sansEspaces(ligne);
            const std::size_t virgule = l.find(',');
            une = virgule != std::string_view::npos && entier(l.substr(0, virgule), v) &&
                  entier(sansEspaces(l.substr(virgule + 1)), v);
        } else if (separateur != ',') {
            une = celluleSeule(ligne, separateur, cellules, seule);
        }
        // Data: a line after the title, or a first line that is a count.
        std::uint64_t v = 0;
        donnees = donnees || (une && (lignes > 1 || entier(seule, v)));
    });
    return une && donnees;
}

TComptagesLus litColonne(std::string_view texte, std::string_view nom, const TReglage& reglage, std::size_t dejaLus,
                         bool copie)
{
    texte = verifieTexte(texte, nom, copie);
    const char separateur = separateurColonne(texte);
    TComptagesLus lus;
    std::vector<std::string> cellules;
    std::string seule;
    bool premiere = true;
    parLigne(texte, [&](std::string_view ligne, std::size_t numero) {
        if (sansEspaces(ligne).empty())
            return;
        const bool entete = premiere;
        premiere = false;
        if (separateur == ',' && !celluleSeule(ligne, ',', cellules, seule))
            echec(nom, numero, ModeleLecture::Decimale, {cellule(sansEspaces(ligne))}); // "12,5"
        if (separateur != ',' && !celluleSeule(ligne, separateur, cellules, seule))
            echec(nom, numero, ModeleLecture::Guillemets);
        if (seule.empty())
            return; // a spreadsheet's blank row
        std::uint64_t v = 0;
        if (!entier(seule, v)) {
            if (entete)
                return; // the column's title
            const bool decimale = seule.find(',') != std::string::npos || seule.find('.') != std::string::npos;
            echec(nom, numero, decimale ? ModeleLecture::Decimale : ModeleLecture::ColonneDesintegrations, {cellule(seule)});
        }
        if (dejaLus + lus.mesures.size() >= kComptagesMax)
            echec(nom, numero, ModeleLecture::TropDeComptages, {brut(nombre(kComptagesMax))});
        if (const std::uint64_t plus = 1000 * std::uint64_t(reglage.dureeS) - 1; v > plus)
            echec(nom, numero, ModeleLecture::TropDeDesintegrations,
                  {cellule(seule), brut(nombre(plus)), brut(std::to_string(reglage.dureeS))});
        lus.mesures.push_back({static_cast<std::uint16_t>(v), static_cast<std::uint16_t>(reglage.coeff),
                               static_cast<std::uint8_t>(reglage.dureeS), reglage.source});
        lus.clics.push_back(Clic::Inconnu);
        lus.groupes.emplace_back();
    });
    if (lus.mesures.empty())
        echecFichier(nom, copie ? ModeleLecture::AucunComptageCopie : ModeleLecture::AucunComptage);
    return lus;
}

TComptagesLus litComptages(std::string_view texte, std::string_view nom, std::size_t dejaLus, bool copie)
{
    texte = verifieTexte(texte, nom, copie);

    TComptagesLus lus;
    std::vector<std::string> cellules;
    char separateur = ';';
    Colonnes entete;
    std::size_t attendues = 0;
    parLigne(texte, [&](std::string_view ligne, std::size_t numeroLigne) {
        if (numeroLigne == 1) {
            for (char s : {';', '\t'}) {
                if (decoupe(ligne, s, cellules) && (attendues = (entete = colonnes(cellules)).nombre) != 0) {
                    separateur = s;
                    break;
                }
            }
            if (attendues == 0)
                echec(nom, 1, copie ? ModeleLecture::PasComptagesCopie : ModeleLecture::PasComptages,
                      {copie ? Valeur{{kTitres.begin(), kTitres.end()}, true} : Valeur{{enTete()}, true}});
            return;
        }
        if (ligne.empty())
            return;
        if (!decoupe(ligne, separateur, cellules))
            echec(nom, numeroLigne, ModeleLecture::Guillemets);
        if (std::all_of(cellules.begin(), cellules.end(), [](const std::string& c) { return c.empty(); }))
            return;
        if (cellules.size() != attendues)
            echec(nom, numeroLigne, cellules.size() == 1 ? ModeleLecture::UneCellule : ModeleLecture::Cellules,
                  {brut(nombre(cellules.size())), brut(nombre(attendues))});
        if (dejaLus + lus.mesures.size() >= kComptagesMax)
            echec(nom, numeroLigne, ModeleLecture::TropDeComptages, {brut(nombre(kComptagesMax))});

        std::uint64_t numero = 0, desintegrations = 0, duree = 0, coeff = 0;
        if (!entier(cellules[0], numero) || numero == 0)
            echec(nom, numeroLigne, ModeleLecture::Numero, {cellule(cellules[0])});
        if (!entier(cellules[1], desintegrations))
            echec(nom, numeroLigne, ModeleLecture::Desintegrations, {cellule(cellules[1])});
        if (!entier(cellules[2], duree) || duree < 1 || duree > 10)
            echec(nom, numeroLigne, ModeleLecture::Duree, {cellule(cellules[2])});
        if (!entier(cellules[3], coeff) || coeff < 10 || coeff > 1000)
            echec(nom, numeroLigne, ModeleLecture::Coefficient, {cellule(cellules[3]), brut(nombre(1000))});
        // One disintegration a millisecond at most, the first due at 1 ms and the last before the end.
        if (const std::uint64_t plus = 1000 * duree - 1; desintegrations > plus)
            echec(nom, numeroLigne, ModeleLecture::TropDeDesintegrations,
                  {cellule(cellules[1]), brut(nombre(plus)), brut(std::to_string(duree))});
        const DescriptionSource* source = sourceNommee(cellules[4]);
        if (!source)
            echec(nom, numeroLigne, ModeleLecture::Source, {cellule(cellules[4]), nomsDesSources()});

        std::optional<Clic> clic = Clic::Inconnu;
        if (entete.son && !(clic = clicDeCellule(cellules[entete.son])))
            echec(nom, numeroLigne, ModeleLecture::Son,
                  {cellule(cellules[entete.son]), Valeur{{std::string(celluleClic(Clic::Actif))}, true},
                   Valeur{{std::string(celluleClic(Clic::Coupe))}, true}});

        lus.mesures.push_back({static_cast<std::uint16_t>(desintegrations), static_cast<std::uint16_t>(coeff),
                               static_cast<std::uint8_t>(duree), source->source});
        lus.clics.push_back(*clic);
        lus.groupes.push_back(entete.groupe ? std::move(cellules[entete.groupe]) : std::string());
    });
    if (lus.mesures.empty())
        echecFichier(nom, copie ? ModeleLecture::AucunComptageCopie : ModeleLecture::AucunComptage);
    return lus;
}

namespace {
std::string modele(const ErreurLecture::Traduction& traduction, ModeleLecture m)
{
    return traduction(kModelesLecture[static_cast<std::size_t>(m)]);
}
} // namespace

ErreurLecture::ErreurLecture(std::string fichier, std::size_t ligne, ModeleLecture faute, std::vector<Valeur> valeurs)
    : std::runtime_error(compose([](const char* m) { return std::string(m); }, fichier, ligne, faute, valeurs)),
      m_fichier(std::move(fichier)), m_ligne(ligne), m_faute(faute), m_valeurs(std::move(valeurs))
{
}

std::string ErreurLecture::texte(const Traduction& traduction) const
{
    return compose(traduction, m_fichier, m_ligne, m_faute, m_valeurs);
}

std::string ErreurLecture::compose(const Traduction& traduction, const std::string& fichier, std::size_t ligne,
                                   ModeleLecture faute, const std::vector<Valeur>& valeurs)
{
    const auto cite = [&](const std::string& t) { return remplit(modele(traduction, ModeleLecture::Cite), {t}); };
    const auto dit = [&](const Valeur& v) {
        std::string r;
        for (std::size_t i = 0; i < v.textes.size(); ++i) {
            if (i > 0)
                r += i + 1 == v.textes.size() ? modele(traduction, ModeleLecture::Et) : std::string(", ");
            r += v.cite ? cite(v.textes[i]) : v.textes[i];
        }
        return r;
    };
    std::vector<std::string> dites;
    for (const Valeur& v : valeurs)
        dites.push_back(dit(v));
    const std::string detail = remplit(modele(traduction, faute), dites);
    if (ligne == 0)
        return remplit(modele(traduction, ModeleLecture::Fichier), {cite(fichier), detail});
    return remplit(modele(traduction, ModeleLecture::Ligne), {cite(fichier), nombre(ligne), detail});
}
