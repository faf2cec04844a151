#include "ajustement.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

bool dans(double x, double bas, double haut)
{
    return x >= bas && x <= haut; // false for NaN
}

} // namespace

BruitDeFond bruitFixe(double coupsParSeconde)
{
    BruitDeFond b;
    b.coupsParSeconde = coupsParSeconde;
    return b;
}

BruitDeFond bruitMesure(std::int64_t coups, double dureeS)
{
    BruitDeFond b;
    b.mesure = true;
    b.coups = coups;
    b.dureeS = dureeS;
    return b;
}

BruitDeFond bruitMesure(const std::vector<TIntervalle>& serie, double intervalleS)
{
    std::int64_t n = 0;
    for (const TIntervalle& i : serie)
        n += i.coups;
    return bruitMesure(n, static_cast<double>(serie.size()) * intervalleS);
}

double TAjustement::ecartNormalise(double demiVieReferenceS) const
{
    return std::fabs(demiVieS - demiVieReferenceS) / uDemiVieS;
}

namespace {

// The parameters: θ = (ln A0, ln λ, b), b only when it is fitted. Logarithms
// keep A0 and λ positive and the iterations well scaled.
constexpr int kMaxParametres = 3;
using Vecteur = std::array<double, kMaxParametres>;
using Matrice = std::array<Vecteur, kMaxParametres>;

// Solves a x = y for a symmetric positive definite a of size n (Cholesky);
// false when a is not positive definite.
bool resous(Matrice a, Vecteur y, int n, Vecteur& x)
{
    for (int j = 0; j < n; ++j) {
        double d = a[j][j];
        for (int k = 0; k < j; ++k)
            d -= a[j][k] * a[j][k];
        if (!(d > 0))
            return false;
        a[j][j] = std::sqrt(d);
        for (int i = j + 1; i < n; ++i) {
            double s = a[i][j];
            for (int k = 0; k < j; ++k)
                s -= a[i][k] * a[j][k];
            a[i][j] = s / a[j][j];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int k = 0; k < i; ++k)
            y[i] -= a[i][k] * y[k];
        y[i] /= a[i][i];
    }
    for (int i = n - 1; i >= 0; --i) {
        for (int k = i + 1; k < n; ++k)
            y[i] -= a[k][i] * y[k];
        y[i] /= a[i][i];
    }
    x = y;
    return true;
}

// The counts' law about its mean: Poisson's without dead time; with one, a
// non-paralysable counter's, of variance V(mu) = mu (1 - a mu)^2, a = τ / Δt
// for a count of Δt seconds (1 - a mu = 1 / (1 + n τ) at the rate n).
struct Loi {
    double a = 0;

    double variance(double mu) const
    {
        const double f = 1 - a * mu;
        return mu * f * f;
    }
    // The quasi-likelihood Q(y; mu) = ∫^mu (y - t) / V(t) dt, up to a term in
    // y alone: by 1 / (t (1 - a t)^2) = 1 / t + a / (1 - a t) + a / (1 - a t)^2,
    //   y (ln mu - ln(1 - a mu) + a mu / (1 - a mu)) - mu / (1 - a mu),
    // y ln mu - mu at a = 0. -inf where mu is impossible (past 1 / a, the
    // counter's most).
    double q(double y, double mu) const
    {
        if (a == 0)
            return y * std::log(mu) - mu;
        const double f = 1 - a * mu;
        if (!(f > 0))
            return -std::numeric_limits<double>::infinity();
        return y * (std::log(mu) - std::log1p(-a * mu) + a * mu / f) - mu / f;
    }
    // 2 (Q(y; y) - Q(y; mu)): Poisson's deviance at a = 0.
    double deviance(double y, double mu) const
    {
        if (a == 0)
            return 2 * ((y > 0 ? y * std::log(y / mu) : 0) - (y - mu));
        const double qy = y > 0 ? q(y, y) : 0; // Q(0; mu) = -mu / (1 - a mu) -> 0 at mu = 0
        return 2 * (qy - q(y, mu));
    }
};

class Modele {
public:
    Modele(const std::vector<std::int64_t>& y, double dt, double bruitFixe, const BruitDeFond* mesure, double tau)
        : m_y(y), m_dt(dt), m_bruitFixe(bruitFixe), m_mesure(mesure), m_n(mesure ? 3 : 2), m_tau(tau),
          m_loi{tau / dt}, m_loiBruit{mesure ? tau / mesure->dureeS : 0}
    {
    }

    int parametres() const { return m_n; }
    double bruit(const Vecteur& th) const { return m_mesure ? th[2] : m_bruitFixe; }

