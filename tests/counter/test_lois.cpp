// The statistics of a histogram against tests/counter/golden_statistiques.py
// (numpy and scipy on the counts one by one), the seed rule against
// tests/counter/golden_intervalle.py, and the chi-squared test as a method:
// over many data sets seeded as a class seeds them, it rejects true Poisson
// counts about as often as its level says.
#include "figures.h"
#include "graine.h"
#include "lois.h"
#include "virtuel.h"

#include "histogramme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

struct Part {
    int bas, haut;
    double observee, normale, poisson;
};
struct Khi2 {
    bool applicable;
    double statistique;
    int degres, classes;
    double p;
};
struct Golden {
    const char* nom;
    std::initializer_list<std::pair<int, std::int32_t>> cellules;
    double moyenne, sigma, s, ecartMoyen, u;
    int minimum, maximum;
    Part unSigma, deuxSigma;
    Khi2 khi2;
};

// Printed by golden_statistiques.py.
const Golden kGoldens[] = {
    {"poissonish", {{5, 3}, {7, 10}, {8, 12}, {9, 15}, {10, 14}, {11, 12}, {12, 9}, {13, 6}, {14, 3}, {16, 1}}, 9.788235294117648, 2.1967575980605325, 2.209794849598244, 1.7771626297577858, 0.23968590420432775, 5, 16,
     {8, 11, 0.6235294117647059, 0.6332870956602343, 0.4806839454846658}, {6, 14, 0.9529411764705882, 0.9585538157101928, 0.8515705593517437},
     {true, 15.8947385780811, 8, 10, 0.04391174616768238}},
    {"past 1000", {{950, 2}, {980, 5}, {995, 9}, {1000, 7}, {1020, 6}, {1050, 3}, {1144, 1}}, 1005.1212121212121, 33.48247626315265, 34.001615380520505, 21.987144168962352, 5.918921504148212, 950, 1144,
     {972, 1038, 0.8181818181818182, 0.682939535320788, 0.7093721017170629}, {939, 1072, 0.9696969696969697, 0.9545988484890242, 0.9654512786781229},
     {true, 31.20851052741595, 4, 6, 2.775731449735834e-06}},
    {"narrow", {{8, 20}, {9, 60}, {10, 70}, {11, 40}, {12, 10}}, 9.8, 1.0295630140987, 1.0321466141812552, 0.8399999999999999, 0.07298378700663007, 8, 12,
     {9, 10, 0.65, 0.6483625335434984, 0.2522614664009253}, {8, 11, 0.95, 0.9379067607290221, 0.48050181319996166},
     {true, 232.02354404402152, 11, 13, 1.603825587491976e-43}},
    {"one count", {{7, 1}}, 7.0, 0.0, 0.0, 0.0, 0.0, 7, 7,
     {7, 7, 1.0, 1.0, 0.14900277967433806}, {7, 7, 1.0, 1.0, 0.14900277967433806},
     {false, 0, 0, 0, 1}},
    {"too few", {{9, 4}, {11, 3}}, 9.857142857142858, 0.989743318610787, 1.0690449676496976, 0.979591836734694, 0.40406101782088427, 9, 11,
     {9, 10, 0.5714285714285714, 0.656843296684986, 0.25177374142585646}, {8, 11, 1.0, 0.942911395506505, 0.479536984561054},
     {false, 0, 0, 0, 1}},
};

// Relative agreement, and absolute for values near 0.
void proche(double got, double want, const char* quoi)
{
    EXPECT_LE(std::fabs(got - want), 1e-11 * std::max(1.0, std::fabs(want))) << quoi << ": " << got << " against " << want;
}

void memePart(const PartClasses& got, const Part& want)
{
    EXPECT_EQ(got.bas, want.bas);
    EXPECT_EQ(got.haut, want.haut);
    proche(got.observee, want.observee, "observed share");
    proche(got.normale, want.normale, "normal share");
    proche(got.poisson, want.poisson, "Poisson share");
}

TEST(Figures, MatchTheIndependentReference)
{
    for (const Golden& g : kGoldens) {
        SCOPED_TRACE(g.nom);
        const TFigures f = figuresComptages(histo(g.cellules));
        proche(f.moyenne, g.moyenne, "mean");
        proche(f.sigma, g.sigma, "sigma");
        proche(f.s, g.s, "s");
        proche(f.ecartMoyen, g.ecartMoyen, "mean deviation");
        proche(f.u, g.u, "u");
        EXPECT_EQ(f.minimum, g.minimum);
        EXPECT_EQ(f.maximum, g.maximum);
        memePart(f.unSigma, g.unSigma);
        memePart(f.deuxSigma, g.deuxSigma);
        EXPECT_EQ(f.khi2.applicable, g.khi2.applicable);
        if (g.khi2.applicable) {
            proche(f.khi2.statistique, g.khi2.statistique, "chi-squared");
            EXPECT_EQ(f.khi2.degres, g.khi2.degres);
            EXPECT_EQ(f.khi2.classes, g.khi2.classes);
            // The tail of a far-off statistic is tiny: relative agreement.
            EXPECT_LE(std::fabs(f.khi2.p - g.khi2.p), 1e-9 * g.khi2.p) << f.khi2.p << " against " << g.khi2.p;
        }
    }
    EXPECT_EQ(figuresComptages(Histogramme(kCellules, 0)).n, 0);
}

