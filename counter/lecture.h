#pragma once

#include "compteur.h"
#include "reference.h"
#include "tableau.h"

#include <cstddef>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading back counts the program wrote (tableau.h), from a file or the
// clipboard, to pool a class's groups.
//
// Accepted: the header numéro;désintégrations;durée (s);coefficient (ms);source
// with an optional column "son" (the click: "oui", "non", or empty when
// unknown; files written before it have none, and their clicks are
// unknown), then an optional column "groupe", cells separated by ';' or by tabs
// (the clipboard's form; the header says which), UTF-8 with or without a
// byte-order mark, CR LF or LF line ends, the last line with or without
// one. A cell may be quoted as a spreadsheet quotes it ("a;b", quotes
// doubled). Empty lines, and lines whose cells are all empty (a spreadsheet's
// blank rows), are skipped. Rows are taken in the file's order; their
// numbers must be whole numbers from 1 but need not follow one another (a
// row deleted in a spreadsheet leaves a gap).
//
// Each row is checked: désintégrations a whole number from 0 to the most a
// count can hold, one per millisecond (1000 D - 1 in D seconds); durée 1 to
// 10; coefficient 10 to 1000; source "gauss" or "exp" (sources.h).
//
// Anything else throws ErreurLecture and nothing is read: one French
// sentence naming the file and, where it lies on one, the line, e.g.
//   « classe-b.csv », ligne 7 : le nombre de désintégrations « 3,5 » n'est pas un nombre entier positif ou nul.
// (no-break spaces inside the guillemets and before the colon, thousands
// grouped by a narrow no-break space). The error keeps the sentence's
// parts, so that a window can say it in its own language.

// Limits against a file that is not what it claims: at most kComptagesMax
// counts in all (virtuel.h: 100 000, what one run of fast counts makes),
// and texts of at most kOctetsMax bytes, so that a caller reads at most
// kOctetsMax + 1 bytes of a file and hands them over: a longer text is
// refused without being read further.
inline constexpr std::size_t kOctetsMax = 32u * 1024u * 1024u;

// The parts of the reader's sentences, each %1, %2… standing for a value:
// the whole sentence for a file or for a line, the guillemets around a
// quoted value, the last link of a list, then each fault. kModelesLecture
// holds their French, in this order; a translation gives each in its
// language.
enum class ModeleLecture : std::size_t {
    Fichier, Ligne, Cite, Et,
    TropGros, Vide, PasTexte, PasUtf8, Utf16, PasComptages, Guillemets, UneCellule, Cellules, TropDeComptages,
    Numero, Desintegrations, Duree, Coefficient, TropDeDesintegrations, Source, Son, AucunComptage,
    // The same faults of the clipboard's text, which is no file.
    TropGrosCopie, VideCopie, PasTexteCopie, PasComptagesCopie, AucunComptageCopie,
    // A column of counts only.
    Decimale, ColonneDesintegrations,
};
inline constexpr const char* kModelesLecture[] = {
    "%1\u00A0: %2.",
    "%1, ligne %2\u00A0: %3.",
    "«\u00A0%1\u00A0»",
    " et ",
    "le fichier dépasse %1\u00A0Mio, ce n'est pas un fichier de comptages",
    "le fichier est vide",
    "ce n'est pas un fichier texte",
    "le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)",
    "le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l'enregistrer en UTF-8)",
    "ce n'est pas un fichier de comptages (la première ligne doit être %1)",
    "les guillemets de la ligne sont mal placés",
    "la ligne a %1 cellule au lieu de %2",
    "la ligne a %1 cellules au lieu de %2",
    "c'est plus de %1 comptages en tout, le programme n'en garde pas davantage",
    "le numéro %1 n'est pas un nombre entier strictement positif",
    "le nombre de désintégrations %1 n'est pas un nombre entier positif ou nul",
    "la durée %1 n'est pas un nombre entier de secondes de 1 à 10",
    "le coefficient %1 n'est pas un nombre entier de millisecondes de 10 à %2",
    "le nombre de désintégrations %1 dépasse les %2 possibles en %3\u00A0s",
    "la source %1 est inconnue (les sources sont %2)",
    "le son %1 doit être %2, %3 ou une cellule vide (on ne sait pas)",
    "le fichier ne contient aucun comptage",
    "le texte dépasse %1\u00A0Mio, ce ne sont pas des comptages",
    "il est vide",
    "ce n'est pas du texte",
    "ce ne sont pas des comptages (la première ligne doit porter les titres %1, séparés par des tabulations ou "
    "des points-virgules)",
    "il ne contient aucun comptage",
    "le comptage %1 est un nombre décimal (la virgule est la marque décimale), et un comptage est un nombre entier de "
    "désintégrations",
    "le comptage %1 n'est pas un nombre entier de désintégrations",
};
static_assert(std::size(kModelesLecture) == static_cast<std::size_t>(ModeleLecture::ColonneDesintegrations) + 1);

class ErreurLecture : public std::runtime_error {
public:
    // A value of a sentence: one text, or a list said "a, b et c"; quoted,
    // each between guillemets.
    struct Valeur {
        std::vector<std::string> textes;
        bool cite = false;
    };
    // A model's translation, given its French (one of kModelesLecture).
    using Traduction = std::function<std::string(const char* modele)>;

    // `ligne` 0 when the fault is the whole file's.
    ErreurLecture(std::string fichier, std::size_t ligne, ModeleLecture faute, std::vector<Valeur> valeurs = {});

    // The sentence, each model through `traduction`; what() is the French.
    std::string texte(const Traduction& traduction) const;

private:
    static std::string compose(const Traduction& traduction, const std::string& fichier, std::size_t ligne,
                               ModeleLecture faute, const std::vector<Valeur>& valeurs);

    std::string m_fichier;
    std::size_t m_ligne;
    ModeleLecture m_faute;
    std::vector<Valeur> m_valeurs;
};

struct TComptagesLus {
    std::vector<TCompteur::Mesure> mesures;
    // One per count: its "groupe" cell, or empty (no such column, or an
    // empty cell), for the caller to name after the file.
    std::vector<std::string> groupes;
    // One per count: its "son" cell, Inconnu without the column.
    std::vector<Clic> clics;
};

// `texte` is the file's bytes; `nom` is how the message names it (the file's
// name as the user sees it); `dejaLus` counts the counts already held, which
// count towards kComptagesMax.
// `copie`: the text is the clipboard's, and the sentences do not call it a
// file (the header is then named by its titles, the separator being
// invisible).
TComptagesLus litComptages(std::string_view texte, std::string_view nom, std::size_t dejaLus = 0, bool copie = false);

// A single column of counts, the file a student most often makes (typed
// by hand, or one column of a spreadsheet saved as CSV): an optional first
// line of any title that is not a number ("désintégrations", "N",
// "comptage"…), then one whole number a line. Cells may be quoted; a
// spreadsheet's empty columns after the counts (trailing ';', tabs, or
// commas) are ignored. A comma followed by digits is the French decimal
// mark: "12,5" is refused as not a whole count, and the sentence says so.
// The counts carry no settings: they take `reglage`, which the caller asks
// the user for. The same checks and errors as litComptages otherwise.
bool uneColonne(std::string_view texte);
TComptagesLus litColonne(std::string_view texte, std::string_view nom, const TReglage& reglage, std::size_t dejaLus = 0,
                         bool copie = false);
