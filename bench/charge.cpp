// Processor time of the whole program: idle, then counting in "Auto" at
// coefficient 10 and 10 s, on its own kernel timers and, for comparison, on
// Qt's precise timers. Each run is a process of its own, the two kinds
// side by side.
//
//   charge [--rounds N] [--seconds S]
//
// Exit status 1 when the program's timers cost more than Qt's precise ones
// (median of the rounds), or when the idle window wakes up at all.
#include "environnementreel.h"
#include "form1.h"
#include "outils.h"
#include "qtimersource.h"
#include "qttimer.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Times the process has gone to sleep: each is a wake-up to come.
long sommeils()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_nvcsw;
}

void attends(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Share of one core used while the event loop runs for `ms`.
double charge(int ms)
{
    QElapsedTimer wall;
    const double cpu0 = cpuMs();
    wall.start();
    attends(ms);
    return (cpuMs() - cpu0) / double(wall.nsecsElapsed()) * 1e6;
}

// One run: prints "idle% idle-wake-ups auto% disintegrations-per-second".
int enfant(int argc, char** argv, bool precise, int seconds)
{
    QApplication app(argc, argv);
    // Qt took the desktop's locale: under fr_FR printf would write decimal
    // commas, which the parent's sscanf (in the C locale) stops at.
    std::setlocale(LC_NUMERIC, "C");
    Environnement env = environnementReel();
    const auto* horloge = dynamic_cast<const QtTimer*>(env.timer1.get());
    if (precise) {
        horloge = nullptr;
        env.timer1 = std::make_unique<QTimerSource>(Qt::PreciseTimer);
        env.timer2 = std::make_unique<QTimerSource>(Qt::PreciseTimer);
    }
    env.zoom = 1;
    env.retientZoom = {}; // leave the user's setting alone
    TForm1 form(std::move(env));
    form.show();
    attends(1000); // the first frames and the fonts

    const long sommeils0 = sommeils();
    const double idle = charge(seconds * 1000);
    const long reveils = sommeils() - sommeils0; // one is the measure's own timer

    form.findChild<QScrollBar*>(QStringLiteral("scrollactiv"))->setValue(10);
    form.findChild<QScrollBar*>(QStringLiteral("durcompt"))->setValue(10);
    form.findChild<QCheckBox*>(QStringLiteral("autocheck"))->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("comone"))->click();
    attends(1000);
    const auto avant = form.compteur().nbdesint() + 0LL;
    const std::uint64_t stalls0 = horloge ? horloge->stalls() : 0, ticks0 = horloge ? horloge->ticks() : 0;
    const auto mesures = form.compteur().nbmesures();
    QElapsedTimer wall;
    wall.start();
    const double occupe = charge(seconds * 1000);
    // Disintegrations over the window, when it held within one count.
    const bool uneSeule = form.compteur().nbmesures() == mesures;
    const double rate = uneSeule ? double(form.compteur().nbdesint() - avant) / (double(wall.nsecsElapsed()) / 1e9)
                                 : -1;
    std::printf("%.4f %ld %.4f %.1f\n", idle * 100, reveils, occupe * 100, rate);
    if (horloge && horloge->ticks() > ticks0) {
        const auto n = static_cast<double>(horloge->ticks() - ticks0);
        std::fprintf(stderr, "%.0f ticks, %llu stalls\n", n,
                     static_cast<unsigned long long>(horloge->stalls() - stalls0));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int rounds = 5;
    int seconds = 8;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--child") && i + 1 < argc)
            return enfant(argc, argv, std::strcmp(argv[i + 1], "precise") == 0, seconds);
        if (!std::strcmp(argv[i], "--rounds") && i + 1 < argc)
            rounds = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--seconds") && i + 1 < argc)
            seconds = std::clamp(std::atoi(argv[++i]), 1, 9); // within one 10 s count
        else {
            std::printf("charge [--rounds N] [--seconds S (1 to 9)]: processor time of the window, idle "
                        "and in \"Auto\" at 10 ms, with its kernel timers and with Qt's precise ones\n");
            return std::strcmp(argv[i], "--help") == 0 ? 0 : 2;
        }
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    struct Serie {
        const char* name;
        std::vector<double> idle, busy, rate;
        long reveils = 0;
    } series[2] = {{"kernel"}, {"precise"}};
    std::printf("%-8s %5s | %9s %4s %9s %12s\n", "timers", "round", "idle", "wake", "auto", "desint/s");
    std::vector<double> ratios;     // kernel / precise within a round, per second
    std::vector<double> parDesint;  // the same per disintegration
    for (int r = 0; r < rounds; ++r) {
        // Both kinds at once, on two of the machine's cores: each pair meets
        // the same moment's load, which varies more from minute to minute
        // than the two kinds differ.
        QProcess p[2];
        for (int k = 0; k < 2; ++k)
            p[k].start(QString::fromLocal8Bit(argv[0]),
                       {QStringLiteral("--seconds"), QString::number(seconds), QStringLiteral("--child"),
                        QString::fromLatin1(series[k].name)});
        double busy[2] = {0, 0}, rates[2] = {0, 0};
        for (int k = 0; k < 2; ++k) {
            Serie& s = series[k];
            p[k].waitForFinished(-1);
            double idle = 0, rate = 0;
            long reveils = 0;
            if (p[k].exitCode() != 0 || std::sscanf(p[k].readAllStandardOutput().constData(), "%lf %ld %lf %lf",
                                                    &idle, &reveils, &busy[k], &rate) != 4) {
                std::printf("%s: run failed\n", s.name);
                return 1;
            }
            const QByteArray cout = p[k].readAllStandardError();
            const int fin = cout.indexOf(" stalls");
            if (fin >= 0) {
                const int debut = cout.lastIndexOf('\n', fin) + 1;
                std::printf("%-8s %5d | %s", s.name, r + 1, cout.mid(debut, cout.indexOf('\n', fin) + 1 - debut).constData());
            }
            s.idle.push_back(idle);
            s.busy.push_back(busy[k]);
            s.rate.push_back(rate);
            rates[k] = rate;
            s.reveils = std::max(s.reveils, reveils);
            std::printf("%-8s %5d | %8.3f%% %4ld %8.3f%% %12.1f\n", s.name, r + 1, idle, reveils, busy[k], rate);
        }
        ratios.push_back(busy[0] / busy[1]);
        parDesint.push_back(rates[0] > 0 && rates[1] > 0 ? ratios.back() * rates[1] / rates[0] : 0);
        std::printf("%-8s %5d | kernel / precise = %.3f per second, %.3f per disintegration\n", "", r + 1,
                    ratios.back(), parDesint.back());
        std::fflush(stdout);
    }
    std::printf("\n%-8s | %-19s | %-9s | %-19s | %s\n", "timers", "idle med / max", "wake max", "auto med / max",
                "desint/s med");
    for (const Serie& s : series)
        std::printf("%-8s | %7.3f%% %8.3f%% | %9ld | %7.3f%% %8.3f%% | %.1f\n", s.name, median(s.idle),
                    *std::max_element(s.idle.begin(), s.idle.end()), s.reveils, median(s.busy),
                    *std::max_element(s.busy.begin(), s.busy.end()), median(s.rate));
    const double ratio = median(ratios);
    std::printf("auto: kernel / precise, median of the rounds = %.3f per second (goal <= 1), worst %.3f\n", ratio,
                *std::max_element(ratios.begin(), ratios.end()));
    // The kernel timers count the disintegrations Qt's lose: per unit of
    // work the comparison is fairer, but the goal stays per second.
    std::printf("                                             %.3f per disintegration, worst %.3f\n",
                median(parDesint), *std::max_element(parDesint.begin(), parDesint.end()));
    bool ok = ratio <= 1;
    if (!ok)
        std::printf("  GOAL MISSED: kernel timers cost no more than Qt's precise ones\n");
    // Idle, the measure's own timer is the one wake-up allowed, and its
    // cost the only processor time.
    const double idleMax = *std::max_element(series[0].idle.begin(), series[0].idle.end());
    if (idleMax >= 0.05 || series[0].reveils > 1) {
        std::printf("  GOAL MISSED: 0 %% when idle (%.4f %%, %ld wake-ups)\n", idleMax, series[0].reveils);
        ok = false;
    }
    return ok ? 0 : 1;
}
