#pragma once

#include "compteur.h"
#include "statistiques.h"

#include <QDialog>

class QLabel;

// The statistics panel (Affichage ▸ Statistiques): beside the figures
// "Calcul" shows, what a lab guide asks students to read: N, sigma against
// the square root of the mean, the standard error and relative uncertainty,
// the shares within one and two deviations beside the laws', the extremes,
// and a chi-squared test against Poisson with its verdict. In French, with
// the user's decimal separator.
class TPanneauStatistiques : public QDialog {
    Q_OBJECT
public:
    explicit TPanneauStatistiques(QWidget* parent = nullptr);

    // The figures for these counts; without counts, what to do.
    void montre(const Histogramme& histo, const TStatistiques& s);
    void vide();
    QString texte() const;

private:
    QLabel* m_texte = nullptr;
};

// The panel's text as plain lines, one figure a line (also what a screen
// reader reads).
QString texteStatistiques(const Histogramme& histo, const TStatistiques& s);
