// The class's results: groups' files pooled into the histogram, the result
// written as the programme asks, in the statistics panel.
#include "lecon.h"

#include "comptages.h"
#include "convergence.h"
#include "graine.h"
#include "tableau.h"
#include "trace.h"
#include "virtuel.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStatusBar>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <numeric>

class TestClasse : public QObject {
    Q_OBJECT

private slots:
    void filesArePooledOrRefused_data();
    void filesArePooledOrRefused();
    void roundTripGivesBackTheSameCounts();
    void pasteAddsTheClipboardsCounts();
    void resultAsTheProgrammeWritesIt();
    void mixedSettingsAreSaid();
    void openReplacesAndCanBeUndone();
    void convergenceFollowsTheCounts();
    void referenceFollowsTheCountsClick();
    void groupsAreComparedInThePanel();
    void aColumnOfCountsAsksItsSettings();

private:
    QString ecrit(const QString& nom, const QByteArray& octets)
    {
        const QString chemin = m_dir.filePath(nom);
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly) || f.write(octets) != octets.size())
            qFatal("cannot write %s", qPrintable(chemin));
        return chemin;
    }
    QTemporaryDir m_dir;
};

namespace {
// Counts as the program writes those made without the click.
std::string sansLeSon(const std::vector<TCompteur::Mesure>& m, char separateur)
{
    return tableauComptages(m, std::vector<Clic>(m.size(), Clic::Coupe), separateur);
}

const QByteArray kEntete = "num\xc3\xa9ro;d\xc3\xa9sint\xc3\xa9grations;dur\xc3\xa9" "e (s);coefficient (ms);source";

std::int64_t total(const Histogramme& h)
{
    return std::accumulate(h.begin(), h.end(), std::int64_t{0});
}

QString panneau(Lecon& l)
{
    l.form->show();
    if (!QTest::qWaitForWindowActive(l.form.get()))
        return {};
    QTest::keyClick(l.form.get(), Qt::Key_F3);
    QTest::qWait(1); // an open panel follows the counts on the next turn of the event loop
    auto* p = l.form->findChild<QDialog*>(QStringLiteral("statistiques"));
    return p ? espacesOrdinaires(p->findChild<QLabel*>(QStringLiteral("texteStatistiques"))->text()) : QString();
}

// The files opened by Ctrl+O, then the statistics panel's text.
QString ouvreEtLit(Lecon& l, const QStringList& fichiers)
{
    l.fichiersOuverts = fichiers;
    l.form->show();
    if (!QTest::qWaitForWindowActive(l.form.get()))
        return {};
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    return panneau(l);
}
} // namespace

void TestClasse::filesArePooledOrRefused_data()
{
    QTest::addColumn<QByteArray>("contenu");
    QTest::addColumn<QList<int>>("comptes"); // the counts added, in order; empty: refused
    QTest::addColumn<QString>("erreur");     // what the refusal says, beside the file's name
    const QByteArray e = kEntete;
    QTest::newRow("CR LF") << e + "\r\n1;12;2;200;gauss\r\n2;9;2;200;gauss\r\n" << QList<int>{12, 9} << QString();
    QTest::newRow("LF, no last end") << e + "\n1;7;2;200;exp\n2;11;2;200;exp" << QList<int>{7, 11} << QString();
    QTest::newRow("BOM") << "\xef\xbb\xbf" + e + "\r\n1;10;2;200;gauss\r\n" << QList<int>{10} << QString();
    QTest::newRow("clipboard, tabs")
        << QByteArray(e).replace(';', '\t') + "\r\n1\t8\t2\t200\tgauss\r\n" << QList<int>{8} << QString();
    QTest::newRow("with groups") << e + ";groupe\r\n1;5;2;200;gauss;A\r\n2;6;2;200;gauss;B\r\n" << QList<int>{5, 6}
                                 << QString();
    QTest::newRow("empty file") << QByteArray() << QList<int>{} << QString();
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 12) << QList<int>{} << QString();
    QTest::newRow("another CSV") << QByteArray("a;b;c\r\n1;2;3\r\n") << QList<int>{} << QString();
    QTest::newRow("not a whole count") << e + "\r\n1;12;2;200;gauss\r\n2;3,5;2;200;gauss\r\n" << QList<int>{}
                                       << QStringLiteral("ligne 3");
    QTest::newRow("negative count") << e + "\r\n1;-4;2;200;gauss\r\n" << QList<int>{} << QStringLiteral("ligne 2");
    QTest::newRow("duration out of range") << e + "\r\n1;4;11;200;gauss\r\n" << QList<int>{} << QStringLiteral("ligne 2");
    QTest::newRow("coefficient out of range") << e + "\r\n1;4;2;5;gauss\r\n" << QList<int>{} << QStringLiteral("ligne 2");
    QTest::newRow("unknown source") << e + "\r\n1;4;2;200;cobalt\r\n" << QList<int>{} << QStringLiteral("ligne 2");
}

