#pragma once

#include <QFont>

// The window's font: designed for an 8-point bitmap sans serif of 11-pixel
// character height. FreeSans at that pixel size matches its widths within a
// pixel or two and, being scalable, prints as real text; Liberation Sans and
// DejaVu Sans are the fallbacks.
QFont policeProgramme(int pixelSize = 11);
