#include "groupes.h"

#include <boost/math/distributions/chi_squared.hpp>

#include <algorithm>
#include <cmath>

namespace {

TReglage reglageDe(const TCompteur::Mesure& m)
{
    return {m.dureeS, m.coeffMs, m.source};
}

} // namespace

Ecartement ecartement(double z)
{
    // As written, to two decimals: the word never contradicts the figure.
    if (ecartCompatible(z))
        return Ecartement::Dans;
    return ecartArrondi(z) <= 300 ? Ecartement::AuDelaDe2 : Ecartement::AuDelaDe3;
}

TGroupes compareGroupes(const std::vector<TCompteur::Mesure>& mesures, const std::vector<std::string>& groupes,
                        std::optional<double> reference)
{
    TGroupes r;
    if (mesures.empty() || groupes.size() != mesures.size())
        return r;
    // The main setting: the one most counts share.
    std::vector<std::pair<TReglage, std::size_t>> comptes;
    for (const TCompteur::Mesure& m : mesures) {
        const TReglage g = reglageDe(m);
        auto it = std::find_if(comptes.begin(), comptes.end(), [&](const auto& c) { return c.first == g; });
        if (it == comptes.end())
            comptes.emplace_back(g, 1);
        else
            ++it->second;
    }
    const auto principal = std::max_element(comptes.begin(), comptes.end(),
                                            [](const auto& a, const auto& b) { return a.second < b.second; });
    r.reglage = principal->first;

    // The groups in the order they first appear, each with its counts.
    std::vector<std::vector<TCompteur::Mesure>> siennes;
    for (std::size_t i = 0; i < mesures.size(); ++i) {
        auto it = std::find_if(r.groupes.begin(), r.groupes.end(), [&](const TGroupe& g) { return g.nom == groupes[i]; });
        if (it == r.groupes.end()) {
            r.groupes.push_back({groupes[i], {}, false, std::nullopt, false});
            siennes.emplace_back();
            it = r.groupes.end() - 1;
        }
        siennes[static_cast<std::size_t>(it - r.groupes.begin())].push_back(mesures[i]);
    }
    std::vector<TCompteur::Mesure> pool;
    for (std::size_t k = 0; k < r.groupes.size(); ++k) {
        TGroupe& g = r.groupes[k];
        g.resultat = resultatComptages(siennes[k]);
        g.aPart = std::any_of(siennes[k].begin(), siennes[k].end(),
                              [&](const TCompteur::Mesure& m) { return !(reglageDe(m) == *r.reglage); });
        if (!g.aPart)
            pool.insert(pool.end(), siennes[k].begin(), siennes[k].end());
    }
    r.ensemble = resultatComptages(pool);
    // A group compared and weighed: at the main setting, with a u.
    const auto comparable = [](const TGroupe& g) { return !g.aPart && g.resultat.n >= 2 && g.resultat.moyenne.u > 0; };

    // Each group's gap.
    for (std::size_t k = 0; k < r.groupes.size(); ++k) {
        TGroupe& g = r.groupes[k];
        if (!comparable(g))
            continue;
        if (reference) {
            g.ecart = compareReference(g.resultat, *reference)->ecartNormalise;
            g.contreReference = true;
            continue;
        }
        std::vector<TCompteur::Mesure> autres;
        for (std::size_t j = 0; j < r.groupes.size(); ++j)
            if (j != k && !r.groupes[j].aPart)
                autres.insert(autres.end(), siennes[j].begin(), siennes[j].end());
        const TResultat a = resultatComptages(autres);
        if (a.n < 2 || !(a.moyenne.u > 0))
            continue;
        g.ecart = std::fabs(g.resultat.moyenne.valeur - a.moyenne.valeur) /
                  std::hypot(g.resultat.moyenne.u, a.moyenne.u);
    }

    // The groups' means against their weighted mean.
    double sw = 0, swx = 0;
    int k = 0;
    for (const TGroupe& g : r.groupes)
        if (comparable(g)) {
            const double w = 1 / (g.resultat.moyenne.u * g.resultat.moyenne.u);
            sw += w;
            swx += w * g.resultat.moyenne.valeur;
            ++k;
        }
    if (k >= 2) {
        r.khi2Applicable = true;
        r.moyennePonderee = swx / sw;
        for (const TGroupe& g : r.groupes)
            if (comparable(g)) {
                const double d = (g.resultat.moyenne.valeur - r.moyennePonderee) / g.resultat.moyenne.u;
                r.khi2 += d * d;
            }
        r.degres = k - 1;
        r.p = boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double>(r.degres), r.khi2));
    }
    return r;
}
