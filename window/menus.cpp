// Around the client area: the menu bar with the commands and shortcuts a
// desktop program offers, and the status bar that says what the counter is
// doing. The client area and its handlers are left as they are.
#include "form1.h"

#include "aide.h"
#include "comptages.h"
#include "courbes.h"
#include "exportation.h"
#include "nombres.h"
#include "sources.h"
#include "panneau.h"
#include "rapides.h"
#include "tableau.h"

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
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWindow>

#include <algorithm>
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
    QMenu* fichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    m_actionImprimer = entree(fichier, QStringLiteral("&Imprimer…"), touches(QKeySequence::Print, "Ctrl+P"), "actionImprimer",
                              &TForm1::comprintClick);
    new SuitBouton(comprint, m_actionImprimer);
    m_actionEnregistrer = entree(fichier, QStringLiteral("&Enregistrer les comptages…"), touches(QKeySequence::Save, "Ctrl+S"),
                                 "actionEnregistrer", &TForm1::enregistreComptages);
    fichier->addSeparator();
    QAction* quitter = fichier->addAction(QStringLiteral("&Quitter"));
    quitter->setObjectName(QStringLiteral("actionQuitter"));
    quitter->setShortcuts(touches(QKeySequence::Quit, "Ctrl+Q"));
    connect(quitter, &QAction::triggered, this, &QWidget::close);

    QMenu* edition = menuBar()->addMenu(QStringLiteral("É&dition"));
    QAction* annuler = entree(edition, QStringLiteral("&Annuler l'effacement"), touches(QKeySequence::Undo, "Ctrl+Z"),
                              "actionAnnulerEffacement", &TForm1::annuleEffacement);
    annuler->setEnabled(false);
    connect(m_comptages, &TComptages::annulableChange, annuler, &QAction::setEnabled);
    m_actionCopier = entree(edition, QStringLiteral("&Copier les comptages"), touches(QKeySequence::Copy, "Ctrl+C"), "actionCopier",
                            &TForm1::copieComptages);

    QMenu* comptage = menuBar()->addMenu(QStringLiteral("C&omptage"));
    QMenu* rapides = comptage->addMenu(QStringLiteral("Comptages &rapides"));
    rapides->setObjectName(QStringLiteral("menuRapides"));
    for (int n : {10, 100, 1000}) {
        QAction* a = rapides->addAction(QStringLiteral("%1 comptages").arg(TNombres().entier(n)));
        a->setObjectName(QStringLiteral("actionRapides%1").arg(n));
        connect(a, &QAction::triggered, this, [this, n] { garde([this, n] { comptagesRapides(n); }); });
        m_actionsComptage << a;
    }
    QAction* autre = rapides->addAction(QStringLiteral("Autre nombre…"));
    autre->setObjectName(QStringLiteral("actionRapidesAutre"));
    connect(autre, &QAction::triggered, this, [this] { garde([this] { comptagesRapides(demandeNombreRapides()); }); });
    m_actionsComptage << autre;
    QMenu* source = comptage->addMenu(QStringLiteral("&Source"));
    auto* sources = new QActionGroup(this);
    for (const DescriptionSource& d : kSources) {
        const TCompteur::Source s = d.source;
        QAction* a = source->addAction(QString::fromUtf8(d.menu));
        // actionSourceGauss, actionSourceExp
        QString nom = QString::fromUtf8(d.nom);
        nom[0] = nom[0].toUpper();
        a->setObjectName(QStringLiteral("actionSource") + nom);
        a->setCheckable(true);
        a->setChecked(s == m_compteur->source());
        sources->addAction(a);
        connect(a, &QAction::triggered, this, [this, s] {
            m_compteur->setSource(s);
            if (m_env.retientSource)
                m_env.retientSource(s);
            afficheEtat();
        });
        m_actionsComptage << a;
    }

    QMenu* affichage = menuBar()->addMenu(QStringLiteral("&Affichage"));
    m_actionAgrandir = entree(affichage, QStringLiteral("A&grandir"), touches(QKeySequence::ZoomIn, "Ctrl++"),
                              "actionAgrandir", &TForm1::agrandit);
    // The entry greys out when the next step would not fit the screen; its
    // keys then say why rather than doing nothing.
    m_refusAgrandir = new QShortcut(this);
    m_refusAgrandir->setKeys(m_actionAgrandir->shortcuts());
    m_refusAgrandir->setEnabled(false);
    connect(m_refusAgrandir, &QShortcut::activated, this, &TForm1::agrandit);
    entree(affichage, QStringLiteral("&Réduire"), touches(QKeySequence::ZoomOut, "Ctrl+-"), "actionReduire",
           &TForm1::reduit);
    entree(affichage, QStringLiteral("&Taille normale"), {QKeySequence(QStringLiteral("Ctrl+0"))},
           "actionTailleNormale", &TForm1::tailleNormale);
    QList<QKeySequence> plein{QKeySequence(QStringLiteral("F11"))};
    for (const QKeySequence& k : QKeySequence::keyBindings(QKeySequence::FullScreen))
        if (!plein.contains(k))
            plein << k;
    affichage->addSeparator();
    m_actionNormale = affichage->addAction(QStringLiteral("Loi &normale"));
    m_actionNormale->setObjectName(QStringLiteral("actionLoiNormale"));
    m_actionPoisson = affichage->addAction(QStringLiteral("Loi de &Poisson"));
    m_actionPoisson->setObjectName(QStringLiteral("actionLoiPoisson"));
    for (QAction* a : {m_actionNormale, m_actionPoisson})
        a->setCheckable(true);
    m_courbes = new TCourbes(*m_comptages, *pic, m_actionNormale, m_actionPoisson, this);
    entree(affichage, QStringLiteral("&Statistiques"), {QKeySequence(QStringLiteral("F3"))}, "actionStatistiques",
           &TForm1::montreStatistiques);
    affichage->addSeparator();
    QAction* pleinEcran = entree(affichage, QStringLiteral("P&lein écran"), plein, "actionPleinEcran",
                                 &TForm1::pleinEcran);
    pleinEcran->setCheckable(true);

    QMenu* aide = menuBar()->addMenu(QStringLiteral("A&ide"));
    entree(aide, QStringLiteral("&Utilisation"), touches(QKeySequence::HelpContents, "F1"), "actionUtilisation", &TForm1::montreAide);
    entree(aide, QStringLiteral("À &propos"), {}, "actionAPropos", &TForm1::aPropos);

    m_etat = new QLabel(this);
    m_etat->setObjectName(QStringLiteral("etat"));
    m_nombre = new QLabel(this);
    m_nombre->setObjectName(QStringLiteral("nombreComptages"));
    m_sonMuet = new QLabel(QStringLiteral("Clics muets : pas de serveur de son"), this);
    m_sonMuet->setObjectName(QStringLiteral("sonMuet"));
    m_source = new QLabel(this);
    m_source->setObjectName(QStringLiteral("sourceEtat"));
    // The parts apart, each a rule on its left, none cut while a count runs.
    for (QLabel* l : {m_sonMuet, m_source, m_nombre}) {
        l->setFrameShape(QFrame::NoFrame);
        l->setStyleSheet(QStringLiteral("QLabel { border-left: 1px solid palette(mid); padding: 0 6px; }"));
    }
    m_nombre->setMinimumWidth(m_nombre->fontMetrics().horizontalAdvance(
        QStringLiteral("100 000 comptages dans l'histogramme  ")));
    statusBar()->addWidget(m_etat, 1);
    statusBar()->addPermanentWidget(m_sonMuet);
    statusBar()->addPermanentWidget(m_source);
    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_annuler = new QPushButton(QStringLiteral("Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("annuler"));
    m_annuler->setShortcut(QKeySequence(Qt::Key_Escape));
    m_annuler->setAutoDefault(false);
    m_annuler->setFocusPolicy(Qt::NoFocus); // reached by Escape, out of the lesson's tab order
    connect(m_annuler, &QPushButton::clicked, this, &TForm1::annuleRapides);
    statusBar()->addPermanentWidget(m_progression);
    statusBar()->addPermanentWidget(m_annuler);
    statusBar()->addPermanentWidget(m_nombre);
    m_sonMuet->hide();
    m_progression->hide();
    m_annuler->hide();

    // The client area keeps its size: the window grows by the bars.
    tailleClient(QSize(kLargeur, kHauteur));
}

void TForm1::montreStatistiques()
{
    if (!m_panneau)
        m_panneau = new TPanneauStatistiques(*m_comptages, TNombres(m_env.separateur), this);
    m_panneau->show();
    m_panneau->raise();
    m_panneau->activateWindow();
}

void TForm1::suitComptage()
{
    // A count has started when the period timer runs after a command that
    // starts one; restart the status clock for it.
    m_env.timerEtat->setEnabled(false);
    m_secondes = 0;
    if (m_env.timer2->enabled())
        m_env.timerEtat->setEnabled(true);
    afficheEtat();
}

void TForm1::afficheEtat()
{
    const bool libre = !m_rapides && !m_env.timer2->enabled();
    for (QAction* a : m_actionsComptage)
        a->setEnabled(libre);
    if (m_rapides)
        m_etat->setText(QStringLiteral("Comptages rapides : %1 sur %2")
                            .arg(TNombres().entier(m_rapides->faits), TNombres().entier(m_rapides->total)));
    else if (!m_env.timer2->enabled())
        m_etat->setText(QStringLiteral("Prêt"));
    else
        m_etat->setText(QStringLiteral("%1 : %2 s sur %3")
                            .arg(autocheck->isChecked() ? QStringLiteral("Comptage automatique")
                                                        : QStringLiteral("Comptage"))
                            .arg(m_secondes)
                            .arg(m_env.timer2->interval() / 1000));
    const auto n = m_compteur->mesures().size();
    m_nombre->setText((n <= 1 ? QStringLiteral("%1 comptage dans l'histogramme")
                              : QStringLiteral("%1 comptages dans l'histogramme"))
                          .arg(TNombres().entier(static_cast<qint64>(n))));
    // The source of the counts to come, said whichever it is.
    const auto& d = description(m_compteur->source());
    m_source->setText(QString::fromUtf8(d.etat));
    m_source->setToolTip(QString::fromUtf8(d.menu));
    m_actionEnregistrer->setEnabled(n > 0);
    m_actionCopier->setEnabled(n > 0);
    afficheSon();
}

void TForm1::afficheSon()
{
    m_sonMuet->setVisible(chsound->isChecked() && m_env.son && m_env.son->muet());
}

void TForm1::enregistreComptages()
{
    enregistre();
}

bool TForm1::enregistre()
{
    QString chemin;
    if (m_env.choisitFichier) {
        chemin = m_env.choisitFichier();
    } else {
        QFileDialog d(this, QStringLiteral("Enregistrer les comptages"));
        d.setObjectName(QStringLiteral("dialogueEnregistrer"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(QStringLiteral("Tableau CSV (*.csv)"));
        d.setDefaultSuffix(QStringLiteral("csv")); // a name typed without it gets it
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        d.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
        d.selectFile(QStringLiteral("comptages.csv"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().constFirst();
    }
    if (chemin.isEmpty())
        return false;
    enregistreFichier(chemin, tableauComptages(m_compteur->mesures(), ';'));
    m_comptages->enregistres();
    statusBar()->showMessage(QStringLiteral("Comptages enregistrés dans %1").arg(QDir::toNativeSeparators(chemin)),
                             5000);
    return true;
}

void TForm1::annuleEffacement()
{
    m_comptages->annuleEffacement();
}

void TForm1::closeEvent(QCloseEvent* e)
{
    if (m_comptages->nonEnregistres() == 0) {
        QMainWindow::closeEvent(e);
        return;
    }
    Environnement::Quitter choix = Environnement::Quitter::Annuler;
    if (m_env.demandeQuitter) {
        choix = m_env.demandeQuitter();
    } else {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Radioactivité"),
                        QStringLiteral("Enregistrer les comptages avant de quitter ?"), QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("questionQuitter"));
        const auto n = static_cast<qint64>(m_comptages->nonEnregistres());
        box.setInformativeText(n == 1 ? QStringLiteral("Un comptage n'a pas été enregistré.")
                                      : QStringLiteral("%1 comptages n'ont pas été enregistrés.").arg(TNombres().entier(n)));
        QPushButton* enregistrer = box.addButton(QStringLiteral("Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* quitter = box.addButton(QStringLiteral("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
        box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(enregistrer);
        box.exec();
        choix = box.clickedButton() == enregistrer ? Environnement::Quitter::Enregistrer
                : box.clickedButton() == quitter  ? Environnement::Quitter::SansEnregistrer
                                                  : Environnement::Quitter::Annuler;
    }
    bool quitte = choix == Environnement::Quitter::SansEnregistrer;
    if (choix == Environnement::Quitter::Enregistrer)
        garde([&] { quitte = enregistre(); }); // a failed save keeps the window, its error said
    if (quitte)
        QMainWindow::closeEvent(e);
    else
        e->ignore();
}

void TForm1::copieComptages()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(tableauComptages(m_compteur->mesures(), '\t')));
    statusBar()->showMessage(QStringLiteral("Comptages copiés"), 3000);
}

void TForm1::montreAide()
{
    if (!m_aide)
        m_aide = new TAide(this);
    m_aide->show();
    m_aide->raise();
    m_aide->activateWindow();
}

void TForm1::aPropos()
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("À propos de Radioactivité"),
                    QStringLiteral("<p><b>Radioactivité</b> %1</p>"
                                   "<p>Simulateur de comptage radioactif pour la classe de physique.</p>"
                                   "<p>Logiciel libre, sous licence GNU GPL version 3 ou ultérieure.</p>"
                                   "<p><a href=\"%2\">%2</a></p>")
                        .arg(QCoreApplication::applicationVersion().toHtmlEscaped(), m_env.pageWeb.toHtmlEscaped()),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("apropos"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

namespace {
constexpr double kPasZoom[] = {1, 1.25, 1.5, 1.75, 2, 2.5, 3};
} // namespace

void TForm1::choisitZoom(double zoom)
{
    m_echelleFenetre = zoom;
    if (!isFullScreen()) // full screen keeps fitting the screen; the choice waits
        zoome(zoom);
    if (m_env.retientZoom)
        m_env.retientZoom(zoom);
}

double TForm1::pasSuivant() const
{
    const auto pas = std::find_if(std::begin(kPasZoom), std::end(kPasZoom),
                                  [this](double z) { return z > m_echelleFenetre + 1e-9; });
    return pas != std::end(kPasZoom) ? *pas : 0;
}

bool TForm1::zoomTient(double z) const
{
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return true;
    const QRect dispo = ecran->availableGeometry();
    const QMargins bords = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // The bars grow with the zoom's font as the client area does.
    const double barres = (menuBar()->sizeHint().height() + statusBar()->sizeHint().height()) * z / m_echelle;
    return qRound(kLargeur * z) + bords.left() + bords.right() <= dispo.width() &&
           qRound(kHauteur * z + barres) + bords.top() + bords.bottom() <= dispo.height();
}

double TForm1::plusGrandZoomQuiTient(double voulu) const
{
    if (zoomTient(voulu))
        return voulu;
    double z = 1;
    for (double pas : kPasZoom)
        if (pas <= voulu + 1e-9 && zoomTient(pas))
            z = pas;
    return z;
}

void TForm1::suitEcran()
{
    if (!m_actionAgrandir)
        return;
    const double suivant = pasSuivant();
    const bool tient = suivant > 0 && (isFullScreen() || zoomTient(suivant));
    m_actionAgrandir->setEnabled(tient);
    m_refusAgrandir->setEnabled(!tient && suivant > 0);
}

void TForm1::agrandit()
{
    const double suivant = pasSuivant();
    if (suivant <= 0)
        return;
    if (!isFullScreen() && !zoomTient(suivant)) {
        statusBar()->showMessage(QStringLiteral("Agrandir à %1 % : la fenêtre ne tiendrait plus sur l'écran")
                                     .arg(qRound(suivant * 100)),
                                 5000);
        return;
    }
    choisitZoom(suivant);
}

void TForm1::reduit()
{
    const auto pas = std::find_if(std::rbegin(kPasZoom), std::rend(kPasZoom),
                                  [this](double z) { return z < m_echelleFenetre - 1e-9; });
    choisitZoom(pas != std::rend(kPasZoom) ? *pas : kPasZoom[0]);
}

void TForm1::tailleNormale()
{
    choisitZoom(1);
}

void TForm1::pleinEcran()
{
    auto* action = findChild<QAction*>(QStringLiteral("actionPleinEcran"));
    if (isFullScreen()) {
        showNormal();
        zoome(m_echelleFenetre);
    } else {
        showFullScreen();
        const QRect ecran = screen() ? screen()->geometry() : QRect(0, 0, kLargeur, kHauteur);
        for (int passe = 0; passe < 2; ++passe)
            zoome(zoomPour(ecran.size()));
    }
    if (action)
        action->setChecked(isFullScreen());
}
