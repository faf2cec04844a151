// Long unattended runs and hostile sequences of user actions, on virtual
// time.
#include "lecon.h"

#include "statistiques.h"

#include <QtTest>

#include <cmath>
#include <random>

class TestEndurance : public QObject {
    Q_OBJECT

private slots:
    void nightInAuto();
    void randomWalk_data();
    void randomWalk();
};

namespace {
std::int64_t totalHisto(const TCompteur& c)
{
    std::int64_t t = 0;
    for (auto v : c.histo())
        t += v;
    return t;
}
} // namespace

// 2.5 million counts in "Auto" at 1 s and 1000 ms: the histogram invariant
// holds, the chart has received every count, and "Calcul" equals the
// statistics computed exactly from the counts recorded. (The series' memory
// is bounded by its type, one entry per count value; bench/dessin measures
// it.)
void TestEndurance::nightInAuto()
{
    constexpr std::int64_t kComptages = 2'500'000;
    Lecon l;
    l.barre("durcompt")->setValue(1);
    l.barre("scrollactiv")->setValue(1000);
    l.coche("autocheck")->setChecked(true);

    std::vector<std::int64_t> tally(kCellules, 0);
    l.timer2->setOnTick([&] {
        const int n = l.compteur().nbdesint();
        l.form->Timer2Timer();
        ++tally[static_cast<std::size_t>(std::min(n, kCellules - 1))];
    });

    l.bouton("comone")->click();
    l.clock.advance(std::uint64_t(kComptages) * 1000 - 500);
    l.coche("autocheck")->setChecked(false);
    l.finirComptage();

    QCOMPARE(totalHisto(l.compteur()), kComptages);
    QCOMPARE(l.compteur().nbmesures(), std::int32_t(kComptages));
    QCOMPARE(l.pic()->series().count(), std::size_t(kComptages));
    for (int i = 0; i < kCellules; ++i)
        QCOMPARE(std::int64_t(l.compteur().histo()[std::size_t(i)]), tally[std::size_t(i)]);

    // Exact figures from the tally, in integers and long double.
    std::int64_t somme = 0;
    for (int i = 0; i < kCellules; ++i)
        somme += i * tally[std::size_t(i)];
    const long double moyenne = static_cast<long double>(somme) / kComptages;
    long double se = 0, sq = 0;
    for (int i = 0; i < kCellules; ++i) {
        se += std::fabs(moyenne - i) * tally[std::size_t(i)];
        sq += (moyenne - i) * (moyenne - i) * tally[std::size_t(i)];
    }
    l.bouton("comcalc")->click();
    const TStatistiques s = calculs(l.compteur().histo(), l.compteur().durms());
    QCOMPARE(s.moyenne, static_cast<float>(moyenne));
    QVERIFY(std::fabs(s.ecartmoyen - se / kComptages) <= 1e-5L * (se / kComptages));
    QVERIFY(std::fabs(s.ecarttype - std::sqrt(sq / kComptages)) <= 1e-5L * std::sqrt(sq / kComptages));
    QVERIFY(l.marqueur("moyshape")->isVisibleTo(l.form.get()));
}

void TestEndurance::randomWalk_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned s : {1u, 2u, 3u, 20261220u, 0xC0FFEEu})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
}

