#include "secondaire.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>

void fermeAuClavier(QWidget& fenetre, std::function<bool()> echap)
{
    auto* fermer = new QShortcut(&fenetre);
    QList<QKeySequence> touches = QKeySequence::keyBindings(QKeySequence::Close);
    if (!touches.contains(QKeySequence(Qt::CTRL | Qt::Key_W)))
        touches << QKeySequence(Qt::CTRL | Qt::Key_W);
    fermer->setKeys(touches);
    QObject::connect(fermer, &QShortcut::activated, &fenetre, [&fenetre] { fenetre.close(); });
    auto* echappe = new QShortcut(QKeySequence(Qt::Key_Escape), &fenetre);
    QObject::connect(echappe, &QShortcut::activated, &fenetre, [&fenetre, echap = std::move(echap)] {
        if (!echap || !echap())
            fenetre.close();
    });
}

namespace {

QMargins bordsPropres(const QWidget& w)
{
    return QMargins(w.geometry().left() - w.frameGeometry().left(), w.geometry().top() - w.frameGeometry().top(),
                    w.frameGeometry().right() - w.geometry().right(),
                    w.frameGeometry().bottom() - w.geometry().bottom());
}

const QScreen* ecranDe(const QWidget& fenetre)
{
    const QWidget* parent = fenetre.parentWidget();
    const QScreen* ecran = parent && parent->screen() ? parent->screen() : fenetre.screen();
    return ecran ? ecran : QGuiApplication::primaryScreen();
}

// Places the frame's corner. Shown but not framed yet, a window placed by
// move() would have its client area there (its title bar off the screen):
// the platform window places the frame, as the main window's centre() does.
void placeCadre(QWidget& fenetre, QPoint coin)
{
    if (fenetre.isVisible() && bordsPropres(fenetre).isNull() && fenetre.windowHandle())
        fenetre.windowHandle()->setFramePosition(coin);
    else
        fenetre.move(coin);
}

} // namespace

QMargins bordsDe(const QWidget& fenetre)
{
    // The window's own once it is framed, else its parent's (framed by the
    // same manager), else a title bar's worth. Just shown, a window is not
    // framed yet.
    QMargins cadre = bordsPropres(fenetre);
    const QWidget* parent = fenetre.parentWidget();
    if (cadre.isNull() && parent && parent->isWindow() && parent->isVisible())
        cadre = bordsPropres(*parent);
    if (cadre.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        cadre = QMargins(4, 30, 4, 4);
    return cadre;
}

void tientSurEcran(QWidget& fenetre, QSize voulue)
{
    const QScreen* ecran = ecranDe(fenetre);
    if (!ecran)
        return;
    const QRect dispo = ecran->availableGeometry();
    const QSize place = dispo.size().shrunkBy(bordsDe(fenetre));
    fenetre.setMaximumSize(place);
    if (voulue.isEmpty())
        voulue = fenetre.sizeHint();
    fenetre.resize(voulue.boundedTo(place));
    const QSize taille = fenetre.size();
    placeCadre(fenetre, QPoint(dispo.left() + std::max(0, (place.width() - taille.width()) / 2),
                               dispo.top() + std::max(0, (place.height() - taille.height()) / 2)));
}

void evite(QWidget& fenetre, const QList<QRect>& zones)
{
    const QScreen* ecran = ecranDe(fenetre);
    if (!ecran || zones.isEmpty())
        return;
    QRect tout;
    for (const QRect& z : zones)
        tout |= z;
    const QRect dispo = ecran->availableGeometry();
    const QSize cadre = fenetre.size().grownBy(bordsDe(fenetre));
    const auto dansEcran = [&](QPoint p) {
        return QPoint(std::clamp(p.x(), dispo.left(), std::max(dispo.left(), dispo.right() + 1 - cadre.width())),
                      std::clamp(p.y(), dispo.top(), std::max(dispo.top(), dispo.bottom() + 1 - cadre.height())));
    };
    // Beside the zones on each side, level with their top, then against
    // either side of the screen; the least covered wins, in that order.
    const QPoint candidats[] = {
        dansEcran({tout.right() + 1, tout.top()}),
        dansEcran({tout.left() - cadre.width(), tout.top()}),
        dansEcran({tout.left(), tout.bottom() + 1}),
        dansEcran({tout.left(), tout.top() - cadre.height()}),
        dansEcran({dispo.left(), tout.top()}),
        dansEcran({dispo.right(), tout.top()}),
    };
    QPoint meilleur = candidats[0];
    long long moindre = -1;
    for (const QPoint& c : candidats) {
        long long couvert = 0;
        for (const QRect& z : zones) {
            const QRect r = QRect(c, cadre).intersected(z);
            if (!r.isEmpty())
                couvert += 1LL * r.width() * r.height();
        }
        if (moindre < 0 || couvert < moindre) {
            moindre = couvert;
            meilleur = c;
        }
    }
    placeCadre(fenetre, meilleur);
}