// Each good file adds its counts, with their settings, to those already
// there; a bad one adds nothing, says which file and line is wrong, and the
// counts already in the histogram stay.
void TestClasse::filesArePooledOrRefused()
{
    QFETCH(QByteArray, contenu);
    QFETCH(QList<int>, comptes);
    QFETCH(QString, erreur);
    Lecon l;
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    const Histogramme avant = l.compteur().histo();
    const int premier = l.compteur().mesures().front().desintegrations;
    const QString bon = ecrit(QStringLiteral("bon.csv"), kEntete + "\r\n1;3;1;100;exp\r\n");
    const QString fichier = ecrit(QStringLiteral("groupe-%1.csv").arg(QTest::currentDataTag()).replace(' ', '_'), contenu);
    l.fichiersOuverts = {bon, fichier}; // several at once: all or nothing
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keyClick(l.form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A); // Ajouter des comptages…
    QTRY_VERIFY(!QApplication::activePopupWidget());
    const auto& m = l.compteur().mesures();
    if (comptes.isEmpty()) {
        QCOMPARE(l.erreurs.size(), 1);
        QVERIFY2(l.erreurs[0].contains(QFileInfo(fichier).fileName()), qPrintable(l.erreurs[0]));
        QVERIFY2(erreur.isEmpty() || l.erreurs[0].contains(erreur), qPrintable(l.erreurs[0]));
        QCOMPARE(l.compteur().histo(), avant);
        QCOMPARE(m.size(), std::size_t{1});
        QCOMPARE(int(m[0].desintegrations), premier);
        return;
    }
    QVERIFY2(l.erreurs.isEmpty(), qPrintable(l.erreurs.join('\n')));
    QCOMPARE(m.size(), std::size_t(2 + comptes.size()));
    QCOMPARE(int(m[1].desintegrations), 3);
    QCOMPARE(int(m[1].dureeS), 1);
    QCOMPARE(int(m[1].coeffMs), 100);
    QCOMPARE(m[1].source, TCompteur::Source::Exponentielle);
    for (int k = 0; k < comptes.size(); ++k)
        QCOMPARE(int(m[2 + k].desintegrations), comptes[k]);
    QCOMPARE(total(l.compteur().histo()), std::int64_t(m.size()));
    QCOMPARE(l.pic()->series().count(), m.size()); // the chart shows them
    const auto& g = l.form->comptages().groupes();
    QCOMPARE(QString::fromStdString(g[0]), QString());
    QCOMPARE(QString::fromStdString(g[1]), QStringLiteral("bon"));
    if (QByteArray(QTest::currentDataTag()) == "with groups")
        QCOMPARE(QString::fromStdString(g[3]), QStringLiteral("B"));
    else
        QCOMPARE(QString::fromStdString(g[2]), QFileInfo(fichier).completeBaseName());
}