    // Calls f(y, mu, ∂mu/∂θ, law) for every interval, then the measured
    // background.
    template <class F>
    bool pourChaque(const Vecteur& th, F&& f) const
    {
        const double a0 = std::exp(th[0]);
        const double lambda = std::exp(th[1]);
        const double b = bruit(th);
        if (m_tau > 0) {
            const double tau = m_tau;
            const double c = 1 + tau * b;
            // At each end of an interval: u = A0 e^(-λt) / c, x = τ u,
            // log1p(x) / τ (= u at τ -> 0) and u / (1 + x).
            const auto bord = [&](double t, double& l, double& v) {
                const double u = a0 * std::exp(-lambda * t) / c;
                const double xt = tau * u;
                l = xt > 0 ? std::log1p(xt) / xt * u : u;
                v = u / (1 + xt);
            };
            double l1 = 0, v1 = 0;
            bord(0, l1, v1);
            for (std::size_t i = 0; i < m_y.size(); ++i) {
                const double t = static_cast<double>(i) * m_dt;
                double l2 = 0, v2 = 0;
                bord(t + m_dt, l2, v2);
                const double source = (l1 - l2) / (c * lambda);
                const double mu = b * m_dt / c + source;
                Vecteur d{(v1 - v2) / (c * lambda),                      // A0 ∂mu/∂A0
                          -source + (-t * v1 + (t + m_dt) * v2) / c,     // λ ∂mu/∂λ
                          m_dt / (c * c) - tau * (source + (v1 - v2) / (c * lambda)) / c}; // ∂mu/∂b
                if (!f(static_cast<double>(m_y[i]), mu, d, m_loi))
                    return false;
                l1 = l2;
                v1 = v2;
            }
        } else {
            const double x = lambda * m_dt;
            const double em1 = std::expm1(-x);
            const double h = -em1 / lambda;                      // (1 - e^(-λΔt)) / λ
            const double lh = (x * std::exp(-x) + em1) / lambda; // λ dh/dλ
            for (std::size_t i = 0; i < m_y.size(); ++i) {
                const double t = static_cast<double>(i) * m_dt;
                const double e = std::exp(-lambda * t);
                const double g = e * h;
                const double mu = b * m_dt + a0 * g;
                Vecteur d{a0 * g, a0 * (-lambda * t * g + e * lh), m_dt};
                if (!f(static_cast<double>(m_y[i]), mu, d, m_loi))
                    return false;
            }
        }
        if (m_mesure) {
            const double c = 1 + m_tau * b;
            Vecteur d{0, 0, m_mesure->dureeS / (c * c)};
            if (!f(static_cast<double>(m_mesure->coups), b * m_mesure->dureeS / c, d, m_loiBruit))
                return false;
        }
        return true;
    }

    // The (quasi-)log-likelihood up to a constant; -inf where a count has no
    // chance.
    double logL(const Vecteur& th) const
    {
        if (m_mesure && !(th[2] > 0))
            return -std::numeric_limits<double>::infinity();
        double l = 0;
        const bool ok = pourChaque(th, [&](double y, double mu, const Vecteur&, const Loi& loi) {
            if (mu > 0)
                l += loi.q(y, mu);
            else if (!(mu == 0 && y == 0))
                return false;
            return true;
        });
        return ok && std::isfinite(l) ? l : -std::numeric_limits<double>::infinity();
    }

    // The gradient of logL and the Fisher information at θ (Dᵀ V⁻¹ D).
    void information(const Vecteur& th, Vecteur& grad, Matrice& info) const
    {
        grad = {};
        info = {};
        pourChaque(th, [&](double y, double mu, const Vecteur& d, const Loi& loi) {
            const double v = loi.variance(mu);
            if (mu > 0 && v > 0) // an interval of mean 0 (and no count) carries no information
                for (int j = 0; j < m_n; ++j) {
                    grad[j] += (y - mu) / v * d[j];
                    for (int k = 0; k < m_n; ++k)
                        info[j][k] += d[j] * d[k] / v;
                }
            return true;
        });
    }

