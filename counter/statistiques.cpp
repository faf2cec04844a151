#include "statistiques.h"

#include <cmath>
#include <charconv>
#include <cstdlib>

TStatistiques calculs(const Histogramme& histo, std::int32_t durms)
{
    std::int64_t total = 0;
    std::int64_t somme = 0;
    for (std::size_t i = 0; i < histo.size(); ++i) {
        total += histo[i];
        somme += static_cast<std::int64_t>(i) * histo[i];
    }
    if (total == 0)
        throw FloatingPointError(kMessageOperationInvalide);

    // Each rounding to float below is where the figures shown are defined;
    // widening them differently changes the last digit of the activity.
    TStatistiques r;
    r.moyenne = static_cast<float>(static_cast<long double>(somme) / static_cast<long double>(total));
    r.becquerels = static_cast<float>(static_cast<long double>(r.moyenne) * 1000 / durms);

    float se = 0;
    float sq = 0;
    for (std::size_t i = 0; i < histo.size(); ++i) {
        const long double d = static_cast<long double>(r.moyenne) - static_cast<long double>(i);
        const auto h = histo[i];
        se = static_cast<float>(se + std::fabs(d) * h);
        sq = static_cast<float>(sq + d * d * h);
    }
    r.ecartmoyen = static_cast<float>(static_cast<long double>(se) / static_cast<long double>(total));
    r.ecarttype = static_cast<float>(std::sqrt(static_cast<long double>(sq) / static_cast<long double>(total)));
    return r;
}

std::string texteActivite(float becquerels, std::string_view separateur)
{
    // Round on the 18-significant-digit decimal expansion, as a decimal
    // formatter does, not on the binary value: 0.15f is 0.150000006 and
    // must give 0.2.
    // to_chars ignores the C library's locale, which a desktop sets to the
    // user's (a French one would put its comma inside the digits).
    const long double v = becquerels;
    char buf[64];
    const auto fin = std::to_chars(buf, buf + sizeof buf - 1, v, std::chars_format::scientific, 17).ptr;
    *fin = '\0';
    // buf: [-]d.ddddddddddddddddde[+-]xx
    const char* p = buf;
    const bool negatif = *p == '-';
    if (negatif)
        ++p;
    std::string chiffres; // 18 significant digits
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            chiffres += *p;
    const int exposant = std::atoi(p + 1);

    // Digits in tenths: the value times 10, with chiffres[0] at 10^(exposant+1).
    const int entiers = exposant + 2; // digits kept left of the cut
    std::string dixiemes;             // the value in tenths, as decimal digits
    bool arrondiHaut = false;
    if (entiers <= 0) {
        dixiemes = "0";
        arrondiHaut = entiers == 0 && chiffres[0] >= '5';
    } else {
        for (int k = 0; k < entiers; ++k)
            dixiemes += k < static_cast<int>(chiffres.size()) ? chiffres[static_cast<std::size_t>(k)] : '0';
        arrondiHaut = entiers < static_cast<int>(chiffres.size()) &&
                      chiffres[static_cast<std::size_t>(entiers)] >= '5';
    }
    if (arrondiHaut) {
        int k = static_cast<int>(dixiemes.size()) - 1;
        while (k >= 0 && dixiemes[static_cast<std::size_t>(k)] == '9')
            dixiemes[static_cast<std::size_t>(k--)] = '0';
        if (k < 0)
            dixiemes.insert(dixiemes.begin(), '1');
        else
            ++dixiemes[static_cast<std::size_t>(k)];
    }
    const auto debut = dixiemes.find_first_not_of('0');
    dixiemes = debut == std::string::npos ? "0" : dixiemes.substr(debut);

    std::string texte;
    if (negatif && dixiemes != "0")
        texte += '-';
    if (dixiemes.size() > 1)
        texte.append(dixiemes, 0, dixiemes.size() - 1);
    texte += separateur;
    texte += dixiemes.back();
    texte += " Bq";
    return texte;
}
