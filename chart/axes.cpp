#include "axes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

double maximumX(double largestX, int axisLength)
{
    if (axisLength <= 5)
        return largestX;
    return largestX * axisLength / (axisLength - 5);
}

int valueToPixel(const Axis& axis, double value)
{
    const double range = axis.maximum - axis.minimum;
    const int centre = (axis.start + axis.end) / 2;
    if (range == 0)
        return centre;
    const double offset = (value - axis.minimum) * (axis.end - axis.start) / range;
    if (!(std::fabs(offset) < 2147483647.0))
        return centre;
    const long long pixel = axis.start + static_cast<long long>(std::nearbyint(offset));
    return static_cast<int>(std::clamp<long long>(pixel, INT_MIN, INT_MAX));
}

std::vector<long long> tickValues(double maximum, int axisLength, int minSpacing)
{
    std::vector<long long> ticks{0};
    if (!(maximum >= 1) || axisLength <= 0)
        return ticks;
    long long step = 1;
    for (long long decade = 1;; decade *= 10) {
        bool found = false;
        for (long long m : {1, 2, 5}) {
            step = m * decade;
            if (static_cast<double>(step) * axisLength / maximum >= minSpacing) {
                found = true;
                break;
            }
        }
        if (found || decade > 1000000000000LL)
            break;
    }
    for (long long v = step; static_cast<double>(v) <= maximum; v += step)
        ticks.push_back(v);
    return ticks;
}
