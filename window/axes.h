#pragma once

#include <vector>

// Pure axis arithmetic of the histogram chart, kept free of painting so that
// tests can call it.

// An axis laid out from pixel `debut` to pixel `fin` over [minimum, maximum].
// fin may be below debut (a vertical axis grows upwards).
struct Axe {
    int debut = 0;
    int fin = 0;
    double minimum = 0;
    double maximum = 0;
};

// The automatic X maximum: the largest X widened so that it lies 5 pixels
// (a bar's width) inside the end of an axis `longueur` pixels long.
double maximumX(double largestX, int longueur);

// The pixel at which `axe` draws `value`: debut + offset, the offset rounded
// to nearest with ties to even. When the range is empty, or the offset is not
// below 2147483647 in magnitude, the axis centre (debut + fin) / 2.
int valeurEnPixel(const Axe& axe, double value);

// Whole-number tick values from 0 to at most `maximum`, at a step of 1, 2 or
// 5 times a power of ten chosen so that consecutive ticks lie at least
// `ecartMin` pixels apart on an axis `longueur` pixels long.
std::vector<long long> graduations(double maximum, int longueur, int ecartMin);
