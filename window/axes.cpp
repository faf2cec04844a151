#include "axes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

double maximumX(double largestX, int longueur)
{
    if (longueur <= 5)
        return largestX;
    return largestX * longueur / (longueur - 5);
}

int valeurEnPixel(const Axe& axe, double value)
{
    const double range = axe.maximum - axe.minimum;
    const int centre = (axe.debut + axe.fin) / 2;
    if (range == 0)
        return centre;
    const double offset = (value - axe.minimum) * (axe.fin - axe.debut) / range;
    if (!(std::fabs(offset) < 2147483647.0))
        return centre;
    const long long pixel = axe.debut + static_cast<long long>(std::nearbyint(offset));
    return static_cast<int>(std::clamp<long long>(pixel, INT_MIN, INT_MAX));
}

std::vector<long long> graduations(double maximum, int longueur, int ecartMin)
{
    std::vector<long long> ticks{0};
    if (!(maximum >= 1) || longueur <= 0)
        return ticks;
    long long step = 1;
    for (long long decade = 1;; decade *= 10) {
        bool found = false;
        for (long long m : {1, 2, 5}) {
            step = m * decade;
            if (static_cast<double>(step) * longueur / maximum >= ecartMin) {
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
