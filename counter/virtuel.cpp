#include "virtuel.h"

#include "timer.h"

TVirtuel::TVirtuel(TCompteur& compteur, Timer& evenementReel, Timer& periodeReel, Fin fin, Debut debut)
    : m_compteur(compteur), m_evenementReel(evenementReel), m_periodeReel(periodeReel), m_fin(std::move(fin)),
      m_debut(debut ? std::move(debut) : Debut([this](int d, int c) { m_compteur.comptage(d, c); }))
{
    m_evenement.setOnTick([this] {
        if (m_son)
            m_horloge.elapse(kDureeClicMs); // the click's dead time, silent
        m_compteur.desintegration();
    });
    m_periode.setOnTick([this] {
        if (const auto suivant = m_fin())
            lance(*suivant);
        else
            m_fini = true;
    });
    m_compteur.switchTimers(m_evenement, m_periode);
}

TVirtuel::~TVirtuel()
{
    m_compteur.switchTimers(m_evenementReel, m_periodeReel);
}

void TVirtuel::lance(const ReglagesComptage& r)
{
    m_son = r.son; // "Son" ticked meanwhile counts from the next count
    m_compteur.setSource(r.source);
    try {
        m_debut(r.dureeS, r.coeff);
    } catch (...) {
        m_fini = true;
        throw;
    }
}

void TVirtuel::demarre(const ReglagesComptage& r)
{
    m_fini = false;
    lance(r);
}

bool TVirtuel::avance(int ticks)
{
    for (int k = 0; k < ticks && !m_fini; ++k)
        if (!m_horloge.step())
            m_fini = true;
    return !m_fini;
}

std::vector<TCompteur::Mesure> comptagesVirtuels(int n, const ReglagesComptage& reglages, SeedClock seed)
{
    if (n <= 0)
        return {};
    ManualClock aucune; // the counter's own timers, never run
    ManualTimer a(aucune), b(aucune);
    TCompteur compteur(a, b, std::move(seed));
    compteur.reset();
    int restants = n;
    TVirtuel v(compteur, a, b, [&]() -> std::optional<ReglagesComptage> {
        compteur.fincomptage();
        if (--restants > 0)
            return reglages;
        return std::nullopt;
    });
    v.demarre(reglages);
    while (v.avance(4096)) {
    }
    return compteur.mesures();
}
