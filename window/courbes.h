#pragma once

#include <QObject>

class QAction;
class QTimer;
class TChart;
class TComptages;

// The laws ticked in Affichage, drawn over the bars for the histogram as it
// is: the normal law of the counts' mean and deviation, the Poisson law of
// their mean. They follow the counts (at most once per turn of the event
// loop, so that fast counts are not slowed) and vanish with them.
class TCourbes : public QObject {
    Q_OBJECT
public:
    TCourbes(const TComptages& comptages, TChart& chart, QAction* normale, QAction* poisson,
             QObject* parent = nullptr);

    // Brings the curves up to date now.
    void miseAJour();

private:
    const TComptages& m_comptages;
    TChart& m_chart;
    QAction* m_normale;
    QAction* m_poisson;
    QTimer* m_attente;
};
