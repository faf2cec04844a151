#pragma once

#include "langue.h"

#include <string>

// While alive, a failure of the windowing system to start (no display, one
// that cannot be reached, or a platform named by QT_QPA_PLATFORM that does
// not exist) ends the program with one line in the user's language on
// standard error and exit code 1, instead of Qt's English advice and an
// abort. Other messages pass through unchanged. Make one before the
// application object (no translation is loaded yet: the line is chosen
// here) and let it go once the application exists.
class GardeEcran {
public:
    explicit GardeEcran(Langue langue);
    ~GardeEcran();
    GardeEcran(const GardeEcran&) = delete;
    GardeEcran& operator=(const GardeEcran&) = delete;
};

// The one line said when no display was found, or when the platform asked
// for (`plateforme`, non-empty) is not among those installed (`installees`,
// as Qt lists them).
std::string messageSansEcran(Langue langue, const std::string& plateforme = {}, const std::string& installees = {});
