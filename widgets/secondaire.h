#pragma once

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
