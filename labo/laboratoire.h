#pragma once

#include "decroissance.h"
#include "exportation.h"
#include "nombres.h"
#include "tableaudecroissance.h"
#include "timer.h"

#include <QWidget>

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
    std::function<std::uint32_t()> graine; // a series' base when the user gives none
    std::function<QString()> choisitFichier; // where to save; empty answer: cancelled
    std::function<bool(QPrinter&)> printdial;
    std::function<void(const QString&)> erreur;
    QString separateur; // the decimal separator shown; empty: the locale's
};

// Comptage ▸ Décroissance radioactive…: a short-lived source counted over
// successive intervals, in real time with its clicks or at once on virtual
// time; the background measured with the source removed; the counts against
// time with their ±√n bars on a linear or logarithmic scale, the nuclei
// left, the law of the reference half-life, and the fit of the decay law
// (the background subtracted) with its uncertainty. The main window is
// untouched while it is not opened.
class TLaboratoire : public QWidget {
    Q_OBJECT
public:
    explicit TLaboratoire(EnvironnementLabo env, QWidget* parent = nullptr);
    ~TLaboratoire() override;

    // The series of the source and of the background, as last made.
    // The series of the source and of the background as shown: the one
    // running, else the last one made to its end.
    const std::vector<TIntervalle>& serie() const noexcept { return serieAffichee().intervalles; }
    const std::vector<TIntervalle>& bruit() const noexcept { return bruitAffiche().intervalles; }
    const std::optional<TAjustement>& ajustement() const noexcept { return m_ajustement; }
    bool enCours() const noexcept { return m_enCours != nullptr; }
    QString texteResultat() const;
    // Closing the program: true when no series is left unsaved, it was
    // saved, or the user says to leave it. `demande` stands in for the
    // question box (empty: the system's).
    bool peutFermer(const std::function<ChoixQuitter()>& demande);
    // The series as exported: CSV (';') or the clipboard's form (tab).
    std::string tableau(char separateur) const;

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

private:
    struct EnCours;
    void construit();
    void sourceChoisie();
    ReglagesDecroissance reglages() const;
    std::uint32_t base();
    void demarre(bool bruitDeFond);
    void tranche();
    void tic();
    void ajouteIntervalle(TIntervalle i);
    void termine();
    void ajuste();
    void redessine();
    void remplitTableau();
    bool demiVieCachee() const;
    const SerieExportee& serieAffichee() const;
    const SerieExportee& bruitAffiche() const;
    void tireInconnue();
    void suitRevelation();
    void garde(const std::function<void()>& f);

    EnvironnementLabo m_env;
    TNombres m_nombres;
    // The hidden half-life of "Source inconnue", drawn when it is chosen.
    std::optional<double> m_demiVieInconnue;
    bool m_revelee = false;
    bool m_nonEnregistree = false; // a series made since the last save
    SerieExportee m_serie;
    SerieExportee m_bruit;
    std::optional<TAjustement> m_ajustement;
    QString m_erreurAjustement;
    std::unique_ptr<EnCours> m_enCours;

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
