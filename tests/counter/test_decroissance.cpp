// Decaying-source series and the fit of their decay law, against
// tests/counter/golden_decroissance.py (run with Debian's python3, numpy and
// scipy): the series replayed exactly from the documented rule, each
// interval's exact moments, an independent fit; and both as methods, over
// many series seeded as a class seeds them (--graine j).
#include "ajustement.h"
#include "graine.h"

#include "throw_msg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the reference prints for `arguments`, one string per line.
std::vector<std::string> reference(const std::string& arguments)
{
    const std::string commande =
        "/usr/bin/python3 " RADIO_SOURCE_DIR "/tests/counter/golden_decroissance.py " + arguments;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(commande.c_str(), "r"), pclose);
    if (!p) {
        ADD_FAILURE() << "cannot run " << commande;
        return {};
    }
    std::string sortie;
    char tampon[1 << 16];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, p.get())) > 0;)
        sortie.append(tampon, n);
    const int statut = pclose(p.release());
    EXPECT_EQ(statut, 0) << commande;
    std::vector<std::string> lignes;
    std::istringstream in(sortie);
    for (std::string l; std::getline(in, l);)
        lignes.push_back(l);
    return lignes;
}

std::vector<std::string> champs(const std::string& ligne, char separateur)
{
    std::vector<std::string> c;
    std::istringstream in(ligne);
    for (std::string f; std::getline(in, f, separateur);)
        c.push_back(f);
    return c;
}

double nombre(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}

// Exact decimal text of a double for the reference's command line.
std::string texte(double x)
{
    char t[32];
    std::snprintf(t, sizeof t, "%.17g", x);
    return t;
}

std::string options(const ReglagesDecroissance& r)
{
    return "--demi-vie " + texte(r.demiVieS) + " --activite " + texte(r.activite) + " --bruit " +
           texte(r.bruitDeFond) + " --intervalle " + texte(r.intervalleS) + " --intervalles " +
           std::to_string(r.intervalles) + " --temps-mort " + texte(r.tempsMortUs);
}

ReglagesDecroissance reglages(double demiVie, double activite, double bruit, double intervalle, int intervalles,
                              double tempsMort = 0)
{
    return {demiVie, activite, bruit, intervalle, intervalles, tempsMort};
}

TEST(Decroissance, SettingsOutOfRangeAreRefusedWithTheirMessage)
{
    const char* demiVie = "La demi-vie doit être comprise entre 1 s et 24 h.";
    const char* activite =
        "Le taux de comptage initial doit être 0 (source retirée) ou compris entre 1 et 2000 coups par seconde.";
    const char* bruit = "Le bruit de fond doit être compris entre 0 et 10 coups par seconde.";
    const char* intervalle = "L'intervalle de comptage doit être compris entre 1 et 60 s.";
    const char* nombreIntervalles = "Le nombre d'intervalles doit être compris entre 1 et 1000.";
    const char* tempsMort = "Le temps mort doit être compris entre 0 et 500 µs.";
    struct Cas {
        ReglagesDecroissance r;
        const char* message;
    };
    const Cas cas[] = {
        {reglages(0.99, 100, 0.4, 10, 30), demiVie},
        {reglages(86400.5, 100, 0.4, 10, 30), demiVie},
        {reglages(NAN, 100, 0.4, 10, 30), demiVie},
        {reglages(60, 0.5, 0.4, 10, 30), activite},
        {reglages(60, 2000.5, 0.4, 10, 30), activite},
        {reglages(60, -1, 0.4, 10, 30), activite},
        {reglages(60, 100, -0.1, 10, 30), bruit},
        {reglages(60, 100, 10.01, 10, 30), bruit},
        {reglages(60, 100, 0.4, 0.5, 30), intervalle},
        {reglages(60, 100, 0.4, 61, 30), intervalle},
        {reglages(60, 100, 0.4, 10, 0), nombreIntervalles},
        {reglages(60, 100, 0.4, 10, 1001), nombreIntervalles},
        {reglages(60, 100, 0.4, 10, 30, -1), tempsMort},
        {reglages(60, 100, 0.4, 10, 30, 501), tempsMort},
        {reglages(60, 100, 0.4, 10, 30, NAN), tempsMort},
    };
    for (const Cas& c : cas) {
        EXPECT_THROW_MSG(valide(c.r), ReglageInvalide, c.message);
        EXPECT_THROW_MSG(TDecroissance(c.r, 1), ReglageInvalide, c.message);
    }
    // Every edge of every range is a setting; activity 0 is the source removed.
    for (const ReglagesDecroissance& r :
         {reglages(1, 1, 0, 1, 1, 0), reglages(86400, 2000, 10, 60, 1000, 500), reglages(60, 0, 0.4, 10, 30)})
        EXPECT_NO_THROW(valide(r));
}