    // The observed information, -∂²logL/∂θ², by central differences of the
    // analytic gradient.
    Matrice observee(const Vecteur& th) const
    {
        Matrice h{};
        for (int k = 0; k < m_n; ++k) {
            const double pas = 1e-5 * (k < 2 ? 1 : std::max(std::fabs(th[k]), 1e-9));
            Vecteur plus = th, moins = th, gPlus, gMoins;
            plus[k] += pas;
            moins[k] -= pas;
            Matrice inutile;
            information(plus, gPlus, inutile);
            information(moins, gMoins, inutile);
            for (int j = 0; j < m_n; ++j)
                h[j][k] = -(gPlus[j] - gMoins[j]) / (2 * pas);
        }
        for (int j = 0; j < m_n; ++j)
            for (int k = 0; k < j; ++k)
                h[j][k] = h[k][j] = (h[j][k] + h[k][j]) / 2;
        return h;
    }

    void ecarts(const Vecteur& th, double& deviance, double& khi2) const
    {
        deviance = khi2 = 0;
        pourChaque(th, [&](double y, double mu, const Vecteur&, const Loi& loi) {
            if (mu > 0) {
                deviance += loi.deviance(y, mu);
                khi2 += (y - mu) * (y - mu) / loi.variance(mu);
            }
            return true;
        });
    }

private:
    const std::vector<std::int64_t>& m_y;
    double m_dt;
    double m_bruitFixe;
    const BruitDeFond* m_mesure;
    int m_n;
    double m_tau;
    Loi m_loi;
    Loi m_loiBruit;
};

// Start values: the excess over the background, ln(excess) against the
// interval's middle by weighted least squares (weights excess² / count, the
// inverse of its variance), A0 then matched to the total excess.
Vecteur depart(const std::vector<std::int64_t>& y, double dt, double b, bool bruitLibre)
{
    double sw = 0, sx = 0, sz = 0, sxx = 0, sxz = 0, exces = 0, moment = 0;
    int points = 0;
    for (std::size_t i = 0; i < y.size(); ++i) {
        const double x = (static_cast<double>(i) + 0.5) * dt;
        const double e = static_cast<double>(y[i]) - b * dt;
        if (e <= 0)
            continue;
        exces += e;
        moment += e * x;
        if (e < 1)
            continue;
        const double w = e * e / static_cast<double>(y[i]);
        const double z = std::log(e);
        sw += w;
        sx += w * x;
        sz += w * z;
        sxx += w * x * x;
        sxz += w * x * z;
        ++points;
    }
    const double duree = static_cast<double>(y.size()) * dt;
    double lambda = 0;
    const double den = sw * sxx - sx * sx;
    if (points >= 2 && den > 0)
        lambda = -(sw * sxz - sx * sz) / den;
    if (!(lambda > 1 / duree)) // flat or rising: start from the excess's mean time
        lambda = 1 / std::max(moment / exces, dt);
    // No exponential may underflow over the series at the start.
    lambda = std::min({lambda, 5 / dt, 700 / duree});
    const double h = -std::expm1(-lambda * dt) / lambda;
    double somme = 0;
    for (std::size_t i = 0; i < y.size(); ++i)
        somme += std::exp(-lambda * static_cast<double>(i) * dt) * h;
    Vecteur th{std::log(exces / somme), std::log(lambda), bruitLibre ? b : 0};
    return th;
}

} // namespace

