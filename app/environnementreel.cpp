#include "environnementreel.h"

#include "langue.h"

#include "application.h"
#include "graine.h"
#include "sources.h"
#include "lienweb.h"
#include "qttimer.h"

#include <QSettings>

#include <chrono>
#include <cmath>
#include <cstdint>

std::uint32_t horlogeHauteResolution()
{
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<std::uint32_t>(ticks);
}

double zoomRetenu(const QVariant& v)
{
    // The file is anyone's to edit: anything but a finite number in range
    // (nan, inf, text, a group of that name) is the default.
    bool ok = false;
    const double z = v.typeId() == QMetaType::QString || v.canConvert<double>() ? v.toDouble(&ok) : 0;
    return ok && std::isfinite(z) && z >= 1 && z <= 3 ? z : 1;
}

TCompteur::Source sourceRetenue(const QString& nom)
{
    const DescriptionSource* d = sourceNommee(nom.toStdString());
    return d ? d->source : TCompteur::Source::Gauss;
}

Langue langueRetenue()
{
    bool connue = false;
    const Langue l = langueNommee(QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
                                      .value(QStringLiteral("langue"))
                                      .toString(),
                                  &connue);
    return connue ? l : langueDuBureau();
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
    // About names a page in the program's language; the logo opens the maker's.
    env.pageWeb = adresseWeb(langueInstallee() == Langue::Anglais ? adresseWebAnglaise() : adresseWebProgramme());
    // The zoom is kept from one run to the next,
    env.zoom = zoomRetenu(QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
                              .value(QStringLiteral("zoom")));
    // The interval source too: "exp", or the original one.
    const QString source = QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
                               .value(QStringLiteral("source"))
                               .toString();
    env.source = sourceRetenue(source);
    env.retientSource = [](TCompteur::Source s) {
        const auto& d = description(s);
        QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
            .setValue(QStringLiteral("source"), QString::fromUtf8(d.nom));
    };
    env.langue = langueRetenue();
    env.retientLangue = [](Langue l) {
        QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
            .setValue(QStringLiteral("langue"), codeLangue(l));
    };
    env.retientZoom = [](double zoom) {
        QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
            .setValue(QStringLiteral("zoom"), zoom);
    };
    return env;
}
