// Whole lessons on virtual time: the handlers, the labels and the buttons'
// states, as a teacher drives them.
#include "lecon.h"

#include "statistiques.h"
#include "timer.h"

#include <QLocale>
#include <QtTest>

class TestLecon : public QObject {
    Q_OBJECT

private slots:
    void countByHand();
    void countWithoutDisintegrationKeepsLabel1();
    void autoChainsCountsAndReturnsToIdle();
    void autoCheckedDuringAManualCount();
    void clsAllDuringACount();
    void calculDuringACountAndItsMarkers();
    void calculAfterClsAllChangesNothing();
    void calculUsesTheDurationNowSet();
    void activityBarDuringACount();
    void clickDelaysTheNextDisintegration();
    void soundCheckedDuringACount();
    void clsEcartsHidesTheMarkers();
    void timerFailureLeavesTheButton();
    void timerFailureDuringACountIsReported();
    void activityInTheUsersLocale();
};

namespace {
bool enabled(const Lecon& l, const char* b)
{
    return l.bouton(b)->isEnabled();
}
double nombre(const QString& activite)
{
    QString t = activite;
    t.remove(QStringLiteral(" Bq")).replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}
} // namespace

void TestLecon::countByHand()
{
    Lecon l;
    l.bouton("comone")->click();
    QVERIFY(!enabled(l, "comone"));
    QCOMPARE(l.texte("Label2"), QStringLiteral("1 mesures"));
    QCOMPARE(l.texte("Label1"), QStringLiteral("désintégrations"));

    int last = 0;
    while (l.timer1->due() < l.timer2->due()) {
        l.clock.step();
        ++last;
        QCOMPARE(l.texte("Label1"), QStringLiteral("%1 Désintégrations").arg(last));
        QVERIFY(!enabled(l, "comone"));
    }
    QVERIFY(last > 0);
    l.clock.step();
    QVERIFY(enabled(l, "comone"));
    QVERIFY(enabled(l, "comcalc"));
    QVERIFY(enabled(l, "comprint"));
    QCOMPARE(l.clock.now(), std::uint64_t{2000});
    QCOMPARE(l.pic()->series().count(), std::size_t{1});
    QCOMPARE(l.pic()->series().maxX(), double(last));
    QCOMPARE(l.pic()->series().maxY(), 1.0);
    QCOMPARE(l.compteur().histo()[static_cast<std::size_t>(last)], 1);
    QVERIFY(!l.timer1->enabled() && !l.timer2->enabled());
}

void TestLecon::countWithoutDisintegrationKeepsLabel1()
{
    Lecon l;
    l.barre("durcompt")->setValue(1);
    l.barre("scrollactiv")->setValue(1000);
    QString before;
    for (int k = 0; k < 40; ++k) {
        before = l.texte("Label1");
        l.bouton("comone")->click();
        l.finirComptage();
        if (l.compteur().nbdesint() == 0 && k > 0 && before != QStringLiteral("désintégrations")) {
            QCOMPARE(l.texte("Label1"), before);
            QCOMPARE(l.compteur().histo()[0] > 0, true);
            return;
        }
    }
    QFAIL("no count of 0 in 40 tries at 1000 ms and 1 s");
}

void TestLecon::autoChainsCountsAndReturnsToIdle()
{
    Lecon l;
    l.coche("autocheck")->setChecked(true);
    l.bouton("comone")->click();
    for (int k = 2; k <= 5; ++k) {
        l.finirComptage();
        QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(k));
        QVERIFY(!enabled(l, "comone"));
        QVERIFY(!enabled(l, "comcalc"));
        QVERIFY(!enabled(l, "comprint"));
        QVERIFY(l.timer1->enabled() && l.timer2->enabled());
    }
    l.coche("autocheck")->setChecked(false);
    QVERIFY(!enabled(l, "comcalc")); // read only at the end of the count
    l.finirComptage();
    QCOMPARE(l.texte("Label2"), QStringLiteral("5 mesures"));
    QVERIFY(enabled(l, "comone") && enabled(l, "comcalc") && enabled(l, "comprint"));
    QCOMPARE(l.pic()->series().count(), std::size_t{5});
    QCOMPARE(l.clock.now(), std::uint64_t{10000});
}

void TestLecon::autoCheckedDuringAManualCount()
{
    Lecon l;
    l.bouton("comone")->click();
    l.clock.advance(500);
    l.coche("autocheck")->setChecked(true);
    l.finirComptage();
    QCOMPARE(l.texte("Label2"), QStringLiteral("2 mesures"));
    QVERIFY(!enabled(l, "comcalc"));
}