TEST(Decroissance, PresetsAndTheWholeIntervalsOfADuration)
{
    ASSERT_NE(sourceDecroissance("pa234m"), nullptr);
    EXPECT_EQ(sourceDecroissance("pa234m")->nom, "pa234m");
    EXPECT_EQ(sourceDecroissance("u238"), nullptr);
    for (const SourceDecroissance& s : kSourcesDecroissance)
        EXPECT_NO_THROW(valide(reglages(s.demiVieS, 100, 0.4, 10, 30))) << s.nom;
    struct Cas {
        double duree, intervalle;
        int n;
    };
    for (const Cas& c : {Cas{600, 10, 60}, Cas{605, 10, 61}, Cas{0.3 * 3, 0.3, 3}, Cas{5, 10, 1}, Cas{0, 10, 1}})
        EXPECT_EQ(intervallesPourDuree(c.duree, c.intervalle), c.n) << c.duree << " / " << c.intervalle;
}

// The hidden half-life follows its rule, and over 1000 bases it is
// log-uniform over 20 s to 10 min (Kolmogorov-Smirnov at 1 %).
TEST(Decroissance, UnknownSourceIsLogUniformAndReplayable)
{
    for (std::uint32_t g : {0u, 1u, 2026u, 4294967295u}) {
        const auto l = reference("inconnue --graine " + std::to_string(g));
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(demiVieInconnue(g), nombre(l[0])) << g;
    }
    std::vector<double> u;
    for (std::uint32_t g = 1; g <= 1000; ++g) {
        const double t = demiVieInconnue(g);
        ASSERT_GE(t, 20);
        ASSERT_LT(t, 600);
        u.push_back(std::log(t / 20) / std::log(30.0));
    }
    std::sort(u.begin(), u.end());
    double d = 0;
    for (std::size_t i = 0; i < u.size(); ++i)
        d = std::max({d, (static_cast<double>(i) + 1) / 1000 - u[i], u[i] - static_cast<double>(i) / 1000});
    EXPECT_LT(d, 1.628 / std::sqrt(1000.0));
}

// Every field and every instant of the C++ series, bit for bit, against the
// reference's replay of the documented rule.
TEST(Decroissance, ReplaysTheIndependentReferenceExactly)
{
    struct Cas {
        const char* nom;
        ReglagesDecroissance r;
        std::uint32_t graine;
        bool inconnue = false;
    };
    const Cas cas[] = {
        {"radon 220, background, dead time", reglages(55.6, 100, 0.4, 10, 12, 200), 42},
        {"unknown source", reglages(demiVieInconnue(2026), 300, 1, 5, 40), 2026, true},
        {"short-lived, to the last nucleus", reglages(2, 50, 0, 1, 60), 7},
        {"background alone, dead time", reglages(60, 0, 10, 60, 3, 500), 4294967295u},
        {"intense and long-lived, dead time", reglages(86400, 2000, 10, 60, 2, 500), 1},
        {"iode 128, fractional interval", reglages(1499.4, 20, 0.4, 2.5, 30, 50), 99},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string args = "serie --instants --graine " + std::to_string(c.graine) + " " + options(c.r);
        if (c.inconnue)
            args += " --demi-vie inconnue"; // the reference draws it itself; the last option wins
        const auto lignes = reference(args);
        ASSERT_EQ(lignes.size(), static_cast<std::size_t>(c.r.intervalles) + 1);
        TDecroissance d(c.r, c.graine);
        std::int64_t perdus = 0;
        for (std::size_t k = 1; k < lignes.size(); ++k) {
            const auto i = d.suivant();
            ASSERT_TRUE(i);
            const auto f = champs(lignes[k], ';');
            ASSERT_GE(f.size(), 6u) << lignes[k];
            EXPECT_EQ(i->debut, nombre(f[0])) << "interval " << k;
            EXPECT_EQ(i->coups, std::stoll(f[1])) << "interval " << k;
            EXPECT_EQ(i->desintegrations, std::stoll(f[2])) << "interval " << k;
            EXPECT_EQ(i->bruit, std::stoll(f[3])) << "interval " << k;
            EXPECT_EQ(i->perdus, std::stoll(f[4])) << "interval " << k;
            EXPECT_EQ(i->restants, std::stoll(f[5])) << "interval " << k;
            std::vector<double> attendus;
            if (f.size() > 6)
                for (const std::string& x : champs(f[6], ' '))
                    attendus.push_back(nombre(x));
            ASSERT_EQ(i->instants.size(), attendus.size()) << "interval " << k;
            const auto ecart = std::mismatch(i->instants.begin(), i->instants.end(), attendus.begin());
            EXPECT_TRUE(ecart.first == i->instants.end())
                << "interval " << k << ", instant " << (ecart.first - i->instants.begin()) << ": " << *ecart.first
                << " against " << *ecart.second;
            perdus += i->perdus;
        }
        EXPECT_FALSE(d.suivant());
        EXPECT_TRUE(d.fini());
        EXPECT_EQ(d.faits(), c.r.intervalles);
        EXPECT_EQ(perdus > 0, c.r.tempsMortUs > 0);
    }
}

