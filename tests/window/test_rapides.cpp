// Fast counts from the menu: the window's own counter on virtual time, the
// counts exactly those exact ticks give for the same seeds, the window
// responsive and Escape keeping what is done; the interval source.
#include "environnementreel.h"
#include "graine.h"
#include "lecon.h"
#include "virtuel.h"

#include <QProcess>
#include <QTemporaryDir>

#include <QAction>
#include <QLabel>
#include <QProgressBar>
#include <QWindow>
#include <QtTest>

class TestRapides : public QObject {
    Q_OBJECT

private slots:
    void countsAreThoseOfExactTicks_data();
    void countsAreThoseOfExactTicks();
    void escapeKeepsTheCountsMadeAndTheWindowAnswers();
    void sourceMenuSetsTheNextCounts();
    void countsSeededFromTheClockAreIndependent();
};

namespace {
// The seeds the lesson hands out, from its first.
SeedClock grainesDeLaLecon()
{
    return [s = std::uint32_t{1}]() mutable { return s++ * 2654435761u; };
}

bool attendFin(const Lecon& l, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (l.form->rapidesEnCours() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return !l.form->rapidesEnCours();
}
} // namespace

void TestRapides::countsAreThoseOfExactTicks_data()
{
    QTest::addColumn<QString>("entree");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("duree");
    QTest::addColumn<int>("coeff");
    QTest::addColumn<bool>("son");
    QTest::newRow("100 at the defaults") << "actionRapides100" << 100 << 2 << 200 << false;
    QTest::newRow("10 at 10 ms with Son") << "actionRapides10" << 10 << 2 << 10 << true;
    QTest::newRow("another number") << "actionRapidesAutre" << 37 << 1 << 1000 << false;
}

void TestRapides::countsAreThoseOfExactTicks()
{
    QFETCH(QString, entree);
    QFETCH(int, n);
    QFETCH(int, duree);
    QFETCH(int, coeff);
    QFETCH(bool, son);
    Lecon l;
    l.nombreRapides = n;
    l.barre("durcompt")->setValue(duree);
    l.barre("scrollactiv")->setValue(coeff);
    if (son)
        QTest::mouseClick(l.coche("chsound"), Qt::LeftButton);
    l.get<QAction>(qPrintable(entree))->trigger();
    QVERIFY(attendFin(l));
    QVERIFY(l.erreurs.isEmpty());

    const auto attendu = comptagesVirtuels(n, {duree, coeff, TCompteur::Source::Gauss, son}, grainesDeLaLecon());
    const auto& faits = l.compteur().mesures();
    QCOMPARE(int(faits.size()), n);
    for (int k = 0; k < n; ++k)
        QCOMPARE(faits[std::size_t(k)].desintegrations, attendu[std::size_t(k)].desintegrations);
    QCOMPARE(l.pic()->series().count(), std::size_t(n));
    QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(n));
    QCOMPARE(l.texte("Label1"), QStringLiteral("%1 Désintégrations").arg(faits.back().desintegrations));
    QCOMPARE(l.son->bips, 0); // silent: the click's time only
    // The window's own timers were never armed, and all is as after a count.
    QCOMPARE(l.clock.now(), std::uint64_t{0});
    QVERIFY(!l.timer1->enabled() && !l.timer2->enabled());
    for (const char* b : {"comone", "comcalc", "comprint"})
        QVERIFY(l.bouton(b)->isEnabled());
    QVERIFY(l.barre("durcompt")->isEnabled() && l.coche("autocheck")->isEnabled());
    // And a count by hand goes on from there, on the real timers.
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    QVERIFY(l.timer2->enabled());
    QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(n + 1));
}

