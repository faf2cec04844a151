#pragma once

#include "compteur.h"
#include "resultat.h"
#include "statistiques.h"
#include "tableau.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QTimer;
class QWidget;

// The one owner of the counts the window shows: it starts and ends counts
// on the window's TCompteur, clears them and runs "Calcul", and says so.
// It holds the statistics of the last "Calcul" and is the one place where
// they become stale (a count recorded, everything forgotten). The status
// bar, the laws, the statistics panel, export and the chart's summary
// listen to it; none keeps its own idea of whether the figures are current.
class TComptages : public QObject {
    Q_OBJECT
public:
    explicit TComptages(TCompteur& compteur, QObject* parent = nullptr);

    const TCompteur& compteur() const noexcept { return m_compteur; }
    const Histogramme& histo() const noexcept { return m_compteur.histo(); }
    std::size_t nombre() const noexcept { return m_compteur.mesures().size(); }

    // Whether each count was made with the click, which changes what a
    // count holds at short intervals; files written before they said have
    // their counts' click unknown.
    using Clic = ::Clic;
    const std::vector<Clic>& clics() const noexcept { return m_clics; }
    // The click of the counts started from now on (the window's "Son").
    void setClic(bool actif) noexcept { m_clic = actif ? Clic::Actif : Clic::Coupe; }
    // The one click state of every count: Inconnu when any count's is, none
    // when they differ otherwise or there are none.
    std::optional<Clic> clicCommun() const noexcept;
    // What the simulated source gives per count at the counts' one setting
    // and click state (valeurReference), none when they mix either; computed
    // once a setting, which takes up to a tenth of a second, while the panel
    // and the convergence plot follow counts several times a second.
    std::optional<TReference> reference() const;

    // Where each count came from, one name per count in order: the file
    // it was read from, empty for a count made here.
    const std::vector<std::string>& groupes() const noexcept { return m_groupes; }
    bool groupesNommes() const noexcept;

    // Counts read from files join the histogram, each with its group and
    // click (`remplace`: what was there is forgotten first, as "CLS all"
    // forgets it, and can be given back). Only between counts.
    void ajoute(const std::vector<TCompteur::Mesure>& mesures, const std::vector<std::string>& groupes,
                const std::vector<Clic>& clics, bool remplace);

    // The counting: whether a count runs (both its timers enabled), with
    // what duration, from which source; no one else asks the timers.
    bool enCours() const noexcept { return m_compteur.enCours(); }
    int dureeComptageS() const noexcept { return m_compteur.dureeComptageS(); }
    TCompteur::Source source() const noexcept { return m_compteur.source(); }
    void setSource(TCompteur::Source s) noexcept { m_compteur.setSource(s); }
    // The duration bar moved: for the counts to come, and the running one's
    // figures as the counter defines them.
    void changeDuree(int dureeS) { m_compteur.changeDuree(dureeS); }

    // TCompteur's own operations, announced.
    int comptage(int dureeS, int coeff);
    // The event tick: one disintegration more in the running count.
    int desintegration() { return m_compteur.desintegration(); }
    TCompteur::Resultat fincomptage();
    void effacetout();
    // "Calcul": the statistics of the histogram for the duration set.
    // Throws FloatingPointError (nothing changes) when it is empty.
    TStatistiques calculs();

    // The last "Calcul", while no count has been recorded or forgotten since.
    const std::optional<TStatistiques>& dernierCalcul() const noexcept { return m_calcul; }

    // What the last effacetout() forgot can be given back until the next
    // count starts or ends: the histogram, the counts in order, the number
    // of counts and the last "Calcul". Only between counts.
    bool annulable() const noexcept { return m_efface.has_value(); }
    void annuleEffacement();

    // Counts recorded since the last save (or since all were forgotten):
    // what quitting now would lose.
    std::size_t nonEnregistres() const noexcept { return m_nonEnregistres; }
    void enregistres() { m_nonEnregistres = 0; }

signals:
    // A count recorded, or every count forgotten: the histogram is not what
    // it was.
    void histogrammeChange();
    // A count recorded: its number and the histogram's cell for it, the
    // chart's new point.
    void compte(const TCompteur::Resultat& r);
    void calcule(const TStatistiques& s);
    // The counts forgotten are back, or counts were read from files (after
    // histogrammeChange() was said): listeners that draw the counts draw
    // them again.
    void restaure();
    void annulableChange(bool annulable);

private:
    void change();

    void oublieEffacement();

    TCompteur& m_compteur;
    std::optional<TStatistiques> m_calcul;
    std::vector<std::string> m_groupes; // one per count of m_compteur.mesures()
    std::vector<Clic> m_clics;          // likewise
    Clic m_clic = Clic::Coupe;          // of the counts to come
    Clic m_clicEnCours = Clic::Coupe;   // of the running count
    struct Reference {
        TReglage reglage;
        bool son = false;
        TReference valeur;
    };
    mutable std::optional<Reference> m_reference; // the last asked
    struct Efface {
        TCompteur::Sauvegarde compteur;
        std::vector<std::string> groupes;
        std::vector<Clic> clics;
        std::optional<TStatistiques> calcul;
        std::size_t nonEnregistres = 0;
    };
    std::optional<Efface> m_efface;
    std::size_t m_nonEnregistres = 0;
};

// A window that shows figures of the counts follows them while it is
// shown: `miseAJour` runs once after a change, `ms` later (0: on the next
// turn of the event loop), however many counts came meanwhile, so that fast
// counts are not slowed. The timer returned is the window's; `miseAJour`
// stops it, so that an update made directly leaves none pending.
QTimer* suitLesComptages(const TComptages& comptages, QWidget& fenetre, int ms, std::function<void()> miseAJour);

