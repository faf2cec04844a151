#include "chart.h"

#include "nombres.h"

#include <QAccessible>
#include <QtMath>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <climits>

namespace {

const QColor kBase(254, 225, 129);
constexpr int kTitreHaut = 30;     // room for one title line above the plot
constexpr int kGauche = 44;        // room for the Y labels
constexpr int kDroite = 16;
constexpr int kBas = 36;           // X labels, then the markers' strip
constexpr int kDemiBarre = 2;      // a bar spans its pixel +- 2: 5 columns

// A bar as a picture, top row first: the banded fill with its red outline
// over the edge pixels. Bars of a height share one, so that a paint costs
// one blit per bar, and the outline scales exactly when printed.
const QImage& barFill(int hauteur)
{
    static QHash<int, QImage> cache;
    auto it = cache.find(hauteur);
    if (it != cache.end())
        return *it;
    QImage img(2 * kDemiBarre + 1, hauteur, QImage::Format_RGB32);
    const int n = std::min(hauteur, 256);
    for (int k = 0; k < n; ++k) {
        const int r0 = k * hauteur / n;
        const int r1 = (k + 1) * hauteur / n;
        const QRgb c = bandColour(k, n).rgb();
        for (int r = r0; r < r1; ++r)
            for (int x = 0; x < img.width(); ++x)
                img.setPixel(x, hauteur - 1 - r, c);
    }
    const QRgb rouge = QColor(Qt::red).rgb();
    for (int r = 0; r < hauteur; ++r) {
        img.setPixel(0, r, rouge);
        img.setPixel(img.width() - 1, r, rouge);
    }
    for (int x = 0; x < img.width(); ++x) {
        img.setPixel(x, 0, rouge);
        img.setPixel(x, hauteur - 1, rouge);
    }
    if (cache.size() > 4096)
        cache.clear();
    return *cache.insert(hauteur, img);
}

void dessineBarre(QPainter& p, int px, int yHaut, int yBase)
{
    const int h = yBase - yHaut + 1;
    if (h <= 0)
        return;
    const int gauche = px - kDemiBarre;
    const int largeur = 2 * kDemiBarre + 1;
    p.drawImage(QRect(gauche, yHaut, largeur, h), barFill(h));
}

} // namespace

QColor bandColour(int k, int n)
{
    if (n <= 1)
        return kBase;
    auto canal = [&](int from) { return from + (255 - from) * k / (n - 1); };
    return QColor(canal(kBase.red()), canal(kBase.green()), canal(kBase.blue()));
}