// Export, clear, open: the same counts, histogram and figures, each count
// with its group.
void TestClasse::roundTripGivesBackTheSameCounts()
{
    Lecon l;
    const QString a = ecrit(QStringLiteral("a.csv"), QByteArray::fromStdString(sansLeSon(
        comptagesVirtuels(25, {2, 200, TCompteur::Source::Exponentielle, false}, grainesFixes(1)), ';')));
    const QString b = ecrit(QStringLiteral("b.csv"), QByteArray::fromStdString(sansLeSon(
        comptagesVirtuels(25, {2, 200, TCompteur::Source::Exponentielle, false}, grainesFixes(2)), ';')));
    l.fichiersOuverts = {a, b};
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QCOMPARE(l.compteur().mesures().size(), std::size_t{50});
    const auto mesures = l.compteur().mesures();
    const Histogramme histo = l.compteur().histo();
    const auto groupes = l.form->comptages().groupes();
    const QString texte = panneau(l);
    QVERIFY(texte.contains(QStringLiteral("Résultat")));
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));

    l.fichier = m_dir.filePath(QStringLiteral("classe.csv"));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Save);
    QFile f(l.fichier);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readLine().startsWith(kEntete + ";son;groupe"));
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QCOMPARE(l.compteur().mesures().size(), std::size_t{0});
    l.fichiersOuverts = {l.fichier};
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QVERIFY2(l.erreurs.isEmpty(), qPrintable(l.erreurs.join('\n')));
    QCOMPARE(l.compteur().histo(), histo);
    QCOMPARE(l.form->comptages().groupes(), groupes);
    QCOMPARE(QString::fromStdString(groupes.front()), QStringLiteral("a"));
    QCOMPARE(QString::fromStdString(groupes.back()), QStringLiteral("b"));
    const auto& relus = l.compteur().mesures();
    QCOMPARE(relus.size(), mesures.size());
    for (std::size_t k = 0; k < mesures.size(); ++k)
        QVERIFY(relus[k].desintegrations == mesures[k].desintegrations && relus[k].dureeS == mesures[k].dureeS &&
                relus[k].coeffMs == mesures[k].coeffMs && relus[k].source == mesures[k].source);
    QCOMPARE(panneau(l), texte);
}

// Édition ▸ Coller des comptages: the clipboard's counts, as copied or as a
// spreadsheet's rows, added to those there; a clipboard that does not hold
// counts adds nothing and says so, as a bad file does.
void TestClasse::pasteAddsTheClipboardsCounts()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    const int premier = l.compteur().mesures().front().desintegrations;

    QGuiApplication::clipboard()->setText(QStringLiteral("date\ttempérature\n2026-01-05\t3,5\n"));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Paste);
    QCOMPARE(l.erreurs.size(), 1);
    QVERIFY2(l.erreurs[0].startsWith(QStringLiteral("«\u00A0presse-papiers\u00A0», ligne 1\u00A0: ce ne sont pas des comptages")),
             qPrintable(l.erreurs[0]));
    QCOMPARE(l.compteur().mesures().size(), std::size_t{1});
    l.erreurs.clear();

    // Its own copy, pasted back: the count twice.
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Copy);
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Paste);
    // A spreadsheet's rows under the header, tab-separated.
    const auto tableur = comptagesVirtuels(3, {2, 200, TCompteur::Source::Exponentielle, false}, grainesFixes(5));
    QGuiApplication::clipboard()->setText(QString::fromStdString(sansLeSon(tableur, '\t')));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Paste);
    QVERIFY2(l.erreurs.isEmpty(), qPrintable(l.erreurs.join('\n')));
    const auto& m = l.compteur().mesures();
    QCOMPARE(m.size(), std::size_t{5});
    QCOMPARE(int(m[1].desintegrations), premier);
    for (std::size_t k = 0; k < tableur.size(); ++k)
        QVERIFY(m[2 + k].desintegrations == tableur[k].desintegrations && m[2 + k].source == tableur[k].source);
    QCOMPARE(total(l.compteur().histo()), std::int64_t{5});
    const auto& g = l.form->comptages().groupes();
    QCOMPARE(QString::fromStdString(g[0]), QString());
    for (std::size_t k = 1; k < 5; ++k)
        QCOMPARE(QString::fromStdString(g[k]), QStringLiteral("presse-papiers"));
}

