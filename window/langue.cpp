#include "langue.h"

#include "nombres.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QString variable(const char* nom)
{
    const char* v = std::getenv(nom);
    return v ? QString::fromLocal8Bit(v) : QString();
}

bool anglais(const QString& locale)
{
    return locale == QLatin1String("en") || locale.startsWith(QLatin1String("en_")) ||
           locale.startsWith(QLatin1String("en."));
}

std::vector<std::unique_ptr<QTranslator>>& installes()
{
    static std::vector<std::unique_ptr<QTranslator>> t;
    return t;
}

Langue& derniere()
{
    static Langue l = Langue::Francais;
    return l;
}

} // namespace

Langue langueDuBureau()
{
    QString messages = variable("LC_ALL");
    if (messages.isEmpty())
        messages = variable("LC_MESSAGES");
    if (messages.isEmpty())
        messages = variable("LANG");
    // gettext ignores LANGUAGE under the C locale.
    if (messages.isEmpty() || messages == QLatin1String("C") || messages.startsWith(QLatin1String("C.")) ||
        messages == QLatin1String("POSIX"))
        return Langue::Francais;
    const QString premiere = variable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    return anglais(premiere.isEmpty() ? messages : premiere) ? Langue::Anglais : Langue::Francais;
}

Langue langueNommee(const QString& code, bool* connue)
{
    const bool en = code == QLatin1String("en");
    if (connue)
        *connue = en || code == QLatin1String("fr");
    return en ? Langue::Anglais : Langue::Francais;
}

QString codeLangue(Langue l)
{
    return l == Langue::Anglais ? QStringLiteral("en") : QStringLiteral("fr");
}

void installeLangue(Langue l)
{
    auto& t = installes();
    for (auto& traducteur : t)
        QCoreApplication::removeTranslator(traducteur.get());
    t.clear();
    const auto charge = [&t](const QString& nom, const QString& dossier) {
        auto traducteur = std::make_unique<QTranslator>();
        if (traducteur->load(nom, dossier) && QCoreApplication::installTranslator(traducteur.get()))
            t.push_back(std::move(traducteur));
    };
    // The program's own: French holds the plural forms of its sources.
    charge(l == Langue::Anglais ? QStringLiteral("radioactivite_en") : QStringLiteral("radioactivite_fr"),
           QStringLiteral(":/traductions"));
    if (l == Langue::Francais) {
        // Qt's dialogs and buttons in French; Qt 6.4's translation leaves
        // parts of the print dialog in English, compiled in beside ours.
        charge(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        charge(QStringLiteral("complement_qt_fr"), QStringLiteral(":/traductions"));
    }
    derniere() = l;
    TNombres::ecritEnAnglais(l == Langue::Anglais);
}

Langue langueInstallee()
{
    return derniere();
}
