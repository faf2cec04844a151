// The class's result: the programme's rounding, the figures of m = x̄ ± u,
// the reference value against tests/counter/golden_resultat.py (scipy's laws,
// an explicit computation of its own) and against the counts themselves, and
// the comparison as a method: over data sets seeded as a class seeds them,
// |x̄ - m_ref| <= u and <= 2 u hold as often as Student's law says.
#include "graine.h"
#include "groupes.h"
#include "resultat.h"
#include "virtuel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <initializer_list>
#include <iterator>
#include <tuple>
#include <vector>

namespace {

using Source = TCompteur::Source;
constexpr Source G = Source::Gauss;
constexpr Source E = Source::Exponentielle;

std::vector<TCompteur::Mesure> comptes(std::initializer_list<int> n, TReglage r = {2, 200, E})
{
    std::vector<TCompteur::Mesure> m;
    for (int x : n)
        m.push_back({static_cast<std::uint16_t>(x), static_cast<std::uint16_t>(r.coeff),
                     static_cast<std::uint8_t>(r.dureeS), r.source});
    return m;
}

TEST(Arrondi, WritesTheProgrammesWay)
{
    struct Cas {
        double valeur, u;
        double valeurEcrite, uEcrite;
        int decimales;
    };
    const Cas cas[] = {
        {9.4562, 0.0347, 9.456, 0.035, 3},  // first figures 347: two figures
        {9.4562, 0.95, 9, 1, 0},            // 950: one figure, carried a place up
        {9.4562, 0.0999, 9.5, 0.1, 1},      // 999: the same
        {9.4562, 0.355, 9.5, 0.4, 1},       // 355: one figure
        {9.4562, 0.354, 9.46, 0.35, 2},     // 354: two
        {9.4562, 0.0035499, 9.4562, 0.0035, 4}, // 354, however many figures follow
        {9.4562, 0.1, 9.46, 0.1, 2},        // 100: two figures, 0,10
        {9.4562, 1.5, 9.5, 1.5, 1},
        {1234.5, 23, 1235, 23, 0},          // half up
        {1234.5, 470, 1200, 500, -2},       // to the hundreds
        {1234.5, 35.5, 1230, 40, -1},
        {123.456, 9.96, 120, 10, -1},       // 996: one figure, carried
        {49.9, 470, 0, 500, -2},
        {50, 470, 100, 500, -2},
        {9.4562, 0.0004, 9.4562, 0.0004, 4},
        {2.345, 0.125, 2.35, 0.13, 2},      // on the decimal digits: 2,345 and 0,125 are ties
        {0.000123456, 0.0000234, 0.000123, 0.000023, 6},
        {12, 0, 12, 0, 0},                  // identical counts
        {9.5, 0, 9.5, 0, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.valeur << " ± " << c.u);
        const TArrondi a = arrondiMesure(c.valeur, c.u);
        EXPECT_EQ(a.valeur, c.valeurEcrite);
        EXPECT_EQ(a.incertitude, c.uEcrite);
        EXPECT_EQ(a.decimales, c.decimales);
    }
}

TEST(Resultat, FiguresOfTheCounts)
{
    // 9, 11, 10, 14: x̄ = 11, s = sqrt(14/3), u = s/2 = 1,0801 -> 11,0 ± 1,1;
    // in 2 s, u = 0,540 keeps one figure: 5,5 ± 0,5 Bq.
    const TResultat r = resultatComptages(comptes({9, 11, 10, 14}));
    ASSERT_EQ(r.n, 4);
    EXPECT_DOUBLE_EQ(r.s, std::sqrt(14.0 / 3));
    EXPECT_DOUBLE_EQ(r.moyenne.valeur, 11);
    EXPECT_DOUBLE_EQ(r.moyenne.u, std::sqrt(14.0 / 3) / 2);
    EXPECT_EQ(r.moyenne.ecrit.valeur, 11);
    EXPECT_EQ(r.moyenne.ecrit.incertitude, 1.1);
    EXPECT_EQ(r.moyenne.ecrit.decimales, 1);
    EXPECT_DOUBLE_EQ(r.incertitudeRelative, std::sqrt(14.0 / 3) / 22);
    ASSERT_TRUE(r.activite);
    EXPECT_DOUBLE_EQ(r.activite->valeur, 5.5);
    EXPECT_EQ(r.activite->ecrit.valeur, 5.5);
    EXPECT_EQ(r.activite->ecrit.incertitude, 0.5);
    EXPECT_EQ(r.activite->ecrit.decimales, 1);
    ASSERT_TRUE(r.reglages.tous());
    EXPECT_EQ(*r.reglages.tous(), (TReglage{2, 200, E}));

    // One count: no uncertainty, no comparison; none at all: nothing.
    const TResultat un = resultatComptages(comptes({7}));
    EXPECT_EQ(un.n, 1);
    EXPECT_EQ(un.moyenne.u, 0);
    EXPECT_EQ(un.moyenne.ecrit.valeur, 7);
    EXPECT_FALSE(compareReference(un, 7));
    EXPECT_EQ(resultatComptages({}).n, 0);
    EXPECT_FALSE(resultatComptages({}).reglages.dureeS);
    // Identical counts: u = 0, written as the whole number it is.
    const TResultat pareils = resultatComptages(comptes({12, 12, 12}));
    EXPECT_EQ(pareils.moyenne.u, 0);
    EXPECT_EQ(pareils.moyenne.ecrit.valeur, 12);
    EXPECT_EQ(pareils.moyenne.ecrit.decimales, 0);
    EXPECT_FALSE(compareReference(pareils, 12));
    // All zero: the relative uncertainty is 0, not a division by zero.
    EXPECT_EQ(resultatComptages(comptes({0, 0})).incertitudeRelative, 0);
}

TEST(Resultat, SaysWhichSettingsTheCountsMix)
{
    auto m = comptes({9, 10}, {2, 200, E});
    const auto autres = comptes({30}, {2, 1000, E});
    m.insert(m.end(), autres.begin(), autres.end());
    TResultat r = resultatComptages(m);
    EXPECT_EQ(r.reglages.dureeS, 2);
    EXPECT_FALSE(r.reglages.coeff);
    EXPECT_EQ(r.reglages.source, E);
    EXPECT_FALSE(r.reglages.tous());
    ASSERT_TRUE(r.activite); // one duration: an activity still
    EXPECT_DOUBLE_EQ(r.activite->valeur, r.moyenne.valeur / 2);

    const auto longs = comptes({40}, {4, 200, G});
    m.insert(m.end(), longs.begin(), longs.end());
    r = resultatComptages(m);
    EXPECT_FALSE(r.reglages.dureeS);
    EXPECT_FALSE(r.reglages.source);
    EXPECT_FALSE(r.activite); // counts of 2 and 4 s: no one activity
}

TEST(Resultat, ComparesOnTheUnroundedValuesJudgedAsWritten)
{
    // 9 and 11: x̄ = 10, u = 1 exactly. z = 2 is still compatible, and so
    // is 2,004, written 2,00; 2,006 is written 2,01: not compatible.
    const TResultat r = resultatComptages(comptes({9, 11}));
    ASSERT_EQ(r.moyenne.u, 1);
    for (auto [reference, z, compatible] : {std::tuple{12.0, 2.0, true}, std::tuple{7.996, 2.004, true},
                                            std::tuple{7.994, 2.006, false}, std::tuple{10.0, 0.0, true}}) {
        const auto c = compareReference(r, reference);
        ASSERT_TRUE(c);
        EXPECT_NEAR(c->ecartNormalise, z, 1e-12);
        EXPECT_EQ(c->compatible, compatible);
        EXPECT_EQ(c->verdict, compatible ? kCompatible : kNonCompatible);
    }
    // x̄ = 11, u = 1,0801 (written 1,1): 13,17 is 2,009 u away, not
    // compatible, though the rounded figures would make it 1,97.
    const auto c = compareReference(resultatComptages(comptes({9, 11, 10, 14})), 13.17);
    ASSERT_TRUE(c);
    EXPECT_NEAR(c->ecartNormalise, 2.17 / (std::sqrt(14.0 / 3) / 2), 1e-12);
    EXPECT_FALSE(c->compatible);
}

TEST(Convergence, RunningFiguresInTheCountsOrder)
{
    const auto p = convergence(comptes({9, 11, 10, 14}));
    ASSERT_EQ(p.size(), 4u);
    const double s[] = {0, std::sqrt(2.0), 1, std::sqrt(14.0 / 3)};
    const double moyenne[] = {9, 10, 10, 11};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].n, static_cast<std::int64_t>(i + 1));
        EXPECT_NEAR(p[i].moyenne, moyenne[i], 1e-14);
        EXPECT_NEAR(p[i].s, s[i], 1e-14);
        EXPECT_NEAR(p[i].u, s[i] / std::sqrt(i + 1.0), 1e-14);
    }
    EXPECT_TRUE(convergence({}).empty());
    // A long night at (10 ms, 10 s), counts near 1000: the last point is the
    // result's, to the last digits.
    const auto m = comptagesVirtuels(3000, {10, 10, E, false}, grainesFixes(7));
    const TResultat r = resultatComptages(m);
    const TPointConvergence fin = convergence(m).back();
    EXPECT_EQ(fin.n, r.n);
    EXPECT_NEAR(fin.moyenne, r.moyenne.valeur, 1e-12 * r.moyenne.valeur);
    EXPECT_NEAR(fin.s, r.s, 1e-10 * r.s);
}