// Three groups of 25 counts from the exponential source at 2 s and 200 ms:
// m = x̄ ± u with u to two significant figures (its first digits 100 to
// 354) or one, x̄ to the same place, the activity, and the exact reference
// value with the normalised gap.
void TestClasse::resultAsTheProgrammeWritesIt()
{
    const ReglagesComptage r{2, 200, TCompteur::Source::Exponentielle, false};
    QStringList fichiers;
    std::vector<TCompteur::Mesure> toutes;
    for (std::uint32_t g : {11u, 12u, 13u}) {
        const auto m = comptagesVirtuels(25, r, grainesFixes(g));
        toutes.insert(toutes.end(), m.begin(), m.end());
        fichiers << ecrit(QStringLiteral("groupe%1.csv").arg(g), QByteArray::fromStdString(sansLeSon(m, ';')));
    }
    Lecon l({}, QStringLiteral(","));
    const QString texte = ouvreEtLit(l, fichiers);

    // The figures, computed here from the counts.
    double somme = 0;
    for (const auto& m : toutes)
        somme += m.desintegrations;
    const double n = toutes.size(), moyenne = somme / n;
    double carres = 0;
    for (const auto& m : toutes)
        carres += (m.desintegrations - moyenne) * (m.desintegrations - moyenne);
    const double u = std::sqrt(carres / (n - 1) / n);
    const QRegularExpression re(QStringLiteral("m = (\\d+),(\\d+) ± (\\d+),(\\d+) désintégrations par comptage \\(u = s / √N, N = 75\\)"));
    const auto lu = re.match(texte);
    QVERIFY2(lu.hasMatch(), qPrintable(texte));
    QCOMPARE(lu.captured(2).size(), lu.captured(4).size()); // the same decimal place
    const double mEcrit = (lu.captured(1) + '.' + lu.captured(2)).toDouble();
    const double uEcrit = (lu.captured(3) + '.' + lu.captured(4)).toDouble();
    const double pas = std::pow(10.0, -lu.captured(2).size());
    QVERIFY2(std::abs(uEcrit - u) <= pas / 2 + 1e-12 && std::abs(mEcrit - moyenne) <= pas / 2 + 1e-12, qPrintable(texte));
    const int chiffres = QString::number(uEcrit / pas, 'f', 0).size(); // significant figures of u
    QVERIFY2(chiffres == 1 || chiffres == 2, qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Activité : A = ")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("m_ref = ")), qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Écart normalisé |m − m_ref| / u = ")), qPrintable(texte));
}

void TestClasse::mixedSettingsAreSaid()
{
    Lecon l;
    l.fichiersOuverts = {ecrit(QStringLiteral("melange.csv"), kEntete + "\r\n1;10;2;200;gauss\r\n2;30;3;100;gauss\r\n")};
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    const QString texte = panneau(l);
    QVERIFY2(texte.contains(QStringLiteral("mêle des comptages de réglages différents (durées, coefficients d'activité)")),
             qPrintable(texte));
    QVERIFY(!texte.contains(QStringLiteral("m_ref")));
}

// Ouvrir replaces the histogram, as "CLS all" clears it: Ctrl+Z gives back
// what was there.
void TestClasse::openReplacesAndCanBeUndone()
{
    Lecon l;
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
    }
    const Histogramme avant = l.compteur().histo();
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    const QStringList marqueurs{QStringLiteral("moyshape"), QStringLiteral("shapecart1"), QStringLiteral("shapecart2"),
                                QStringLiteral("shapecartk1"), QStringLiteral("shapecartk2")};
    const auto etat = [&] {
        QStringList e;
        for (const QString& m : marqueurs) {
            const QWidget* w = l.form->findChild<QWidget*>(m);
            e << QStringLiteral("%1 %2 %3").arg(m).arg(w->isVisible()).arg(w->x());
        }
        return e << l.texte("Label4");
    };
    const QStringList calcul = etat();
    QVERIFY(calcul.last().endsWith(QStringLiteral("Bq")));
    // Opened counts are another document: no marker nor activity of the
    // last "Calcul" stays over them, on an axis where it would be wrong.
    l.fichiersOuverts = {ecrit(QStringLiteral("un.csv"), kEntete + "\r\n1;40;2;200;gauss\r\n")};
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QCOMPARE(l.compteur().mesures().size(), std::size_t{1});
    // The window says the replaced counts are not lost, and how to get them back.
    QCOMPARE(l.form->statusBar()->currentMessage(),
             QStringLiteral("Comptages lus : 1 (fichiers : 1) ; les 3 comptages remplacés reviennent avec %1 "
                            "(Édition ▸ Annuler l'effacement).")
                 .arg(QKeySequence(QKeySequence::Undo).toString(QKeySequence::NativeText)));
    for (const QString& m : marqueurs)
        QVERIFY2(!l.form->findChild<QWidget*>(m)->isVisible(), qPrintable(m));
    QCOMPARE(l.texte("Label4"), QString());
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Undo);
    QCOMPARE(l.compteur().histo(), avant);
    QCOMPARE(l.compteur().mesures().size(), std::size_t{3});
    QCOMPARE(l.pic()->series().count(), std::size_t{3});
    QCOMPARE(etat(), calcul); // the markers and the activity with them
    QCOMPARE(l.form->statusBar()->currentMessage(), QStringLiteral("Comptages rendus : 3"));

    // "CLS all" leaves the markers as they are, and so does its undo.
    l.fichiersOuverts = {ecrit(QStringLiteral("un.csv"), kEntete + "\r\n1;40;2;200;gauss\r\n")};
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    const QStringList ouvert = etat();
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QCOMPARE(etat(), ouvert);
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Undo);
    QCOMPARE(etat(), ouvert);
}

