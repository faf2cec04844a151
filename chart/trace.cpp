#include "trace.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

double EchelleTrace::pixel(double v) const
{
    double a = minimum, b = maximum;
    if (log) {
        if (v <= 0)
            return debut;
        v = std::log10(v);
        a = std::log10(a);
        b = std::log10(b);
    }
    if (!(b > a))
        return (debut + fin) / 2;
    return debut + (v - a) / (b - a) * (fin - debut);
}

std::pair<double, double> etendue(const std::vector<double>& valeurs, bool log)
{
    double lo = INFINITY, hi = -INFINITY;
    for (double v : valeurs)
        if (std::isfinite(v) && (!log || v > 0)) {
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    if (!std::isfinite(lo))
        return log ? std::pair{1.0, 10.0} : std::pair{0.0, 1.0};
    if (log) {
        double a = std::pow(10.0, std::floor(std::log10(lo)));
        double b = std::pow(10.0, std::ceil(std::log10(hi)));
        if (b <= a)
            b = a * 10;
        return {a, b};
    }
    if (hi == lo) {
        const double d = lo == 0 ? 1 : std::abs(lo) * 0.1;
        return {lo - d, hi + d};
    }
    const double marge = (hi - lo) * 0.05;
    return {lo - marge, hi + marge};
}

std::vector<double> graduations(double minimum, double maximum, bool log, int nombre)
{
    std::vector<double> g;
    if (!(maximum > minimum) || nombre < 1)
        return g;
    if (log) {
        if (minimum <= 0)
            return g;
        const bool fines = std::log10(maximum / minimum) < 2;
        static constexpr double kMultiples[] = {1, 2, 5};
        for (int e = int(std::floor(std::log10(minimum))); e <= int(std::ceil(std::log10(maximum))); ++e)
            for (int k = 0; k < (fines ? 3 : 1); ++k) {
                const double v = kMultiples[k] * std::pow(10.0, e);
                if (v >= minimum * (1 - 1e-9) && v <= maximum * (1 + 1e-9))
                    g.push_back(v);
            }
        return g;
    }
    const double brut = (maximum - minimum) / nombre;
    const double p = std::pow(10.0, std::floor(std::log10(brut)));
    double pas = p;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * p >= brut) {
            pas = m * p;
            break;
        }
    for (double v = std::ceil(minimum / pas - 1e-9) * pas; v <= maximum + pas * 1e-9; v += pas)
        g.push_back(std::abs(v) < pas * 1e-9 ? 0 : v);
    return g;
}

namespace {
QString texteGraduation(double v, bool log, double pas, const TNombres& x)
{
    if (log && v >= 1)
        return x.entier(static_cast<qint64>(std::llround(v)));
    int decimales = 0;
    if (log)
        decimales = std::max(0, int(std::ceil(-std::log10(v) - 1e-9)));
    else if (pas > 0)
        decimales = std::max(0, int(std::ceil(-std::log10(pas) - 1e-9)));
    return decimales == 0 ? x.entier(static_cast<qint64>(std::llround(v))) : x.decimal(v, decimales);
}
} // namespace

