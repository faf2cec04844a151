#include "reference.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

std::vector<double> loiIntervalle(TCompteur::Source source, int coeff, int kmax)
{
    std::vector<double> p(static_cast<std::size_t>(std::max(kmax, 0)) + 1, 0.0);
    const double c = coeff;
    if (source == TCompteur::Source::Exponentielle) {
        // P(k) = e^(-(k - 1/2)/c) (1 - e^(-1/c)); 0 folds into 1.
        const double pas = -std::expm1(-1 / c);
        for (int k = 1; k <= kmax; ++k)
            p[static_cast<std::size_t>(k)] = std::exp(-(k - 0.5) / c) * pas;
        if (kmax >= 1)
            p[1] = -std::expm1(-1.5 / c);
        return p;
    }
    // P(round(c + (c/2) Z) = r), from the nearer tail for precision.
    const double sigma = c / 2;
    const auto cellule = [&](double r) {
        const double a = (r - 0.5 - c) / (sigma * std::sqrt(2.0));
        const double b = (r + 0.5 - c) / (sigma * std::sqrt(2.0));
        return r > c ? 0.5 * (std::erfc(a) - std::erfc(b)) : 0.5 * (std::erfc(-b) - std::erfc(-a));
    };
    for (int k = 1; k <= kmax; ++k) {
        const double r = k - 1;
        p[static_cast<std::size_t>(k)] = cellule(r) + (k > 1 ? cellule(-r) : 0);
    }
    return p;
}