// Affichage ▸ Convergence (F4) after 1000 fast counts: the running mean and
// its ±u band end on the figures of all the counts, the reference value is
// drawn, and the plot follows more counts while shown.
void TestClasse::convergenceFollowsTheCounts()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.nombreRapides = 1000;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    QTest::keyClick(l.form.get(), Qt::Key_F4);
    auto* c = l.form->findChild<TConvergence*>(QStringLiteral("convergence"));
    QVERIFY(c && c->isVisible());
    const auto serie = [&](const char* nom) -> const TTrace::Serie* {
        for (const auto& s : c->moyenne().trace().series)
            if (s.nom == QString::fromUtf8(nom))
                return &s;
        return nullptr;
    };
    const auto verifie = [&](std::size_t n) {
        const auto& m = l.compteur().mesures();
        double somme = 0, carres = 0;
        for (const auto& x : m)
            somme += x.desintegrations;
        const double moyenne = somme / double(m.size());
        for (const auto& x : m)
            carres += (x.desintegrations - moyenne) * (x.desintegrations - moyenne);
        const double u = std::sqrt(carres / double(m.size() - 1) / double(m.size()));
        const auto* courante = serie("moyenne courante");
        const auto* bande = serie("moyenne ± u");
        QVERIFY(courante && bande && serie("valeur de référence"));
        QCOMPARE(courante->points.back().x(), double(n));
        QVERIFY(std::abs(courante->points.back().y() - moyenne) < 1e-9);
        QVERIFY(std::abs(bande->demiHauteurs.back() - u) < 1e-9);
        QVERIFY(courante->points.size() <= 2001);
        QCOMPARE(courante->points.front().x(), 1.0);
    };
    verifie(1000);
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
    }
    QTRY_COMPARE(serie("moyenne courante")->points.back().x(), 1003.0);
    verifie(1003);
    QVERIFY(l.erreurs.isEmpty());
}

// The reference value is that of the click the counts were made with, not
// of the "Son" box as it is now; counts made both ways have none.
void TestClasse::referenceFollowsTheCountsClick()
{
    Lecon l;
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
    }
    const QString sans = panneau(l);
    QVERIFY2(sans.contains(QStringLiteral("Valeur de référence de la source simulée : m_ref = ")), qPrintable(sans));
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::mouseClick(l.coche("chsound"), Qt::LeftButton, {}, QPoint(5, l.coche("chsound")->height() / 2));
    QVERIFY(l.coche("chsound")->isChecked());
    QCOMPARE(panneau(l), sans); // ticking "Son" changes nothing already counted
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    const QString melange = panneau(l);
    QVERIFY2(melange.contains(QStringLiteral("mêle des comptages faits avec et sans le son")), qPrintable(melange));
    QVERIFY(!melange.contains(QStringLiteral("m_ref")));

    // Files say the click: 1000 counts at 50 ms made with it (as --son
    // writes them) are compared with the reference of the click, and are
    // compatible with it; a file from before the column says nothing, and
    // no reference is assumed.
    const ReglagesComptage r{2, 50, TCompteur::Source::Exponentielle, true};
    const auto m = comptagesVirtuels(1000, r, grainesFixes(3));
    const QString avecSon = ecrit(QStringLiteral("son.csv"), QByteArray::fromStdString(tableauComptages(
                                                                 m, std::vector<Clic>(m.size(), Clic::Actif), ';')));
    std::string ancien = "numéro;désintégrations;durée (s);coefficient (ms);source\r\n";
    for (std::size_t k = 0; k < 50; ++k)
        ancien += std::to_string(k + 1) + ";" + std::to_string(m[k].desintegrations) + ";2;50;exp\r\n";
    const QString sansColonne = ecrit(QStringLiteral("ancien.csv"), QByteArray::fromStdString(ancien));
    l.fichiersOuverts = {avecSon};
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    const QString ouvert = panneau(l);
    QVERIFY2(ouvert.contains(QStringLiteral("avec le son : m_ref = ")) &&
                 ouvert.contains(QStringLiteral("le résultat est compatible")),
             qPrintable(ouvert));
    l.fichiersOuverts = {sansColonne};
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    const QString inconnu = panneau(l);
    QVERIFY2(inconnu.contains(QStringLiteral("ne disent pas si le son était actif")) &&
                 !inconnu.contains(QStringLiteral("m_ref")) && !inconnu.contains(QStringLiteral("compatible")),
             qPrintable(inconnu));
    // Counts made here at the file's settings added to them: the click is
    // still not said, rather than "made with and without".
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.get<QAction>("actionSourceExp")->trigger();
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    const QString ajoute = panneau(l);
    QVERIFY2(ajoute.contains(QStringLiteral("ne disent pas si le son était actif")) &&
                 !ajoute.contains(QStringLiteral("avec et sans le son")),
             qPrintable(ajoute));
    QVERIFY(l.erreurs.isEmpty());
}

