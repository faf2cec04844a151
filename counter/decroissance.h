#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

// A decaying source counted over successive intervals (Comptage ▸
// Décroissance radioactive…), and the fit of its decay law.
//
// The source is N0 nuclei whose decay the counter detects, N0 =
// floor(A0 / λ + 0.5), λ = ln 2 / T½. Each decays at an independent
// exponential time; the background is a Poisson process of its own; the
// tube's dead time, when set, loses what comes too soon after a recorded
// count.
//
// How a series is drawn, exactly, so that anyone can replay it
// (tests/counter/golden_decroissance.py does): in IEEE double precision,
// operations in the order written, log and pow those of the C library.
//  - Interval k (from 1) of a series based at G covers [d, d + Δt), d =
//    (k - 1) · Δt, and draws from the counter's generator (generateur.h)
//    seeded with graineComptage(G, k) (graine.h); U is x / 2^32 after each
//    step.
//  - The background first, when b > 0: from t = 0, each draw adds
//    -log(1 - U) / b to t; t < Δt is a count at instant d + t, the first
//    t >= Δt ends them: a Poisson count of mean bΔt at sorted uniform
//    instants.
//  - Then the source, from the same generator, while nuclei are left: with
//    n left and t = 0 again, each draw adds -log(1 - U) / (n · λ) to t (the
//    first of n exponential lifetimes, by their memorylessness); t < Δt is
//    a decay at d + t and n becomes n - 1; the first t >= Δt ends the
//    interval's draws. The number of decays is so binomial(n, 1 - e^(-λΔt))
//    given the n left, and the instants the sorted draws of the truncated
//    exponential.
//  - Both sets of instants merged in time order; with a dead time τ =
//    tempsMortUs / 1e6 s, a count at instant a is lost when the last count
//    recorded before it, in this interval or an earlier one, was at r with
//    a < r + τ (non-paralysable: a lost count does not extend the dead time).
//  - "Source inconnue" based at G: T½ = 20 · pow(30, U) s (log-uniform over
//    20 s to 10 min), U the first uniform of the generator seeded with
//    graineComptage(G, 0), a seed no interval of the series takes.
//  - "Mesurer le bruit de fond" for a lab based at G: the same series with
//    activite = 0, based at baseBruitDeFond(G) = G xor 2^31, whose seeds
//    meet those of the decay series only 2^31 intervals apart.

// A source of the standard tables. Half-lives from NUBASE2020 (Kondev et al.,
// Chinese Physics C 45, 030001, 2021), in seconds.
struct SourceDecroissance {
    std::string_view nom;  // the command line's name
    std::string_view menu; // what the window lists
    double demiVieS;
};

inline constexpr SourceDecroissance kSourcesDecroissance[] = {
    // 1.159(11) min, the isomer a protactinium generator elutes; older tables
    // give 1.17 min.
    {"pa234m", "Protactinium 234m", 69.54},
    {"ba137m", "Baryum 137m", 153.12},    // 2.552(1) min, from a caesium 137 generator
    {"rn220", "Radon 220 (thoron)", 55.6}, // 55.6(1) s
    {"i128", "Iode 128", 1499.4},         // 24.99(2) min
};

// The preset of that command-line name, or null.
constexpr const SourceDecroissance* sourceDecroissance(std::string_view nom)
{
    for (const SourceDecroissance& s : kSourcesDecroissance)
        if (s.nom == nom)
            return &s;
    return nullptr;
}

inline constexpr double kDemiVieMinS = 1;
inline constexpr double kDemiVieMaxS = 86400;      // 24 h
inline constexpr double kActiviteMax = 2000;       // detected decays per second
inline constexpr double kBruitDeFondMax = 10;      // counts per second
inline constexpr double kBruitDeFondDefaut = 0.4;  // counts per second
inline constexpr double kIntervalleMinS = 1;
inline constexpr double kIntervalleMaxS = 60;
inline constexpr int kIntervallesMax = 1000;
inline constexpr double kTempsMortMaxUs = 500;

