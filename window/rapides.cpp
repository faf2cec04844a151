// Fast counts: hundreds of counts in seconds, made by the window's own
// counter on virtual time. The counter is driven by manual timers for the
// run and given back its real ones after; the histogram, the chart and the
// sequence of counts are the window's. The work is cut into slices of a few
// milliseconds so that the window stays responsive, and what it shows is
// brought up to date at most at the screen's rate.
#include "form1.h"

#include "chart.h"
#include "comptages.h"
#include "label.h"
#include "nombres.h"
#include "rapides.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>

namespace {
constexpr qint64 kTrancheMs = 8;     // of work between two turns of the event loop
constexpr qint64 kAffichageMs = 16;  // at most one update of the labels and chart per frame
} // namespace

void TForm1::comptagesRapides(int n)
{
    if (m_rapides || m_env.timer2->enabled() || n < 1)
        return;
    m_rapides = std::make_unique<Rapides>();
    Rapides& r = *m_rapides;
    r.total = n;
    const auto reglages = [this] {
        return ReglagesComptage{durcompt->value(), scrollactiv->value(), m_compteur->source(), chsound->isChecked()};
    };
    r.virtuel.emplace(
        *m_compteur, *m_env.timer1, *m_env.timer2,
        [this, reglages]() -> std::optional<ReglagesComptage> {
            Rapides& r = *m_rapides;
            const TCompteur::Resultat fin = m_comptages->fincomptage();
            pic->addXY(fin.n, fin.frequence);
            if (++r.faits < r.total && !r.annule)
                return reglages();
            return std::nullopt;
        },
        [this](int dureeS, int coeff) { m_comptages->comptage(dureeS, coeff); });
    for (QWidget* w : std::initializer_list<QWidget*>{comone, autocheck, durcompt, scrollactiv, comcalc, comprint})
        desactive(w);
    m_progression->setRange(0, n);
    m_progression->setValue(0);
    m_progression->show();
    m_annuler->show();
    afficheEtat();
    r.depuisAffichage.start();
    try {
        r.virtuel->demarre(reglages());
    } catch (...) {
        finRapides();
        throw;
    }
    QTimer::singleShot(0, this, &TForm1::trancheRapides);
}

void TForm1::trancheRapides()
{
    if (!m_rapides)
        return;
    garde([this] {
        try {
            QElapsedTimer tranche;
            tranche.start();
            // The clock is read every few hundred ticks: reading it costs as
            // much as a tick.
            while (m_rapides->virtuel->avance(256) && tranche.elapsed() < kTrancheMs) {
            }
        } catch (...) {
            finRapides();
            throw;
        }
    });
    if (!m_rapides)
        return;
    if (m_rapides->virtuel->fini()) {
        finRapides();
        return;
    }
    if (m_rapides->depuisAffichage.elapsed() >= kAffichageMs) {
        afficheRapides();
        m_rapides->depuisAffichage.restart();
    }
    QTimer::singleShot(0, this, &TForm1::trancheRapides);
}

void TForm1::afficheRapides()
{
    Label1->display(QString::number(m_compteur->nbdesint()) + QStringLiteral(" Désintégrations"));
    Label2->display(QString::number(m_compteur->nbmesures()) + QStringLiteral(" mesures"));
    m_progression->setValue(m_rapides->faits);
    afficheEtat();
}

void TForm1::annuleRapides()
{
    if (m_rapides)
        m_rapides->annule = true; // the running count ends, then the run
}

void TForm1::finRapides()
{
    afficheRapides();
    m_rapides.reset(); // the counter gets its real timers back

    m_progression->hide();
    m_annuler->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{comone, autocheck, durcompt, scrollactiv, comcalc, comprint})
        active(w);
    afficheEtat();
}

int TForm1::demandeNombreRapides()
{
    // A hook that answers -1 leaves the question to the system's dialog.
    if (m_env.demandeNombre) {
        const int n = m_env.demandeNombre();
        if (n >= 0)
            return n;
    }
    bool ok = false;
    const int n = QInputDialog::getInt(this, QStringLiteral("Comptages rapides"),
                                       QStringLiteral("Nombre de comptages (de 1 à %1) :").arg(TNombres().entier(kComptagesMax)),
                                       500, 1, kComptagesMax, 100,
                                       &ok);
    return ok ? n : 0;
}
