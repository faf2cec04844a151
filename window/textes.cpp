#include "textes.h"

#include "ajustement.h"
#include "nombres.h"

#include <QCoreApplication>

#include <string>
#include <string_view>

namespace {
// The tables' texts, listed for the translation tools, which cannot read
// the core's constexpr tables. A test checks that each has its translation.
[[maybe_unused]] constexpr const char* kTextesSources[] = {
    QT_TRANSLATE_NOOP("Sources", "Intervalles gaussiens (réglage d'origine)"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles gaussiens"),
    QT_TRANSLATE_NOOP("Sources", "intervalles gaussiens, réglage d'origine, par défaut"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles exponentiels (comme une vraie source)"),
    QT_TRANSLATE_NOOP("Sources", "Intervalles exponentiels"),
    QT_TRANSLATE_NOOP("Sources", "intervalles exponentiels, comme une vraie source"),
    // The decay laboratory's presets.
    QT_TRANSLATE_NOOP("Sources", "Protactinium 234m"),
    QT_TRANSLATE_NOOP("Sources", "Baryum 137m"),
    QT_TRANSLATE_NOOP("Sources", "Radon 220 (thoron)"),
    QT_TRANSLATE_NOOP("Sources", "Iode 128"),
};
// The decay laboratory's messages from the core: its settings out of range
// and the series its fit cannot take (counter/decroissance.h, ajustement.h),
// in their order there.
[[maybe_unused]] constexpr const char* kTextesDecroissance[] = {
    QT_TRANSLATE_NOOP("Decroissance", "L'intervalle de comptage doit être compris entre 1 et 60 s."),
    QT_TRANSLATE_NOOP("Decroissance", "La demi-vie doit être comprise entre 1 s et 24 h."),
    QT_TRANSLATE_NOOP("Decroissance", "Le bruit de fond doit être compris entre 0 et 10 coups par seconde."),
    QT_TRANSLATE_NOOP("Decroissance", "Le nombre d'intervalles doit être compris entre 1 et 1000."),
    QT_TRANSLATE_NOOP("Decroissance", "Le temps mort doit être compris entre 0 et 500 µs."),
    QT_TRANSLATE_NOOP("Decroissance", "Le taux de comptage initial doit être 0 (source retirée) ou compris entre 1 et 2000 coups par seconde."),
    QT_TRANSLATE_NOOP("Decroissance", "Il faut au moins 3 intervalles de comptage pour ajuster la décroissance."),
    QT_TRANSLATE_NOOP("Decroissance", "Aucun coup n'a été compté : la décroissance ne peut pas être ajustée."),
    QT_TRANSLATE_NOOP("Decroissance", "Les comptages ne dépassent pas le bruit de fond : la décroissance ne peut pas être ajustée."),
    QT_TRANSLATE_NOOP("Decroissance", "Les comptages ne décroissent pas assez pendant la série : la demi-vie ne peut pas être ajustée."),
    QT_TRANSLATE_NOOP("Decroissance", "La source décroît presque entièrement pendant le premier intervalle : la demi-vie ne peut pas être ajustée."),
    QT_TRANSLATE_NOOP("Decroissance", "Un comptage négatif ne peut pas être ajusté."),
    QT_TRANSLATE_NOOP("Decroissance", "Le bruit de fond doit être positif ou nul, et mesuré pendant une durée positive."),
};
// The parts of the reader's sentences (counter/lecture.h, kModelesLecture).
[[maybe_unused]] constexpr const char* kTextesLecture[] = {
    QT_TRANSLATE_NOOP("Lecture", "%1\u00A0: %2."),
    QT_TRANSLATE_NOOP("Lecture", "%1, ligne %2\u00A0: %3."),
    QT_TRANSLATE_NOOP("Lecture", "«\u00A0%1\u00A0»"),
    QT_TRANSLATE_NOOP("Lecture", " et "),
    QT_TRANSLATE_NOOP("Lecture", "le fichier dépasse %1\u00A0Mio, ce n'est pas un fichier de comptages"),
    QT_TRANSLATE_NOOP("Lecture", "le fichier est vide"),
    QT_TRANSLATE_NOOP("Lecture", "ce n'est pas un fichier texte"),
    QT_TRANSLATE_NOOP("Lecture", "le texte n'est pas codé en UTF-8 (un tableur peut l'enregistrer ainsi)"),
    QT_TRANSLATE_NOOP("Lecture", "le texte est codé en UTF-16, et non en UTF-8 (un tableur peut l'enregistrer en UTF-8)"),
    QT_TRANSLATE_NOOP("Lecture", "ce n'est pas un fichier de comptages (la première ligne doit être %1)"),
    QT_TRANSLATE_NOOP("Lecture", "les guillemets de la ligne sont mal placés"),
    QT_TRANSLATE_NOOP("Lecture", "la ligne a %1 cellule au lieu de %2"),
    QT_TRANSLATE_NOOP("Lecture", "la ligne a %1 cellules au lieu de %2"),
    QT_TRANSLATE_NOOP("Lecture", "c'est plus de %1 comptages en tout, le programme n'en garde pas davantage"),
    QT_TRANSLATE_NOOP("Lecture", "le numéro %1 n'est pas un nombre entier strictement positif"),
    QT_TRANSLATE_NOOP("Lecture", "le nombre de désintégrations %1 n'est pas un nombre entier positif ou nul"),
    QT_TRANSLATE_NOOP("Lecture", "la durée %1 n'est pas un nombre entier de secondes de 1 à 10"),
    QT_TRANSLATE_NOOP("Lecture", "le coefficient %1 n'est pas un nombre entier de millisecondes de 10 à %2"),
    QT_TRANSLATE_NOOP("Lecture", "le nombre de désintégrations %1 dépasse les %2 possibles en %3\u00A0s"),
    QT_TRANSLATE_NOOP("Lecture", "la source %1 est inconnue (les sources sont %2)"),
    QT_TRANSLATE_NOOP("Lecture", "le son %1 doit être %2, %3 ou une cellule vide (on ne sait pas)"),
    QT_TRANSLATE_NOOP("Lecture", "le fichier ne contient aucun comptage"),
    QT_TRANSLATE_NOOP("Lecture", "le texte dépasse %1\u00A0Mio, ce ne sont pas des comptages"),
    QT_TRANSLATE_NOOP("Lecture", "il est vide"),
    QT_TRANSLATE_NOOP("Lecture", "ce n'est pas du texte"),
    QT_TRANSLATE_NOOP("Lecture", "ce ne sont pas des comptages (la première ligne doit porter les titres %1, séparés par des tabulations ou des points-virgules)"),
    QT_TRANSLATE_NOOP("Lecture", "il ne contient aucun comptage"),
    QT_TRANSLATE_NOOP("Lecture", "le comptage %1 est un nombre décimal (la virgule est la marque décimale), et un comptage est un nombre entier de "
                                 "désintégrations"),
    QT_TRANSLATE_NOOP("Lecture", "le comptage %1 n'est pas un nombre entier de désintégrations"),
};

// Each list is the core's, entry for entry: one character apart, a text
// would never find its translation.
constexpr bool memesMessages()
{
    constexpr std::size_t n = std::size(kMessagesReglages);
    if (std::size(kTextesDecroissance) != n + std::size(kMessagesAjustement))
        return false;
    for (std::size_t i = 0; i < std::size(kTextesDecroissance); ++i)
        if (std::string_view(kTextesDecroissance[i]) !=
            std::string_view(i < n ? kMessagesReglages[i] : kMessagesAjustement[i - n]))
            return false;
    return true;
}
static_assert(memesMessages());

constexpr bool memesModeles()
{
    if (std::size(kTextesLecture) != std::size(kModelesLecture))
        return false;
    for (std::size_t i = 0; i < std::size(kModelesLecture); ++i)
        if (std::string_view(kTextesLecture[i]) != std::string_view(kModelesLecture[i]))
            return false;
    return true;
}
static_assert(memesModeles());
} // namespace

QString texteSource(std::string_view source)
{
    return QCoreApplication::translate("Sources", std::string(source).c_str());
}

QString texteLecture(const ErreurLecture& e)
{
    QString t = QString::fromStdString(
        e.texte([](const char* modele) { return QCoreApplication::translate("Lecture", modele).toStdString(); }));
    // The core groups thousands the French way; the window's own way here.
    return t.replace(QChar(kEspaceFine), TNombres().separateurMilliers());
}
