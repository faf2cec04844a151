#include "convergence.h"

#include "secondaire.h"

#include "comptages.h"
#include "trace.h"

#include <QDialogButtonBox>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <cmath>

std::vector<std::size_t> pointsDessines(std::size_t n)
{
    constexpr std::size_t kPoints = 2000;
    std::vector<std::size_t> k;
    if (n <= kPoints) {
        for (std::size_t i = 0; i < n; ++i)
            k.push_back(i);
        return k;
    }
    const double pas = std::log(double(n)) / (kPoints - 1);
    for (std::size_t i = 0; i < kPoints; ++i) {
        const auto j = static_cast<std::size_t>(std::llround(std::exp(pas * double(i)))) - 1;
        if (k.empty() || j > k.back())
            k.push_back(std::min(j, n - 1));
    }
    if (k.back() != n - 1)
        k.push_back(n - 1);
    return k;
}

TConvergence::TConvergence(const TComptages& comptages, TNombres nombres, QWidget* parent)
    : QDialog(parent), m_comptages(comptages), m_nombres(std::move(nombres))
{
    setObjectName(QStringLiteral("convergence"));
    fermeAuClavier(*this);
    setWindowTitle(tr("Convergence des comptages"));
    m_moyenne = new TTraceWidget(m_nombres, this);
    m_moyenne->setObjectName(QStringLiteral("traceMoyenne"));
    m_ecartType = new TTraceWidget(m_nombres, this);
    m_ecartType->setObjectName(QStringLiteral("traceEcartType"));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_moyenne, 3);
    l->addWidget(m_ecartType, 2);
    l->addWidget(boutons);
    resize(720, 620);
    m_attente = suitLesComptages(comptages, *this, 100, [this] { miseAJour(); });
    miseAJour();
}

void TConvergence::showEvent(QShowEvent* e)
{
    miseAJour();
    QDialog::showEvent(e);
}

void TConvergence::miseAJour()
{
    m_attente->stop();
    const auto& mesures = m_comptages.compteur().mesures();
    const std::vector<TPointConvergence> c = convergence(mesures);
    using G = TTrace::Serie::Genre;
    TTrace::Serie bande{tr("moyenne ± u"), QColor(30, 90, 200), G::Bande, {}, {}};
    TTrace::Serie moyenne{tr("moyenne courante"), QColor(30, 90, 200), G::Ligne, {}, {}};
    TTrace::Serie s{tr("écart type expérimental s"), QColor(200, 90, 20), G::Ligne, {}, {}};
    for (std::size_t k : pointsDessines(c.size())) {
        const TPointConvergence& p = c[k];
        moyenne.points.emplace_back(double(p.n), p.moyenne);
        if (p.n >= 2) {
            bande.points.emplace_back(double(p.n), p.moyenne);
            bande.demiHauteurs.push_back(p.u);
            s.points.emplace_back(double(p.n), p.s);
        }
    }
    TTrace haut;
    haut.titre = tr("Moyenne des %1 premiers comptages").arg(QStringLiteral("N"));
    haut.titreX = tr("nombre de comptages N (échelle logarithmique)");
    haut.titreY = tr("désintégrations par comptage");
    haut.logX = true;
    haut.series = {bande, moyenne};
    if (const auto reference = m_comptages.reference(); reference && !c.empty()) {
        haut.series.push_back({tr("valeur de référence"), QColor(20, 140, 60), G::Tirets,
                               {QPointF(1, reference->moyenne), QPointF(double(c.back().n), reference->moyenne)},
                               {}});
        haut.notes.push_back(tr("m_ref = %1").arg(m_nombres.decimal(reference->moyenne, 3)));
    }
    if (!c.empty() && c.back().n >= 2)
        haut.notes.push_back(tr("N = %1 : m = %2, u = %3")
                          .arg(m_nombres.entier(c.back().n), m_nombres.decimal(c.back().moyenne, 3),
                               m_nombres.decimal(c.back().u, 3)));
    // Where each group's counts begin, when they come from several files:
    // the running mean's jumps read against them.
    const auto& noms = m_comptages.groupes();
    std::vector<TTrace::Repere> reperes;
    QStringList debuts;
    for (std::size_t i = 0; i < noms.size() && i < c.size(); ++i)
        if (i == 0 ? std::adjacent_find(noms.begin(), noms.end(), std::not_equal_to<>()) != noms.end()
                   : noms[i] != noms[i - 1]) {
            const QString nom = noms[i].empty() ? tr("(sans nom)") : QString::fromStdString(noms[i]);
            reperes.push_back({double(i + 1), nom});
            debuts << tr("%1 à N = %2").arg(nom, m_nombres.entier(std::int64_t(i + 1)));
        }
    haut.reperes = reperes;
    if (!debuts.isEmpty())
        haut.description = tr("Début des groupes : %1.").arg(debuts.join(QStringLiteral(", ")));
    m_moyenne->setTrace(std::move(haut));
    TTrace bas;
    bas.titre = tr("Écart type expérimental s des N premiers comptages");
    bas.titreX = tr("nombre de comptages N (échelle logarithmique)");
    bas.titreY = tr("s");
    bas.logX = true;
    bas.series = {s};
    bas.reperes = reperes;
    if (!c.empty() && c.back().n >= 2)
        bas.notes.push_back(tr("N = %1 : s = %2").arg(m_nombres.entier(c.back().n), m_nombres.decimal(c.back().s, 3)));
    if (c.size() >= 2) {
        // Where s started and how far it strayed: what the curve shows.
        double sMin = c[1].s, sMax = c[1].s;
        for (std::size_t k = 1; k < c.size(); ++k) {
            sMin = std::min(sMin, c[k].s);
            sMax = std::max(sMax, c[k].s);
        }
        bas.description = tr("De N = 2 à N = %1, s va de %2 à %3.")
                              .arg(m_nombres.entier(c.back().n), m_nombres.decimal(sMin, 3), m_nombres.decimal(sMax, 3));
    }
    m_ecartType->setTrace(std::move(bas));
}
