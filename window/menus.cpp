// Around the client area: the menu bar with the commands and shortcuts a
// desktop program offers, and the status bar that says what the counter is
// doing. The client area and its handlers are left as they are.
#include "form1.h"

#include "aide.h"
#include "barreetat.h"
#include "chart.h"
#include "comptages.h"
#include "convergence.h"
#include "courbes.h"
#include "label.h"
#include "laboratoire.h"
#include "resultat.h"
#include "secondaire.h"
#include "shape.h"
#include "zoom.h"
#include "nombres.h"
#include "sources.h"
#include "textes.h"
#include "panneau.h"
#include "rapides.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <iterator>

namespace {

// Keeps a menu entry enabled exactly when its button is.
class SuitBouton : public QObject {
public:
    SuitBouton(QPushButton* bouton, QAction* action) : QObject(action), m_action(action)
    {
        bouton->installEventFilter(this);
        action->setEnabled(bouton->isEnabled());
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::EnabledChange)
            m_action->setEnabled(static_cast<QWidget*>(o)->isEnabled());
        return false;
    }

private:
    QAction* m_action;
};

// The desktop's own keys for a standard command, or `sinon` where the
// desktop has none (Qt binds no Quit key outside some desktops).
QList<QKeySequence> touches(QKeySequence::StandardKey standard, const char* sinon)
{
    QList<QKeySequence> k = QKeySequence::keyBindings(standard);
    if (k.isEmpty() && sinon)
        k << QKeySequence(QLatin1String(sinon));
    return k;
}

// Escape closes a menu and leaves the menu bar: the focus goes back to the
// control that had it, with its ring, instead of resting on a menu title
// that the style does not mark.
class EchapQuitteLesMenus : public QObject {
public:
    explicit EchapQuitteLesMenus(QMenuBar* barre) : QObject(barre), m_barre(barre)
    {
        // The control to go back to: the last one with the focus that is
        // neither the bar nor a menu.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* nouveau) {
            if (nouveau && nouveau != m_barre && !qobject_cast<QMenu*>(nouveau) && nouveau->window() == m_barre->window())
                m_retour = nouveau;
        });
        m_retour = QApplication::focusWidget();
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape &&
            static_cast<QKeyEvent*>(e)->modifiers() == Qt::NoModifier)
            QTimer::singleShot(0, m_barre, [this] {
                if (QApplication::activePopupWidget())
                    return; // another menu is open
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(m_barre, &echap);
                if (m_retour && m_retour->isVisible() && m_retour->isEnabled())
                    m_retour->setFocus(Qt::PopupFocusReason);
            });
        return false;
    }

private:
    QMenuBar* m_barre;
    QPointer<QWidget> m_retour;
};

} // namespace

