#pragma once

#include <functional>

class QWidget;

// How every secondary window of the program closes from the keyboard:
// Ctrl+W (the platform's Close keys) and Escape. `echap`, when given, is
// asked first and takes Escape when it returns true (a laboratory cancels
// its running series before it closes). The windows also have a "Fermer"
// button of their own.
void fermeAuClavier(QWidget& fenetre, std::function<bool()> echap = {});
