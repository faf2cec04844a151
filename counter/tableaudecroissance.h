#pragma once

#include "ajustement.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A decay series as a table for a spreadsheet or a script, in the counts'
// conventions (tableau.h): a header row, one row per interval, the settings
// in columns, cells separated by `separateur`, rows ended by CR LF, UTF-8.
// Columns: série ("décroissance", or "bruit de fond" for the series with
// the source removed), intervalle (from 1), début (s), durée (s), coups,
// demi-vie (s) ("inconnue" while it is hidden), activité initiale (1/s),
// bruit de fond (1/s), temps mort (µs), graine (the series' base). Numbers
// that are not whole are written with a decimal point, in their shortest
// exact form.
struct SerieExportee {
    std::string_view serie;
    ReglagesDecroissance reglages;
    bool demiVieCachee = false;
    std::uint32_t graine = 0;
    std::vector<TIntervalle> intervalles;
};
std::string tableauDecroissance(const std::vector<SerieExportee>& series, char separateur);

inline constexpr std::string_view kSerieDecroissance = "décroissance";
inline constexpr std::string_view kSerieBruitDeFond = "bruit de fond";

// A fit as a table of one row under its header, in the same conventions:
// demi-vie (s), u demi-vie (s), activité initiale (1/s), u activité
// initiale (1/s), bruit de fond (1/s), u bruit de fond (1/s), khi2, degrés
// de liberté, temps mort (µs).
std::string tableauAjustement(const TAjustement& a, char separateur);
