// The decay laboratory's model through a whole lesson, with no widget: the
// background, a series and its fit, a new series in real time that hides
// the old fit until it ends, cancelled to give the old one back, a series
// that replaces it, and the unknown source revealed.
#include "decroissance.h"
#include "manualclock.h"
#include "modeledecroissance.h"
#include "vuedecroissance.h"

#include <QSignalSpy>
#include <QtTest>

class TestModeleDecroissance : public QObject {
    Q_OBJECT

private slots:
    void wholeLessonWithoutAWindow();
    void unknownSourceIsHiddenUntilRevealed();
};

namespace {
struct Labo {
    ManualClock clock;
    TModeleDecroissance modele{std::make_unique<ManualTimer>(clock), [this] { return clock.now(); }};

    // A series on virtual time runs in slices on the event loop.
    bool attend()
    {
        return QTest::qWaitFor([this] { return !modele.enCours(); }, 10000);
    }
};

ReglagesDecroissance protactinium(double activite = 100)
{
    ReglagesDecroissance r;
    r.demiVieS = kSourcesDecroissance[0].demiVieS;
    r.activite = activite;
    return r;
}

std::vector<std::int64_t> coups(const std::vector<TIntervalle>& s)
{
    return coupsEnregistres(s);
}
} // namespace

void TestModeleDecroissance::wholeLessonWithoutAWindow()
{
    Labo l;
    QSignalSpy changes(&l.modele, &TModeleDecroissance::change);
    l.modele.nouvelleSource(std::nullopt);
    const TNombres nombres(QStringLiteral(","));

    // The background: the source removed, based at G xor 2^31, its rate said at once.
    ReglagesDecroissance r = protactinium();
    l.modele.demarre(r, 2026, true, false);
    QVERIFY(l.modele.enCours() && l.modele.bruitEnCours());
    QVERIFY(l.attend());
    ReglagesDecroissance sansSource = r;
    sansSource.activite = 0;
    const auto bruit = serieDecroissance(sansSource, baseBruitDeFond(2026));
    QCOMPARE(coups(l.modele.bruit().intervalles), coups(bruit));
    QVERIFY(!l.modele.ajustement());
    QVERIFY(texteResultat(l.modele, nombres).startsWith(QStringLiteral("Bruit de fond mesuré : ")));

    // The series, fitted with that background, as the core fits them.
    l.modele.demarre(r, 2026, false, false);
    QVERIFY(l.attend());
    const auto serie = serieDecroissance(r, 2026);
    QCOMPARE(coups(l.modele.serie().intervalles), coups(serie));
    QVERIFY(l.modele.ajustement());
    const TAjustement attendu = ajusteDecroissance(coups(serie), r.intervalleS, bruitMesure(bruit, r.intervalleS));
    QCOMPARE(l.modele.ajustement()->demiVieS, attendu.demiVieS);
    QCOMPARE(l.modele.ajustement()->uDemiVieS, attendu.uDemiVieS);
    QVERIFY(l.modele.nonEnregistree());
    const TAjustement premier = *l.modele.ajustement();

    // A new series in real time: the old fit goes at once, for every view.
    ReglagesDecroissance fort = protactinium(500);
    changes.clear();
    l.modele.demarre(fort, 7, false, true);
    QCOMPARE(changes.size(), 1);
    QVERIFY(!l.modele.ajustement());
    QVERIFY(l.modele.serie().intervalles.empty());
    const VueDecroissance vue{false, false, fort};
    for (const TTrace::Serie& s : traceDecroissance(l.modele, vue, nombres).series)
        QVERIFY2(s.nom != QStringLiteral("ajustement"), qPrintable(s.nom));
    QVERIFY(texteResultat(l.modele, nombres).startsWith(QStringLiteral("Série en cours")));
    QSignalSpy clics(&l.modele, &TModeleDecroissance::clic);
    l.clock.advance(25000);
    QCOMPARE(l.modele.serie().intervalles.size(), std::size_t{2});
    QCOMPARE(l.modele.faits(), 2);
    QVERIFY(clics.size() > 0);
    const auto fortes = serieDecroissance(fort, 7);
    QCOMPARE(l.modele.serie().intervalles[1].coups, fortes[1].coups);

    // Cancelled: the series it would have replaced comes back, with its fit.
    l.modele.annule();
    QVERIFY(!l.modele.enCours());
    QCOMPARE(coups(l.modele.serie().intervalles), coups(serie));
    QVERIFY(l.modele.ajustement());
    QCOMPARE(l.modele.ajustement()->demiVieS, premier.demiVieS);

    // Run to its end, a new series replaces the old one and its fit.
    fort.intervalles = 12;
    l.modele.demarre(fort, 7, false, false);
    QVERIFY(l.attend());
    QCOMPARE(coups(l.modele.serie().intervalles), coups(serieDecroissance(fort, 7)));
    QVERIFY(l.modele.ajustement());
    QVERIFY(l.modele.ajustement()->demiVieS != premier.demiVieS);
    QCOMPARE(l.modele.tableau(';').find("décroissance;1;0;10;"), std::string("série;intervalle;début (s);durée (s);coups;"
                                                                             "demi-vie (s);activité initiale (1/s);bruit "
                                                                             "de fond (1/s);temps mort (µs);graine\r\n")
                                                                     .size());
    l.modele.enregistree();
    QVERIFY(!l.modele.nonEnregistree());

    // Settings out of range start nothing, with the core's message.
    ReglagesDecroissance faux = protactinium(0.5);
    QVERIFY_THROWS_EXCEPTION(ReglageInvalide, l.modele.demarre(faux, 1, false, false));
    QVERIFY(!l.modele.enCours());
    QVERIFY(l.modele.ajustement());

    // Another source is another experiment.
    l.modele.nouvelleSource(std::nullopt);
    QVERIFY(l.modele.serie().intervalles.empty() && l.modele.bruit().intervalles.empty() && !l.modele.ajustement());

    // A background of no count has no "0 ± 0": its upper limit.
    ReglagesDecroissance sansBruit = protactinium();
    sansBruit.bruitDeFond = 0;
    l.modele.demarre(sansBruit, 3, true, false);
    QVERIFY(l.attend());
    const QString zero = texteResultat(l.modele, nombres);
    QVERIFY2(zero.startsWith(QStringLiteral("Bruit de fond mesuré : aucun coup en 300 s, soit moins de 0,01 coups/s")) &&
                 !zero.contains(QStringLiteral("± 0")),
             qPrintable(zero));
}

