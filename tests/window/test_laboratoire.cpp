// The decay laboratory as a teacher uses it: Comptage ▸ Décroissance
// radioactive…, the protactinium preset, the background measured, a series
// of 5 minutes in 10 s intervals, the log scale, the fit, the export; the
// unknown source; a series in real time with its clicks.
#include "disque.h"
#include "lecon.h"

#include "decroissance.h"
#include "laboratoire.h"
#include "nombres.h"
#include "trace.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <charconv>
#include <cmath>

class TestLaboratoire : public QObject {
    Q_OBJECT

private slots:
    void lessonWithTheProtactiniumGenerator();
    void unknownSourceIsHiddenUntilRevealed();
    void realTimeSeriesClicks();
    void mainWindowUnchangedUntilOpened();
    void quittingAsksForAnUnsavedSeries();
    void aNewSeriesShowsNoFitUntilItEnds();
    void theFitSaysWhatTheSeriesCanTell();
    void aFailedPrintIsSaid();
    void closesFromTheKeyboard();
};

namespace {
TLaboratoire* ouvre(Lecon& l)
{
    return qobject_cast<TLaboratoire*>(ouvreLaboratoire(l));
}

template <class T> T* enfant(TLaboratoire* labo, const char* nom)
{
    return labo->findChild<T*>(QLatin1String(nom));
}

void tape(QWidget* w, const QString& texte)
{
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w, texte);
}

// On its box: a check box's text may be far narrower than the box.
void coche(TLaboratoire* labo, const char* nom)
{
    QCheckBox* c = enfant<QCheckBox>(labo, nom);
    QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(6, c->height() / 2));
}

void clique(TLaboratoire* labo, const char* nom)
{
    QTest::mouseClick(enfant<QPushButton>(labo, nom), Qt::LeftButton);
}

// The laboratory opened, a short series made on virtual time: null if any
// step failed.
TLaboratoire* avecUneSerie(Lecon& l)
{
    TLaboratoire* labo = ouvre(l);
    if (!labo)
        return nullptr;
    tape(enfant<QSpinBox>(labo, "intervalles"), QStringLiteral("5"));
    clique(labo, "lancer");
    return QTest::qWaitFor([labo] { return !labo->enCours(); }, 10000) ? labo : nullptr;
}
} // namespace

