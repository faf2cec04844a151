/*
 * Reduces a list of counts to a mean with its uncertainty, the settings they share, a verdict
 * against a reference value, and running figures. resultatComptages calls reglagesCommuns, whose
 * shared duration decides whether an activity is given; compareReference then works from that
 * result alone. convergence goes straight from the counts, and no state is kept between calls.
 */
#include "resultat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

std::optional<TReglage> TReglagesCommuns::tous() const
{
    if (!dureeS || !coeff || !source)
        return std::nullopt;
    return TReglage{*dureeS, *coeff, *source};
}

TReglagesCommuns reglagesCommuns(const std::vector<TCompteur::Mesure>& mesures)
{
    TReglagesCommuns r;
    if (mesures.empty())
        return r;
    r.dureeS = mesures.front().dureeS;
    r.coeff = mesures.front().coeffMs;
    r.source = mesures.front().source;
    // A field once reset stays empty, since only set fields are compared: durations 2, 5, 2 end
    // with none.
    for (const TCompteur::Mesure& m : mesures) {
        if (r.dureeS && *r.dureeS != m.dureeS)
            r.dureeS.reset();
        if (r.coeff && *r.coeff != m.coeffMs)
            r.coeff.reset();
        if (r.source && *r.source != m.source)
            r.source.reset();
    }
    return r;
}

TResultat resultatComptages(const std::vector<TCompteur::Mesure>& mesures)
{
    TResultat r;
    r.n = static_cast<std::int64_t>(mesures.size());
    if (r.n == 0)
        return r;
    std::int64_t somme = 0;
    for (const TCompteur::Mesure& m : mesures)
        somme += m.desintegrations;
    const double n = static_cast<double>(r.n);
    const double moyenne = static_cast<double>(somme) / n;
    // Squares about the mean, not a difference of large sums.
    double carres = 0;
    for (const TCompteur::Mesure& m : mesures) {
        const double e = m.desintegrations - moyenne;
        carres += e * e;
    }
    // The test on n avoids 0 / 0 for a single count. Counts 8, 10, 12 give carres = 8, s = 2 and u
    // = 2 / sqrt(3), about 1.155.
    r.s = r.n > 1 ? std::sqrt(carres / (n - 1)) : 0;
    const double u = r.s / std::sqrt(n);
    r.moyenne = {moyenne, u, arrondiMesure(moyenne, u)};
    r.incertitudeRelative = moyenne > 0 ? u / moyenne : 0;
    r.reglages = reglagesCommuns(mesures);
    if (r.reglages.dureeS) {
        const double d = *r.reglages.dureeS;
        r.activite = TGrandeur{moyenne / d, u / d, arrondiMesure(moyenne / d, u / d)};
    }
    return r;
}

std::optional<TComparaison> compareReference(const TResultat& r, double reference)
{
    // The negated test turns away a NaN u as well as 0, which would be a divisor below.
    if (!(r.moyenne.u > 0))
        return std::nullopt;
    TComparaison c;
    c.ecartNormalise = std::fabs(r.moyenne.valeur - reference) / r.moyenne.u;
    c.compatible = ecartCompatible(c.ecartNormalise);
    c.verdict = c.compatible ? kCompatible : kNonCompatible;
    return c;
}

std::vector<TPointConvergence> convergence(const std::vector<TCompteur::Mesure>& mesures)
{
    std::vector<TPointConvergence> points;
    points.reserve(mesures.size());
    // Welford's running mean and sum of squared deviations: no large sums
    // differenced, however many counts.
    double moyenne = 0, carres = 0;
    std::int64_t n = 0;
    for (const TCompteur::Mesure& m : mesures) {
        ++n;
        const double x = m.desintegrations;
        const double e = x - moyenne;
        moyenne += e / static_cast<double>(n);
        // Needs moyenne already updated, as e is the gap to the old mean: after 8, a count of 10
        // has e = 2, moves the mean to 9 and adds 2 * 1.
        carres += e * (x - moyenne);
        const double s = n > 1 ? std::sqrt(carres / static_cast<double>(n - 1)) : 0;
        points.push_back({n, moyenne, s, s / std::sqrt(static_cast<double>(n))});
    }
    return points;
}
