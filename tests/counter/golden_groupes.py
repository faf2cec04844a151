#!/usr/bin/python3
"""Independent reference for the groups' table (numpy and scipy, nothing
shared with the C++ code): each group's N, mean, s, u, its gap z to the
reference value or to the other groups of the main setting pooled, and the
chi-squared of the groups' means against their weighted mean.

The groups are files of counts as a class makes them: `radioactivite
--comptages N --duree 2 --coeff C --graine G` (the counts below), and one
group typed by hand that is off.

Usage: golden_groupes.py   -> the rows pasted in test_resultat.cpp (kGroupes)
"""
import numpy as np
from scipy import stats

# name, coefficient (ms), counts; the duration is 2 s, the source Gaussian.
GROUPES = [
    ("A", 200, [9, 8, 10, 10, 9, 12, 8, 8, 11, 10, 9, 11, 9, 12, 7, 9, 10, 8, 11, 9, 8, 11, 10, 12, 7]),  # --graine 101
    ("B", 200, [8, 8, 11, 8, 11, 8, 6, 11, 10, 9]),  # --graine 202
    ("C", 200, [10]),  # --graine 303: one count
    ("D", 100, [19, 19, 23, 20, 21, 19, 21, 22]),  # --graine 404, another setting
    ("E", 200, [11, 10, 9, 6, 8, 11, 12, 9, 10, 12, 8, 7]),  # --graine 505
    ("F", 200, [13, 14, 12, 15, 13, 14, 12, 13]),  # typed by hand: off
]


def moments(x):
    x = np.asarray(x, dtype=float)
    n = len(x)
    m = x.mean()
    s = x.std(ddof=1) if n > 1 else 0.0
    return n, m, s, s / np.sqrt(n) if n > 1 else 0.0


def table(reference):
    principal = 200  # the setting most counts share
    rows = []
    for nom, coeff, x in GROUPES:
        n, m, s, u = moments(x)
        z = None
        if coeff == principal and n > 1 and u > 0:
            if reference is not None:
                z = abs(m - reference) / u
            else:
                autres = [v for g, c, y in GROUPES if g != nom and c == principal for v in y]
                na, ma, sa, ua = moments(autres)
                z = abs(m - ma) / np.hypot(u, ua)
        rows.append((nom, coeff != principal, n, m, s, u, z))
    means = np.array([r[3] for r in rows if not r[1] and r[2] > 1 and r[5] > 0])
    us = np.array([r[5] for r in rows if not r[1] and r[2] > 1 and r[5] > 0])
    w = 1 / us**2
    mw = (w * means).sum() / w.sum()
    khi2 = (w * (means - mw) ** 2).sum()
    dof = len(means) - 1
    pool = [v for g, c, y in GROUPES if c == principal for v in y]
    return rows, mw, khi2, dof, stats.chi2.sf(khi2, dof), moments(pool)


if __name__ == "__main__":
    for reference in (None, 9.478):
        rows, mw, khi2, dof, p, pool = table(reference)
        ref = "std::nullopt" if reference is None else repr(reference)
        print(f"// reference {ref}")
        for nom, apart, n, m, s, u, z in rows:
            zt = "-1.0" if z is None else repr(float(z))
            print(f'    {{{ref}, "{nom}", {str(apart).lower()}, {n}, {float(m)!r}, {float(s)!r}, {float(u)!r}, {zt}}},')
        print(f"    // pooled {pool[0]} {float(pool[1])!r} {float(pool[3])!r}")
        print(f"    {{{ref}, {float(mw)!r}, {float(khi2)!r}, {dof}, {float(p)!r}}},")
