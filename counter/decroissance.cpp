#include "decroissance.h"

#include "generateur.h"
#include "graine.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool dans(double x, double bas, double haut)
{
    return x >= bas && x <= haut; // false for NaN
}

// Copies to `sortie`, in order, those of the n instants a non-paralysable
// dead time records: a is lost when a < seuil, seuil being r + tau for the
// last recorded r. Returns how many are kept; `seuil` carries over to the
// next call. Without a branch: at a high rate about half the counts are
// lost, and a branch on each would be mispredicted. The one chain of
// dependent steps, compare then select, stays in a vector register where
// there is one.
std::size_t appliqueTempsMort(const double* instants, std::size_t n, double* sortie, double tau, double& seuil)
{
    std::size_t gardes = 0;
#if defined(__SSE2__)
    __m128d s = _mm_set_sd(seuil);
    const __m128d t = _mm_set_sd(tau);
    for (std::size_t k = 0; k < n; ++k) {
        const __m128d a = _mm_set_sd(instants[k]);
        const __m128d garde = _mm_cmpge_sd(a, s); // all ones when kept
        sortie[gardes] = instants[k];
        gardes += static_cast<std::size_t>(_mm_movemask_pd(garde) & 1);
        s = _mm_or_pd(_mm_and_pd(garde, _mm_add_sd(a, t)), _mm_andnot_pd(garde, s));
    }
    seuil = _mm_cvtsd_f64(s);
#else
    std::uint64_t s = std::bit_cast<std::uint64_t>(seuil);
    for (std::size_t k = 0; k < n; ++k) {
        const double a = instants[k];
        const bool garde = !(a < std::bit_cast<double>(s));
        sortie[gardes] = a;
        gardes += garde;
        const std::uint64_t masque = -static_cast<std::uint64_t>(garde);
        s = (std::bit_cast<std::uint64_t>(a + tau) & masque) | (s & ~masque);
    }
    seuil = std::bit_cast<double>(s);
#endif
    return gardes;
}

} // namespace

void valide(const ReglagesDecroissance& r)
{
    if (!dans(r.demiVieS, kDemiVieMinS, kDemiVieMaxS))
        throw ReglageInvalide(kMessageDemiVie);
    if (!activiteValide(r.activite))
        throw ReglageInvalide(kMessageActivite);
    if (!dans(r.bruitDeFond, 0, kBruitDeFondMax))
        throw ReglageInvalide(kMessageBruitDeFond);
    if (!dans(r.intervalleS, kIntervalleMinS, kIntervalleMaxS))
        throw ReglageInvalide(kMessageIntervalle);
    if (r.intervalles < 1 || r.intervalles > kIntervallesMax)
        throw ReglageInvalide(kMessageIntervalles);
    if (!dans(r.tempsMortUs, 0, kTempsMortMaxUs))
        throw ReglageInvalide(kMessageTempsMort);
}

int intervallesPourDuree(double dureeS, double intervalleS)
{
    const double q = dureeS / intervalleS;
    if (!(q > 1))
        return 1;
    const double entier = std::round(q);
    const double n = std::fabs(q - entier) <= 1e-9 * entier ? entier : std::ceil(q);
    return n >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(n);
}

double constanteRadioactive(double demiVieS)
{
    return std::numbers::ln2 / demiVieS;
}

std::int64_t noyauxInitiaux(const ReglagesDecroissance& r)
{
    return static_cast<std::int64_t>(std::floor(r.activite / constanteRadioactive(r.demiVieS) + 0.5));
}

double demiVieInconnue(std::uint32_t base)
{
    Lcg g(graineComptage(base, 0));
    return 20.0 * std::pow(30.0, g.uniform());
}

TDecroissance::TDecroissance(const ReglagesDecroissance& r, std::uint32_t base, bool instants)
    : m_reglages(r), m_base(base), m_lambda(constanteRadioactive(r.demiVieS)), m_tau(r.tempsMortUs / 1e6),
      m_restants(0), m_instants(instants)
{
    valide(r);
    m_restants = noyauxInitiaux(r);
    // Room for the first interval's draws, 5 standard deviations over their
    // mean, so that the buffers grow rarely after it.
    const double moyenne = static_cast<double>(m_restants) * -std::expm1(-m_lambda * r.intervalleS);
    m_source.reserve(static_cast<std::size_t>(moyenne + 5 * std::sqrt(moyenne)) + 16);
    const double bruit = r.bruitDeFond * r.intervalleS;
    m_bruit.reserve(static_cast<std::size_t>(bruit + 5 * std::sqrt(bruit)) + 16);
}

