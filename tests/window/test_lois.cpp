// The laws over the histogram and the statistics panel as a class meets
// them: they follow the counts through real keys and clicks (F3, counts,
// "CLS all"), their figures are those of the exported counts even past
// 1000, and the panel's texts read as a French lab sheet writes them.
#include "axes.h"
#include "comptages.h"
#include "lecon.h"
#include "nombres.h"
#include "panneau.h"
#include "resultat.h"
#include "graine.h"
#include "virtuel.h"

#include <QAction>
#include <QLabel>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <numeric>

class TestLois : public QObject {
    Q_OBJECT

private slots:
    void lawsAreDrawnForTheCountsShown();
    void lawsAreDrawnAsTheirKind();
    void panelFollowsTheHistogram();
    void figuresPastAThousandAreThoseOfTheCsv();
    void numbersAreWrittenTheFrenchWay_data();
    void numbersAreWrittenTheFrenchWay();
    void panelTexts();
    void oneNumberFormatWhateverTheLocale();
};

namespace {

bool attendFin(const Lecon& l, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (l.form->rapidesEnCours() && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    return !l.form->rapidesEnCours();
}

void rapides(Lecon& l, int n)
{
    l.nombreRapides = n;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QVERIFY(attendFin(l));
}

TPanneauStatistiques* panneau(const Lecon& l)
{
    return l.form->findChild<TPanneauStatistiques*>(QStringLiteral("statistiques"));
}

// The figure after "label : " on the panel's line that starts with `debut`,
// read back as a number (decimal comma, narrow no-break spaces).
double figure(const QString& texte, const QString& debut)
{
    for (const QString& ligne : texte.split(QLatin1Char('\n')))
        if (ligne.startsWith(debut)) {
            QString v = ligne.mid(ligne.lastIndexOf(QStringLiteral(" : ")) + 3);
            v.remove(QChar(kEspaceFine));
            v.replace(QLatin1Char(','), QLatin1Char('.'));
            v = v.section(QLatin1Char(' '), 0, 0);
            bool ok = false;
            const double d = v.toDouble(&ok);
            if (ok)
                return d;
        }
    qWarning("no figure for %s in\n%s", qPrintable(debut), qPrintable(texte));
    return std::nan("");
}

// The counts as a spreadsheet reads them back from the saved file.
std::vector<int> csv(const QString& chemin)
{
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    std::vector<int> n;
    f.readLine(); // header
    while (!f.atEnd())
        n.push_back(QString::fromUtf8(f.readLine()).split(QLatin1Char(';')).value(1).toInt());
    return n;
}

} // namespace

void TestLois::lawsAreDrawnForTheCountsShown()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    // Ticked first: nothing to draw yet, then the law of the counts made,
    // without "Calcul".
    l.get<QAction>("actionLoiPoisson")->trigger();
    QVERIFY(l.pic()->courbes().empty());
    rapides(l, 300);
    const TChart::Courbe* poisson = l.pic()->courbe(QStringLiteral("Loi de Poisson"));
    QVERIFY(poisson);
    QVERIFY(!l.pic()->courbe(QStringLiteral("Loi normale")));
    const auto& p = poisson->attendus;
    QVERIFY(std::accumulate(p.begin(), p.end(), 0.0) > 290);
    const auto loiDeLaLecon = [&l](std::size_t k) {
        double somme = 0;
        for (const TCompteur::Mesure& m : l.form->compteur().mesures())
            somme += m.desintegrations;
        const double n = double(l.form->compteur().mesures().size()), moyenne = somme / n;
        return n * std::exp(double(k) * std::log(moyenne) - moyenne - std::lgamma(double(k) + 1));
    };
    for (std::size_t k = 0; k < p.size(); ++k)
        QVERIFY2(std::abs(p[k] - loiDeLaLecon(k)) <= 1e-9 * 300, qPrintable(QStringLiteral("k = %1").arg(k)));