void TestLecon::clsAllDuringACount()
{
    Lecon l;
    l.bouton("comone")->click();
    l.finirComptage();
    l.bouton("comone")->click();
    QCOMPARE(l.texte("Label2"), QStringLiteral("2 mesures"));
    l.clock.advance(1000);
    const QString label1 = l.texte("Label1");
    l.bouton("comcls")->click();
    QCOMPARE(l.compteur().nbmesures(), 0);
    QCOMPARE(l.texte("Label2"), QStringLiteral("2 mesures")); // no text changes
    QCOMPARE(l.texte("Label1"), label1);
    QVERIFY(l.pic()->series().empty());
    l.finirComptage();
    QCOMPARE(l.pic()->series().count(), std::size_t{1});
    QCOMPARE(l.pic()->series().maxY(), 1.0);
    l.bouton("comone")->click();
    QCOMPARE(l.texte("Label2"), QStringLiteral("1 mesures"));
}

void TestLecon::calculDuringACountAndItsMarkers()
{
    Lecon l;
    l.bouton("comone")->click();
    l.finirComptage();
    const int n = l.compteur().nbdesint();
    l.bouton("comone")->click();
    l.clock.advance(1500);
    l.bouton("comcalc")->click();
    // One recorded count: all five markers on its value, the mean on top.
    const int px = l.pic()->pixelX(n);
    for (const char* m : {"moyshape", "shapecart1", "shapecart2", "shapecartk1", "shapecartk2"}) {
        QCOMPARE(l.marqueur(m)->x(), px);
        QCOMPARE(l.marqueur(m)->y(), 410);
        QVERIFY(l.marqueur(m)->isVisibleTo(l.form.get()));
    }
    QCOMPARE(nombre(l.texte("Label4")), std::round(n * 10 / 2.0) / 10);

    // Two more counts: the deviation markers straddle the mean.
    l.finirComptage();
    l.bouton("comone")->click();
    l.finirComptage();
    l.bouton("comcalc")->click();
    const TStatistiques s = calculs(l.compteur().histo(), l.compteur().durms());
    QCOMPARE(l.marqueur("moyshape")->x(), l.pic()->pixelX(s.moyenne));
    QCOMPARE(l.marqueur("shapecart1")->x(), l.pic()->pixelX(double(s.moyenne) - double(s.ecartmoyen)));
    QCOMPARE(l.marqueur("shapecartk2")->x(), l.pic()->pixelX(double(s.moyenne) + double(s.ecarttype)));
    QVERIFY(l.marqueur("shapecartk1")->x() <= l.marqueur("moyshape")->x());
    QVERIFY(l.marqueur("shapecart2")->x() >= l.marqueur("moyshape")->x());
}

void TestLecon::calculAfterClsAllChangesNothing()
{
    Lecon l;
    l.bouton("comone")->click();
    l.finirComptage();
    l.form->comcalcClick();
    const QString label4 = l.texte("Label4");
    const int x = l.marqueur("moyshape")->x();
    l.form->comecartClick();
    l.bouton("comcls")->click();
    try {
        l.form->comcalcClick();
        QFAIL("Calcul on an empty histogram did not fail");
    } catch (const FloatingPointError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Opération en virgule flottante incorrecte"));
    }
    QCOMPARE(l.texte("Label4"), label4);
    QCOMPARE(l.marqueur("moyshape")->x(), x);
    QVERIFY(!l.marqueur("moyshape")->isVisibleTo(l.form.get()));
}

void TestLecon::calculUsesTheDurationNowSet()
{
    Lecon l;
    l.coche("autocheck")->setChecked(true);
    l.bouton("comone")->click();
    l.clock.advance(30 * 2000 - 100);
    l.coche("autocheck")->setChecked(false);
    l.finirComptage();
    l.bouton("comcalc")->click();
    const double at2 = nombre(l.texte("Label4"));
    QVERIFY(at2 > 3 && at2 < 6);
    l.barre("durcompt")->setValue(4);
    QCOMPARE(l.texte("etiqdur"), QStringLiteral("4"));
    l.bouton("comcalc")->click();
    const double at4 = nombre(l.texte("Label4"));
    QVERIFY2(std::abs(at4 - at2 / 2) <= 0.06, qPrintable(QStringLiteral("%1 then %2").arg(at2).arg(at4)));
}

void TestLecon::activityBarDuringACount()
{
    Lecon l;
    l.bouton("comone")->click();
    l.clock.advance(700);
    const auto interval = l.timer1->interval();
    const auto count = l.compteur().nbdesint();
    l.barre("scrollactiv")->setValue(500);
    QCOMPARE(l.texte("etikactiv"), QStringLiteral("500"));
    QCOMPARE(l.compteur().coeffactiv(), 200.0L);
    QCOMPARE(l.timer1->interval(), interval);
    QCOMPARE(l.compteur().nbdesint(), count);
    l.finirComptage();
    l.bouton("comone")->click();
    QCOMPARE(l.compteur().coeffactiv(), 500.0L);
}

