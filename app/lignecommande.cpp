#include "lignecommande.h"

#include "application.h"
#include "environnementreel.h"
#include "exportation.h"
#include "graine.h"
#include "raison.h"
#include "sources.h"
#include "tableau.h"
#include "tableaudecroissance.h"
#include "textes.h"
#include "virtuel.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {


// The value of `option` as a whole number within [min, max], or an error
// line naming the option and the range.
std::optional<long long> entier(const QCommandLineParser& p, const QString& option, long long min, long long max,
                                long long defaut, QString& erreur)
{
    if (!p.isSet(option))
        return defaut;
    const QString texte = p.value(option);
    bool ok = false;
    const long long v = texte.toLongLong(&ok);
    if (ok && v >= min && v <= max)
        return v;
    erreur = QCoreApplication::translate("LigneCommande", "radioactivite : --%1 attend un nombre entier de %2 à %3, pas « %4 ».")
                 .arg(option)
                 .arg(min)
                 .arg(max)
                 .arg(texte);
    return std::nullopt;
}

// "gauss (…) ou exp (…)." from the table of sources.
QString aideSources()
{
    QStringList l;
    for (const DescriptionSource& s : kSources)
        l << QStringLiteral("%1 (%2)").arg(QString::fromUtf8(s.nom),
                                         texteSource(s.aide));
    return l.join(QCoreApplication::translate("LigneCommande", " ou ")) + QLatin1Char('.');
}

int echec(const QString& ligne)
{
    std::fprintf(stderr, "%s\n", ligne.toLocal8Bit().constData());
    return 2;
}

// The exit status of an output that could not be written whole.
constexpr int kEchecEcriture = 3;
// The exit status of a series the fit cannot take (said on standard error).
constexpr int kEchecAjustement = 4;

// Standard output closed when the program started: its descriptor is held
// on /dev/null, so that no file the program opens takes its number (and
// receives the counts), and every write to it is an error.
bool s_sortieFermee = false;

void verifieSortie()
{
    if (::fcntl(STDOUT_FILENO, F_GETFD) == -1 && errno == EBADF) {
        s_sortieFermee = true;
        const int nul = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (nul >= 0 && nul != STDOUT_FILENO) {
            ::dup2(nul, STDOUT_FILENO);
            ::close(nul);
        }
    }
}

// Why standard output failed, in the program's language.
QByteArray texteSortie(int e)
{
    return QCoreApplication::translate("LigneCommande", "radioactivite : la sortie standard n'a pas pu être écrite en entier : %1.")
        .arg(texteRaison(e))
        .toLocal8Bit();
}

// Writes `texte` whole to standard output and flushes it: a full disk, a
// closed output or a special file that refuses it is an error said on
// standard error, not a success.
int ecrit(const std::string& texte)
{
    if (s_sortieFermee) {
        std::fprintf(stderr, "%s\n", texteSortie(EBADF).constData());
        return kEchecEcriture;
    }
    errno = 0;
    const bool ok = std::fwrite(texte.data(), 1, texte.size(), stdout) == texte.size() && std::fflush(stdout) == 0;
    if (ok)
        return 0;
    const int e = errno;
    std::fprintf(stderr, "%s\n", texteSortie(e).constData());
    return kEchecEcriture;
}

// The value of `option` as a decimal number within [min, max] (a point or a
// comma as separator), or an error line naming the option and the range.
std::optional<double> reel(const QCommandLineParser& p, const QString& option, double min, double max, double defaut,
                           QString& erreur)
{
    if (!p.isSet(option))
        return defaut;
    const QString texte = p.value(option);
    bool ok = false;
    // + 0.0: "-0" is 0, written as such.
    const double v = QString(texte).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) + 0.0;
    if (ok && v >= min && v <= max)
        return v;
    erreur = QCoreApplication::translate("LigneCommande", "radioactivite : --%1 attend un nombre de %2 à %3, pas « %4 ».")
                 .arg(option)
                 .arg(min)
                 .arg(max)
                 .arg(texte);
    return std::nullopt;
}

