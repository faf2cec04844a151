#pragma once

#include "reference.h"
#include "resultat.h"

#include <optional>
#include <string>
#include <vector>

// The class's groups compared, as a teacher asks "which group is off, and
// is it chance?": each group's result, its gap to the reference value (or,
// without one, to the other groups pooled), and whether the groups' means
// agree with one another.

// One group (the counts of one file, in the order they were added).
struct TGroupe {
    std::string nom;
    TResultat resultat;
    // Made at another setting than the main one, or at several: listed, not
    // pooled with the others, not compared.
    bool aPart = false;
    // z, unrounded: |x̄_g - m_ref| / u_g against the reference value, else
    // |x̄_g - x̄_autres| / sqrt(u_g² + u_autres²) against the other groups
    // of the main setting pooled. None for a group of one count (no u), or
    // when there is nothing to compare with.
    std::optional<double> ecart;
    bool contreReference = false;
};

struct TGroupes {
    std::vector<TGroupe> groupes;
    // The setting most counts were made at (the first to appear among
    // equals), and the groups made at it pooled: the class's result.
    std::optional<TReglage> reglage;
    TResultat ensemble;
    // The means of the main setting's groups with u > 0 against their
    // weighted mean (weights 1 / u_g²): chi-squared with groups - 1 degrees
    // of freedom, and the chance of one at least as large if every group
    // measured the same value. Applicable with two such groups or more.
    bool khi2Applicable = false;
    double moyennePonderee = 0;
    double khi2 = 0;
    int degres = 0;
    double p = 1;
};

// `groupes` holds one name per count (mesures[i] is of groupes[i]); a
// group is every count of that name. `reference`: the simulated source's
// value at the main setting, when the counts' click allows one.
TGroupes compareGroupes(const std::vector<TCompteur::Mesure>& mesures, const std::vector<std::string>& groupes,
                        std::optional<double> reference);

// A gap's place, in words as in the table: within 2, above 2, above 3.
enum class Ecartement { Dans, AuDelaDe2, AuDelaDe3 };
Ecartement ecartement(double z);
