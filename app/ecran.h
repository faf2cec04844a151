#pragma once

// While alive, a failure of the windowing system to start (no display, or
// one that cannot be reached) ends the program with one line in French on
// standard error and exit code 1, instead of Qt's English advice and an
// abort. Other messages pass through unchanged. Make one before the
// application object and let it go once the application exists.
class GardeEcran {
public:
    GardeEcran();
    ~GardeEcran();
    GardeEcran(const GardeEcran&) = delete;
    GardeEcran& operator=(const GardeEcran&) = delete;
};

// The one line said when no display was found.
inline constexpr const char* kMessageSansEcran =
    "radioactivite : aucun écran trouvé ; ce programme s'affiche dans une fenêtre et a besoin d'un bureau graphique.";