void TForm1::construitMenus()
{
    const auto entree = [this](QMenu* menu, const QString& texte, const QList<QKeySequence>& touche,
                               const char* nom, void (TForm1::*handler)()) {
        QAction* a = menu->addAction(texte);
        a->setObjectName(QLatin1String(nom));
        a->setShortcuts(touche);
        connect(a, &QAction::triggered, this, [this, handler] { garde([this, handler] { (this->*handler)(); }); });
        return a;
    };
    QMenu* fichier = menuBar()->addMenu(tr("&Fichier"));
    m_actionImprimer = entree(fichier, tr("&Imprimer…"), touches(QKeySequence::Print, "Ctrl+P"), "actionImprimer",
                              &TForm1::comprintClick);
    new SuitBouton(comprint, m_actionImprimer);
    m_actionEnregistrer = entree(fichier, tr("&Enregistrer les comptages…"), touches(QKeySequence::Save, "Ctrl+S"),
                                 "actionEnregistrer", &TForm1::enregistreComptages);
    // A class's groups pooled: only between counts.
    m_actionsComptage << entree(fichier, tr("&Ouvrir des comptages…"), touches(QKeySequence::Open, "Ctrl+O"),
                                "actionOuvrir", &TForm1::ouvreComptages)
                      << entree(fichier, tr("&Ajouter des comptages…"), {}, "actionAjouter", &TForm1::ajouteComptages);
    fichier->addSeparator();
    QAction* quitter = fichier->addAction(tr("&Quitter"));
    quitter->setObjectName(QStringLiteral("actionQuitter"));
    quitter->setShortcuts(touches(QKeySequence::Quit, "Ctrl+Q"));
    connect(quitter, &QAction::triggered, this, &QWidget::close);

    QMenu* edition = menuBar()->addMenu(tr("É&dition"));
    QAction* annuler = entree(edition, tr("&Annuler l'effacement"), touches(QKeySequence::Undo, "Ctrl+Z"),
                              "actionAnnulerEffacement", &TForm1::annuleEffacement);
    annuler->setEnabled(false);
    connect(m_comptages, &TComptages::annulableChange, annuler, &QAction::setEnabled);
    m_actionCopier = entree(edition, tr("&Copier les comptages"), touches(QKeySequence::Copy, "Ctrl+C"), "actionCopier",
                            &TForm1::copieComptages);
    m_actionsComptage << entree(edition, tr("Co&ller des comptages"), touches(QKeySequence::Paste, "Ctrl+V"),
                                "actionColler", &TForm1::colleComptages);

    QMenu* comptage = menuBar()->addMenu(tr("C&omptage"));
    QMenu* rapides = comptage->addMenu(tr("Comptages &rapides"));
    rapides->setObjectName(QStringLiteral("menuRapides"));
    for (int n : {10, 100, 1000}) {
        QAction* a = rapides->addAction(tr("%1 comptages").arg(TNombres().entier(n)));
        a->setObjectName(QStringLiteral("actionRapides%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { garde([this, n] { comptagesRapides(n); }); });
        m_actionsComptage << a;
    }
    QAction* autre = rapides->addAction(tr("Autre nombre…"));
    autre->setObjectName(QStringLiteral("actionRapidesAutre"));
    connect(autre, &QAction::triggered, this, [this] { garde([this] { comptagesRapides(demandeNombreRapides()); }); });
    m_actionsComptage << autre;
    entree(comptage, tr("&Décroissance radioactive…"), {}, "actionDecroissance", &TForm1::montreLaboratoire);
    QMenu* source = comptage->addMenu(tr("&Source"));
    auto* sources = new QActionGroup(this);
    for (const DescriptionSource& d : kSources) {
        const TCompteur::Source s = d.source;
        QAction* a = source->addAction(texteSource(d.menu));
        // actionSourceGauss, actionSourceExp
        QString nom = QString::fromUtf8(d.nom);
        nom[0] = nom[0].toUpper();
        a->setObjectName(QStringLiteral("actionSource") + nom);
        a->setCheckable(true);
        a->setChecked(s == m_comptages->source());
        sources->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] {
            m_comptages->setSource(s);
            if (m_env.retientSource)
                m_env.retientSource(s);
            afficheEtat();
        });
        m_actionsComptage << a;
    }

    QMenu* affichage = menuBar()->addMenu(tr("&Affichage"));
    affichage->setObjectName(QStringLiteral("menuAffichage"));
    // Ctrl+= too: on most keyboards "+" needs Shift, and "=" shares its key.
    QList<QKeySequence> agrandir = touches(QKeySequence::ZoomIn, "Ctrl++");
    if (!agrandir.contains(QKeySequence(QStringLiteral("Ctrl+="))))
        agrandir << QKeySequence(QStringLiteral("Ctrl+="));
    m_actionAgrandir = entree(affichage, tr("A&grandir"), agrandir, "actionAgrandir", &TForm1::agrandit);
    // The entry greys out when the next step would not fit the screen; its
    // keys then say why rather than doing nothing.
    m_refusAgrandir = new QShortcut(this);
    m_refusAgrandir->setKeys(m_actionAgrandir->shortcuts());
    m_refusAgrandir->setEnabled(false);
    connect(m_refusAgrandir, &QShortcut::activated, this, &TForm1::agrandit);
    entree(affichage, tr("&Réduire"), touches(QKeySequence::ZoomOut, "Ctrl+-"), "actionReduire",
           &TForm1::reduit);
    entree(affichage, tr("&Taille normale"), {QKeySequence(QStringLiteral("Ctrl+0"))},
           "actionTailleNormale", &TForm1::tailleNormale);
    QList<QKeySequence> plein{QKeySequence(QStringLiteral("F11"))};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (!plein.contains(k))
            plein << k;
    affichage->addSeparator();
    m_actionNormale = affichage->addAction(tr("Loi &normale"));
    m_actionNormale->setObjectName(QStringLiteral("actionLoiNormale"));
    m_actionPoisson = affichage->addAction(tr("Loi de &Poisson"));
    m_actionPoisson->setObjectName(QStringLiteral("actionLoiPoisson"));
    for (QAction* a : {m_actionNormale, m_actionPoisson})
        a->setCheckable(true);
    m_courbes = new TCourbes(*m_comptages, *pic, m_actionNormale, m_actionPoisson, this);
    entree(affichage, tr("&Statistiques"), {QKeySequence(QStringLiteral("F3"))}, "actionStatistiques",
           &TForm1::montreStatistiques);
    entree(affichage, tr("&Convergence"), {QKeySequence(QStringLiteral("F4"))}, "actionConvergence",
           &TForm1::montreConvergence);
    affichage->addSeparator();
    QAction* pleinEcran = entree(affichage, tr("P&lein écran"), plein, "actionPleinEcran",
                                 &TForm1::pleinEcran);
    pleinEcran->setCheckable(true);

    QMenu* aide = menuBar()->addMenu(tr("A&ide"));
    entree(aide, tr("&Utilisation"), touches(QKeySequence::HelpContents, "F1"), "actionUtilisation", &TForm1::montreAide);
    // Each language named and answered in itself: who picks it reads it.
    struct ChoixLangue {
        Langue langue;
        const char* nom;
        const char* objet;
        const char* prochainDemarrage;
    };
    static constexpr ChoixLangue kLangues[] = {
        {Langue::Francais, "Français", "actionLangueFr", "Le programme sera en français au prochain démarrage."},
        {Langue::Anglais, "English", "actionLangueEn", "The program will be in English from the next start."},
    };
    QMenu* langue = aide->addMenu(tr("&Langue"));
    langue->setObjectName(QStringLiteral("menuLangue"));
    auto* langues = new QActionGroup(this);
    for (const ChoixLangue& c : kLangues) {
        QAction* a = langue->addAction(QString::fromUtf8(c.nom));
        a->setObjectName(QLatin1String(c.objet));
        a->setCheckable(true);
        a->setChecked(c.langue == m_env.langue);
        langues->addAction(a);
        connect(a, &QAction::triggered, this, [this, c] {
            if (m_env.retientLangue)
                m_env.retientLangue(c.langue);
            m_barre->message(c.langue == m_env.langue ? QString() : QString::fromUtf8(c.prochainDemarrage), 8000);
        });
    }
    entree(aide, tr("À &propos"), {}, "actionAPropos", &TForm1::aPropos);
    auto* echap = new EchapQuitteLesMenus(menuBar());
    for (QAction* a : menuBar()->actions())
        if (a->menu())
            a->menu()->installEventFilter(echap);

    // The client area keeps its size: the window grows by the bars.
    tailleClient(QSize(kLargeur, kHauteur));
}

