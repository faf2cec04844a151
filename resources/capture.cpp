// Grabs the real window, offscreen, after a short lesson replayed on virtual
// time: the README's screenshot. Usage: capture OUTPUT.png [COUNTS]
#include "chart.h"
#include "form1.h"
#include "manualclock.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QCheckBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: capture OUTPUT.png [COUNTS]\n");
        return 2;
    }
    const int counts = argc > 2 ? std::atoi(argv[2]) : 60;

    ManualClock clock;
    Environnement env;
    env.timer1 = std::make_unique<ManualTimer>(clock);
    env.timer2 = std::make_unique<ManualTimer>(clock);
    std::uint32_t seed = 20261220;
    env.seed = [&seed] { return seed += 0x9E3779B9u; };
    env.separateur = QStringLiteral(",");
    TForm1 form(std::move(env));
    form.show();

    auto* autocheck = form.findChild<QCheckBox*>(QStringLiteral("autocheck"));
    autocheck->setChecked(true);
    form.comoneClick();
    clock.advance(static_cast<std::uint64_t>(counts) * 2000 - 1000);
    autocheck->setChecked(false);
    clock.advance(2000);
    // "Calcul" with the Poisson law shown, as a teacher would.
    form.findChild<QAction*>(QStringLiteral("actionLoiPoisson"))->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("comcalc"))->click();
    QApplication::processEvents();
    return form.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
