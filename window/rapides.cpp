#include "rapides.h"

#include "comptages.h"

#include <QTimer>

namespace {
constexpr qint64 kTrancheMs = 8;     // of work between two turns of the event loop
constexpr qint64 kAffichageMs = 16;  // at most one update of what the window shows per frame
} // namespace

TRapides::TRapides(TComptages& comptages, TCompteur& compteur, Timer& evenement, Timer& periode,
                   std::function<ReglagesComptage()> reglages, QObject* parent)
    : QObject(parent), m_comptages(comptages), m_compteur(compteur), m_evenement(evenement), m_periode(periode),
      m_reglages(std::move(reglages))
{
}

TRapides::~TRapides() = default;

void TRapides::lance(int n, bool libre)
{
    if (m_virtuel || !libre || n < 1)
        return;
    m_total = n;
    m_faits = 0;
    m_annule = false;
    m_virtuel.emplace(
        m_compteur, m_evenement, m_periode,
        [this]() -> std::optional<ReglagesComptage> {
            m_comptages.fincomptage(); // the chart, as every listener, is told by the owner
            if (++m_faits < m_total && !m_annule)
                return m_reglages();
            return std::nullopt;
        },
        [this](int dureeS, int coeff) { m_comptages.comptage(dureeS, coeff); });
    emit commence(n);
    m_depuisAffichage.start();
    try {
        m_virtuel->demarre(m_reglages());
    } catch (...) {
        fin();
        throw;
    }
    QTimer::singleShot(0, this, &TRapides::tranche);
}

void TRapides::tranche()
{
    if (!m_virtuel)
        return;
    try {
        QElapsedTimer tranche;
        tranche.start();
        // The clock is read every few hundred ticks: reading it costs as
        // much as a tick.
        while (m_virtuel->avance(256) && tranche.elapsed() < kTrancheMs) {
        }
    } catch (const std::exception& e) {
        fin();
        emit erreur(QString::fromUtf8(e.what()));
        return;
    }
    if (m_virtuel->fini()) {
        fin();
        return;
    }
    if (m_depuisAffichage.elapsed() >= kAffichageMs) {
        emit progresse(m_faits, m_total);
        m_depuisAffichage.restart();
    }
    QTimer::singleShot(0, this, &TRapides::tranche);
}

void TRapides::fin()
{
    emit progresse(m_faits, m_total);
    m_virtuel.reset(); // the counter gets its real timers back
    emit termine();
}