void TForm1::suitComptage()
{
    // A count has started when the period timer runs after a command that
    // starts one; the status clock restarts for it.
    m_barre->suit(activite());
    afficheEtat();
}

TBarreEtat::Activite TForm1::activite() const
{
    using G = TBarreEtat::Activite::Genre;
    if (m_rapides->enCours())
        return {G::Rapides, 0, m_rapides->faits(), m_rapides->total()};
    if (m_comptages->enCours())
        return {autocheck->isChecked() ? G::ComptageAuto : G::Comptage, m_comptages->dureeComptageS()};
    return {};
}

void TForm1::afficheEtat()
{
    const bool libre = !rapidesEnCours() && !m_comptages->enCours();
    for (QAction* a : m_actionsComptage)
        a->setEnabled(libre);
    const bool vide = m_compteur->mesures().empty();
    m_actionEnregistrer->setEnabled(!vide);
    m_actionCopier->setEnabled(!vide);
    m_barre->montreSource(m_comptages->source());
    afficheSon();
}

void TForm1::afficheSon()
{
    m_barre->montreSonMuet(chsound->isChecked() && m_env.son && m_env.son->muet());
}

void TForm1::enregistreComptages()
{
    m_enregistrement->enregistre();
}

void TForm1::annuleEffacement()
{
    const std::optional<Marques> marques = m_comptages->annulable() ? m_marquesAvantOuverture : std::nullopt;
    const bool annulable = m_comptages->annulable();
    m_comptages->annuleEffacement();
    // What the status bar said of the counts erased or read is no longer true.
    if (annulable)
        m_barre->message(tr("Comptages rendus : %1").arg(TNombres().entier(static_cast<qint64>(m_comptages->nombre()))), 5000);
    if (!marques)
        return;
    // Their places in the layout, shown at the zoom of now.
    const auto m = marqueurs();
    for (std::size_t k = 0; k < m.size(); ++k) {
        m_dessin[m[k]] = marques->places[k];
        m[k]->setGeometry(zoom::echelle(marques->places[k], m_echelle));
        m[k]->setVisible(marques->visibles[k]);
    }
    Label4->display(marques->activite);
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // The laboratory's series first: its window is the one being worked in.
    if ((!m_laboratoire || m_laboratoire->peutFermer()) && m_enregistrement->peutFermer(m_env.erreur))
        QMainWindow::closeEvent(e);
    else
        e->ignore();
}

