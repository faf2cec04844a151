#include "lois.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bm = boost::math;

std::vector<double> attendusPoisson(double moyenne, std::int64_t n, int kmax)
{
    std::vector<double> e;
    if (n <= 0 || kmax < 0)
        return e;
    if (moyenne <= 0) {
        e.assign(static_cast<std::size_t>(kmax) + 1, 0.0);
        e[0] = static_cast<double>(n);
        return e;
    }
    const bm::poisson_distribution<double> loi(moyenne);
    for (int k = 0; k <= kmax; ++k)
        e.push_back(static_cast<double>(n) * bm::pdf(loi, k));
    return e;
}

std::vector<double> attendusNormale(double moyenne, double sigma, std::int64_t n, int kmax)
{
    std::vector<double> e;
    if (n <= 0 || kmax < 0 || !(sigma > 0))
        return e;
    const bm::normal_distribution<double> loi(moyenne, sigma);
    for (int k = 0; k <= kmax; ++k)
        e.push_back(static_cast<double>(n) * (bm::cdf(loi, k + 0.5) - bm::cdf(loi, k - 0.5)));
    return e;
}

TestKhi2 khi2Poisson(const Histogramme& histo, double moyenne)
{
    TestKhi2 t;
    const std::int64_t n = std::accumulate(histo.begin(), histo.end(), std::int64_t{0});
    if (n == 0 || moyenne <= 0)
        return t;
    const bm::poisson_distribution<double> loi(moyenne);
    // Classes k = 0 .. last, the last one holding k >= last: observed and
    // expected numbers.
    const int last = kCellules - 1;
    std::vector<double> obs, att;
    for (int k = 0; k <= last; ++k) {
        obs.push_back(histo[static_cast<std::size_t>(k)]);
        att.push_back(static_cast<double>(n) * (k < last ? bm::pdf(loi, k) : bm::cdf(bm::complement(loi, k - 1))));
    }
    // Pool from the left until each class expects 5 or more, then fold a
    // short last class into the one before.
    std::vector<double> o, e;
    double so = 0, se = 0;
    for (std::size_t k = 0; k < obs.size(); ++k) {
        so += obs[k];
        se += att[k];
        if (se >= 5) {
            o.push_back(so);
            e.push_back(se);
            so = se = 0;
        }
    }
    if (se > 0 || so > 0) {
        if (e.empty()) {
            o.push_back(so);
            e.push_back(se);
        } else {
            o.back() += so;
            e.back() += se;
        }
    }
    t.classes = static_cast<int>(e.size());
    t.degres = t.classes - 2;
    if (t.degres < 1)
        return t;
    for (std::size_t i = 0; i < e.size(); ++i)
        t.statistique += (o[i] - e[i]) * (o[i] - e[i]) / e[i];
    t.p = bm::cdf(bm::complement(bm::chi_squared_distribution<double>(t.degres), t.statistique));
    t.applicable = true;
    return t;
}

double partObservee(const Histogramme& histo, double centre, double demiLargeur)
{
    std::int64_t dans = 0, n = 0;
    for (int k = 0; k < kCellules; ++k) {
        n += histo[static_cast<std::size_t>(k)];
        if (std::fabs(k - centre) <= demiLargeur)
            dans += histo[static_cast<std::size_t>(k)];
    }
    return n ? static_cast<double>(dans) / static_cast<double>(n) : 0;
}

double partPoisson(double moyenne, double centre, double demiLargeur)
{
    if (moyenne <= 0)
        return std::fabs(centre) <= demiLargeur ? 1 : 0;
    const bm::poisson_distribution<double> loi(moyenne);
    const int bas = std::max(0, static_cast<int>(std::ceil(centre - demiLargeur)));
    const int haut = static_cast<int>(std::floor(centre + demiLargeur));
    if (haut < bas)
        return 0;
    return bm::cdf(loi, haut) - (bas > 0 ? bm::cdf(loi, bas - 1) : 0.0);
}

double partNormale(double z)
{
    return std::erf(z / std::sqrt(2.0));
}
