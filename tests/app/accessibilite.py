#!/usr/bin/python3
"""The program's window read over AT-SPI, as a screen reader reads it.

  accessibilite.py --bus   waits until the accessibility bus is up
  accessibilite.py PID     checks the window of the program running as PID

Run by test_accessibilite.sh, which starts the buses and the program.
"""
import sys
import time

try:
    import gi

    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, Gio, GLib
    import pyatspi
except (ImportError, ValueError) as e:
    print(f"FAIL pyatspi is missing ({e}): scripts/test installs python3-pyatspi")
    sys.exit(1)

# Generous limits: an AddressSanitizer build on a busy two-core machine
# starts and answers slowly. They bound the waits, they time nothing.
DEMARRAGE = 120  # s, until the window is read in full
COMPTAGE = 40  # s, for a count of 2 s to end
APPEL = 20000  # ms, for one call into the program

BOUTONS = ["Comptage", "Calcul", "Impression", "CLS all", "CLS écarts"]
CASES = ["Auto", "Son"]
BARRES = ["Durée de comptage (s)", "Coeff d'activité"]
ETIQUETTES = ["Durée de comptage (s)", "Coeff d'activité", "Ecart type", "Ecart moyen", "0", "2", "200"]
GRAPHIQUE = "Histogramme des comptages"
FENETRE = "Compteur Geiger-Muller"

# Roles a user acts on or reads: each must have a name of its own.
NOMMES = {
    pyatspi.ROLE_PUSH_BUTTON,
    pyatspi.ROLE_CHECK_BOX,
    pyatspi.ROLE_SCROLL_BAR,
    pyatspi.ROLE_LABEL,
    pyatspi.ROLE_CHART,
    pyatspi.ROLE_MENU,
    pyatspi.ROLE_MENU_ITEM,
    pyatspi.ROLE_CHECK_MENU_ITEM,
    pyatspi.ROLE_IMAGE,
}


def attend_bus():
    """Waits for the launcher to own org.a11y.Bus and hand out an address."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    fin = time.monotonic() + 60
    while time.monotonic() < fin:
        try:
            (adresse,) = bus.call_sync(
                "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                GLib.VariantType("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 5000, None).unpack()
            if adresse:
                return 0
        except GLib.Error:
            pass
        time.sleep(0.1)
    print("FAIL at-spi-bus-launcher did not offer the accessibility bus within 60 s")
    return 1


class Noeud:
    """One object of the tree, read once."""

    def __init__(self, obj, profondeur):
        self.obj = obj
        self.profondeur = profondeur
        self.role = obj.getRole()
        self.role_nom = role_nom(self.role)
        self.nom = obj.name or ""
        self.description = obj.description or ""
        self.etats = obj.getState()

    def __str__(self):
        d = f"  [{self.description}]" if self.description else ""
        return f"{'  ' * self.profondeur}{self.role_nom} \"{self.nom}\"{d}"


def lit(obj, profondeur=0, noeuds=None):
    """The tree under obj, depth first; objects that vanish while read are
    left out."""
    if noeuds is None:
        noeuds = []
    try:
        noeuds.append(Noeud(obj, profondeur))
        n = obj.childCount
    except GLib.Error:
        return noeuds
    for i in range(n):
        try:
            enfant = obj.getChildAtIndex(i)
        except GLib.Error:
            continue
        if enfant is not None:
            lit(enfant, profondeur + 1, noeuds)
    return noeuds


def relit(app):
    # libatspi may answer from its cache: read the program itself each time.
    try:
        app.clear_cache()
    except (GLib.Error, AttributeError):
        pass
    return lit(app)


def application(pid):
    bureau = pyatspi.Registry.getDesktop(0)
    try:
        apps = [bureau.getChildAtIndex(i) for i in range(bureau.childCount)]
    except GLib.Error:
        return None
    for app in apps:
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue
    return None


def vivant(pid):
    """Whether the program still runs: once it exits it stays a zombie until
    the driver, which waits for this script, reaps it."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] not in ("Z", "X")
    except (OSError, IndexError):
        return False


def trouve(noeuds, role, nom):
    return [n for n in noeuds if n.role == role and n.nom == nom]


