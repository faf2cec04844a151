#pragma once

#include "compteur.h"

#include <cstdint>
#include <vector>

// The laws a histogram of counts is compared with, computed with Boost.Math's
// distributions in double precision.

// Expected numbers of counts at k = 0 .. kmax among `n` counts: n P(k).
// Poisson of mean `moyenne`; normal of mean `moyenne` and deviation `sigma`,
// P(k) being the probability of [k - 1/2, k + 1/2], as a bar covers the
// whole number k. Empty for n = 0, and the normal law for sigma = 0.
std::vector<double> attendusPoisson(double moyenne, std::int64_t n, int kmax);
std::vector<double> attendusNormale(double moyenne, double sigma, std::int64_t n, int kmax);

// The normal law as a curve over the bars: at any x, the number of counts it
// expects in a class of width 1 centred on x, n (F(x + 1/2) - F(x - 1/2)).
// At each whole number it is attendusNormale's value, so the curve passes
// through the expected numbers the chi-squared classes use. 0 for sigma <= 0.
double attenduNormale(double moyenne, double sigma, std::int64_t n, double x);

// A chi-squared test of the histogram against a Poisson law of mean
// `moyenne` (the counts' own). Classes are k = 0, 1, … and a last one for
// the upper tail; from the left, classes are pooled until each expects 5 or
// more, and a short remainder is folded into the last class. Degrees of
// freedom: classes - 2 (the mean is estimated). Applicable with one or more.
struct TestKhi2 {
    bool applicable = false;
    double statistique = 0;
    int degres = 0;
    double p = 1; // the chance of a statistic at least as large under the law
    int classes = 0;
};
TestKhi2 khi2Poisson(const Histogramme& histo, double moyenne);

// The share of counts in the whole-number classes bas .. haut (the k with
// |k - centre| <= demiLargeur, the bars between two markers), for the
// histogram, for a normal law of mean `centre` and deviation `sigma` over
// [bas - 1/2, haut + 1/2] as its curve is drawn over the bars, and for a
// Poisson law of mean `centre`. No class (haut < bas): every share is 0.
struct PartClasses {
    int bas = 0;
    int haut = -1;
    double observee = 0;
    double normale = 0;
    double poisson = 0;
};
PartClasses partClasses(const Histogramme& histo, double centre, double sigma, double demiLargeur);
