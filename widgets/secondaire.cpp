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

void tientSurEcran(QWidget& fenetre, QSize voulue)
{
    const QWidget* parent = fenetre.parentWidget();
    const QScreen* ecran = parent && parent->screen() ? parent->screen() : fenetre.screen();
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect dispo = ecran->availableGeometry();
    // The frame the window manager draws: the window's own once it is
    // framed, else its parent's (framed by the same manager), else a title
    // bar's worth. Just shown, a window is not framed yet.
    const auto bords = [](const QWidget& w) {
        return QMargins(w.geometry().left() - w.frameGeometry().left(), w.geometry().top() - w.frameGeometry().top(),
                        w.frameGeometry().right() - w.geometry().right(),
                        w.frameGeometry().bottom() - w.geometry().bottom());
    };
    QMargins cadre = bords(fenetre);
    const bool encadree = !cadre.isNull();
    if (cadre.isNull() && parent && parent->isWindow() && parent->isVisible())
        cadre = bords(*parent);
    if (cadre.isNull() && QGuiApplication::platformName() == QLatin1String("xcb"))
        cadre = QMargins(4, 30, 4, 4);
    const QSize place = dispo.size().shrunkBy(cadre);
    fenetre.setMaximumSize(place);
    if (voulue.isEmpty())
        voulue = fenetre.sizeHint();
    fenetre.resize(voulue.boundedTo(place));
    const QSize taille = fenetre.size();
    const QPoint coin(dispo.left() + std::max(0, (place.width() - taille.width()) / 2),
                      dispo.top() + std::max(0, (place.height() - taille.height()) / 2));
    // The frame's corner. Shown but not framed yet, a window placed by
    // move() would have its client area there (its title bar off the
    // screen): the platform window places the frame, as the main window's
    // centre() does.
    if (fenetre.isVisible() && !encadree && fenetre.windowHandle())
        fenetre.windowHandle()->setFramePosition(coin);
    else
        fenetre.move(coin);
}