struct Loi {
    char loi;
    double moyenne, sigma;
    std::int64_t n;
    int k;
    double attendu;
};
const Loi kLois[] = {
    {'P', 2.0, 0.0, 100, 0, 13.533528323661267},
    {'P', 2.0, 0.0, 100, 5, 3.6089408863096724},
    {'P', 9.63, 0.0, 500, 9, 64.5041556643569},
    {'P', 995.8, 0.0, 2000, 1040, 9.408895368849372},
    {'P', 0.3, 0.0, 40, 3, 0.1333472797227091},
    {'N', 10.0, 2.0, 1000, 10, 197.4126513658474},
    {'N', 10.0, 2.0, 1000, 14, 27.834684208772444},
    {'N', 995.8, 31.0, 2000, 1000, 25.501983187109502},
    {'N', 9.5, 1.5, 300, 0, 2.9205111610549244e-07},
};

TEST(Lois, ExpectedNumbersMatchTheIndependentReference)
{
    for (const Loi& l : kLois) {
        const auto e = l.loi == 'P' ? attendusPoisson(l.moyenne, l.n, l.k) : attendusNormale(l.moyenne, l.sigma, l.n, l.k);
        ASSERT_EQ(e.size(), static_cast<std::size_t>(l.k) + 1);
        EXPECT_LE(std::fabs(e.back() - l.attendu), 1e-10 * l.attendu) << l.loi << " k = " << l.k;
    }
    EXPECT_TRUE(attendusNormale(5, 0, 10, 10).empty());
    EXPECT_TRUE(attendusPoisson(5, 0, 10).empty());
}

// The normal law's curve between the whole numbers, and through the
// expected numbers at them.
struct Courbe {
    double moyenne, sigma;
    std::int64_t n;
    double x, attendu;
};
const Courbe kCourbe[] = {
    {2.0, 1.4, 100, 0.25, 13.195532336116688},
    {2.0, 1.4, 100, 2.5, 26.24747379730235},
    {10.0, 0.3, 1000, 10.4, 629.2087617866058},
    {995.8, 31.0, 2000, 1100.75, 0.08354914322924013},
};

TEST(Lois, NormalCurveMatchesTheIndependentReference)
{
    for (const Courbe& c : kCourbe)
        EXPECT_LE(std::fabs(attenduNormale(c.moyenne, c.sigma, c.n, c.x) - c.attendu), 1e-10 * c.attendu) << c.x;
    const auto e = attendusNormale(2.0, 1.4, 100, 6);
    for (int k = 0; k <= 6; ++k)
        EXPECT_DOUBLE_EQ(attenduNormale(2.0, 1.4, 100, k), e[static_cast<std::size_t>(k)]) << k;
    EXPECT_EQ(attenduNormale(5, 0, 10, 5), 0);
}

TEST(Graines, FollowTheDocumentedRule)
{
    // golden_intervalle.py graine G K
    struct Row {
        std::uint32_t g, k, graine;
    };
    for (const Row& r : {Row{0, 1, 0}, Row{0, 2, 2462723854u}, Row{42, 1, 142593372u}, Row{42, 2, 939911724u},
                         Row{43, 1, 3712240066u}, Row{4294967295u, 3, 4230986166u}, Row{2026, 100000, 2131724587u}})
        EXPECT_EQ(graineComptage(r.g, r.k), r.graine) << r.g << ", " << r.k;
    // A series hands them out in order, from count 1.
    SeedClock serie = grainesFixes(42);
    EXPECT_EQ(serie(), 142593372u);
    EXPECT_EQ(serie(), 939911724u);
    // The clock's reading is mixed with the count's number too.
    SeedClock horloge = grainesComptages([] { return 7u; });
    EXPECT_EQ(horloge(), graineComptage(7, 1));
    EXPECT_EQ(horloge(), graineComptage(7, 2));
}

// 500 data sets of 100 exponential counts at (200 ms, 2 s), data set j made
// with --graine j as a teacher hands out seeds: a test at 5 % rejects about
// 5 % of them, and its p-values are uniform (Kolmogorov-Smirnov at 1 %:
// D below 1.628 / sqrt(500), the asymptotic critical value).
TEST(Khi2, RejectsTrueDataAtItsLevel)
{
    constexpr int kJeux = 500;
    std::vector<double> p;
    int rejets = 0;
    for (std::uint32_t j = 1; j <= kJeux; ++j) {
        const auto mesures = comptagesVirtuels(100, {2, 200, TCompteur::Source::Exponentielle, false}, grainesFixes(j));
        Histogramme h(kCellules, 0);
        for (const auto& m : mesures)
            ++h[m.desintegrations];
        const TFigures f = figuresComptages(h);
        ASSERT_TRUE(f.khi2.applicable) << "data set " << j;
        p.push_back(f.khi2.p);
        rejets += f.khi2.p < 0.05;
    }
    EXPECT_GE(rejets, kJeux * 2 / 100);
    EXPECT_LE(rejets, kJeux * 9 / 100);
    std::sort(p.begin(), p.end());
    double d = 0;
    for (std::size_t i = 0; i < p.size(); ++i)
        d = std::max({d, (static_cast<double>(i) + 1) / kJeux - p[i], p[i] - static_cast<double>(i) / kJeux});
    EXPECT_LT(d, 1.628 / std::sqrt(kJeux)) << rejets << " rejected";
}

} // namespace
