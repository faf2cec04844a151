#pragma once

#include "form1.h"

// The program's own surroundings for the window: kernel timers on the event
// loop, the seed from the high-resolution clock, the click through the sound
// server, the system's print dialog and the error box.
Environnement environnementReel();
