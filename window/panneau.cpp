#include "panneau.h"

#include "secondaire.h"

#include "comptages.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>

QString texteStatistiques(const TFigures& f, const TNombres& x)
{
    if (f.n == 0)
        return QCoreApplication::translate("TPanneauStatistiques", "Aucun comptage dans l'histogramme : les figures s'afficheront ici dès le premier.");
    const double m = f.moyenne;
    const double racine = std::sqrt(m);
    const auto classes = [&x](const PartClasses& c) {
        return c.haut == c.bas ? QCoreApplication::translate("TPanneauStatistiques", "la valeur %1").arg(x.entier(c.bas))
                               : QCoreApplication::translate("TPanneauStatistiques", "de %1 à %2").arg(x.entier(c.bas), x.entier(c.haut));
    };
    const auto part = [&](const PartClasses& c) {
        return QCoreApplication::translate("TPanneauStatistiques", "%1 (loi normale %2, loi de Poisson %3)")
            .arg(x.pourcent(c.observee), x.pourcent(c.normale), x.pourcent(c.poisson));
    };
    QStringList l;
    l << QCoreApplication::translate("TPanneauStatistiques", "Nombre de comptages N : %1").arg(x.entier(f.n));
    l << QCoreApplication::translate("TPanneauStatistiques", "Moyenne : %1").arg(x.decimal(m, 2));
    l << QCoreApplication::translate("TPanneauStatistiques", "Écart type σ (divisé par N, celui de « Calcul », ECARTYPEP d'un tableur) : %1")
             .arg(x.decimal(f.sigma, 2));
    l << (f.n > 1 ? QCoreApplication::translate("TPanneauStatistiques", "Écart type expérimental s (divisé par N − 1, ECARTYPE d'un tableur) : %1")
                        .arg(x.decimal(f.s, 2))
                  : QCoreApplication::translate("TPanneauStatistiques", "Écart type expérimental s (divisé par N − 1) : — (un seul comptage)"));
    l << QCoreApplication::translate("TPanneauStatistiques", "Racine de la moyenne √moyenne : %1").arg(x.decimal(racine, 2));
    l << QCoreApplication::translate("TPanneauStatistiques", "σ / √moyenne : %1 (1 pour une source réelle)")
             .arg(m > 0 ? x.decimal(f.sigma / racine, 2) : QStringLiteral("—"));
    l << QCoreApplication::translate("TPanneauStatistiques", "Écart moyen : %1").arg(x.decimal(f.ecartMoyen, 2));
    // Counts all alike have s = 0: that is no uncertainty of 0.
    const bool egaux = f.n > 1 && !(f.u > 0);
    l << (f.n <= 1 ? QCoreApplication::translate("TPanneauStatistiques", "Incertitude-type sur la moyenne u = s / √N : — (un seul comptage)")
          : egaux  ? QCoreApplication::translate("TPanneauStatistiques",
                                                 "Incertitude-type sur la moyenne u = s / √N : — (tous les comptages sont égaux, elle ne peut pas être estimée)")
                   : QCoreApplication::translate("TPanneauStatistiques", "Incertitude-type sur la moyenne u = s / √N : %1").arg(x.decimal(f.u, 3)));
    l << QCoreApplication::translate("TPanneauStatistiques", "Incertitude relative u / moyenne : %1")
             .arg(m > 0 && f.n > 1 && !egaux ? x.pourcentSignificatif(f.u / m) : QStringLiteral("—"));
    if (f.unSigma.haut >= f.unSigma.bas)
        l << QCoreApplication::translate("TPanneauStatistiques", "Comptages entre les repères verts (moyenne ± σ : %1) : %2")
                 .arg(classes(f.unSigma), part(f.unSigma));
    if (f.deuxSigma.haut >= f.deuxSigma.bas)
        l << QCoreApplication::translate("TPanneauStatistiques", "Comptages à moyenne ± 2σ (%1) : %2").arg(classes(f.deuxSigma), part(f.deuxSigma));
    l << QCoreApplication::translate("TPanneauStatistiques", "Minimum : %1 ; maximum : %2").arg(x.entier(f.minimum), x.entier(f.maximum));
    const TestKhi2& t = f.khi2;
    if (!t.applicable) {
        l << QCoreApplication::translate("TPanneauStatistiques", "Test du χ² contre une loi de Poisson : pas assez de comptages pour conclure.");
    } else {
        const QString p = t.p < 0.001 ? QStringLiteral("p < %1").arg(x.decimal(0.001, 3))
                                      : QStringLiteral("p = %1").arg(x.decimal(t.p, 3));
        l << QCoreApplication::translate("TPanneauStatistiques", "Test du χ² contre une loi de Poisson : χ² = %1 ; %2 ; %3 classes ; %4")
                 .arg(x.decimal(t.statistique, 2),
                      t.degres == 1 ? QCoreApplication::translate("TPanneauStatistiques", "1 degré de liberté")
                                    : QCoreApplication::translate("TPanneauStatistiques", "%1 degrés de liberté").arg(x.entier(t.degres)),
                      x.entier(t.classes), p);
        l << (t.p >= 0.05 ? QCoreApplication::translate("TPanneauStatistiques", "Les comptages sont compatibles avec une loi de Poisson (seuil de 5 %).")
                          : QCoreApplication::translate("TPanneauStatistiques", "Les comptages s'écartent d'une loi de Poisson (seuil de 5 %)."));
    }
    return l.join(QLatin1Char('\n'));
}

