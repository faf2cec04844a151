#pragma once

#include "form1.h"
#include "virtuel.h"

#include <QElapsedTimer>

#include <optional>

// The state of a run of fast counts: the window's counter on virtual time.
struct TForm1::Rapides {
    std::optional<TVirtuel> virtuel;
    int total = 0;
    int faits = 0;
    bool annule = false; // Escape: the running count ends, then the run
    QElapsedTimer depuisAffichage; // since the labels and chart were last brought up to date
};
