#include "figures.h"

#include <cmath>

TFigures momentsComptages(const Histogramme& histo)
{
    TFigures f;
    std::int64_t somme = 0;
    for (std::size_t k = 0; k < histo.size(); ++k) {
        if (histo[k] == 0)
            continue;
        if (f.n == 0)
            f.minimum = static_cast<int>(k);
        f.maximum = static_cast<int>(k);
        f.n += histo[k];
        somme += static_cast<std::int64_t>(k) * histo[k];
    }
    if (f.n == 0)
        return f;
    const double n = static_cast<double>(f.n);
    f.moyenne = static_cast<double>(somme) / n;
    // Two passes: the squares are taken about the mean, not as a difference
    // of large sums.
    double carres = 0, absolus = 0;
    for (std::size_t k = 0; k < histo.size(); ++k) {
        const double d = static_cast<double>(k) - f.moyenne;
        carres += d * d * histo[k];
        absolus += std::fabs(d) * histo[k];
    }
    f.sigma = std::sqrt(carres / n);
    f.s = f.n > 1 ? std::sqrt(carres / (n - 1)) : 0;
    f.ecartMoyen = absolus / n;
    f.u = f.s / std::sqrt(n);
    return f;
}

TFigures figuresComptages(const Histogramme& histo)
{
    TFigures f = momentsComptages(histo);
    if (f.n == 0)
        return f;
    f.unSigma = partClasses(histo, f.moyenne, f.sigma, f.sigma);
    f.deuxSigma = partClasses(histo, f.moyenne, f.sigma, 2 * f.sigma);
    f.khi2 = khi2Poisson(histo, f.moyenne);
    return f;
}
