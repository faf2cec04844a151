#pragma once

#include "arrondi.h"
#include "decroissance.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

// The fit of the decay law to a series' counts (decroissance.h), with the
// background measured or fixed, and the tube's dead time when set.

// The background as the fit takes it: measured (`coups` over `dureeS` > 0
// seconds, its own uncertainty carried into the fit's) or fixed at
// `coupsParSeconde` (possibly 0: the fit then ignores the background).
struct BruitDeFond {
    bool mesure = false;
    std::int64_t coups = 0;
    double dureeS = 0;
    double coupsParSeconde = 0; // when not measured
};
BruitDeFond bruitFixe(double coupsParSeconde);
BruitDeFond bruitMesure(std::int64_t coups, double dureeS);
// A "Mesurer le bruit de fond" series: its recorded counts over its length.
BruitDeFond bruitMesure(const std::vector<TIntervalle>& serie, double intervalleS);

// A series that the fit cannot take, with the program's message.
class AjustementImpossible : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kMessageTropPeuDIntervalles =
    "Il faut au moins 3 intervalles de comptage pour ajuster la décroissance.";
inline constexpr const char* kMessageAucunCoup =
    "Aucun coup n'a été compté : la décroissance ne peut pas être ajustée.";
inline constexpr const char* kMessageSousLeBruit =
    "Les comptages ne dépassent pas le bruit de fond : la décroissance ne peut pas être ajustée.";
inline constexpr const char* kMessageSansDecroissance =
    "Les comptages ne décroissent pas assez pendant la série : la demi-vie ne peut pas être ajustée.";
inline constexpr const char* kMessageTropRapide =
    "La source décroît presque entièrement pendant le premier intervalle : la demi-vie ne peut pas être ajustée.";
inline constexpr const char* kMessageComptageNegatif = "Un comptage négatif ne peut pas être ajusté.";
inline constexpr const char* kMessageBruitInvalide =
    "Le bruit de fond doit être positif ou nul, et mesuré pendant une durée positive.";
// The fit's messages, listed as the settings' are (decroissance.h).
inline constexpr const char* kMessagesAjustement[] = {
    kMessageTropPeuDIntervalles, kMessageAucunCoup,     kMessageSousLeBruit,   kMessageSansDecroissance,
    kMessageTropRapide,          kMessageComptageNegatif, kMessageBruitInvalide};

// Past this relative uncertainty of the half-life a series does not
// determine it: the estimate's law is far from the normal one a normalised
// gap assumes (a series far shorter than the half-life, too few counts).
inline constexpr double kIncertitudeRelativeMax = 0.25;

// The fit of the decay law to counts y_i in intervals [t_i, t_i + Δt),
// t_i = i · Δt (i from 0), by Poisson maximum likelihood:
//   mu_i = b Δt + (A0 / λ) (e^(-λ t_i) - e^(-λ (t_i + Δt)))
// jointly with the measured background's count, of mean b T_b; a fixed
// background takes no part as a parameter.
// With a dead time τ, mu_i is what the counter records (coupsAttendus) and
// the background's mean b T_b / (1 + b τ); such counts are sub-Poisson, of
// variance V = mu (1 - τ mu / Δt)^2 = mu / (1 + n τ)^2 (a renewal process
// of intervals τ + an exponential of mean 1 / n). The fit is then the
// quasi-likelihood of that variance, Q(y; mu) = ∫^mu (y - t) / V(t) dt
//   = y (ln mu - ln(1 - a mu) + a mu / (1 - a mu)) - mu / (1 - a mu), a = τ / Δt,
// which is Poisson's log-likelihood at τ = 0: the same estimate and the same
// uncertainties whenever no dead time is set. Uncertainties are the square
// roots of the inverse Fisher (expected) information at the estimate; T½'s
// by u(T½) / T½ = u(λ) / λ; u(A0) is then taken down to the spread of
// counts drawn from a fixed N0 = A0 / λ, as the series are (multinomial,
// not Poisson: a source that decays for the most part varies less in its
// total). From a log-linear start, Newton's steps on the observed
// information (Fisher's scoring where it is not positive definite), damped
// as Levenberg's, until the likelihood can gain no more than 1e-10 or its
// own rounding.
struct TAjustement {
    double demiVieS = 0, uDemiVieS = 0;
    double activite = 0, uActivite = 0; // A0, detected decays per second at t = 0
    double bruitDeFond = 0, uBruitDeFond = 0; // counts per second; u = 0 when fixed
    bool bruitMesure = false; // false: b was fixed at the value given, not fitted
    double tempsMortUs = 0;   // the dead time the model took, µs (0: none)
    double deviance = 0;      // 2 Σ (Q(y; y) - Q(y; mu)), the background's term included (Poisson's without dead time)
    double khi2 = 0;          // Pearson's Σ (y - mu)^2 / V(mu), likewise
    int degres = 0;           // intervals (+ 1 for a background measured at 1 count or more) - parameters
    bool converge = false;    // false: the iterations stopped before the estimate settled
    int iterations = 0;

    // |T½ - reference| / u(T½): how many uncertainties the measure is off.
    double ecartNormalise(double demiVieReferenceS) const;
    // Whether the fit settled with u(T½) / T½ at most
    // kIncertitudeRelativeMax: what a series whose half-life is hidden can
    // say of itself. Against a reference, compareDemiVie() decides.
    bool determine() const noexcept { return converge && uDemiVieS <= kIncertitudeRelativeMax * demiVieS; }
};

// Throws AjustementImpossible: fewer than 3 intervals, a negative count, an
// invalid background, no count at all, no count above the background or a
// fitted source of less than half a count in the whole series, a half-life
// over 1000 times the series' length (the counts do not decay) or a decay
// over 20 e-foldings in the first interval. Throws ReglageInvalide for an
// interval outside 1 to 60 s or a dead time outside 0 to 500 µs.
TAjustement ajusteDecroissance(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit,
                               double tempsMortUs = 0);

// A fit judged against a reference half-life T_ref. The gap is that of the
// likelihood, z = sqrt(2 (Q(fit) - Q(best at T_ref))), the other parameters
// fitted again at T_ref: |T½ - T_ref| / u where the likelihood is
// quadratic, and a fair gap where it is not (a Wald gap with u taken at the
// estimate favours the series whose estimate came out short, their u
// small). Whether the series determines the half-life is judged at T_ref
// too: u(T½) / T½ there at most kIncertitudeRelativeMax, so that the luck of
// the estimate does not decide which series get a verdict.
struct TComparaisonDemiVie {
    double ecartNormalise = 0;
    double incertitudeRelative = 0; // u(T½) / T½ at the reference
    bool determine = false;
    bool compatible = false; // determined and a gap of kEcartCompatible at most
};
// `a` is ajusteDecroissance's fit of the same counts; nothing is
// determined when the reference is not a half-life or a maximum does not
// settle. Throws as ajusteDecroissance does.
TComparaisonDemiVie compareDemiVie(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit,
                                   double tempsMortUs, const TAjustement& a, double demiVieReferenceS);