void TestLaboratoire::lessonWithTheProtactiniumGenerator()
{
    QTemporaryDir dir;
    Lecon l;
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    QCOMPARE(enfant<QComboBox>(labo, "source")->currentIndex(), 0); // protactinium 234m
    QCOMPARE(mnemoniquesEnDouble(*labo), QStringList());
    tape(enfant<QLineEdit>(labo, "graine"), QStringLiteral("2026"));
    tape(enfant<QSpinBox>(labo, "intervalles"), QStringLiteral("30"));
    tape(enfant<QSpinBox>(labo, "intervalle"), QStringLiteral("10"));

    clique(labo, "mesurerBruit");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
    clique(labo, "lancer");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
    QVERIFY2(l.erreurs.isEmpty(), qPrintable(l.erreurs.join('\n')));

    // The series is the core's from the seed typed: the one the command
    // line writes and the independent script replays.
    ReglagesDecroissance r;
    r.demiVieS = kSourcesDecroissance[0].demiVieS;
    const auto attendue = serieDecroissance(r, 2026);
    ReglagesDecroissance sansSource = r;
    sansSource.activite = 0;
    const auto bruit = serieDecroissance(sansSource, baseBruitDeFond(2026));
    QCOMPARE(labo->serie().size(), std::size_t{30});
    QCOMPARE(labo->bruit().size(), std::size_t{30});
    for (std::size_t k = 0; k < 30; ++k) {
        QCOMPARE(labo->serie()[k].coups, attendue[k].coups);
        QCOMPARE(labo->bruit()[k].coups, bruit[k].coups);
    }
    // The fit, the background subtracted, shown on the chart and below it.
    QVERIFY(labo->ajustement());
    const TAjustement& a = *labo->ajustement();
    QVERIFY(a.bruitMesure);
    QVERIFY(a.converge);
    QVERIFY2(std::abs(a.demiVieS - r.demiVieS) < 4 * a.uDemiVieS, qPrintable(labo->texteResultat()));
    const QString resultat = espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text());
    QVERIFY2(resultat.contains(QStringLiteral("T½ = ")) && resultat.contains(QStringLiteral("Bruit de fond soustrait")) &&
                 resultat.contains(QStringLiteral("Demi-vie de référence : 69,54 s")),
             qPrintable(resultat));
    // Over a minute, T½ in minutes too, the same measurement divided by 60
    // and written by the same rule.
    const QRegularExpression demiVie(QStringLiteral("T½ = (\\d+,\\d+) ± (\\d+,\\d+) s, soit (\\d+,\\d+) ± (\\d+,\\d+) min ;"));
    const auto lu = demiVie.match(resultat);
    QVERIFY2(lu.hasMatch(), qPrintable(resultat));
    const auto nombre = [&](int k) { return lu.captured(k).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
    const double pasS = std::pow(10.0, -lu.captured(2).section(QLatin1Char(','), 1).size());
    const double pasMin = std::pow(10.0, -lu.captured(4).section(QLatin1Char(','), 1).size());
    QVERIFY2(std::abs(nombre(3) - nombre(1) / 60) <= pasMin / 2 + pasS / 120 + 1e-12, qPrintable(resultat));
    QVERIFY2(std::abs(nombre(4) - nombre(2) / 60) <= pasMin / 2 + pasS / 120 + 1e-12, qPrintable(resultat));
    const TTrace& t = enfant<TTraceWidget>(labo, "traceDecroissance")->trace();
    QVERIFY(!t.notes.empty() && t.notes[0].startsWith(QStringLiteral("T½ = ")));
    QVERIFY(!t.logY);
    coche(labo, "log");
    QVERIFY(enfant<TTraceWidget>(labo, "traceDecroissance")->trace().logY);
    QCOMPARE(enfant<QTableWidget>(labo, "tableauSerie")->rowCount(), 30);

    // Exported: both series, settings in columns, French header.
    l.fichier = dir.filePath(QStringLiteral("decroissance.csv"));
    clique(labo, "enregistrerSerie");
    QFile f(l.fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lignes = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QCOMPARE(lignes.size(), 61);
    QCOMPARE(lignes[0], QStringLiteral("série;intervalle;début (s);durée (s);coups;demi-vie (s);activité initiale (1/s);"
                                       "bruit de fond (1/s);temps mort (µs);graine"));
    QCOMPARE(lignes[1], QStringLiteral("décroissance;1;0;10;%1;69.54;100;0.4;0;2026").arg(attendue[0].coups));
    QVERIFY(lignes[31].startsWith(QStringLiteral("bruit de fond;1;0;10;")));
}

// The hidden half-life follows the seed typed after the source is chosen,
// and nothing shows it before "Révéler": not the form, the table, the text,
// nor a row of the export, the background's included.
void TestLaboratoire::unknownSourceIsHiddenUntilRevealed()
{
    Lecon l;
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    auto* source = enfant<QComboBox>(labo, "source");
    source->setFocus();
    QTest::keyClick(source, Qt::Key_End); // "Source inconnue", the last entry
    QCOMPARE(source->currentIndex(), source->count() - 1);
    tape(enfant<QLineEdit>(labo, "graine"), QStringLiteral("77"));
    QCOMPARE(enfant<QDoubleSpinBox>(labo, "demiVie")->text(), QStringLiteral("inconnue"));
    clique(labo, "mesurerBruit");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
    clique(labo, "lancer");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
    const double vraie = demiVieInconnue(77);
    char ecrite[64];
    *std::to_chars(ecrite, ecrite + sizeof ecrite - 1, vraie, std::chars_format::fixed).ptr = '\0';
    const std::string cache = labo->tableau(';');
    QVERIFY(cache.find(ecrite) == std::string::npos);
    QCOMPARE(std::count(cache.begin(), cache.end(), '\n'), 61l);
    std::size_t inconnues = 0;
    for (std::size_t k = cache.find(";inconnue;"); k != std::string::npos; k = cache.find(";inconnue;", k + 1))
        ++inconnues;
    QCOMPARE(inconnues, std::size_t{60}); // both series
    QVERIFY(!labo->texteResultat().contains(QStringLiteral("Demi-vie de référence")));
    QCOMPARE(enfant<QTableWidget>(labo, "tableauSerie")->item(0, 3)->text(), QStringLiteral("—"));

    clique(labo, "reveler");
    QVERIFY(labo->tableau(';').find(ecrite) != std::string::npos);
    QCOMPARE(enfant<QDoubleSpinBox>(labo, "demiVie")->value(), std::round(vraie * 100) / 100);
    QVERIFY2(labo->texteResultat().contains(QStringLiteral("Demi-vie de référence : %1 s").arg(TNombres(QStringLiteral(",")).decimal(vraie, 2))),
             qPrintable(labo->texteResultat()));
    // The series is the core's for a source of that half-life.
    ReglagesDecroissance r;
    r.demiVieS = vraie;
    const auto attendue = serieDecroissance(r, 77);
    for (std::size_t k = 0; k < attendue.size(); ++k)
        QCOMPARE(labo->serie()[k].coups, attendue[k].coups);
}

// In real time, each interval ends on the clock and the instants click.
void TestLaboratoire::realTimeSeriesClicks()
{
    Lecon l;
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    tape(enfant<QLineEdit>(labo, "graine"), QStringLiteral("5"));
    tape(enfant<QSpinBox>(labo, "intervalles"), QStringLiteral("3"));
    tape(enfant<QSpinBox>(labo, "intervalle"), QStringLiteral("1"));
    tape(enfant<QSpinBox>(labo, "activite"), QStringLiteral("20"));
    coche(labo, "tempsReel");
    QVERIFY(enfant<QCheckBox>(labo, "tempsReel")->isChecked());
    // Started from the keyboard: the focus goes to "Annuler" while the
    // series runs (Space cancels, it ticks nothing), then back.
    auto* lancer = enfant<QPushButton>(labo, "lancer");
    lancer->setFocus();
    QTest::keyClick(lancer, Qt::Key_Space);
    QVERIFY(labo->enCours());
    QCOMPARE(labo->focusWidget(), enfant<QWidget>(labo, "annulerSerie"));
    l.clock.advance(1500);
    QVERIFY(labo->enCours());
    QCOMPARE(labo->serie().size(), std::size_t{1});
    l.clock.advance(2000);
    QVERIFY(!labo->enCours());
    QCOMPARE(labo->focusWidget(), lancer);
    QCOMPARE(labo->serie().size(), std::size_t{3});
    std::int64_t coups = 0;
    for (const auto& i : labo->serie())
        coups += i.coups;
    QVERIFY(coups > 10);
    // One click per 5 ms tick at most, one for each tick that saw an instant.
    QVERIFY2(l.son->bips > 0 && l.son->bips <= coups, qPrintable(QString::number(l.son->bips)));
}

// Until the laboratory is opened, the main window has no trace of it.
void TestLaboratoire::mainWindowUnchangedUntilOpened()
{
    Lecon l;
    QVERIFY(!l.form->findChild<TLaboratoire*>());
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    QVERIFY(!l.form->findChild<TLaboratoire*>());
    QCOMPARE(l.compteur().mesures().size(), std::size_t{1});
}

// A series never saved is not lost on quitting without a question; once
// saved, quitting asks nothing.
void TestLaboratoire::quittingAsksForAnUnsavedSeries()
{
    QTemporaryDir dir;
    Lecon l;
    TLaboratoire* labo = avecUneSerie(l);
    QVERIFY(labo);
    l.reponseQuitter = Environnement::Quitter::Annuler;
    QVERIFY(!l.form->close());
    QCOMPARE(l.questionsQuitter, 1);
    QVERIFY(l.form->isVisible());
    l.fichier = dir.filePath(QStringLiteral("serie.csv"));
    l.reponseQuitter = Environnement::Quitter::Enregistrer;
    QVERIFY(l.form->close());
    QCOMPARE(l.questionsQuitter, 2);
    QVERIFY(QFile::exists(l.fichier));
}

// While a new series runs, the last fit is not shown over its points; a
// series cancelled gives back the one it would have replaced, with its fit.
void TestLaboratoire::aNewSeriesShowsNoFitUntilItEnds()
{
    Lecon l;
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    tape(enfant<QLineEdit>(labo, "graine"), QStringLiteral("2026"));
    clique(labo, "lancer");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
    QVERIFY(labo->ajustement());
    const double demiVie = labo->ajustement()->demiVieS;
    const QString avant = espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text());
    QVERIFY(avant.contains(QStringLiteral("T½ = ")));
    const auto courbes = [labo] {
        QStringList noms;
        for (const TTrace::Serie& s : enfant<TTraceWidget>(labo, "traceDecroissance")->trace().series)
            noms << s.nom;
        return noms;
    };
    QVERIFY(courbes().contains(QStringLiteral("ajustement")));

    coche(labo, "tempsReel");
    tape(enfant<QSpinBox>(labo, "activite"), QStringLiteral("500"));
    clique(labo, "lancer");
    QVERIFY(labo->enCours());
    l.clock.advance(25000); // two intervals of the new series shown
    QCOMPARE(labo->serie().size(), std::size_t{2});
    const QString pendant = espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text());
    QVERIFY2(!pendant.contains(QStringLiteral("T½ =")) && !pendant.contains(QStringLiteral("compatible")) &&
                 pendant.contains(QStringLiteral("Série en cours")),
             qPrintable(pendant));
    QVERIFY(!courbes().contains(QStringLiteral("ajustement")));
    QVERIFY(enfant<TTraceWidget>(labo, "traceDecroissance")->trace().notes.empty());

    clique(labo, "annulerSerie");
    QVERIFY(!labo->enCours());
    QCOMPARE(labo->serie().size(), std::size_t{30});
    QVERIFY(labo->ajustement());
    QCOMPARE(labo->ajustement()->demiVieS, demiVie);
    QCOMPARE(espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text()), avant);
    QVERIFY(courbes().contains(QStringLiteral("ajustement")));
}