// A setting out of its range, with the program's message.
class ReglageInvalide : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Whether `activite` is one the series takes: 0 (the source removed, as the
// background is measured) or 1 to kActiviteMax; what lies between is no
// source a counter can tell from its background.
constexpr bool activiteValide(double activite) noexcept
{
    return activite == 0 || (activite >= 1 && activite <= kActiviteMax); // false for NaN
}
// The settings' messages, French; kMessagesReglages lists them for the
// window's translation, which checks its list against it when it compiles.
inline constexpr const char* kMessageIntervalle = "L'intervalle de comptage doit être compris entre 1 et 60 s.";
inline constexpr const char* kMessageDemiVie = "La demi-vie doit être comprise entre 1 s et 24 h.";
inline constexpr const char* kMessageBruitDeFond = "Le bruit de fond doit être compris entre 0 et 10 coups par seconde.";
inline constexpr const char* kMessageIntervalles = "Le nombre d'intervalles doit être compris entre 1 et 1000.";
inline constexpr const char* kMessageTempsMort = "Le temps mort doit être compris entre 0 et 500 µs.";
inline constexpr const char* kMessageActivite =
    "Le taux de comptage initial doit être 0 (source retirée) ou compris entre 1 et 2000 coups par seconde.";
inline constexpr const char* kMessagesReglages[] = {kMessageIntervalle, kMessageDemiVie,   kMessageBruitDeFond,
                                                    kMessageIntervalles, kMessageTempsMort, kMessageActivite};

// The settings of a series. Every value is checked by valide(); a NaN is
// out of every range.
struct ReglagesDecroissance {
    double demiVieS = 69.54;                   // T½, 1 s to 24 h
    double activite = 100;                     // A0 at t = 0, detected decays per second: 1 to 2000, or 0 for no source
    double bruitDeFond = kBruitDeFondDefaut;   // b, counts per second, 0 to 10
    double intervalleS = 10;                   // Δt, 1 to 60 s
    int intervalles = 30;                      // 1 to 1000, the first starting at t = 0
    double tempsMortUs = 0;                    // τ, 0 (none) to 500 µs
};

// Throws ReglageInvalide with the message of the first setting out of range,
// in the order of the struct.
void valide(const ReglagesDecroissance& r);

// The number of intervals of `intervalleS` that cover `dureeS` seconds (the
// last may end past it), at least 1; a ratio within 1e-9 of a whole number
// counts as that number.
int intervallesPourDuree(double dureeS, double intervalleS);

// λ = ln 2 / T½ (per second) and N0 = floor(A0 / λ + 0.5), as the series uses them.
double constanteRadioactive(double demiVieS);
std::int64_t noyauxInitiaux(const ReglagesDecroissance& r);

// The hidden half-life of "Source inconnue" based at `base`, in seconds.
double demiVieInconnue(std::uint32_t base);

constexpr std::uint32_t baseBruitDeFond(std::uint32_t base) noexcept
{
    return base ^ 0x80000000u;
}

// One counting interval. desintegrations + bruit = coups + perdus.
struct TIntervalle {
    double debut = 0;                // s from the series' start, (k - 1) · Δt
    std::int64_t coups = 0;          // recorded by the counter
    std::int64_t desintegrations = 0; // source decays the counter would see, before the dead time
    std::int64_t bruit = 0;          // background counts, before the dead time
    std::int64_t perdus = 0;         // lost to the dead time
    std::int64_t restants = 0;       // nuclei left at the interval's end
    std::vector<double> instants;    // the recorded counts, s from the series' start, in order
};

// A series drawn one interval at a time, for the window's real-time run (a
// click at each instant) and its run on virtual time (progress, cancel).
class TDecroissance {
public:
    // Throws ReglageInvalide as valide() does. Without `instants`, each
    // interval comes with its counts alone: a series on virtual time needs
    // no instant, and a day's would hold 10^8 of them.
    TDecroissance(const ReglagesDecroissance& r, std::uint32_t base, bool instants = true);

    // The next interval, or nothing once the series has all its intervals.
    std::optional<TIntervalle> suivant();

    bool fini() const noexcept { return m_faits >= m_reglages.intervalles; }
    int faits() const noexcept { return m_faits; }
    std::int64_t restants() const noexcept { return m_restants; }
    const ReglagesDecroissance& reglages() const noexcept { return m_reglages; }

private:
    ReglagesDecroissance m_reglages;
    std::uint32_t m_base;
    double m_lambda;
    double m_tau;
    std::int64_t m_restants;
    int m_faits = 0;
    bool m_instants;
    double m_seuil = -std::numeric_limits<double>::infinity(); // the dead time's end: r + τ
    std::vector<double> m_source; // this interval's instants, reused
    std::vector<double> m_bruit;
    std::vector<double> m_enregistres;
};

// The whole series at once, without the instants; its memory is that of
// its intervals, whatever the number of decays.
std::vector<TIntervalle> serieDecroissance(const ReglagesDecroissance& r, std::uint32_t base);

// The expected count of an interval [debut, debut + dureeS) for a source of
// initial activity `activite` (per second) and half-life `demiVieS` over a
// background of `bruitDeFond` per second, without dead time:
//   b Δt + (A0 / λ) (e^(-λ t) - e^(-λ (t + Δt)))
// and with a non-paralysable dead time τ = tempsMortUs / 1e6 s, the counts
// recorded at the rate n(t) = b + A0 e^(-λt), each count lost with the
// chance n τ / (1 + n τ) of the counter being dead:
//   ∫ n / (1 + n τ) dt = b Δt / c + (log1p(τ A0 e^(-λ t) / c) - log1p(τ A0 e^(-λ (t + Δt)) / c)) / (c λ τ),
//   c = 1 + τ b
// the law the laboratory draws over its points and the fit's model.
double coupsAttendus(double demiVieS, double activite, double bruitDeFond, double debut, double dureeS,
                     double tempsMortUs = 0);

// The counts recorded in each interval, in order: what the fit takes.
std::vector<std::int64_t> coupsEnregistres(const std::vector<TIntervalle>& serie);
