#pragma once

#include "ajustement.h"
#include "nombres.h"
#include "trace.h"

#include <QString>

class TModeleDecroissance;

// What the decay laboratory shows, as functions of its model's state: the
// window, its print and any other view draw the same.

// What the plots show besides the counts.
struct VueDecroissance {
    bool log = false;    // the counts on a logarithmic scale
    bool loi = false;    // the law of the reference half-life
    // The settings of the form, for the plot's axis and law while no series
    // has been made.
    ReglagesDecroissance formulaire;
};

// The counts against time with their ±√n bars, the background's level, the
// law and the fit, as the counter records them (through its dead time).
TTrace traceDecroissance(const TModeleDecroissance& m, const VueDecroissance& v, const TNombres& nombres);
// The nuclei left at each interval's end (none shown while the half-life is hidden).
TTrace traceNoyaux(const TModeleDecroissance& m, const VueDecroissance& v, const TNombres& nombres);
// The fit said in words, or why there is none; the background's rate as
// soon as it is measured.
QString texteResultat(const TModeleDecroissance& m, const TNombres& nombres);
