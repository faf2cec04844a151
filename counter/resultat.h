#pragma once

#include "compteur.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The class's result as the lycée programme writes a measurement,
// m = x̄ ± u, its comparison with the value the simulated source gives, and
// the running figures for the convergence plot.

// A value and its standard uncertainty as they are written.
//  - u keeps two significant figures when its first three (as its shortest
//    decimal form writes them, not rounded) are 100 to 354, one when they
//    are 355 to 999: 0,0347 -> 0,035; 0,354 -> 0,35; 0,355 -> 0,4;
//    0,95 -> 1; 0,0999 -> 0,1; 470 -> 500.
//  - The value is rounded at the same decimal place: 9,4562 ± 0,035 -> 9,456.
//  - Rounding is half up (away from zero), on the decimal digits of each
//    number's shortest form, as a student rounds what the screen shows:
//    2,345 -> 2,35 although the double nearest 2,345 lies below it.
//  - u = 0 (identical counts): the value as it is, with the decimals of its
//    shortest form (none for a whole number).
struct TArrondi {
    double valeur = 0;      // the value rounded at `decimales`
    double incertitude = 0; // u rounded
    // Digits after the decimal point. Negative: the value is rounded to
    // tens (-1), hundreds (-2)...: u = 470 writes 500 and x̄ = 1234,5 writes 1200.
    int decimales = 0;
};
// `incertitude` >= 0 and finite.
TArrondi arrondiMesure(double valeur, double incertitude);

// A measured quantity: its value and standard uncertainty, unrounded, and
// both as written.
struct TGrandeur {
    double valeur = 0;
    double u = 0;
    TArrondi ecrit;
};

// The settings of a count that a file records (the click is not among them).
struct TReglage {
    int dureeS = 2; // 1 to 10
    int coeff = 200; // 10 to 1000 ms
    TCompteur::Source source = TCompteur::Source::Gauss;
    friend bool operator==(const TReglage&, const TReglage&) = default;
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
// unrounded values, and the verdict: compatible when z <= 2, the threshold
// of the lycée's "Mesure et incertitudes" (about 95 % of honest
// measurements lie within 2 u of the true value).
inline constexpr double kEcartCompatible = 2;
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

// What the simulated source gives at a setting, exactly: the expected
// number of disintegrations per count and their variance (the activity is
// moyenne / dureeS).
//
// Method. Intervals are independent whole numbers k >= 1 of ms with the law
// of TCompteur::intervalle() (ties of the rounding have probability 0):
//   exp:   P(1) = 1 - e^(-3/(2c)), P(k) = e^(-(k - 1/2)/c) - e^(-(k + 1/2)/c)
//   gauss: r = round(c + (c/2) Z), k = |r| + 1: P(k) = P(r = k - 1) + P(r = 1 - k)
// A count starts at 0 with its first interval armed: disintegration j is
// due at X1 + ... + Xj, and counted when due before T = 1000 D ms (at a tie
// the end tick, armed first, fires first). The expected count is the sum
// over t < T of the renewal density u(t) = sum_k P(k) u(t - k), u(0) = 1,
// and E[N(N - 1)/2] the sum over s < t < T of u(s) u(t - s).
// With the click (`son`), each disintegration holds the next for
// kDureeClicMs, so a new interval runs from the click's end; an interval
// equal to the last one leaves the timer on its own grid, and one under
// 10 ms then fires late, at the click's end, though it is due (and counted)
// on the grid. The density of disintegrations then follows the interval in
// force: a Markov renewal, computed over time with each interval's own
// recursion folded into one kernel, exactly.
// Exact to double precision (the laws are cut where less than 1e-20 of
// their mass is left), the variance to about 1e-10 (it is E[N^2] - E[N]^2).
// Cost: up to about 2 (1000 D)^2 operations at the longest intervals
// (0.13 s at 10 s and 1000 ms with the click, 25 ms without); compute it
// once per setting.
struct TReference {
    double moyenne = 0;
    double variance = 0;
};
// A setting out of its ranges is a caller's error: std::invalid_argument.
TReference valeurReference(const TReglage& reglage, bool son);

// P(k) of the interval draw at coefficient `coeff`, for k = 0 .. kmax (P(0) = 0).
std::vector<double> loiIntervalle(TCompteur::Source source, int coeff, int kmax);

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
