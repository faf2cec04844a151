// The histogram chart: axis arithmetic, the series, and rendered pixels.
#include "axes.h"
#include "barseries.h"
#include "chart.h"
#include "lecon.h"

#include <QPainter>
#include <QtTest>

class TestGraphique : public QObject {
    Q_OBJECT

private slots:
    void valueToPixel_data();
    void valueToPixel();
    void widenedMaximum();
    void ticksAreReadable();
    void seriesKeepsOrderAndCountsEveryPoint();
    void barsColumnsGradientAndOutline();
    void laterBarsAtOneXAreDrawnOver();
    void barAtZeroShowsTwoColumns();
    void loneZeroBarSitsAtTheCentre();
    void markersStackBlueThenGreenOverAqua();
    void markersStayWhenTheAxisStretches();
    void paintsIntoAnyRectangle();
};

void TestGraphique::valueToPixel_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("pixel");

    QTest::newRow("start") << 44 << 734 << 0.0 << 10.0 << 0.0 << 44;
    QTest::newRow("end") << 44 << 734 << 0.0 << 10.0 << 10.0 << 734;
    QTest::newRow("middle") << 44 << 734 << 0.0 << 10.0 << 5.0 << 389;
    QTest::newRow("tie .5 to even down") << 0 << 5 << 0.0 << 10.0 << 1.0 << 0;  // 0.5 -> 0
    QTest::newRow("tie 1.5 to even up") << 0 << 5 << 0.0 << 10.0 << 3.0 << 2;   // 1.5 -> 2
    QTest::newRow("tie 2.5 to even down") << 0 << 5 << 0.0 << 10.0 << 5.0 << 2; // 2.5 -> 2
    QTest::newRow("below minimum") << 100 << 200 << 0.0 << 10.0 << -1.0 << 90;
    QTest::newRow("empty range: centre") << 44 << 734 << 0.0 << 0.0 << 0.0 << 389;
    QTest::newRow("empty range, odd sum") << 44 << 735 << 3.0 << 3.0 << 7.0 << 389;
    QTest::newRow("offset too large: centre") << 0 << 700 << 0.0 << 1.0 << 1e7 << 350;
    QTest::newRow("vertical axis") << 388 << 30 << 0.0 << 20.0 << 5.0 << 298; // 388 - 89.5 -> -90 (even)
}

void TestGraphique::valueToPixel()
{
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, value);
    QFETCH(int, pixel);
    QCOMPARE(::valueToPixel(Axis{start, end, min, max}, value), pixel);
}

void TestGraphique::widenedMaximum()
{
    // The largest X lands 5 pixels inside the axis end.
    QCOMPARE(maximumX(10, 690), 10.072992700729927); // 6900 / 685
    const Axis axis{44, 734, 0, maximumX(12, 690)};
    QCOMPARE(::valueToPixel(axis, 12), 734 - 5);
    QCOMPARE(maximumX(0, 690), 0.0);
}

