#pragma once

#include <QFont>

// The window's font, 11 pixels high by default: the controls' sizes were
// fitted to a bitmap sans serif of that height, whose widths FreeSans
// matches within a pixel or two; being scalable, it also prints as real
// text. Liberation Sans and DejaVu Sans are the fallbacks.
QFont policeProgramme(int pixelSize = 11);
