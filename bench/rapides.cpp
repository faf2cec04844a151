// Fast counts in the window: 1000 counts at (10 ms, 10 s), about 9 x 10^5
// draws, against a bare loop of as many intervalle() calls from the same
// seeds; and the event loop's latency meanwhile, measured by a 1 ms timer.
// Runs of each, interleaved, so that the machine's drift affects both.
//
//   rapides [RUNS]     (default 5); exit status 1 when a goal is missed
#include "compteur.h"
#include "form1.h"
#include "outils.h"
#include "qttimer.h"
#include "timernul.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

SeedClock graines()
{
    return [s = std::uint32_t{20261221}]() mutable { return s++ * 2654435761u; };
}

struct Course {
    double ms = 0;
    std::uint64_t tirages = 0; // intervals drawn: one at each start, one per disintegration
    std::vector<double> retards; // of the 1 ms probe, ms
};

Course rapides(int n)
{
    Environnement env;
    env.timer1 = std::make_unique<QtTimer>();
    env.timer2 = std::make_unique<QtTimer>();
    env.seed = graines();
    TForm1 form(std::move(env));
    form.findChild<QScrollBar*>(QStringLiteral("durcompt"))->setValue(10);
    form.findChild<QScrollBar*>(QStringLiteral("scrollactiv"))->setValue(10);
    Course c;
    QTimer sonde;
    sonde.setTimerType(Qt::PreciseTimer);
    QElapsedTimer horloge;
    double attendu = 0;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        const double t = static_cast<double>(horloge.nsecsElapsed()) / 1e6;
        c.retards.push_back(std::max(0.0, t - attendu));
        attendu = t + 1;
    });
    horloge.start();
    sonde.start(1);
    attendu = 1;
    form.comptagesRapides(n);
    while (form.rapidesEnCours())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    c.ms = static_cast<double>(horloge.nsecsElapsed()) / 1e6;
    for (const auto& m : form.compteur().mesures())
        c.tirages += m.desintegrations + 1u;
    return c;
}

double boucleNue(std::uint64_t tirages, int n)
{
    NullTimer a, b;
    TCompteur c(a, b, graines());
    QElapsedTimer t;
    t.start();
    std::uint32_t somme = 0;
    std::uint64_t faits = 0;
    for (int k = 0; k < n && faits < tirages; ++k) {
        c.comptage(10, 10); // one draw, and the next seed
        ++faits;
        const std::uint64_t parComptage = tirages / static_cast<std::uint64_t>(n);
        for (std::uint64_t i = 1; i < parComptage && faits < tirages; ++i, ++faits)
            somme += c.intervalle();
    }
    const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
    if (somme == 1)
        std::puts(""); // keeps the draws from being optimised away
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    constexpr int kComptages = 1000;
    std::vector<double> rapide, nue, p99, pire;
    std::uint64_t tirages = 0;
    for (int r = 0; r < runs; ++r) {
        const Course c = rapides(kComptages);
        tirages = c.tirages;
        rapide.push_back(c.ms);
        nue.push_back(boucleNue(c.tirages, kComptages));
        p99.push_back(quantile(c.retards, 0.99));
        pire.push_back(quantile(c.retards, 1.0));
    }
    std::vector<double> ratios;
    for (int r = 0; r < runs; ++r)
        ratios.push_back(rapide[static_cast<std::size_t>(r)] / nue[static_cast<std::size_t>(r)]);
    std::printf("%d fast counts at (10 ms, 10 s), %llu draws, %d runs\n", kComptages,
                static_cast<unsigned long long>(tirages), runs);
    std::printf("fast counts     median %8.1f ms  worst %8.1f ms\n", quantile(rapide, 0.5), quantile(rapide, 1));
    std::printf("bare draw loop  median %8.1f ms  worst %8.1f ms\n", quantile(nue, 0.5), quantile(nue, 1));
    std::printf("ratio           median %8.2f     worst %8.2f   (goal <= 1.5)\n", quantile(ratios, 0.5),
                quantile(ratios, 1));
    std::printf("event loop late p99 median %6.2f ms  worst run p99 %6.2f ms  worst %6.2f ms   (goal p99 < 20)\n",
                quantile(p99, 0.5), quantile(p99, 1), quantile(pire, 1));
    const bool ok = quantile(ratios, 0.5) <= 1.5 && quantile(p99, 1) < 20;
    std::puts(ok ? "all goals met" : "some goals missed");
    return ok ? 0 : 1;
}
