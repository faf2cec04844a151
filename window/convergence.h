#pragma once

#include "nombres.h"
#include "resultat.h"

#include <QDialog>

#include <functional>
#include <optional>

class QTimer;
class TComptages;
class TTraceWidget;

// Affichage ▸ Convergence: the running mean of the counts with its ±u band
// and the experimental deviation s against the number of counts (log scale),
// the simulated source's value drawn when every count shares one setting
// and one click state. It
// follows the counts while shown, during "Auto" and fast counts too, at most
// ten times a second.
class TConvergence : public QDialog {
    Q_OBJECT
public:
    TConvergence(const TComptages& comptages, TNombres nombres, QWidget* parent = nullptr);

    const TTraceWidget& moyenne() const noexcept { return *m_moyenne; }
    const TTraceWidget& ecartType() const noexcept { return *m_ecartType; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void miseAJour();

    const TComptages& m_comptages;
    TNombres m_nombres;
    TTraceWidget* m_moyenne = nullptr;
    TTraceWidget* m_ecartType = nullptr;
    QTimer* m_attente = nullptr;
};

// The points drawn of `n` running figures: all of them up to 2000, beyond
// that spread evenly on the logarithmic axis, the last one always kept.
std::vector<std::size_t> pointsDessines(std::size_t n);