TEST(Decroissance, WholeSeriesIsTheStepperWithoutInstants)
{
    for (const double tempsMort : {100.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << "dead time " << tempsMort << " µs");
        const ReglagesDecroissance r = reglages(69.54, 80, 0.4, 5, 20, tempsMort);
        const auto serie = serieDecroissance(r, 5);
        TDecroissance d(r, 5);
        TDecroissance sansInstants(r, 5, false);
        ASSERT_EQ(serie.size(), 20u);
        for (const TIntervalle& s : serie) {
            const auto i = d.suivant();
            const auto j = sansInstants.suivant();
            ASSERT_TRUE(i && j);
            EXPECT_EQ(s.debut, i->debut);
            EXPECT_EQ(s.coups, i->coups);
            EXPECT_EQ(s.perdus, i->perdus);
            EXPECT_EQ(s.restants, i->restants);
            EXPECT_TRUE(s.instants.empty());
            EXPECT_EQ(i->instants.size(), static_cast<std::size_t>(i->coups));
            EXPECT_EQ(j->coups, i->coups);
            EXPECT_EQ(j->perdus, i->perdus);
            EXPECT_TRUE(j->instants.empty());
        }
    }
    const ReglagesDecroissance r = reglages(69.54, 80, 0.4, 5, 20, 100);
    const auto serie = serieDecroissance(r, 5);
    EXPECT_EQ(coupsEnregistres(serie).front(), serie.front().coups);
    const BruitDeFond b = bruitMesure(serie, 5);
    EXPECT_TRUE(b.mesure);
    EXPECT_EQ(b.dureeS, 100);
    EXPECT_EQ(b.coups, std::accumulate(serie.begin(), serie.end(), std::int64_t{0},
                                       [](std::int64_t n, const TIntervalle& i) { return n + i.coups; }));
}

struct Moments {
    double debut, moyenne, variance, moment4, enregistres;
};

std::vector<Moments> moments(const ReglagesDecroissance& r)
{
    std::vector<Moments> m;
    const auto lignes = reference("attendus " + options(r));
    for (std::size_t k = 1; k < lignes.size(); ++k) {
        const auto f = champs(lignes[k], ';');
        m.push_back({nombre(f[0]), nombre(f[1]), nombre(f[2]), nombre(f[3]), nombre(f[4])});
    }
    EXPECT_EQ(m.size(), static_cast<std::size_t>(r.intervalles));
    return m;
}

// The law drawn over the points is the expectation the independent script
// computes (up to N0's rounding to whole nuclei), a 24 h half-life included,
// where the difference of exponentials would lose its digits.
TEST(DecroissanceLoi, ExpectedCountsAreTheScriptsExpectation)
{
    for (const ReglagesDecroissance& r : {reglages(69.54, 100, 0.4, 10, 30), reglages(86400, 2000, 0, 1, 5),
                                          reglages(1, 2000, 10, 60, 2), reglages(5, 20, 2, 1, 30)}) {
        const std::vector<Moments> m = moments(r);
        const double arrondi = 0.5 / double(noyauxInitiaux(r)); // N0 whole
        for (std::size_t k = 0; k < m.size(); ++k) {
            const double attendu = coupsAttendus(r.demiVieS, r.activite, r.bruitDeFond, m[k].debut, r.intervalleS);
            EXPECT_NEAR(attendu, m[k].moyenne, 1e-9 * m[k].moyenne + arrondi * attendu + 1e-12)
                << "T½ " << r.demiVieS << " s, interval " << k;
        }
    }
    // What a dead time lets through: the script integrates n / (1 + n τ)
    // numerically, the core has it in closed form.
    for (const ReglagesDecroissance& r : {reglages(69.54, 2000, 0.4, 10, 30, 500), reglages(86400, 2000, 10, 60, 3, 1),
                                          reglages(1, 2000, 10, 60, 2, 200), reglages(5, 20, 2, 1, 30, 500)}) {
        const std::vector<Moments> m = moments(r);
        for (std::size_t k = 0; k < m.size(); ++k) {
            const double attendu =
                coupsAttendus(r.demiVieS, r.activite, r.bruitDeFond, m[k].debut, r.intervalleS, r.tempsMortUs);
            EXPECT_NEAR(attendu, m[k].enregistres, 1e-9 * m[k].enregistres + 1e-12)
                << "T½ " << r.demiVieS << " s, " << r.tempsMortUs << " µs, interval " << k;
        }
    }
}

