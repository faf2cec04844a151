#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

// What every secondary window of the program does alike.

// How every secondary window of the program closes from the keyboard:
// Ctrl+W (the platform's Close keys) and Escape. `echap`, when given, is
// asked first and takes Escape when it returns true (a laboratory cancels
// its running series before it closes). The windows also have a "Fermer"
// button of their own.
void fermeAuClavier(QWidget& fenetre, std::function<bool()> echap = {});

// Sizes `fenetre` to `voulue` (its size hint when empty) within the
// available area of the screen it opens on (its parent's), its frame
// included, and places it wholly on that screen, centred. A window is never
// made larger than the screen: what does not fit is laid out smaller.
void tientSurEcran(QWidget& fenetre, QSize voulue = {});

// Moves `fenetre`, already fitted to its screen, to where its frame covers
// the least of `zones` (global coordinates: what the class must still see):
// beside them if there is room, else against one side of the screen, the
// one where it covers less; the window stays wholly on its screen. Nothing
// to keep clear of: it stays.
void evite(QWidget& fenetre, const QList<QRect>& zones);

// The frame the window manager draws around `fenetre` (its parent's while
// it is not framed yet).
QMargins bordsDe(const QWidget& fenetre);