void TestRapides::escapeKeepsTheCountsMadeAndTheWindowAnswers()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.barre("durcompt")->setValue(10);
    l.barre("scrollactiv")->setValue(10);
    l.nombreRapides = 100000;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QVERIFY(l.form->rapidesEnCours());
    // While it runs: the commands that would disturb it are unavailable, and
    // the window keeps handling events, its progress shown.
    for (const char* c : {"comone", "autocheck", "durcompt", "scrollactiv"})
        QVERIFY2(!l.get<QWidget>(c)->isEnabled(), c);
    QVERIFY(!l.get<QAction>("actionRapides10")->isEnabled());
    QTRY_VERIFY(l.compteur().mesures().size() >= 3);
    QVERIFY(l.get<QProgressBar>("progression")->isVisible());
    QTRY_VERIFY(l.get<QLabel>("etat")->text().startsWith(QStringLiteral("Comptages rapides : ")));
    QTest::keyClick(l.form->windowHandle(), Qt::Key_Escape);
    QVERIFY(attendFin(l));
    const std::size_t faits = l.compteur().mesures().size();
    QVERIFY(faits > 0 && faits < 100000);
    QCOMPARE(std::size_t(l.compteur().nbmesures()), faits); // the running count was finished
    QCOMPARE(l.pic()->series().count(), faits);
    QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(faits));
    QVERIFY(!l.get<QProgressBar>("progression")->isVisible());
    QCOMPARE(l.get<QLabel>("etat")->text(), QStringLiteral("Prêt"));
    QVERIFY(l.bouton("comone")->isEnabled() && l.get<QAction>("actionRapides10")->isEnabled());
}

void TestRapides::sourceMenuSetsTheNextCounts()
{
    Lecon l;
    QVERIFY(l.get<QAction>("actionSourceGauss")->isChecked());
    l.get<QAction>("actionSourceExp")->trigger();
    QVERIFY(!l.get<QAction>("actionSourceGauss")->isChecked());
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    l.get<QAction>("actionRapides10")->trigger();
    QVERIFY(attendFin(l));
    const auto& m = l.compteur().mesures();
    QCOMPARE(m.size(), std::size_t{11});
    for (const auto& c : m)
        QCOMPARE(c.source, TCompteur::Source::Exponentielle);
    // The same counts as exact ticks give from the exponential source.
    const auto attendu =
        comptagesVirtuels(11, {2, 200, TCompteur::Source::Exponentielle, false}, grainesDeLaLecon());
    for (std::size_t k = 0; k < 11; ++k)
        QCOMPARE(m[k].desintegrations, attendu[k].desintegrations);
}

// Fast counts seeded as the program seeds them, from the clock: 100 000 at
// each setting, saved, and judged by tests/app/independance.py.
void TestRapides::countsSeededFromTheClockAreIndependent()
{
    QTemporaryDir dir;
    QStringList fichiers;
    for (auto [duree, coeff, exp] : {std::tuple{1, 1000, true}, {1, 1000, false}, {2, 200, true}, {2, 200, false}}) {
        Lecon l({}, QStringLiteral(","), false, grainesComptages(horlogeHauteResolution));
        l.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
        l.get<QAction>(exp ? "actionSourceExp" : "actionSourceGauss")->trigger();
        l.barre("durcompt")->setValue(duree);
        l.barre("scrollactiv")->setValue(coeff);
        l.nombreRapides = kComptagesMax;
        l.get<QAction>("actionRapidesAutre")->trigger();
        QVERIFY(attendFin(l, 240000));
        QCOMPARE(l.compteur().mesures().size(), std::size_t(kComptagesMax));
        l.fichier = dir.filePath(QStringLiteral("%1ms-%2s-%3.csv").arg(coeff).arg(duree).arg(exp ? "exp" : "gauss"));
        l.get<QAction>("actionEnregistrer")->trigger();
        fichiers << l.fichier;
    }
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("/usr/bin/python3"),
            QStringList{QStringLiteral(RADIO_SOURCE_DIR "/tests/app/independance.py"), QStringLiteral("horloge")} + fichiers);
    QVERIFY(p.waitForFinished(120000));
    const QByteArray sortie = p.readAll();
    qInfo("%s", sortie.constData());
    QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, sortie.constData());
}

QTEST_MAIN(TestRapides)
#include "test_rapides.moc"