struct Reference {
    TReglage reglage;
    bool son;
    double moyenne, variance;
};

// Printed by golden_resultat.py.
const Reference kReferences[] = {
    {{1, 10, TCompteur::Source::Exponentielle}, false, 99.49794419485922, 97.84980030875886},
    {{2, 200, TCompteur::Source::Exponentielle}, false, 9.997363790494159, 9.996884224808468},
    {{10, 10, TCompteur::Source::Exponentielle}, false, 995.5013100896493, 979.1454784036614},
    {{1, 1000, TCompteur::Source::Exponentielle}, false, 0.9994986675214402, 0.9994951719005662},
    {{10, 1000, TCompteur::Source::Exponentielle}, false, 9.99949454364813, 9.999475307043141},
    {{3, 47, TCompteur::Source::Exponentielle}, false, 63.805595519252705, 63.75490683020553},
    {{1, 10, TCompteur::Source::Gauss}, false, 89.77016101093479, 17.290414232603325},
    {{2, 200, TCompteur::Source::Gauss}, false, 9.47781859738647, 2.371380352446465},
    {{10, 10, TCompteur::Source::Gauss}, false, 901.7506383515927, 171.92072777159046},
    {{1, 1000, TCompteur::Source::Gauss}, false, 0.569653294315975, 0.39772761340510787},
    {{10, 1000, TCompteur::Source::Gauss}, false, 9.519783584175038, 2.3993724715831206},
    {{3, 47, TCompteur::Source::Gauss}, false, 61.58444474371322, 13.747867028422206},
    {{1, 10, TCompteur::Source::Exponentielle}, true, 50.57527552981796, 13.31523703909761},
    {{10, 10, TCompteur::Source::Exponentielle}, true, 504.7131453427206, 131.8049137746275},
    {{2, 200, TCompteur::Source::Exponentielle}, true, 9.523625863950098, 8.644055847277599},
    {{3, 15, TCompteur::Source::Exponentielle}, true, 120.83544799656592, 44.84638273708333},
    {{1, 1000, TCompteur::Source::Exponentielle}, true, 0.9896613602341956, 0.9702826599478759},
    {{1, 10, TCompteur::Source::Gauss}, true, 48.58484306204821, 3.239484698742217},
    {{10, 10, TCompteur::Source::Gauss}, true, 486.10023296406416, 31.384701288392534},
    {{2, 200, TCompteur::Source::Gauss}, true, 9.05182111080332, 2.0716079189241583},
    {{3, 15, TCompteur::Source::Gauss}, true, 116.35695957197426, 9.90893973256243},
    {{2, 12, TCompteur::Source::Gauss}, true, 88.21620956625215, 6.528088791827031},
};

