#pragma once

#include "virtuel.h"

#include <QElapsedTimer>
#include <QObject>

#include <functional>
#include <optional>

class TComptages;

// Fast counts: hundreds of counts in seconds, made by the window's own
// counter on virtual time. The counter is driven by manual timers for the
// run and given back its real ones after; the histogram and the sequence of
// counts are the window's, through its owner of the counts. The work is cut
// into slices of a few milliseconds so that the window stays responsive, and
// what it shows is brought up to date at most at the screen's rate.
class TRapides : public QObject {
    Q_OBJECT
public:
    // `reglages` gives the settings of each count as the window shows them
    // when it starts; `enregistre` shows a count just recorded (the chart's
    // bar).
    TRapides(TComptages& comptages, TCompteur& compteur, Timer& evenement, Timer& periode,
             std::function<ReglagesComptage()> reglages,
             QObject* parent = nullptr);
    ~TRapides() override;

    // `n` counts, into the same histogram; nothing while a run or a count
    // is on (`libre` false) or for n < 1. A TimerError ends the run.
    void lance(int n, bool libre);
    // Escape: the running count ends, then the run.
    void annule() noexcept { m_annule = true; }
    bool enCours() const noexcept { return m_virtuel.has_value(); }
    int faits() const noexcept { return m_faits; }
    int total() const noexcept { return m_total; }

signals:
    void commence(int total);
    // At most once a frame, and once more at the end.
    void progresse(int faits, int total);
    void termine();
    // A count of the run failed (a TimerError): the run is over.
    void erreur(const QString& message);

private:
    void tranche();
    void fin();

    TComptages& m_comptages;
    TCompteur& m_compteur;
    Timer& m_evenement;
    Timer& m_periode;
    std::function<ReglagesComptage()> m_reglages;
    std::optional<TVirtuel> m_virtuel;
    int m_total = 0;
    int m_faits = 0;
    bool m_annule = false;
    QElapsedTimer m_depuisAffichage; // since what the window shows was last brought up to date
};