// --decroissance: a decay series on virtual time, written as the window's
// laboratory exports it.
int serieEnLigneDeCommande(const QCommandLineParser& p)
{
    QString erreur;
    ReglagesDecroissance r;
    // Each option read into its setting, in order, until one is refused.
    const auto lis = [&](const char* option, double min, double max, double& reglage) {
        if (!erreur.isEmpty())
            return;
        if (const auto v = reel(p, QLatin1String(option), min, max, reglage, erreur))
            reglage = *v;
    };
    lis("demi-vie", kDemiVieMinS, kDemiVieMaxS, r.demiVieS);
    // The core's one rule: 0 (the source removed, as the laboratory measures
    // the background) or 1 to 2000; one message for every other value.
    if (erreur.isEmpty() && p.isSet(QStringLiteral("activite"))) {
        bool ok = false;
        const double a = p.value(QStringLiteral("activite")).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok) + 0.0;
        if (ok && activiteValide(a))
            r.activite = a;
        else
            erreur = QCoreApplication::translate("LigneCommande", "radioactivite : --activite attend 0 (source retirée) ou un nombre de 1 à %1, pas « %2 ».")
                         .arg(kActiviteMax)
                         .arg(p.value(QStringLiteral("activite")));
    }
    lis("bruit", 0, kBruitDeFondMax, r.bruitDeFond);
    lis("intervalle", kIntervalleMinS, kIntervalleMaxS, r.intervalleS);
    std::optional<long long> n;
    if (erreur.isEmpty() && (n = entier(p, QStringLiteral("intervalles"), 1, kIntervallesMax, r.intervalles, erreur)))
        r.intervalles = static_cast<int>(*n);
    lis("temps-mort", 0, kTempsMortMaxUs, r.tempsMortUs);
    std::optional<long long> g;
    if (erreur.isEmpty())
        g = entier(p, QStringLiteral("graine"), 0, 4294967295LL, 0, erreur);
    if (!erreur.isEmpty())
        return echec(erreur);
    const auto base = p.isSet(QStringLiteral("graine")) ? static_cast<std::uint32_t>(*g) : horlogeHauteResolution();
    const bool ajustement = p.isSet(QStringLiteral("ajustement"));
    if (ajustement && r.activite == 0)
        return echec(QCoreApplication::translate("LigneCommande", "radioactivite : --ajustement demande une source (--activite de 1 à %1).")
                         .arg(kActiviteMax));
    // The laboratory's background: the source removed, based at G xor 2^31,
    // so that its counts owe nothing to the decay series of the same G.
    ReglagesDecroissance sansSource = r;
    sansSource.activite = 0;
    const std::uint32_t baseBruit = baseBruitDeFond(base);
    if (!ajustement) {
        // Without its source the series is that background, and says so as its export does.
        if (r.activite == 0)
            return ecrit(tableauDecroissance({{kSerieBruitDeFond, r, false, baseBruit, serieDecroissance(r, baseBruit)}}, ';'));
        return ecrit(tableauDecroissance({{kSerieDecroissance, r, false, base, serieDecroissance(r, base)}}, ';'));
    }
    // The window's fit: the background measured over the same intervals.
    try {
        const std::vector<std::int64_t> coups = coupsEnregistres(serieDecroissance(r, base));
        const BruitDeFond bruit = bruitMesure(serieDecroissance(sansSource, baseBruit), r.intervalleS);
        const TAjustement a = ajusteDecroissance(coups, r.intervalleS, bruit, r.tempsMortUs);
        // What the window says beside the figures, said on standard error:
        // the row stays one of numbers.
        const TComparaisonDemiVie c = compareDemiVie(coups, r.intervalleS, bruit, r.tempsMortUs, a, r.demiVieS);
        if (!a.converge)
            std::fprintf(stderr, "%s\n",
                         QCoreApplication::translate("LigneCommande", "radioactivite : attention, l'ajustement ne s'est pas stabilisé.")
                             .toLocal8Bit()
                             .constData());
        else if (!c.determine)
            std::fprintf(stderr, "%s\n",
                         QCoreApplication::translate("LigneCommande",
                                                     "radioactivite : attention, la série ne détermine pas la demi-vie (incertitude de %1 % à la "
                                                     "demi-vie de la source).")
                             .arg(qRound(100 * c.incertitudeRelative))
                             .toLocal8Bit()
                             .constData());
        return ecrit(tableauAjustement(a, ';'));
    } catch (const AjustementImpossible& e) {
        std::fprintf(stderr, "%s\n",
                     QCoreApplication::translate("LigneCommande", "radioactivite : %1")
                         .arg(QCoreApplication::translate("Decroissance", e.what()))
                         .toLocal8Bit()
                         .constData());
        return kEchecAjustement;
    }
}

} // namespace

