#!/usr/bin/env python3
"""The program without a window, as a script or a class would use it: the CSV
it writes read back with Python's csv module and compared with an
independent replay of the draws (tests/counter/golden_intervalle.py); bad
values refused with one French line and exit code 2.

Usage: test_ligne_commande.py PROGRAM
"""
import csv
import io
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(__file__), "..", "counter"))
import golden_intervalle  # noqa: E402

PROGRAM = sys.argv[1]
import tempfile  # noqa: E402

ENV = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER", "LANGUAGE")}
# A settings file of its own: a language kept by the user must not decide.
import atexit, shutil  # noqa: E402
ENV["XDG_CONFIG_HOME"] = tempfile.mkdtemp(prefix="radio-cli-")
atexit.register(shutil.rmtree, ENV["XDG_CONFIG_HOME"], ignore_errors=True)
failures = []


def run(*args):
    return subprocess.run([PROGRAM, *args], capture_output=True, text=True, env=ENV, timeout=120)


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name + ("" if ok else ": " + detail))
    if not ok:
        failures.append(name)


def counts(seed, coeff, seconds, source, n):
    out = []
    for k in range(n):
        s = golden_intervalle.graine(seed, k + 1)
        draw = golden_intervalle.exponential if source == "exp" else golden_intervalle.intervals
        # Enough draws to cover the count: about seconds * 1000 / coeff.
        need = int(seconds * 1000 / coeff * 3) + 20
        t, c = 0, 0
        for interval, _ in draw(s, coeff, need):
            t += interval
            if t >= seconds * 1000:
                break
            c += 1
        else:
            raise RuntimeError("not enough draws")
        out.append(c)
    return out


def rows(stdout):
    return list(csv.reader(io.StringIO(stdout, newline=""), delimiter=";"))


HEADER = ["numéro", "désintégrations", "durée (s)", "coefficient (ms)", "source", "son"]

for name, args, seed, coeff, seconds, source, n in [
    ("defaults, seed 12345", ["--comptages", "30", "--graine", "12345"], 12345, 200, 2, "gauss", 30),
    ("exponential at 100 ms, 3 s", ["--comptages", "25", "--source", "exp", "--coeff", "100", "--duree", "3",
                                     "--graine", "99"], 99, 100, 3, "exp", 25),
    ("seeds wrap past 2^32", ["--comptages", "8", "--graine", "4294967292", "--coeff", "1000", "--duree", "10"],
     4294967292, 1000, 10, "gauss", 8),
]:
    r = run(*args)
    check(name + ": exit 0", r.returncode == 0, r.stderr)
    table = rows(r.stdout)
    check(name + ": header", table[:1] == [HEADER], repr(table[:1]))
    want = counts(seed, coeff, seconds, source, n)
    got = [int(row[1]) for row in table[1:]]
    check(name + ": counts match the replay", got == want, f"{got} != {want}")
    check(name + ": settings in every row",
          all(row[0] == str(i + 1) and row[2:] == [str(seconds), str(coeff), source, "non"] for i, row in enumerate(table[1:])),
          repr(table[1:3]))

# The click's 10 ms after each disintegration lowers counts at short intervals.
plain = [int(r[1]) for r in rows(run("--comptages", "20", "--coeff", "10", "--graine", "5").stdout)[1:]]
clic = [int(r[1]) for r in rows(run("--comptages", "20", "--coeff", "10", "--graine", "5", "--son").stdout)[1:]]
check("--son: every count lower", len(plain) == len(clic) == 20 and all(c < p for c, p in zip(clic, plain)),
      f"{clic} vs {plain}")
# Each row says whether the click was on, so that a file read back is
# compared with the right reference.
check("--son: every row says so", [r[5] for r in rows(run("--comptages", "3", "--son", "--graine", "5").stdout)[1:]] == ["oui"] * 3)

