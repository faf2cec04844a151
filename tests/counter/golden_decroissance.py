#!/usr/bin/python3
"""Independent reference for decaying-source series (counter/decroissance.h):
replays a series exactly from the documented rule, gives each interval's
exact moments, and fits the decay law by its own route. Nothing is shared
with the C++ code under test: the generator in integers, the draws with the
C library's log and pow (Python's math module calls them, as C++ does),
the moments from scipy.integrate and scipy.stats, the fit by Nelder-Mead
with a Fisher information from finite differences; behind a dead time, by
solving the quasi-likelihood equations with scipy's root finder, the means
and their derivatives integrated by quad.

Usage (decimal points; every option has the core's default):
  golden_decroissance.py serie --demi-vie S|inconnue --activite A --bruit B
        --intervalle S --intervalles N --temps-mort US --graine G [--instants]
      -> "debut;coups;desintegrations;bruit;perdus;restants[;instants]", one
         row an interval, the instants (s) separated by spaces
  golden_decroissance.py inconnue --graine G       -> the hidden half-life, s
  golden_decroissance.py attendus --demi-vie S --activite A --bruit B
        --intervalle S --intervalles N [--temps-mort US]
      -> "debut;moyenne;variance;moment4;enregistres": the counts' exact mean,
         variance and fourth central moment without dead time, and the
         recorded mean a non-paralysable dead time gives, m = n / (1 + n tau)
         integrated over the interval at the mean rate n(t)
  golden_decroissance.py ajuste --intervalle S --coups C1,C2,...
        (--bruit-coups N --bruit-duree S | --bruit-fixe B) [--temps-mort US]
      -> "demi_vie;u_demi_vie;activite;u_activite;bruit;u_bruit;deviance;khi2;ddl"
         with a dead time, the counts' mean m = integral of n / (1 + n tau),
         their variance m (1 - tau m / dt)^2, fitted by quasi-likelihood
"""
import argparse
import math
import os
import sys

import numpy as np
from scipy import integrate, optimize, stats

# The seed rule, from the interval draw's own reference script.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from golden_intervalle import TWO32, graine  # noqa: E402


class Generateur:
    def __init__(self, seed):
        self.x = seed

    def u(self):
        self.x = (self.x * 134775813 + 1) % TWO32
        return self.x / 4294967296.0


def inconnue(g):
    return 20.0 * 30.0 ** Generateur(graine(g, 0)).u()


def noyaux(activite, lam):
    return math.floor(activite / lam + 0.5)


def serie(T, A, b, dt, intervalles, tau_us, g):
    lam = math.log(2.0) / T
    tau = tau_us / 1e6
    n = noyaux(A, lam)
    dernier = None
    rows = []
    for k in range(1, intervalles + 1):
        debut = (k - 1) * dt
        gen = Generateur(graine(g, k))
        # The background first, then the source, from the same generator;
        # each draw's exponential gap added to the interval's own clock.
        bruit = []
        if b > 0:
            t = 0.0
            while True:
                t += -math.log(1.0 - gen.u()) / b
                if not t < dt:
                    break
                bruit.append(debut + t)
        source = []
        t = 0.0
        while n > 0:
            t += -math.log(1.0 - gen.u()) / (n * lam)
            if not t < dt:
                break
            source.append(debut + t)
            n -= 1
        # Non-paralysable: only a recorded count starts a dead time.
        gardes, perdus = [], 0
        for a in sorted(source + bruit):
            if tau > 0 and dernier is not None and a < dernier + tau:
                perdus += 1
            else:
                gardes.append(a)
                dernier = a
        rows.append((debut, len(gardes), len(source), len(bruit), perdus, n, gardes))
    return rows