TEST(Reference, MatchesTheIndependentComputation)
{
    for (const Reference& g : kReferences) {
        SCOPED_TRACE(testing::Message() << g.reglage.dureeS << " s, " << g.reglage.coeff << " ms, "
                                        << (g.reglage.source == E ? "exp" : "gauss") << (g.son ? ", click" : ""));
        const TReference r = valeurReference(g.reglage, g.son);
        EXPECT_NEAR(r.moyenne, g.moyenne, 1e-11 * g.moyenne);
        // E[N^2] - E[N]^2 loses about three digits at 1000 counts.
        EXPECT_NEAR(r.variance, g.variance, 1e-8 * g.variance);
    }
}

struct Rejoue {
    TReglage reglage;
    bool son;
    std::uint32_t graine;
    std::vector<int> comptes;
};

// Printed by golden_resultat.py: each count replayed from the draws of
// golden_intervalle.py by the timing rule the reference value is built on
// (the end tick wins a tie; the click's 10 ms, but not for a repeated
// interval, which keeps the timer's grid).
const Rejoue kRejoues[] = {
    {{1, 10, TCompteur::Source::Exponentielle}, true, 5, {45, 55, 50, 43, 54, 50, 53, 50, 52, 46, 50, 51, 53, 53, 48, 55, 46, 51, 46, 58}},
    {{1, 10, TCompteur::Source::Gauss}, true, 5, {50, 49, 50, 47, 48, 48, 45, 47, 50, 49, 46, 49, 49, 48, 52, 49, 49, 47, 49, 52}},
    {{2, 12, TCompteur::Source::Gauss}, true, 77, {89, 90, 85, 83, 91, 94, 89, 88, 89, 90, 88, 85}},
    {{1, 10, TCompteur::Source::Exponentielle}, false, 2026, {90, 104, 108, 95, 109, 94, 118, 89, 101, 92, 94, 96, 94, 95, 78, 93, 101, 91, 81, 88, 93, 100, 97, 101, 101, 99, 108, 111, 110, 86, 78, 114, 98, 104, 100, 90, 101, 107, 126, 89}},
    {{2, 200, TCompteur::Source::Exponentielle}, false, 2026, {10, 1, 6, 11, 9, 6, 8, 8, 10, 7, 10, 9, 10, 17, 10, 12, 7, 8, 5, 8}},
    {{2, 200, TCompteur::Source::Gauss}, true, 2026, {9, 8, 10, 9, 9, 9, 10, 11, 10, 8, 10, 10, 14, 8, 10, 12, 11, 8, 7, 11}},
    {{1, 1000, TCompteur::Source::Exponentielle}, false, 3, {2, 2, 1, 0, 1, 0, 4, 0, 4, 1, 0, 1, 0, 0, 3, 0, 2, 1, 1, 0}},
    {{10, 1000, TCompteur::Source::Exponentielle}, true, 11, {7, 11, 8, 14, 14, 10, 8, 8, 10, 8, 13, 8, 7, 6, 12, 8, 10, 10, 11, 11}},
};