void TestLecon::clickDelaysTheNextDisintegration()
{
    Lecon l;
    l.coche("chsound")->setChecked(true);
    l.barre("scrollactiv")->setValue(10);
    l.barre("durcompt")->setValue(10);
    l.bouton("comone")->click();
    std::uint32_t previous = l.timer1->interval();
    int kept = 0, delayed = 0;
    while (l.timer1->due() < l.timer2->due()) {
        const std::uint64_t due = l.timer1->due();
        l.clock.step();
        const std::uint32_t next = l.timer1->interval();
        if (next == previous) {
            // Not restarted: the next tick keeps the phase, the tone adds nothing.
            QCOMPARE(l.timer1->due(), due + next);
            ++kept;
        } else {
            // Re-armed after the tone: the wait starts once it has played.
            QCOMPARE(l.timer1->due(), l.clock.now() + next);
            QVERIFY(l.clock.now() >= due + kDureeBipMs);
            ++delayed;
        }
        previous = next;
    }
    QVERIFY(kept > 0);
    QVERIFY(delayed > 0);
    QCOMPARE(l.son->bips, l.compteur().nbdesint());
}

void TestLecon::soundCheckedDuringACount()
{
    {
        // Ticking "Son" opens the sound stream ahead of the first click.
        Lecon l;
        QTest::mouseClick(l.coche("chsound"), Qt::LeftButton);
        QVERIFY(l.coche("chsound")->isChecked());
        QCOMPARE(l.son->prepares, 1);
        QCOMPARE(l.son->bips, 0);
    }
    Lecon l;
    l.bouton("comone")->click();
    l.clock.advance(1000);
    QCOMPARE(l.son->bips, 0);
    const int before = l.compteur().nbdesint();
    l.coche("chsound")->setChecked(true);
    l.finirComptage();
    QCOMPARE(l.son->bips, l.compteur().nbdesint() - before);
}

void TestLecon::clsEcartsHidesTheMarkers()
{
    Lecon l;
    l.bouton("comone")->click();
    l.finirComptage();
    l.bouton("comcalc")->click();
    l.bouton("comcls")->click();
    QVERIFY(l.marqueur("moyshape")->isVisibleTo(l.form.get())); // CLS all leaves them
    l.bouton("comecart")->click();
    for (const char* m : {"moyshape", "shapecart1", "shapecart2", "shapecartk1", "shapecartk2"})
        QVERIFY(!l.marqueur(m)->isVisibleTo(l.form.get()));
}

void TestLecon::timerFailureLeavesTheButton()
{
    Lecon l;
    l.timer2->failNextStart();
    try {
        l.form->comoneClick();
        QFAIL("no error");
    } catch (const TimerError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Pas assez de timers disponibles"));
    }
    QVERIFY(enabled(l, "comone"));
    QCOMPARE(l.texte("Label2"), QStringLiteral("0"));
    QCOMPARE(l.compteur().nbmesures(), 1);
}

// The event timer cannot be re-armed at a disintegration: the error box
// reports it, that disintegration is counted but not shown, no more come,
// and the period timer still ends and records the count.
void TestLecon::timerFailureDuringACountIsReported()
{
    Lecon l;
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    const std::uint32_t premier = l.timer1->interval();
    l.timer1->failNextStart();
    l.clock.step();
    QVERIFY(l.timer1->interval() != premier); // a new interval, so a restart
    QCOMPARE(l.erreurs, QStringList{QStringLiteral("Pas assez de timers disponibles")});
    QCOMPARE(l.compteur().nbdesint(), 1);
    QCOMPARE(l.texte("Label1"), QStringLiteral("désintégrations"));
    QVERIFY(!l.timer1->enabled());
    l.finirComptage();
    QCOMPARE(l.compteur().nbdesint(), 1);
    QCOMPARE(l.compteur().histo()[1], 1);
    QVERIFY(l.bouton("comone")->isEnabled());
    QCOMPARE(l.erreurs.size(), 1);
}

// Run under C and under a French locale (ctest's test_lecon_fr): the
// C library's numeric locale, which the application takes from the
// environment, must not reach the figures.
void TestLecon::activityInTheUsersLocale()
{
    if (qEnvironmentVariable("LC_ALL").startsWith(QLatin1String("fr_FR")))
        QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
    Lecon l({}, QString());
    l.barre("durcompt")->setValue(3);
    long somme = 0;
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
        somme += l.compteur().nbdesint();
    }
    QVERIFY(somme > 0);
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    QVERIFY(l.erreurs.isEmpty());
    // Activity in tenths of Bq: somme / 3 counts / 3 s, rounded; never a
    // tie, being a whole number of ninths.
    const long dixiemes = (somme * 10 * 2 + 9) / 18;
    const QString attendu = (dixiemes >= 10 ? QString::number(dixiemes / 10) : QString()) +
                            QLocale().decimalPoint() + QString::number(dixiemes % 10) + QStringLiteral(" Bq");
    QCOMPARE(l.texte("Label4"), attendu);
    QCOMPARE(l.texte("Label2"), QStringLiteral("3 mesures"));
}

QTEST_MAIN(TestLecon)
#include "test_lecon.moc"
