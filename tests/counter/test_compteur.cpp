#include "compteur.h"
#include "manualclock.h"
#include "tableau.h"
#include "virtuel.h"
#include "throw_msg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <numeric>
#include <vector>

namespace {

// The counter wired as the window wires it, on virtual time. The seed clock
// hands out the seeds listed, then keeps returning the last one.
struct Lesson : ::testing::Test {
    ManualClock clock;
    ManualTimer evenement{clock};
    ManualTimer periode{clock};
    std::vector<std::uint32_t> seeds{12345};
    std::size_t nextSeed = 0;
    TCompteur compteur{evenement, periode, [this] {
                           const auto s = seeds[std::min(nextSeed, seeds.size() - 1)];
                           ++nextSeed;
                           return s;
                       }};
    bool automatique = false;
    int dureeS = 2;
    int coeff = 200;
    std::vector<std::uint32_t> drawn; // event intervals armed during the count
    std::vector<TCompteur::Resultat> recorded;

    void SetUp() override
    {
        evenement.setOnTick([this] {
            compteur.desintegration();
            drawn.push_back(evenement.interval());
        });
        periode.setOnTick([this] {
            recorded.push_back(compteur.fincomptage());
            if (automatique)
                start();
        });
        compteur.reset();
    }

    void start()
    {
        drawn.clear();
        compteur.comptage(dureeS, coeff);
        drawn.push_back(evenement.interval());
    }

    std::int64_t histoTotal() const
    {
        const auto& h = compteur.histo();
        return std::accumulate(h.begin(), h.end(), std::int64_t{0});
    }
};

// Golden intervals from tests/counter/golden_intervalle.py: the generator in
// exact integers and the polar method in 40-digit decimals, independent of
// this code. Rows 189 and 138 draw a negative Gaussian value (-3.114 and
// -0.228: the second rounds to 0 and still gives 1 ms).
struct Golden {
    std::uint32_t seed;
    int coeff;
    std::uint32_t first[6];
};
const Golden kGolden[] = {
    {0, 200, {241, 81, 152, 10, 117, 171}},
    {1, 200, {115, 316, 94, 187, 196, 177}},
    {2147483648u, 200, {201, 106, 252, 304, 208, 284}},
    {3735928559u, 200, {157, 392, 183, 223, 283, 195}},
    {189, 10, {4, 12, 12, 0, 0, 0}},
    {138, 10, {1, 14, 5, 0, 0, 0}},
    {7, 1000, {773, 468, 379, 0, 0, 0}},
};

TEST_F(Lesson, IntervalsMatchTheIndependentReference)
{
    for (const auto& g : kGolden) {
        seeds = {g.seed};
        nextSeed = 0;
        compteur.comptage(2, g.coeff);
        std::vector<std::uint32_t> got{evenement.interval()};
        for (int k = 1; k < 6 && g.first[k] != 0; ++k) {
            compteur.desintegration();
            got.push_back(evenement.interval());
        }
        std::vector<std::uint32_t> want;
        for (auto v : g.first)
            if (v != 0)
                want.push_back(v);
        EXPECT_EQ(got, want) << "seed " << g.seed << " coeff " << g.coeff;
        compteur.fincomptage();
    }
}

// The exponential source against the same reference (its "exp" mode):
// seed 0 draws U = 2^-32, whose interval rounds to 0 and gives 1 ms; seed
// 12345 at 10 ms rounds 0.83 up to 1.
const Golden kGoldenExp[] = {
    {0, 200, {1, 6, 395, 45, 64, 223}},
    {2147483648u, 200, {139, 152, 90, 243, 296, 38}},
    {3735928559u, 100, {47, 19, 89, 85, 261, 178}},
    {7, 1000, {248, 1827, 290, 1187, 66, 224}},
    {12345, 10, {5, 3, 1, 8, 10, 4}},
};

TEST_F(Lesson, ExponentialIntervalsMatchTheIndependentReference)
{
    compteur.setSource(TCompteur::Source::Exponentielle);
    for (const auto& g : kGoldenExp) {
        seeds = {g.seed};
        nextSeed = 0;
        compteur.comptage(2, g.coeff);
        std::vector<std::uint32_t> got{evenement.interval()};
        for (int k = 1; k < 6; ++k) {
            compteur.desintegration();
            got.push_back(evenement.interval());
        }
        EXPECT_EQ(got, std::vector<std::uint32_t>(std::begin(g.first), std::end(g.first))) << "seed " << g.seed;
        compteur.fincomptage();
    }
    EXPECT_EQ(compteur.mesures().back().source, TCompteur::Source::Exponentielle);
}

TEST_F(Lesson, SourceChangeWaitsForTheNextCount)
{
    start();
    compteur.setSource(TCompteur::Source::Exponentielle);
    clock.advance(2000);
    ASSERT_EQ(compteur.mesures().size(), 1u);
    EXPECT_EQ(compteur.mesures()[0].source, TCompteur::Source::Gauss);
}

TEST_F(Lesson, CountRecordsTheIntervalsThatFitInTheCountingTime)
{
    start();
    EXPECT_TRUE(evenement.enabled());
    EXPECT_TRUE(periode.enabled());
    EXPECT_EQ(periode.interval(), 2000u);
    clock.advance(1999);
    EXPECT_TRUE(recorded.empty());
    clock.advance(1);

    // Seed 12345, coefficient 200: the reference gives 119 120 322 190 134
    // 239 247 228 376 117..., nine of which end before 2000 ms.
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].n, 9);
    EXPECT_EQ(recorded[0].frequence, 1);
    EXPECT_EQ(compteur.histo()[9], 1);
    std::uint64_t t = 0;
    int fit = 0;
    for (std::size_t k = 0; k + 1 < drawn.size(); ++k)
        if ((t += drawn[k]) < 2000)
            ++fit;
    EXPECT_EQ(fit, 9);
    EXPECT_FALSE(evenement.enabled());
    EXPECT_FALSE(periode.enabled());
    clock.advance(10000);
    EXPECT_EQ(compteur.nbdesint(), 9);
}

