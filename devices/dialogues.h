#pragma once

#include "exportation.h"
#include "reference.h"

#include <QFileDialog>

#include <optional>
#include <QPrintDialog>

// The system's standard dialogs, with what they let through stopped before
// it does harm. Both keep the dialog open on a refusal, with a box that says
// why, so that the user can name another file.

// Opening: only regular files (a FIFO would block the reading, a device
// would never end). Saving: the name exactly as typed; Qt reads the field as
// a list of "quoted" names with no escape, so that `essai"` would become the
// hidden ".csv": a name with a double quote is refused.
class TDialogueFichier : public QFileDialog {
    Q_OBJECT
public:
    using QFileDialog::QFileDialog;
    void accept() override;
};

// Printing to a file: Qt checks the file by opening it for appending, which
// blocks on a FIFO and, on a dangling link, replaces the link with a file.
// The output field is checked first by the writers' rule (exportation.h): a
// folder, FIFO or device refused; a link's target given to Qt's check in its
// place, so that the link stays and its target is written.
class TDialogueImpression : public QPrintDialog {
    Q_OBJECT
public:
    explicit TDialogueImpression(QPrinter* printer, QWidget* parent = nullptr);
    void accept() override;

private:
    void verifieSortie();
    QString m_lien; // the link typed, given back to the printer once accepted
};

// The services every window of the program uses alike.

// Where to save a CSV table: the system's dialog (TDialogueFichier), in the
// folder last saved to during this run, else the documents folder, else
// home, proposing `nomPropose` with ".csv" added to a name typed without
// it. Empty when cancelled. `nomObjet` names the dialog for tests.
QString choisitFichierCsv(QWidget* parent, const QString& titre, const QString& nomPropose, const QString& nomObjet);
// The files of counts to open or add, chosen in the system's dialog, which
// starts in the folder last used to save or open (of this run; at first
// the Documents folder). Empty when cancelled.
QStringList choisitFichiersCsv(QWidget* parent, const QString& titre, const QString& nomObjet);

// The settings a column of counts was made with, which its file does not
// say: asked once for `fichier`, `propose` (the window's) filled in. None
// when cancelled.
std::optional<TReglage> demandeReglages(QWidget* parent, const QString& fichier, const TReglage& propose);

// Quitting with work never saved: the question with the platform's
// standard buttons (Save, Discard, Cancel), Save the default.
ChoixQuitter demandeSiEnregistrer(QWidget* parent, const QString& question, const QString& detail,
                                  const QString& nomObjet);
