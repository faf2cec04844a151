#pragma once

#include "axes.h"
#include "barseries.h"

#include <QStringList>

#include <vector>
#include <QWidget>

class QPainter;

// The histogram chart: a title, a bottom axis from a fixed 0 to the largest
// X (widened by a bar's width), a left axis from 0 to the largest Y, and
// 5-pixel bars with a banded gradient and a red outline.
class TChart : public QWidget {
    Q_OBJECT
public:
    // Plot area and axes for a chart of a given size.
    struct PlotLayout {
        QRect plot;   // left/right: the X axis' pixels; top/bottom: the Y axis'
        Axis x;
        Axis y;
    };

    explicit TChart(QWidget* parent = nullptr);

    TBarSeries& series() noexcept { return m_series; }
    const TBarSeries& series() const noexcept { return m_series; }

    // Adds a point and schedules a repaint (axes rescale then).
    void addXY(double x, double y);
    void clear();

    QStringList title() const { return m_title; }
    void clearTitle();
    void addTitleLine(const QString& line);

    // The column at which the bottom axis draws `value`, in the chart's own
    // layout coordinates (those of tailleDessin()), for its current points.
    int pixelX(double value) const;

    // The bars as shown (zoomed or not), in the widget's coordinates, one
    // rectangle a count value, from the axis to its top; none with no
    // counts. A window opened over the chart covers as little of them as it can.
    QList<QRect> rectanglesBarres() const;

    // The size the chart is laid out at. Shown larger (the window zoomed),
    // the same layout is drawn to scale, text and lines re-drawn at the
    // larger size. Empty (the default): the widget's own size.
    void setTailleDessin(QSize taille) { m_dessin = taille; }
    QSize tailleDessin() const { return m_dessin.isEmpty() ? size() : m_dessin; }

    // What a screen reader says of the chart: the counts drawn, their range,
    // the most frequent value, and `texte`, the statistics the window last
    // computed for them (empty: none).
    QString resume() const;
    void setStatistiques(const QString& texte);

    // A law over the bars, named in a small legend (the left axis rises to
    // its peak where it tops the bars): its expected number at each whole number k, and,
    // for a law of real values, the curve through them (x, y in the chart's
    // values). Without a curve it is a law of whole numbers, drawn as such:
    // a mark at each k, nothing between.
    struct Courbe {
        QString nom;
        QColor couleur;
        std::vector<double> attendus;
        std::vector<QPointF> ligne;
        QString description; // for a screen reader: the law and its figures
    };
    void setCourbes(std::vector<Courbe> courbes);
    const std::vector<Courbe>& courbes() const noexcept { return m_courbes; }
    // The curve of that name, or null.
    const Courbe* courbe(const QString& nom) const;

    PlotLayout plotLayout(QSize size) const;

    // Draws the whole chart into `target`, laid out for the target's size.
    // Without the panel, the background and bevel are left out (printing).
    void paint(QPainter& p, const QRect& target, bool panel = true) const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TBarSeries m_series;
    QStringList m_title;
    QSize m_dessin;
    QString m_statistiques;
    std::vector<Courbe> m_courbes;
    double m_sommetCourbes = 0; // the laws' highest expected number, set with them

    void resumeChange();
};

// The laws' colours, apart from the markers' blue, aqua and green and the
// bars' red.
inline const QColor kCouleurNormale(200, 0, 200);
inline const QColor kCouleurPoisson(230, 120, 0);

// Colour of band k (0 at the base) of a bar painted in n bands.
QColor bandColour(int k, int n);
