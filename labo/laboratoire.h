#pragma once

#include "decroissance.h"
#include "exportation.h"
#include "modeledecroissance.h"
#include "nombres.h"
#include "timer.h"

#include <QDialog>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QSpinBox;
class QTableWidget;
class Son;
class TTraceWidget;

// What the decay laboratory takes from outside, so that tests drive it on a
// manual clock. The main window hands it its own.
struct EnvironnementLabo {
    // Ticks every few milliseconds during a series in real time; empty: a
    // kernel timer.
    std::unique_ptr<Timer> rythme;
    // Milliseconds on a monotonic clock; empty: the system's.
    std::function<std::uint64_t()> maintenantMs;
    Son* son = nullptr; // the click; none: silent
    std::function<std::uint32_t()> seed; // a series' base when the user gives none: the window's seed clock
    std::function<QString()> choisitFichier; // where to save; empty answer: cancelled; empty: the system's dialog
    std::function<bool(QPrinter&)> printdial; // empty: the system's dialog, the laboratory's own
    std::function<ChoixQuitter()> demandeQuitter; // empty: the system's question box
    std::function<void(const QString&)> erreur;
    QString separateur; // the decimal separator shown; empty: the locale's
    double zoom = 1;    // the program's zoom, which the window's size follows
};

// Comptage ▸ Décroissance radioactive…: the view of a TModeleDecroissance.
// It shows the model (the plot, the nuclei left, the fit's text, the table,
// all functions of the model's state, vuedecroissance.h) and asks it (a
// series, the background, cancel, reveal), with the services every window
// shares: the save dialog, the quit question, the checked print path and
// the keys that close it. The main window is untouched while it is not
// opened.
class TLaboratoire : public QDialog {
    Q_OBJECT
public:
    explicit TLaboratoire(EnvironnementLabo env, QWidget* parent = nullptr);
    ~TLaboratoire() override;

    const TModeleDecroissance& modele() const noexcept { return *m_modele; }
    // The series of the source and of the background as shown: the one
    // running, else the last one made to its end.
    const std::vector<TIntervalle>& serie() const noexcept { return m_modele->serie().intervalles; }
    const std::vector<TIntervalle>& bruit() const noexcept { return m_modele->bruit().intervalles; }
    const std::optional<TAjustement>& ajustement() const noexcept { return m_modele->ajustement(); }
    bool enCours() const noexcept { return m_modele->enCours(); }
    QString texteResultat() const;
    // The report's lines above its plot: the source, the settings, the seed.
    QStringList enteteRapport() const;
    // Closing the program: true when no series is left unsaved, it was
    // saved, or the user says to leave it.
    bool peutFermer();
    // The series as exported: CSV (';') or the clipboard's form (tab).
    std::string tableau(char separateur) const { return m_modele->tableau(separateur); }
    // The program's zoom changed: the window keeps its share of the screen.
    void suitZoom(double zoom);

public slots:
    void lance();
    void mesureBruit();
    void annule();
    void revele();
    // Saves the series where the user says; false when cancelled or failed
    // (the error said).
    bool enregistre();
    void copie();
    void imprime();

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void construit();
    void sourceChoisie();
    ReglagesDecroissance reglages() const;
    std::uint32_t base();
    void demarre(bool bruitDeFond);
    void suitModele();
    void redessine();
    void remplitTableau();
    void dimensionne();
    void ajusteColonne();
    void garde(const std::function<void()>& f);

    EnvironnementLabo m_env;
    TNombres m_nombres;
    TModeleDecroissance* m_modele = nullptr;
    // Where the focus was when a series started, to give it back at the end.
    QPointer<QWidget> m_retourFocus;
    bool m_enCours = false;
    bool m_dimensionne = false;

    QScrollArea* m_colonne = nullptr; // the settings, the buttons and the display's choices
    QComboBox* m_source = nullptr;
    QDoubleSpinBox* m_demiVie = nullptr;
    QSpinBox* m_activite = nullptr;
    QDoubleSpinBox* m_bruitDeFond = nullptr;
    QSpinBox* m_intervalle = nullptr;
    QSpinBox* m_intervalles = nullptr;
    QSpinBox* m_tempsMort = nullptr;
    QLineEdit* m_graine = nullptr;
    QCheckBox* m_tempsReel = nullptr;
    QCheckBox* m_son = nullptr;
    QCheckBox* m_log = nullptr;
    QCheckBox* m_noyaux = nullptr;
    QCheckBox* m_loi = nullptr;
    QPushButton* m_lancer = nullptr;
    QPushButton* m_mesurerBruit = nullptr;
    QPushButton* m_annuler = nullptr;
    QPushButton* m_reveler = nullptr;
    QProgressBar* m_progression = nullptr;
    QLabel* m_resultat = nullptr;
    QTableWidget* m_tableau = nullptr;
    TTraceWidget* m_trace = nullptr;
    TTraceWidget* m_traceNoyaux = nullptr;
};
