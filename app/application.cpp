#include "application.h"

#include "dessins.h"

#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("radioactivite"));
    setApplicationVersion(QStringLiteral(RADIO_VERSION));
    setDesktopFileName(QStringLiteral("radioactivite"));
    setWindowIcon(iconeProgramme());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        montreErreur(QString::fromUtf8(e.what()));
    } catch (...) {
        montreErreur(QStringLiteral("Erreur inconnue"));
    }
    return false;
}

QString texteErreur(const QString& message)
{
    // Everything past '.' in the character set: '/', digits, letters and
    // every non-ASCII character.
    if (!message.isEmpty() && message.back().unicode() > u'.')
        return message + QLatin1Char('.');
    return message;
}

void montreErreur(const QString& message)
{
    static bool ouverte = false;
    if (ouverte) {
        std::fprintf(stderr, "radioactivite: %s\n", qPrintable(texteErreur(message)));
        return;
    }
    ouverte = true;
    QMessageBox box(QMessageBox::Critical, kTitreApplication, texteErreur(message), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setObjectName(QStringLiteral("erreur"));
    box.exec();
    ouverte = false;
}
