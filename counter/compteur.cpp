#include "compteur.h"

#include "generateur.h"
#include "timer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

TCompteur::TCompteur(Timer& evenement, Timer& periode, SeedClock seed)
    : m_evenement(&evenement), m_periode(&periode), m_seed(std::move(seed))
{
}

void TCompteur::reset()
{
    m_histo.assign(kCellules, 0);
}

int TCompteur::comptage(int dureeS, int coeff)
{
    m_nbdesint = 0;
    ++m_nbmesures;
    m_durms = dureeS * 1000;
    m_dureeComptageS = dureeS;
    m_sourceComptage = m_source;
    m_coeffactiv = coeff;
    m_generateur = Lcg(m_seed());
    m_evenement->setInterval(intervalle());
    m_periode->setInterval(static_cast<std::uint32_t>(m_durms));
    m_periode->setEnabled(true);
    m_evenement->setEnabled(true);
    return m_nbmesures;
}

bool TCompteur::enCours() const noexcept
{
    return m_evenement->enabled() && m_periode->enabled();
}

int TCompteur::desintegration()
{
    ++m_nbdesint;
    m_evenement->setInterval(intervalle());
    return m_nbdesint;
}

TCompteur::Resultat TCompteur::fincomptage()
{
    m_evenement->setEnabled(false);
    m_periode->setEnabled(false);
    const int n = m_nbdesint;
    if (static_cast<std::size_t>(n) >= m_histo.size())
        m_histo.resize(static_cast<std::size_t>(n) + 1, 0);
    m_mesures.push_back({static_cast<std::uint16_t>(std::min<std::int32_t>(m_nbdesint, 65535)),
                         static_cast<std::uint16_t>(m_coeffactiv), static_cast<std::uint8_t>(m_dureeComptageS),
                         m_sourceComptage});
    return {n, ++m_histo[static_cast<std::size_t>(n)]};
}

void TCompteur::effacetout()
{
    m_nbdesint = 0;
    m_nbmesures = 0;
    m_histo.assign(kCellules, 0);
    m_mesures.clear();
}

void TCompteur::restaure(Sauvegarde s)
{
    m_histo = std::move(s.histo);
    m_mesures = std::move(s.mesures);
    m_nbmesures = s.nbmesures;
}

void TCompteur::changeDuree(int dureeS)
{
    m_durms = dureeS * 1000;
}

std::uint32_t TCompteur::intervalle()
{
    // x / 2^32 is exact in a double, and so in the long double the draws take.
    const auto uniforme = [this] { return static_cast<long double>(m_generateur.uniform()); };
    if (m_sourceComptage == Source::Exponentielle) {
        // 1 - U lies in (0, 1]: the logarithm is finite.
        const long double g = -m_coeffactiv * std::log(1 - uniforme());
        const std::int64_t arrondi = std::llrint(g); // nearest, ties to even
        return arrondi < 1 ? 1u : static_cast<std::uint32_t>(arrondi);
    }
    // Polar method, evaluated in the order the draw is defined so that a
    // given seed always yields the same interval. s is never 0: u1 = 0 needs
    // the seed 2^31, whose successor is not 2^31 again.
    long double u1 = 0;
    long double s = 0;
    do {
        u1 = 2 * uniforme() - 1;
        const long double u2 = 2 * uniforme() - 1;
        s = u1 * u1 + u2 * u2;
    } while (s >= 1);
    const long double g =
        ((std::sqrt((std::log(s) * -2) / s) * u1) * (m_coeffactiv / 2)) + m_coeffactiv;
    const std::int64_t arrondi = std::llrint(g); // nearest, ties to even
    const std::uint64_t pli = static_cast<std::uint64_t>(std::llabs(arrondi)) + 1;
    return static_cast<std::uint32_t>(pli);
}
