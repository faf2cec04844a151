#include "panneau.h"

#include "lois.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace {

QString nombre(double v, int decimales = 2)
{
    return QLocale().toString(v, 'f', decimales);
}

QString pourcent(double part)
{
    return QLocale().toString(100 * part, 'f', 1) + QStringLiteral(" %");
}

} // namespace

QString texteStatistiques(const Histogramme& histo, const TStatistiques& s)
{
    const std::int64_t n = std::accumulate(histo.begin(), histo.end(), std::int64_t{0});
    if (n == 0)
        return QStringLiteral("Aucun comptage : faire des comptages, puis « Calcul ».");
    int min = -1, max = 0;
    for (int k = 0; k < kCellules; ++k)
        if (histo[static_cast<std::size_t>(k)] > 0) {
            if (min < 0)
                min = k;
            max = k;
        }
    const double m = s.moyenne;
    const double sigma = s.ecarttype;
    const double racine = std::sqrt(m);
    const double erreur = sigma / std::sqrt(static_cast<double>(n));
    QStringList l;
    l << QStringLiteral("Nombre de comptages N : %1").arg(n);
    l << QStringLiteral("Moyenne : %1").arg(nombre(m));
    l << QStringLiteral("Écart type σ : %1").arg(nombre(sigma));
    l << QStringLiteral("Racine de la moyenne √moyenne : %1").arg(nombre(racine));
    l << QStringLiteral("σ / √moyenne : %1 (1 pour une source réelle)").arg(m > 0 ? nombre(sigma / racine) : QStringLiteral("—"));
    l << QStringLiteral("Écart moyen : %1").arg(nombre(s.ecartmoyen));
    l << QStringLiteral("Incertitude-type sur la moyenne σ/√N : %1").arg(nombre(erreur, 3));
    l << QStringLiteral("Incertitude relative : %1").arg(m > 0 ? pourcent(erreur / m) : QStringLiteral("—"));
    l << QStringLiteral("Comptages à ±σ de la moyenne : %1 (loi normale %2, loi de Poisson %3)")
             .arg(pourcent(partObservee(histo, m, sigma)), pourcent(partNormale(1)),
                  pourcent(partPoisson(m, m, sigma)));
    l << QStringLiteral("Comptages à ±2σ de la moyenne : %1 (loi normale %2, loi de Poisson %3)")
             .arg(pourcent(partObservee(histo, m, 2 * sigma)), pourcent(partNormale(2)),
                  pourcent(partPoisson(m, m, 2 * sigma)));
    l << QStringLiteral("Minimum : %1 ; maximum : %2").arg(min).arg(max);
    const TestKhi2 t = khi2Poisson(histo, m);
    if (!t.applicable) {
        l << QStringLiteral("Test du χ² contre une loi de Poisson : pas assez de comptages pour conclure.");
    } else {
        l << QStringLiteral("Test du χ² contre une loi de Poisson : χ² = %1, %2 degrés de liberté (%3 classes), p = %4")
                 .arg(nombre(t.statistique))
                 .arg(t.degres)
                 .arg(t.classes)
                 .arg(t.p < 0.001 ? QStringLiteral("< ") + nombre(0.001, 3) : nombre(t.p, 3));
        l << (t.p >= 0.05 ? QStringLiteral("Les comptages sont compatibles avec une loi de Poisson (seuil de 5 %).")
                          : QStringLiteral("Les comptages s'écartent d'une loi de Poisson (seuil de 5 %)."));
    }
    return l.join(QLatin1Char('\n'));
}

TPanneauStatistiques::TPanneauStatistiques(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("statistiques"));
    setWindowTitle(QStringLiteral("Statistiques des comptages"));
    m_texte = new QLabel(this);
    m_texte->setObjectName(QStringLiteral("texteStatistiques"));
    m_texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(m_texte);
    l->addWidget(boutons);
    vide();
}

void TPanneauStatistiques::montre(const Histogramme& histo, const TStatistiques& s)
{
    m_texte->setText(texteStatistiques(histo, s));
    adjustSize();
}

void TPanneauStatistiques::vide()
{
    m_texte->setText(QStringLiteral("Faire des comptages, puis « Calcul » : les figures s'affichent ici."));
    adjustSize();
}

QString TPanneauStatistiques::texte() const
{
    return m_texte->text();
}
