#include "virtuel.h"

#include "manualclock.h"

std::vector<TCompteur::Mesure> comptagesVirtuels(int n, const ReglagesComptage& reglages, SeedClock seed)
{
    ManualClock horloge;
    ManualTimer evenement(horloge);
    ManualTimer periode(horloge);
    TCompteur compteur(evenement, periode, std::move(seed));
    compteur.setSource(reglages.source);
    compteur.reset();
    int restants = n;
    evenement.setOnTick([&] {
        if (reglages.son)
            horloge.elapse(kDureeClicMs);
        compteur.desintegration();
    });
    periode.setOnTick([&] {
        compteur.fincomptage();
        if (--restants > 0)
            compteur.comptage(reglages.dureeS, reglages.coeff);
    });
    if (restants > 0) {
        compteur.comptage(reglages.dureeS, reglages.coeff);
        while (restants > 0 && horloge.step()) {
        }
    }
    return compteur.mesures();
}