void TestModeleDecroissance::unknownSourceIsHiddenUntilRevealed()
{
    Labo l;
    l.modele.nouvelleSource(77u);
    QVERIFY(l.modele.sourceInconnue());
    QCOMPARE(*l.modele.demiVieInconnue(), demiVieInconnue(77));
    QVERIFY(l.modele.demiVieCachee() && l.modele.aReveler());
    // The form's half-life gives way to the hidden one.
    ReglagesDecroissance r = protactinium();
    r.demiVieS = 1;
    l.modele.demarre(r, 77, false, false);
    QVERIFY(l.attend());
    r.demiVieS = demiVieInconnue(77);
    QCOMPARE(coups(l.modele.serie().intervalles), coups(serieDecroissance(r, 77)));
    QVERIFY(l.modele.tableau(';').find(";inconnue;") != std::string::npos);
    const TNombres nombres(QStringLiteral(","));
    QVERIFY(!texteResultat(l.modele, nombres).contains(QStringLiteral("Demi-vie de référence")));
    QVERIFY(!traceNoyaux(l.modele, {}, nombres).notes.empty());
    l.modele.revele();
    QVERIFY(!l.modele.demiVieCachee() && !l.modele.aReveler());
    QVERIFY(l.modele.tableau(';').find(";inconnue;") == std::string::npos);
    QVERIFY(traceNoyaux(l.modele, {}, nombres).notes.empty());
}

QTEST_MAIN(TestModeleDecroissance)
#include "test_modele_decroissance.moc"
