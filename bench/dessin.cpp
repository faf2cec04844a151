// Drawing cost of the chart with 10^2, 10^4 and 10^6 counts recorded, and
// the cost of adding one point. Counts follow a Poisson law of mean 10, as
// at the default settings.
#include "chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("%10s | %14s | %14s\n", "counts", "paint ms (med)", "addXY ns/point");
    double first = 0, last = 0;
    for (int counts : {100, 10000, 1000000}) {
        TChart chart;
        chart.resize(750, 424);
        std::mt19937 rng(12345);
        std::poisson_distribution<int> law(10.0);
        std::vector<int> histo(1001, 0);
        QElapsedTimer t;
        t.start();
        for (int k = 0; k < counts; ++k) {
            const int n = std::min(law(rng), 1000);
            chart.addXY(n, ++histo[static_cast<std::size_t>(n)]);
        }
        const double addNs = static_cast<double>(t.nsecsElapsed()) / counts;

        QImage img(750, 424, QImage::Format_ARGB32_Premultiplied);
        std::vector<double> ms;
        for (int r = 0; r < 60; ++r) {
            QPainter p(&img);
            t.restart();
            chart.paint(p, QRect(0, 0, 750, 424));
            p.end();
            ms.push_back(static_cast<double>(t.nsecsElapsed()) / 1e6);
        }
        std::sort(ms.begin(), ms.end());
        const double med = ms[ms.size() / 2];
        (counts == 100 ? first : last) = med;
        std::printf("%10d | %14.3f | %14.1f\n", counts, med, addNs);
    }
    std::printf("paint(10^6) / paint(10^2) = %.3f (goal <= 1.2)\n", last / first);
    return 0;
}