def attendus():
    yield pyatspi.ROLE_FRAME, FENETRE
    yield from ((pyatspi.ROLE_PUSH_BUTTON, n) for n in BOUTONS)
    yield from ((pyatspi.ROLE_CHECK_BOX, n) for n in CASES)
    yield from ((pyatspi.ROLE_SCROLL_BAR, n) for n in BARRES)
    yield from ((pyatspi.ROLE_LABEL, n) for n in ETIQUETTES)
    yield pyatspi.ROLE_CHART, GRAPHIQUE


def role_nom(role):
    return Atspi.role_get_name(role)


def manquants(noeuds):
    return [(r, n) for r, n in attendus() if not trouve(noeuds, r, n)]


def verifie_fenetre(noeuds):
    """What a user finds before any count; the failures, in words."""
    echecs = []
    for role, nom in attendus():
        t = trouve(noeuds, role, nom)
        if len(t) != 1:
            echecs.append(f"{len(t)} {role_nom(role)} named \"{nom}\", expected 1")
        elif not t[0].etats.contains(pyatspi.STATE_SHOWING):
            echecs.append(f"{role_nom(role)} \"{nom}\" is not showing: a screen reader skips it")
    for n in noeuds:
        if n.role in NOMMES and not n.nom.strip():
            echecs.append(f"a {n.role_nom} has no name (description \"{n.description}\")")
    # Commands say what they do.
    for role, noms in ((pyatspi.ROLE_PUSH_BUTTON, BOUTONS), (pyatspi.ROLE_CHECK_BOX, CASES),
                       (pyatspi.ROLE_SCROLL_BAR, BARRES)):
        for nom in noms:
            for n in trouve(noeuds, role, nom):
                if not n.description.strip():
                    echecs.append(f"{role_nom(role)} \"{nom}\" has no description")
    graphique = trouve(noeuds, pyatspi.ROLE_CHART, GRAPHIQUE)
    if graphique and graphique[0].description != "Aucun comptage.":
        echecs.append(f"the chart's summary before any count is \"{graphique[0].description}\", "
                      "expected \"Aucun comptage.\"")
    # A bar's value, read through the value interface, is the one its live
    # label shows.
    for barre, description in (("Durée de comptage (s)", "Durée de comptage en secondes"),
                               ("Coeff d'activité", "Coefficient d'activité en millisecondes")):
        b = trouve(noeuds, pyatspi.ROLE_SCROLL_BAR, barre)
        e = [n for n in noeuds if n.role == pyatspi.ROLE_LABEL and n.description == description]
        if not b or len(e) != 1:
            echecs.append(f"no scroll bar \"{barre}\" or no single label described \"{description}\"")
            continue
        try:
            v = b[0].obj.queryValue()
            valeur, bas, haut = v.currentValue, v.minimumValue, v.maximumValue
        except (NotImplementedError, GLib.Error) as ex:
            echecs.append(f"scroll bar \"{barre}\" has no value interface ({ex})")
            continue
        if not e[0].nom.isdigit() or valeur != int(e[0].nom) or not bas <= valeur <= haut:
            echecs.append(f"scroll bar \"{barre}\" reads {valeur} in [{bas}, {haut}], "
                          f"its label \"{e[0].nom}\"")
    return echecs


def appuie(noeud):
    """Presses a button through the action interface, as a screen reader's
    "activate" does; returns a failure or None."""
    try:
        action = noeud.obj.queryAction()
        noms = [action.getName(i) for i in range(action.nActions)]
    except (NotImplementedError, GLib.Error) as ex:
        return f"push button \"{noeud.nom}\" has no action interface ({ex})"
    for i, nom in enumerate(noms):
        if nom.lower() in ("press", "click", "activate"):
            try:
                if action.doAction(i):
                    return None
            except GLib.Error as ex:
                return f"doAction({nom}) on \"{noeud.nom}\" failed: {ex}"
            return f"doAction({nom}) on \"{noeud.nom}\" returned false"
    return f"push button \"{noeud.nom}\" has no press action, only {noms}"


