#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TComptages;

// Export of the counts: the CSV file the user names, the clipboard, and the
// question on closing with counts never saved.
class TEnregistrement : public QObject {
    Q_OBJECT
public:
    enum class Quitter { Enregistrer, SansEnregistrer, Annuler };

    // `choisitFichier` answers where to save (empty: cancelled); empty
    // function: the system's dialog over `fenetre`. `demandeQuitter`
    // likewise stands in for the question box.
    TEnregistrement(TComptages& comptages, QWidget& fenetre, std::function<QString()> choisitFichier,
                    std::function<Quitter()> demandeQuitter, QObject* parent = nullptr);

    // Saves the counts where the user says; false when cancelled. Throws
    // the writer's French error (nothing is left half-written).
    bool enregistre();
    void copie();
    // Closing: true when the window may go (nothing unsaved, saved, or the
    // user says to leave them); a failed save is reported through `erreur`
    // and keeps the window.
    bool peutFermer(const std::function<void(const QString&)>& erreur);

signals:
    // A passing message for the status bar.
    void message(const QString& texte, int ms);

private:
    Quitter demandeQuitter();

    TComptages& m_comptages;
    QWidget& m_fenetre;
    std::function<QString()> m_choisitFichier;
    std::function<Quitter()> m_demandeQuitter;
};
