// Timing fidelity of real counts: the counter on the program's timers in a
// QApplication, with or without the click, against the ideal
// that exact ticks would give for the same seeded intervals.
//
//   fidelite [--counts-scale K] [--mode kernel|son|precise|coarse]...
//
// kernel: the program's own timers (timerfd); son: the same with the click;
// precise and coarse: Qt's timers of those kinds, for comparison.
//
// For each count: achieved / ideal disintegrations, the event ticks'
// lateness, and the period tick's lateness.
#include "compteur.h"
#include "qttimer.h"
#include "son.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A timer that never ticks: for replaying the draw offline.
class NullTimer : public Timer {
protected:
    void restart(std::uint32_t) override {}
    void stop() noexcept override {}
};

double quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5)];
}

struct Scenario {
    int coeff;
    int dureeS;
    int counts;
};

struct Resultats {
    std::vector<double> ratio;
    std::vector<double> late;   // event ticks, ms
    std::vector<double> period; // period tick, ms
    std::vector<double> tone;   // click durations, ms
};

// Number of exact ticks within `lengthMs` for the intervals of `seed`, with
// a click of `toneMs` after each: a new interval starts once the click has
// played; an unchanged one keeps its phase but cannot tick before the click
// ends.
int ideal(std::uint32_t seed, int coeff, int dureeS, double lengthMs, double toneMs)
{
    NullTimer a, b;
    TCompteur c(a, b, [seed] { return seed; });
    c.comptage(dureeS, coeff);
    std::uint32_t previous = a.interval();
    double due = previous;
    double tick = due;
    int n = 0;
    while (tick < lengthMs) {
        ++n;
        c.desintegration();
        const std::uint32_t next = a.interval();
        const double rearmed = tick + toneMs;
        due = next != previous ? rearmed + next : due + next;
        tick = std::max(due, rearmed);
        previous = next;
    }
    return n;
}

Resultats run(const Scenario& s, bool son, QtTimer::Source source, std::uint32_t firstSeed)
{
    Resultats r;
    QtTimer t1(source), t2(source);
    std::uint32_t seed = firstSeed;
    TCompteur c(t1, t2, [&seed] { return seed; });
    std::unique_ptr<Son> clic = son ? creeSonPulse() : nullptr;

    QElapsedTimer clock;
    clock.start();
    auto now = [&clock] { return static_cast<double>(clock.nsecsElapsed()) / 1e6; };
    QEventLoop loop;
    double start = 0, expected = 0;
    std::uint32_t armed = 0;
    std::vector<double> late;

    t1.setOnTick([&] {
        const double tick = now();
        late.push_back(tick - expected);
        if (clic) {
            const double b = now();
            clic->bip();
            r.tone.push_back(now() - b);
        }
        c.desintegration();
        const std::uint32_t next = t1.interval();
        // A new interval restarts the wait now; the same one keeps the phase.
        expected = next != armed ? now() + next : expected + next;
        armed = next;
    });
    t2.setOnTick([&] {
        const double end = now();
        r.period.push_back(end - (start + 1000.0 * s.dureeS));
        c.fincomptage();
        const int achieved = c.nbdesint();
        const double tone = r.tone.empty() ? 0 : quantile(r.tone, 0.5);
        const int want = ideal(seed, s.coeff, s.dureeS, end - start, clic ? tone : 0);
        r.ratio.push_back(want ? static_cast<double>(achieved) / want : 1.0);
        loop.quit();
    });

    for (int k = 0; k < s.counts; ++k) {
        seed = firstSeed + 7919u * static_cast<std::uint32_t>(k);
        late.clear();
        start = now();
        c.comptage(s.dureeS, s.coeff);
        armed = t1.interval();
        expected = now() + armed;
        loop.exec();
        r.late.insert(r.late.end(), late.begin(), late.end());
    }
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    double scale = 1;
    std::vector<std::string> modes;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--counts-scale") && i + 1 < argc)
            scale = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--mode") && i + 1 < argc)
            modes.emplace_back(argv[++i]);
    }
    if (modes.empty())
        modes = {"kernel", "son", "precise", "coarse"};

    const Scenario scenarios[] = {{10, 10, 3}, {200, 2, 5}, {1000, 10, 2}};
    std::printf("%-8s %6s %4s %6s | %-22s | %-20s | %s\n", "mode", "coeff", "s", "counts",
                "achieved/ideal med worst", "event late ms med p99", "period late ms p99");
    for (const std::string& mode : modes) {
        const bool son = mode == "son";
        const QtTimer::Source type = mode == "coarse"    ? QtTimer::Source::Grossiere
                                     : mode == "precise" ? QtTimer::Source::Precise
                                                         : QtTimer::Source::Noyau;
        for (const Scenario& base : scenarios) {
            Scenario s = base;
            s.counts = std::max(1, static_cast<int>(base.counts * scale));
            const Resultats r = run(s, son, type, 20261220u);
            std::printf("%-8s %6d %4d %6d | %10.4f %10.4f | %9.3f %9.3f | %8.3f", mode.c_str(), s.coeff, s.dureeS,
                        s.counts, quantile(r.ratio, 0.5), *std::min_element(r.ratio.begin(), r.ratio.end()),
                        quantile(r.late, 0.5), quantile(r.late, 0.99), quantile(r.period, 0.99));
            if (son)
                std::printf("   tone ms med %.3f", quantile(r.tone, 0.5));
            std::printf("\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
