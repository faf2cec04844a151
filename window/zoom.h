#pragma once

#include <QMargins>
class QMainWindow;
#include <QRect>
#include <QSize>

// The projector zoom's arithmetic, apart from any widget: its steps, what a
// zoom makes of the layout's rectangles, and which zooms fit a screen.
// The window applies it (layout.cpp) and the menus choose it (menus.cpp).
namespace zoom {

inline constexpr double kPas[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};

// The step after `z` (0: none) and the one before (the smallest at the first).
double suivant(double z);
double precedent(double z);

// A rectangle of the layout at zoom `z`, each coordinate rounded.
QRect echelle(const QRect& r, double z);

// Where the window would stand: the screen's available area, the window
// manager's frame, and the bars' height at zoom 1 (they grow with the zoom's
// font as the client area does).
struct Ecran {
    QRect dispo;
    QMargins bords;
    double barres = 0;
};

// Where `fenetre`, now at zoom `actuel`, stands.
Ecran ecranDe(const QMainWindow& fenetre, double actuel);

// Whether a client area of `client` pixels at zoom 1, with its bars, fits
// the screen at zoom `z`.
bool tient(double z, QSize client, const Ecran& e);
// The largest step up to `voulu` that fits (1 when none does); `voulu`
// itself when it fits.
double plusGrandQuiTient(double voulu, QSize client, const Ecran& e);
// The largest zoom, at least 1, at which the client area and bars of
// `barres` pixels fit `taille` (full screen and a maximised window).
double pour(QSize taille, QSize client, int barres);

} // namespace zoom