// The background's rate as soon as it is measured; no verdict from a series
// too short to decide; the background's bias said only when there is one;
// the dead time taken into the fit when it is set.
void TestLaboratoire::theFitSaysWhatTheSeriesCanTell()
{
    struct Cas {
        const char* nom;
        QString graine, intervalles, intervalle, activite, bruit, tempsMort;
        bool mesureBruit;
        QStringList contient, exclut;
    };
    const Cas cas[] = {
        // Seed 77 fits T½ = 17 ± 10 s, 4,9 uncertainties from 69,54 s.
        {"three intervals of 2 s", QStringLiteral("77"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("0"),
         QStringLiteral("0"), false,
         {QStringLiteral("ne détermine pas la demi-vie"), QStringLiteral("sans bruit de fond")},
         {QStringLiteral("écart normalisé"), QStringLiteral("compatible"), QStringLiteral("surestimée")}},
        {"background set, not measured", QStringLiteral("2026"), QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("100"),
         QStringLiteral("0,4"), QStringLiteral("0"), false,
         {QStringLiteral("surestimée"), QStringLiteral("écart normalisé")},
         {QStringLiteral("ne détermine pas")}},
        {"2000 /s through 500 µs of dead time", QStringLiteral("2026"), QStringLiteral("30"), QStringLiteral("10"), QStringLiteral("2000"),
         QStringLiteral("0,4"), QStringLiteral("500"), true,
         {QStringLiteral("temps mort de 500 µs pris en compte"), QStringLiteral(": compatible."),
          QStringLiteral("Bruit de fond soustrait")},
         {QStringLiteral("Poisson")}},
    };
    for (const Cas& c : cas) {
        Lecon l;
        TLaboratoire* labo = ouvre(l);
        QVERIFY(labo);
        tape(enfant<QLineEdit>(labo, "graine"), c.graine);
        tape(enfant<QSpinBox>(labo, "intervalles"), c.intervalles);
        tape(enfant<QSpinBox>(labo, "intervalle"), c.intervalle);
        tape(enfant<QSpinBox>(labo, "activite"), c.activite);
        tape(enfant<QDoubleSpinBox>(labo, "bruitDeFond"), c.bruit);
        tape(enfant<QSpinBox>(labo, "tempsMort"), c.tempsMort);
        if (c.mesureBruit) {
            clique(labo, "mesurerBruit");
            QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
            // Its rate ± √n / T at once, before any series is fitted.
            std::int64_t n = 0;
            for (const TIntervalle& i : labo->bruit())
                n += i.coups;
            const QString seul = espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text());
            QVERIFY2(seul.contains(QStringLiteral("Bruit de fond mesuré : ")) &&
                         seul.contains(QStringLiteral("%1 coups en 300 s").arg(TNombres(QStringLiteral(",")).entier(n))),
                     qPrintable(seul));
            QVERIFY(!labo->ajustement());
        }
        clique(labo, "lancer");
        QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
        QVERIFY2(l.erreurs.isEmpty(), qPrintable(l.erreurs.join('\n')));
        const QString texte = espacesOrdinaires(enfant<QLabel>(labo, "resultatAjustement")->text());
        for (const QString& m : c.contient)
            QVERIFY2(texte.contains(m), qPrintable(QStringLiteral("%1: no \"%2\" in %3").arg(QLatin1String(c.nom), m, texte)));
        for (const QString& m : c.exclut)
            QVERIFY2(!texte.contains(m), qPrintable(QStringLiteral("%1: \"%2\" in %3").arg(QLatin1String(c.nom), m, texte)));
    }
}