# Bad values: one French line naming the option, exit code 2, nothing on stdout.
for args, words in [
    (["--comptages", "0"], ["--comptages", "1 à 100000"]),
    (["--comptages", "100001"], ["--comptages", "1 à 100000"]),
    (["--comptages", "dix"], ["--comptages"]),
    (["--comptages", "3", "--duree", "11"], ["--duree", "1 à 10"]),
    (["--comptages", "3", "--coeff", "5"], ["--coeff", "10 à 1000"]),
    (["--comptages", "3", "--graine", "-1"], ["--graine", "0 à 4294967295"]),
    (["--comptages", "3", "--source", "poisson"], ["--source", "gauss ou exp"]),
    (["--duree", "3"], ["--comptages"]),
    (["--frob"], ["« --frob »", "--help"]),
    # Short options and stray words are refused too, never taken silently
    # by the window.
    (["-x"], ["« -x »"]),
    (["-q"], ["« -q »"]),
    (["-"], ["« - »"]),
    (["essai.csv"], ["« essai.csv »"]),
    (["--comptages"], ["« --comptages » attend une valeur"]),
]:
    r = run(*args)
    lines = r.stderr.strip().splitlines()
    check(" ".join(args) + ": refused",
          r.returncode == 2 and len(lines) == 1 and all(w in lines[0] for w in words) and not r.stdout,
          f"exit {r.returncode}, stderr {r.stderr!r}")

