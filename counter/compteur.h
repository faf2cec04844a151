#pragma once

#include "generateur.h"

#include <cstdint>
#include <functional>
#include <vector>

class Timer;

// The histogram of counts: cell n holds how many counts recorded exactly n
// disintegrations. It always has the cells of 0 to 1000 (kCellules) and
// grows past them when a count is larger (up to 10 000 at 10 s and 1 ms a
// tick), so that every figure drawn from it is that of the true counts.
inline constexpr int kCellules = 1001;
using Histogramme = std::vector<std::int32_t>;

// The click that the owner may play before each desintegration() holds the
// next one for this long: it is part of what a count measures.
inline constexpr int kDureeClicMs = 10;

// Source of the 32-bit seed taken at the start of every count.
using SeedClock = std::function<std::uint32_t()>;

// The simulated Geiger-Muller counter. It arms two timers that its owner
// supplies and wires: on each tick of `evenement` the owner calls
// desintegration(), on the tick of `periode` it calls fincomptage().
// Everything runs on one thread; nothing here blocks or reads a clock.
class TCompteur {
public:
    // What fincomptage() hands back: the cell recorded and its new value.
    struct Resultat {
        int n = 0;
        std::int32_t frequence = 0;
    };

    // How intervals are drawn. Gauss: the original draw, normal around the
    // coefficient with half its spread, so counts spread about half as much
    // as a real source's. Exponentielle: an exponential law of mean the
    // coefficient, as the intervals of a real source follow; its counts are
    // Poisson-distributed.
    enum class Source : std::uint8_t { Gauss, Exponentielle };

    // One completed count, as it was made: 6 bytes, so that a 12-hour
    // night of 2 s counts (21 600) holds in 130 kB.
    struct Mesure {
        std::uint16_t desintegrations = 0; // at most 10 s at 1 ms a tick
        std::uint16_t coeffMs = 0;         // 10 to 1000
        std::uint8_t dureeS = 0;           // 1 to 10
        Source source = Source::Gauss;
    };

    // `seed` is read at the start of every count; the owner chooses the
    // clock (the program: a high-resolution one; tests: a fixed sequence).
    TCompteur(Timer& evenement, Timer& periode, SeedClock seed);

    // Drives the counter with other timers from now on, as fast counts on
    // virtual time do; only between counts, when both timers are idle.
    void switchTimers(Timer& evenement, Timer& periode) noexcept
    {
        m_evenement = &evenement;
        m_periode = &periode;
    }

    // Zeroes the histogram (the window does this once, at creation).
    void reset();

    // Starts a count of `dureeS` seconds (1 to 10) at activity coefficient
    // `coeff` (mean interval in ms, 10 to 1000); returns the new nbmesures.
    // The owner must not call it while a count is running. A TimerError
    // leaves the steps already done in place.
    int comptage(int dureeS, int coeff);

    // One disintegration; re-arms the event timer. Returns the new nbdesint.
    int desintegration();

    // Ends the count and records it in its own cell, the histogram growing
    // past 1000 when needed.
    Resultat fincomptage();

    // Forgets every recorded count, histogram and sequence; a running count
    // goes on from 0 and is recorded when it ends.
    void effacetout();

    // What effacetout() forgets, to give it back (the window's undo).
    struct Sauvegarde {
        Histogramme histo;
        std::vector<Mesure> mesures;
        std::int32_t nbmesures = 0;
    };
    Sauvegarde sauvegarde() const { return {m_histo, m_mesures, m_nbmesures}; }
    // Puts back what sauvegarde() kept; only between counts.
    void restaure(Sauvegarde s);

    // The duration setting moved: durms follows at once, the running count
    // keeps its length.
    void changeDuree(int dureeS);

    // Next interval between disintegrations, in ms, at least 1, from the
    // running count's source. Gauss: a draw of mean coeffactiv and deviation
    // coeffactiv / 2, rounded (ties to even), folded to positive, plus 1.
    // Exponentielle: -coeffactiv ln(1 - U), rounded (ties to even), 1 where
    // that gives 0. Advances the uniform generator.
    std::uint32_t intervalle();

    // The source for the counts started from now on; the running count
    // keeps its own. Gauss until set.
    void setSource(Source source) noexcept { m_source = source; }
    Source source() const noexcept { return m_source; }
    // A count runs while both its timers are enabled.
    bool enCours() const noexcept;
    // The duration the running (or last) count was started with, in s.
    int dureeComptageS() const noexcept { return m_dureeComptageS; }

    const Histogramme& histo() const noexcept { return m_histo; }
    std::int32_t nbdesint() const noexcept { return m_nbdesint; }
    std::int32_t nbmesures() const noexcept { return m_nbmesures; }
    std::int32_t durms() const noexcept { return m_durms; }
    long double coeffactiv() const noexcept { return m_coeffactiv; }
    // The completed counts since creation or effacetout(), in the order they
    // ended, each with the duration and coefficient it was made at.
    const std::vector<Mesure>& mesures() const noexcept { return m_mesures; }

private:
    Timer* m_evenement;
    Timer* m_periode;
    SeedClock m_seed;

    Histogramme m_histo = Histogramme(kCellules, 0);
    std::vector<Mesure> m_mesures;
    int m_dureeComptageS = 0; // of the running count; durms may move meanwhile
    Source m_source = Source::Gauss;
    Source m_sourceComptage = Source::Gauss; // of the running count
    std::int32_t m_nbdesint = 0;
    std::int32_t m_nbmesures = 0;
    std::int32_t m_durms = 0;
    long double m_coeffactiv = 0;
    Lcg m_generateur{0}; // reseeded at each count; the decay series draws through the same type
};

static_assert(sizeof(TCompteur::Mesure) == 6);

// The most counts one run of fast counts makes, from the window or the
// command line, and the most a window holds read from files.
inline constexpr int kComptagesMax = 100000;
