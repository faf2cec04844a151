#include "environnementreel.h"

#include "application.h"
#include "graine.h"
#include "lienweb.h"
#include "qttimer.h"

#include <QSettings>

#include <chrono>
#include <cstdint>

std::uint32_t horlogeHauteResolution()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

Environnement environnementReel()
{
    Environnement env;
    env.seed = grainesComptages(horlogeHauteResolution);
    auto* t1 = new QtTimer;
    t1->setObjectName(QStringLiteral("Timer1"));
    auto* t2 = new QtTimer;
    t2->setObjectName(QStringLiteral("Timer2"));
    env.timer1.reset(t1);
    env.timer2.reset(t2);
    env.son = creeSonPulse();
    env.erreur = montreErreur;
    env.pageWeb = adresseWeb(adresseWebProgramme());
    // The zoom is the one setting kept from one run to the next.
    env.zoom = QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
                   .value(QStringLiteral("zoom"), 1.0)
                   .toDouble();
    env.retientZoom = [](double zoom) {
        QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
            .setValue(QStringLiteral("zoom"), zoom);
    };
    return env;
}