// Every control used at random, interleaved with time passing. After each
// step the window must match a model of its states, and the histogram its
// invariant. A failure names its seed and step, to replay it.
void TestEndurance::randomWalk()
{
    QFETCH(unsigned, seed);
    std::mt19937 rng(seed);
    int dialogs = 0;
    Lecon l([&dialogs](QPrinter&) {
        ++dialogs;
        return false; // cancelled: nothing may change
    });

    // The model.
    bool counting = false;
    bool autoRun = false;     // the running count was started by "Auto"
    bool buttonsOn = true;    // "Calcul" and "Impression"
    int mesures = 0;          // nbmesures
    std::int64_t completed = 0;
    std::size_t points = 0;
    bool markers = false;
    QString label2 = QStringLiteral("0");
    QString label4 = QStringLiteral("Becquerels");

    l.timer2->setOnTick([&] {
        l.form->Timer2Timer();
        ++completed;
        ++points;
        counting = l.coche("autocheck")->isChecked();
        autoRun = counting;
        buttonsOn = !counting;
        if (counting)
            label2 = QStringLiteral("%1 mesures").arg(++mesures);
    });

    for (int step = 0; step < 3000; ++step) {
        const QString where = QStringLiteral("seed %1, step %2").arg(seed).arg(step);
        switch (rng() % 13) {
        case 0:
            if (l.bouton("comone")->isEnabled()) {
                l.bouton("comone")->click();
                counting = true;
                label2 = QStringLiteral("%1 mesures").arg(++mesures);
            }
            break;
        case 1:
            l.coche("autocheck")->click();
            break;
        case 2:
            l.coche("chsound")->click();
            break;
        case 3:
            l.barre("durcompt")->setValue(1 + int(rng() % 10));
            break;
        case 4:
            l.barre("scrollactiv")->setValue(10 + int(rng() % 991));
            break;
        case 5:
            if (l.bouton("comcalc")->isEnabled()) {
                if (completed == 0) {
                    bool failed = false;
                    try {
                        l.form->comcalcClick();
                    } catch (const FloatingPointError&) {
                        failed = true;
                    }
                    QVERIFY2(failed, qPrintable(where));
                } else {
                    l.form->comcalcClick();
                    markers = true;
                    label4 = l.texte("Label4");
                    QVERIFY2(label4.endsWith(QStringLiteral(" Bq")), qPrintable(where));
                }
            }
            break;
        case 6:
            l.bouton("comcls")->click();
            mesures = 0;
            completed = 0;
            points = 0;
            break;
        case 7:
            l.bouton("comecart")->click();
            markers = false;
            break;
        case 8:
            if (l.bouton("comprint")->isEnabled()) {
                const int before = dialogs;
                l.bouton("comprint")->click();
                QVERIFY2(dialogs == before + 1, qPrintable(where));
                QVERIFY2(l.pic()->title() == QStringList{QStringLiteral("Comptage de désintégrations")},
                         qPrintable(where));
            }
            break;
        case 9:
            l.clock.advance(rng() % 20000);
            break;
        default:
            l.clock.advance(rng() % 500);
            break;
        }

        QVERIFY2(l.bouton("comone")->isEnabled() == !counting, qPrintable(where));
        QVERIFY2(l.timer2->enabled() == counting && l.timer1->enabled() == counting, qPrintable(where));
        QVERIFY2(l.bouton("comcalc")->isEnabled() == buttonsOn, qPrintable(where));
        QVERIFY2(l.bouton("comprint")->isEnabled() == buttonsOn, qPrintable(where));
        QVERIFY2(!autoRun || counting, qPrintable(where));
        QVERIFY2(l.bouton("comcls")->isEnabled() && l.bouton("comecart")->isEnabled(), qPrintable(where));
        QVERIFY2(totalHisto(l.compteur()) == completed, qPrintable(where));
        QVERIFY2(l.compteur().nbmesures() == mesures, qPrintable(where));
        QVERIFY2(l.pic()->series().count() == points, qPrintable(where));
        QVERIFY2(l.texte("Label2") == label2, qPrintable(where));
        QVERIFY2(l.texte("Label4") == label4, qPrintable(where));
        QVERIFY2(l.marqueur("moyshape")->isVisibleTo(l.form.get()) == markers, qPrintable(where));
        QVERIFY2(l.texte("etiqdur") == QString::number(l.barre("durcompt")->value()), qPrintable(where));
        QVERIFY2(l.compteur().durms() == 1000 * l.barre("durcompt")->value() || l.compteur().durms() == 0,
                 qPrintable(where));
        QVERIFY2(l.texte("etikactiv") == QString::number(l.barre("scrollactiv")->value()), qPrintable(where));
    }
}

QTEST_MAIN(TestEndurance)
#include "test_endurance.moc"
