#include "zoom.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <iterator>

namespace zoom {

double suivant(double z)
{
    const auto pas = std::find_if(std::begin(kPas), std::end(kPas), [z](double p) { return p > z + 1e-9; });
    return pas != std::end(kPas) ? *pas : 0;
}

double precedent(double z)
{
    const auto pas = std::find_if(std::rbegin(kPas), std::rend(kPas), [z](double p) { return p < z - 1e-9; });
    return pas != std::rend(kPas) ? *pas : kPas[0];
}

QRect echelle(const QRect& r, double z)
{
    const auto e = [z](int v) { return qRound(v * z); };
    return QRect(e(r.x()), e(r.y()), e(r.width()), e(r.height()));
}

Ecran ecranDe(const QMainWindow& fenetre, double actuel)
{
    Ecran e;
    const QScreen* ecran = fenetre.screen() ? fenetre.screen() : QGuiApplication::primaryScreen();
    e.dispo = ecran ? ecran->availableGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    e.bords = fenetre.windowHandle() ? fenetre.windowHandle()->frameMargins() : QMargins();
    e.barres = (fenetre.menuBar()->sizeHint().height() + fenetre.statusBar()->sizeHint().height()) / actuel;
    return e;
}

bool tient(double z, QSize client, const Ecran& e)
{
    return qRound(client.width() * z) + e.bords.left() + e.bords.right() <= e.dispo.width() &&
           qRound(client.height() * z + e.barres * z) + e.bords.top() + e.bords.bottom() <= e.dispo.height();
}

double plusGrandQuiTient(double voulu, QSize client, const Ecran& e)
{
    if (tient(voulu, client, e))
        return voulu;
    double z = 1;
    for (double pas : kPas)
        if (pas <= voulu + 1e-9 && tient(pas, client, e))
            z = pas;
    return z;
}

double pour(QSize taille, QSize client, int barres)
{
    return std::max(1.0, std::min(static_cast<double>(taille.width()) / client.width(),
                                  static_cast<double>(taille.height() - barres) / client.height()));
}

} // namespace zoom
