#pragma once

#include "comptages.h"
#include "figures.h"
#include "groupes.h"
#include "nombres.h"
#include "resultat.h"

#include <QDialog>

#include <functional>
#include <optional>

class QLabel;
class QTimer;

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
    // Lines wrapped to `largeur` pixels of text (0: one figure a line,
    // unwrapped), for a narrow place beside the histogram.
    void setLargeurTexte(int largeur);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void miseAJour();

    const TComptages& m_comptages;
    TNombres m_nombres;
    QLabel* m_texte = nullptr;
    QWidget* m_defile = nullptr; // where the text scrolls on a short screen
    QString m_brut; // the text as written, before its spaces are made unbreakable
    QTimer* m_attente = nullptr;
};

// The panel's text as plain lines, one figure a line (also what a screen
// reader reads); for no counts, says so.
QString texteStatistiques(const TFigures& f, const TNombres& nombres);

// The "Résultat" section, as the programme writes a measurement: m = x̄ ± u
// with u rounded to one or two significant figures, the activity, the
// relative uncertainty, which settings the counts mix, and, for counts of
// one setting and one click state (`clic`: none when they mix), the
// simulated source's exact value with the normalised gap.
// The groups compared (counts from more than one file): one line a group,
// with N, x̄, s, m ± u and its gap z, those far out said in words, the groups
// made at another setting apart, the pooled line, then the chi-squared of the
// groups' means. Empty for counts of one group.
QString texteGroupes(const TGroupes& g, const TNombres& nombres);

QString texteResultat(const TResultat& r, const std::optional<TReference>& reference,
                      std::optional<TComptages::Clic> clic, const TNombres& nombres);