void dessineTrace(QPainter& p, const QRect& cadre, const TTrace& t, const TNombres& x)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(cadre, Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int h = fm.height();
    // Above the plot: the title, the legend and the notes in rows, then the
    // y axis' title; nothing is drawn over the data.
    const int gauche = fm.horizontalAdvance(QStringLiteral("0000000")) + h;
    // The legend's entries laid out in rows as wide as the plot.
    struct Entree {
        const TTrace::Serie* serie;
        QPoint coin;
    };
    std::vector<Entree> legende;
    int lignesLegende = 0;
    {
        const int debut = cadre.left() + gauche, fin = cadre.right() - 4;
        int xl = fin + 1;
        for (const TTrace::Serie& s : t.series) {
            if (s.nom.isEmpty())
                continue;
            const int w = 22 + fm.horizontalAdvance(s.nom) + fm.horizontalAdvance(QStringLiteral("   "));
            if (xl + w > fin && xl > debut) {
                xl = debut;
                ++lignesLegende;
            }
            legende.push_back({&s, QPoint(xl, cadre.top() + h + 6 + (lignesLegende - 1) * h)});
            xl += w;
        }
    }
    const int lignesHaut = 1 + lignesLegende + int(t.notes.size()) + 1;
    // Half a line more above the plot: the top tick's label, centred on the
    // plot's top edge, stays clear of the y axis' title.
    const QRect zone = cadre.adjusted(gauche, h * lignesHaut + 10 + h / 2, -fm.horizontalAdvance(QStringLiteral("00000")), -h * 3);

    // The y range from the measured points (with their bars) and the levels
    // drawn dashed when there are points: a law drawn over them may run far
    // below, on a log scale.
    bool desPoints = false;
    for (const TTrace::Serie& s : t.series)
        desPoints = desPoints || (s.genre == TTrace::Serie::Genre::Points && !s.points.empty());
    std::vector<double> xs, ys;
    for (const TTrace::Serie& s : t.series)
        for (std::size_t k = 0; k < s.points.size(); ++k) {
            xs.push_back(s.points[k].x());
            if (desPoints && s.genre != TTrace::Serie::Genre::Points && s.genre != TTrace::Serie::Genre::Tirets)
                continue;
            const double d = k < s.demiHauteurs.size() ? s.demiHauteurs[k] : 0;
            ys.push_back(s.points[k].y() + d);
            ys.push_back(t.logY && s.points[k].y() - d <= 0 ? s.points[k].y() : s.points[k].y() - d);
        }
    const auto [x0, x1] = etendue(xs, t.logX);
    const auto [y0, y1] = etendue(ys, t.logY);
    const EchelleTrace ex{x0, x1, t.logX, double(zone.left()), double(zone.right())};
    const EchelleTrace ey{y0, y1, t.logY, double(zone.bottom()), double(zone.top())};

    // Grid and ticks.
    const QColor grille(225, 225, 225);
    p.setPen(Qt::black);
    p.drawText(cadre.adjusted(0, 2, 0, 0), Qt::AlignHCenter | Qt::AlignTop, t.titre);
    const auto gx = graduations(x0, x1, t.logX, std::max(2, zone.width() / 90));
    const auto gy = graduations(y0, y1, t.logY, std::max(4, zone.height() / 40));
    const double pasX = gx.size() > 1 ? gx[1] - gx[0] : 0, pasY = gy.size() > 1 ? gy[1] - gy[0] : 0;
    for (double v : gx) {
        const double px = ex.pixel(v);
        p.setPen(grille);
        p.drawLine(QPointF(px, zone.top()), QPointF(px, zone.bottom()));
        p.setPen(Qt::black);
        p.drawText(QRectF(px - 60, zone.bottom() + 3, 120, h), Qt::AlignHCenter | Qt::AlignTop,
                   texteGraduation(v, t.logX, pasX, x));
    }
    for (double v : gy) {
        const double py = ey.pixel(v);
        p.setPen(grille);
        p.drawLine(QPointF(zone.left(), py), QPointF(zone.right(), py));
        p.setPen(Qt::black);
        p.drawText(QRectF(cadre.left(), py - h / 2.0, zone.left() - cadre.left() - 4, h), Qt::AlignRight | Qt::AlignVCenter,
                   texteGraduation(v, t.logY, pasY, x));
    }
    p.drawRect(zone);
    p.drawText(QRect(zone.left(), zone.bottom() + h + 4, zone.width(), h), Qt::AlignHCenter, t.titreX);
    p.drawText(QRect(cadre.left() + 2, zone.top() - h - 3 - h / 2, cadre.width(), h), Qt::AlignLeft, t.titreY);

    p.setClipRect(zone.adjusted(-1, -1, 1, 1));
    for (const TTrace::Serie& s : t.series) {
        using G = TTrace::Serie::Genre;
        const auto point = [&](std::size_t k) { return QPointF(ex.pixel(s.points[k].x()), ey.pixel(s.points[k].y())); };
        switch (s.genre) {
        case G::Bande: {
            QPainterPath bande;
            for (std::size_t k = 0; k < s.points.size(); ++k) {
                const double d = k < s.demiHauteurs.size() ? s.demiHauteurs[k] : 0;
                const QPointF q(ex.pixel(s.points[k].x()), ey.pixel(s.points[k].y() + d));
                k == 0 ? bande.moveTo(q) : bande.lineTo(q);
            }
            for (std::size_t k = s.points.size(); k-- > 0;) {
                const double d = k < s.demiHauteurs.size() ? s.demiHauteurs[k] : 0;
                bande.lineTo(QPointF(ex.pixel(s.points[k].x()), ey.pixel(s.points[k].y() - d)));
            }
            QColor c = s.couleur;
            c.setAlpha(70);
            p.fillPath(bande, c);
            break;
        }
        case G::Ligne:
        case G::Tirets: {
            QPen pen(s.couleur, 2);
            if (s.genre == G::Tirets)
                pen.setStyle(Qt::DashLine);
            p.setPen(pen);
            QPolygonF ligne;
            for (std::size_t k = 0; k < s.points.size(); ++k)
                if (!t.logY || s.points[k].y() > 0)
                    ligne << point(k);
            p.drawPolyline(ligne);
            break;
        }
        case G::Points: {
            // In two calls, bars then points: a series of hundreds of points
            // is painted within a frame.
            QVector<QLineF> barres;
            QVector<QPointF> centres;
            for (std::size_t k = 0; k < s.points.size(); ++k) {
                const QPointF q = point(k);
                if (k < s.demiHauteurs.size() && s.demiHauteurs[k] > 0) {
                    const double haut = ey.pixel(s.points[k].y() + s.demiHauteurs[k]);
                    const double bas = ey.pixel(std::max(s.points[k].y() - s.demiHauteurs[k], t.logY ? y0 : -INFINITY));
                    barres << QLineF(q.x(), haut, q.x(), bas) << QLineF(q.x() - 3, haut, q.x() + 3, haut)
                           << QLineF(q.x() - 3, bas, q.x() + 3, bas);
                }
                if (!t.logY || s.points[k].y() > 0)
                    centres << q;
            }
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setPen(QPen(s.couleur, 1));
            p.drawLines(barres);
            p.setRenderHint(QPainter::Antialiasing, true);
            p.setPen(QPen(s.couleur, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPoints(centres.constData(), int(centres.size()));
            break;
        }
        }
    }
    // The marks, dotted, each name just right of its line, at the top.
    for (const TTrace::Repere& r : t.reperes) {
        const double px = ex.pixel(r.x);
        p.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
        p.drawLine(QPointF(px, zone.top()), QPointF(px, zone.bottom()));
        p.setPen(QColor(60, 60, 60));
        p.drawText(QRectF(px + 3, zone.top() + 2, fm.horizontalAdvance(r.nom) + 4, h), Qt::AlignLeft | Qt::AlignTop, r.nom);
    }
    p.setClipping(false);

    // Legend and notes, in rows under the title.
    for (const Entree& e : legende) {
        const TTrace::Serie& s = *e.serie;
        const int xl = e.coin.x(), yl = e.coin.y();
        if (s.genre == TTrace::Serie::Genre::Bande) {
            QColor c = s.couleur;
            c.setAlpha(70);
            p.fillRect(QRect(xl + 2, yl + h / 4, 16, h / 2), c);
        } else if (s.genre == TTrace::Serie::Genre::Points) {
            p.setPen(QPen(s.couleur, 5, Qt::SolidLine, Qt::RoundCap));
            p.drawPoint(QPointF(xl + 10, yl + h / 2.0));
        } else {
            p.setPen(QPen(s.couleur, 2, s.genre == TTrace::Serie::Genre::Tirets ? Qt::DashLine : Qt::SolidLine));
            p.drawLine(xl + 2, yl + h / 2, xl + 18, yl + h / 2);
        }
        p.setPen(Qt::black);
        p.drawText(QRect(xl + 22, yl, fm.horizontalAdvance(s.nom) + 4, h), Qt::AlignLeft | Qt::AlignVCenter, s.nom);
    }
    int y = cadre.top() + h + 6 + lignesLegende * h;
    for (const QString& n : t.notes) {
        p.setPen(Qt::black);
        p.drawText(QRect(zone.left(), y, cadre.width() - zone.left(), h), Qt::AlignLeft | Qt::AlignVCenter, n);
        y += h;
    }
    p.restore();
}

TTraceWidget::TTraceWidget(TNombres nombres, QWidget* parent) : QWidget(parent), m_nombres(std::move(nombres))
{
    setMinimumSize(320, 200);
}

void TTraceWidget::setTrace(TTrace t)
{
    m_trace = std::move(t);
    QStringList d;
    d << m_trace.titre;
    for (const QString& n : m_trace.notes)
        d << n;
    if (!m_trace.description.isEmpty())
        d << m_trace.description;
    setAccessibleName(m_trace.titre);
    setAccessibleDescription(d.join(QStringLiteral(". ")));
    update();
}

void TTraceWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    dessineTrace(p, rect(), m_trace, m_nombres);
}