TEST_F(Lesson, PeriodTickBeforeTheFirstDisintegrationRecordsZero)
{
    seeds = {6}; // first interval at coefficient 1000: 1376 ms
    coeff = 1000;
    dureeS = 1;
    start();
    clock.advance(1000);
    ASSERT_EQ(recorded.size(), 1u);
    EXPECT_EQ(recorded[0].n, 0);
    EXPECT_EQ(compteur.histo()[0], 1);
    EXPECT_EQ(compteur.nbdesint(), 0);
}

TEST_F(Lesson, EffacetoutDuringACountKeepsItRunningFromZero)
{
    start();
    clock.advance(1000);
    compteur.fincomptage();
    start();
    clock.advance(1000);
    const int before = compteur.nbdesint();
    ASSERT_GT(before, 0);
    compteur.effacetout();
    EXPECT_EQ(compteur.nbmesures(), 0);
    EXPECT_EQ(compteur.nbdesint(), 0);
    EXPECT_EQ(histoTotal(), 0);
    EXPECT_TRUE(evenement.enabled());

    clock.advance(1000);
    ASSERT_EQ(recorded.size(), 1u);
    const int after = recorded[0].n;
    EXPECT_EQ(compteur.histo()[static_cast<std::size_t>(after)], 1);
    EXPECT_EQ(histoTotal(), 1);
    int cellsUsed = 0;
    for (auto c : compteur.histo())
        cellsUsed += c != 0;
    EXPECT_EQ(cellsUsed, 1);
}

TEST_F(Lesson, AutomaticChainingReadsFreshSettingsAndSeeds)
{
    automatique = true;
    seeds = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    start();
    for (int k = 1; k <= 5; ++k) {
        clock.advance(2000);
        EXPECT_EQ(compteur.nbmesures(), k + 1);
        EXPECT_EQ(histoTotal(), k);
    }
    EXPECT_EQ(nextSeed, 6u);
    dureeS = 3;
    coeff = 500;
    clock.advance(2000); // the count started at 10000 with 2 s ends; the next one reads 3 s
    EXPECT_EQ(compteur.durms(), 3000);
    EXPECT_EQ(compteur.coeffactiv(), 500.0L);
    EXPECT_EQ(periode.interval(), 3000u);
    clock.advance(2999);
    EXPECT_EQ(recorded.size(), 6u);
    clock.advance(1);
    EXPECT_EQ(recorded.size(), 7u);
    EXPECT_EQ(histoTotal(), 7);
}