bool demandeLigneDeCommande(int argc, char** argv)
{
    // Qt's own window options, which the window takes (-platform, --style,
    // …), with one dash or two; those before "=" or a separate value take one.
    struct OptionQt {
        const char* nom;
        bool valeur;
    };
    static constexpr OptionQt kOptionsQt[] = {
        {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
        {"display", true},      {"geometry", true},           {"qwindowgeometry", true}, {"qwindowicon", true},
        {"qwindowtitle", true}, {"reverse", false},           {"session", true},       {"style", true},
        {"stylesheet", true},   {"widgetcount", false},       {"qmljsdebugger", true},
        // The X11 ones.
        {"nograb", false},      {"dograb", false},            {"sync", false},         {"name", true},
        {"title", true},        {"visual", true},
    };
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        const char* nom = std::strncmp(a, "--", 2) == 0 ? a + 2 : a[0] == '-' ? a + 1 : nullptr;
        const OptionQt* qt = nullptr;
        if (nom)
            for (const OptionQt& o : kOptionsQt) {
                const std::size_t n = std::strlen(o.nom);
                if (std::strncmp(nom, o.nom, n) == 0 && (nom[n] == '\0' || nom[n] == '='))
                    qt = &o;
            }
        // Anything else, even "-x" or a stray word, is the command line's to
        // refuse: the window takes nothing silently.
        if (!qt)
            return true;
        if (qt->valeur && std::strchr(nom, '=') == nullptr)
            ++i;
    }
    return false;
}

namespace {
// `texte` broken at spaces into lines of at most 79 columns, as Qt breaks
// the options' descriptions.
QString enveloppe(const QString& texte)
{
    QStringList lignes;
    QString ligne;
    for (const QString& mot : texte.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!ligne.isEmpty() && ligne.size() + 1 + mot.size() > 79) {
            lignes << ligne;
            ligne.clear();
        }
        ligne += (ligne.isEmpty() ? QString() : QStringLiteral(" ")) + mot;
    }
    if (!ligne.isEmpty())
        lignes << ligne;
    return lignes.join(QLatin1Char('\n'));
}
} // namespace