void TForm1::ouvreComptages()
{
    Marques avant;
    const auto m = marqueurs();
    for (std::size_t k = 0; k < m.size(); ++k) {
        avant.places[k] = m_dessin.value(m[k]); // in the layout: a zoom may come before Ctrl+Z
        avant.visibles[k] = m[k]->isVisible();
    }
    avant.activite = Label4->text();
    const std::size_t remplaces = m_comptages->nombre();
    if (!m_enregistrement->ouvre(true))
        return;
    // The counts replaced are not lost: the message says how to get them back.
    if (remplaces > 0)
        if (auto* annuler = findChild<QAction*>(QStringLiteral("actionAnnulerEffacement")))
            m_barre->message(tr("%1 ; les %n comptages remplacés reviennent avec %2 (Édition ▸ Annuler l'effacement).", nullptr,
                                static_cast<int>(std::min<std::size_t>(remplaces, INT_MAX)))
                                 .arg(statusBar()->currentMessage(), annuler->shortcut().toString(QKeySequence::NativeText)),
                             15000);
    // The last "Calcul" was of other counts: on the new axis its markers
    // would mark wrong values. Hidden as "CLS écarts" hides them.
    comecartClick();
    Label4->display(QString());
    m_marquesAvantOuverture = avant;
    suitReglagesLus();
}

void TForm1::ajouteComptages()
{
    if (m_enregistrement->ouvre(false))
        suitReglagesLus();
}

void TForm1::suitReglagesLus()
{
    // Counts read from files that share a duration and a coefficient set the
    // window to them, as a document opened restores its settings: "Calcul"
    // divides by the duration shown.
    const TReglagesCommuns c = reglagesCommuns(m_compteur->mesures());
    if (c.dureeS)
        durcompt->setValue(*c.dureeS);
    if (c.coeff)
        scrollactiv->setValue(*c.coeff);
}

void TForm1::colleComptages()
{
    m_enregistrement->colle();
    suitReglagesLus();
}

void TForm1::copieComptages()
{
    m_enregistrement->copie();
}

void TForm1::aPropos()
{
    QMessageBox box(QMessageBox::Information, tr("À propos de Radioactivité"),
                    tr("<p><b>Radioactivité</b> %1</p>"
                                   "<p>Simulateur de comptage radioactif pour la classe de physique.</p>"
                                   "<p>Logiciel libre, sous licence GNU GPL version 3 ou ultérieure.</p>"
                                   "<p><a href=\"%2\">%2</a></p>")
                        .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), m_env.pageWeb.toHtmlEscaped()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("apropos"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void TForm1::choisitZoom(double zoom)
{
    m_echelleFenetre = zoom;
    if (!isFullScreen()) // full screen keeps fitting the screen; the choice waits
        zoome(zoom);
    if (m_env.retientZoom)
        m_env.retientZoom(zoom);
}

bool TForm1::zoomTient(double z) const
{
    return zoom::tient(z, QSize(kLargeur, kHauteur), zoom::ecranDe(*this, m_echelle));
}

void TForm1::suitEcran()
{
    if (!m_actionAgrandir)
        return;
    const double suivant = zoom::suivant(m_echelleFenetre);
    const bool tient = suivant > 0 && (isFullScreen() || zoomTient(suivant));
    m_actionAgrandir->setEnabled(tient);
    m_refusAgrandir->setEnabled(!tient && suivant > 0);
}

void TForm1::agrandit()
{
    const double suivant = zoom::suivant(m_echelleFenetre);
    if (suivant <= 0)
        return;
    if (!isFullScreen() && !zoomTient(suivant)) {
        m_barre->message(tr("Agrandir à %1 % : la fenêtre ne tiendrait plus sur l'écran").arg(qRound(suivant * 100)),
                         5000);
        return;
    }
    choisitZoom(suivant);
}

void TForm1::reduit()
{
    choisitZoom(zoom::precedent(m_echelleFenetre));
}

void TForm1::tailleNormale()
{
    choisitZoom(1);
}

void TForm1::pleinEcran()
{
    auto* action = findChild<QAction*>(QStringLiteral("actionPleinEcran"));
    if (isFullScreen()) {
        // Back to the window the teacher had: maximised, it zooms to fit again.
        if (m_maximiseeAvantPleinEcran) {
            showMaximized();
        } else {
            showNormal();
            zoome(m_echelleFenetre);
        }
    } else {
        m_maximiseeAvantPleinEcran = isMaximized();
        showFullScreen();
        const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, kLargeur, kHauteur);
        for (int passe = 0; passe < 2; ++passe)
            zoome(zoom::pour(ecran.size(), QSize(kLargeur, kHauteur),
                             menuBar()->sizeHint().height() + statusBar()->sizeHint().height()));
    }
    if (action)
        action->setChecked(isFullScreen());
}
