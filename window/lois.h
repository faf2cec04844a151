#pragma once

#include "compteur.h"

#include <cstdint>
#include <vector>

// The laws a histogram of counts is compared with, and the figures a lab
// guide asks for beside the mean and deviations shown. Computed with
// Boost.Math's distributions, in double precision.

// Expected numbers of counts at k = 0 .. kmax among `n` counts: n P(k).
// Poisson of mean `moyenne`; normal of mean `moyenne` and deviation `sigma`,
// P(k) being the probability of [k - 1/2, k + 1/2]. Empty for n = 0, and
// the normal law for sigma = 0.
std::vector<double> attendusPoisson(double moyenne, std::int64_t n, int kmax);
std::vector<double> attendusNormale(double moyenne, double sigma, std::int64_t n, int kmax);

// A chi-squared test of the histogram against a Poisson law of its own
// mean. Classes whose expected number is under 5 are pooled with their
// neighbours, the two tails included; degrees of freedom: classes - 2 (the
// mean is estimated). Applicable only with two or more degrees left.
struct TestKhi2 {
    bool applicable = false;
    double statistique = 0;
    int degres = 0;
    double p = 1; // the chance of a statistic at least as large under the law
    int classes = 0;
};
TestKhi2 khi2Poisson(const Histogramme& histo, double moyenne);

// The share of counts within `demiLargeur` of `centre`, for the histogram
// and for a Poisson law of mean `moyenne` (k with |k - centre| <= demiLargeur).
double partObservee(const Histogramme& histo, double centre, double demiLargeur);
double partPoisson(double moyenne, double centre, double demiLargeur);
// For a normal law: the share within `z` deviations.
double partNormale(double z);
