#!/usr/bin/python3
"""The golden tables pasted into the C++ tests are those the independent
scripts print: each script is run as it is documented, and every row it
prints must stand, as printed, in its test's source.

Usage: tables_golden.py SOURCE_DIR
"""
import os
import re
import subprocess
import sys

ICI = os.path.join(sys.argv[1], "tests", "counter")
echecs = []


def lignes(fichier):
    with open(os.path.join(ICI, fichier), encoding="utf-8") as f:
        return {l.strip() for l in f}


def verifie(script, test):
    sortie = subprocess.run(["/usr/bin/python3", os.path.join(ICI, script)], capture_output=True, text=True,
                            timeout=600, check=True).stdout
    source = lignes(test)
    rangs = [l.strip() for l in sortie.splitlines() if l.strip() and not l.strip().startswith("//")]
    manquants = [r for r in rangs if r not in source]
    print(f"{script}: {len(rangs)} rows, {len(manquants)} not in {test}")
    if not rangs or manquants:
        echecs.append(script)
        for r in manquants[:5]:
            print("  missing:", r)


verifie("golden_statistiques.py", "test_lois.cpp")
verifie("golden_resultat.py", "test_resultat.cpp")
verifie("golden_groupes.py", "test_resultat.cpp")

# The interval draws: each row {seed, coeff, {first intervals}} of kGolden,
# replayed by golden_intervalle.py.
with open(os.path.join(ICI, "test_compteur.cpp"), encoding="utf-8") as f:
    source = f.read()
bloc = source[source.index("const Golden kGolden[] = {"):]
bloc = bloc[:bloc.index("};")]
rangs = re.findall(r"\{(\d+)u?, (\d+), \{([\d, ]+)\}\}", bloc)
faux = 0
for graine, coeff, premiers in rangs:
    attendus = [int(x) for x in premiers.split(",")]
    n = len([x for x in attendus if x]) or 1
    sortie = subprocess.run(["/usr/bin/python3", os.path.join(ICI, "golden_intervalle.py"), graine, coeff, str(n)],
                            capture_output=True, text=True, timeout=60, check=True).stdout.splitlines()
    tires = [int(l.split()[0]) for l in sortie[:n]]  # each line: the interval, then the value it rounds
    if tires != attendus[:n]:
        faux += 1
        print(f"  kGolden {graine} {coeff}: {attendus[:n]} in the test, {tires} from the script")
print(f"golden_intervalle.py: {len(rangs)} rows, {faux} differ")
if not rangs or faux:
    echecs.append("golden_intervalle.py")
sys.exit(1 if echecs else 0)