// Four groups' files opened together, one of them off and one made at
// another setting: the panel lists each group with its gap to the others,
// says which is off in words, keeps the other setting apart, and tests the
// groups' means; one group alone has no such table.
void TestClasse::groupsAreComparedInThePanel()
{
    const ReglagesComptage r{2, 200, TCompteur::Source::Exponentielle, false};
    QStringList fichiers;
    for (std::uint32_t g : {21u, 22u, 23u})
        fichiers << ecrit(QStringLiteral("groupe%1.csv").arg(g),
                          QByteArray::fromStdString(sansLeSon(comptagesVirtuels(25, r, grainesFixes(g)), ';')));
    // A group that counted at 100 ms, and one whose counts are far too high.
    fichiers << ecrit(QStringLiteral("rapide.csv"),
                      QByteArray::fromStdString(sansLeSon(comptagesVirtuels(10, {2, 100, r.source, false}, grainesFixes(24)), ';')));
    fichiers << ecrit(QStringLiteral("loin.csv"), kEntete + "\r\n1;16;2;200;exp\r\n2;17;2;200;exp\r\n3;15;2;200;exp\r\n"
                                                          "4;18;2;200;exp\r\n5;16;2;200;exp\r\n");
    Lecon l({}, QStringLiteral(","));
    const QString texte = ouvreEtLit(l, fichiers);
    QVERIFY2(texte.contains(QStringLiteral("Groupes (écart z aux autres groupes réunis")), qPrintable(texte));
    const QStringList lignes = texte.split(QLatin1Char('\n'));
    const auto ligne = [&](const QString& debut) {
        for (const QString& x : lignes)
            if (x.startsWith(debut))
                return x;
        return QString();
    };
    for (const char* g : {"groupe21", "groupe22", "groupe23"}) {
        const QString x = ligne(QLatin1String(g) + QStringLiteral(" : N = 25, x̄ = "));
        QVERIFY2(x.contains(QStringLiteral(", z = ")) && !x.contains(QStringLiteral("supérieur à 3")), qPrintable(texte));
    }
    QVERIFY2(ligne(QStringLiteral("loin : N = 5, ")).endsWith(QStringLiteral("écart supérieur à 3, presque impossible par hasard")),
             qPrintable(texte));
    QVERIFY2(ligne(QStringLiteral("rapide : N = 10, ")).contains(QStringLiteral("fait à un autre réglage : à part")), qPrintable(texte));
    QVERIFY2(ligne(QStringLiteral("Ensemble des groupes réunis : N = 80, m = ")).size() > 0, qPrintable(texte));
    QVERIFY2(ligne(QStringLiteral("Test du χ² des moyennes des groupes contre leur moyenne pondérée ")).contains(QStringLiteral("3 degrés de liberté")),
             qPrintable(texte));
    QVERIFY2(texte.contains(QStringLiteral("Les groupes ne sont pas compatibles entre eux")), qPrintable(texte));
    // Convergence marks where each group's counts begin, with its name.
    l.form->findChild<QDialog*>(QStringLiteral("statistiques"))->close();
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keyClick(l.form.get(), Qt::Key_F4);
    auto* convergence = l.form->findChild<QDialog*>(QStringLiteral("convergence"));
    QVERIFY(convergence);
    QTRY_VERIFY(convergence->isVisible());
    for (const char* nom : {"traceMoyenne", "traceEcartType"}) {
        const TTrace& t = convergence->findChild<TTraceWidget*>(QLatin1String(nom))->trace();
        QStringList marques;
        for (const TTrace::Repere& r : t.reperes)
            marques << QStringLiteral("%1@%2").arg(r.nom).arg(r.x);
        QCOMPARE(marques, (QStringList{"groupe21@1", "groupe22@26", "groupe23@51", "rapide@76", "loin@86"}));
    }
    QVERIFY(convergence->findChild<TTraceWidget*>(QStringLiteral("traceMoyenne"))->accessibleDescription()
                .contains(QStringLiteral("Début des groupes : groupe21 à N = 1, groupe22 à N = 26")));
    convergence->close();
    // One group: no table.
    l.fichiersOuverts = {fichiers[0]};
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QTRY_COMPARE(l.form->compteur().mesures().size(), std::size_t{25});
    QTRY_VERIFY2(!panneau(l).contains(QStringLiteral("Groupes")), qPrintable(panneau(l)));
    QVERIFY(l.erreurs.isEmpty());
}

