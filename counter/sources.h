#pragma once

#include "compteur.h"

#include <string_view>

// The interval sources, one entry each: what the menu says, the name in
// the CSV and on the command line, and the help's words. A new source is
// one more entry here and its draw in TCompteur.
struct DescriptionSource {
    TCompteur::Source source;
    std::string_view nom;   // CSV and --source
    std::string_view menu;  // Comptage ▸ Source
    std::string_view etat;  // the status bar
    std::string_view aide;  // --help
};

inline constexpr DescriptionSource kSources[] = {
    {TCompteur::Source::Gauss, "gauss", "Intervalles gaussiens (réglage d'origine)", "Intervalles gaussiens",
     "intervalles gaussiens, réglage d'origine, par défaut"},
    {TCompteur::Source::Exponentielle, "exp", "Intervalles exponentiels (comme une vraie source)",
     "Intervalles exponentiels", "intervalles exponentiels, comme une vraie source"},
};

constexpr const DescriptionSource& description(TCompteur::Source s)
{
    for (const DescriptionSource& d : kSources)
        if (d.source == s)
            return d;
    return kSources[0];
}

// The source of that CSV or command-line name, or null.
constexpr const DescriptionSource* sourceNommee(std::string_view nom)
{
    for (const DescriptionSource& d : kSources)
        if (d.nom == nom)
            return &d;
    return nullptr;
}