    l.get<QAction>("actionLoiNormale")->trigger();
    const TChart::Courbe* normale = l.pic()->courbe(QStringLiteral("Loi normale"));
    QVERIFY(normale && !normale->attendus.empty());
    // Drawn in their own colours at each count value (where the other law's
    // mark does not cover it), not only in the legend: the Poisson law's
    // dots, the normal law's smoothed curve.
    const QImage img = l.pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TChart::PlotLayout d = l.pic()->plotLayout(l.pic()->tailleDessin());
    const auto proche = [](QRgb p, const QColor& c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) < 90;
    };
    const auto points = [&](const TChart::Courbe& c) {
        int vus = 0;
        for (std::size_t k = 0; k < c.attendus.size(); ++k) {
            const int x = valueToPixel(d.x, double(k)), y = valueToPixel(d.y, c.attendus[k]);
            bool vu = false;
            for (int dy = -1; dy <= 1 && !vu; ++dy)
                for (int dx = -1; dx <= 1 && !vu; ++dx)
                    vu = img.rect().contains(x + dx, y + dy) && proche(img.pixel(x + dx, y + dy), c.couleur);
            vus += vu;
        }
        return vus;
    };
    normale = l.pic()->courbe(QStringLiteral("Loi normale"));
    poisson = l.pic()->courbe(QStringLiteral("Loi de Poisson"));
    QVERIFY2(2 * points(*normale) >= int(normale->attendus.size()), qPrintable(QString::number(points(*normale))));
    QVERIFY2(2 * points(*poisson) >= int(poisson->attendus.size()), qPrintable(QString::number(points(*poisson))));

    // One more count by hand: the laws take it in, for 301 counts.
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    QCoreApplication::processEvents();
    poisson = l.pic()->courbe(QStringLiteral("Loi de Poisson"));
    QVERIFY(poisson);
    QCOMPARE(l.form->compteur().mesures().size(), std::size_t{301});
    QVERIFY(std::accumulate(poisson->attendus.begin(), poisson->attendus.end(), 0.0) > 290);
    for (std::size_t k = 0; k < poisson->attendus.size(); ++k)
        QVERIFY(std::abs(poisson->attendus[k] - loiDeLaLecon(k)) <= 1e-9 * 301);
    // "CLS all": nothing left to draw.
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY(l.pic()->courbes().empty());
    QVERIFY(l.erreurs.isEmpty());
}

// At a small mean a few whole numbers carry all the counts: the Poisson law
// is marked at them and nowhere between, the normal law is a smooth curve
// (midway between two whole numbers, at its own value, not on the chord).
void TestLois::lawsAreDrawnAsTheirKind()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.barre("durcompt")->setValue(1);
    l.barre("scrollactiv")->setValue(700);
    rapides(l, 200);
    l.get<QAction>("actionLoiPoisson")->trigger();
    l.get<QAction>("actionLoiNormale")->trigger();
    const TChart::Courbe* poisson = l.pic()->courbe(QStringLiteral("Loi de Poisson"));
    const TChart::Courbe* normale = l.pic()->courbe(QStringLiteral("Loi normale"));
    QVERIFY(poisson && normale);
    QVERIFY(poisson->ligne.empty());
    QVERIFY(normale->attendus.size() <= 8);
    const QImage img = l.pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TChart::PlotLayout d = l.pic()->plotLayout(l.pic()->tailleDessin());
    // The line is smoothed: a pixel near the colour counts.
    const auto proche = [](QRgb p, const QColor& c) {
        return std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue()) < 90;
    };
    const auto vu = [&](const QColor& c, double x, double y, int dy) {
        const int px = valueToPixel(d.x, x), py = valueToPixel(d.y, y);
        for (int k = -dy; k <= dy; ++k)
            for (int j = -1; j <= 2; ++j) // the mark at 0 is half hidden by the axis
                if (img.rect().contains(px + j, py + k) && proche(img.pixel(px + j, py + k), c))
                    return true;
        return false;
    };
    // Any pixel of the colour at x, between the heights y1 and y2 (where a
    // line joining two marks would pass).
    const auto entre = [&](const QColor& c, double x, double y1, double y2) {
        const int px = valueToPixel(d.x, x);
        const int a = valueToPixel(d.y, y1), b = valueToPixel(d.y, y2);
        const int haut = std::min(a, b), bas = std::max(a, b);
        for (int y = haut - 2; y <= bas + 2; ++y)
            if (proche(img.pixel(px, y), c))
                return true;
        return false;
    };
    // The lesson's own mean and deviation (÷ N), from its counts.
    double somme = 0, carres = 0;
    const auto& mesures = l.form->compteur().mesures();
    for (const TCompteur::Mesure& m : mesures)
        somme += m.desintegrations;
    const double n = double(mesures.size()), moyenne = somme / n;
    for (const TCompteur::Mesure& m : mesures)
        carres += (m.desintegrations - moyenne) * (m.desintegrations - moyenne);
    const double sigma = std::sqrt(carres / n);
    const auto phi = [&](double x) { return 0.5 * std::erfc(-(x - moyenne) / (sigma * std::sqrt(2.0))); };
    int courbes = 0;
    for (std::size_t k = 0; k + 1 < poisson->attendus.size() && double(k + 1) <= d.x.maximum; ++k) {
        QVERIFY2(vu(kCouleurPoisson, double(k), poisson->attendus[k], 1), qPrintable(QString::number(k)));
        QVERIFY2(!entre(kCouleurPoisson, k + 0.5, poisson->attendus[k], poisson->attendus[k + 1]),
                 qPrintable(QString::number(k)));
        const double x = k + 0.5, y = n * (phi(x + 0.5) - phi(x - 0.5));
        const double corde = (normale->attendus[k] + normale->attendus[k + 1]) / 2;
        QVERIFY2(vu(kCouleurNormale, x, y, 2), qPrintable(QString::number(x)));
        // Where the curve and the chord part by more than a few pixels, the
        // line is the curve's.
        if (std::abs(valueToPixel(d.y, y) - valueToPixel(d.y, corde)) > 6) {
            QVERIFY2(!vu(kCouleurNormale, x, corde, 1), qPrintable(QString::number(x)));
            ++courbes;
        }
    }
    QVERIFY(courbes >= 1);
    QVERIFY(l.erreurs.isEmpty());
}

