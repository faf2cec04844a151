// Timing fidelity of real counts: the counter on the program's timers in a
// QApplication, with or without the click, against the ideal of exact ticks
// (and, with the click, of a click of exactly 10 ms) for the same seeded
// intervals; and the click's time against a sound server that fails.
//
//   fidelite [--counts-scale K] [--mode M]...    (--help for the modes)
//
// Exit status 1 when a goal is missed (README, "Performance").
#include "compteur.h"
#include "monotonic.h"
#include "outils.h"
#include "pulseserver.h"
#include "qtimersource.h"
#include "qttimer.h"
#include "son.h"
#include "timernul.h"

#include <QApplication>
#include <QEventLoop>

#include <poll.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kAide = R"(fidelite: timing fidelity of counts on real timers.

  --mode M          run mode M (repeatable; default: all of them in this order)
       reveil       the machine's own wake-ups: how late a bare kernel timer
                    wakes after 10 ms and 200 ms, and after 1 ms taken just
                    after a wake-up (what the program's timers contend with)
       kernel       the program's timers (kernel timers), no click
       son          the same with the click, through $PULSE_SERVER if set,
                    else through a PulseAudio server of its own on a null sink
       son-mute     the same with the click and no sound server
       precise      Qt's precise timers, for comparison
       coarse       Qt's coarse timers, for comparison
       faults       the click while a null-sink server is frozen, its sink
                    suspended, killed and restarted
  --counts-scale K  K times the default number of counts per scenario
                    (9 of 10 s at 10 ms, 30 of 2 s at 200 ms, 6 of 10 s at 1000 ms)
  --help            this text

For each scenario: achieved/ideal disintegrations per count (median, worst,
how many above 1), event-tick lateness (median, p99, max, how many ticks and
how many of them over 0.25 ms late) and early ticks (count, earliest), each against its due time or, when later, the end of the
previous handler (a click holds the loop); the period tick's lateness (p99) and early ticks, the
click's time (median, p99, first, max, silent clicks) and the processor time
of the whole process as a share of one core, and per event tick.
)";

// The clock the program's timers and the click wait on, in ms.
double maintenantMs() { return static_cast<double>(monotonicNowNs()) / 1e6; }

