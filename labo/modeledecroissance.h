#pragma once

#include "ajustement.h"
#include "tableaudecroissance.h"
#include "timer.h"

#include <QElapsedTimer>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

// The decay laboratory's experiment, without any widget: the source (a
// hidden half-life for "Source inconnue"), the series and the background
// last made, the fit of the one with the other, and the series running,
// paced on virtual time or on a clock. Every view reads it and is told by
// change(); what is derived from a series (the fit) is reset once, here,
// when a new one starts, and made again when one ends.
class TModeleDecroissance : public QObject {
    Q_OBJECT
public:
    // `rythme` ticks a few milliseconds apart during a series in real time,
    // `maintenantMs` is a monotonic clock in milliseconds.
    TModeleDecroissance(std::unique_ptr<Timer> rythme, std::function<std::uint64_t()> maintenantMs,
                        QObject* parent = nullptr);
    ~TModeleDecroissance() override;

    // Another source is another experiment: the series, the background and
    // the fit go. With `baseInconnue`, the source's half-life is drawn from
    // it (demiVieInconnue) and hidden until revealed.
    void nouvelleSource(std::optional<std::uint32_t> baseInconnue);
    bool sourceInconnue() const noexcept { return m_demiVieInconnue.has_value(); }
    const std::optional<double>& demiVieInconnue() const noexcept { return m_demiVieInconnue; }
    // Shows the hidden half-life, in what is shown and in what is exported.
    void revele();
    // Whether the half-life of what is shown is hidden: a series keeps the
    // state it was made in; without one, the source's.
    bool demiVieCachee() const;
    // Whether revele() would show something.
    bool aReveler() const;

    // Starts a series of `r` based at `base` (the background: the source
    // removed, based at baseBruitDeFond(base)), in real time or on virtual
    // time. The hidden source's half-life replaces r's. Throws
    // ReglageInvalide with the core's message; nothing starts then.
    void demarre(ReglagesDecroissance r, std::uint32_t base, bool bruitDeFond, bool tempsReel);
    // Ends the running series and keeps the one it would have replaced,
    // with its fit.
    void annule();
    bool enCours() const noexcept { return m_enCours != nullptr; }
    bool bruitEnCours() const noexcept;
    int faits() const noexcept;
    int total() const noexcept;

    // The series and the background as shown: the one running, else the
    // last one made to its end.
    const SerieExportee& serie() const noexcept;
    const SerieExportee& bruit() const noexcept;
    // The fit of the last series with the last background; none while a
    // series runs. `erreurAjustement`: why there is none (the core's French).
    const std::optional<TAjustement>& ajustement() const noexcept { return m_ajustement; }
    // The fit against the series' own half-life (its reference, hidden or
    // not): whether the series determines it, and the gap.
    const std::optional<TComparaisonDemiVie>& comparaison() const noexcept { return m_comparaison; }
    const std::string& erreurAjustement() const noexcept { return m_erreurAjustement; }

    // A series made since the last save.
    bool nonEnregistree() const noexcept { return m_nonEnregistree; }
    void enregistree() noexcept { m_nonEnregistree = false; }
    // The series and the background as exported (tableaudecroissance.h).
    std::string tableau(char separateur) const;

signals:
    // Anything shown has changed: a series started, grew or ended, the
    // source changed, the half-life was revealed. On virtual time, at most a
    // few times a second while the series runs, so that views do not take
    // the turns of the event loop that input needs.
    void change();
    // The running series' progress, each slice or interval.
    void progression(int faits, int total);
    // An instant of the series in real time is past: a click.
    void clic();
    // A series failed (the core's French); it is over, as cancelled.
    void echec(const QString& message);

private:
    struct EnCours;
    void tranche();
    void tic();
    void ajoute(TIntervalle i);
    void termine(bool annulee);
    void ajuste();
    void oublieAjustement();
    void protege(const std::function<void()>& f);

    std::unique_ptr<Timer> m_rythme;
    std::function<std::uint64_t()> m_maintenantMs;
    std::optional<double> m_demiVieInconnue;
    bool m_revelee = false;
    bool m_nonEnregistree = false;
    SerieExportee m_serie;
    SerieExportee m_bruit;
    std::optional<TAjustement> m_ajustement;
    std::optional<TComparaisonDemiVie> m_comparaison;
    std::string m_erreurAjustement;
    std::unique_ptr<EnCours> m_enCours;
};