// The laboratory prints on the histogram's checked path: a device that
// refuses the page is said, and a file with room gets a whole PDF.
void TestLaboratoire::aFailedPrintIsSaid()
{
    QTemporaryDir dir;
    QString sortie = QStringLiteral("/dev/full");
    QMarginsF marges;
    Lecon l([&sortie, &marges](QPrinter& p) {
        marges = p.pageLayout().margins(QPageLayout::Millimeter);
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(sortie);
        return true;
    });
    TLaboratoire* labo = avecUneSerie(l);
    QVERIFY(labo);
    clique(labo, "imprimerSerie");
    QCOMPARE(l.erreurs.size(), 1);
    QVERIFY2(l.erreurs[0].contains(QStringLiteral("/dev/full")), qPrintable(l.erreurs[0]));
    // A full disk, as the histogram's print meets it: said, nothing left.
    const DisqueDeTest plein("size=8k"); // as root only
    if (plein.monte()) {
        QVERIFY(plein.remplit());
        sortie = plein.filePath(QStringLiteral("serie.pdf"));
        clique(labo, "imprimerSerie");
        QCOMPARE(l.erreurs.size(), 2);
        QVERIFY2(l.erreurs[1].contains(QStringLiteral("le disque est peut-être plein")), qPrintable(l.erreurs[1]));
        QVERIFY(!QFile::exists(sortie));
    }
    const qsizetype avant = l.erreurs.size();
    sortie = dir.filePath(QStringLiteral("serie.pdf"));
    clique(labo, "imprimerSerie");
    QCOMPARE(l.erreurs.size(), avant);
    QFile f(sortie);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    QVERIFY(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"));
    // A report a student hands in: margins a printer does not clip, its
    // title and maker, a place for names, the source and settings, the
    // fit and every interval's counts (read back as poppler reads it).
    QVERIFY(marges.left() >= 10 && marges.top() >= 10 && marges.right() >= 10 && marges.bottom() >= 10);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {sortie});
    QVERIFY(info.waitForFinished(30000));
    const QString i = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(i.contains(QStringLiteral("Title:           Décroissance radioactive")) && i.contains(QStringLiteral("Radioactivité")),
             qPrintable(i));
    QProcess texte;
    texte.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), sortie, QStringLiteral("-")});
    QVERIFY(texte.waitForFinished(30000));
    const QString t = QString::fromUtf8(texte.readAllStandardOutput());
    for (const QString& attendu : {QStringLiteral("Noms"), QStringLiteral("Source : Protactinium 234m"),
                                   QStringLiteral("Taux de comptage initial"), QStringLiteral("graine : "),
                                   QStringLiteral("Ajustement de la loi de décroissance"), QStringLiteral("T½ = "),
                                   QStringLiteral("noyaux restants")}) // "fin" comes back as its ligature
        QVERIFY2(espacesOrdinaires(t).contains(attendu), qPrintable(attendu + QStringLiteral(" not in\n") + t));
    for (const TIntervalle& iv : labo->serie())
        QVERIFY2(t.contains(TNombres(QStringLiteral(",")).entier(iv.coups)), qPrintable(QString::number(iv.coups)));
}

