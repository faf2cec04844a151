#pragma once

#include <QApplication>

// The program's title: the caption of every message box and the desktop
// entry's name. Not set as Qt's display name, which would be appended to the
// window's own title on Linux.
inline const QString kTitreApplication = QStringLiteral("Radioactivité");

// What the window and the command line share: the program's name and
// version, and the language of its texts and Qt's (the one kept in the
// settings, else the desktop's).
void prepareProgramme(QCoreApplication& app);

// The application object: reports in the error box any error that an event
// handler lets through, then carries on.
class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

// The error box's text: the message, with a full stop appended when its last
// character sorts after the full stop.
QString texteErreur(const QString& message);

// Shows the error box (error icon, OK only, the application title as
// caption). Errors raised while a box is open are shown one after another
// once it closes, never stacked on it; repeats are merged.
void montreErreur(const QString& message);
