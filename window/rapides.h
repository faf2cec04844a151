#pragma once

#include "form1.h"
#include "manualclock.h"

#include <QElapsedTimer>

// The state of a run of fast counts: the virtual time the counter runs on.
struct TForm1::Rapides {
    ManualClock horloge;
    ManualTimer evenement{horloge};
    ManualTimer periode{horloge};
    int total = 0;
    int faits = 0;
    bool annule = false; // Escape: the running count ends, then the run
    bool fini = false;
    bool son = false; // the click's dead time, as "Son" was at the start of the running count
    QElapsedTimer depuisAffichage; // since the labels and chart were last brought up to date
};
