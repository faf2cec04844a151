#include "arrondi.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

// A positive double as its shortest decimal form: digits d0 d1 ... (no
// leading zero), d0 weighing 10^exposant.
struct Decimal {
    std::string chiffres;
    int exposant = 0;
};

Decimal decimal(double v)
{
    char texte[64];
    const auto fin = std::to_chars(texte, texte + sizeof texte, v, std::chars_format::scientific).ptr;
    Decimal d;
    const char* e = std::find(texte, fin, 'e');
    for (const char* c = texte; c != e; ++c)
        if (*c != '.')
            d.chiffres += *c;
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, fin, d.exposant);
    return d;
}

// `v` rounded half up at 10^-decimales, on its decimal digits.
double arrondi(double v, int decimales)
{
    if (v == 0 || !std::isfinite(v))
        return v;
    if (v < 0)
        return -arrondi(-v, decimales);
    const Decimal d = decimal(v);
    const int dernier = d.exposant + decimales; // index of the last digit kept
    const int n = static_cast<int>(d.chiffres.size());
    if (dernier >= n - 1)
        return v; // nothing to drop
    if (dernier < -1)
        return 0; // below half of the place
    std::uint64_t garde = 0;
    for (int i = 0; i <= dernier; ++i)
        garde = garde * 10 + static_cast<std::uint64_t>(d.chiffres[static_cast<std::size_t>(i)] - '0');
    if (d.chiffres[static_cast<std::size_t>(dernier + 1)] >= '5')
        ++garde;
    // The decimal text garde e-decimales, read back as the nearest double.
    const std::string t = std::to_string(garde) + "e" + std::to_string(-decimales);
    double r = 0;
    std::from_chars(t.data(), t.data() + t.size(), r);
    return r;
}

double puissance10(int e)
{
    const std::string t = "1e" + std::to_string(e);
    double r = 0;
    std::from_chars(t.data(), t.data() + t.size(), r);
    return r;
}

} // namespace

TArrondi arrondiMesure(double valeur, double incertitude)
{
    if (!(incertitude > 0)) {
        int decimales = 0;
        if (valeur != 0 && std::isfinite(valeur)) {
            const Decimal d = decimal(std::fabs(valeur));
            decimales = std::max(0, static_cast<int>(d.chiffres.size()) - 1 - d.exposant);
        }
        return {valeur, 0, decimales};
    }
    const Decimal d = decimal(incertitude);
    std::string trois = d.chiffres.substr(0, 3);
    trois.resize(3, '0');
    const int tete = std::atoi(trois.c_str());
    int decimales = tete <= 354 ? 1 - d.exposant : -d.exposant;
    double u = arrondi(incertitude, decimales);
    if (tete > 354 && u >= puissance10(d.exposant + 1))
        --decimales; // 0,95 -> 1: one figure, one place up
    return {arrondi(valeur, decimales), u, decimales};
}
