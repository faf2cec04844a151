#include "lois.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bm = boost::math;

namespace {

std::int64_t total(const Histogramme& histo)
{
    return std::accumulate(histo.begin(), histo.end(), std::int64_t{0});
}

} // namespace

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
    for (int k = 0; k <= kmax; ++k)
        e.push_back(attenduNormale(moyenne, sigma, n, k));
    return e;
}

double attenduNormale(double moyenne, double sigma, std::int64_t n, double x)
{
    if (n <= 0 || !(sigma > 0))
        return 0;
    const bm::normal_distribution<double> loi(moyenne, sigma);
    // The upper tail's complement keeps the difference exact far right of the mean.
    if (x > moyenne)
        return static_cast<double>(n) *
               (bm::cdf(bm::complement(loi, x - 0.5)) - bm::cdf(bm::complement(loi, x + 0.5)));
    return static_cast<double>(n) * (bm::cdf(loi, x + 0.5) - bm::cdf(loi, x - 0.5));
}

TestKhi2 khi2Poisson(const Histogramme& histo, double moyenne)
{
    TestKhi2 t;
    const std::int64_t n = total(histo);
    if (n == 0 || moyenne <= 0 || histo.empty())
        return t;
    const bm::poisson_distribution<double> loi(moyenne);
    // Classes k = 0 .. last, the last one holding k >= last.
    const int last = static_cast<int>(histo.size()) - 1;
    std::vector<double> o, e;
    double so = 0, se = 0;
    for (int k = 0; k <= last; ++k) {
        so += histo[static_cast<std::size_t>(k)];
        se += static_cast<double>(n) * (k < last ? bm::pdf(loi, k) : bm::cdf(bm::complement(loi, k - 1)));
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

PartClasses partClasses(const Histogramme& histo, double centre, double sigma, double demiLargeur)
{
    PartClasses r;
    r.bas = std::max(0, static_cast<int>(std::ceil(centre - demiLargeur)));
    r.haut = static_cast<int>(std::floor(centre + demiLargeur));
    if (r.haut < r.bas)
        return r;
    const std::int64_t n = total(histo);
    std::int64_t dans = 0;
    for (int k = r.bas; k <= r.haut && static_cast<std::size_t>(k) < histo.size(); ++k)
        dans += histo[static_cast<std::size_t>(k)];
    r.observee = n ? static_cast<double>(dans) / static_cast<double>(n) : 0;
    if (sigma > 0) {
        const bm::normal_distribution<double> normale(centre, sigma);
        r.normale = bm::cdf(normale, r.haut + 0.5) - bm::cdf(normale, r.bas - 0.5);
    } else {
        r.normale = 1; // all of a law of no spread lies at its centre, within the classes
    }
    if (centre > 0) {
        const bm::poisson_distribution<double> poisson(centre);
        r.poisson = bm::cdf(poisson, r.haut) - (r.bas > 0 ? bm::cdf(poisson, r.bas - 1) : 0.0);
    } else {
        r.poisson = r.bas == 0 ? 1 : 0;
    }
    return r;
}