int lanceLigneDeCommande(int argc, char** argv)
{
    verifieSortie();
    QCoreApplication app(argc, argv);
    prepareProgramme(app);

    QCommandLineParser p;
    // Qt wraps the options' texts, not the description: wrapped here the same way.
    p.setApplicationDescription(enveloppe(QCoreApplication::translate(
        "LigneCommande",
        "Simulateur de comptage radioactif. Sans option, ouvre la fenêtre ; avec --comptages, fait les comptages "
        "sur une horloge virtuelle et les écrit sur la sortie standard, au format CSV des comptages enregistrés.")));
    // Qt's own help and version options describe themselves in English.
    const QCommandLineOption aide({QStringLiteral("h"), QStringLiteral("help")}, QCoreApplication::translate("LigneCommande", "Affiche cette aide."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("LigneCommande", "Affiche la version du programme."));
    p.addOption(aide);
    p.addOption(version);
    const QList<QCommandLineOption> options{
        {QStringLiteral("comptages"), QCoreApplication::translate("LigneCommande", "Nombre de comptages, de 1 à 100000."), QStringLiteral("N")},
        {QStringLiteral("duree"), QCoreApplication::translate("LigneCommande", "Durée de chaque comptage en secondes, de 1 à 10 (2 par défaut)."),
         QStringLiteral("S")},
        {QStringLiteral("coeff"),
         QCoreApplication::translate("LigneCommande", "Coefficient d'activité : intervalle moyen en ms, de 10 à 1000 (200 par défaut)."),
         QCoreApplication::translate("LigneCommande", "MS")},
        {QStringLiteral("source"), aideSources(), QCoreApplication::translate("LigneCommande", "SOURCE")},
        {QStringLiteral("son"), QCoreApplication::translate("LigneCommande", "Ajoute après chaque désintégration les 10 ms du clic, comme la case « Son » cochée dans la fenêtre (moins de coups aux petits coefficients).")},
        {QStringLiteral("decroissance"),
         QCoreApplication::translate("LigneCommande",
                                     "Fait une série de comptages d'une source qui décroît et l'écrit au format CSV du laboratoire de décroissance.")},
        {QStringLiteral("demi-vie"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : demi-vie en secondes, de 1 à 86400 (69,54 par défaut, le protactinium 234m)."),
         QStringLiteral("S")},
        {QStringLiteral("activite"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : taux de comptage initial, les coups par seconde que le compteur enregistre au début, 0 (source retirée) ou de 1 à 2000 (100 par défaut)."),
         QStringLiteral("A")},
        {QStringLiteral("bruit"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : bruit de fond, de 0 à 10 coups par seconde (0,4 par défaut)."),
         QStringLiteral("B")},
        {QStringLiteral("intervalle"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : durée de chaque intervalle de comptage, de 1 à 60 s (10 par défaut)."),
         QStringLiteral("S")},
        {QStringLiteral("intervalles"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : nombre d'intervalles, de 1 à 1000 (30 par défaut)."),
         QStringLiteral("N")},
        {QStringLiteral("temps-mort"),
         QCoreApplication::translate("LigneCommande", "Avec --decroissance : temps mort du tube, de 0 à 500 µs (0 par défaut : aucun)."),
         QStringLiteral("US")},
        {QStringLiteral("ajustement"),
         QCoreApplication::translate("LigneCommande",
                                     "Avec --decroissance : mesure le bruit de fond comme la fenêtre (mêmes intervalles, base G xor 2^31), "
                                     "ajuste la série et écrit, au lieu de la série, une ligne : demi-vie, son incertitude, activité initiale, "
                                     "son incertitude, bruit de fond, son incertitude, khi2, degrés de liberté, temps mort.")},
        {QStringLiteral("graine"),
         QCoreApplication::translate("LigneCommande",
                                     "Graine G, de 0 à 4294967295, pour refaire les mêmes comptages : le comptage k (à partir de 1) "
                                     "prend la graine fmix32(G + (k - 1) × 0x9E3779B9 mod 2^32) (voir man radioactivite)."),
         QStringLiteral("G")},
    };
    p.addOptions(options);
    // An option that takes a value, last with none: said in the program's
    // words and quotes (Qt's own message has straight ones).
    if (const QStringList mots = app.arguments(); mots.size() > 1) {
        const QString dernier = mots.last();
        for (const QCommandLineOption& o : options)
            if (!o.valueName().isEmpty())
                for (const QString& nom : o.names())
                    if (dernier == (nom.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + nom)
                        return echec(QCoreApplication::translate("LigneCommande", "radioactivite : « %1 » attend une valeur ; voir radioactivite --help.")
                                         .arg(dernier));
    }
    if (!p.parse(app.arguments())) {
        // An unknown option as it was typed, between the program's quotes.
        if (const QStringList inconnues = p.unknownOptionNames(); !inconnues.isEmpty()) {
            // As typed: the word whose name it is (before any "="), else the
            // short options it was packed with.
            const QString nom = inconnues.first();
            QString tape;
            const QStringList mots = app.arguments().mid(1);
            for (const QString& m : mots)
                if (m.startsWith(QLatin1Char('-')) && m.section(QLatin1Char('='), 0, 0).mid(m.startsWith(QLatin1String("--")) ? 2 : 1) == nom)
                    tape = m.section(QLatin1Char('='), 0, 0);
            for (const QString& m : mots)
                if (tape.isEmpty() && m.startsWith(QLatin1Char('-')) && !m.startsWith(QLatin1String("--")) && m.contains(nom))
                    tape = m;
            return echec(QCoreApplication::translate("LigneCommande", "radioactivite : option inconnue « %1 » ; voir radioactivite --help.")
                             .arg(tape.isEmpty() ? nom : tape));
        }
        QString raison = p.errorText();
        if (raison.endsWith(QLatin1Char('.')))
            raison.chop(1);
        return echec(QCoreApplication::translate("LigneCommande", "radioactivite : %1 ; voir radioactivite --help.").arg(raison));
    }
    if (p.isSet(aide)) {
        return ecrit(p.helpText().toLocal8Bit().toStdString());
    }
    if (p.isSet(version)) {
        return ecrit(std::string("radioactivite ") + RADIO_VERSION + "\n");
    }
    if (!p.positionalArguments().isEmpty())
        return echec(QCoreApplication::translate("LigneCommande", "radioactivite : argument inattendu « %1 » ; voir radioactivite --help.")
                         .arg(p.positionalArguments().first()));
    // Each mode's options, refused in the other one rather than ignored.
    const QStringList comptages{QStringLiteral("comptages"), QStringLiteral("duree"), QStringLiteral("coeff"),
                                QStringLiteral("source"), QStringLiteral("son")};
    const QStringList decroissance{QStringLiteral("demi-vie"),   QStringLiteral("activite"),
                                   QStringLiteral("bruit"),      QStringLiteral("intervalle"),
                                   QStringLiteral("intervalles"), QStringLiteral("temps-mort"),
                                   QStringLiteral("ajustement")};
    const bool serie = p.isSet(QStringLiteral("decroissance"));
    for (const QString& o : serie ? comptages : decroissance)
        if (p.isSet(o))
            return echec(serie ? QCoreApplication::translate("LigneCommande", "radioactivite : --%1 ne va pas avec --decroissance ; voir radioactivite --help.").arg(o)
                               : QCoreApplication::translate("LigneCommande", "radioactivite : --%1 ne va qu'avec --decroissance ; voir radioactivite --help.").arg(o));
    if (serie)
        return serieEnLigneDeCommande(p);
    if (!p.isSet(QStringLiteral("comptages")))
        return echec(QCoreApplication::translate("LigneCommande", "radioactivite : --comptages N est nécessaire pour compter sans fenêtre."));

    QString erreur;
    const auto n = entier(p, QStringLiteral("comptages"), 1, kComptagesMax, 0, erreur);
    const auto duree = n ? entier(p, QStringLiteral("duree"), 1, 10, 2, erreur) : std::nullopt;
    const auto coeff = duree ? entier(p, QStringLiteral("coeff"), 10, 1000, 200, erreur) : std::nullopt;
    const auto graine = coeff ? entier(p, QStringLiteral("graine"), 0, 4294967295LL, 0, erreur) : std::nullopt;
    if (!graine)
        return echec(erreur);
    ReglagesComptage r{static_cast<int>(*duree), static_cast<int>(*coeff), TCompteur::Source::Gauss,
                       p.isSet(QStringLiteral("son"))};
    if (p.isSet(QStringLiteral("source"))) {
        const QString nom = p.value(QStringLiteral("source"));
        const DescriptionSource* d = sourceNommee(nom.toStdString());
        if (!d) {
            QStringList noms;
            for (const DescriptionSource& s : kSources)
                noms << QString::fromUtf8(s.nom);
            return echec(QCoreApplication::translate("LigneCommande", "radioactivite : --source attend %1, pas « %2 ».")
                             .arg(noms.join(QCoreApplication::translate("LigneCommande", " ou ")), nom));
        }
        r.source = d->source;
    }
    const SeedClock seed = p.isSet(QStringLiteral("graine")) ? grainesFixes(static_cast<std::uint32_t>(*graine))
                                                             : grainesComptages(horlogeHauteResolution);
    const auto mesures = comptagesVirtuels(static_cast<int>(*n), r, seed);
    const std::string csv =
        tableauComptages(mesures, std::vector<Clic>(mesures.size(), r.son ? Clic::Actif : Clic::Coupe), ';');
    return ecrit(csv);
}