namespace {

// The chart as a screen reader meets it: a chart named for what it shows,
// described by its summary.
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Chart) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return QCoreApplication::translate("TChart", "Histogramme des comptages");
        if (t == QAccessible::Description)
            return static_cast<const TChart*>(widget())->resume();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* o)
{
    if (classe == QLatin1String("TChart") && o && o->isWidgetType())
        return new TChartAccessible(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

TChart::TChart(QWidget* parent) : QWidget(parent), m_title{QCoreApplication::translate("TChart", "Comptage de désintégrations")}
{
    setFocusPolicy(Qt::NoFocus);
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
}

void TChart::addXY(double x, double y)
{
    m_series.addXY(x, y);
    resumeChange();
    update();
}

void TChart::clear()
{
    m_series.clear();
    resumeChange();
    update();
}

QString TChart::resume() const
{
    const std::size_t n = m_series.count();
    if (n == 0)
        return QCoreApplication::translate("TChart", "Aucun comptage.");
    const auto& colonnes = m_series.columns();
    auto plusFrequent = colonnes.begin();
    for (auto it = colonnes.begin(); it != colonnes.end(); ++it)
        if (it->second.top() > plusFrequent->second.top())
            plusFrequent = it;
    const TNombres x;
    const auto entier = [&x](double v) { return x.entier(static_cast<long long>(v)); };
    // The plural follows n; the numbers are written as the window writes them.
    const int pluriel = n > INT_MAX ? INT_MAX : static_cast<int>(n);
    const double top = plusFrequent->second.top();
    const int foisPluriel = top > INT_MAX ? INT_MAX : static_cast<int>(top);
    // The number as the window writes it, grouped.
    const QString fois = QCoreApplication::translate("TChart", "%n fois", nullptr, foisPluriel)
                             .replace(QString::number(foisPluriel), entier(top));
    QString t = colonnes.size() == 1
                    ? QCoreApplication::translate("TChart", "%1 comptage(s), tous de %2 désintégrations.", nullptr, pluriel)
                          .arg(x.entier(static_cast<qint64>(n)), entier(colonnes.begin()->first))
                    : QCoreApplication::translate("TChart", "%1 comptage(s), de %2 à %3 désintégrations ; le plus fréquent : %4 (%5).",
                                                  nullptr, pluriel)
                          .arg(x.entier(static_cast<qint64>(n)), entier(colonnes.begin()->first),
                               entier(colonnes.rbegin()->first), entier(plusFrequent->first), fois);
    if (!m_statistiques.isEmpty())
        t += QLatin1Char(' ') + m_statistiques;
    for (const Courbe& c : m_courbes)
        if (!c.attendus.empty() && !c.description.isEmpty())
            t += QLatin1Char(' ') + c.description;
    return t;
}

void TChart::setCourbes(std::vector<Courbe> courbes)
{
    m_courbes = std::move(courbes);
    m_sommetCourbes = 0;
    for (const Courbe& c : m_courbes) {
        for (double e : c.attendus)
            m_sommetCourbes = std::max(m_sommetCourbes, e);
        for (const QPointF& q : c.ligne)
            m_sommetCourbes = std::max(m_sommetCourbes, q.y());
    }
    resumeChange();
    update();
}

const TChart::Courbe* TChart::courbe(const QString& nom) const
{
    for (const Courbe& c : m_courbes)
        if (c.nom == nom)
            return &c;
    return nullptr;
}

void TChart::setStatistiques(const QString& texte)
{
    m_statistiques = texte;
    resumeChange();
}

void TChart::resumeChange()
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent e(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}

void TChart::clearTitle()
{
    m_title.clear();
    update();
}

void TChart::addTitleLine(const QString& line)
{
    m_title.append(line);
    update();
}

TChart::PlotLayout TChart::plotLayout(QSize size) const
{
    PlotLayout d;
    d.plot = QRect(QPoint(kGauche, kTitreHaut), QPoint(size.width() - kDroite, size.height() - kBas));
    const int axisLength = d.plot.right() - d.plot.left();
    d.x = {d.plot.left(), d.plot.right(), 0, maximumX(m_series.maxX(), axisLength)};
    double maxY = m_series.maxY();
    maxY = std::max(maxY, m_sommetCourbes);
    d.y = {d.plot.bottom(), d.plot.top(), 0, maxY};
    return d;
}

int TChart::pixelX(double value) const
{
    return valueToPixel(plotLayout(tailleDessin()).x, value);
}

QList<QRect> TChart::rectanglesBarres() const
{
    QList<QRect> r;
    const QSize dessin = tailleDessin();
    const PlotLayout d = plotLayout(dessin);
    const double sx = double(width()) / dessin.width(), sy = double(height()) / dessin.height();
    const int base = valueToPixel(d.y, 0);
    for (const auto& [x, c] : m_series.columns()) {
        const int px = valueToPixel(d.x, x);
        const QRect b(QPoint(px - kDemiBarre, valueToPixel(d.y, c.top())), QPoint(px + kDemiBarre, base));
        r << QRect(QPoint(qFloor(b.left() * sx), qFloor(b.top() * sy)), QPoint(qCeil(b.right() * sx), qCeil(b.bottom() * sy)));
    }
    return r;
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QSize dessin = tailleDessin();
    if (dessin != size())
        p.scale(static_cast<double>(width()) / dessin.width(), static_cast<double>(height()) / dessin.height());
    paint(p, QRect(QPoint(0, 0), dessin), true);
}

void TChart::paint(QPainter& p, const QRect& target, bool panel) const
{
    p.save();
    p.translate(target.topLeft());
    const QSize size = target.size();
    const PlotLayout d = plotLayout(size);
    const QRect all(QPoint(0, 0), size);

    if (panel) {
        p.fillRect(all, palette().button());
        p.setPen(palette().light().color());
        p.drawLine(0, 0, size.width() - 1, 0);
        p.drawLine(0, 0, 0, size.height() - 1);
        p.setPen(palette().dark().color());
        p.drawLine(0, size.height() - 1, size.width() - 1, size.height() - 1);
        p.drawLine(size.width() - 1, 0, size.width() - 1, size.height() - 1);
    }

    QFont titreFont = font();
    titreFont.setPixelSize(font().pixelSize() > 0 ? font().pixelSize() + 2 : 13);
    p.setFont(titreFont);
    p.setPen(Qt::blue);
    p.drawText(QRect(0, 6, size.width(), kTitreHaut - 8), Qt::AlignHCenter | Qt::AlignTop,
               m_title.join(QLatin1Char('\n')));

    p.setFont(font());
    const QFontMetrics fm(font());
    const int largeurLabel = fm.horizontalAdvance(QStringLiteral("0000"));
    const auto ticksX = tickValues(d.x.maximum, d.x.end - d.x.start, largeurLabel + 12);
    const auto ticksY = tickValues(d.y.maximum, d.y.start - d.y.end, fm.height() + 6);

    // Grid, under the bars.
    p.setPen(QPen(QColor(200, 200, 200), 1, Qt::DotLine));
    if (!m_series.empty()) {
        for (long long t : ticksY) {
            const int y = valueToPixel(d.y, static_cast<double>(t));
            if (t > 0)
                p.drawLine(d.plot.left() + 1, y, d.plot.right(), y);
        }
        for (long long t : ticksX) {
            const int x = valueToPixel(d.x, static_cast<double>(t));
            if (x > d.plot.left())
                p.drawLine(x, d.plot.top(), x, d.plot.bottom() - 1);
        }
    }

    // Bars, clipped inside the axis lines.
    p.save();
    p.setClipRect(QRect(QPoint(d.plot.left() + 1, d.plot.top()), QPoint(d.plot.right(), d.plot.bottom() - 1)));
    const int base = valueToPixel(d.y, 0);
    for (const auto& [x, c] : m_series.columns()) {
        const int px = valueToPixel(d.x, x);
        for (double y : c.visible)
            dessineBarre(p, px, valueToPixel(d.y, y), base);
    }
    // The laws over the bars. A law of real values is a curve; a law of
    // whole numbers a mark over each bar it expects, a dot on a dash as wide
    // as the bar, nothing between two whole numbers.
    p.setRenderHint(QPainter::Antialiasing);
    for (const Courbe& c : m_courbes) {
        if (c.attendus.empty())
            continue;
        if (!c.ligne.empty()) {
            QPolygonF ligne;
            for (const QPointF& q : c.ligne)
                ligne << QPointF(valueToPixel(d.x, q.x()), valueToPixel(d.y, q.y()));
            p.setPen(QPen(c.couleur, 1.5));
            p.drawPolyline(ligne);
            continue;
        }
        // In two calls, dashes then dots, under one pen each.
        QVector<QLineF> tirets;
        QVector<QPointF> points;
        for (std::size_t k = 0; k < c.attendus.size(); ++k) {
            const QPointF point(valueToPixel(d.x, static_cast<double>(k)), valueToPixel(d.y, c.attendus[k]));
            tirets << QLineF(point.x() - kDemiBarre - 1, point.y(), point.x() + kDemiBarre + 1, point.y());
            points << point;
        }
        p.setPen(QPen(c.couleur, 1.5));
        p.drawLines(tirets);
        p.setPen(QPen(c.couleur, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawPoints(points.constData(), int(points.size()));
    }
    p.restore();

    // The legend, when a law is drawn: top right of the plot.
    QStringList noms;
    QList<QColor> couleurs;
    QList<bool> entiers;
    for (const Courbe& c : m_courbes)
        if (!c.attendus.empty()) {
            noms << c.nom;
            couleurs << c.couleur;
            entiers << c.ligne.empty();
        }
    if (!noms.isEmpty()) {
        const QFontMetrics lm(font());
        int largeur = 0;
        for (const QString& n : noms)
            largeur = std::max(largeur, lm.horizontalAdvance(n));
        const int ligneH = lm.height() + 2;
        const QRect cadre(d.plot.right() - largeur - 34, d.plot.top() + 4, largeur + 30,
                          ligneH * static_cast<int>(noms.size()) + 6);
        p.setPen(QPen(Qt::gray, 1));
        p.setBrush(Qt::white);
        p.drawRect(cadre);
        p.setBrush(Qt::NoBrush);
        for (qsizetype i = 0; i < noms.size(); ++i) {
            const int y = cadre.top() + 3 + static_cast<int>(i) * ligneH + ligneH / 2;
            p.setPen(QPen(couleurs[i], 2));
            if (entiers[i]) {
                p.drawLine(cadre.left() + 9, y, cadre.left() + 16, y);
                p.setPen(Qt::NoPen);
                p.setBrush(couleurs[i]);
                p.drawEllipse(QPointF(cadre.left() + 12.5, y), 2.5, 2.5);
                p.setBrush(Qt::NoBrush);
            } else {
                p.drawLine(cadre.left() + 5, y, cadre.left() + 20, y);
            }
            p.setPen(Qt::black);
            p.drawText(QRect(cadre.left() + 25, y - ligneH / 2, largeur + 4, ligneH), Qt::AlignLeft | Qt::AlignVCenter,
                       noms[i]);
        }
    }

    // Axes, ticks and labels.
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(d.plot.left(), d.plot.top(), d.plot.left(), d.plot.bottom());
    p.drawLine(d.plot.left(), d.plot.bottom(), d.plot.right(), d.plot.bottom());
    for (long long t : ticksY) {
        const int y = m_series.empty() ? d.plot.bottom() : valueToPixel(d.y, static_cast<double>(t));
        p.drawLine(d.plot.left() - 4, y, d.plot.left() - 1, y);
        p.drawText(QRect(0, y - fm.height() / 2, d.plot.left() - 7, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(t));
    }
    for (long long t : ticksX) {
        const int x = valueToPixel(d.x, static_cast<double>(t));
        p.drawLine(x, d.plot.bottom() + 1, x, d.plot.bottom() + 4);
        p.drawText(QRect(x - 40, d.plot.bottom() + 5, 80, fm.height()), Qt::AlignHCenter | Qt::AlignTop,
                   QString::number(t));
    }
    p.restore();
}
