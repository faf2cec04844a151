#include "courbes.h"

#include "chart.h"
#include "comptages.h"
#include "figures.h"
#include "lois.h"
#include "nombres.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

TCourbes::TCourbes(const TComptages& comptages, TChart& chart, QAction* normale, QAction* poisson, QObject* parent)
    : QObject(parent), m_comptages(comptages), m_chart(chart), m_normale(normale), m_poisson(poisson),
      m_attente(new QTimer(this))
{
    m_attente->setSingleShot(true);
    m_attente->setInterval(0);
    connect(m_attente, &QTimer::timeout, this, &TCourbes::miseAJour);
    const auto prevoit = [this] {
        if ((m_normale->isChecked() || m_poisson->isChecked()) && !m_attente->isActive())
            m_attente->start();
    };
    connect(&comptages, &TComptages::histogrammeChange, this, prevoit);
    for (QAction* a : {normale, poisson})
        connect(a, &QAction::toggled, this, &TCourbes::miseAJour);
}

void TCourbes::miseAJour()
{
    m_attente->stop();
    std::vector<TChart::Courbe> courbes;
    const bool normale = m_normale->isChecked(), poisson = m_poisson->isChecked();
    if (normale || poisson) {
        const TFigures f = momentsComptages(m_comptages.histo());
        // Over the bars and a little past them, where the laws still expect counts.
        const int kmax = f.maximum + 1;
        if (f.n > 0 && normale) {
            TChart::Courbe c{tr("Loi normale"), kCouleurNormale, attendusNormale(f.moyenne, f.sigma, f.n, kmax), {}, {}};
            // Fine enough to be smooth at any width: a point every pixel or so
            // on a 750-pixel chart.
            constexpr int kPoints = 600;
            if (!c.attendus.empty())
                for (int i = 0; i <= kPoints; ++i) {
                    const double x = double(kmax) * i / kPoints;
                    c.ligne.emplace_back(x, attenduNormale(f.moyenne, f.sigma, f.n, x));
                }
            courbes.push_back(std::move(c));
        }
        if (f.n > 0 && poisson)
            courbes.push_back({tr("Loi de Poisson"), kCouleurPoisson, attendusPoisson(f.moyenne, f.n, kmax), {}, {}});
        // What a screen reader hears of each: the law, its figures, where it
        // expects the most counts.
        const TNombres x;
        for (TChart::Courbe& c : courbes) {
            const auto pic = std::max_element(c.attendus.begin(), c.attendus.end());
            if (pic == c.attendus.end())
                continue;
            const QString sommet = x.entier(pic - c.attendus.begin());
            c.description = c.ligne.empty()
                                ? tr("Loi de Poisson tracée, de moyenne %1 : au plus %2 comptages attendus, à %3.")
                                      .arg(x.decimal(f.moyenne, 2), x.decimal(*pic, 1), sommet)
                                : tr("Loi normale tracée, de moyenne %1 et d'écart type %2 : au plus %3 comptages attendus, à %4.")
                                      .arg(x.decimal(f.moyenne, 2), x.decimal(f.sigma, 2), x.decimal(*pic, 1), sommet);
        }
    }
    m_chart.setCourbes(std::move(courbes));
}