QString texteResultat(const TResultat& r, const std::optional<TReference>& reference,
                      std::optional<TComptages::Clic> clic, const TNombres& x)
{
    if (r.n == 0)
        return {};
    const auto ecrit = [&x](const TGrandeur& g, const char* unite) {
        const int d = std::max(0, g.ecrit.decimales);
        return QCoreApplication::translate("TPanneauStatistiques", "%1 ± %2 %3")
            .arg(x.decimal(g.ecrit.valeur, d), x.decimal(g.ecrit.incertitude, d),
                 QCoreApplication::translate("TPanneauStatistiques", unite));
    };
    QStringList l;
    l << QCoreApplication::translate("TPanneauStatistiques", "Résultat");
    if (r.n == 1) {
        l << QCoreApplication::translate("TPanneauStatistiques",
                                         "Un seul comptage : il en faut au moins deux pour une incertitude-type.");
    } else if (!(r.moyenne.u > 0)) {
        // "m = 7 ± 0" would claim an exact mean: identical counts say nothing of their spread.
        l << QCoreApplication::translate("TPanneauStatistiques",
                                         "m = %1 désintégrations par comptage (N = %2) : tous les comptages sont égaux, et "
                                         "l'incertitude-type ne peut pas être estimée à partir de comptages identiques.")
                 .arg(x.decimal(r.moyenne.valeur, 0), x.entier(r.n));
    } else {
        l << QCoreApplication::translate("TPanneauStatistiques", "m = %1 (u = s / √N, N = %2)")
                 .arg(ecrit(r.moyenne, QT_TRANSLATE_NOOP("TPanneauStatistiques", "désintégrations par comptage")),
                      x.entier(r.n));
        if (r.activite)
            l << QCoreApplication::translate("TPanneauStatistiques", "Activité : A = %1")
                     .arg(ecrit(*r.activite, QT_TRANSLATE_NOOP("TPanneauStatistiques", "Bq")));
        if (r.moyenne.valeur > 0)
            l << QCoreApplication::translate("TPanneauStatistiques", "Incertitude relative u / m : %1")
                     .arg(x.pourcentSignificatif(r.incertitudeRelative));
    }
    const TReglagesCommuns& c = r.reglages;
    if (!c.tous()) {
        QStringList melanges;
        if (!c.dureeS)
            melanges << QCoreApplication::translate("TPanneauStatistiques", "durées");
        if (!c.coeff)
            melanges << QCoreApplication::translate("TPanneauStatistiques", "coefficients d'activité");
        if (!c.source)
            melanges << QCoreApplication::translate("TPanneauStatistiques", "sources");
        l << QCoreApplication::translate("TPanneauStatistiques",
                                         "L'histogramme mêle des comptages de réglages différents (%1) : pas de valeur de référence.")
                 .arg(melanges.join(QStringLiteral(", ")));
    } else if (!clic) {
        l << QCoreApplication::translate("TPanneauStatistiques",
                                         "L'histogramme mêle des comptages faits avec et sans le son : pas de valeur de référence.");
    } else if (*clic == TComptages::Clic::Inconnu) {
        // The click's 10 ms change the expected count by up to half: no
        // reference can be assumed for counts that do not say.
        l << QCoreApplication::translate("TPanneauStatistiques",
                                         "Les fichiers ne disent pas si le son était actif pendant les comptages : pas de valeur de référence.");
    } else if (reference) {
        const bool son = *clic == TComptages::Clic::Actif;
        l << (son ? QCoreApplication::translate("TPanneauStatistiques",
                                                "Valeur de référence de la source simulée, avec le son : m_ref = %1 (exacte, calculée sur la loi des intervalles)")
                  : QCoreApplication::translate("TPanneauStatistiques",
                                                "Valeur de référence de la source simulée : m_ref = %1 (exacte, calculée sur la loi des intervalles)"))
                 .arg(x.decimal(reference->moyenne, 3));
        if (const auto z = compareReference(r, reference->moyenne))
            l << (z->compatible
                      ? QCoreApplication::translate("TPanneauStatistiques",
                                                    "Écart normalisé |m − m_ref| / u = %1 : le résultat est compatible avec la valeur de référence (écart inférieur ou égal à 2).")
                      : QCoreApplication::translate("TPanneauStatistiques",
                                                    "Écart normalisé |m − m_ref| / u = %1 : le résultat n'est pas compatible avec la valeur de référence (écart supérieur à 2)."))
                     .arg(x.decimal(z->ecartNormalise, 2));
    }
    return l.join(QLatin1Char('\n'));
}

