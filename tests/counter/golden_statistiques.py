#!/usr/bin/python3
"""Independent reference for the statistics of a histogram of counts, used
for the golden table in test_lois.cpp: numpy on the counts expanded one by
one, scipy.stats for the laws and the chi-squared tail. Nothing is shared
with the C++ code under test.

The chi-squared test's rule, as the program documents it: classes k = 0, 1,
..., K - 1 and a last one for k >= K (K the histogram's last cell), pooled
from the left until each expects 5 or more, a short remainder folded into
the last class; degrees of freedom = classes - 2.

Usage: golden_statistiques.py   -> the C++ rows of kGoldens
"""
import math

import numpy as np
from scipy import stats

HISTOS = {
    "poissonish": {5: 3, 7: 10, 8: 12, 9: 15, 10: 14, 11: 12, 12: 9, 13: 6, 14: 3, 16: 1},
    "past 1000": {950: 2, 980: 5, 995: 9, 1000: 7, 1020: 6, 1050: 3, 1144: 1},
    "narrow": {8: 20, 9: 60, 10: 70, 11: 40, 12: 10},
    "one count": {7: 1},
    "too few": {9: 4, 11: 3},
}


def cells(h):
    return max(1001, max(h) + 1)


def chi2(h, mean):
    n = sum(h.values())
    last = cells(h) - 1
    law = stats.poisson(mean)
    obs, exp = [], []
    so = se = 0.0
    for k in range(last + 1):
        so += h.get(k, 0)
        se += n * (law.pmf(k) if k < last else law.sf(k - 1))
        if se >= 5:
            obs.append(so)
            exp.append(se)
            so = se = 0.0
    if se > 0 or so > 0:
        if not exp:
            obs.append(so)
            exp.append(se)
        else:
            obs[-1] += so
            exp[-1] += se
    dof = len(exp) - 2
    if dof < 1:
        return None
    o, e = np.array(obs), np.array(exp)
    statistic = float(((o - e) ** 2 / e).sum())
    return statistic, dof, len(exp), float(stats.chi2.sf(statistic, dof))


def share(x, mean, sd, half):
    lo, hi = max(0, math.ceil(mean - half)), math.floor(mean + half)
    inside = np.count_nonzero((x >= lo) & (x <= hi)) / len(x)
    normal = stats.norm.cdf(hi + 0.5, mean, sd) - stats.norm.cdf(lo - 0.5, mean, sd) if sd > 0 else 1.0
    poisson = stats.poisson.cdf(hi, mean) - (stats.poisson.cdf(lo - 1, mean) if lo > 0 else 0.0)
    return lo, hi, inside, normal, poisson


def row(name, h):
    x = np.repeat(np.array(list(h.keys()), dtype=float), list(h.values()))
    n = len(x)
    mean = x.mean()
    sigma = x.std(ddof=0)
    s = x.std(ddof=1) if n > 1 else 0.0
    u = s / math.sqrt(n)
    mad = np.abs(x - mean).mean()
    one = share(x, mean, sigma, sigma)
    two = share(x, mean, sigma, 2 * sigma)
    t = chi2(h, mean)
    cells_txt = ", ".join(f"{{{k}, {v}}}" for k, v in sorted(h.items()))
    sh = lambda p: f"{{{p[0]}, {p[1]}, {p[2]!r}, {p[3]!r}, {p[4]!r}}}"
    t_txt = "{false, 0, 0, 0, 1}" if t is None else f"{{true, {t[0]!r}, {t[1]}, {t[2]}, {t[3]!r}}}"
    print(f'    {{"{name}", {{{cells_txt}}}, {mean!r}, {sigma!r}, {s!r}, {mad!r}, {u!r}, '
          f"{int(x.min())}, {int(x.max())},\n     {sh(one)}, {sh(two)},\n     {t_txt}}},")


def laws():
    # Expected numbers n P(k) for a few k: Poisson, and normal over [k - 1/2, k + 1/2].
    for mean, n, k in [(2.0, 100, 0), (2.0, 100, 5), (9.63, 500, 9), (995.8, 2000, 1040), (0.3, 40, 3)]:
        print(f"    {{'P', {mean!r}, 0.0, {n}, {k}, {n * stats.poisson.pmf(k, mean)!r}}},")
    for mean, sd, n, k in [(10.0, 2.0, 1000, 10), (10.0, 2.0, 1000, 14), (995.8, 31.0, 2000, 1000), (9.5, 1.5, 300, 0)]:
        e = n * (stats.norm.cdf(k + 0.5, mean, sd) - stats.norm.cdf(k - 0.5, mean, sd))
        print(f"    {{'N', {mean!r}, {sd!r}, {n}, {k}, {e!r}}},")


def curve():
    # The normal law's curve at any x: n P([x - 1/2, x + 1/2]).
    for mean, sd, n, x in [(2.0, 1.4, 100, 0.25), (2.0, 1.4, 100, 2.5), (10.0, 0.3, 1000, 10.4), (995.8, 31.0, 2000, 1100.75)]:
        e = n * (stats.norm.sf(x - 0.5, mean, sd) - stats.norm.sf(x + 0.5, mean, sd))
        print(f"    {{{mean!r}, {sd!r}, {n}, {x!r}, {e!r}}},")


if __name__ == "__main__":
    print("// kGoldens")
    for name, h in HISTOS.items():
        row(name, h)
    print("// kLois")
    laws()
    print("// kCourbe")
    curve()
