#include "form1.h"

#include "aide.h"
#include "chart.h"
#include "comptages.h"
#include "convergence.h"
#include "dialogues.h"
#include "laboratoire.h"
#include "nombres.h"
#include "panneau.h"
#include "rapides.h"
#include "secondaire.h"

#include <QCheckBox>
#include <QPushButton>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>

namespace {
constexpr QSize kTailleConvergence(560, 620); // Convergence at 100 %: two plots a class reads
constexpr QSize kTailleAide(640, 560);        // the guide at 100 %: lines a reader can follow
} // namespace

// The additions around the specified window, each a class of its own, made
// and wired here: the status bar, saving and reading counts, fast counts.
// They reach the window through what it hands them (the counts' owner, the
// environment, signals), never by calling it.
void TForm1::construitAjouts()
{
    m_barre = new TBarreEtat(*statusBar(), *m_comptages, std::move(m_env.timerEtat), this);
    connect(&m_barre->annuler(), &QPushButton::clicked, this, &TForm1::annuleRapides);
    m_enregistrement = new TEnregistrement(*m_comptages, *this, m_env.choisitFichier, m_env.demandeQuitter,
                                           m_env.choisitFichiersOuverts, this);
    connect(m_enregistrement, &TEnregistrement::message, m_barre, &TBarreEtat::message);
    // A column of counts alone: its settings asked, the window's proposed.
    m_enregistrement->setDemandeReglages([this](const QString& nom) {
        const TReglage propose{durcompt->value(), scrollactiv->value(), m_comptages->source()};
        return m_env.demandeReglages ? m_env.demandeReglages(nom, propose) : demandeReglages(this, nom, propose);
    });
    m_rapides = new TRapides(
        *m_comptages, *m_compteur, *m_env.timer1, *m_env.timer2,
        [this] {
            return ReglagesComptage{durcompt->value(), scrollactiv->value(), m_comptages->source(), chsound->isChecked()};
        },
        this);
    connect(m_rapides, &TRapides::commence, this, &TForm1::debutRapides);
    connect(m_rapides, &TRapides::progresse, this, &TForm1::afficheRapides);
    connect(m_rapides, &TRapides::termine, this, &TForm1::finRapides);
    connect(m_rapides, &TRapides::erreur, this, [this](const QString& m) { m_env.erreur(m); });
    // The secondary windows already made keep their share of the screen at the new zoom.
    connect(this, &TForm1::zoomChange, this, [this](double z) {
        if (m_convergence)
            tientSurEcran(*m_convergence, (QSizeF(kTailleConvergence) * z).toSize());
        if (m_panneau)
            tientSurEcran(*m_panneau);
        if (m_aide)
            tientSurEcran(*m_aide, (QSizeF(kTailleAide) * z).toSize());
    });
}

namespace {
// A secondary window made when first asked for, within the screen, then
// shown on top.
template <class Fenetre, class Fabrique> void montre(Fenetre*& fenetre, Fabrique&& fabrique, QSize voulue = {})
{
    if (!fenetre) {
        fenetre = fabrique();
        tientSurEcran(*fenetre, voulue);
    }
    fenetre->show();
    fenetre->raise();
    fenetre->activateWindow();
}
} // namespace

void TForm1::montreStatistiques()
{
    montre(m_panneau, [this] { return new TPanneauStatistiques(*m_comptages, TNombres(m_env.separateur), this); });
    // The class reads the figures with the bars: the panel keeps clear of
    // them, or, on a screen the window fills, takes a third of its width
    // (its lines wrapped) on the side where it hides the fewest bars.
    const QScreen* ecran = screen();
    QList<QRect> barres;
    for (const QRect& b : pic->rectanglesBarres())
        barres << QRect(pic->mapToGlobal(b.topLeft()), b.size());
    if (barres.isEmpty() || !ecran)
        return;
    QRect tout;
    for (const QRect& b : barres)
        tout |= b;
    const QRect dispo = ecran->availableGeometry();
    const int cote = std::max(tout.left() - dispo.left(), dispo.right() - tout.right());
    m_panneau->setLargeurTexte(0);
    // From the hints, not the sizes: a window just resized is laid out later.
    const QMargins cadre = bordsDe(*m_panneau);
    const int largeur = m_panneau->sizeHint().width() + cadre.left() + cadre.right();
    const int autour = largeur - m_panneau->findChild<QLabel*>(QStringLiteral("texteStatistiques"))->sizeHint().width();
    if (largeur > cote) {
        const int lisible = m_panneau->fontMetrics().averageCharWidth() * 34; // narrower, every figure breaks
        m_panneau->setLargeurTexte(std::max(lisible, std::max(cote, dispo.width() / 3) - autour));
    }
    tientSurEcran(*m_panneau, m_panneau->sizeHint());
    evite(*m_panneau, barres);
}

void TForm1::montreConvergence()
{
    // Two plots a class reads: their room grows with the zoom.
    const QSize voulue = (QSizeF(kTailleConvergence) * m_echelle).toSize();
    montre(m_convergence, [this] { return new TConvergence(*m_comptages, TNombres(m_env.separateur), this); }, voulue);
}

void TForm1::montreLaboratoire()
{
    if (!m_laboratoire) {
        EnvironnementLabo e;
        if (m_env.newTimer)
            e.rythme = m_env.newTimer();
        e.maintenantMs = m_env.maintenantMs;
        e.son = m_env.son.get();
        e.seed = m_env.seed; // one seed clock for the window and its laboratory
        e.choisitFichier = m_env.choisitFichier;
        // The system's dialog is the laboratory's own, over it; a test's answers are the window's.
        if (m_dialogueDonne)
            e.printdial = m_env.printdial;
        e.demandeQuitter = m_env.demandeQuitter;
        e.erreur = m_env.erreur;
        e.separateur = m_env.separateur;
        e.zoom = m_echelle;
        m_laboratoire = new TLaboratoire(std::move(e), this);
        connect(this, &TForm1::zoomChange, m_laboratoire, &TLaboratoire::suitZoom);
    }
    m_laboratoire->show();
    m_laboratoire->raise();
    m_laboratoire->activateWindow();
}

void TForm1::montreAide()
{
    // Its size, not its hint: a text browser's hint is a few lines wide.
    montre(m_aide, [this] { return new TAide(this); }, (QSizeF(kTailleAide) * m_echelle).toSize());
}