QString texteGroupes(const TGroupes& t, const TNombres& x)
{
    if (t.groupes.size() < 2)
        return {};
    const auto traduit = [](const char* s) { return QCoreApplication::translate("TPanneauStatistiques", s); };
    const auto mesure = [&x](const TGrandeur& g) {
        const int d = std::max(0, g.ecrit.decimales);
        return QStringLiteral("%1 ± %2").arg(x.decimal(g.ecrit.valeur, d), x.decimal(g.ecrit.incertitude, d));
    };
    const bool contreReference = std::any_of(t.groupes.begin(), t.groupes.end(), [](const TGroupe& g) { return g.contreReference; });
    QStringList l;
    l << (contreReference ? traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Groupes (écart z à la valeur de référence)"))
                          : traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Groupes (écart z aux autres groupes réunis, u = √(u_g² + u_autres²))")));
    const QString sansNom = traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "(sans nom)"));
    for (const TGroupe& g : t.groupes) {
        const QString nom = g.nom.empty() ? sansNom : QString::fromStdString(g.nom);
        const TResultat& r = g.resultat;
        if (g.aPart) {
            l << traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "%1 : N = %2, x̄ = %3 ; fait à un autre réglage : à part, ni réuni ni comparé"))
                     .arg(nom, x.entier(r.n), x.decimal(r.moyenne.valeur, 2));
            continue;
        }
        if (r.n < 2) {
            l << traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "%1 : N = %2, x̄ = %3 ; un seul comptage : ni s ni u, hors du test"))
                     .arg(nom, x.entier(r.n), x.decimal(r.moyenne.valeur, 2));
            continue;
        }
        QString ligne = traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "%1 : N = %2, x̄ = %3, s = %4, m = %5")).arg(nom, x.entier(r.n), x.decimal(r.moyenne.valeur, 2),
                                                                  x.decimal(r.s, 2), mesure(r.moyenne));
        if (g.ecart) {
            ligne += traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", ", z = %1")).arg(x.decimal(*g.ecart, 2));
            switch (ecartement(*g.ecart)) {
            case Ecartement::Dans:
                break;
            case Ecartement::AuDelaDe2:
                ligne += traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", " : écart supérieur à 2, rare par hasard (moins d'une fois sur 20)"));
                break;
            case Ecartement::AuDelaDe3:
                ligne += traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", " : écart supérieur à 3, presque impossible par hasard"));
                break;
            }
        }
        l << ligne;
    }
    if (t.ensemble.n >= 2 && t.ensemble.moyenne.u > 0)
        l << traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Ensemble des groupes réunis : N = %1, m = %2")).arg(x.entier(t.ensemble.n), mesure(t.ensemble.moyenne));
    if (t.khi2Applicable) {
        const QString p = t.p < 0.001 ? QStringLiteral("p < %1").arg(x.decimal(0.001, 3))
                                      : QStringLiteral("p = %1").arg(x.decimal(t.p, 3));
        l << traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Test du χ² des moyennes des groupes contre leur moyenne pondérée %1 : χ² = %2 ; %3 ; %4"))
                 .arg(x.decimal(t.moyennePonderee, 2), x.decimal(t.khi2, 2),
                      t.degres == 1 ? traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "1 degré de liberté")) : traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "%1 degrés de liberté")).arg(x.entier(t.degres)), p);
        l << (t.p >= 0.05 ? traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Les groupes sont compatibles entre eux : leurs écarts sont ceux du hasard (seuil de 5 %)."))
                          : traduit(QT_TRANSLATE_NOOP("TPanneauStatistiques", "Les groupes ne sont pas compatibles entre eux : leurs écarts dépassent le hasard (seuil de 5 %).")));
    }
    return l.join(QLatin1Char('\n'));
}