void TestLois::panelFollowsTheHistogram()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keyClick(l.form->windowHandle(), Qt::Key_F3);
    TPanneauStatistiques* p = panneau(l);
    QVERIFY(p && p->isVisible());
    QVERIFY2(p->texte().startsWith(QStringLiteral("Aucun comptage")), qPrintable(p->texte()));
    l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    for (int k = 1; k <= 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
        QCoreApplication::processEvents();
        QCOMPARE(figure(p->texte(), QStringLiteral("Nombre de comptages N")), double(k));
    }
    // Its mean is the counts' own, with no "Calcul" pressed.
    double somme = 0;
    for (const TCompteur::Mesure& m : l.form->compteur().mesures())
        somme += m.desintegrations;
    QCOMPARE(figure(p->texte(), QStringLiteral("Moyenne")), std::round(somme / 3 * 100) / 100);
    QVERIFY(!l.marqueur("moyshape")->isVisible()); // the specified markers wait for "Calcul"
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QVERIFY2(p->texte().startsWith(QStringLiteral("Aucun comptage")), qPrintable(p->texte()));
    // Closed, then shown again after counts: up to date at once.
    p->close();
    rapides(l, 20);
    QTest::keyClick(l.form->windowHandle(), Qt::Key_F3);
    QCOMPARE(figure(panneau(l)->texte(), QStringLiteral("Nombre de comptages N")), 20.0);
    QVERIFY(l.erreurs.isEmpty());
}

// At (10 ms, 10 s) the exponential source counts about 996 a time, about
// half of the counts past 1000: the panel, "Calcul" and the laws must be
// those of the true counts, as saved.
void TestLois::figuresPastAThousandAreThoseOfTheCsv()
{
    QTemporaryDir dir;
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.get<QAction>("actionSourceExp")->trigger();
    l.barre("durcompt")->setValue(10);
    l.barre("scrollactiv")->setValue(10);
    rapides(l, 200);
    l.fichier = dir.filePath(QStringLiteral("comptages.csv"));
    l.get<QAction>("actionEnregistrer")->trigger();
    const std::vector<int> n = csv(l.fichier);
    QCOMPARE(n.size(), std::size_t{200});
    const double moyenne = std::accumulate(n.begin(), n.end(), 0.0) / 200;
    double carres = 0;
    for (int c : n)
        carres += (c - moyenne) * (c - moyenne);
    const double sigma = std::sqrt(carres / 200);
    const int max = *std::max_element(n.begin(), n.end());
    QVERIFY2(max > 1000 && std::count_if(n.begin(), n.end(), [](int c) { return c >= 1000; }) > 40,
             "the settings should give counts past 1000");

    QTest::keyClick(l.form->windowHandle(), Qt::Key_F3);
    const QString t = panneau(l)->texte();
    QCOMPARE(figure(t, QStringLiteral("Moyenne")), std::round(moyenne * 100) / 100);
    QCOMPARE(figure(t, QStringLiteral("Écart type σ")), std::round(sigma * 100) / 100);
    QVERIFY2(t.contains(QStringLiteral("maximum : %1").arg(TNombres().entier(max))), qPrintable(t));
    // "Calcul" works on the same counts: its activity is their mean over 10 s.
    l.form->activateWindow();
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    QCOMPARE(l.texte("Label4"), QStringLiteral("%1 Bq").arg(QString::number(moyenne / 10, 'f', 1).replace('.', ',')));
    QVERIFY(l.erreurs.isEmpty());
}

