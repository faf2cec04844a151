#include "ecran.h"

#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

QtMessageHandler g_precedent = nullptr;

struct Message {
    QtMsgType type;
    QByteArray categorie;
    QString texte;
};
QList<Message> g_retenus;

void gestionnaire(QtMsgType type, const QMessageLogContext& contexte, const QString& texte)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", kMessageSansEcran);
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

GardeEcran::GardeEcran()
{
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