r = run("--help")
check("--help", r.returncode == 0 and "--comptages" in r.stdout and "--graine" in r.stdout, r.stdout[:200])
# The help and the errors in the desktop's language: English for an English
# one, French otherwise (C included); the CSV's header French in both.
LANGUES = [
    ({"LANG": "en_GB.UTF-8"}, "Shows this help.", "radioactivite: --duree expects a whole number from 1 to 10, not “0”."),
    ({"LANG": "fr_FR.UTF-8", "LANGUAGE": "en"}, "Shows this help.", "radioactivite: --duree expects"),
    ({"LANG": "C.UTF-8", "LANGUAGE": "en"}, "Affiche cette aide.", "radioactivite : --duree attend un nombre entier de 1 à 10, pas « 0 »."),
    ({"LANG": "fr_FR.UTF-8"}, "Affiche cette aide.", "radioactivite : --duree attend"),
]
for variables, aide, erreur in LANGUES:
    env = {k: v for k, v in ENV.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE")}
    env.update(variables)
    h = subprocess.run([PROGRAM, "--help"], capture_output=True, text=True, env=env, timeout=60)
    e = subprocess.run([PROGRAM, "--comptages", "3", "--duree", "0"], capture_output=True, text=True, env=env, timeout=60)
    c = subprocess.run([PROGRAM, "--comptages", "2", "--graine", "1"], capture_output=True, text=True, env=env, timeout=60)
    check(f"language {variables}", aide in h.stdout and e.stderr.startswith(erreur) and e.returncode == 2 and
          c.stdout.splitlines()[0] == "numéro;désintégrations;durée (s);coefficient (ms);source;son",
          f"{h.stdout[:300]!r} {e.stderr!r} {c.stdout[:80]!r}")
    # Every line of the help within a terminal's 80 columns, none broken short.
    longues = [l for l in h.stdout.splitlines() if len(l) > 80]
    check(f"help within 80 columns {variables}", not longues, repr(longues))
    # (a line followed by one of the same option's whose first word would have fit on it)
    courtes = [l for l, suivante in zip(h.stdout.splitlines(), h.stdout.splitlines()[1:])
               if suivante.startswith(" " * 21) and suivante.strip() and len(l) + 1 + len(suivante.split()[0]) <= 79]
    check(f"help not broken early {variables}", not courtes, repr(courtes))
    if aide == "Shows this help.":
        # In English, no French word outside the options' own names (and the
        # CSV header's, said to be French).
        texte = re.sub(r"--[a-z-]+|<[A-Z]+>", "", h.stdout)
        francais = re.findall(r"\b(le|la|les|des|du|et|est|pas|avec|comptages?|désintégrations?|série|bruit|fond|"
                              r"horloge|graine|activité|défaut|intervalles?|coups|secondes)\b", texte, re.I)
        check(f"help in English {variables}", not francais, repr(francais))

r = run("--version")
check("--version", r.returncode == 0 and r.stdout.strip().startswith("radioactivite "), r.stdout)

# A write that fails is said, with its cause, and exits 3: never a success.
def run_to(target, *args):
    """Runs with standard output on `target` (a path), or closed (None)."""
    if target is None:
        return subprocess.run([PROGRAM, *args], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=ENV,
                              timeout=120, text=True, preexec_fn=lambda: os.close(1))
    with open(target, "w") as out:
        return subprocess.run([PROGRAM, *args], stdout=out, stderr=subprocess.PIPE, env=ENV, timeout=120, text=True)


for name, target, args, cause in [
    ("300 rows to /dev/full", "/dev/full", ["--comptages", "300", "--graine", "1"], "le disque est plein"),
    ("3 rows to /dev/full", "/dev/full", ["--comptages", "3", "--graine", "1"], "le disque est plein"),
    ("--help to /dev/full", "/dev/full", ["--help"], "le disque est plein"),
    ("--version to /dev/full", "/dev/full", ["--version"], "le disque est plein"),
    ("rows to a closed output", None, ["--comptages", "300", "--graine", "1"], "la sortie est fermée"),
]:
    if target and not os.path.exists(target):
        print("skip " + name + ": no " + target)
        continue
    r = run_to(target, *args)
    lines = r.stderr.strip().splitlines()
    check(name + ": exit 3 with one French line naming the cause",
          r.returncode == 3 and len(lines) == 1 and lines[0].startswith("radioactivite : ") and cause in lines[0],
          f"exit {r.returncode}, stderr {r.stderr!r}")
# The cause in the program's language, as every other text.
if os.path.exists("/dev/full"):
    anglais = {k: v for k, v in ENV.items() if k not in ("LC_ALL", "LC_MESSAGES", "LANGUAGE")}
    anglais["LANG"] = "en_GB.UTF-8"
    with open("/dev/full", "w") as out:
        r = subprocess.run([PROGRAM, "--comptages", "3", "--graine", "1"], stdout=out, stderr=subprocess.PIPE,
                           env=anglais, timeout=120, text=True)
    check("/dev/full in English", r.returncode == 3 and
          r.stderr.strip() == "radioactivite: standard output could not be written in full: the disk is full.", r.stderr)

# A full disk: a 4 KiB tmpfs of its own, as root (the CSV needs more).
if os.geteuid() == 0:
    import tempfile
    point = tempfile.mkdtemp()
    if subprocess.run(["mount", "-t", "tmpfs", "-o", "size=4k", "tmpfs", point]).returncode == 0:
        try:
            r = run_to(os.path.join(point, "c.csv"), "--comptages", "2000", "--graine", "1")
            lines = r.stderr.strip().splitlines()
            check("2000 rows to a full tmpfs: exit 3, the cause said",
                  r.returncode == 3 and len(lines) == 1 and "le disque est plein" in lines[0],
                  f"exit {r.returncode}, stderr {r.stderr!r}")
        finally:
            subprocess.run(["umount", point])
            os.rmdir(point)
    else:
        print("skip the full tmpfs: cannot mount one here")
else:
    print("skip the full tmpfs: needs root")

# --decroissance: the series replays exactly from the documented rule
# (tests/counter/golden_decroissance.py, an independent script), its settings
# in columns; bad values refused as the other options are.
GOLDEN = os.path.join(os.path.dirname(__file__), "..", "counter", "golden_decroissance.py")
SERIES = [
    {"demi-vie": "69.54", "activite": "100", "bruit": "0.4", "intervalle": "10", "intervalles": "30", "temps-mort": "0", "graine": "2026"},
    {"demi-vie": "55.6", "activite": "2000", "bruit": "0", "intervalle": "1", "intervalles": "40", "temps-mort": "300", "graine": "1"},
    {"demi-vie": "5", "activite": "20", "bruit": "10", "intervalle": "60", "intervalles": "5", "temps-mort": "0", "graine": "4294967295"},
    # The laboratory's background series: the source removed, based at G xor 2^31.
    {"demi-vie": "69.54", "activite": "0", "bruit": "0.4", "intervalle": "10", "intervalles": "30", "temps-mort": "0", "graine": "2026"},
]
for reglages in SERIES:
    args = [a for k, v in reglages.items() for a in ("--" + k, v)]
    r = run("--decroissance", *args)
    base = dict(reglages)
    if reglages["activite"] == "0":
        base["graine"] = str(int(reglages["graine"]) ^ 0x80000000)
    golden_args = [a for k, v in base.items() for a in ("--" + k, v)]
    attendu = subprocess.run(["/usr/bin/python3", GOLDEN, "serie", *golden_args], capture_output=True, text=True, timeout=120)
    lignes = list(csv.reader(io.StringIO(r.stdout), delimiter=";"))
    golden = list(csv.reader(io.StringIO(attendu.stdout), delimiter=";"))
    ok = (r.returncode == 0 and attendu.returncode == 0 and len(lignes) == len(golden) == int(reglages["intervalles"]) + 1
          and lignes[0] == ["série", "intervalle", "début (s)", "durée (s)", "coups", "demi-vie (s)",
                            "activité initiale (1/s)", "bruit de fond (1/s)", "temps mort (µs)", "graine"]
          and all(float(a[2]) == float(b[0]) and a[4] == b[1] for a, b in zip(lignes[1:], golden[1:]))
          and all(a[0] == ("bruit de fond" if reglages["activite"] == "0" else "décroissance") and float(a[5]) == float(reglages["demi-vie"]) and a[9] == base["graine"]
                  for a in lignes[1:]))
    check(f"--decroissance {reglages}", ok, f"{r.stdout[:300]!r} {r.stderr!r} {attendu.stdout[:300]!r}")
for args, words in [
    (["--decroissance", "--bruit", "11"], ["--bruit", "0 à 10", "« 11 »"]),
    (["--decroissance", "--demi-vie", "0.5"], ["--demi-vie", "« 0.5 »"]),
    (["--decroissance", "--intervalles", "1001"], ["--intervalles", "1 à 1000"]),
    (["--decroissance", "--temps-mort", "abc"], ["--temps-mort", "« abc »"]),
    (["--decroissance", "--comptages", "3"], ["--comptages", "ne va pas avec --decroissance"]),
    (["--decroissance", "--source", "exp"], ["--source", "ne va pas avec --decroissance"]),
    (["--comptages", "3", "--demi-vie", "5"], ["--demi-vie", "ne va qu'avec --decroissance"]),
    (["--comptages", "3", "--ajustement"], ["--ajustement", "ne va qu'avec --decroissance"]),
    # Between the source removed and the weakest source: one rule, never an abort.
    (["--decroissance", "--activite", "0.5"], ["--activite", "0 (source retirée) ou un nombre de 1 à 2000", "« 0.5 »"]),
    (["--decroissance", "--activite", "0.999"], ["--activite", "« 0.999 »"]),
    (["--decroissance", "--activite", "1e-300"], ["--activite", "« 1e-300 »"]),
    (["--decroissance", "--activite", "-0.5"], ["--activite", "« -0.5 »"]),
    (["--decroissance", "--activite", "0", "--ajustement"], ["--ajustement", "source"]),
]:
    r = run(*args)
    lines = r.stderr.strip().splitlines()
    check(" ".join(args) + ": refused",
          r.returncode == 2 and len(lines) == 1 and all(w in lines[0] for w in words) and not r.stdout,
          f"exit {r.returncode}, stderr {r.stderr!r}")

# Every edge of the activity's rule works; "-0" is written 0.
for activite in ["0", "1", "2000", "1.5"]:
    r = run("--decroissance", "--activite", activite, "--intervalles", "2", "--graine", "3")
    check(f"--activite {activite}", r.returncode == 0 and len(rows(r.stdout)) == 3, f"exit {r.returncode} {r.stderr!r}")
r = run("--decroissance", "--bruit", "-0", "--intervalles", "2", "--graine", "3")
check("--bruit -0 is written 0", r.returncode == 0 and all(l[7] == "0" for l in rows(r.stdout)[1:]), r.stdout)

# The decay series and the background of the same G owe each other nothing:
# their totals are uncorrelated over many seeds (the background was once the
# series' own background part, r about 0.7 here).
decroissance, bruit = [], []
for g in range(1, 201):
    commun = ["--decroissance", "--demi-vie", "55.6", "--bruit", "10", "--intervalles", "3", "--graine", str(g)]
    decroissance.append(sum(int(l[4]) for l in rows(run(*commun, "--activite", "10").stdout)[1:]))
    bruit.append(sum(int(l[4]) for l in rows(run(*commun, "--activite", "0").stdout)[1:]))
md, mb = sum(decroissance) / 200, sum(bruit) / 200
correlation = (sum((a - md) * (b - mb) for a, b in zip(decroissance, bruit))
               / math.sqrt(sum((a - md) ** 2 for a in decroissance) * sum((b - mb) ** 2 for b in bruit)))
check("decay series and background uncorrelated", abs(correlation) < 3 / math.sqrt(200), f"r = {correlation:.3f}")

# --ajustement: the window's fit from outside, the background measured over
# the same intervals based at G xor 2^31; checked against the independent
# script's fit of the same two series.
for reglages in [
    {"demi-vie": "69.54", "activite": "100", "bruit": "0.4", "intervalle": "10", "intervalles": "30", "temps-mort": "0", "graine": "2026"},
    {"demi-vie": "153.12", "activite": "20", "bruit": "2", "intervalle": "20", "intervalles": "40", "temps-mort": "0", "graine": "11"},
    # Through the tube's dead time: the script's own quasi-likelihood.
    {"demi-vie": "69.54", "activite": "2000", "bruit": "0.4", "intervalle": "10", "intervalles": "30", "temps-mort": "500", "graine": "4"},
]:
    args = [a for k, v in reglages.items() for a in ("--" + k, v)]
    r = run("--decroissance", *args, "--ajustement")
    lignes = rows(r.stdout)
    serie = [int(l[4]) for l in rows(run("--decroissance", *args).stdout)[1:]]
    sans = dict(reglages, activite="0")
    fond = [int(l[4]) for l in rows(run("--decroissance", *[a for k, v in sans.items() for a in ("--" + k, v)]).stdout)[1:]]
    duree = float(reglages["intervalle"]) * len(fond)
    g = subprocess.run(["/usr/bin/python3", GOLDEN, "ajuste", "--intervalle", reglages["intervalle"],
                        "--coups", ",".join(map(str, serie)), "--bruit-coups", str(sum(fond)), "--bruit-duree", str(duree),
                        "--temps-mort", reglages["temps-mort"]],
                       capture_output=True, text=True, timeout=300)
    ref = [float(x) for x in g.stdout.strip().split(";")]
    ok = (r.returncode == 0 and len(lignes) == 2 and lignes[0] == [
        "demi-vie (s)", "u demi-vie (s)", "activité initiale (1/s)", "u activité initiale (1/s)", "bruit de fond (1/s)",
        "u bruit de fond (1/s)", "khi2", "degrés de liberté", "temps mort (µs)"] and len(lignes[1]) == 9)
    if ok:
        v = [float(x) for x in lignes[1]]
        # T½, u, A0, u, b, u, χ², then the degrees of freedom and the dead time.
        ok = (all(abs(v[i] - ref[j]) <= 1e-6 * max(1, abs(ref[j])) for i, j in [(0, 0), (1, 1), (2, 2), (3, 3), (4, 4), (5, 5), (6, 7)])
              and v[7] == ref[8] and v[8] == float(reglages["temps-mort"]))
    check(f"--ajustement {reglages}", ok, f"{r.stdout!r} {r.stderr!r} against {g.stdout!r} {g.stderr!r}")
r = run("--decroissance", "--demi-vie", "69.54", "--intervalles", "2", "--ajustement", "--graine", "1")
check("--ajustement on too short a series: its reason, exit 4",
      r.returncode == 4 and not r.stdout and "3 intervalles" in r.stderr, f"exit {r.returncode} {r.stderr!r}")

sys.exit(1 if failures else 0)
