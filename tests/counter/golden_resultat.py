#!/usr/bin/python3
"""Independent reference for counter/resultat.h, used for the golden tables in
test_resultat.cpp. Nothing is shared with the C++ code under test: the
interval laws come from scipy.stats, the counts' moments from computations
of this script's own, the replays from golden_intervalle.py's draws.

How a count is timed (read from the counter, its timers and the manual
clock): a count starts at t = 0 with its first interval X1 armed, so the
first disintegration is due at X1, and each disintegration draws the next
interval. Without the click, disintegration j is due at X1 + ... + Xj. A
disintegration is counted when it is due before the end, T = 1000 D ms: at
a tie the end tick, armed first, fires first. With the click ("Son") each
disintegration holds the next for 10 ms, so the next is due 10 ms + X after
it fired; but an interval equal to the last one leaves the timer alone, which
keeps its own grid (the last due time + X, or the first point of that grid
after a late tick) and fires late when that falls within the click.

The interval laws (U uniform, rounding half-even, ties of measure zero):
  exp:   round(-c ln(1 - U)), 0 -> 1:  P(1) = 1 - e^(-3/(2c)),
                                       P(k) = e^(-(k - 1/2)/c) - e^(-(k + 1/2)/c)
  gauss: |round(c + (c/2) Z)| + 1:     P(1) = P(r = 0), P(k) = P(r = k - 1) + P(r = 1 - k)

Moments, without the click: from the count's whole law,
P(N >= n) = P(X1 + ... + Xn <= T - 1), by repeated direct convolution. With
the click: one pass forward in time over the timer's state at every
disintegration (its interval k; for k < 10 also how late it fired), carrying
each state's probability and the expected number of disintegrations before
it, whose sum over the counted ones is E[N(N - 1)/2].

Usage:
  golden_resultat.py                             -> the C++ tables of test_resultat.cpp
  golden_resultat.py replay D C SOURCE SON G N   -> counts 1..N of --graine G by the timing rule
  golden_resultat.py moments D C SOURCE SON      -> mean and variance of a count
"""
import os
import sys

import numpy as np
from scipy import stats

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import golden_intervalle  # noqa: E402

CLIC = 10  # ms the click holds the next disintegration


def loi(source, c, kmax):
    """P(X = k) for k = 0 .. kmax (P(0) = 0)."""
    k = np.arange(1, kmax + 1, dtype=float)
    p = np.zeros(kmax + 1)
    if source == "exp":
        e = stats.expon(scale=c)
        p[1:] = e.sf(k - 0.5) - e.sf(k + 0.5)
        p[1] += e.cdf(0.5)
    else:
        g = stats.norm(c, c / 2)

        def cell(r):  # P(round(g) = r), from the tail on each side for precision
            return np.where(r > c, g.sf(r - 0.5) - g.sf(r + 0.5), g.cdf(r + 0.5) - g.cdf(r - 0.5))

        r = k - 1
        p[1:] = cell(r) + np.where(r > 0, cell(-r), 0.0)
    return p


def support(p, tail=1e-22):
    """The smallest kmax past which the law holds less than `tail`."""
    rest = np.cumsum(p[::-1])[::-1]  # rest[k] = P(X >= k)
    big = np.nonzero(rest >= tail)[0]
    return int(big[-1]) if len(big) else len(p) - 1


def moments_sans_clic(p, T):
    p = p[: support(p) + 1]
    a = p[:T].copy()  # law of X1 + ... + Xn on 0 .. T - 1
    en = en2 = 0.0
    n = 1
    while True:
        au_moins = a.sum()  # P(N >= n)
        if au_moins < 1e-22:
            break
        en += au_moins
        en2 += (2 * n - 1) * au_moins
        a = np.convolve(a, p)[:T]
        n += 1
    return en, en2 - en * en