def attendus(T, A, b, dt, intervalles, tau_us):
    lam = math.log(2.0) / T
    n0 = noyaux(A, lam)
    tau = tau_us / 1e6
    out = []
    for i in range(intervalles):
        t0 = i * dt
        # The chance that one nucleus decays in [t0, t0 + dt): the decay integral.
        q = integrate.quad(lambda t: lam * math.exp(-lam * t), t0, t0 + dt, epsabs=0, epsrel=1e-13)[0]
        mean, var, m4 = b * dt, b * dt, b * dt + 3 * (b * dt) ** 2
        if n0 > 0:
            bm, bv, _, bk = (float(v) for v in stats.binom(n0, q).stats(moments="mvsk"))
            # Cumulants add: kappa4 = excess kurtosis * var^2, mu4 = kappa4 + 3 var^2.
            k4 = bk * bv * bv + (b * dt)
            mean, var = bm + b * dt, bv + b * dt
            m4 = k4 + 3 * var * var
        rate = lambda t: A * math.exp(-lam * t) + b
        rec = integrate.quad(lambda t: rate(t) / (1 + rate(t) * tau), t0, t0 + dt, epsabs=0, epsrel=1e-12)[0]
        out.append((t0, mean, var, m4, rec))
    return out


def ajuste(dt, y, bruit_coups, bruit_duree, bruit_fixe, tau=0.0):
    if tau > 0:
        return ajuste_mort(dt, y, bruit_coups, bruit_duree, bruit_fixe, tau)
    y = np.asarray(y, dtype=float)
    t = np.arange(len(y)) * dt
    mesure = bruit_duree is not None and bruit_coups > 0

    def mu(a0, lam, b):
        return b * dt + a0 / lam * (np.exp(-lam * t) - np.exp(-lam * (t + dt)))

    def params(th):
        a0, lam = math.exp(th[0]), math.exp(th[1])
        b = math.exp(th[2]) if mesure else (0.0 if bruit_duree is not None else bruit_fixe)
        return a0, lam, b

    def nll(th):
        a0, lam, b = params(th)
        m = mu(a0, lam, b)
        if np.any(m < 0) or np.any((m == 0) & (y > 0)):
            return np.inf
        pos = m > 0
        v = -(np.sum(y[pos] * np.log(m[pos])) - np.sum(m))
        if mesure:
            v -= bruit_coups * math.log(b * bruit_duree) - b * bruit_duree
        return v

    b0 = bruit_coups / bruit_duree if bruit_duree is not None else bruit_fixe
    e = y - b0 * dt
    ok = e >= 1
    slope = np.polyfit(t[ok] + dt / 2, np.log(e[ok]), 1, w=np.sqrt(e[ok] ** 2 / y[ok]))[0] if ok.sum() >= 2 else 0
    lam0 = -slope if -slope > 1 / (len(y) * dt) else 1 / (len(y) * dt)
    a00 = max(e.clip(min=0).sum(), 1) * lam0 / (1 - math.exp(-lam0 * len(y) * dt))
    th = [math.log(a00), math.log(lam0)] + ([math.log(b0)] if mesure else [])
    for _ in range(4):  # restarts settle Nelder-Mead's simplex
        th = optimize.minimize(nll, th, method="Nelder-Mead",
                               options={"xatol": 1e-10, "fatol": 1e-9, "maxiter": 20000, "maxfev": 20000}).x
    a0, lam, b = params(th)

    # Fisher information of (A0, lambda[, b]) from central differences of mu.
    p = [a0, lam] + ([b] if mesure else [])

    def mus(p):
        m = mu(p[0], p[1], p[2] if mesure else b)
        return np.append(m, p[2] * bruit_duree) if mesure else m

    base = mus(p)
    jac = []
    for j in range(len(p)):
        h = 1e-6 * p[j]
        hi, lo = list(p), list(p)
        hi[j] += h
        lo[j] -= h
        jac.append((mus(hi) - mus(lo)) / (2 * h))
    jac = np.array(jac).T
    keep = base > 0
    info = jac[keep].T @ (jac[keep] / base[keep, None])
    # The series' counts come from a fixed N0 = A0 / lambda, each decay seen:
    # their covariance is multinomial, diag(mu) - s s^T / N0 with s the
    # source's part of each mean (the background's, and its measurement,
    # Poisson). The uncertainties are the sandwich inv(I) J inv(I), J the
    # covariance of the Poisson score under that law.
    s = np.where(np.arange(len(base)) < len(y), base - b * dt, 0.0)
    cv = np.diag(base) - np.outer(s, s) / (a0 / lam)
    g = jac / base[:, None]
    J = g[keep].T @ cv[np.ix_(keep, keep)] @ g[keep]
    cov = np.linalg.inv(info) @ J @ np.linalg.inv(info)
    obs = np.append(y, bruit_coups) if mesure else y
    pos = obs > 0
    dev = 2 * (np.sum(obs[pos] * np.log(obs[pos] / base[pos])) - np.sum(obs - base))
    khi2 = np.sum(((obs - base) ** 2 / base)[keep])
    T = math.log(2) / lam
    uT = math.log(2) / lam ** 2 * math.sqrt(cov[1, 1])
    ub = math.sqrt(cov[2, 2]) if mesure else 0.0
    ddl = len(obs) - len(p)
    return T, uT, a0, math.sqrt(cov[0, 0]), b, ub, dev, khi2, ddl


