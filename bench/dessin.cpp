// Drawing cost of the chart with 10^2, 10^4 and 10^6 counts recorded, and
// the cost of adding one point and the memory the points take. Counts follow a Poisson law of mean 10, as
// at the default settings. The three charts are painted in turns, so that
// the machine's drift affects them alike.
#include "chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <array>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

namespace {
// Resident memory of this process, in KiB.
long resident()
{
    long pages = 0, rss = 0;
    std::ifstream("/proc/self/statm") >> pages >> rss;
    return rss * sysconf(_SC_PAGESIZE) / 1024;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::array<int, 3> counts{100, 10000, 1000000};
    std::array<std::unique_ptr<TChart>, 3> charts;
    std::array<double, 3> addNs{};
    std::array<long, 3> kib{};
    QElapsedTimer t;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        charts[i] = std::make_unique<TChart>();
        charts[i]->resize(750, 424);
        std::mt19937 rng(12345);
        std::poisson_distribution<int> law(10.0);
        std::vector<int> histo(1001, 0);
        const long before = resident();
        t.start();
        for (int k = 0; k < counts[i]; ++k) {
            const int n = std::min(law(rng), 1000);
            charts[i]->addXY(n, ++histo[static_cast<std::size_t>(n)]);
        }
        addNs[i] = static_cast<double>(t.nsecsElapsed()) / counts[i];
        kib[i] = resident() - before;
    }

    QImage img(750, 424, QImage::Format_ARGB32_Premultiplied);
    std::array<std::vector<double>, 3> ms;
    for (int r = 0; r < 520; ++r)
        for (std::size_t i = 0; i < counts.size(); ++i) {
            QPainter p(&img);
            t.restart();
            charts[i]->paint(p, QRect(0, 0, 750, 424));
            p.end();
            if (r >= 20) // warm-up rounds
                ms[i].push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }

    std::printf("%10s | %5s | %14s | %14s | %12s\n", "counts", "bars", "paint ms (med)", "addXY ns/point",
                "memory KiB");
    std::array<double, 3> med{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        std::sort(ms[i].begin(), ms[i].end());
        med[i] = ms[i][ms[i].size() / 2];
        std::printf("%10d | %5zu | %14.3f | %14.1f | %12ld\n", counts[i], charts[i]->series().columns().size(),
                    med[i], addNs[i], kib[i]);
    }
    std::printf("paint(10^6) / paint(10^2) = %.3f (goal <= 1.2)\n", med[2] / med[0]);
    return 0;
}
