#pragma once

#include "compteur.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Reading back counts the program wrote (tableau.h), from a file or the
// clipboard, to pool a class's groups.
//
// Accepted: the header numéro;désintégrations;durée (s);coefficient (ms);source
// with an optional sixth column "groupe", cells separated by ';' or by tabs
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
// grouped by a narrow no-break space).

// Limits against a file that is not what it claims: at most kComptagesMax
// counts in all (virtuel.h: 100 000, what one run of fast counts makes),
// and texts of at most kOctetsMax bytes, so that a caller reads at most
// kOctetsMax + 1 bytes of a file and hands them over: a longer text is
// refused without being read further.
inline constexpr std::size_t kOctetsMax = 32u * 1024u * 1024u;

class ErreurLecture : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct TComptagesLus {
    std::vector<TCompteur::Mesure> mesures;
    // One per count: its "groupe" cell, or empty (no such column, or an
    // empty cell), for the caller to name after the file.
    std::vector<std::string> groupes;
};

// `texte` is the file's bytes; `nom` is how the message names it (the file's
// name as the user sees it); `dejaLus` counts the counts already held, which
// count towards kComptagesMax.
TComptagesLus litComptages(std::string_view texte, std::string_view nom, std::size_t dejaLus = 0);
