#pragma once

#include "compteur.h"

#include <string>
#include <vector>

// The counts as a table for a spreadsheet or a script: a header row
// (numéro, désintégrations, durée (s), coefficient (ms), source), then one
// row per count in the order made, numbered from 1, its source "gauss" or
// "exp" (the interval draws of TCompteur::Source); cells separated by
// `separateur` (';' for a file, a tab for the clipboard), rows ended by
// CR LF, UTF-8 without a byte-order mark. Every number is a plain integer,
// so no decimal separator can be misread, and no cell holds the separator.
std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, char separateur);

// The same with a sixth column, "groupe": groupes[i] (UTF-8) names where
// count i came from, one name per count (std::invalid_argument otherwise).
// In a name, control characters (line breaks, tabs) become spaces, and a
// name holding the separator or a double quote is written between double
// quotes with its quotes doubled, as a spreadsheet writes it; lecture.h
// reads it back as it was.
std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, const std::vector<std::string>& groupes,
                             char separateur);