// Over R series based at 1 .. R, each interval's recorded counts have the
// exact mean and variance of binomial(N0, q_i) + Poisson(b Δt), q_i the decay
// integral over the interval: z of the mean, and of the dispersion
// D = Σ (x - mean)² / variance (expectation R, variance R (mu4 / var² - 1)),
// each within 4 (about 100 checks: a true law fails one in about 160 runs of
// this test). Given the n nuclei left, the decays of an interval are
// binomial(n, 1 - e^(-λΔt)): the same two checks pooled over the intervals.
TEST(DecroissanceLoi, EachIntervalHasTheExactMoments)
{
    struct Cas {
        const char* nom;
        ReglagesDecroissance r;
        int series;
    };
    const Cas cas[] = {
        {"radon 220 and background", reglages(55.6, 100, 0.4, 10, 12), 2000},
        {"short-lived, nuclei running out", reglages(5, 20, 2, 1, 30), 2000},
        {"intense and long-lived", reglages(86400, 1000, 10, 60, 2), 200},
        {"background alone", reglages(60, 0, 10, 60, 3), 1000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto m = moments(c.r);
        ASSERT_EQ(m.size(), static_cast<std::size_t>(c.r.intervalles));
        const std::size_t n = m.size();
        std::vector<double> somme(n, 0), dispersion(n, 0);
        const double p = -std::expm1(-std::numbers::ln2 / c.r.demiVieS * c.r.intervalleS);
        double ecarts = 0, variances = 0, khi2 = 0, termes = 0, varKhi2 = 0;
        for (int j = 1; j <= c.series; ++j) {
            TDecroissance d(c.r, static_cast<std::uint32_t>(j));
            std::int64_t avant = noyauxInitiaux(c.r);
            for (std::size_t k = 0; k < n; ++k) {
                const auto i = d.suivant();
                const double x = static_cast<double>(i->coups);
                somme[k] += x;
                dispersion[k] += (x - m[k].moyenne) * (x - m[k].moyenne) / m[k].variance;
                if (avant > 0) {
                    const double attendu = static_cast<double>(avant) * p;
                    const double v = attendu * (1 - p);
                    const double e = static_cast<double>(i->desintegrations) - attendu;
                    ecarts += e;
                    variances += v;
                    khi2 += e * e / v;
                    // e² / v has mean 1 and variance 2 + kappa4 / v², kappa4 = v (1 - 6 p (1 - p)).
                    varKhi2 += 2 + (1 - 6 * p * (1 - p)) / v;
                    ++termes;
                }
                avant = i->restants;
            }
        }
        const double r = c.series;
        for (std::size_t k = 0; k < n; ++k) {
            const double zMoyenne = (somme[k] / r - m[k].moyenne) / std::sqrt(m[k].variance / r);
            const double zDispersion =
                (dispersion[k] - r) / std::sqrt(r * (m[k].moment4 / (m[k].variance * m[k].variance) - 1));
            EXPECT_LT(std::fabs(zMoyenne), 4) << "interval " << k + 1 << ", mean " << somme[k] / r << " against "
                                              << m[k].moyenne;
            EXPECT_LT(std::fabs(zDispersion), 4) << "interval " << k + 1 << ", variance " << m[k].variance;
        }
        if (termes > 0) {
            EXPECT_LT(std::fabs(ecarts / std::sqrt(variances)), 4);
            EXPECT_LT(std::fabs(khi2 - termes) / std::sqrt(varKhi2), 4) << khi2 << " over " << termes << " terms";
        }
    }
}

// A non-paralysable dead time τ records m = n / (1 + n τ) of a true rate n:
// the mean recorded count of 50 series against that formula integrated over
// each interval, within 4 standard errors of the series' own spread; and the
// losses are large against that tolerance, so the formula is what is seen.
TEST(DecroissanceLoi, DeadTimeRecordsWhatTheNonParalysableFormulaSays)
{
    struct Cas {
        double activite, bruit, tempsMort;
    };
    for (const Cas& c : {Cas{2000, 0, 500}, Cas{2000, 0, 100}, Cas{500, 10, 250}}) {
        SCOPED_TRACE(testing::Message() << c.activite << " /s, background " << c.bruit << ", " << c.tempsMort << " µs");
        const ReglagesDecroissance r = reglages(86400, c.activite, c.bruit, 10, 6, c.tempsMort);
        double attendu = 0, vrai = 0;
        for (const Moments& m : moments(r)) {
            attendu += m.enregistres;
            vrai += m.moyenne;
        }
        constexpr int kSeries = 50;
        std::vector<double> totaux;
        for (std::uint32_t j = 1; j <= kSeries; ++j) {
            double total = 0;
            for (const TIntervalle& i : serieDecroissance(r, 1000 + j)) {
                total += static_cast<double>(i.coups);
                EXPECT_EQ(i.coups + i.perdus, i.desintegrations + i.bruit);
            }
            totaux.push_back(total);
        }
        const double moyenne = std::accumulate(totaux.begin(), totaux.end(), 0.0) / kSeries;
        double s2 = 0;
        for (double t : totaux)
            s2 += (t - moyenne) * (t - moyenne) / (kSeries - 1);
        const double erreur = std::sqrt(s2 / kSeries);
        EXPECT_LT(std::fabs(moyenne - attendu), 4 * erreur) << moyenne << " recorded against " << attendu;
        EXPECT_GT(vrai - attendu, 50 * erreur);
    }
}

std::string liste(const std::vector<std::int64_t>& c)
{
    std::string s;
    for (std::int64_t x : c)
        s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

// The fit against the reference's own maximum likelihood (Nelder-Mead) and
// Fisher information (finite differences), on series made here.
TEST(Ajustement, MatchesTheIndependentFit)
{
    enum class Bruit { Mesure, Fixe, Ignore, MesureNul };
    struct Cas {
        const char* nom;
        ReglagesDecroissance r;
        std::uint32_t graine;
        Bruit bruit;
    };
    const Cas cas[] = {
        {"protactinium, background measured", reglages(69.54, 50, 0.4, 10, 30), 3, Bruit::Mesure},
        {"protactinium, background fixed", reglages(69.54, 50, 0.4, 10, 30), 3, Bruit::Fixe},
        {"protactinium, background ignored", reglages(69.54, 50, 0.4, 10, 30), 3, Bruit::Ignore},
        {"baryum, strong background measured", reglages(153.12, 20, 2, 20, 40), 11, Bruit::Mesure},
        {"no background, measured at 0", reglages(300, 200, 0, 5, 100), 12, Bruit::MesureNul},
        // The dead time's quasi-likelihood against the script's own root of
        // its estimating equations, means integrated numerically.
        {"2000 /s through 500 µs, background measured", reglages(69.54, 2000, 0.4, 10, 30, 500), 4, Bruit::Mesure},
        {"500 /s through 200 µs, background fixed", reglages(153.12, 500, 2, 20, 40, 200), 9, Bruit::Fixe},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const auto coups = coupsEnregistres(serieDecroissance(c.r, c.graine));
        ReglagesDecroissance rb = c.r;
        rb.activite = 0;
        rb.intervalleS = 60;
        rb.intervalles = 10;
        const BruitDeFond mesure = bruitMesure(serieDecroissance(rb, baseBruitDeFond(c.graine)), 60);
        BruitDeFond b = bruitFixe(c.bruit == Bruit::Fixe ? c.r.bruitDeFond : 0);
        std::string args = "ajuste --intervalle " + texte(c.r.intervalleS) + " --coups " + liste(coups) +
                           " --temps-mort " + texte(c.r.tempsMortUs);
        if (c.bruit == Bruit::Mesure || c.bruit == Bruit::MesureNul) {
            b = mesure;
            args += " --bruit-coups " + std::to_string(b.coups) + " --bruit-duree " + texte(b.dureeS);
        } else {
            args += " --bruit-fixe " + texte(b.coupsParSeconde);
        }
        const TAjustement a = ajusteDecroissance(coups, c.r.intervalleS, b, c.r.tempsMortUs);
        const auto l = reference(args);
        ASSERT_EQ(l.size(), 1u);
        const auto f = champs(l[0], ';');
        ASSERT_EQ(f.size(), 9u);
        const auto proche = [](double got, double want, double rel, const char* quoi) {
            EXPECT_LE(std::fabs(got - want), rel * std::max(1.0, std::fabs(want))) << quoi << ": " << got
                                                                                   << " against " << want;
        };
        EXPECT_TRUE(a.converge);
        proche(a.demiVieS, nombre(f[0]), 1e-6, "half-life");
        proche(a.uDemiVieS, nombre(f[1]), 1e-6, "its uncertainty");
        proche(a.activite, nombre(f[2]), 1e-6, "initial activity");
        proche(a.uActivite, nombre(f[3]), 1e-6, "its uncertainty");
        proche(a.bruitDeFond, nombre(f[4]), 1e-6, "background");
        proche(a.uBruitDeFond, nombre(f[5]), 1e-6, "its uncertainty");
        proche(a.deviance, nombre(f[6]), 1e-6, "deviance");
        proche(a.khi2, nombre(f[7]), 1e-6, "Pearson's chi-squared");
        EXPECT_EQ(a.degres, std::stoi(f[8]));
        EXPECT_EQ(a.bruitMesure, c.bruit == Bruit::Mesure || c.bruit == Bruit::MesureNul);
        if (c.bruit == Bruit::MesureNul) {
            EXPECT_EQ(mesure.coups, 0);
        }
        EXPECT_EQ(a.uBruitDeFond > 0, c.bruit == Bruit::Mesure);
    }
}

// 500 series of protactinium 234m (50 /s, 0,4 c/s of background, 30
// intervals of 10 s), series j based at j, each with its background measured
// over 10 min based at baseBruitDeFond(j); fitted jointly, then with the
// background ignored (fixed at 0).
struct Campagne {
    static constexpr int kSeries = 500;
    ReglagesDecroissance r = reglages(69.54, 50, 0.4, 10, 30);
    std::vector<TAjustement> joint, ignore;

    Campagne()
    {
        ReglagesDecroissance rb = r;
        rb.activite = 0;
        rb.intervalleS = 60;
        rb.intervalles = 10;
        for (std::uint32_t j = 1; j <= kSeries; ++j) {
            const auto coups = coupsEnregistres(serieDecroissance(r, j));
            const BruitDeFond bruit = bruitMesure(serieDecroissance(rb, baseBruitDeFond(j)), 60);
            joint.push_back(ajusteDecroissance(coups, r.intervalleS, bruit));
            ignore.push_back(ajusteDecroissance(coups, r.intervalleS, bruitFixe(0)));
        }
    }
};

const Campagne& campagne()
{
    static const Campagne c;
    return c;
}

double part(const std::vector<TAjustement>& a, double (*ecart)(const TAjustement&), double k)
{
    return static_cast<double>(std::count_if(a.begin(), a.end(), [&](const TAjustement& x) { return ecart(x) <= k; })) /
           static_cast<double>(a.size());
}

// T½ ± u holds the true half-life in 68 % ± 4 % of the series and ± 2u in
// 95 % ± 2 % (the binomial sd of a share over 500 series: 2.1 % and 0.93 %),
// and A0 ± u the true initial activity as often: here 95 % of the fixed N0
// decays, and Poisson counts' u(A0) held it in 81 %. Pearson's chi-squared
// averages its degrees of freedom.
TEST(Ajustement, CoversTheTrueValuesAsItsUncertaintiesSay)
{
    const Campagne& c = campagne();
    const auto demiVie = [](const TAjustement& a) { return a.ecartNormalise(campagne().r.demiVieS); };
    const auto activite = [](const TAjustement& a) {
        return std::fabs(a.activite - campagne().r.activite) / a.uActivite;
    };
    EXPECT_NEAR(part(c.joint, demiVie, 1), 0.6827, 0.04);
    EXPECT_NEAR(part(c.joint, demiVie, 2), 0.9545, 0.02);
    EXPECT_NEAR(part(c.joint, activite, 1), 0.6827, 0.04);
    EXPECT_NEAR(part(c.joint, activite, 2), 0.9545, 0.02);
    double somme = 0, carres = 0;
    for (const TAjustement& a : c.joint) {
        EXPECT_TRUE(a.converge);
        EXPECT_TRUE(a.bruitMesure);
        EXPECT_EQ(a.degres, 30 + 1 - 3);
        somme += a.khi2;
        carres += a.khi2 * a.khi2;
    }
    const double n = Campagne::kSeries;
    const double moyenne = somme / n;
    const double sd = std::sqrt((carres - n * moyenne * moyenne) / (n - 1));
    EXPECT_LT(std::fabs(moyenne - 28), 4 * sd / std::sqrt(n)) << moyenne;
}

// Left in, the background slows the apparent decay: the half-life comes out
// too long by more than its uncertainty on average, and the intervals miss.
// Subtracted, the mean normalised error is 0 within 3 / sqrt(500).
TEST(Ajustement, SubtractingTheBackgroundRemovesItsBias)
{
    const Campagne& c = campagne();
    const double t = c.r.demiVieS;
    double joint = 0, ignore = 0;
    for (int j = 0; j < Campagne::kSeries; ++j) {
        joint += (c.joint[j].demiVieS - t) / c.joint[j].uDemiVieS;
        ignore += (c.ignore[j].demiVieS - t) / c.ignore[j].uDemiVieS;
        EXPECT_FALSE(c.ignore[j].bruitMesure);
        EXPECT_EQ(c.ignore[j].uBruitDeFond, 0);
    }
    joint /= Campagne::kSeries;
    ignore /= Campagne::kSeries;
    EXPECT_LT(std::fabs(joint), 3 / std::sqrt(500.0));
    EXPECT_GT(ignore, 1);
    const auto demiVie = [](const TAjustement& a) { return a.ecartNormalise(campagne().r.demiVieS); };
    EXPECT_LT(part(c.ignore, demiVie, 1), 0.6827 - 0.04);
}

// A weak source under a strong background: the likelihood is far from
// quadratic, and the fit still settles, or says why it cannot.
TEST(Ajustement, SettlesOnAWeakSourceUnderAStrongBackground)
{
    const ReglagesDecroissance r = reglages(30, 1.5, 4, 16, 27);
    ReglagesDecroissance rb = r;
    rb.activite = 0;
    rb.intervalleS = 60;
    rb.intervalles = 10;
    int ajustees = 0;
    for (std::uint32_t j = 1; j <= 200; ++j) {
        try {
            const TAjustement a = ajusteDecroissance(coupsEnregistres(serieDecroissance(r, j)), r.intervalleS,
                                                     bruitMesure(serieDecroissance(rb, baseBruitDeFond(j)), 60));
            EXPECT_TRUE(a.converge) << "series " << j << ", " << a.iterations << " iterations";
            EXPECT_TRUE(std::isfinite(a.uDemiVieS)) << "series " << j;
            ++ajustees;
        } catch (const AjustementImpossible&) {
        }
    }
    EXPECT_GT(ajustees, 150);
}

// At 2000 /s the tube loses a third of its counts at 200 µs and half at
// 500 µs. Modelled, the fit covers the true values as its uncertainties say
// (600 series each, binomial sd of the shares 1.9 % and 0.85 %), the
// background measured over the same intervals based at baseBruitDeFond(j),
// as the laboratory measures it. Ignoring the dead time makes the half-life
// long by tens of uncertainties.
TEST(Ajustement, TakesTheDeadTimeIntoAccount)
{
    for (const double tempsMort : {500.0, 200.0}) {
        SCOPED_TRACE(testing::Message() << tempsMort << " µs");
        const ReglagesDecroissance r = reglages(69.54, 2000, 0.4, 10, 30, tempsMort);
        ReglagesDecroissance rb = r;
        rb.activite = 0;
        constexpr int kSeries = 600;
        int un = 0, deux = 0, activite = 0, ignoreUn = 0;
        double biais = 0;
        for (std::uint32_t j = 1; j <= kSeries; ++j) {
            const auto coups = coupsEnregistres(serieDecroissance(r, j));
            const BruitDeFond bruit = bruitMesure(serieDecroissance(rb, baseBruitDeFond(j)), r.intervalleS);
            const TAjustement a = ajusteDecroissance(coups, r.intervalleS, bruit, tempsMort);
            ASSERT_TRUE(a.converge) << "series " << j;
            EXPECT_EQ(a.tempsMortUs, tempsMort);
            const double z = a.ecartNormalise(r.demiVieS);
            un += z <= 1;
            deux += z <= 2;
            activite += std::fabs(a.activite - r.activite) <= a.uActivite;
            biais += (a.demiVieS - r.demiVieS) / a.uDemiVieS;
            const TAjustement poisson = ajusteDecroissance(coups, r.intervalleS, bruit);
            ignoreUn += poisson.ecartNormalise(r.demiVieS) <= 1;
        }
        EXPECT_NEAR(un / double(kSeries), 0.6827, 0.04);
        EXPECT_NEAR(deux / double(kSeries), 0.9545, 0.02);
        EXPECT_NEAR(activite / double(kSeries), 0.6827, 0.04);
        EXPECT_LT(std::fabs(biais / kSeries), 3 / std::sqrt(double(kSeries)));
        EXPECT_LT(ignoreUn / double(kSeries), 0.05);
    }
    // The model's variance is that of the counts: Pearson's χ² of a true
    // series averages its degrees of freedom, where Poisson's variance
    // would take it to a quarter.
    const ReglagesDecroissance r = reglages(69.54, 2000, 0, 10, 30, 500);
    double khi2 = 0;
    for (std::uint32_t j = 1; j <= 100; ++j)
        khi2 += ajusteDecroissance(coupsEnregistres(serieDecroissance(r, j)), 10, bruitFixe(0), 500).khi2 / 100;
    EXPECT_NEAR(khi2, 28, 4 * std::sqrt(2 * 28 / 100.0));
    EXPECT_THROW_MSG(ajusteDecroissance({400, 200, 100}, 10, bruitFixe(0), 501), ReglageInvalide,
                     "Le temps mort doit être compris entre 0 et 500 µs.");
}

// A series that cannot decide the half-life gets no verdict: far shorter
// than the half-life, or too few counts.
TEST(Ajustement, SaysWhenTheSeriesCannotDetermineTheHalfLife)
{
    struct Cas {
        const char* nom;
        ReglagesDecroissance r;
        bool determine;
    };
    const Cas cas[] = {
        {"protactinium, 3 intervals of 2 s", reglages(69.54, 100, 0, 2, 3), false},
        {"iodine, 5 intervals of 10 s", reglages(1499.4, 100, 0.4, 10, 5), false},
        {"protactinium, 30 intervals of 10 s", reglages(69.54, 100, 0.4, 10, 30), true},
        {"barium, 40 intervals of 20 s", reglages(153.12, 20, 0.4, 20, 40), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        int determinees = 0, refusees = 0;
        for (std::uint32_t j = 1; j <= 20; ++j) {
            try {
                const auto coups = coupsEnregistres(serieDecroissance(c.r, j));
                const BruitDeFond b = bruitFixe(c.r.bruitDeFond);
                const TAjustement a = ajusteDecroissance(coups, c.r.intervalleS, b);
                determinees += compareDemiVie(coups, c.r.intervalleS, b, 0, a, c.r.demiVieS).determine;
            } catch (const AjustementImpossible&) { // said so in its own words
                ++refusees;
            }
        }
        EXPECT_EQ(determinees, c.determine ? 20 : 0) << refusees << " refused";
    }
}

// The verdict as a statistician would sign it: among the series that get
// one, a true source is called compatible about 95 % of the time, whatever
// the luck of the estimate (a gap of |T½ - T_ref| / u, u at the estimate,
// judged 290 of 2000 short iodine series and called 55 % of them
// incompatible). Each series with its background measured over the same
// intervals, as the laboratory measures it; the binomial sd of a share of
// 95 % over 300 verdicts is 1.3 %.
TEST(Ajustement, AVerdictHoldsAmongTheSeriesThatGetOne)
{
    // Whether a series determines the half-life is the design's, not the
    // estimate's luck: every series of a setting, or none.
    struct Cas {
        const char* nom;
        ReglagesDecroissance r;
        bool juges;
    };
    const Cas cas[] = {
        {"protactinium, 100 /s", reglages(69.54, 100, 0.4, 10, 30), true},
        {"1000 s at 20 /s over 5 min (u at the estimate judged 62 %)", reglages(1000, 20, 0.4, 10, 30), true},
        {"iodine, 20 /s over 5 min", reglages(1499.4, 20, 0.4, 10, 30), false},
        {"10 min, 5 /s under the background", reglages(600, 5, 0.4, 10, 30), false},
        {"protactinium through 500 µs of dead time", reglages(69.54, 2000, 0.4, 10, 30, 500), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ReglagesDecroissance rb = c.r;
        rb.activite = 0;
        int verdicts = 0, compatibles = 0, unU = 0;
        for (std::uint32_t j = 1; j <= 400; ++j) {
            const auto coups = coupsEnregistres(serieDecroissance(c.r, j));
            const BruitDeFond b = bruitMesure(serieDecroissance(rb, baseBruitDeFond(j)), c.r.intervalleS);
            try {
                const TAjustement a = ajusteDecroissance(coups, c.r.intervalleS, b, c.r.tempsMortUs);
                const TComparaisonDemiVie v = compareDemiVie(coups, c.r.intervalleS, b, c.r.tempsMortUs, a, c.r.demiVieS);
                if (!v.determine)
                    continue;
                ++verdicts;
                compatibles += v.compatible;
                unU += v.ecartNormalise <= 1;
            } catch (const AjustementImpossible&) {
            }
        }
        EXPECT_EQ(verdicts, c.juges ? 400 : 0);
        if (!c.juges)
            continue; // none is better than a false one
        const double n = verdicts;
        const double sd2 = std::sqrt(0.9545 * 0.0455 / n), sd1 = std::sqrt(0.6827 * 0.3173 / n);
        EXPECT_NEAR(compatibles / n, 0.9545, 3.5 * sd2) << verdicts << " verdicts";
        EXPECT_NEAR(unU / n, 0.6827, 3.5 * sd1) << verdicts << " verdicts";
    }
}

TEST(Ajustement, RefusesWhatCannotBeFitted)
{
    struct Cas {
        const char* nom;
        std::vector<std::int64_t> coups;
        BruitDeFond bruit;
        const char* message;
    };
    const Cas cas[] = {
        {"two intervals", {100, 50}, bruitFixe(0), kMessageTropPeuDIntervalles},
        {"no count", {0, 0, 0, 0, 0}, bruitMesure(12, 600), kMessageAucunCoup},
        {"a negative count", {100, -1, 40, 20}, bruitFixe(0), kMessageComptageNegatif},
        {"background over no time", {100, 50, 25, 12}, bruitMesure(10, 0), kMessageBruitInvalide},
        {"negative background", {100, 50, 25, 12}, bruitFixe(-0.1), kMessageBruitInvalide},
        {"counts at the background", {4, 4, 3, 4, 4, 4}, bruitFixe(0.4), kMessageSousLeBruit},
        {"counts in the background's noise", {2, 5, 2, 5, 1, 5, 1, 5}, bruitFixe(0.4), kMessageSousLeBruit},
        {"flat counts", {400, 400, 400, 400, 400, 400, 400, 400}, bruitFixe(0), kMessageSansDecroissance},
        {"rising counts", {300, 320, 340, 360, 380, 400}, bruitFixe(0.4), kMessageSansDecroissance},
        {"everything in the first interval", {5000, 0, 0, 0, 0, 0}, bruitFixe(0), kMessageTropRapide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_THROW_MSG(ajusteDecroissance(c.coups, 10, c.bruit), AjustementImpossible, c.message);
    }
    EXPECT_THROW_MSG(ajusteDecroissance({100, 50, 25}, 0, bruitFixe(0)), ReglageInvalide,
                     "L'intervalle de comptage doit être compris entre 1 et 60 s.");
    // Three intervals are enough: one degree of freedom left.
    const TAjustement a = ajusteDecroissance({400, 200, 100}, 10, bruitFixe(0));
    EXPECT_NEAR(a.demiVieS, 10, 1e-6);
    EXPECT_EQ(a.degres, 1);
}

} // namespace