def moments_avec_clic(p, T):
    K = min(support(p), T - 1)
    assert K >= CLIC
    p = p[: K + 1]
    H = T + CLIC  # a disintegration due before T fires before T + 10
    # Timer states at a disintegration fired at f: on time with interval k
    # (q, m: probability, and expected disintegrations before it), or late by
    # L = 1..9 with interval k < 10 (ql, ml).
    q = np.zeros((H, K + 1))
    m = np.zeros((H, K + 1))
    ql = np.zeros((H, CLIC, CLIC))
    ml = np.zeros((H, CLIC, CLIC))
    qk = np.zeros((H, K + 1))  # every state of interval k at f
    mk = np.zeros((H, K + 1))
    Q = np.zeros(H)
    M = np.zeros(H)
    ks = np.arange(K + 1)
    petits = range(1, min(CLIC, K + 1))
    for f in range(1, H):
        if f <= K:  # the first disintegration
            q[f, f] += p[f]
        # A new interval k after a disintegration at s = f - 10 - k whose interval was not k.
        kr = ks[1 : max(0, min(K, f - CLIC - 1)) + 1]
        s = f - CLIC - kr
        q[f, kr] += p[kr] * (Q[s] - qk[s, kr])
        m[f, kr] += p[kr] * (M[s] + Q[s] - mk[s, kr] - qk[s, kr])
        # The same interval k >= 10 again: the timer's own next tick, on time.
        kg = ks[CLIC : min(K, f - 1) + 1]
        s = f - kg
        q[f, kg] += p[kg] * q[s, kg]
        m[f, kg] += p[kg] * (m[s, kg] + q[s, kg])
        # The same interval k < 10 again: due within the click, fired at its end.
        if f > CLIC:
            s = f - CLIC
            for k in petits:
                for L in range(CLIC):
                    qs = q[s, k] if L == 0 else ql[s, k, L]
                    if qs == 0:
                        continue
                    ms = m[s, k] if L == 0 else ml[s, k, L]
                    delta = k * (L // k + 1) - L  # from its firing to its grid's next point
                    L2 = CLIC - delta
                    ql[f, k, L2] += p[k] * qs
                    ml[f, k, L2] += p[k] * (ms + qs)
        qk[f] = q[f]
        mk[f] = m[f]
        qk[f, 1:CLIC] += ql[f, 1:CLIC].sum(axis=1)
        mk[f, 1:CLIC] += ml[f, 1:CLIC].sum(axis=1)
        Q[f] = qk[f].sum()
        M[f] = mk[f].sum()
    # Counted: due before T. On time, due = fired; late by L, due = fired - L.
    en = q[:T].sum()
    paires = m[:T].sum()
    for L in range(1, CLIC):
        en += ql[: T + L, :, L].sum()
        paires += ml[: T + L, :, L].sum()
    return en, en + 2 * paires - en * en


def moments(D, c, source, son):
    T = 1000 * D
    p = loi(source, c, T - 1)
    return (moments_avec_clic if son else moments_sans_clic)(p, T)


def compte(seed, D, c, source, son):
    """The count of one seed, by the timing rule above, on golden_intervalle's draws."""
    T = 1000 * D
    need = 3 * T // c + 60
    draw = golden_intervalle.exponential if source == "exp" else golden_intervalle.intervals
    tirages = iter([x for x, _ in draw(seed, c, need)])
    k = next(tirages)
    due = fired = k
    n = 0
    while due < T:
        n += 1
        grille = due + k  # the periodic timer's next due time, after this tick
        if grille <= fired:
            grille += k * ((fired - grille) // k + 1)
        fin = fired + (CLIC if son else 0)
        x = next(tirages)
        if x != k:  # a new interval restarts the wait from the end of the click
            k = x
            due = fired = fin + x
        else:  # the same one keeps the timer's phase
            due = grille
            fired = max(grille, fin)
    return n


def replay(D, c, source, son, G, N):
    return [compte(golden_intervalle.graine(G, k), D, c, source, son) for k in range(1, N + 1)]


# Settings of the table of reference values: both sources, short and long
# counts, the shortest and longest mean intervals, with and without the click.
REFERENCES = [
    ("exp", 1, 10, False), ("exp", 2, 200, False), ("exp", 10, 10, False), ("exp", 1, 1000, False),
    ("exp", 10, 1000, False), ("exp", 3, 47, False),
    ("gauss", 1, 10, False), ("gauss", 2, 200, False), ("gauss", 10, 10, False), ("gauss", 1, 1000, False),
    ("gauss", 10, 1000, False), ("gauss", 3, 47, False),
    ("exp", 1, 10, True), ("exp", 10, 10, True), ("exp", 2, 200, True), ("exp", 3, 15, True), ("exp", 1, 1000, True),
    ("gauss", 1, 10, True), ("gauss", 10, 10, True), ("gauss", 2, 200, True), ("gauss", 3, 15, True),
    ("gauss", 2, 12, True),
]

# Replays: where the click's rule for a repeated interval shows (10 ms), and
# ordinary settings.
REPLAYS = [
    (1, 10, "exp", True, 5, 20), (1, 10, "gauss", True, 5, 20), (2, 12, "gauss", True, 77, 12),
    (1, 10, "exp", False, 2026, 40), (2, 200, "exp", False, 2026, 20), (2, 200, "gauss", True, 2026, 20),
    (1, 1000, "exp", False, 3, 20), (10, 1000, "exp", True, 11, 20),
]

COUVERTURES = [10, 25, 100]


def main():
    src = {"exp": "TCompteur::Source::Exponentielle", "gauss": "TCompteur::Source::Gauss"}
    print("// kReferences")
    for source, D, c, son in REFERENCES:
        en, var = moments(D, c, source, son)
        print(f"    {{{{{D}, {c}, {src[source]}}}, {'true' if son else 'false'}, {en!r}, {var!r}}},")
    print("// kRejoues")
    for D, c, source, son, G, N in REPLAYS:
        counts = ", ".join(map(str, replay(D, c, source, son, G, N)))
        print(f"    {{{{{D}, {c}, {src[source]}}}, {'true' if son else 'false'}, {G}, {{{counts}}}}},")
    print("// kCouvertures: P(|t| <= 1), P(|t| <= 2) for N - 1 degrees of freedom")
    for n in COUVERTURES:
        t = stats.t(n - 1)
        print(f"    {{{n}, {t.cdf(1) - t.cdf(-1)!r}, {t.cdf(2) - t.cdf(-2)!r}}},")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "replay":
        D, c, source, son, G, N = sys.argv[2:8]
        print(" ".join(map(str, replay(int(D), int(c), source, son == "1", int(G), int(N)))))
    elif len(sys.argv) > 1 and sys.argv[1] == "moments":
        D, c, source, son = sys.argv[2:6]
        print(*moments(int(D), int(c), source, son == "1"))
    else:
        main()