TEST(Reference, TimingRuleIsTheCountersOwn)
{
    for (const Rejoue& g : kRejoues) {
        SCOPED_TRACE(testing::Message() << g.reglage.dureeS << " s, " << g.reglage.coeff << " ms, --graine " << g.graine
                                        << (g.son ? ", click" : ""));
        const auto m = comptagesVirtuels(static_cast<int>(g.comptes.size()),
                                         {g.reglage.dureeS, g.reglage.coeff, g.reglage.source, g.son},
                                         grainesFixes(g.graine));
        std::vector<int> n;
        for (const auto& x : m)
            n.push_back(x.desintegrations);
        EXPECT_EQ(n, g.comptes);
    }
}

// Many counts from --graine 2026: their mean within 4 standard errors of the
// reference, and their variance s^2 within 4 of its own (from the counts'
// fourth moment).
TEST(Reference, IsWhatTheCountsGive)
{
    struct Cas {
        TReglage reglage;
        bool son;
        int n;
    };
    const Cas cas[] = {
        {{2, 200, E}, false, 100000}, {{2, 200, G}, false, 100000}, {{1, 1000, E}, false, 100000},
        {{1, 10, E}, true, 20000},    {{1, 10, G}, true, 20000},    {{10, 1000, E}, true, 50000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.reglage.dureeS << " s, " << c.reglage.coeff << " ms, "
                                        << (c.reglage.source == E ? "exp" : "gauss") << (c.son ? ", click" : ""));
        const auto m =
            comptagesVirtuels(c.n, {c.reglage.dureeS, c.reglage.coeff, c.reglage.source, c.son}, grainesFixes(2026));
        const TResultat r = resultatComptages(m);
        double m4 = 0;
        for (const auto& x : m)
            m4 += std::pow(x.desintegrations - r.moyenne.valeur, 4);
        m4 /= c.n;
        const double s2 = r.s * r.s;
        const double seVariance = std::sqrt((m4 - s2 * s2 * (c.n - 3.0) / (c.n - 1.0)) / c.n);
        const TReference ref = valeurReference(c.reglage, c.son);
        EXPECT_LE(std::fabs(r.moyenne.valeur - ref.moyenne), 4 * r.moyenne.u)
            << r.moyenne.valeur << " against " << ref.moyenne << ", se " << r.moyenne.u;
        EXPECT_LE(std::fabs(s2 - ref.variance), 4 * seVariance) << s2 << " against " << ref.variance << ", se " << seVariance;
    }
}

