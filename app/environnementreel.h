#pragma once

#include "form1.h"
#include "langue.h"

#include <QVariant>

// The program's own surroundings for the window: kernel timers on the event
// loop, the seed from the high-resolution clock, the click through the sound
// server, the system's print dialog, the error box, and the zoom, source and
// language kept in the user's settings.
Environnement environnementReel();

// The program's seed clock: the low 32 bits of the high-resolution
// monotonic clock, in nanoseconds.
std::uint32_t horlogeHauteResolution();

// The zoom kept in the settings file: a finite number from 1 to 3, anything
// else (nan, inf, text, missing) giving 1.
double zoomRetenu(const QVariant& v);

// The interval source kept in the settings file by its CSV name; anything
// else is the original source.
TCompteur::Source sourceRetenue(const QString& nom);

// The language kept in the settings file ("fr" or "en"), else the desktop's.
Langue langueRetenue();