void TestLois::numbersAreWrittenTheFrenchWay_data()
{
    QTest::addColumn<QString>("ecrit");
    QTest::addColumn<QString>("attendu");
    const TNombres x(QStringLiteral(","));
    const QString fine(kEspaceFine);
    QTest::newRow("three digits") << x.entier(999) << QStringLiteral("999");
    QTest::newRow("thousands") << x.entier(101000) << QStringLiteral("101") + fine + QStringLiteral("000");
    QTest::newRow("a million") << x.entier(1000000) << QStringLiteral("1") + fine + "000" + fine + "000";
    QTest::newRow("decimal") << x.decimal(1144.256, 2) << QStringLiteral("1") + fine + QStringLiteral("144,26");
    QTest::newRow("no minus zero") << x.decimal(-0.001, 2) << QStringLiteral("0,00");
    QTest::newRow("negative") << x.decimal(-2.5, 1) << QStringLiteral("−2,5");
    QTest::newRow("percent") << x.pourcent(0.68269) << QStringLiteral("68,3\u00A0%");
    // A relative uncertainty to two significant figures, one decimal at least.
    QTest::newRow("small relative uncertainty") << x.pourcentSignificatif(0.00045) << QStringLiteral("0,045\u00A0%");
    QTest::newRow("rounding up a place") << x.pourcentSignificatif(0.000996) << QStringLiteral("0,10\u00A0%");
    QTest::newRow("a few percent") << x.pourcentSignificatif(0.0451) << QStringLiteral("4,5\u00A0%");
    QTest::newRow("tens of percent") << x.pourcentSignificatif(0.1234) << QStringLiteral("12,3\u00A0%");
    QTest::newRow("point") << TNombres(QStringLiteral(".")).decimal(9.456, 2) << QStringLiteral("9.46");
}

void TestLois::numbersAreWrittenTheFrenchWay()
{
    QFETCH(QString, ecrit);
    QFETCH(QString, attendu);
    QCOMPARE(ecrit, attendu);
}