// The sequence of counts keeps each count's own settings, even when the
// duration bar moves during it, and "CLS all" forgets it with the histogram.
TEST_F(Lesson, CountsAreKeptInOrderWithTheirSettings)
{
    automatique = true;
    seeds = {1, 2, 3, 4, 5, 6};
    start();
    clock.advance(2000);
    coeff = 50;
    clock.advance(2000);
    dureeS = 1;
    compteur.changeDuree(7); // during the third count: it keeps its 2 s
    clock.advance(2000);
    automatique = false;
    clock.advance(1000);
    ASSERT_EQ(recorded.size(), 4u);
    const auto& m = compteur.mesures();
    ASSERT_EQ(m.size(), 4u);
    const int durees[] = {2, 2, 2, 1};
    const int coeffs[] = {200, 200, 50, 50};
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(m[k].desintegrations, recorded[k].n) << k;
        EXPECT_EQ(m[k].dureeS, durees[k]) << k;
        EXPECT_EQ(m[k].coeffMs, coeffs[k]) << k;
    }
    compteur.effacetout();
    EXPECT_TRUE(compteur.mesures().empty());
}

TEST(TableauComptages, HeaderThenOneRowPerCount)
{
    const auto exp = TCompteur::Source::Exponentielle;
    const std::vector<TCompteur::Mesure> m{{9, 200, 2}, {0, 1000, 10, exp}, {1005, 10, 10}};
    EXPECT_EQ(tableauComptages(m, {Clic::Coupe, Clic::Actif, Clic::Inconnu}, ';'),
              "numéro;désintégrations;durée (s);coefficient (ms);source;son\r\n"
              "1;9;2;200;gauss;non\r\n"
              "2;0;10;1000;exp;oui\r\n"
              "3;1005;10;10;gauss;\r\n");
    EXPECT_EQ(tableauComptages({}, {}, '\t'), "numéro\tdésintégrations\tdurée (s)\tcoefficient (ms)\tsource\tson\r\n");
    EXPECT_THROW(tableauComptages(m, {Clic::Coupe}, ';'), std::invalid_argument);
}

TEST_F(Lesson, DurationChangeDuringACountMovesDurmsButNotTheEnd)
{
    start();
    clock.advance(500);
    compteur.changeDuree(5);
    EXPECT_EQ(compteur.durms(), 5000);
    EXPECT_EQ(periode.interval(), 2000u);
    clock.advance(1500);
    EXPECT_EQ(recorded.size(), 1u);
    EXPECT_EQ(compteur.durms(), 5000);
}

TEST_F(Lesson, SuccessiveCountsScatterAroundTen)
{
    automatique = true;
    for (std::uint32_t s = 1; s <= 400; ++s)
        seeds.push_back(s * 2654435761u);
    start();
    clock.advance(400 * 2000);
    std::int64_t sum = 0;
    int lo = 1000, hi = 0;
    for (const auto& r : recorded) {
        sum += r.n;
        lo = std::min(lo, r.n);
        hi = std::max(hi, r.n);
    }
    ASSERT_EQ(recorded.size(), 400u);
    const double mean = static_cast<double>(sum) / 400;
    EXPECT_GT(mean, 8.5);
    EXPECT_LT(mean, 11.0);
    EXPECT_LT(lo, 7);
    EXPECT_GT(hi, 12);
}

TEST_F(Lesson, CountsPastTheLastCellKeepTheirOwnValue)
{
    for (int n : {1005, 1144, 1005, 1000}) {
        start();
        for (int k = 0; k < n; ++k)
            compteur.desintegration();
        const auto r = compteur.fincomptage();
        EXPECT_EQ(r.n, n);
    }
    EXPECT_EQ(compteur.histo().size(), 1145u);
    EXPECT_EQ(compteur.histo()[1005], 2);
    EXPECT_EQ(compteur.histo()[1144], 1);
    EXPECT_EQ(compteur.histo()[1000], 1);
    EXPECT_EQ(histoTotal(), 4);
    EXPECT_EQ(compteur.mesures()[1].desintegrations, 1144);
    // Forgetting gives back the 1001 cells of 0 to 1000.
    compteur.effacetout();
    EXPECT_EQ(compteur.histo(), Histogramme(kCellules, 0));
}

