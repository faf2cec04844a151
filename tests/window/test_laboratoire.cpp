// The decay laboratory as a teacher uses it: Comptage ▸ Décroissance
// radioactive…, the protactinium preset, the background measured, a series
// of 5 minutes in 10 s intervals, the log scale, the fit, the export; the
// unknown source; a series in real time with its clicks.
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
};

namespace {
TLaboratoire* ouvre(Lecon& l)
{
    l.form->show();
    if (!QTest::qWaitForWindowActive(l.form.get()))
        return nullptr;
    QTest::keyClick(l.form.get(), Qt::Key_O, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
        return nullptr;
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D); // Décroissance radioactive…
    auto* labo = l.form->findChild<TLaboratoire*>(QStringLiteral("laboratoire"));
    if (labo && !QTest::qWaitForWindowExposed(labo))
        return nullptr;
    return labo;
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
    const QString resultat = enfant<QLabel>(labo, "resultatAjustement")->text();
    QVERIFY2(resultat.contains(QStringLiteral("T½ = ")) && resultat.contains(QStringLiteral("Bruit de fond soustrait")) &&
                 resultat.contains(QStringLiteral("Demi-vie de référence : 69,54 s")),
             qPrintable(resultat));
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
    clique(labo, "lancer");
    QVERIFY(labo->enCours());
    l.clock.advance(1500);
    QVERIFY(labo->enCours());
    QCOMPARE(labo->serie().size(), std::size_t{1});
    l.clock.advance(2000);
    QVERIFY(!labo->enCours());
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
    TLaboratoire* labo = ouvre(l);
    QVERIFY(labo);
    tape(enfant<QSpinBox>(labo, "intervalles"), QStringLiteral("5"));
    clique(labo, "lancer");
    QTRY_VERIFY_WITH_TIMEOUT(!labo->enCours(), 10000);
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

QTEST_MAIN(TestLaboratoire)
#include "test_laboratoire.moc"