double maximum(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
double minimum(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

// The next due time of a periodic tick delivered at `tick`: one period on,
// past any due time already gone (the timer contract).
double prochaine(double due, double periode, double tick)
{
    due += periode;
    if (due <= tick)
        due += periode * (static_cast<double>(static_cast<long long>((tick - due) / periode)) + 1);
    return due;
}

// Disintegrations of a count of exactly `dureeS` with exact ticks and, with
// the click, a handler of exactly `clicMs` before each draw: a new interval
// starts when the handler ends, an unchanged one keeps its phase but cannot
// tick before the handler ends.
int ideal(std::uint32_t seed, int coeff, int dureeS, double clicMs)
{
    NullTimer a, b;
    TCompteur c(a, b, [seed] { return seed; });
    c.comptage(dureeS, coeff);
    const double fin = 1000.0 * dureeS;
    double periode = a.interval();
    double due = periode;
    double tick = due;
    int n = 0;
    while (tick < fin) {
        ++n;
        const double libre = tick + clicMs;
        c.desintegration();
        const double suivant = a.interval();
        due = suivant != periode ? libre + suivant : prochaine(due, periode, tick);
        periode = suivant;
        tick = std::max(due, libre);
    }
    return n;
}

struct Scenario {
    int coeff;
    int dureeS;
    int counts;
};

struct Resultats {
    std::vector<double> ratio;
    std::vector<double> late;   // event ticks against their due time, ms (negative: early)
    std::vector<double> period; // the period tick, ms
    std::vector<double> clic;   // the click's time, ms
    std::uint64_t muets = 0;
    double cpu = 0;             // share of one core
    double cpuParTick = 0;      // processor time per event tick, us
    std::uint64_t stalls = 0; // the event timer's stalls (kernel timers)
};

enum class Timers { Kernel, QtPrecise, QtCoarse };

std::unique_ptr<Timer> makeTimer(Timers kind)
{
    switch (kind) {
    case Timers::QtPrecise:
        return std::make_unique<QTimerSource>(Qt::PreciseTimer);
    case Timers::QtCoarse:
        return std::make_unique<QTimerSource>(Qt::CoarseTimer);
    case Timers::Kernel:
        break;
    }
    return std::make_unique<QtTimer>();
}

Resultats run(const Scenario& s, Son* clic, Timers kind, std::uint32_t firstSeed)
{
    Resultats r;
    const std::unique_ptr<Timer> eventTimer = makeTimer(kind), periodTimer = makeTimer(kind);
    Timer& t1 = *eventTimer;
    Timer& t2 = *periodTimer;
    std::uint32_t seed = firstSeed;
    TCompteur c(t1, t2, [&seed] { return seed; });
    QEventLoop loop;
    double start = 0;
    // Due times are taken just before the call that arms the timer: a lower
    // bound, so that a tick counted early is early, and the lateness includes
    // the call's own microseconds.
    double due = 0;
    double periode = 0;
    double libre = 0; // when the previous handler returned: no tick can come before
    double libreLigne = 0; // the same on the program's timeline

    // Each timer against its own rule for a new interval set in its tick:
    // Qt's count from the call, the program's from the tick's due time plus
    // the click's 10 ms on the timeline (from its wake-up after a stall, as
    // it says).
    const auto* kernel = dynamic_cast<const QtTimer*>(eventTimer.get());
    std::uint64_t stalls = 0;
    t1.setOnTick([&] {
        const double tick = maintenantMs();
        r.late.push_back(tick - std::max(due, libre));
        // The timeline's instant of this tick: no earlier than the previous
        // handler's end on it.
        const double attendu = std::max(due, libreLigne);
        const bool stall = kernel && kernel->stalls() > stalls;
        stalls = kernel ? kernel->stalls() : 0;
        if (clic) {
            clic->bip();
            r.clic.push_back(maintenantMs() - tick);
        }
        const double avant = maintenantMs();
        c.desintegration();
        const double suivant = t1.interval();
        const double depuis = kernel ? (stall ? tick : attendu) + (clic ? kDureeBipMs : 0) : avant;
        due = suivant != periode ? depuis + suivant : prochaine(due, periode, tick);
        periode = suivant;
        libre = maintenantMs();
        libreLigne = kernel ? depuis : libre;
    });
    t2.setOnTick([&] {
        r.period.push_back(maintenantMs() - (start + 1000.0 * s.dureeS));
        c.fincomptage();
        const int want = ideal(seed, s.coeff, s.dureeS, clic ? kDureeBipMs : 0);
        r.ratio.push_back(want ? static_cast<double>(c.nbdesint()) / want : 1.0);
        loop.quit();
    });

    const double cpu0 = cpuMs();
    const double wall0 = maintenantMs();
    for (int k = 0; k < s.counts; ++k) {
        seed = firstSeed + 7919u * static_cast<std::uint32_t>(k);
        start = maintenantMs();
        c.comptage(s.dureeS, s.coeff);
        periode = t1.interval();
        due = start + periode;
        libre = libreLigne = start;
        loop.exec();
    }
    r.cpu = (cpuMs() - cpu0) / (maintenantMs() - wall0);
    r.cpuParTick = r.late.empty() ? 0 : 1000 * (cpuMs() - cpu0) / static_cast<double>(r.late.size());
    if (const auto* k = dynamic_cast<const QtTimer*>(eventTimer.get()); k && k->ticks() > 0) {
        r.stalls = k->stalls();
    }
    return r;
}

int early(const std::vector<double>& v)
{
    return static_cast<int>(std::count_if(v.begin(), v.end(), [](double x) { return x < 0; }));
}

struct Bilan {
    bool ok = true;
    void check(bool met, const char* what)
    {
        if (!met) {
            ok = false;
            std::printf("  GOAL MISSED: %s\n", what);
        }
    }
};

// The click while the server fails; each fault is repaired, then the
// clicks must be heard again.
void faults(Bilan& bilan)
{
    const QString missing = PulseServer::missingTools();
    if (!missing.isEmpty()) {
        std::printf("faults: %s missing\n", qPrintable(missing));
        bilan.ok = false;
        return;
    }
    struct Fault {
        const char* name;
        std::function<bool(PulseServer&)> fault, repair;
        bool openDuringFault;
    };
    const auto restart = [](PulseServer& p) { return p.start(); };
    const Fault rows[] = {
        {"frozen (SIGSTOP/SIGCONT)", [](PulseServer& p) { p.freeze(); return true; },
         [](PulseServer& p) { p.thaw(); return true; }, false},
        {"frozen before the stream opens", [](PulseServer& p) { p.freeze(); return true; },
         [](PulseServer& p) { p.thaw(); return true; }, true},
        {"sink suspended", [](PulseServer& p) { return p.suspendSink(true); },
         [](PulseServer& p) { return p.suspendSink(false); }, false},
        {"killed (SIGKILL), restarted", [](PulseServer& p) { p.kill(); return true; }, restart, false},
    };
    std::printf("\n%-32s | %-30s | %-9s | %s\n", "fault (2 s of clicks every 20 ms)", "click ms med p99 max",
                "silent", "after the repair");
    for (const Fault& f : rows) {
        PulseServer server;
        if (!server.start()) {
            std::printf("%-32s | server did not start\n", f.name);
            bilan.ok = false;
            continue;
        }
        qputenv("PULSE_SERVER", server.address().toLocal8Bit());
        auto son = creeSonPulse();
        auto clics = [&](double ms, std::vector<double>& times, const std::function<bool()>& until) {
            const double end = maintenantMs() + ms;
            while (maintenantMs() < end && !(until && until())) {
                const double t = maintenantMs();
                son->bip();
                times.push_back(maintenantMs() - t);
                QThread::msleep(10);
            }
        };
        std::vector<double> avant, pendant, apres;
        if (!f.openDuringFault) {
            son->prepare();
            clics(10000, avant, [&] { return son->pret(); });
        }
        if (!f.fault(server)) {
            std::printf("%-32s | fault not made\n", f.name);
            bilan.ok = false;
            continue;
        }
        if (f.openDuringFault)
            son->prepare();
        const auto muets = son->muets();
        clics(2000, pendant, {});
        const auto silent = son->muets() - muets;
        const double repaired = maintenantMs();
        f.repair(server);
        clics(SonPulse::kRetryMs + 7000, apres, [&] { return son->pret(); });
        const double backMs = maintenantMs() - repaired;
        std::size_t heard = 0;
        if (son->pret() && server.startRecording()) {
            const std::size_t from = server.recorded();
            for (int k = 0; k < 5; ++k) {
                const double t = maintenantMs();
                son->bip();
                apres.push_back(maintenantMs() - t);
                QThread::msleep(100);
            }
            auto rec = server.stopRecording();
            rec.erase(rec.begin(), rec.begin() + std::ptrdiff_t(std::min(from, rec.size())));
            heard = bursts(rec).size();
        }
        std::printf("%-32s | %9.3f %9.3f %9.3f | %3llu / %zu | open again after %.0f ms, %zu of 5 clicks heard\n",
                    f.name, quantile(pendant, 0.5), quantile(pendant, 0.99), maximum(pendant),
                    static_cast<unsigned long long>(silent), pendant.size(), backMs, heard);
        bilan.check(maximum(pendant) <= 15.0, "no click over 15 ms while the server fails");
        bilan.check(heard == 5, "every click heard after the repair");
        qunsetenv("PULSE_SERVER");
    }
}

// How late a bare timerfd wakes a thread that sleeps in poll(), as the
// event loop does. Returns the p99 after 10 ms, the machine's own share of
// the event ticks' lateness.
double reveils()
{
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (fd < 0) {
        std::printf("reveil: no kernel timer\n");
        return 0;
    }
    const auto dort = [fd](std::int64_t ns) {
        const std::int64_t due = monotonicNowNs() + ns;
        itimerspec a{};
        a.it_value = toTimespec(due);
        timerfd_settime(fd, TFD_TIMER_ABSTIME, &a, nullptr);
        pollfd p{fd, POLLIN, 0};
        poll(&p, 1, -1);
        std::uint64_t n = 0;
        if (::read(fd, &n, sizeof n) != sizeof n)
            return -1.0;
        return maintenantMs() - static_cast<double>(due) / 1e6;
    };
    std::vector<double> dix, apres, deuxCents;
    for (int i = 0; i < 1000; ++i) {
        dix.push_back(dort(10000000));
        apres.push_back(dort(1000000));
    }
    for (int i = 0; i < 50; ++i)
        deuxCents.push_back(dort(200000000));
    ::close(fd);
    std::printf("\n%-34s | %8s %8s %8s\n", "bare kernel timer, wakes late by", "median", "p99", "max");
    const auto ligne = [](const char* what, const std::vector<double>& v) {
        std::printf("%-34s | %8.3f %8.3f %8.3f ms\n", what, quantile(v, 0.5), quantile(v, 0.99), maximum(v));
    };
    ligne("after 10 ms (1000)", dix);
    ligne("after 1 ms, just after a wake-up", apres);
    ligne("after 200 ms (50)", deuxCents);
    std::printf("\n");
    return quantile(dix, 0.99);
}

} // namespace

int main(int argc, char** argv)
{
    double scale = 1;
    std::vector<std::string> modes;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--counts-scale") && i + 1 < argc)
            scale = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--mode") && i + 1 < argc)
            modes.emplace_back(argv[++i]);
        else {
            std::fputs(kAide, std::strcmp(argv[i], "--help") ? stderr : stdout);
            return std::strcmp(argv[i], "--help") ? 2 : 0;
        }
    }
    const std::vector<std::string> tous = {"reveil", "kernel", "son", "son-mute", "precise", "coarse", "faults"};
    if (modes.empty())
        modes = tous;
    for (const std::string& m : modes)
        if (std::find(tous.begin(), tous.end(), m) == tous.end()) {
            std::fprintf(stderr, "fidelite: unknown mode %s\n%s", m.c_str(), kAide);
            return 2;
        }

    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    const Scenario scenarios[] = {{10, 10, 9}, {200, 2, 30}, {1000, 10, 6}};
    Bilan bilan;
    double reveilP99 = 0; // ms, when the reveil mode ran first
    Resultats cpuKernel, cpuQtPrecise; // at 10 ms
    cpuKernel.cpu = cpuQtPrecise.cpu = -1;
    std::printf("%-8s %5s %3s %3s | %-22s | %-38s | %-15s | %-15s | %-37s | %s\n", "mode", "coeff", "s", "n",
                "achieved/ideal med worst >1", "event late ms med p99 max, ticks >0.25", "early n earliest",
                "period p99 early", "click ms med p99 first max silent", "CPU, per tick");
    for (const std::string& mode : modes) {
        if (mode == "faults") {
            faults(bilan);
            continue;
        }
        if (mode == "reveil") {
            reveilP99 = reveils();
            continue;
        }
        const bool avecSon = mode == "son" || mode == "son-mute";
        const Timers type = mode == "coarse"    ? Timers::QtCoarse
                            : mode == "precise" ? Timers::QtPrecise
                                                : Timers::Kernel;
        std::unique_ptr<PulseServer> server;
        std::unique_ptr<SonPulse> son;
        double premier = 0;
        if (avecSon) {
            if (mode == "son-mute")
                qputenv("PULSE_SERVER", "unix:/nonexistent/pulse/native");
            else if (!qEnvironmentVariableIsSet("PULSE_SERVER")) {
                server = std::make_unique<PulseServer>();
                if (!server->start()) {
                    std::printf("son: the sound server did not start (%s)\n",
                                qPrintable(PulseServer::missingTools()));
                    bilan.ok = false;
                    continue;
                }
                qputenv("PULSE_SERVER", server->address().toLocal8Bit());
            }
            son = creeSonPulse();
            son->prepare();
            const double limite = maintenantMs() + 10000;
            while (mode == "son" && !son->pret() && maintenantMs() < limite)
                QThread::msleep(5);
            const double t = maintenantMs();
            son->bip();
            premier = maintenantMs() - t;
        }
        for (const Scenario& base : scenarios) {
            if (avecSon && base.coeff != 10)
                continue; // the click matters where intervals are short
            Scenario s = base;
            s.counts = std::max(1, static_cast<int>(base.counts * scale + 0.5));
            const auto muets = son ? son->muets() : 0;
            Resultats r = run(s, son.get(), type, 20261220u);
            const auto over = std::count_if(r.ratio.begin(), r.ratio.end(), [](double x) { return x > 1; });
            const auto tard = std::count_if(r.late.begin(), r.late.end(), [](double x) { return x > 0.25; });
            std::printf("%-8s %5d %3d %3d | %7.4f %7.4f %5td | %8.3f %8.3f %8.3f %5zu %4td | %5d %9.3f | %7.3f %5d | ",
                        mode.c_str(), s.coeff, s.dureeS, s.counts, quantile(r.ratio, 0.5), minimum(r.ratio), over,
                        quantile(r.late, 0.5), quantile(r.late, 0.99), maximum(r.late), r.late.size(), tard, early(r.late),
                        std::min(0.0, minimum(r.late)), quantile(r.period, 0.99), early(r.period));
            if (son)
                std::printf("%7.3f %7.3f %7.3f %7.3f %5llu | ", quantile(r.clic, 0.5), quantile(r.clic, 0.99), premier,
                            maximum(r.clic), static_cast<unsigned long long>(son->muets() - muets));
            else
                std::printf("%-37s | ", "");
            std::printf("%5.2f %% %6.1f us\n", 100 * r.cpu, r.cpuParTick);
            if (type == Timers::Kernel)
                std::printf("%-8s   %llu stalls of the event timer (ticks over 10 ms late, not caught up)\n", "",
                            static_cast<unsigned long long>(r.stalls));
            std::fflush(stdout);

            if (type == Timers::Kernel) { // Qt's timers are only for comparison
                bilan.check(over == 0, "no count above its ideal");
                bilan.check(early(r.late) == 0 && early(r.period) == 0, "no early tick");
                if (!avecSon)
                    bilan.check(quantile(r.late, 0.99) <= std::max(0.25, reveilP99),
                                "event-tick lateness p99 <= 0.25 ms, or no worse than the machine's own wake-ups");
                if (s.coeff == 10)
                    bilan.check(quantile(r.ratio, 0.5) >= 0.9995 && minimum(r.ratio) >= 0.999,
                                "achieved/ideal at 10 ms: median >= 0.9995, worst >= 0.999");
            }
            if (s.coeff == 10 && mode == "kernel")
                cpuKernel = r;
            if (s.coeff == 10 && mode == "precise")
                cpuQtPrecise = r;
            if (mode == "son") {
                bilan.check(quantile(r.clic, 0.5) <= 10.5 && quantile(r.clic, 0.99) <= 12,
                            "click median <= 10.5 ms, p99 <= 12 ms");
                bilan.check(son->muets() == muets, "every click played");
            }
        }
        son.reset();
        qunsetenv("PULSE_SERVER");
    }
    // Not a goal here: the goal is the whole window's (bench/charge), where
    // a tick costs mostly its drawing. Shown because it is the unfavourable
    // side.
    if (cpuKernel.cpu >= 0 && cpuQtPrecise.cpu >= 0)
        std::printf("bare counter at 10 ms, processor time kernel / Qt precise: %.2f per second, %.2f per tick\n",
                    cpuKernel.cpu / cpuQtPrecise.cpu, cpuKernel.cpuParTick / cpuQtPrecise.cpuParTick);
    std::printf("%s\n", bilan.ok ? "all goals met" : "some goals missed");
    return bilan.ok ? 0 : 1;
}
