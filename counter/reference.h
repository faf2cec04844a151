#pragma once

#include "compteur.h"

#include <vector>

// The simulated source's exact expected count at a setting, by renewal
// convolution of the interval law: what the class's result is compared with.

// The settings of a count that a file records (the click is not among them).
struct TReglage {
    int dureeS = 2; // 1 to 10
    int coeff = 200; // 10 to 1000 ms
    TCompteur::Source source = TCompteur::Source::Gauss;
    friend bool operator==(const TReglage&, const TReglage&) = default;
};

// What the simulated source gives at a setting, exactly: the expected
// number of disintegrations per count and their variance (the activity is
// moyenne / dureeS).
//
// Method. Intervals are independent whole numbers k >= 1 of ms with the law
// of TCompteur::intervalle() (ties of the rounding have probability 0):
//   exp:   P(1) = 1 - e^(-3/(2c)), P(k) = e^(-(k - 1/2)/c) - e^(-(k + 1/2)/c)
//   gauss: r = round(c + (c/2) Z), k = |r| + 1: P(k) = P(r = k - 1) + P(r = 1 - k)
// A count starts at 0 with its first interval armed: disintegration j is
// due at X1 + ... + Xj, and counted when due before T = 1000 D ms (at a tie
// the end tick, armed first, fires first). The expected count is the sum
// over t < T of the renewal density u(t) = sum_k P(k) u(t - k), u(0) = 1,
// and E[N(N - 1)/2] the sum over s < t < T of u(s) u(t - s).
// With the click (`son`), each disintegration holds the next for
// kDureeClicMs, so a new interval runs from the click's end; an interval
// equal to the last one leaves the timer on its own grid, and one under
// 10 ms then fires late, at the click's end, though it is due (and counted)
// on the grid. The density of disintegrations then follows the interval in
// force: a Markov renewal, computed over time with each interval's own
// recursion folded into one kernel, exactly.
// Exact to double precision (the laws are cut where less than 1e-20 of
// their mass is left), the variance to about 1e-10 (it is E[N^2] - E[N]^2).
// Cost: up to about 2 (1000 D)^2 operations at the longest intervals
// (0.13 s at 10 s and 1000 ms with the click, 25 ms without); compute it
// once per setting.
struct TReference {
    double moyenne = 0;
    double variance = 0;
};
// A setting out of its ranges is a caller's error: std::invalid_argument.
TReference valeurReference(const TReglage& reglage, bool son);

// P(k) of the interval draw at coefficient `coeff`, for k = 0 .. kmax (P(0) = 0).
std::vector<double> loiIntervalle(TCompteur::Source source, int coeff, int kmax);
