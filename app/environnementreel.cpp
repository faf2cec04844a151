#include "environnementreel.h"

#include "application.h"
#include "qttimer.h"

Environnement environnementReel()
{
    Environnement env;
    auto* t1 = new QtTimer;
    t1->setObjectName(QStringLiteral("Timer1"));
    auto* t2 = new QtTimer;
    t2->setObjectName(QStringLiteral("Timer2"));
    env.timer1.reset(t1);
    env.timer2.reset(t2);
    env.son = creeSonPulse();
    env.erreur = montreErreur;
    return env;
}
