// The laws over the histogram and the statistics panel: the expected
// numbers from Boost.Math's laws checked against closed forms, the chi-
// squared verdict on counts that follow Poisson and on counts that do not,
// and the menus that show them.
#include "axes.h"
#include "lecon.h"
#include "lois.h"
#include "panneau.h"
#include "virtuel.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

#include <cmath>
#include <numeric>

class TestLois : public QObject {
    Q_OBJECT

private slots:
    void expectedNumbersFollowTheLaws();
    void chiSquaredTellsPoissonFromNarrowerCounts();
    void lawsDrawnAfterCalculAndPanelOnF3();
};

namespace {
Histogramme histogramme(const std::vector<TCompteur::Mesure>& m)
{
    Histogramme h{};
    for (const auto& c : m)
        ++h[std::min<std::size_t>(c.desintegrations, kCellules - 1)];
    return h;
}

SeedClock suite(std::uint32_t base)
{
    return [k = base]() mutable { return (k++) * 2654435761u + 12345u; };
}
} // namespace

void TestLois::expectedNumbersFollowTheLaws()
{
    const auto p = attendusPoisson(2, 100, 30);
    QCOMPARE(p.size(), std::size_t{31});
    for (int k = 0; k <= 6; ++k)
        QVERIFY(std::abs(p[std::size_t(k)] - 100 * std::exp(-2.0) * std::pow(2.0, k) / std::tgamma(k + 1.0)) < 1e-9);
    QVERIFY(std::abs(std::accumulate(p.begin(), p.end(), 0.0) - 100) < 1e-6);
    const auto g = attendusNormale(10, 2, 1000, 40);
    // One unit around the mean: erf(1/(2 sqrt 2) ) of the counts.
    QVERIFY(std::abs(g[10] - 1000 * std::erf(0.5 / (2 * std::sqrt(2.0)))) < 1e-6);
    QVERIFY(std::abs(std::accumulate(g.begin(), g.end(), 0.0) - 1000) < 1e-3);
    QVERIFY(attendusNormale(5, 0, 10, 10).empty());
    QVERIFY(attendusPoisson(5, 0, 10).empty());
    QVERIFY(std::abs(partNormale(1) - 0.682689) < 1e-6 && std::abs(partNormale(2) - 0.954500) < 1e-6);
    // Poisson of mean 4: P(2 <= k <= 6).
    double attendu = 0;
    for (int k = 2; k <= 6; ++k)
        attendu += std::exp(-4.0) * std::pow(4.0, k) / std::tgamma(k + 1.0);
    QVERIFY(std::abs(partPoisson(4, 4, 2) - attendu) < 1e-12);
}

void TestLois::chiSquaredTellsPoissonFromNarrowerCounts()
{
    for (std::uint32_t base : {3u, 70u, 901u}) {
        const auto exp = comptagesVirtuels(2000, {2, 200, TCompteur::Source::Exponentielle, false}, suite(base));
        const Histogramme he = histogramme(exp);
        const double me = std::accumulate(exp.begin(), exp.end(), 0.0,
                                          [](double s, const auto& c) { return s + c.desintegrations; }) / 2000;
        const TestKhi2 te = khi2Poisson(he, me);
        QVERIFY(te.applicable);
        QCOMPARE(te.degres, te.classes - 2);
        QVERIFY2(te.p > 0.001, qPrintable(QStringLiteral("base %1: p %2").arg(base).arg(te.p)));

        const auto gauss = comptagesVirtuels(2000, {2, 200, TCompteur::Source::Gauss, false}, suite(base));
        const double mg = std::accumulate(gauss.begin(), gauss.end(), 0.0,
                                          [](double s, const auto& c) { return s + c.desintegrations; }) / 2000;
        const TestKhi2 tg = khi2Poisson(histogramme(gauss), mg);
        QVERIFY(tg.applicable);
        QVERIFY2(tg.p < 1e-6, qPrintable(QStringLiteral("base %1: p %2").arg(base).arg(tg.p)));
    }
    // Too few counts to pool into three classes: no verdict.
    Histogramme peu{};
    peu[9] = 4;
    peu[11] = 3;
    QVERIFY(!khi2Poisson(peu, 9.857).applicable);
}

void TestLois::lawsDrawnAfterCalculAndPanelOnF3()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.nombreRapides = 300;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    l.get<QAction>("actionLoiPoisson")->trigger();
    QVERIFY(l.pic()->loiPoisson().empty()); // nothing until "Calcul"
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    const auto& p = l.pic()->loiPoisson();
    QVERIFY(!p.empty());
    QVERIFY(l.pic()->loiNormale().empty());
    QVERIFY(std::accumulate(p.begin(), p.end(), 0.0) > 290);
    // The Poisson law of these counts' own mean and number, worked out here.
    double somme = 0;
    for (const TCompteur::Mesure& m : l.form->compteur().mesures())
        somme += m.desintegrations;
    const double moyenne = somme / 300;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const double attendu = 300 * std::exp(double(k) * std::log(moyenne) - moyenne - std::lgamma(double(k) + 1));
        QVERIFY2(std::abs(p[k] - attendu) <= 1e-4 * 300,
                 qPrintable(QStringLiteral("k = %1: %2, expected %3").arg(k).arg(p[k]).arg(attendu)));
    }
    l.get<QAction>("actionLoiNormale")->trigger();
    QVERIFY(!l.pic()->loiNormale().empty());
    // Drawn in their own colours: a dot at each count value (where the other
    // law's dot does not cover it), not only in the legend.
    const QImage img = l.pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const TChart::PlotLayout d = l.pic()->plotLayout(l.pic()->tailleDessin());
    const auto points = [&](const std::vector<double>& loi, const QColor& couleur) {
        int vus = 0;
        for (std::size_t k = 0; k < loi.size(); ++k) {
            const int x = valueToPixel(d.x, double(k)), y = valueToPixel(d.y, loi[k]);
            bool vu = false;
            for (int dy = -1; dy <= 1 && !vu; ++dy)
                for (int dx = -1; dx <= 1 && !vu; ++dx)
                    vu = QColor(img.pixel(x + dx, y + dy)) == couleur;
            vus += vu;
        }
        return vus;
    };
    const auto& n = l.pic()->loiNormale();
    QVERIFY2(2 * points(n, kCouleurNormale) >= int(n.size()), qPrintable(QString::number(points(n, kCouleurNormale))));
    QVERIFY2(2 * points(p, kCouleurPoisson) >= int(p.size()), qPrintable(QString::number(points(p, kCouleurPoisson))));

    // F3: the panel, with N, sigma against the square root of the mean, and
    // the chi-squared verdict.
    QTest::keyClick(l.form->windowHandle(), Qt::Key_F3);
    auto* panneau = l.form->findChild<TPanneauStatistiques*>(QStringLiteral("statistiques"));
    QVERIFY(panneau && panneau->isVisible());
    const QString t = panneau->texte();
    for (const char* ligne : {"Nombre de comptages N : 300", "Racine de la moyenne √moyenne : ", "σ / √moyenne : ",
                              "Incertitude relative : ", "Test du χ² contre une loi de Poisson : χ² = ",
                              "Les comptages s'écartent d'une loi de Poisson"})
        QVERIFY2(t.contains(QString::fromUtf8(ligne)), ligne);

    // A new count makes them stale: the laws go until the next "Calcul".
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    QVERIFY(l.pic()->loiPoisson().empty() && l.pic()->loiNormale().empty());
    QVERIFY(l.erreurs.isEmpty());
}

QTEST_MAIN(TestLois)
#include "test_lois.moc"
