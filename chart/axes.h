#pragma once

#include <vector>

// Pure axis arithmetic of the histogram chart, kept free of painting so that
// tests can call it.

// An axis laid out from pixel `start` to pixel `end` over [minimum, maximum].
// end may be below start (a vertical axis grows upwards).
struct Axis {
    int start = 0;
    int end = 0;
    double minimum = 0;
    double maximum = 0;
};

// The automatic X maximum: the largest X widened so that it lies 5 pixels
// (a bar's width) inside the end of an axis `axisLength` pixels long.
double maximumX(double largestX, int axisLength);

// The pixel at which `axis` draws `value`: start + offset, the offset rounded
// to nearest with ties to even. When the range is empty, or the offset is not
// below 2147483647 in magnitude, the axis centre (start + end) / 2.
int valueToPixel(const Axis& axis, double value);

// Whole-number tick values from 0 to at most `maximum`, at a step of 1, 2 or
// 5 times a power of ten chosen so that consecutive ticks lie at least
// `minSpacing` pixels apart on an axis `axisLength` pixels long.
std::vector<long long> tickValues(double maximum, int axisLength, int minSpacing);
