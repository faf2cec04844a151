#pragma once

// How a measured value and its uncertainty are written, the rule every
// figure of the program follows (the class's result, the decay fit).

// A measurement is compatible with its reference when its normalised gap
// is 2 at most, the threshold of the lycée's "Mesure et incertitudes"
// (about 95 % of honest measurements lie within 2 u of the true value).
inline constexpr double kEcartCompatible = 2;

// The verdict on a normalised gap as the window writes it, to two decimals
// (half up): 2,004 is written 2,00 and is compatible, so that the figure
// shown and the word beside it never disagree.
// A gap as written, in hundredths (half up): 2,004 -> 200.
inline long long ecartArrondi(double z)
{
    return static_cast<long long>(z * 100 + 0.5);
}
inline bool ecartCompatible(double z)
{
    return z >= 0 && ecartArrondi(z) <= static_cast<long long>(kEcartCompatible * 100);
}

// A value and its standard uncertainty as they are written.
//  - u keeps two significant figures when its first three (as its shortest
//    decimal form writes them, not rounded) are 100 to 354, one when they
//    are 355 to 999: 0,0347 -> 0,035; 0,354 -> 0,35; 0,355 -> 0,4;
//    0,95 -> 1; 0,0999 -> 0,1; 470 -> 500.
//  - The value is rounded at the same decimal place: 9,4562 ± 0,035 -> 9,456.
//  - Rounding is half up (away from zero), on the decimal digits of each
//    number's shortest form, as a student rounds what the screen shows:
//    2,345 -> 2,35 although the double nearest 2,345 lies below it.
//  - u = 0 (identical counts): the value as it is, with the decimals of its
//    shortest form (none for a whole number).
struct TArrondi {
    double valeur = 0;      // the value rounded at `decimales`
    double incertitude = 0; // u rounded
    // Digits after the decimal point. Negative: the value is rounded to
    // tens (-1), hundreds (-2)...: u = 470 writes 500 and x̄ = 1234,5 writes 1200.
    int decimales = 0;
};
// `incertitude` >= 0 and finite.
TArrondi arrondiMesure(double valeur, double incertitude);