struct Couverture {
    int n;
    double unU, deuxU; // P(|t| <= 1), P(|t| <= 2), N - 1 degrees of freedom
};
// Printed by golden_resultat.py (scipy.stats.t).
const Couverture kCouvertures[] = {
    {10, 0.6565636038620863, 0.9234471762292991},
    {25, 0.6727131187202149, 0.9430601500634084},
    {100, 0.6802515258606983, 0.951760306627367},
};

// 500 data sets of exponential counts at (200 ms, 2 s), data set j made with
// --graine j as a teacher hands out seeds, its first N counts for a group of
// N. |x̄ - m_ref| / u follows Student's law with N - 1 degrees of freedom,
// so within 1 and 2 it holds as often as that law says, to 3 binomial se
// (the se: 2.1 and 1.0 points over 500); at N = 100, within 2 in 95 % ± 2 %
// of the data sets. At N = 25 that law gives only 94.3 %: N = 100 is where
// the normal law's 95 % is the honest expectation.
TEST(Reference, GapHoldsAsOftenAsItShould)
{
    constexpr int kJeux = 500;
    const TReglage reglage{2, 200, E};
    const double reference = valeurReference(reglage, false).moyenne;
    int dansUn[std::size(kCouvertures)] = {}, dansDeux[std::size(kCouvertures)] = {};
    for (std::uint32_t j = 1; j <= kJeux; ++j) {
        const auto m = comptagesVirtuels(100, {reglage.dureeS, reglage.coeff, reglage.source, false}, grainesFixes(j));
        for (std::size_t i = 0; i < std::size(kCouvertures); ++i) {
            const std::vector<TCompteur::Mesure> groupe(m.begin(), m.begin() + kCouvertures[i].n);
            const auto c = compareReference(resultatComptages(groupe), reference);
            ASSERT_TRUE(c) << "data set " << j;
            dansUn[i] += c->ecartNormalise <= 1;
            dansDeux[i] += c->compatible;
        }
    }
    for (std::size_t i = 0; i < std::size(kCouvertures); ++i) {
        const Couverture& k = kCouvertures[i];
        const double un = dansUn[i] / double(kJeux), deux = dansDeux[i] / double(kJeux);
        SCOPED_TRACE(testing::Message() << "N = " << k.n << ": within u " << un << ", within 2 u " << deux);
        EXPECT_LE(std::fabs(un - k.unU), 3 * std::sqrt(k.unU * (1 - k.unU) / kJeux));
        EXPECT_LE(std::fabs(deux - k.deuxU), 3 * std::sqrt(k.deuxU * (1 - k.deuxU) / kJeux));
        if (k.n == 100) {
            EXPECT_GE(deux, 0.93);
            EXPECT_LE(deux, 0.97);
        }
    }
}

