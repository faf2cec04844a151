#!/usr/bin/python3
"""Are the counts independent? The checks a statistician makes on a long
run of counts, with numpy and scipy, nothing taken from the program:
  - autocorrelation at lags 1 to 256 within B / sqrt(n);
  - the spread of the means of blocks of b = 100 and 500 counts within
    +-T of sigma / sqrt(b);
and over 500 data sets of 100 exponential counts at (200 ms, 2 s), made with
--graine 1 to 500 as a teacher hands out seeds, a chi-squared test against
Poisson rejecting 2 % to 9 % of them at 5 %, its p-values uniform (KS p > 0.01).

Runs made with --graine are the same at every run: they take the bounds
B = 4 and T = 15 %. Runs seeded from the clock differ at every run, and a
test of many of them must not fail by chance: B = 5 and T = 20 % give under
one false alarm in a thousand runs of this test, and still catch the related
seeds of a plain clock (autocorrelations of 0.26 to 0.88, block spreads of
0.39 to 0.83).

Usage: independance.py graine PROGRAM      the --graine runs and the 500 data sets
       independance.py horloge CSV...       counts saved from clock-seeded fast counts
"""
import concurrent.futures
import csv
import io
import math
import os
import subprocess
import sys

import numpy as np
from scipy import stats

REGLAGES = [(1, 1000, "exp"), (1, 1000, "gauss"), (2, 200, "exp"), (2, 200, "gauss")]
N = 100000
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    if not ok:
        failures.append(name)


def counts_of(text):
    rows = list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))
    return rows[0], rows[1:]


def independent(name, x, bound, tolerance):
    x = np.asarray(x, dtype=float)
    n = len(x)
    d = x - x.mean()
    var = (d * d).mean()
    acf = np.array([(d[:-k] * d[k:]).sum() / (n * var) for k in range(1, 257)])
    worst = int(np.argmax(np.abs(acf)))
    check(f"{name}: autocorrelation at lags 1-256 within {bound}/sqrt(n)", abs(acf[worst]) <= bound / math.sqrt(n),
          f"lag {worst + 1}: {acf[worst]:.4f} against {bound / math.sqrt(n):.4f}")
    sigma = x.std()
    for b in (100, 500):
        m = n // b
        means = x[: m * b].reshape(m, b).mean(axis=1)
        ratio = means.std(ddof=1) / (sigma / math.sqrt(b))
        check(f"{name}: block means of {b} spread {ratio:.3f} x sigma/sqrt(b)", abs(ratio - 1) <= tolerance,
              f"{ratio:.3f}")


def chi2_poisson(h, n):
    # The program's documented rule: classes from 0, the last one for the
    # upper tail, pooled from the left to an expected 5, a short remainder folded in.
    mean = sum(k * c for k, c in h.items()) / n
    last = max(1000, max(h))
    law = stats.poisson(mean)
    ks = np.arange(last)
    expected = np.append(n * law.pmf(ks), n * law.sf(last - 1))
    observed = np.array([h.get(k, 0) for k in range(last + 1)], dtype=float)
    o, e, so, se = [], [], 0.0, 0.0
    for ok_, ek in zip(observed, expected):
        so += ok_
        se += ek
        if se >= 5:
            o.append(so)
            e.append(se)
            so = se = 0.0
    if se > 0 or so > 0:
        o[-1] += so
        e[-1] += se
    o, e = np.array(o), np.array(e)
    return stats.chi2.sf(((o - e) ** 2 / e).sum(), len(e) - 2)


def run(program, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    r = subprocess.run([program, *args], capture_output=True, text=True, env=env, timeout=300)
    if r.returncode != 0:
        raise RuntimeError(f"{args}: exit {r.returncode}: {r.stderr}")
    return counts_of(r.stdout)[1]


def graine(program):
    for duree, coeff, source in REGLAGES:
        rows = run(program, "--comptages", str(N), "--duree", str(duree), "--coeff", str(coeff), "--source", source,
                   "--graine", "2026")
        independent(f"--graine 2026 at ({coeff} ms, {duree} s), {source}", [int(r[1]) for r in rows], 4, 0.15)
    # Seeds 1, 2, 3 for three groups: three different data sets, not one shifted.
    groups = [[int(r[1]) for r in run(program, "--comptages", "200", "--source", "exp", "--graine", str(g))]
              for g in (1, 2, 3)]
    check("--graine 1, 2, 3 are not shifted copies",
          all(groups[i][1:] != groups[i + 1][:-1] and groups[i] != groups[i + 1] for i in range(2)))

    def data_set(j):
        rows = run(program, "--comptages", "100", "--source", "exp", "--graine", str(j))
        h = {}
        for r in rows:
            h[int(r[1])] = h.get(int(r[1]), 0) + 1
        return chi2_poisson(h, len(rows))

    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        p = np.array(list(pool.map(data_set, range(1, 501))))
    rate = float((p < 0.05).mean())
    check(f"chi-squared rejects {rate:.1%} of 500 true data sets at 5 %", 0.02 <= rate <= 0.09, f"{rate:.3f}")
    ks = stats.kstest(p, "uniform")
    check(f"its p-values are uniform (KS p = {ks.pvalue:.3f})", ks.pvalue > 0.01, f"D = {ks.statistic:.4f}")


def horloge(files):
    for f in files:
        with open(f, encoding="utf-8", newline="") as fh:
            header, rows = counts_of(fh.read())
        name = f"{os.path.basename(f)}, {len(rows)} fast counts seeded from the clock"
        independent(name, [int(r[1]) for r in rows], 5, 0.20)


if __name__ == "__main__":
    if sys.argv[1] == "graine":
        graine(sys.argv[2])
    else:
        horloge(sys.argv[2:])
    sys.exit(1 if failures else 0)