def apres_comptage(app):
    """Presses "Comptage" and waits for the count to end; returns the
    failures and the last tree read."""
    evenements = []

    def ecoute(e):
        try:
            if e.source.getRole() == pyatspi.ROLE_CHART:
                evenements.append(e.source.description)
        except GLib.Error:
            pass

    # Listening first: a screen reader learns of a new summary by this event.
    pyatspi.Registry.registerEventListener(ecoute, "object:property-change:accessible-description")
    noeuds = relit(app)
    bouton = trouve(noeuds, pyatspi.ROLE_PUSH_BUTTON, "Comptage")[0]
    echec = appuie(bouton)
    if echec:
        return [echec], noeuds

    etat = {"noeuds": noeuds, "vu": None}
    boucle = GLib.MainLoop()
    fin = time.monotonic() + COMPTAGE

    def sonde():
        etat["noeuds"] = relit(app)
        g = trouve(etat["noeuds"], pyatspi.ROLE_CHART, GRAPHIQUE)
        fait = (g and g[0].description.startswith("1 comptage")
                and trouve(etat["noeuds"], pyatspi.ROLE_LABEL, "1 mesures"))
        if fait and etat["vu"] is None:
            etat["vu"] = time.monotonic()
        # Once the summary has changed, its event is on its way: a few
        # seconds more for it on a busy machine.
        if (fait and evenements) or time.monotonic() > fin or (
                etat["vu"] is not None and time.monotonic() > etat["vu"] + 10):
            boucle.quit()
            return False
        return True

    GLib.timeout_add(250, sonde)
    boucle.run()
    pyatspi.Registry.deregisterEventListener(ecoute, "object:property-change:accessible-description")

    noeuds = etat["noeuds"]
    echecs = []
    if not trouve(noeuds, pyatspi.ROLE_LABEL, "1 mesures"):
        echecs.append("no label \"1 mesures\" after pressing \"Comptage\"")
    g = trouve(noeuds, pyatspi.ROLE_CHART, GRAPHIQUE)
    resume = g[0].description if g else ""
    if not resume.startswith("1 comptage"):
        echecs.append(f"the chart's summary is \"{resume}\" {COMPTAGE} s after pressing \"Comptage\", "
                      "expected \"1 comptage…\"")
        return echecs, noeuds
    if not evenements:
        echecs.append("the chart's summary changed without an "
                      "object:property-change:accessible-description event")
    # One count of N decays: the summary gives N as lowest, highest and most
    # frequent, once; N is what the live label last read.
    lues = [n.nom for n in noeuds if n.role == pyatspi.ROLE_LABEL and n.nom.endswith(" Désintégrations")]
    n = lues[0].split()[0] if len(lues) == 1 else "0"
    attendu = f"1 comptage, de {n} désintégrations."
    if resume != attendu:
        echecs.append(f"the chart's summary is \"{resume}\", the label read \"{n}\": expected \"{attendu}\"")
    return echecs, noeuds


def rapport(echecs, noeuds):
    for e in echecs:
        print(f"FAIL {e}")
    print("--- the program's tree as read over AT-SPI (role \"name\" [description]):")
    for n in noeuds:
        print(n)


def main():
    if sys.argv[1:] == ["--bus"]:
        return attend_bus()
    pid = int(sys.argv[1])
    Atspi.set_timeout(APPEL, APPEL)

    # The program registers with the registry, then builds its window: read
    # until everything expected is there, or the time is up.
    fin = time.monotonic() + DEMARRAGE
    app, noeuds = None, []
    while time.monotonic() < fin and vivant(pid):
        app = app or application(pid)
        if app is not None:
            noeuds = relit(app)
            if not manquants(noeuds):
                break
        time.sleep(0.5)
    if not vivant(pid):
        print(f"FAIL the program (pid {pid}) exited before its window was read")
        return 1
    if app is None:
        print(f"FAIL the program (pid {pid}) never registered with AT-SPI within {DEMARRAGE} s")
        bureau = pyatspi.Registry.getDesktop(0)
        print("--- applications registered:", [a.name for a in bureau if a is not None])
        return 1

    echecs = verifie_fenetre(noeuds)
    if echecs:
        rapport(echecs, noeuds)
        return 1
    echecs, noeuds = apres_comptage(app)
    if echecs:
        rapport(echecs, noeuds)
        return 1
    nb = sum(1 for r, _ in attendus())
    print(f"ok   {nb} objects read with their roles and names; \"Comptage\" pressed: the summary changed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
