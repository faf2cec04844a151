#pragma once

#include "arrondi.h"
#include "compteur.h"
#include "reference.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The class's result as the lycée programme writes a measurement,
// m = x̄ ± u (rounded by arrondi.h), its comparison with the value the
// simulated source gives (reference.h), and the running figures for the
// convergence plot.

// A measured quantity: its value and standard uncertainty, unrounded, and
// both as written.
struct TGrandeur {
    double valeur = 0;
    double u = 0;
    TArrondi ecrit;
};

// What the counts share: each field is set when every count has that
// setting (none for no counts). The panel says which ones the histogram
// mixes; the reference value exists only for one whole setting.
struct TReglagesCommuns {
    std::optional<int> dureeS;
    std::optional<int> coeff;
    std::optional<TCompteur::Source> source;
    std::optional<TReglage> tous() const;
};
TReglagesCommuns reglagesCommuns(const std::vector<TCompteur::Mesure>& mesures);

struct TResultat {
    std::int64_t n = 0;     // counts; 0: nothing else is set
    double s = 0;           // experimental deviation (divides by N - 1); 0 for N = 1
    // Disintegrations per count: x̄ ± u, u = s / sqrt(N). For N = 1, u = 0:
    // no uncertainty can be stated, and no comparison is made.
    TGrandeur moyenne;
    double incertitudeRelative = 0; // u / x̄, unrounded; 0 when x̄ = 0 (every count 0, u = 0)
    TReglagesCommuns reglages;
    // In becquerels, x̄ / D ± u / D, written by the same rule: when every
    // count lasted the same D seconds.
    std::optional<TGrandeur> activite;
};
TResultat resultatComptages(const std::vector<TCompteur::Mesure>& mesures);

// The normalised gap to a reference value, z = |x̄ - m_ref| / u on the
// unrounded values, and the verdict: compatible when z, written to two
// decimals, is kEcartCompatible at most (ecartCompatible).
inline constexpr std::string_view kCompatible = "compatible avec la valeur de référence";
inline constexpr std::string_view kNonCompatible = "non compatible avec la valeur de référence";
struct TComparaison {
    double ecartNormalise = 0;
    bool compatible = false;
    std::string_view verdict; // kCompatible or kNonCompatible
};
// Nothing when u = 0 (fewer than two counts, or all alike): no gap can be
// measured in units of u.
std::optional<TComparaison> compareReference(const TResultat& r, double reference);

// The running figures of the counts taken in order: point i holds those of
// the first i + 1 counts (s and u are 0 at N = 1), for the plot of the
// running mean with its ±u band, and of s, against N.
struct TPointConvergence {
    std::int64_t n = 0;
    double moyenne = 0;
    double s = 0;
    double u = 0;
};
std::vector<TPointConvergence> convergence(const std::vector<TCompteur::Mesure>& mesures);
