#include "application.h"

#include "dessins.h"
#include "environnementreel.h"
#include "langue.h"

#include <QIcon>
#include <QMessageBox>
#include <QStringList>

#include <exception>

void prepareProgramme(QCoreApplication& app)
{
    app.setApplicationName(QStringLiteral("radioactivite"));
    app.setApplicationVersion(QStringLiteral(RADIO_VERSION));
    // The program's texts and Qt's own (printing, the error box, the command
    // line's errors) in the language kept, else the desktop's.
    installeLangue(langueRetenue());
}

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    prepareProgramme(*this);
    setDesktopFileName(QStringLiteral(RADIO_ID));
    setWindowIcon(iconeProgramme());
}

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        montreErreur(QString::fromUtf8(e.what()));
    } catch (...) {
        montreErreur(QCoreApplication::translate("TApplication", "Erreur inconnue"));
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
    // Other timers keep running while the box is open (the one whose tick
    // raised the error waits for the box, then ticks once late): an error
    // raised meanwhile waits for this box to close instead of piling another
    // one on it.
    // Every distinct error is shown in turn; a repeat of one already shown
    // or waiting adds nothing.
    static bool ouverte = false;
    static QString affichee;
    static QStringList enAttente;
    if (ouverte) {
        if (message != affichee && !enAttente.contains(message))
            enAttente << message;
        return;
    }
    ouverte = true;
    affichee = message;
    for (;;) {
        QMessageBox box(QMessageBox::Critical, kTitreApplication, texteErreur(affichee), QMessageBox::Ok,
                        QApplication::activeWindow());
        box.setObjectName(QStringLiteral("erreur"));
        box.exec();
        if (enAttente.isEmpty())
            break;
        affichee = enAttente.takeFirst();
    }
    affichee.clear();
    ouverte = false;
}