// The groups' table against tests/counter/golden_groupes.py (numpy, scipy):
// five files made with --graine as a class makes them (one of a single
// count, one at another setting) and one typed by hand that is off.
struct LigneGroupe {
    std::optional<double> reference;
    const char* nom;
    bool aPart;
    std::int64_t n;
    double moyenne, s, u, ecart; // ecart < 0: none
};
const LigneGroupe kGroupes[] = {
    {std::nullopt, "A", false, 25, 9.52, 1.503329637837291, 0.3006659275674582, 1.472668889243878},
    {std::nullopt, "B", false, 10, 9.0, 1.699673171197595, 0.5374838498865699, 1.8604191283112799},
    {std::nullopt, "C", false, 1, 10.0, 0.0, 0.0, -1.0},
    {std::nullopt, "D", true, 8, 20.5, 1.5118578920369088, 0.5345224838248487, -1.0},
    {std::nullopt, "E", false, 12, 9.416666666666666, 1.928651593652148, 0.5567537583840342, 1.0540851603732613},
    {std::nullopt, "F", false, 8, 13.25, 1.0350983390135313, 0.3659625273556999, 8.873357770526017},
    {9.478, "A", false, 25, 9.52, 1.503329637837291, 0.3006659275674582, 0.13968992209992462},
    {9.478, "B", false, 10, 9.0, 1.699673171197595, 0.5374838498865699, 0.8893290470046242},
    {9.478, "C", false, 1, 10.0, 0.0, 0.0, -1.0},
    {9.478, "D", true, 8, 20.5, 1.5118578920369088, 0.5345224838248487, -1.0},
    {9.478, "E", false, 12, 9.416666666666666, 1.928651593652148, 0.5567537583840342, 0.11016240556929938},
    {9.478, "F", false, 8, 13.25, 1.0350983390135313, 0.3659625273556999, 10.30706621045323},
};
struct Khi2Groupes {
    std::optional<double> reference;
    double moyennePonderee, khi2;
    int degres;
    double p;
};
const Khi2Groupes kKhi2Groupes[] = {
    {std::nullopt, 10.53987153011794, 78.62508551504173, 3, 6.052323528531957e-17},
    {9.478, 10.53987153011794, 78.62508551504173, 3, 6.052323528531957e-17},
};

// The class's files: counts k of --comptages N --duree 2 --coeff C --graine G.
std::vector<TCompteur::Mesure> fichier(int n, int coeff, std::uint32_t graine)
{
    return comptagesVirtuels(n, {2, coeff, G, false}, grainesFixes(graine));
}

