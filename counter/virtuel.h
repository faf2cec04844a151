#pragma once

#include "compteur.h"

#include <vector>

// The most fast counts one run makes, from the window or the command line.
inline constexpr int kComptagesMax = 100000;

// The settings of a run of counts, as the window's bars and boxes give them.
struct ReglagesComptage {
    int dureeS = 2;   // 1 to 10
    int coeff = 200;  // 10 to 1000 ms
    TCompteur::Source source = TCompteur::Source::Gauss;
    bool son = false; // each disintegration followed by the click's dead time
};

// Makes `n` counts one after another on virtual time: a counter on the
// manual clock, wired as the window wires it ("Auto" checked), so that
// every tick comes exactly on time. With `son`, each disintegration holds
// the next for kDureeClicMs, as the click does in the window. Each count
// takes its seed from `seed`. Returns the counts in order; the counter is
// discarded.
std::vector<TCompteur::Mesure> comptagesVirtuels(int n, const ReglagesComptage& reglages, SeedClock seed);