// Escape cancels a running series, then closes the window; Ctrl+W closes
// it, as it closes the statistics panel and Convergence.
void TestLaboratoire::closesFromTheKeyboard()
{
    Lecon l;
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    coche(labo, "tempsReel");
    clique(labo, "lancer");
    QVERIFY(labo->enCours());
    QTest::keyClick(labo, Qt::Key_Escape);
    QVERIFY(!labo->enCours());
    QVERIFY(labo->isVisible());
    QTest::keyClick(labo, Qt::Key_Escape);
    QTRY_VERIFY(!labo->isVisible());
    labo = ouvre(l);
    QVERIFY(labo && labo->isVisible());
    QTest::keyClick(labo, Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(!labo->isVisible());
    labo = ouvre(l);
    QVERIFY(labo);
    clique(labo, "fermerLaboratoire");
    QTRY_VERIFY(!labo->isVisible());
    for (const auto& [touche, nom] : {std::pair{Qt::Key_F3, "statistiques"}, std::pair{Qt::Key_F4, "convergence"}}) {
        l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
        QTest::keyClick(l.form.get(), touche);
        auto* w = l.form->findChild<QWidget*>(QLatin1String(nom));
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        w->activateWindow(); // offscreen, the window shown does not take the focus by itself
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTest::keyClick(w, Qt::Key_W, Qt::ControlModifier);
        QTRY_VERIFY2(!w->isVisible(), nom);
    }
    QVERIFY(l.erreurs.isEmpty());
}

QTEST_MAIN(TestLaboratoire)
#include "test_laboratoire.moc"
