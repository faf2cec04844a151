#pragma once

#include "figures.h"
#include "nombres.h"

#include <QDialog>

class QLabel;
class QTimer;
class TComptages;

// The statistics panel (Affichage ▸ Statistiques): beside the figures
// "Calcul" shows, what a lab guide asks students to read, for the histogram
// as it is. While shown it follows the counts (a class watches the figures
// settle during "Auto"), brought up to date at most once per turn of the
// event loop so that fast counts are not slowed.
class TPanneauStatistiques : public QDialog {
    Q_OBJECT
public:
    TPanneauStatistiques(const TComptages& comptages, TNombres nombres, QWidget* parent = nullptr);

    QString texte() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void miseAJour();

    const TComptages& m_comptages;
    TNombres m_nombres;
    QLabel* m_texte = nullptr;
    QTimer* m_attente = nullptr;
};

// The panel's text as plain lines, one figure a line (also what a screen
// reader reads); for no counts, says so.
QString texteStatistiques(const TFigures& f, const TNombres& nombres);
