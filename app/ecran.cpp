#include "ecran.h"

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

QtMessageHandler g_precedent = nullptr;
Langue g_langue = Langue::Francais;

struct Message {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};
QList<Message> g_retenus;

void gestionnaire(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type == QtFatalMsg) {
        // A platform that does not exist says so before the failure; Qt's
        // last words list those that do.
        static const QRegularExpression introuvable(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
        static const QRegularExpression liste(QStringLiteral("Available platform plugins are: ([^\n]*?)\\.?\\s*$"));
        std::string plateforme, installees;
        for (const Message& m : g_retenus)
            if (const auto r = introuvable.match(m.texte); r.hasMatch())
                plateforme = r.captured(1).toStdString();
        if (const auto r = liste.match(texte); r.hasMatch())
            installees = r.captured(1).toStdString();
        std::fprintf(stderr, "%s\n", messageSansEcran(g_langue, plateforme, installees).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    // The platform plugin's own complaints are held back: they precede the
    // failure and would only repeat it in English.
    if (contexte.category && std::strncmp(contexte.category, "qt.qpa.", 7) == 0) {
        g_retenus.append({type, contexte.category, texte});
        return;
    }
    g_precedent(type, contexte, texte);
}

} // namespace

std::string messageSansEcran(Langue langue, const std::string& plateforme, const std::string& installees)
{
    const bool fr = langue == Langue::Francais;
    if (plateforme.empty())
        return fr ? "radioactivite : aucun écran trouvé ; ce programme s'affiche dans une fenêtre et a besoin d'un bureau graphique."
                  : "radioactivite: no display found; this program shows a window and needs a graphical desktop.";
    std::string m = fr ? "radioactivite : la plateforme graphique « " + plateforme +
                             " » demandée par QT_QPA_PLATFORM n'existe pas"
                       : "radioactivite: the graphical platform \u201c" + plateforme +
                             "\u201d asked for by QT_QPA_PLATFORM does not exist";
    if (!installees.empty())
        m += (fr ? " ; les plateformes installées sont : " : "; the platforms installed are: ") + installees;
    return m + ".";
}

GardeEcran::GardeEcran(Langue langue)
{
    g_langue = langue;
    g_precedent = qInstallMessageHandler(gestionnaire);
}

GardeEcran::~GardeEcran()
{
    qInstallMessageHandler(g_precedent);
    // The start went well: what was held back was only a warning.
    for (const Message& m : std::exchange(g_retenus, {})) {
        const QMessageLogContext contexte(nullptr, 0, nullptr, m.categorie.constData());
        g_precedent(m.type, contexte, m.texte);
    }
}