TEST(Groupes, TableMatchesTheIndependentComputation)
{
    std::vector<TCompteur::Mesure> m;
    std::vector<std::string> noms;
    const auto ajoute = [&](const char* nom, const std::vector<TCompteur::Mesure>& f) {
        m.insert(m.end(), f.begin(), f.end());
        noms.insert(noms.end(), f.size(), nom);
    };
    ajoute("A", fichier(25, 200, 101));
    ajoute("B", fichier(10, 200, 202));
    ajoute("C", fichier(1, 200, 303));
    ajoute("D", fichier(8, 100, 404));
    ajoute("E", fichier(12, 200, 505));
    ajoute("F", comptes({13, 14, 12, 15, 13, 14, 12, 13}, {2, 200, G}));
    // The script's counts are those files' (checked on their means below).
    const auto proche = [](double a, double b) { return std::fabs(a - b) <= 1e-12 * std::max(1.0, std::fabs(b)); };
    for (const auto reference : {std::optional<double>{}, std::optional<double>{9.478}}) {
        const TGroupes t = compareGroupes(m, noms, reference);
        ASSERT_EQ(t.groupes.size(), 6u);
        ASSERT_TRUE(t.reglage);
        EXPECT_EQ(*t.reglage, (TReglage{2, 200, G}));
        std::size_t k = 0;
        for (const LigneGroupe& l : kGroupes) {
            if (l.reference != reference)
                continue;
            const TGroupe& g = t.groupes[k++];
            SCOPED_TRACE(l.nom);
            EXPECT_EQ(g.nom, l.nom);
            EXPECT_EQ(g.aPart, l.aPart);
            EXPECT_EQ(g.resultat.n, l.n);
            EXPECT_TRUE(proche(g.resultat.moyenne.valeur, l.moyenne));
            EXPECT_TRUE(proche(g.resultat.s, l.s));
            EXPECT_TRUE(proche(g.resultat.moyenne.u, l.u));
            EXPECT_EQ(g.ecart.has_value(), l.ecart >= 0);
            if (g.ecart) {
                EXPECT_TRUE(proche(*g.ecart, l.ecart)) << *g.ecart;
            }
            EXPECT_EQ(g.contreReference, g.ecart && reference);
        }
        for (const Khi2Groupes& c : kKhi2Groupes)
            if (c.reference == reference) {
                ASSERT_TRUE(t.khi2Applicable);
                EXPECT_TRUE(proche(t.moyennePonderee, c.moyennePonderee));
                EXPECT_TRUE(proche(t.khi2, c.khi2));
                EXPECT_EQ(t.degres, c.degres);
                EXPECT_LE(std::fabs(t.p - c.p), 1e-9 * c.p);
            }
        // The pooled line: the main setting's groups, the one at 100 ms left out.
        EXPECT_EQ(t.ensemble.n, 25 + 10 + 1 + 12 + 8);
        EXPECT_EQ(ecartement(t.groupes[5].ecart.value()), Ecartement::AuDelaDe3);
    }
    EXPECT_EQ(ecartement(2.004), Ecartement::Dans);
    EXPECT_EQ(ecartement(2.006), Ecartement::AuDelaDe2);
    EXPECT_EQ(ecartement(3.004), Ecartement::AuDelaDe2);
    EXPECT_EQ(ecartement(3.006), Ecartement::AuDelaDe3);
    // One group, or groups of one count: nothing to weigh.
    EXPECT_FALSE(compareGroupes(fichier(10, 200, 1), std::vector<std::string>(10, "A"), std::nullopt).khi2Applicable);
}

// The method: over 500 classes of four groups of 25 counts, seeded as a
// teacher hands out seeds (class j, group g: --graine 10 j + g), the groups'
// chi-squared rejects true data at 5 % about as often as it should. The
// weights are estimated from each group's own s, which makes the test a
// little liberal at N = 25: within 3 binomial se (1.0 point) of 5 %, and the
// rate is printed.
TEST(Groupes, ChiSquaredRejectsTrueDataAboutOneTimeInTwenty)
{
    constexpr int kClasses = 500;
    int rejets = 0;
    for (std::uint32_t j = 1; j <= kClasses; ++j) {
        std::vector<TCompteur::Mesure> m;
        std::vector<std::string> noms;
        for (std::uint32_t g = 1; g <= 4; ++g) {
            const auto f = comptagesVirtuels(25, {2, 200, E, false}, grainesFixes(10 * j + g));
            m.insert(m.end(), f.begin(), f.end());
            noms.insert(noms.end(), f.size(), std::string(1, char('A' + g - 1)));
        }
        const TGroupes t = compareGroupes(m, noms, std::nullopt);
        ASSERT_TRUE(t.khi2Applicable);
        ASSERT_EQ(t.degres, 3);
        rejets += t.p < 0.05;
    }
    const double taux = rejets / double(kClasses);
    std::printf("groups' chi-squared: %.1f %% of %d true classes rejected at 5 %%\n", 100 * taux, kClasses);
    EXPECT_LE(std::fabs(taux - 0.05), 3 * std::sqrt(0.05 * 0.95 / kClasses));
}

} // namespace