TEST_F(Lesson, TimerFailureInComptageKeepsTheStepsAlreadyDone)
{
    periode.failNextStart();
    EXPECT_THROW_MSG(compteur.comptage(4, 300), TimerError, "Pas assez de timers disponibles");
    EXPECT_EQ(compteur.nbmesures(), 1);
    EXPECT_EQ(compteur.durms(), 4000);
    EXPECT_EQ(compteur.coeffactiv(), 300.0L);
    EXPECT_FALSE(periode.enabled());
    EXPECT_FALSE(evenement.enabled()); // never reached
    clock.advance(10000);
    EXPECT_TRUE(recorded.empty());
}

TEST_F(Lesson, IntervalIsNeverBelowOneMillisecond)
{
    compteur.comptage(10, 10);
    std::uint32_t lowest = ~0u;
    for (int k = 0; k < 200000; ++k)
        lowest = std::min(lowest, compteur.intervalle());
    EXPECT_EQ(lowest, 1u);
}

} // namespace

namespace {

// Seeds for a run: a table of bases, each count the next of a fixed hash.
SeedClock suite(std::uint32_t base)
{
    return [k = base]() mutable { return (k++) * 2654435761u + 0x9E3779B9u; };
}

struct Dispersion {
    double moyenne = 0;
    double ecartType = 0;
};

Dispersion dispersion(const std::vector<TCompteur::Mesure>& m)
{
    double s = 0, s2 = 0;
    for (const auto& c : m) {
        s += c.desintegrations;
        s2 += double(c.desintegrations) * c.desintegrations;
    }
    const double n = static_cast<double>(m.size());
    return {s / n, std::sqrt(s2 / n - (s / n) * (s / n))};
}

} // namespace

// Counts made on virtual time are those the window's wiring makes: the
// counter on a manual clock, "Auto" chaining, one seed per count.
TEST_F(Lesson, VirtualCountsAreTheCountsOfTheWindowsWiring)
{
    automatique = true;
    seeds = {12345, 6, 99, 4242};
    dureeS = 2;
    coeff = 200;
    start();
    clock.advance(8000);
    ASSERT_EQ(recorded.size(), 4u);
    std::vector<std::uint32_t> s = {12345, 6, 99, 4242};
    std::size_t k = 0;
    const auto virtuels = comptagesVirtuels(4, {2, 200, TCompteur::Source::Gauss, false}, [&] { return s[k++]; });
    ASSERT_EQ(virtuels.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(virtuels[i].desintegrations, recorded[i].n) << i;
    EXPECT_EQ(virtuels[0].desintegrations, 9); // the reference's whole count for seed 12345
    // The click's dead time adds its 10 ms to the mean interval (but where
    // an interval repeats the last one, which keeps its phase).
    const auto vite = dispersion(comptagesVirtuels(200, {2, 10, TCompteur::Source::Gauss, false}, suite(1)));
    const auto clics = dispersion(comptagesVirtuels(200, {2, 10, TCompteur::Source::Gauss, true}, suite(1)));
    const double intervalle = 2000.0 / vite.moyenne;
    EXPECT_NEAR(clics.moyenne / (2000.0 / (intervalle + kDureeClicMs)), 1, 0.05);
}

// Over 10^4 counts: the exponential source spreads as a real source does,
// sigma close to the square root of the mean, the mean where the rate puts
// it; the original source spreads about half as much.
TEST(Sources, SpreadOverTenThousandCounts)
{
    for (std::uint32_t base : {1u, 777u, 31337u}) {
        for (int coeff : {100, 200, 500, 1000}) {
            const ReglagesComptage exp{10, coeff, TCompteur::Source::Exponentielle, false};
            const Dispersion d = dispersion(comptagesVirtuels(10000, exp, suite(base)));
            const double attendu = 10000.0 / coeff;
            EXPECT_NEAR(d.moyenne / attendu, 1, 0.01) << "coeff " << coeff << " base " << base;
            EXPECT_NEAR(d.ecartType / std::sqrt(d.moyenne), 1, 0.03) << "coeff " << coeff << " base " << base;
        }
        const Dispersion g = dispersion(comptagesVirtuels(10000, {2, 200, TCompteur::Source::Gauss, false}, suite(base)));
        EXPECT_NEAR(g.ecartType / std::sqrt(g.moyenne), 0.48, 0.04) << "base " << base;
    }
}
