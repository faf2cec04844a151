#include "lienweb.h"

#include <QDesktopServices>
#include <QUrl>

// With the scheme that may be added, the address holds at most 255 characters.
static_assert(sizeof(RADIO_ADRESSE_WEB) - 1 + 7 <= 255, "RADIO_ADRESSE_WEB is too long");

QString adresseWebProgramme()
{
    return QStringLiteral(RADIO_ADRESSE_WEB);
}

QString adresseWebAnglaise()
{
    return QStringLiteral(RADIO_ADRESSE_WEB_EN);
}

QString adresseWeb(const QString& adresse)
{
    QString basse = adresse;
    for (QChar& c : basse)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    if (basse.contains(QLatin1String("http://")))
        return adresse;
    return QStringLiteral("http://") + adresse;
}

void tamlixclick()
{
    // Handed to the desktop's URL handler, never to a shell.
    QDesktopServices::openUrl(QUrl(adresseWeb(adresseWebProgramme()), QUrl::TolerantMode));
}
