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
#include "rapides.h"
#include "virtuel.h"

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
    r.son = chsound->isChecked();
    r.evenement.setOnTick([this] {
        if (m_rapides->son)
            m_rapides->horloge.elapse(kDureeClicMs); // the click's dead time, silent
        m_compteur->desintegration();
    });
    r.periode.setOnTick([this] {
        Rapides& r = *m_rapides;
        const TCompteur::Resultat fin = m_comptages->fincomptage();
        pic->addXY(fin.n, fin.frequence);
        if (++r.faits < r.total && !r.annule) {
            r.son = chsound->isChecked(); // "Son" ticked meanwhile counts from the next count
            m_comptages->comptage(durcompt->value(), scrollactiv->value());
        } else
            r.fini = true;
    });
    m_compteur->changeTimers(r.evenement, r.periode);
    for (QWidget* w : std::initializer_list<QWidget*>{comone, autocheck, durcompt, scrollactiv, comcalc, comprint})
        desactive(w);
    m_progression->setRange(0, n);
    m_progression->setValue(0);
    m_progression->show();
    m_annuler->show();
    afficheEtat();
    r.depuisAffichage.start();
    try {
        m_comptages->comptage(durcompt->value(), scrollactiv->value());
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
            Rapides& r = *m_rapides;
            // The clock is read every few hundred ticks: reading it costs as
            // much as a tick.
            while (!r.fini && tranche.elapsed() < kTrancheMs)
                for (int k = 0; k < 256 && !r.fini; ++k)
                    if (!r.horloge.step())
                        r.fini = true;
        } catch (...) {
            finRapides();
            throw;
        }
    });
    if (!m_rapides)
        return;
    if (m_rapides->fini) {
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
    m_compteur->changeTimers(*m_env.timer1, *m_env.timer2);
    m_rapides.reset();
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
                                       QStringLiteral("Nombre de comptages (de 1 à 100 000) :"), 500, 1, kComptagesMax, 100,
                                       &ok);
    return ok ? n : 0;
}
