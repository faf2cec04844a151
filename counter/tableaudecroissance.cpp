#include "tableaudecroissance.h"

#include <charconv>

namespace {
// The shortest fixed form that reads back as `v`: never an exponent, which
// a spreadsheet would take for text.
void nombre(std::string& t, double v)
{
    char tampon[400];
    t.append(tampon, std::to_chars(tampon, tampon + sizeof tampon, v, std::chars_format::fixed).ptr);
}
} // namespace

std::string tableauDecroissance(const std::vector<SerieExportee>& series, char separateur)
{
    std::string t;
    for (const char* titre : {"série", "intervalle", "début (s)", "durée (s)", "coups", "demi-vie (s)",
                              "activité initiale (1/s)", "bruit de fond (1/s)", "temps mort (µs)", "graine"}) {
        if (!t.empty())
            t += separateur;
        t += titre;
    }
    t += "\r\n";
    for (const SerieExportee& s : series) {
        const ReglagesDecroissance& r = s.reglages;
        long long k = 0;
        for (const TIntervalle& i : s.intervalles) {
            t += s.serie;
            for (double v : {double(++k), i.debut, r.intervalleS, double(i.coups)}) {
                t += separateur;
                nombre(t, v);
            }
            t += separateur;
            if (s.demiVieCachee)
                t += "inconnue";
            else
                nombre(t, r.demiVieS);
            for (double v : {r.activite, r.bruitDeFond, r.tempsMortUs, double(s.graine)}) {
                t += separateur;
                nombre(t, v);
            }
            t += "\r\n";
        }
    }
    return t;
}

std::string tableauAjustement(const TAjustement& a, char separateur)
{
    std::string t;
    for (const char* titre : {"demi-vie (s)", "u demi-vie (s)", "activité initiale (1/s)", "u activité initiale (1/s)",
                              "bruit de fond (1/s)", "u bruit de fond (1/s)", "khi2", "degrés de liberté",
                              "temps mort (µs)"}) {
        if (!t.empty())
            t += separateur;
        t += titre;
    }
    t += "\r\n";
    bool premier = true;
    for (double v : {a.demiVieS, a.uDemiVieS, a.activite, a.uActivite, a.bruitDeFond, a.uBruitDeFond, a.khi2,
                     double(a.degres), a.tempsMortUs}) {
        if (!premier)
            t += separateur;
        premier = false;
        nombre(t, v);
    }
    t += "\r\n";
    return t;
}
