#pragma once

#include "compteur.h"
#include "lois.h"

#include <cstdint>

// What the statistics panel shows of a histogram, beside the figures of
// "Calcul": computed in double precision from the true counts, every time
// the histogram changes. A spreadsheet's AVERAGE, STDEV.P (sigma) and STDEV
// (s) give the same values on the counts.
struct TFigures {
    std::int64_t n = 0;      // counts; 0: nothing else is set
    double moyenne = 0;
    double sigma = 0;        // population deviation (divides by N): "Calcul"'s écart type
    double s = 0;            // experimental deviation (divides by N - 1); 0 for N = 1
    double ecartMoyen = 0;   // mean absolute deviation from the mean
    double u = 0;            // standard uncertainty of the mean, s / sqrt(N)
    int minimum = 0;
    int maximum = 0;
    PartClasses unSigma;     // the classes within sigma of the mean: between the green markers
    PartClasses deuxSigma;   // within 2 sigma
    TestKhi2 khi2;           // against a Poisson law of the counts' mean
};

TFigures figuresComptages(const Histogramme& histo);
// The same without the shares and the test (left at their defaults): N, the
// mean, the deviations, u and the extremes, what the laws drawn need.
TFigures momentsComptages(const Histogramme& histo);
