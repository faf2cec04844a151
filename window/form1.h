#pragma once

#include "compteur.h"
#include "barreetat.h"
#include "enregistrement.h"
#include "langue.h"
#include "son.h"
#include "timer.h"

#include <QHash>
#include <QMainWindow>
#include <QFont>
#include <QRect>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QCheckBox;
class QPrinter;
class QPushButton;
class QScrollBar;
class QShortcut;

class TAide;
class TComptages;
class TRapides;
class TCourbes;
class TConvergence;
class TLaboratoire;
class TPanneauStatistiques;
struct TStatistiques;
class TChart;
class TImage;
class TLabel;
class TMarqueFocus;
class TStyleBarre;
class TShape;


// What the window takes from outside, so that tests can drive whole lessons
// on a manual clock. The program wires its own in app/.
struct Environnement {
    std::unique_ptr<Timer> timer1;               // event timer
    std::unique_ptr<Timer> timer2;               // period timer
    SeedClock seed;                              // the seed of each count
    std::unique_ptr<Son> son;
    // The printer-setup dialog: false when the user cancels.
    std::function<bool(QPrinter&)> printdial;
    // The decimal separator of the activity text; empty: the user's locale's.
    QString separateur;
    // Reports an error that ended a handler (the program's error box). Each
    // handler catches at its entry: an exception must not unwind through
    // Qt's frames. Empty: the message goes to the log.
    std::function<void(const QString&)> erreur;

    // The status bar's clock: ticks each second of a count. Empty: Qt's
    // coarse timer.
    std::unique_ptr<Timer> timerEtat;
    // Where to save the counts: the file dialog's answer, empty when the
    // user cancels. Empty function: the system's dialog.
    std::function<QString()> choisitFichier;
    // The files to read counts from: the dialog's answer, empty when
    // cancelled. Empty function: the system's dialog.
    std::function<QStringList()> choisitFichiersOuverts;
    // The maker's page, for the "À propos" box.
    QString pageWeb;
    // How many fast counts to make: the dialog's answer, 0 when cancelled.
    // Empty function, or one answering -1: the system's dialog.
    std::function<int()> demandeNombre;
    // The settings of a file of counts alone (empty: the dialog).
    std::function<std::optional<TReglage>(const QString& fichier, const TReglage& propose)> demandeReglages;
    // The zoom to open at, 1 to 3, and where to keep the one chosen.
    double zoom = 1;
    std::function<void(double)> retientZoom;
    // The interval source to open with, and where to keep the one chosen.
    TCompteur::Source source = TCompteur::Source::Gauss;
    std::function<void(TCompteur::Source)> retientSource;
    // The language of the window's texts, installed when it is made, and
    // where to keep the one chosen in Aide ▸ Langue (for the next start).
    Langue langue = Langue::Francais;
    std::function<void(Langue)> retientLangue;
    // The decay laboratory's timer and clock (milliseconds, monotonic) for
    // its series in real time. Empty: a kernel timer, the system's clock.
    std::function<std::unique_ptr<Timer>()> newTimer;
    std::function<std::uint64_t()> maintenantMs;
    // Closing with counts never saved: the question's answer. Empty
    // function: the system's question box.
    using Quitter = TEnregistrement::Quitter;
    std::function<Quitter()> demandeQuitter;
};

// The single window: chart on top, controls along the bottom. Owns the
// counter and binds every control to it. Handlers throw on failure; the
// application's error box reports what they let through.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Environnement env, QWidget* parent = nullptr);
    ~TForm1() override;

    const TCompteur& compteur() const { return *m_compteur; }
    // The counts as the additions see them: announced, with the last "Calcul".
    const TComptages& comptages() const { return *m_comptages; }
    // The zoom in force: 1 is the layout's own size.
    double zoom() const { return m_echelle; }
    // Made at the first print: setting up printing costs start-up time.
    QPrinter& printer();

    // The client area in pixels: the central widget's size.
    static constexpr int kLargeur = 757;
    static constexpr int kHauteur = 531;

signals:
    // The logo was clicked: the application opens the maker's page.
    void tamlixClicked();
    // The program's zoom, which every window follows.
    void zoomChange(double zoom);

public slots:
    void comoneClick();
    void Timer1Timer();
    void Timer2Timer();
    void durcomptChange();
    void scrollactivChange();
    void comcalcClick();
    void comclsClick();
    void comecartClick();
    void comprintClick();

    // The menus' own commands.
    void enregistreComptages();
    void annuleEffacement();
    void copieComptages();
    void colleComptages();
    void ouvreComptages();
    void ajouteComptages();
    void montreAide();
    void aPropos();
    // Projector zoom, in steps from 100 % to 300 %; full screen fits the
    // layout to the screen.
    // Fast counts: `n` counts at the settings shown, on virtual time, into
    // the same histogram; Escape ends the run after the running count.
    void comptagesRapides(int n);
    void annuleRapides();
    bool rapidesEnCours() const;
    void agrandit();
    void reduit();
    void tailleNormale();
    void pleinEcran();

protected:
    void showEvent(QShowEvent* e) override;
    // Maximised (some window managers offer it although the window asks
    // them not to), the layout is zoomed to fit, as in full screen; restored,
    // it is back at the zoom chosen.
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // With counts never saved, asks whether to save them first.
    void closeEvent(QCloseEvent* e) override;