namespace {

// The law up to T - 1 (longer intervals end no count), cut where less than
// 1e-20 of it is left.
std::vector<double> loiUtile(const TReglage& r, int T)
{
    std::vector<double> p = loiIntervalle(r.source, r.coeff, T - 1);
    double reste = 0;
    std::size_t k = p.size();
    while (k > 2 && reste + p[k - 1] < 1e-20)
        reste += p[--k];
    p.resize(k);
    return p;
}

TReference sansClic(const std::vector<double>& p, int T)
{
    // u(t): a disintegration due at t; a count's are those at 1 .. T - 1.
    const int K = static_cast<int>(p.size()) - 1;
    std::vector<double> u(static_cast<std::size_t>(T), 0.0);
    u[0] = 1;
    for (int t = 1; t < T; ++t) {
        double v = 0;
        for (int k = 1, fin = std::min(K, t); k <= fin; ++k)
            v += p[static_cast<std::size_t>(k)] * u[static_cast<std::size_t>(t - k)];
        u[static_cast<std::size_t>(t)] = v;
    }
    // E[N(N - 1)/2] = sum over s of u(s) U(T - 1 - s), U the partial sums.
    std::vector<double> cumul(static_cast<std::size_t>(T), 0.0);
    for (int t = 1; t < T; ++t)
        cumul[static_cast<std::size_t>(t)] = cumul[static_cast<std::size_t>(t - 1)] + u[static_cast<std::size_t>(t)];
    double paires = 0;
    for (int s = 1; s < T; ++s)
        paires += u[static_cast<std::size_t>(s)] * cumul[static_cast<std::size_t>(T - 1 - s)];
    const double moyenne = cumul[static_cast<std::size_t>(T - 1)];
    return {moyenne, moyenne + 2 * paires - moyenne * moyenne};
}

// With the click. Q(f): the probability of a disintegration fired at f;
// M(f): the same weighted by how many came before it (their sum over the
// counted ones is E[N(N - 1)/2]). For an interval k, q_k, m_k the same
// restricted to k in force:
//   q_k = p_k [f = k] + p_k (Q - q_k)(f - 10 - k) + p_k q_k(f - g_k)
// (the first, a new interval after another one and the click, the same again
// on the timer's own grid; g_k = max(k, 10)). For k >= 10 the timer is never
// late, and q_k = F_k (p_k [f = k] + p_k Q(f - 10 - k)) with
// F_k = 1 / (1 - p_k z^k + p_k z^(10 + k)): summed over k, two kernels
// K1 = sum p_k f_k(t - k) and K2 = sum p_k (f_k * f_k)(t - k) give
//   Q_big = K1 + K1 * Q(. - 10),  M_big = K1 * M(. - 10) + K2 * Q(. - 10) + K2 - K1.
// Intervals under 10 ms are followed one by one: their repeats fire late,
// every 10 ms, and those due before T but fired after it still count.
TReference avecClic(const std::vector<double>& p, int T)
{
    constexpr int C = kDureeClicMs;
    const int H = T; // firings from T on matter only as the late repeats counted below
    const int K = static_cast<int>(p.size()) - 1;
    const auto at = [](std::vector<double>& v, int i) -> double& { return v[static_cast<std::size_t>(i)]; };

    std::vector<double> k1(static_cast<std::size_t>(H), 0.0), k2(static_cast<std::size_t>(H), 0.0);
    std::vector<double> f(static_cast<std::size_t>(H), 0.0), f2(static_cast<std::size_t>(H), 0.0);
    for (int k = C; k <= K; ++k) {
        const double pk = p[static_cast<std::size_t>(k)];
        const int n = H - k; // lags of f_k that reach the horizon
        if (n <= 0)
            break;
        // f_k and f_k^2 by their recursions: F = 1 + aF, F^2 = F + aF^2,
        // a = p_k (z^k - z^(10 + k)).
        std::fill(f.begin(), f.begin() + n, 0.0);
        std::fill(f2.begin(), f2.begin() + n, 0.0);
        at(f, 0) = 1;
        at(f2, 0) = 1;
        for (int t = k; t < n; ++t) {
            const double a = at(f, t - k) - (t >= C + k ? at(f, t - C - k) : 0);
            at(f, t) = pk * a;
            const double a2 = at(f2, t - k) - (t >= C + k ? at(f2, t - C - k) : 0);
            at(f2, t) = at(f, t) + pk * a2;
        }
        for (int t = 0; t < n; ++t) {
            at(k1, t + k) += pk * at(f, t);
            at(k2, t + k) += pk * at(f2, t);
        }
    }

    struct Petit {
        std::vector<double> b, bm, q, m; // block starts, and every firing, of interval k
    };
    std::array<Petit, C> petits;
    const int kPetitMax = std::min(K, C - 1);
    for (int k = 1; k <= kPetitMax; ++k)
        petits[static_cast<std::size_t>(k)] = {std::vector<double>(static_cast<std::size_t>(H), 0.0),
                                               std::vector<double>(static_cast<std::size_t>(H), 0.0),
                                               std::vector<double>(static_cast<std::size_t>(H), 0.0),
                                               std::vector<double>(static_cast<std::size_t>(H), 0.0)};

    std::vector<double> Q(static_cast<std::size_t>(H), 0.0), M(static_cast<std::size_t>(H), 0.0);
    for (int t = 1; t < H; ++t) {
        double q = at(k1, t);
        double m = at(k2, t) - at(k1, t);
        for (int s = C; s <= t - C - 1; ++s) { // K1(s) is 0 below 10; Q(f) is 0 below 1
            q += at(k1, s) * at(Q, t - C - s);
            m += at(k1, s) * at(M, t - C - s) + at(k2, s) * at(Q, t - C - s);
        }
        for (int k = 1; k <= kPetitMax; ++k) {
            Petit& e = petits[static_cast<std::size_t>(k)];
            const double pk = p[static_cast<std::size_t>(k)];
            double b = t == k ? pk : 0;
            double bm = 0;
            if (const int s = t - C - k; s >= 1) {
                b += pk * (at(Q, s) - at(e.q, s));
                bm = pk * (at(M, s) + at(Q, s) - at(e.m, s) - at(e.q, s));
            }
            at(e.b, t) = b;
            at(e.bm, t) = bm;
            at(e.q, t) = b + (t > C ? pk * at(e.q, t - C) : 0);
            at(e.m, t) = bm + (t > C ? pk * (at(e.m, t - C) + at(e.q, t - C)) : 0);
            q += at(e.q, t);
            m += at(e.m, t);
        }
        at(Q, t) = q;
        at(M, t) = m;
    }

    double moyenne = 0, paires = 0;
    for (int t = 1; t < T; ++t) {
        moyenne += at(Q, t);
        paires += at(M, t);
    }
    // Repeats of a short interval fired at T or later but due before T: the
    // i-th repeat of a block fires 10 i after its start, late by L_i.
    for (int k = 1; k <= kPetitMax; ++k) {
        Petit& e = petits[static_cast<std::size_t>(k)];
        const double pk = p[static_cast<std::size_t>(k)];
        int retard = 0;
        double poids = 1;
        for (int i = 1; C * i < T; ++i) {
            const int avance = k * (retard / k + 1) - retard; // to the grid's next point
            retard = C - avance;
            poids *= pk;
            for (int t = std::max(T, C * i + 1); t < T + retard; ++t) {
                const int debut = t - C * i;
                moyenne += poids * at(e.b, debut);
                paires += poids * (at(e.bm, debut) + i * at(e.b, debut));
            }
        }
    }
    return {moyenne, moyenne + 2 * paires - moyenne * moyenne};
}

} // namespace

TReference valeurReference(const TReglage& reglage, bool son)
{
    if (reglage.dureeS < 1 || reglage.dureeS > 10 || reglage.coeff < 10 || reglage.coeff > 1000)
        throw std::invalid_argument("valeurReference: setting out of range");
    const int T = 1000 * reglage.dureeS;
    const std::vector<double> p = loiUtile(reglage, T);
    return son ? avecClic(p, T) : sansClic(p, T);
}