void TestLois::panelTexts()
{
    const TNombres x(QStringLiteral(","));
    // A Poisson-like histogram and a far too narrow one (its p under 0.001).
    Histogramme h(kCellules, 0);
    for (auto [k, c] : {std::pair{5, 3}, {7, 10}, {8, 12}, {9, 15}, {10, 14}, {11, 12}, {12, 9}, {13, 6}, {14, 3}, {16, 1}})
        h[std::size_t(k)] = c;
    const QString t = texteStatistiques(figuresComptages(h), x);
    for (const QString& attendu :
         {QStringLiteral("Nombre de comptages N : 85"),
          QStringLiteral("Écart type σ (divisé par N, celui de « Calcul », ECARTYPEP d'un tableur) : 2,20"),
          QStringLiteral("Écart type expérimental s (divisé par N − 1, ECARTYPE d'un tableur) : 2,21"),
          QStringLiteral("Incertitude-type sur la moyenne u = s / √N : 0,240"),
          QStringLiteral("Comptages entre les repères verts (moyenne ± σ : de 8 à 11) : 62,4\u00A0% (loi normale "
                         "63,3\u00A0%, loi de Poisson 48,1\u00A0%)"),
          QStringLiteral("Test du χ² contre une loi de Poisson : χ² = 15,89 ; 8 degrés de liberté ; 10 classes ; p = 0,044"),
          QStringLiteral("Les comptages s'écartent d'une loi de Poisson (seuil de 5 %).")})
        QVERIFY2(t.split(QLatin1Char('\n')).contains(attendu), qPrintable(attendu + QStringLiteral("\n--- in ---\n") + t));
    Histogramme etroit(kCellules, 0);
    for (auto [k, c] : {std::pair{8, 20}, {9, 60}, {10, 70}, {11, 40}, {12, 10}})
        etroit[std::size_t(k)] = c;
    QVERIFY(texteStatistiques(figuresComptages(etroit), x).contains(QStringLiteral("; p < 0,001")));
    Histogramme un(kCellules, 0);
    un[7] = 1;
    const QString seul = texteStatistiques(figuresComptages(un), x);
    QVERIFY(seul.contains(QStringLiteral("u = s / √N : — (un seul comptage)")));
    QVERIFY(seul.contains(QStringLiteral("pas assez de comptages pour conclure")));

    // Counts all alike: no uncertainty of zero is claimed, nor a verdict.
    std::vector<TCompteur::Mesure> egaux(12, TCompteur::Mesure{7, 200, 2});
    Histogramme h7(kCellules, 0);
    h7[7] = 12;
    const QString figures = texteStatistiques(figuresComptages(h7), x);
    QVERIFY2(figures.contains(QStringLiteral("u = s / √N : — (tous les comptages sont égaux")) &&
                 figures.contains(QStringLiteral("Incertitude relative u / moyenne : —")),
             qPrintable(figures));
    const TResultat r = resultatComptages(egaux);
    const QString resultat = texteResultat(r, valeurReference(TReglage{2, 200, TCompteur::Source::Gauss}, false),
                                           TComptages::Clic::Coupe, x);
    QVERIFY2(resultat.contains(QStringLiteral("tous les comptages sont égaux")) && !resultat.contains(QStringLiteral("± 0")) &&
                 !resultat.contains(QStringLiteral("compatible")),
             qPrintable(resultat));
    // 1000 counts at 10 ms and 10 s: u / m is about 0,05 %, not "0,0 %";
    // written to two figures, it reads back within half a unit of the last.
    const auto mille = comptagesVirtuels(1000, {10, 10, TCompteur::Source::Gauss, false}, grainesFixes(7));
    const TResultat grand = resultatComptages(mille);
    const QString texte = texteResultat(grand, std::nullopt, TComptages::Clic::Coupe, x);
    const QRegularExpressionMatch lu =
        QRegularExpression(QStringLiteral("Incertitude relative u / m : (\\d+),(\\d+)\u00A0%")).match(texte);
    QVERIFY2(lu.hasMatch(), qPrintable(texte));
    const double ecrit = (lu.captured(1) + '.' + lu.captured(2)).toDouble();
    const double pas = std::pow(10.0, -lu.captured(2).size());
    QVERIFY2(std::abs(ecrit - 100 * grand.incertitudeRelative) <= pas / 2 + 1e-12 && ecrit >= 10 * pas,
             qPrintable(texte));
}

// Under an Arabic locale Qt would write some figures in Arabic-Indic digits
// and others not: every figure of the window takes the same ASCII digits
// with the locale's decimal separator, as the activity label does.
void TestLois::oneNumberFormatWhateverTheLocale()
{
    const QLocale avant;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const auto retour = qScopeGuard([&] { QLocale::setDefault(avant); });
    Lecon l({}, QString()); // the locale's separator
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    rapides(l, 120);
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    QTest::keyClick(l.form->windowHandle(), Qt::Key_F3);
    const QString separateur = QLocale().decimalPoint();
    const QStringList textes{panneau(l)->texte(), l.texte("Label4"), l.get<QLabel>("nombreComptages")->text(),
                             l.pic()->resume()};
    for (const QString& t : textes) {
        for (QChar c : t)
            QVERIFY2(!(c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9'))), qPrintable(t));
    }
    QVERIFY2(textes[0].contains(QStringLiteral("Moyenne : ")) && textes[0].contains(separateur), qPrintable(textes[0]));
    QVERIFY2(textes[1].contains(separateur), qPrintable(textes[1]));
    QVERIFY(l.erreurs.isEmpty());
}

QTEST_MAIN(TestLois)
#include "test_lois.moc"
