#include "nombres.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

bool g_anglais = false;

// Groups the digits of `chiffres` (ASCII, no sign) in threes from the right,
// with `separateur`.
QString groupe(const QString& chiffres, QChar separateur)
{
    if (chiffres.size() <= 3)
        return chiffres;
    QString g;
    const qsizetype tete = chiffres.size() % 3;
    for (qsizetype i = 0; i < chiffres.size(); ++i) {
        if (i > 0 && (i - tete) % 3 == 0)
            g += separateur;
        g += chiffres[i];
    }
    return g;
}

} // namespace

QString insecables(QString texte)
{
    texte.replace(QStringLiteral(" :"), QStringLiteral("\u00A0:"));
    for (const char* signe : {";", "?", "!"})
        texte.replace(QLatin1Char(' ') + QLatin1String(signe), QChar(kEspaceFine) + QLatin1String(signe));
    // A measurement is not broken between its value and its uncertainty.
    texte.replace(QStringLiteral(" ± "), QStringLiteral("\u00A0±\u00A0"));
    texte.replace(QStringLiteral("« "), QStringLiteral("«\u00A0"));
    texte.replace(QStringLiteral(" »"), QStringLiteral("\u00A0»"));
    return texte;
}

void TNombres::ecritEnAnglais(bool anglais)
{
    g_anglais = anglais;
}

QChar TNombres::separateurMilliers() const
{
    // English groups with a comma, unless the comma is the decimal mark.
    return g_anglais && m_separateur != QLatin1String(",") ? QLatin1Char(',') : QChar(kEspaceFine);
}

TNombres::TNombres(QString separateur)
    : m_separateur(separateur.isEmpty() ? QLocale().decimalPoint() : std::move(separateur))
{
}

QString TNombres::entier(qint64 v) const
{
    const QString chiffres = QString::number(v < 0 ? -v : v);
    return (v < 0 ? QStringLiteral("−") : QString()) + groupe(chiffres, separateurMilliers());
}

QString TNombres::decimal(double v, int decimales) const
{
    if (!std::isfinite(v))
        return QStringLiteral("—");
    QString t = QString::number(std::fabs(v), 'f', decimales);
    const qsizetype point = t.indexOf(QLatin1Char('.'));
    const QString entiers = point < 0 ? t : t.left(point);
    QString r = groupe(entiers, separateurMilliers());
    if (point >= 0)
        r += m_separateur + t.mid(point + 1);
    // No "-0,00": a negative value that rounds to zero is zero.
    const bool zero = t.count(QLatin1Char('0')) + (point >= 0 ? 1 : 0) == t.size();
    return (v < 0 && !zero ? QStringLiteral("−") : QString()) + r;
}

QString TNombres::pourcent(double part, int decimales) const
{
    // French puts a no-break space before the sign, English none.
    return decimal(100 * part, decimales) + (g_anglais ? QStringLiteral("%") : QStringLiteral("\u00A0%"));
}

QString TNombres::pourcentSignificatif(double part) const
{
    const double p = 100 * std::fabs(part);
    if (!(p > 0) || !std::isfinite(p))
        return pourcent(part);
    int e = static_cast<int>(std::floor(std::log10(p)));
    // 0,0996 rounds to 0,10: its two figures start one place higher.
    if (std::round(p / std::pow(10.0, e - 1)) >= 100)
        ++e;
    return pourcent(part, std::clamp(1 - e, 1, 12));
}
