#pragma once

#include "compteur.h"
#include "manualclock.h"

#include <functional>
#include <optional>
#include <vector>

// The settings of a run of counts, as the window's bars and boxes give them.
struct ReglagesComptage {
    int dureeS = 2;   // 1 to 10
    int coeff = 200;  // 10 to 1000 ms
    TCompteur::Source source = TCompteur::Source::Gauss;
    bool son = false; // each disintegration followed by the click's dead time
};

// A counter driven on virtual time, wired as the window wires it with
// "Auto" checked, so that every tick comes exactly on time: the one stepper
// of fast counts in the window and of the command line. With `son`, each
// disintegration holds the next for kDureeClicMs, as the click does. The
// counter runs on this object's timers until it is destroyed, then gets
// back the ones it had.
class TVirtuel {
public:
    // How the owner ends a count and starts the next: `fin` ends it (calls
    // fincomptage(), through whatever announces it) and returns the next
    // count's settings (its source and click as they are then), or nothing
    // to stop; `debut` starts a count (empty: the counter's comptage()).
    using Fin = std::function<std::optional<ReglagesComptage>()>;
    using Debut = std::function<void(int dureeS, int coeff)>;

    TVirtuel(TCompteur& compteur, Timer& evenementReel, Timer& periodeReel, Fin fin, Debut debut = {});
    ~TVirtuel();
    TVirtuel(const TVirtuel&) = delete;
    TVirtuel& operator=(const TVirtuel&) = delete;

    // Starts the first count. A TimerError leaves the run over.
    void demarre(const ReglagesComptage& r);
    // Fires up to `ticks` ticks; false once the run is over.
    bool avance(int ticks);
    bool fini() const noexcept { return m_fini; }

private:
    void lance(const ReglagesComptage& r);

    TCompteur& m_compteur;
    Timer& m_evenementReel;
    Timer& m_periodeReel;
    Fin m_fin;
    Debut m_debut;
    ManualClock m_horloge;
    ManualTimer m_evenement{m_horloge};
    ManualTimer m_periode{m_horloge};
    bool m_son = false;
    bool m_fini = false;
};

// Makes `n` counts one after another on virtual time with a counter of its
// own, each count taking its seed from `seed`. Returns the counts in order.
std::vector<TCompteur::Mesure> comptagesVirtuels(int n, const ReglagesComptage& reglages, SeedClock seed);
