// Decay series on virtual time: a 10-minute series at 2000 detected decays
// per second through TDecroissance, every interval's instants taken, against
// a bare loop of the same draws (the generator seeded by the same rule, one
// logarithm per draw, the instants written into a buffer made once; no
// merge, no dead time, no interval record). Runs interleaved, so that the
// machine's drift affects both. Early and late: the first and last minute's
// intervals, timed one by one.
//
//   decroissance [RUNS]     (default 7); exit status 1 when the goal is missed
#include "decroissance.h"
#include "generateur.h"
#include "graine.h"
#include "outils.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <vector>

namespace {

using Horloge = std::chrono::steady_clock;

volatile double g_puits; // where the instants' sums go, so that no draw is optimised away

double ms(Horloge::time_point a, Horloge::time_point b)
{
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct Course {
    double ms = 0;
    std::int64_t evenements = 0; // source decays and background counts drawn
    std::int64_t coups = 0;      // recorded
    std::vector<double> parIntervalle; // ms
    double somme = 0;                  // of the last instants
};

Course serie(const ReglagesDecroissance& r, std::uint32_t base)
{
    Course c;
    c.parIntervalle.reserve(static_cast<std::size_t>(r.intervalles));
    const auto debut = Horloge::now();
    TDecroissance d(r, base);
    for (;;) {
        const auto a = Horloge::now();
        const auto i = d.suivant();
        if (!i)
            break;
        c.evenements += i->desintegrations + i->bruit;
        c.coups += i->coups;
        if (!i->instants.empty())
            c.somme += i->instants.back();
        c.parIntervalle.push_back(ms(a, Horloge::now()));
    }
    c.ms = ms(debut, Horloge::now());
    return c;
}

Course boucleNue(const ReglagesDecroissance& r, std::uint32_t base, std::vector<double>& tampon)
{
    Course c;
    c.parIntervalle.reserve(static_cast<std::size_t>(r.intervalles));
    const auto debut = Horloge::now();
    const double lambda = std::numbers::ln2 / r.demiVieS;
    std::int64_t n = static_cast<std::int64_t>(std::floor(r.activite / lambda + 0.5));
    const double dt = r.intervalleS;
    for (int k = 1; k <= r.intervalles; ++k) {
        const auto a = Horloge::now();
        const double d = (k - 1) * dt;
        Lcg g(graineComptage(base, static_cast<std::uint32_t>(k)));
        std::size_t w = 0;
        double t = 0;
        if (r.bruitDeFond > 0)
            for (;;) {
                t += -std::log(1.0 - g.uniform()) / r.bruitDeFond;
                if (!(t < dt))
                    break;
                tampon[w++] = d + t;
            }
        for (t = 0; n > 0; --n) {
            t += -std::log(1.0 - g.uniform()) / (static_cast<double>(n) * lambda);
            if (!(t < dt))
                break;
            tampon[w++] = d + t;
        }
        c.evenements += static_cast<std::int64_t>(w);
        if (w)
            c.somme += tampon[w - 1];
        c.parIntervalle.push_back(ms(a, Horloge::now()));
    }
    c.ms = ms(debut, Horloge::now());
    return c;
}

double somme(const std::vector<double>& v, std::size_t de, std::size_t a)
{
    double s = 0;
    for (std::size_t i = de; i < a; ++i)
        s += v[i];
    return s;
}

struct Cas {
    const char* nom;
    ReglagesDecroissance r;
};

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const Cas cas[] = {
        {"protactinium 234m, 1 s intervals", {69.54, 2000, 0.4, 1, 600, 0}},
        {"24 h half-life, 1 s intervals", {86400, 2000, 0.4, 1, 600, 0}},
        {"24 h half-life, 60 s intervals, 500 us dead time", {86400, 2000, 0.4, 60, 10, 500}},
    };
    bool ok = true;
    std::printf("10-minute series at 2000 detected /s (0.4 c/s background), %d runs each, medians and worst\n", runs);
    for (const Cas& c : cas) {
        std::vector<double> tampon(static_cast<std::size_t>(kActiviteMax * c.r.intervalleS * 2 + 10000));
        std::vector<double> tS, tN, ratios, tot, debutS, debutN, finS, finN, pireIntervalle;
        std::int64_t evenements = 0, coups = 0;
        // A run of each first, untimed, so that both start warm.
        serie(c.r, 2026);
        boucleNue(c.r, 2026, tampon);
        const std::size_t n = static_cast<std::size_t>(c.r.intervalles);
        const std::size_t minute = std::max<std::size_t>(1, static_cast<std::size_t>(60 / c.r.intervalleS));
        for (int k = 0; k < runs; ++k) {
            const std::uint32_t base = 2026 + static_cast<std::uint32_t>(k);
            const Course s = serie(c.r, base);
            const Course b = boucleNue(c.r, base, tampon);
            g_puits = s.somme + b.somme;
            if (s.evenements != b.evenements) {
                std::printf("the bare loop drew %lld events, the series %lld\n", static_cast<long long>(b.evenements),
                            static_cast<long long>(s.evenements));
                return 1;
            }
            evenements = s.evenements;
            coups = s.coups;
            tS.push_back(s.ms);
            tN.push_back(b.ms);
            ratios.push_back(s.ms / b.ms);
            debutS.push_back(somme(s.parIntervalle, 0, minute));
            debutN.push_back(somme(b.parIntervalle, 0, minute));
            finS.push_back(somme(s.parIntervalle, n - minute, n));
            finN.push_back(somme(b.parIntervalle, n - minute, n));
            double pire = 0;
            for (std::size_t i = 0; i < n; ++i)
                pire = std::max(pire, s.parIntervalle[i] / std::max(b.parIntervalle[i], 1e-6));
            pireIntervalle.push_back(pire);
        }
        std::vector<double> rDebut, rFin;
        for (int k = 0; k < runs; ++k) {
            rDebut.push_back(debutS[k] / debutN[k]);
            rFin.push_back(finS[k] / finN[k]);
        }
        std::printf("\n%s: %lld events drawn, %lld recorded (last run)\n", c.nom, static_cast<long long>(evenements),
                    static_cast<long long>(coups));
        std::printf("  series          %8.2f ms  worst %8.2f ms   %6.1f ns an event\n", median(tS), quantile(tS, 1),
                    median(tS) * 1e6 / static_cast<double>(evenements));
        std::printf("  bare draw loop  %8.2f ms  worst %8.2f ms   %6.1f ns an event\n", median(tN), quantile(tN, 1),
                    median(tN) * 1e6 / static_cast<double>(evenements));
        std::printf("  ratio           %8.2f     worst %8.2f   (goal <= 1.5)\n", median(ratios), quantile(ratios, 1));
        std::printf("  first minute    %8.3f ms against %8.3f ms, ratio %5.2f (worst %5.2f)\n", median(debutS),
                    median(debutN), median(rDebut), quantile(rDebut, 1));
        std::printf("  last minute     %8.3f ms against %8.3f ms, ratio %5.2f (worst %5.2f)\n", median(finS),
                    median(finN), median(rFin), quantile(rFin, 1));
        std::printf("  worst interval's ratio, median of runs %5.2f, worst %5.2f\n", median(pireIntervalle),
                    quantile(pireIntervalle, 1));
        ok = ok && median(ratios) <= 1.5;
    }
    std::puts(ok ? "\ngoal met in every case" : "\ngoal missed in some case");
    return ok ? 0 : 1;
}
