#pragma once

#include "compteur.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Whether a count was made with the click: its 10 ms after each
// disintegration lower what a count holds at short intervals, so a count's
// expected value depends on it. Counts read from a file that does not say
// are Inconnu.
enum class Clic : std::int8_t { Coupe, Actif, Inconnu };

// The counts as a table for a spreadsheet or a script: a header row
// (numéro, désintégrations, durée (s), coefficient (ms), source, son), then
// one row per count in the order made, numbered from 1, its source "gauss"
// or "exp" (the interval draws of TCompteur::Source), its click "oui",
// "non" or empty when unknown (clics[i], one per count); cells separated by
// `separateur` (';' for a file, a tab for the clipboard), rows ended by
// CR LF, UTF-8 without a byte-order mark. Every number is a plain integer,
// so no decimal separator can be misread, and no cell holds the separator.
std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, const std::vector<Clic>& clics,
                             char separateur);

// The same with a seventh column, "groupe": groupes[i] (UTF-8) names where
// count i came from, one name per count (std::invalid_argument otherwise, as
// for the clicks).
// In a name, control characters (line breaks, tabs) become spaces, and a
// name holding the separator or a double quote is written between double
// quotes with its quotes doubled, as a spreadsheet writes it; lecture.h
// reads it back as it was.
std::string tableauComptages(const std::vector<TCompteur::Mesure>& mesures, const std::vector<Clic>& clics,
                             const std::vector<std::string>& groupes, char separateur);

// The cell of a click, and back: "oui", "non", "" (unknown); nothing for
// any other text.
std::string_view celluleClic(Clic c) noexcept;
std::optional<Clic> clicDeCellule(std::string_view cellule) noexcept;
