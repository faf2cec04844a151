#pragma once

#include "nombres.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QWidget>

#include <vector>

class QPainter;

// An x-y plot for the laboratories (the convergence of the counts, a
// source's decay): points with error bars, lines, dashed lines and bands,
// over linear or logarithmic axes. A plot is a value; one routine paints it
// on the screen and on the page.
struct TTrace {
    struct Serie {
        enum class Genre { Points, Ligne, Tirets, Bande };
        QString nom;      // in the legend; empty: not listed
        QColor couleur;
        Genre genre = Genre::Points;
        std::vector<QPointF> points;
        // Points: the error bar's half-height at each point (none: no bars);
        // Bande: its half-height around each point.
        std::vector<double> demiHauteurs;
    };
    QString titre;
    QString titreX;
    QString titreY;
    bool logX = false;
    bool logY = false;
    std::vector<Serie> series;
    std::vector<QString> notes; // lines written in the top right corner, e.g. a fit's result
    QString description;        // what a screen reader reads beyond the title and notes: the figures drawn
    // Vertical marks across the plot, each named at its top (where a
    // group's counts begin).
    struct Repere {
        double x = 0;
        QString nom;
    };
    std::vector<Repere> reperes;
};

// An axis' scale from value to pixel, linear or logarithmic (values <= 0
// have no place on a logarithmic axis: the axis' start).
struct EchelleTrace {
    double minimum = 0;
    double maximum = 1;
    bool log = false;
    double debut = 0; // pixel of minimum
    double fin = 1;   // pixel of maximum (below debut for a vertical axis)
    double pixel(double v) const;
};

// The range a plot's axis takes for `valeurs` (bars included by the caller):
// a little room around them; on a logarithmic axis, whole decades when they
// span more than one, and only values > 0.
std::pair<double, double> etendue(const std::vector<double>& valeurs, bool log);

// Tick values over [minimum, maximum]: linear, a step of 1, 2 or 5 times a
// power of ten giving at most `nombre` ticks; logarithmic, the powers of ten
// (with 2 and 5 times them when the range spans less than two decades).
std::vector<double> graduations(double minimum, double maximum, bool log, int nombre);

void dessineTrace(QPainter& p, const QRect& cadre, const TTrace& t, const TNombres& nombres);

// The plot on screen; its accessible description lists its notes.
class TTraceWidget : public QWidget {
    Q_OBJECT
public:
    explicit TTraceWidget(TNombres nombres, QWidget* parent = nullptr);
    void setTrace(TTrace t);
    const TTrace& trace() const noexcept { return m_trace; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    TTrace m_trace;
    TNombres m_nombres;
};