private:
    void construit();
    void construitAjouts();
    void construitMenus();
    void suitReglagesLus();
    // The chart drawn again from the counts, in the order they were made.
    void redessine();
    void decrit();
    // The chart's summary for screen readers: the statistics of the last
    // "Calcul", while they are those of the histogram.
    void resumeStatistiques(const TStatistiques& s);
    void montreStatistiques();
    void montreConvergence();
    // Comptage ▸ Décroissance radioactive…: the decay laboratory, a window
    // of its own.
    void montreLaboratoire();
    void init();
    // The status bar follows the counter: a count starting or ending.
    void suitComptage();
    TBarreEtat::Activite activite() const;
    void afficheEtat();
    void afficheSon();
    void debutComptage();
    void connecte();
    // Runs a handler reached from an event, reporting what it throws.
    void garde(const std::function<void()>& handler);
    // The five markers: the mean, then mean -/+ mean deviation, then
    // mean -/+ standard deviation.
    std::array<TShape*, 5> marqueurs() const
    {
        return {moyshape, shapecart1, shapecart2, shapecartk1, shapecartk2};
    }
    // A disabled control loses the focus to the next in the tab order,
    // where the next key would silently change the lesson (Space on "Auto"
    // starting a run). While `b` is disabled the window holds the focus;
    // it goes back to `b` when it is enabled again.
    void desactive(QWidget* w);
    void active(QWidget* w);
    // The specified labels and controls during a run of fast counts.
    void debutRapides(int total);
    void afficheRapides(int faits, int total);
    void finRapides();
    int demandeNombreRapides();
    void dessineLogo();
    // The zoom (zoom.h): every control at `facteur` times its place, fonts
    // with it; a zoom chosen from the menu, applied and kept for the next
    // start; the menu entry greyed out when the next step does not fit.
    void zoome(double facteur);
    void choisitZoom(double zoom);
    bool zoomTient(double z) const;
    void suitEcran();
    // Sizes the window so that its client area is `client`.
    void tailleClient(QSize client);
    // A marker moved to column `x` of the chart's layout.
    void placeMarqueur(TShape* m, int x);
    void centre();
    void waitForFrame();

    Environnement m_env;
    std::unique_ptr<TCompteur> m_compteur;
    TComptages* m_comptages = nullptr;
    std::unique_ptr<QPrinter> m_printer;
    bool m_dialogueDonne = false; // the environment's answers, not the system's dialog
    // The markers and the activity text as "Ouvrir" found them: a data set
    // opened is a new document, and Ctrl+Z, which gives its counts back,
    // gives them back too. Only while that is what Ctrl+Z would undo.
    struct Marques {
        std::array<QRect, 5> places; // in layout coordinates
        std::array<bool, 5> visibles{};
        QString activite;
    };
    std::optional<Marques> m_marquesAvantOuverture;
    bool m_premierAffichage = true;
    int m_framePolls = 0; // polls left before the frame is known
    QWidget* m_focusRendu = nullptr;

    // Around the client area: menus and status bar.
    QAction* m_actionImprimer = nullptr;
    QAction* m_actionEnregistrer = nullptr;
    QAction* m_actionCopier = nullptr;
    TBarreEtat* m_barre = nullptr;
    TEnregistrement* m_enregistrement = nullptr;
    TRapides* m_rapides = nullptr;
    TAide* m_aide = nullptr;
    TPanneauStatistiques* m_panneau = nullptr;
    TConvergence* m_convergence = nullptr;
    TLaboratoire* m_laboratoire = nullptr;
    TMarqueFocus* m_marqueFocus = nullptr;
    TStyleBarre* m_style = nullptr; // the bars' and check boxes', scaled with the zoom
    QAction* m_actionAgrandir = nullptr;
    QShortcut* m_refusAgrandir = nullptr;
    QAction* m_actionNormale = nullptr;
    QAction* m_actionPoisson = nullptr;
    TCourbes* m_courbes = nullptr;
    QList<QAction*> m_actionsComptage; // unavailable while a count runs
    QHash<QWidget*, QRect> m_dessin; // every control but the labels, in layout coordinates
    double m_echelle = 1;
    QFont m_policeApplication; // the application's font at 100 %, put back when the window goes
    double m_echelleFenetre = 1; // the zoom to return to when leaving full screen
    bool m_maximiseeAvantPleinEcran = false; // and the state

    // Controls, by their names in the window.
    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* etiqdur = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* etikactiv = nullptr;
    TShape* Shape2 = nullptr;
    TShape* Shape3 = nullptr;
    TLabel* Label5 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TImage* Image1 = nullptr;
    QPushButton* comone = nullptr;
    QCheckBox* autocheck = nullptr;
    QScrollBar* durcompt = nullptr;
    QPushButton* comcalc = nullptr;
    QScrollBar* scrollactiv = nullptr;
    QPushButton* comcls = nullptr;
    QPushButton* comecart = nullptr;
    TChart* pic = nullptr;
    QPushButton* comprint = nullptr;
    QCheckBox* chsound = nullptr;
    TShape* shapecart2 = nullptr;
    TShape* shapecart1 = nullptr;
    TShape* shapecartk2 = nullptr;
    TShape* shapecartk1 = nullptr;
    TShape* moyshape = nullptr;
};