namespace {
// The text scrolls when the screen is too short for it; otherwise the
// window is as tall as the text (Qt's scroll area asks for 24 lines at most).
class TDefilement : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    QSize sizeHint() const override
    {
        const QWidget* w = widget();
        if (!w)
            return QScrollArea::sizeHint();
        QSize s = w->sizeHint();
        // A text wrapped to a fixed width: that width, and the height it takes.
        if (w->hasHeightForWidth() && w->minimumWidth() == w->maximumWidth())
            s = QSize(w->minimumWidth(), w->heightForWidth(w->minimumWidth()));
        // Room for the vertical scroll bar, should the screen be short: the
        // text never needs a horizontal one.
        return s + QSize(2 * frameWidth() + verticalScrollBar()->sizeHint().width(), 2 * frameWidth());
    }
};
} // namespace

TPanneauStatistiques::TPanneauStatistiques(const TComptages& comptages, TNombres nombres, QWidget* parent)
    : QDialog(parent), m_comptages(comptages), m_nombres(std::move(nombres))
{
    setObjectName(QStringLiteral("statistiques"));
    fermeAuClavier(*this);
    setWindowTitle(QCoreApplication::translate("TPanneauStatistiques", "Statistiques des comptages"));
    m_texte = new QLabel(this);
    m_texte->setObjectName(QStringLiteral("texteStatistiques"));
    m_texte->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_texte->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* defile = new TDefilement(this);
    m_defile = defile;
    defile->setObjectName(QStringLiteral("defilementStatistiques"));
    defile->setFrameShape(QFrame::NoFrame);
    defile->setWidgetResizable(true);
    defile->setWidget(m_texte);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(defile);
    l->addWidget(boutons);
    m_attente = suitLesComptages(comptages, *this, 0, [this] { miseAJour(); });
    miseAJour();
}

void TPanneauStatistiques::showEvent(QShowEvent* e)
{
    miseAJour();
    QDialog::showEvent(e);
}

void TPanneauStatistiques::miseAJour()
{
    m_attente->stop();
    QString texte = texteStatistiques(figuresComptages(m_comptages.histo()), m_nombres);
    const TResultat r = resultatComptages(m_comptages.compteur().mesures());
    // The counts' own click: the "Son" box now says nothing of how they were made.
    const std::optional<TReference> reference = m_comptages.reference();
    const QString resultat = texteResultat(r, reference, m_comptages.clicCommun(), m_nombres);
    if (!resultat.isEmpty())
        texte += QStringLiteral("\n\n") + resultat;
    // The groups, when the counts come from several files. The reference
    // value exists for one whole setting and click: the groups then are
    // compared with it, else with one another.
    const auto& noms = m_comptages.groupes();
    if (std::adjacent_find(noms.begin(), noms.end(), std::not_equal_to<>()) != noms.end()) {
        texte += QStringLiteral("\n\n") +
                 texteGroupes(compareGroupes(m_comptages.compteur().mesures(), noms,
                                             reference ? std::optional<double>(reference->moyenne) : std::nullopt),
                              m_nombres);
    }
    m_brut = texte;
    m_texte->setText(insecables(texte));
    m_defile->updateGeometry();
    adjustSize();
}

void TPanneauStatistiques::setLargeurTexte(int largeur)
{
    m_texte->setWordWrap(largeur > 0);
    if (largeur > 0)
        m_texte->setFixedWidth(largeur);
    else
        m_texte->setMinimumWidth(0), m_texte->setMaximumWidth(QWIDGETSIZE_MAX);
    m_texte->updateGeometry();
    m_defile->updateGeometry(); // its hint is the text's: the window's layout asks it again
    adjustSize();
}

QString TPanneauStatistiques::texte() const
{
    return m_brut;
}
