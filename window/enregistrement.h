#pragma once

#include "exportation.h"
#include "reference.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;
class TComptages;

// The counts in files: saved to the CSV file the user names, copied to the
// clipboard, read back from the files of a class's groups, and the question
// on closing with counts never saved.
class TEnregistrement : public QObject {
    Q_OBJECT
public:
    using Quitter = ChoixQuitter;

    // `choisitFichier` answers where to save (empty: cancelled); empty
    // function: the system's dialog over `fenetre`. `demandeQuitter`
    // likewise stands in for the question box.
    TEnregistrement(TComptages& comptages, QWidget& fenetre, std::function<QString()> choisitFichier,
                    std::function<Quitter()> demandeQuitter, std::function<QStringList()> choisitFichiersOuverts,
                    QObject* parent = nullptr);

    // Saves the counts where the user says; false when cancelled. Throws
    // the writer's French error (nothing is left half-written).
    bool enregistre();
    void copie();
    // Fichier ▸ Ouvrir des comptages… (`remplace`) and Ajouter des
    // comptages…: the files the user picks, in the program's CSV form, each
    // count keeping its settings and source and taking the file's name as
    // its group. Every file is read before anything is added: a file that
    // is not one throws the reader's error (file, line, what is
    // wrong) and the histogram is left as it was. False when cancelled.
    bool ouvre(bool remplace);
    // Édition ▸ Coller des comptages: the clipboard's counts (as copied, or
    // a spreadsheet's rows under the header) added as Ajouter adds a file's,
    // their group "presse-papiers"; refused whole as a bad file is.
    void colle();
    // Closing: true when the window may go (nothing unsaved, saved, or the
    // user says to leave them); a failed save is reported through `erreur`
    // and keeps the window.
    bool peutFermer(const std::function<void(const QString&)>& erreur);
    // A file (or the clipboard) holding one column of counts only: asked,
    // once for all the files opened together, the settings they were made
    // with (none: cancelled, nothing read).
    void setDemandeReglages(std::function<std::optional<TReglage>(const QString& nom)> demande)
    {
        m_demandeReglages = std::move(demande);
    }

signals:
    // A passing message for the status bar.
    void message(const QString& texte, int ms);

private:
    Quitter demandeQuitter();

    TComptages& m_comptages;
    QWidget& m_fenetre;
    std::function<QString()> m_choisitFichier;
    std::function<Quitter()> m_demandeQuitter;
    std::function<QStringList()> m_choisitFichiersOuverts;
    std::function<std::optional<TReglage>(const QString&)> m_demandeReglages;
};