namespace {

// The checks every fit of a series makes before it starts.
void verifie(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit, double tempsMortUs)
{
    if (!dans(intervalleS, kIntervalleMinS, kIntervalleMaxS))
        throw ReglageInvalide(kMessageIntervalle);
    if (!dans(tempsMortUs, 0, kTempsMortMaxUs))
        throw ReglageInvalide(kMessageTempsMort);
    if (coups.size() < 3)
        throw AjustementImpossible(kMessageTropPeuDIntervalles);
    if (std::any_of(coups.begin(), coups.end(), [](std::int64_t c) { return c < 0; }))
        throw AjustementImpossible(kMessageComptageNegatif);
    if (bruit.mesure ? !(bruit.coups >= 0 && bruit.dureeS > 0 && std::isfinite(bruit.dureeS))
                     : !(bruit.coupsParSeconde >= 0 && std::isfinite(bruit.coupsParSeconde)))
        throw AjustementImpossible(kMessageBruitInvalide);
    if (std::all_of(coups.begin(), coups.end(), [](std::int64_t c) { return c == 0; }))
        throw AjustementImpossible(kMessageAucunCoup);
}

struct Maximum {
    Vecteur th{};
    double l = 0;
    bool converge = false;
    int iterations = 0;
};

// The (quasi-)likelihood's maximum from `th`. With `lambdaFixe`, ln λ stays
// where it is and the others are fitted: the profile at a given half-life.
// A free λ that runs out of what the series can tell throws the fit's
// message.
Maximum maximise(const Modele& m, Vecteur th, bool lambdaFixe, double duree, double intervalleS)
{
    const int n = m.parametres();
    const double lnLambdaMin = std::log(std::numbers::ln2 / (1000 * duree));
    // Past 20 e-foldings in the first interval the later ones hold no
    // decay: the likelihood only flattens out as λ grows.
    const double lnLambdaMax = std::log(20 / intervalleS);
    // A fixed parameter: no gradient, a unit curvature of its own, so that
    // no step moves it.
    const auto fige = [lambdaFixe](Vecteur& g, Matrice& c) {
        if (!lambdaFixe)
            return;
        g[1] = 0;
        for (int k = 0; k < kMaxParametres; ++k)
            c[1][k] = c[k][1] = 0;
        c[1][1] = 1;
    };
    Maximum r;
    r.th = th;
    r.l = m.logL(th);
    Vecteur grad;
    Matrice info;
    double amortissement = 1e-3;
    constexpr int kIterationsMax = 500;
    for (r.iterations = 0; r.iterations < kIterationsMax; ++r.iterations) {
        m.information(r.th, grad, info);
        // Newton's step on the observed information where it is positive
        // definite; Fisher's scoring elsewhere, which alone converges only
        // linearly, zigzagging, on a weak source under a strong background.
        Matrice courbure = m.observee(r.th);
        fige(grad, courbure);
        fige(grad, info);
        Vecteur newton;
        if (!resous(courbure, grad, n, newton)) {
            courbure = info;
            resous(courbure, grad, n, newton);
        }
        // The Newton decrement: the squared distance to the estimate in
        // standard uncertainties, about twice what the likelihood can still gain.
        double decrement = 0;
        for (int j = 0; j < n; ++j)
            decrement += grad[j] * newton[j];
        if (!std::isfinite(decrement))
            decrement = std::numeric_limits<double>::infinity();
        // Summed over large counts, the likelihood and its gradient carry
        // rounding errors in proportion to their size.
        const double assez = std::max(1e-10, 1e-15 * std::fabs(r.l));
        if (decrement < assez) {
            r.converge = true;
            break;
        }
        bool accepte = false;
        for (int essai = 0; essai < 60 && !accepte; ++essai) {
            Matrice a = courbure;
            for (int j = 0; j < n; ++j)
                a[j][j] += amortissement * courbure[j][j];
            Vecteur pas;
            if (!resous(a, grad, n, pas)) {
                amortissement *= 10;
                continue;
            }
            Vecteur essaye = r.th;
            for (int j = 0; j < n; ++j)
                essaye[j] += j < 2 ? std::clamp(pas[j], -2.0, 2.0) : pas[j];
            const double le = m.logL(essaye);
            if (le > r.l) {
                accepte = true;
                r.th = essaye;
                r.l = le;
                amortissement = std::max(amortissement / 10, 1e-12);
            } else {
                amortissement *= 10;
            }
        }
        if (!lambdaFixe) {
            if (r.th[1] < lnLambdaMin)
                throw AjustementImpossible(kMessageSansDecroissance);
            // A source expected to give less than a count over the series is
            // not seen: the likelihood only flattens out as A0 goes to 0.
            const double lambda = std::exp(r.th[1]);
            if (std::exp(r.th[0]) / lambda * -std::expm1(-lambda * duree) < 0.5)
                throw AjustementImpossible(kMessageSousLeBruit);
            if (r.th[1] > lnLambdaMax)
                throw AjustementImpossible(kMessageTropRapide);
        }
        if (!accepte) {
            // No step gains: as near as double precision goes, if near at all.
            r.converge = decrement < 100 * assez;
            break;
        }
    }
    return r;
}

// The inverse of the Fisher information at θ; false when it is singular.
bool covariance(const Modele& m, const Vecteur& th, Matrice& cov)
{
    const int n = m.parametres();
    Vecteur grad;
    Matrice info;
    m.information(th, grad, info);
    cov = {};
    for (int j = 0; j < n; ++j) {
        Vecteur e{};
        e[j] = 1;
        Vecteur col;
        if (!resous(info, e, n, col))
            return false;
        for (int k = 0; k < n; ++k)
            cov[k][j] = col[k];
    }
    return true;
}

// What both the fit and its comparison start from: the model of the
// series and the start of its iterations.
struct Probleme {
    bool libre = false;
    double b0 = 0;
    double duree = 0;
};
Probleme pose(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit)
{
    Probleme p;
    // A background measured at no count fixes b at 0: its likelihood is
    // largest there, at the edge, where it carries no uncertainty.
    p.libre = bruit.mesure && bruit.coups > 0;
    p.b0 = bruit.mesure ? static_cast<double>(bruit.coups) / bruit.dureeS : bruit.coupsParSeconde;
    p.duree = static_cast<double>(coups.size()) * intervalleS;
    return p;
}

} // namespace

