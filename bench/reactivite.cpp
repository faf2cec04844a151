// Does the window answer while a count runs with the click on a sound
// server that has frozen? "Auto" at coefficient 10 and 10 s with "Son" on,
// through a null-sink server of its own, frozen (SIGSTOP) once the click's
// stream is open; a key press is posted to the window every 97 ms from
// another thread, as input arrives whatever the window is doing, and the
// time until the window handles it is measured, for `secondes` seconds.
//
//   reactivite [secondes]      (default 10)
//
// Exit status 1 when an input waits 50 ms or more, or the server does not
// start.
#include "environnementreel.h"
#include "form1.h"
#include "attente.h"
#include "outils.h"
#include "pulseserver.h"
#include "son.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void attends(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

int main(int argc, char** argv)
{
    const int secondes = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PulseServer serveur;
    if (!serveur.start()) {
        std::printf("reactivite: the sound server did not start (%s)\n", qPrintable(PulseServer::missingTools()));
        return 1;
    }
    qputenv("PULSE_SERVER", serveur.address().toLocal8Bit());
    TForm1 form(environnementReel());
    form.show();
    form.findChild<QScrollBar*>(QStringLiteral("scrollactiv"))->setValue(10);
    form.findChild<QScrollBar*>(QStringLiteral("durcompt"))->setValue(10);
    form.findChild<QCheckBox*>(QStringLiteral("chsound"))->setChecked(true);
    attends(1500); // the click's stream opens
    form.findChild<QCheckBox*>(QStringLiteral("autocheck"))->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("comone"))->click();
    attends(500);
    serveur.freeze();
    AttenteTouches montre(form, 97);
    const auto avant = form.compteur().nbmesures();
    attends(secondes * 1000);
    montre.arrete();
    serveur.thaw();
    const auto& a = montre.attentes();
    std::printf("%zu inputs while counting with the click on a frozen server (%d counts ran): wait median %.3f ms, "
                "p99 %.3f ms, max %.3f ms\n",
                a.size(), form.compteur().nbmesures() - avant + 1, quantile(a, 0.5), quantile(a, 0.99),
                a.empty() ? 0.0 : *std::max_element(a.begin(), a.end()));
    const bool ok = !a.empty() && *std::max_element(a.begin(), a.end()) < 50;
    std::printf("%s\n", ok ? "goal met: every input answered within 50 ms" : "GOAL MISSED: an input waited 50 ms or more");
    return ok ? 0 : 1;
}
