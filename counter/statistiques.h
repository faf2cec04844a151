#pragma once

#include "compteur.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// Summary of the recorded counts, in single precision as shown.
struct TStatistiques {
    float moyenne = 0;     // mean count
    float ecartmoyen = 0;  // mean absolute deviation from moyenne
    float ecarttype = 0;   // population standard deviation
    float becquerels = 0;  // moyenne * 1000 / durms, disintegrations per second
};

// An invalid floating-point operation, such as the mean of no counts.
class FloatingPointError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kMessageOperationInvalide = "Opération en virgule flottante incorrecte";

// Statistics of `histo` for the duration `durms` currently set. Sums are kept
// in 64 bits, so any number of counts is exact. Throws FloatingPointError
// with kMessageOperationInvalide when no count is recorded. A recorded count
// implies a duration has been set, so durms is then at least 1000.
TStatistiques calculs(const Histogramme& histo, std::int32_t durms);

// The activity as shown: becquerels rounded half away from zero to one
// decimal, integer digits only when not zero, `separateur` (the locale's
// decimal separator, any UTF-8 text), one decimal, then " Bq".
// 0.5 -> ",5 Bq"; 1234.56 -> "1234,6 Bq".
std::string texteActivite(float becquerels, std::string_view separateur);