void TestGraphique::ticksAreReadable()
{
    QCOMPARE(tickValues(5, 500, 30), (std::vector<long long>{0, 1, 2, 3, 4, 5}));
    QCOMPARE(tickValues(100, 300, 30), (std::vector<long long>{0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    QCOMPARE(tickValues(1000, 690, 40), (std::vector<long long>{0, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}));
    QCOMPARE(tickValues(0, 690, 40), (std::vector<long long>{0}));
    const auto t = tickValues(2.5e6, 358, 19);
    QVERIFY(t.size() >= 2);
    QVERIFY((t[1] - t[0]) * 358.0 / 2.5e6 >= 19);
}

void TestGraphique::seriesKeepsOrderAndCountsEveryPoint()
{
    TBarSeries s;
    for (auto [x, y] : {std::pair{10., 1.}, {9., 1.}, {10., 2.}, {11., 1.}})
        s.addXY(x, y);
    QCOMPARE(s.count(), std::size_t{4});
    QCOMPARE(s.maxX(), 11.0);
    QCOMPARE(s.maxY(), 2.0);
    std::vector<std::pair<double, double>> bars;
    for (const auto& [x, c] : s.columns())
        bars.emplace_back(x, c.top());
    QCOMPARE(bars, (std::vector<std::pair<double, double>>{{9, 1}, {10, 2}, {11, 1}}));
    QCOMPARE(s.columns().at(10).points, std::size_t{2});
    s.clear();
    QVERIFY(s.empty());
    QCOMPARE(s.maxX(), 0.0);
}

namespace {
QImage rendu(TChart& c)
{
    return c.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
QColor at(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y));
}
} // namespace

void TestGraphique::barsColumnsGradientAndOutline()
{
    TChart c;
    c.resize(750, 424);
    for (auto [x, y] : {std::pair{9., 1.}, {10., 1.}, {10., 2.}, {11., 1.}})
        c.addXY(x, y);
    const QImage img = rendu(c);
    const auto d = c.plotLayout(c.size());
    const int px = c.pixelX(10);
    const int top = ::valueToPixel(d.y, 2);
    const int mid = (top + d.plot.bottom()) / 2;
    // Five columns: red edges at x - 2 and x + 2, the fill in between, the
    // background just outside.
    QCOMPARE(at(img, px - 2, mid), QColor(Qt::red));
    QCOMPARE(at(img, px + 2, mid), QColor(Qt::red));
    QVERIFY(at(img, px, mid) != QColor(Qt::red));
    QVERIFY(at(img, px - 3, mid) != QColor(Qt::red));
    QVERIFY(at(img, px + 3, mid) != QColor(Qt::red));
    QCOMPARE(at(img, px, top), QColor(Qt::red)); // top outline
    // The gradient: nearly (254, 225, 129) just above the base, nearly white
    // just under the top, one band per row.
    const QColor low = at(img, px, d.plot.bottom() - 1);
    const QColor high = at(img, px, top + 1);
    QVERIFY2(qAbs(low.red() - 254) <= 1 && qAbs(low.green() - 225) <= 2 && qAbs(low.blue() - 129) <= 3,
             qPrintable(low.name()));
    QVERIFY2(high.red() >= 253 && high.green() >= 252 && high.blue() >= 250, qPrintable(high.name()));
    QCOMPARE(bandColour(0, 100), QColor(254, 225, 129));
    QCOMPARE(bandColour(99, 100), QColor(255, 255, 255));
    QCOMPARE(bandColour(50, 101), QColor(254, 240, 192));
    // Heights 1 and 2 side by side at 9 and 10: the 2 reaches the top.
    QCOMPARE(top, d.plot.top());
    const int top9 = ::valueToPixel(d.y, 1);
    QCOMPARE(at(img, c.pixelX(9), top9), QColor(Qt::red));
    QVERIFY(at(img, c.pixelX(9), top9 - 2) != QColor(Qt::red));
}

// Later points at an X are drawn over the earlier ones: a shorter later bar
// leaves the top edges of the taller earlier ones showing above it, and a
// taller one covers the edges beneath it.
void TestGraphique::laterBarsAtOneXAreDrawnOver()
{
    TChart c;
    c.resize(750, 424);
    c.addXY(12, 3);
    const auto rougesEnX = [&c] {
        const QImage img = rendu(c);
        const int px = c.pixelX(10);
        QList<int> rangs;
        for (int y = 0; y < img.height(); ++y)
            if (at(img, px, y) == QColor(Qt::red))
                rangs << y;
        return rangs;
    };
    const auto d = c.plotLayout(c.size());
    const auto pixelY = [&d](double v) { return ::valueToPixel(d.y, v); };
    for (double y : {1., 3., 2., 1.})
        c.addXY(10, y);
    QCOMPARE(c.series().count(), std::size_t{5});
    // Only top edges: the base lies under the axis.
    QCOMPARE(rougesEnX(), (QList<int>{pixelY(3), pixelY(2), pixelY(1)}));
    c.addXY(10, 2.5);
    QCOMPARE(rougesEnX(), (QList<int>{pixelY(3), pixelY(2.5)}));
}

void TestGraphique::barAtZeroShowsTwoColumns()
{
    TChart c;
    c.resize(750, 424);
    c.addXY(0, 3);
    c.addXY(12, 1);
    const QImage img = rendu(c);
    const auto d = c.plotLayout(c.size());
    const int start = d.plot.left();
    QCOMPARE(c.pixelX(0), start);
    const int y = (d.plot.top() + d.plot.bottom()) / 2;
    QCOMPARE(at(img, start, y), QColor(Qt::black));           // the axis, not the bar
    QVERIFY(at(img, start + 1, y) != at(img, start + 5, y));   // fill
    QCOMPARE(at(img, start + 2, y), QColor(Qt::red));          // right edge
    QVERIFY(at(img, start - 1, y) != QColor(Qt::red));
    QVERIFY(at(img, start - 2, y) != QColor(Qt::red));
}

void TestGraphique::loneZeroBarSitsAtTheCentre()
{
    TChart c;
    c.resize(750, 424);
    c.addXY(0, 1);
    const auto d = c.plotLayout(c.size());
    const int centre = (d.plot.left() + d.plot.right()) / 2;
    QCOMPARE(c.pixelX(0), centre);
    const QImage img = rendu(c);
    QCOMPARE(at(img, centre - 2, (d.plot.top() + d.plot.bottom()) / 2), QColor(Qt::red));
    QCOMPARE(at(img, centre + 2, (d.plot.top() + d.plot.bottom()) / 2), QColor(Qt::red));
}

void TestGraphique::markersStackBlueThenGreenOverAqua()
{
    Lecon l;
    // One count recorded: the five markers coincide.
    l.form->comoneClick();
    l.finirComptage();
    const auto n = l.compteur().nbdesint();
    l.form->comcalcClick();
    const int px = l.pic()->pixelX(n);
    for (const char* m : {"moyshape", "shapecart1", "shapecart2", "shapecartk1", "shapecartk2"}) {
        QCOMPARE(l.marqueur(m)->x(), px);
        QVERIFY(l.marqueur(m)->isVisible() || l.marqueur(m)->isVisibleTo(l.form.get()));
    }
    QImage img = l.pic()->grab().toImage();
    QCOMPARE(QColor(img.pixel(px + 1, 415)), QColor(0, 0, 255));
    QCOMPARE(QColor(img.pixel(px + 1, 423)), QColor(0, 0, 255)); // 14 rows seen: 410 to 423

    // Green over aqua where they meet.
    l.marqueur("moyshape")->hide();
    l.marqueur("shapecart1")->move(100, 410);
    l.marqueur("shapecartk1")->move(101, 410);
    img = l.pic()->grab().toImage();
    QCOMPARE(QColor(img.pixel(100, 415)), QColor(0, 255, 255));
    QCOMPARE(QColor(img.pixel(101, 415)), QColor(0, 128, 0));
    QCOMPARE(QColor(img.pixel(102, 415)), QColor(0, 128, 0));
    QCOMPARE(QColor(img.pixel(103, 415)), QColor(0, 128, 0));
}

void TestGraphique::markersStayWhenTheAxisStretches()
{
    Lecon l;
    l.form->comoneClick();
    l.finirComptage();
    l.form->comcalcClick();
    const int x = l.marqueur("moyshape")->x();
    l.pic()->addXY(500, 1);
    QVERIFY(l.pic()->pixelX(l.compteur().nbdesint()) != x);
    QCOMPARE(l.marqueur("moyshape")->x(), x);
}

void TestGraphique::paintsIntoAnyRectangle()
{
    TChart c;
    c.resize(750, 424);
    c.addXY(10, 4);
    QImage big(1500, 848, QImage::Format_RGB32);
    big.fill(Qt::white);
    QPainter p(&big);
    p.scale(2, 2);
    c.paint(p, QRect(0, 0, 750, 424), false);
    p.end();
    // Without the panel the corner stays white; the bar is twice as wide.
    QCOMPARE(QColor(big.pixel(1, 1)), QColor(Qt::white));
    const int px = c.pixelX(10);
    const int y = 2 * (c.plotLayout(c.size()).plot.top() + 50);
    QCOMPARE(QColor(big.pixel(2 * (px - 2), y)), QColor(Qt::red));
    QCOMPARE(QColor(big.pixel(2 * (px + 2) + 1, y)), QColor(Qt::red));
    QVERIFY(QColor(big.pixel(2 * px, y)) != QColor(Qt::red));
}

QTEST_MAIN(TestGraphique)
#include "test_graphique.moc"