// A student's column of counts, opened: the program asks once what it was
// made with, the window's settings proposed, then adds it as a group;
// Escape reads nothing; a decimal count is refused, nothing lost.
void TestClasse::aColumnOfCountsAsksItsSettings()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.barre("durcompt")->setValue(3);
    l.barre("scrollactiv")->setValue(300);
    const QString eleve = ecrit(QStringLiteral("eleve.csv"), "d\xc3\xa9sint\xc3\xa9grations\r\n14\r\n15\r\n13\r\n");
    const QString decimale = ecrit(QStringLiteral("virgule.csv"), "N\n9\n12,5\n");
    QList<int> proposes;
    Qt::Key reponse = Qt::Key_Return;
    QTimer t;
    t.setInterval(20);
    connect(&t, &QTimer::timeout, [&] {
        auto* d = QApplication::activeModalWidget();
        if (!d || d->objectName() != QLatin1String("dialogueReglagesColonne") || !d->isVisible())
            return;
        proposes << d->findChild<QSpinBox*>(QStringLiteral("dureeColonne"))->value()
                 << d->findChild<QSpinBox*>(QStringLiteral("coeffColonne"))->value();
        QTest::keyClick(d, reponse);
    });
    t.start();
    // A dialog the keys did not close fails the test rather than hanging it.
    QTimer secours;
    connect(&secours, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
    secours.start(20000);
    l.fichiersOuverts = {eleve};
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QCOMPARE(proposes, (QList<int>{3, 300}));
    QCOMPARE(l.compteur().mesures().size(), std::size_t{3});
    for (const TCompteur::Mesure& m : l.compteur().mesures()) {
        QCOMPARE(m.dureeS, 3);
        QCOMPARE(m.coeffMs, 300);
    }
    QCOMPARE(l.compteur().mesures()[1].desintegrations, 15);
    QCOMPARE(l.form->comptages().groupes().front(), std::string("eleve"));
    // Cancelled: nothing read.
    reponse = Qt::Key_Escape;
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QCOMPARE(proposes.size(), 4);
    QCOMPARE(l.compteur().mesures().size(), std::size_t{3});
    QVERIFY(l.erreurs.isEmpty());
    // A decimal count: refused with its line, the histogram kept.
    reponse = Qt::Key_Return;
    l.fichiersOuverts = {decimale};
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Open);
    QTRY_COMPARE(l.erreurs.size(), 1);
    QVERIFY2(l.erreurs[0].contains(QStringLiteral("ligne 3")) && l.erreurs[0].contains(QStringLiteral("12,5")) &&
                 l.erreurs[0].contains(QStringLiteral("nombre décimal")),
             qPrintable(l.erreurs[0]));
    QCOMPARE(l.compteur().mesures().size(), std::size_t{3});
}

QTEST_MAIN(TestClasse)
#include "test_classe.moc"
