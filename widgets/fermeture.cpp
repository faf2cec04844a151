#include "fermeture.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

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