def ajuste_mort(dt, y, bruit_coups, bruit_duree, bruit_fixe, tau):
    """The fit behind a non-paralysable dead time tau (s): quasi-likelihood,
    sum (y - m) / V(m) dm/dtheta = 0 with V(m) = m (1 - tau m / T)^2, solved
    for theta = (log A0, log lambda[, log b]). At tau = 0 it is ajuste's
    Poisson fit by another route."""
    y = np.asarray(y, dtype=float)
    t = np.arange(len(y)) * dt
    mesure = bruit_duree is not None and bruit_coups > 0
    bfixe = 0.0 if bruit_duree is not None else bruit_fixe
    durees = np.append(np.full(len(y), dt), bruit_duree) if mesure else np.full(len(y), dt)
    obs = np.append(y, bruit_coups) if mesure else y

    def quad(f, a, c):
        return integrate.quad(f, a, c, epsabs=0, epsrel=1e-12, limit=200)[0]

    def moyennes(a0, lam, b):
        """Each observation's recorded mean and its derivatives in (A0, lambda[, b])."""
        n = lambda u: b + a0 * math.exp(-lam * u)
        m, d = [], []
        for t0 in t:
            m.append(quad(lambda u: n(u) / (1 + tau * n(u)), t0, t0 + dt))
            # d/dn of n / (1 + tau n) is 1 / (1 + tau n)^2.
            row = [quad(lambda u: math.exp(-lam * u) / (1 + tau * n(u)) ** 2, t0, t0 + dt),
                   quad(lambda u: -a0 * u * math.exp(-lam * u) / (1 + tau * n(u)) ** 2, t0, t0 + dt)]
            if mesure:
                row.append(quad(lambda u: 1 / (1 + tau * n(u)) ** 2, t0, t0 + dt))
            d.append(row)
        if mesure:
            m.append(b * bruit_duree / (1 + tau * b))
            d.append([0.0, 0.0, bruit_duree / (1 + tau * b) ** 2])
        return np.array(m), np.array(d)

    def variance(m):
        return m * (1 - tau * m / durees) ** 2

    def params(x):
        return math.exp(x[0]), math.exp(x[1]), math.exp(x[2]) if mesure else bfixe

    def equations(x):
        a0, lam, b = params(x)
        m, d = moyennes(a0, lam, b)
        if np.any(m <= 0) or np.any(tau * m >= durees):
            return np.full(len(x), 1e30)
        # In log parameters: each equation times its parameter.
        return (d * np.exp(x)[None, :]).T @ ((obs - m) / variance(m))

    # Start from the counts corrected for their losses, y / (1 - tau y / dt),
    # the decay read off their logarithm as ajuste does.
    yc = y / np.clip(1 - tau * y / dt, 0.05, None)
    b0 = bruit_coups / bruit_duree if mesure else bfixe
    e = yc - b0 * dt
    ok = e >= 1
    slope = np.polyfit(t[ok] + dt / 2, np.log(e[ok]), 1)[0] if ok.sum() >= 2 else 0
    lam0 = max(-slope, 1 / (len(y) * dt))
    a00 = max(e.clip(min=0).sum(), 1) * lam0 / (1 - math.exp(-lam0 * len(y) * dt))
    x = np.array([math.log(a00), math.log(lam0)] + ([math.log(b0)] if mesure else []))
    for _ in range(3):
        sol = optimize.root(equations, x, method="hybr", options={"xtol": 1e-13})
        x = sol.x
        if sol.success:
            break
    else:
        sol = optimize.root(equations, x, method="lm", options={"xtol": 1e-14, "ftol": 1e-14})
        x = sol.x
        if not sol.success:
            raise RuntimeError("the quasi-likelihood equations have no root: " + sol.message)
    a0, lam, b = params(x)

    m, d = moyennes(a0, lam, b)
    v = variance(m)
    keep = m > 0
    info = d[keep].T @ (d[keep] / v[keep, None])
    # A fixed N0 = A0 / lambda: the decays are multinomial, covariance
    # -s s^T / N0 off the diagonal; behind the dead time each interval's
    # share is seen through dm/dn, s~ = integral of A0 e^(-lambda t) / (1 + tau n)^2.
    s = np.zeros(len(m))
    s[:len(y)] = a0 * d[:len(y), 0]
    cv = np.diag(v) - np.outer(s, s) / (a0 / lam)
    g = d / v[:, None]
    J = g[keep].T @ cv[np.ix_(keep, keep)] @ g[keep]
    cov = np.linalg.inv(info) @ J @ np.linalg.inv(info)

    # The quasi-deviance, 2 integral from m to y of (y - u) / V(u) du.
    def q(yi, mi, T):
        if yi == 0:
            return quad(lambda u: 1 / (1 - tau * u / T) ** 2, 0, mi)
        return quad(lambda u: (yi - u) / (u * (1 - tau * u / T) ** 2), mi, yi)
    dev = 2 * sum(q(obs[i], m[i], durees[i]) for i in range(len(m)) if keep[i])
    khi2 = np.sum(((obs - m) ** 2 / v)[keep])
    T = math.log(2) / lam
    uT = math.log(2) / lam ** 2 * math.sqrt(cov[1, 1])
    ub = math.sqrt(cov[2, 2]) if mesure else 0.0
    ddl = len(obs) - (3 if mesure else 2)
    return T, uT, a0, math.sqrt(cov[0, 0]), b, ub, dev, khi2, ddl


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("quoi", choices=["serie", "inconnue", "attendus", "ajuste"])
    ap.add_argument("--demi-vie", default="69.54")
    ap.add_argument("--activite", type=float, default=100.0)
    ap.add_argument("--bruit", type=float, default=0.4)
    ap.add_argument("--intervalle", type=float, default=10.0)
    ap.add_argument("--intervalles", type=int, default=30)
    ap.add_argument("--temps-mort", type=float, default=0.0)
    ap.add_argument("--graine", type=int, default=0)
    ap.add_argument("--instants", action="store_true")
    ap.add_argument("--coups")
    ap.add_argument("--bruit-coups", type=int)
    ap.add_argument("--bruit-duree", type=float)
    ap.add_argument("--bruit-fixe", type=float, default=0.0)
    a = ap.parse_args()
    if a.quoi == "inconnue":
        print(repr(inconnue(a.graine)))
        return
    if a.quoi == "ajuste":
        y = [int(c) for c in a.coups.split(",")]
        r = ajuste(a.intervalle, y, a.bruit_coups, a.bruit_duree, a.bruit_fixe, a.temps_mort / 1e6)
        print(";".join(repr(float(v)) for v in r[:-1]) + ";" + str(r[-1]))
        return
    T = inconnue(a.graine) if a.demi_vie == "inconnue" else float(a.demi_vie)
    if a.quoi == "attendus":
        print("debut;moyenne;variance;moment4;enregistres")
        for row in attendus(T, a.activite, a.bruit, a.intervalle, a.intervalles, a.temps_mort):
            print(";".join(repr(float(v)) for v in row))
        return
    print("debut;coups;desintegrations;bruit;perdus;restants" + (";instants" if a.instants else ""))
    for debut, coups, d, b, perdus, restants, gardes in serie(T, a.activite, a.bruit, a.intervalle, a.intervalles,
                                                             a.temps_mort, a.graine):
        row = f"{debut!r};{coups};{d};{b};{perdus};{restants}"
        if a.instants:
            row += ";" + " ".join(repr(x) for x in gardes)
        print(row)


if __name__ == "__main__":
    sys.exit(main())
