#pragma once

#include <QImage>

// The program's pictures, drawn in code so that their source is this file.
// resources/ holds the PNGs that the build writes from them for the desktop.

// The logo "tamlix": 46 x 45, 24-bit, a circular grey emblem on a light grey
// (212, 208, 200) square.
QImage dessineLogo();

// The icon at `taille` pixels square (designed at 32): a yellow three-bladed
// radiation symbol with black outlines and centre, a small red disc at the
// upper right and a dotted black trail from the centre towards it, on a
// transparent background.
QImage dessineIcone(int taille);

class QIcon;

// The icon as a QIcon that draws each size only when it is asked for.
QIcon iconeProgramme();
