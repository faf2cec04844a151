// Does the decay laboratory's window answer while it computes a long
// series on virtual time? A 10-minute series at 2000 counts per second
// (1 s intervals, a 24 h half-life: about 1.2 million counts), the worst the
// settings allow per interval; a key press is posted to the window every
// 7 ms from another thread, as input arrives whatever the window is doing,
// and the time until the window handles it is measured.
//
//   laboratoire [series]      (default 3)
//
// Exit status 1 when the 99th percentile of the waits is 20 ms or more.
#include "laboratoire.h"
#include "attente.h"
#include "outils.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>


int main(int argc, char** argv)
{
    const int series = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TLaboratoire labo{EnvironnementLabo{}};
    labo.show();
    labo.findChild<QComboBox*>(QStringLiteral("source"))->setCurrentIndex(static_cast<int>(std::size(kSourcesDecroissance)));
    labo.findChild<QDoubleSpinBox*>(QStringLiteral("demiVie"))->setValue(kDemiVieMaxS);
    labo.findChild<QSpinBox*>(QStringLiteral("activite"))->setValue(2000);
    labo.findChild<QSpinBox*>(QStringLiteral("intervalle"))->setValue(1);
    labo.findChild<QSpinBox*>(QStringLiteral("intervalles"))->setValue(600);
    // The window shown and painted first: its first paint (fonts, style)
    // is the start-up's cost, which bench/demarrage measures.
    QElapsedTimer attente;
    attente.start();
    while (attente.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    AttenteTouches montre(labo, 7);
    std::vector<double> durees;
    std::int64_t coups = 0;
    for (int k = 0; k < series; ++k) {
        labo.findChild<QLineEdit*>(QStringLiteral("graine"))->setText(QString::number(k + 1));
        QElapsedTimer t;
        t.start();
        labo.lance();
        while (labo.enCours())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        durees.push_back(double(t.nsecsElapsed()) / 1e6);
        for (const auto& i : labo.serie())
            coups += i.coups;
    }
    montre.arrete();
    const auto& a = montre.attentes();
    std::printf("%d series of 600 intervals at 2000 counts/s (%lld counts in all): each took median %.0f ms, "
                "worst %.0f ms, the fit and the plot included\n",
                series, static_cast<long long>(coups), quantile(durees, 0.5),
                *std::max_element(durees.begin(), durees.end()));
    std::printf("%zu inputs meanwhile: wait median %.3f ms, p99 %.3f ms, max %.3f ms\n", a.size(), quantile(a, 0.5),
                quantile(a, 0.99), a.empty() ? 0.0 : *std::max_element(a.begin(), a.end()));
    const bool ok = !a.empty() && quantile(a, 0.99) < 20;
    std::printf("%s\n", ok ? "goal met: p99 of the waits under 20 ms" : "GOAL MISSED: p99 of the waits 20 ms or more");
    return ok ? 0 : 1;
}