TAjustement ajusteDecroissance(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit,
                               double tempsMortUs)
{
    verifie(coups, intervalleS, bruit, tempsMortUs);
    const Probleme p = pose(coups, intervalleS, bruit);
    double exces = 0;
    for (std::int64_t c : coups)
        exces += std::max(0.0, static_cast<double>(c) - p.b0 * intervalleS);
    if (!(exces > 0))
        throw AjustementImpossible(kMessageSousLeBruit);

    const Modele m(coups, intervalleS, p.libre ? 0 : p.b0, p.libre ? &bruit : nullptr, tempsMortUs / 1e6);
    const int n = m.parametres();
    const Maximum max = maximise(m, depart(coups, intervalleS, p.b0, p.libre), false, p.duree, intervalleS);
    const Vecteur& th = max.th;
    TAjustement r;
    r.converge = max.converge;
    r.iterations = max.iterations;
    Matrice cov{};
    if (!covariance(m, th, cov))
        throw AjustementImpossible(kMessageSansDecroissance);
    const double lambda = std::exp(th[1]);
    r.demiVieS = std::numbers::ln2 / lambda;
    r.uDemiVieS = r.demiVieS * std::sqrt(cov[1][1]);
    r.activite = std::exp(th[0]);
    // The counts come from a fixed number of nuclei, N0 = A0 / λ, each
    // decay seen: their covariance is the multinomial diag(mu) - s sᵀ / N0
    // (s the source's part of each mean), not Poisson's diag(mu). Through
    // the sandwich cov J cov this takes 1 / N0 off the variance of ln A0
    // alone (the source's column of the information is the score's
    // covariance with s), the part Poisson counts give to N0 itself.
    r.uActivite = r.activite * std::sqrt(std::max(0.0, cov[0][0] - lambda / r.activite));
    r.bruitDeFond = m.bruit(th);
    r.uBruitDeFond = p.libre ? std::sqrt(cov[2][2]) : 0;
    r.bruitMesure = bruit.mesure;
    r.tempsMortUs = tempsMortUs;
    m.ecarts(th, r.deviance, r.khi2);
    r.degres = static_cast<int>(coups.size()) + (p.libre ? 1 : 0) - n;
    return r;
}

TComparaisonDemiVie compareDemiVie(const std::vector<std::int64_t>& coups, double intervalleS, const BruitDeFond& bruit,
                                   double tempsMortUs, const TAjustement& a, double demiVieReferenceS)
{
    TComparaisonDemiVie c;
    if (!(demiVieReferenceS > 0) || !std::isfinite(demiVieReferenceS))
        return c;
    verifie(coups, intervalleS, bruit, tempsMortUs);
    const Probleme p = pose(coups, intervalleS, bruit);
    const Modele m(coups, intervalleS, p.libre ? 0 : p.b0, p.libre ? &bruit : nullptr, tempsMortUs / 1e6);
    const double lambdaRef = constanteRadioactive(demiVieReferenceS);
    // The fit's own maximum, from its estimate; then the best the series
    // allows at the reference half-life, A0 and the background fitted again.
    Vecteur estime{std::log(a.activite), std::log(constanteRadioactive(a.demiVieS)), p.libre ? a.bruitDeFond : 0};
    const Maximum libre = maximise(m, estime, false, p.duree, intervalleS);
    Vecteur depuis = libre.th;
    // A0 set so that the reference law gives the fitted source's counts over the series.
    const double lambdaFit = std::exp(libre.th[1]);
    depuis[0] += std::log((-std::expm1(-lambdaFit * p.duree) / lambdaFit) / (-std::expm1(-lambdaRef * p.duree) / lambdaRef));
    depuis[1] = std::log(lambdaRef);
    const Maximum profil = maximise(m, depuis, true, p.duree, intervalleS);
    Matrice cov{};
    if (!libre.converge || !profil.converge || !covariance(m, profil.th, cov))
        return c;
    c.incertitudeRelative = std::sqrt(cov[1][1]);
    c.determine = std::isfinite(c.incertitudeRelative) && c.incertitudeRelative <= kIncertitudeRelativeMax;
    c.ecartNormalise = std::sqrt(std::max(0.0, 2 * (libre.l - profil.l)));
    c.compatible = c.determine && ecartCompatible(c.ecartNormalise);
    return c;
}