std::optional<TIntervalle> TDecroissance::suivant()
{
    if (fini())
        return std::nullopt;
    ++m_faits;
    const double dt = m_reglages.intervalleS;
    TIntervalle i;
    i.debut = static_cast<double>(m_faits - 1) * dt;
    Lcg g(graineComptage(m_base, static_cast<std::uint32_t>(m_faits)));

    m_bruit.clear();
    double t = 0;
    if (const double b = m_reglages.bruitDeFond; b > 0) {
        for (;;) {
            t += -std::log(1.0 - g.uniform()) / b;
            if (!(t < dt))
                break;
            m_bruit.push_back(i.debut + t);
        }
    }
    m_source.clear();
    t = 0;
    for (std::int64_t n = m_restants; n > 0; --n) {
        t += -std::log(1.0 - g.uniform()) / (static_cast<double>(n) * m_lambda);
        if (!(t < dt))
            break;
        m_source.push_back(i.debut + t);
    }
    i.desintegrations = static_cast<std::int64_t>(m_source.size());
    i.bruit = static_cast<std::int64_t>(m_bruit.size());
    m_restants -= i.desintegrations;
    i.restants = m_restants;

    // Without a dead time nor instants to hand on, nothing is lost: no merge.
    if (!m_instants && !(m_tau > 0)) {
        i.coups = i.desintegrations + i.bruit;
        return i;
    }
    // Merged into a buffer the series keeps, so that an interval handed on
    // without its instants costs no allocation.
    m_enregistres.resize(m_source.size() + m_bruit.size());
    if (m_tau > 0) {
        // In a pass of its own, away from the draws (every value kept across
        // the logarithm's call would go through memory), merging as it goes:
        // the source's runs between two background counts are filtered whole.
        double* const sortie = m_enregistres.data();
        std::size_t gardes = 0;
        const double* s = m_source.data();
        const double* const finSource = s + m_source.size();
        for (const double& b : m_bruit) {
            const double* const avant = std::upper_bound(s, finSource, b);
            gardes += appliqueTempsMort(s, static_cast<std::size_t>(avant - s), sortie + gardes, m_tau, m_seuil);
            gardes += appliqueTempsMort(&b, 1, sortie + gardes, m_tau, m_seuil);
            s = avant;
        }
        gardes += appliqueTempsMort(s, static_cast<std::size_t>(finSource - s), sortie + gardes, m_tau, m_seuil);
        m_enregistres.resize(gardes);
        i.perdus = i.desintegrations + i.bruit - static_cast<std::int64_t>(gardes);
    } else {
        std::merge(m_source.begin(), m_source.end(), m_bruit.begin(), m_bruit.end(), m_enregistres.begin());
    }
    i.coups = static_cast<std::int64_t>(m_enregistres.size());
    if (m_instants)
        i.instants = m_enregistres;
    return i;
}

std::vector<TIntervalle> serieDecroissance(const ReglagesDecroissance& r, std::uint32_t base)
{
    TDecroissance d(r, base, false);
    std::vector<TIntervalle> serie;
    serie.reserve(static_cast<std::size_t>(r.intervalles));
    while (auto i = d.suivant())
        serie.push_back(std::move(*i));
    return serie;
}

std::vector<std::int64_t> coupsEnregistres(const std::vector<TIntervalle>& serie)
{
    std::vector<std::int64_t> c;
    c.reserve(serie.size());
    for (const TIntervalle& i : serie)
        c.push_back(i.coups);
    return c;
}

double coupsAttendus(double demiVieS, double activite, double bruitDeFond, double debut, double dureeS,
                     double tempsMortUs)
{
    const double lambda = constanteRadioactive(demiVieS);
    const double tau = tempsMortUs / 1e6;
    if (!(tau > 0)) // expm1 keeps the difference exact when λΔt is small (a 24 h half-life).
        return bruitDeFond * dureeS - activite / lambda * std::exp(-lambda * debut) * std::expm1(-lambda * dureeS);
    const double c = 1 + tau * bruitDeFond;
    const auto l = [&](double t) { return std::log1p(tau * activite * std::exp(-lambda * t) / c); };
    return bruitDeFond * dureeS / c + (l(debut) - l(debut + dureeS)) / (c * lambda * tau);
}
