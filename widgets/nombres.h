#pragma once

#include <QString>

// One way to write a figure everywhere in the window but the specified
// labels: ASCII digits whatever the locale, the decimal separator of the
// activity text (the user's locale's unless one is given), and thousands
// grouped by a narrow no-break space, as French typography writes them
// ("101 000 comptages").
class TNombres {
public:
    // Empty: the user's locale's decimal separator.
    explicit TNombres(QString separateur = {});

    QString separateur() const { return m_separateur; }
    // Thousands grouped with a narrow no-break space, "%" after a no-break
    // space, as French writes them; in English (`ecritEnAnglais(true)`, set
    // with the program's language), a comma and "%" close up.
    static void ecritEnAnglais(bool anglais);
    QChar separateurMilliers() const;
    QString entier(qint64 v) const;
    QString decimal(double v, int decimales) const;
    // A share of 1 as a percentage, with a no-break space before the sign.
    QString pourcent(double part, int decimales = 1) const;
    // A relative uncertainty: to two significant figures, at least one
    // decimal (0,045 %, 4,5 %, 12,3 %), so that a small one is not "0,0 %".
    QString pourcentSignificatif(double part) const;

private:
    QString m_separateur;
};

inline constexpr char16_t kEspaceFine = u'\u202F';

// A text to be wrapped on screen, with French spacing made unbreakable: the
// space before : ; ? ! and inside « », so that no line starts with one of
// them, and the spaces around ±, so that no measurement is split. Texts
// without such spaces are returned as they are.
QString insecables(QString texte);
