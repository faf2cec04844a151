/*
 * Turns the decay model's present state into what the laboratory shows: two plots, as TTrace
 * values, and a result text. Each call computes its answer afresh from the const model and keeps
 * nothing, so a view has to ask again after change(). The plots and the text test demiVieCachee()
 * before they show the law, the nuclei or the reference, because the model holds these values even
 * while they are hidden. The French texts are also the translation keys: rewording one detaches
 * its translations.
 */
#include "vuedecroissance.h"

#include "modeledecroissance.h"
#include "resultat.h"

#include <QColor>
#include <QCoreApplication>
#include <QStringList>

#include <cmath>

// The texts keep the laboratory window's translation context.
namespace {
// One colour for each kind of data; the points' blue also serves the nuclei in the second plot.
const QColor kCouleurPoints(30, 90, 200);
const QColor kCouleurLoi(20, 140, 60);
const QColor kCouleurAjustement(200, 60, 30);
const QColor kCouleurBruit(120, 120, 120);

// Writes v ± u with the same number of decimals on both sides, the number that arrondiMesure picks
// for the pair.
QString ecrit(const TNombres& n, double v, double u)
{
    const TArrondi r = arrondiMesure(v, u);
    // A negative decimales is written as no decimals.
    const int d = std::max(0, r.decimales);
    return QCoreApplication::translate("TLaboratoire", "%1 ± %2").arg(n.decimal(r.valeur, d), n.decimal(r.incertitude, d));
}
} // namespace

// The series are pushed in a fixed order: points, background level, reference law, fit. While a
// series runs, serie() and bruit() give the growing one, so the plot follows it.
TTrace traceDecroissance(const TModeleDecroissance& m, const VueDecroissance& v, const TNombres& nombres)
{
    const SerieExportee& serie = m.serie();
    const SerieExportee& bruit = m.bruit();
    using G = TTrace::Serie::Genre;
    // Before the first interval the form's settings give the time span and the law's curve, as a
    // preview. Afterwards the series' own settings count, because the form may have been edited
    // since.
    const ReglagesDecroissance& r = serie.intervalles.empty() ? v.formulaire : serie.reglages;
    const double dt = r.intervalleS;
    TTrace t;
    // A whole number of seconds is written without decimals, any other with one: 10 gives "10",
    // 2.5 gives "2.5" with the locale's separator.
    t.titre = QCoreApplication::translate("TLaboratoire", "Coups par intervalle de %1 s").arg(nombres.decimal(dt, dt == std::floor(dt) ? 0 : 1));
    t.titreX = QCoreApplication::translate("TLaboratoire", "temps (s)");
    t.titreY = v.log ? QCoreApplication::translate("TLaboratoire", "coups (échelle logarithmique)") : QCoreApplication::translate("TLaboratoire", "coups");
    t.logY = v.log;
    TTrace::Serie points{QCoreApplication::translate("TLaboratoire", "coups mesurés ± √n"), kCouleurPoints, G::Points, {}, {}};
    // Each count stands at the middle of its interval: with dt = 10, the one that starts at 20 s
    // is drawn at 25 s. points and demiHauteurs must grow together, one half-height for each
    // point; 100 counts get ±10.
    for (const TIntervalle& i : serie.intervalles) {
        points.points.emplace_back(i.debut + dt / 2, double(i.coups));
        points.demiHauteurs.push_back(std::sqrt(double(i.coups)));
    }
    // The planned length, not the length done so far, so that the curves keep their span while the
    // series grows: 30 intervals of 10 s give 300 s. The floor of 1 keeps the span positive.
    const double fin = std::max(1.0, double(r.intervalles) * dt);
    // The background measured, as the level it adds to each interval of
    // this series, over the series' own time (its own series may be longer).
    TTrace::Serie niveau{QCoreApplication::translate("TLaboratoire", "bruit de fond mesuré"), kCouleurBruit, G::Tirets, {}, {}};
    if (!bruit.intervalles.empty()) {
        const BruitDeFond b = bruitMesure(bruit.intervalles, bruit.reglages.intervalleS);
        // The background may have been counted over another interval length, so it goes through a
        // rate: 120 counts in 600 s are 0.2 per second, hence 2 for an interval of 10 s.
        const double parIntervalle = double(b.coups) / b.dureeS * dt;
        niveau.points = {QPointF(dt / 2, parIntervalle), QPointF(fin - dt / 2, parIntervalle)};
    }
    // What the counter records: through its dead time, as the points are.
    const auto courbe = [&](const QString& nom, const QColor& c, double demiVie, double a0, double b) {
        TTrace::Serie s{nom, c, G::Ligne, {}, {}};
        for (int k = 0; k <= 200; ++k) {
            // debut is the start of an interval, and runs from 0 to fin - dt so that the curve's
            // ends match the middles of the first and last intervals. With fin = 300 and dt = 10,
            // k = 0 is drawn at 5 s, k = 100 at 150 s and k = 200 at 295 s.
            const double debut = (fin - dt) * k / 200;
            s.points.emplace_back(debut + dt / 2, coupsAttendus(demiVie, a0, b, debut, dt, r.tempsMortUs));
        }
        return s;
    };
    if (!points.points.empty())
        t.series.push_back(points);
    // A background measured at zero has no logarithm, so its level is left out of a logarithmic
    // plot; the description below still mentions it.
    if (!niveau.points.empty() && (!t.logY || niveau.points[0].y() > 0))
        t.series.push_back(niveau);
    // The law's curve would let the half-life be read off the plot, so it waits until the
    // half-life is revealed.
    if (v.loi && !m.demiVieCachee())
        t.series.push_back(courbe(QCoreApplication::translate("TLaboratoire", "loi, demi-vie de référence"), kCouleurLoi, r.demiVieS, r.activite, r.bruitDeFond));
    // What the plot shows, in words: the series, its scale, the background.
    if (serie.intervalles.empty()) {
        t.description = QCoreApplication::translate("TLaboratoire", "Aucune série.");
    } else {
        std::int64_t total = 0, premier = serie.intervalles.front().coups, dernier = serie.intervalles.back().coups;
        for (const TIntervalle& i : serie.intervalles)
            total += i.coups;
        // %n takes an int and chooses the singular or plural form of the translation.
        const int n = static_cast<int>(serie.intervalles.size());
        t.description = QCoreApplication::translate("TLaboratoire", "%n intervalle(s) de %1 s, %2 coups en tout, %3 dans le premier, %4 dans le dernier", nullptr, n)
                            .arg(nombres.decimal(dt, dt == std::floor(dt) ? 0 : 1), nombres.entier(total), nombres.entier(premier),
                                 nombres.entier(dernier));
        t.description += v.log ? QCoreApplication::translate("TLaboratoire", " ; échelle logarithmique")
                               : QCoreApplication::translate("TLaboratoire", " ; échelle linéaire");
        if (!niveau.points.empty())
            t.description += QCoreApplication::translate("TLaboratoire", " ; bruit de fond mesuré : %1 coups par intervalle")
                                 .arg(nombres.decimal(niveau.points[0].y(), 1));
        t.description += QLatin1Char('.');
    }
    // The model drops the fit when a series starts and makes one only from a series with
    // intervals, so r holds that series' settings here and the curve gets the right dt and dead
    // time.
    if (const auto& a = m.ajustement()) {
        t.series.push_back(courbe(QCoreApplication::translate("TLaboratoire", "ajustement"), kCouleurAjustement, a->demiVieS, a->activite, a->bruitDeFond));
        const TArrondi e = arrondiMesure(a->demiVieS, a->uDemiVieS);
        const int d = std::max(0, e.decimales);
        t.notes.push_back(QCoreApplication::translate("TLaboratoire", "T½ = %1 ± %2 s").arg(nombres.decimal(e.valeur, d), nombres.decimal(e.incertitude, d)));
    }
    return t;
}

TTrace traceNoyaux(const TModeleDecroissance& m, const VueDecroissance& v, const TNombres&)
{
    using G = TTrace::Serie::Genre;
    const SerieExportee& serie = m.serie();
    TTrace n;
    n.titre = QCoreApplication::translate("TLaboratoire", "Noyaux restants");
    n.titreX = QCoreApplication::translate("TLaboratoire", "temps (s)");
    n.titreY = QCoreApplication::translate("TLaboratoire", "noyaux");
    n.logY = v.log;
    // The nuclei left would give the half-life away, so a note replaces the points and the
    // function returns before it reads them.
    if (m.demiVieCachee()) {
        n.notes.push_back(QCoreApplication::translate("TLaboratoire", "Révélez la demi-vie pour voir les noyaux restants."));
        return n;
    }
    TTrace::Serie s{QCoreApplication::translate("TLaboratoire", "noyaux restants"), kCouleurPoints, G::Points, {}, {}};
    if (!serie.intervalles.empty())
        s.points.emplace_back(0, double(noyauxInitiaux(serie.reglages)));
    // restants is placed at the end of its interval, unlike the counts, which stand in the middle.
    // With the initial nuclei at 0, three intervals of 10 s give four points, at 0, 10, 20 and 30
    // s.
    for (const TIntervalle& i : serie.intervalles)
        s.points.emplace_back(i.debut + serie.reglages.intervalleS, double(i.restants));
    n.series.push_back(s);
    return n;
}

// The cases exclude one another in order: a series running, a fit that failed, no fit yet, then
// the full report. The background's rate accompanies the middle two, since it holds without a fit.
QString texteResultat(const TModeleDecroissance& m, const TNombres& n)
{
    const SerieExportee& serie = m.serie();
    const SerieExportee& bruit = m.bruit();
    // The last fit belongs to the series it was made of: while another runs
    // it would pass for that one's.
    if (m.enCours())
        return QCoreApplication::translate("TLaboratoire", "Série en cours : l'ajustement s'affichera à la fin de la série.");
    const BruitDeFond mesureBruit = bruitMesure(bruit.intervalles, bruit.reglages.intervalleS);
    const std::int64_t coupsBruit = mesureBruit.coups;
    // Used as a divisor below only after the test that the background has intervals, so that test
    // must stay first. 100 counts in 400 s give 0.25 with u = 0.025 per second; none in 60 s gives
    // a limit of 3.0 / 60 = 0.05.
    const double dureeBruit = mesureBruit.dureeS;
    const QString mesure = QCoreApplication::translate("TLaboratoire", "%1 coups en %2 s").arg(n.entier(coupsBruit), n.decimal(dureeBruit, 0));
    // The background's rate as soon as it is measured, a Poisson count's √n.
    // No count says no spread: the 95 % upper limit of a Poisson rate seen
    // at 0, -ln(0.05) / T, in place of a "0 ± 0".
    const QString bruitSeul =
        bruit.intervalles.empty()
            ? QString()
        : coupsBruit == 0
            ? QCoreApplication::translate("TLaboratoire", "Bruit de fond mesuré : aucun coup en %1 s, soit moins de %2 coups/s (à 95 %).")
                  .arg(n.decimal(dureeBruit, 0), n.decimal(-std::log(0.05) / dureeBruit, 2))
            : QCoreApplication::translate("TLaboratoire", "Bruit de fond mesuré : %1 coups/s (%2).")
                  .arg(ecrit(n, double(coupsBruit) / dureeBruit, std::sqrt(double(coupsBruit)) / dureeBruit), mesure);
    const auto avecBruit = [&bruitSeul](const QString& t) {
        return bruitSeul.isEmpty() ? t : t.isEmpty() ? bruitSeul : t + QLatin1Char('\n') + bruitSeul;
    };
    // Tested before the fit, because ajuste() stores the fit before it makes the comparison: if
    // the comparison throws, both a fit and a message exist, and the message wins. The message
    // itself is the key, looked up in the core's own context.
    if (!m.erreurAjustement().empty())
        return avecBruit(QCoreApplication::translate("Decroissance", m.erreurAjustement().c_str()));
    const auto& ajustement = m.ajustement();
    if (!ajustement) {
        if (!serie.intervalles.empty())
            return bruitSeul;
        // Reached only without a series; a background measured beforehand is shown above the
        // invitation.
        const QString invite =
            QCoreApplication::translate("TLaboratoire", "Lancez une série : l'ajustement de la loi de décroissance s'affichera ici.");
        return bruitSeul.isEmpty() ? invite : bruitSeul + QLatin1Char('\n') + invite;
    }
    const TAjustement& a = *ajustement;
    QStringList l;
    // In seconds, and also in minutes (or hours) where a textbook writes
    // longer half-lives so: each written by the same rule.
    QString demiVie = QCoreApplication::translate("TLaboratoire", "%1 s").arg(ecrit(n, a.demiVieS, a.uDemiVieS));
    // Hours are tested first, since 3600 s also passes the test for minutes. 5400 s is followed by
    // 1.5 h, 300 s by 5 min. Value and uncertainty are divided alike, then rounded anew in the new
    // unit.
    if (a.demiVieS >= 3600)
        demiVie = QCoreApplication::translate("TLaboratoire", "%1, soit %2 h").arg(demiVie, ecrit(n, a.demiVieS / 3600, a.uDemiVieS / 3600));
    else if (a.demiVieS >= 60)
        demiVie = QCoreApplication::translate("TLaboratoire", "%1, soit %2 min").arg(demiVie, ecrit(n, a.demiVieS / 60, a.uDemiVieS / 60));
    // %3 comes first in this sentence, but arg() fills the places by number, so the order of the
    // arguments must follow the numbers and not the text.
    if (a.tempsMortUs > 0)
        l << QCoreApplication::translate("TLaboratoire", "Ajustement de la loi de décroissance (quasi-vraisemblance, temps mort de %3 µs pris en compte) : "
                "T½ = %1 ; taux de comptage initial A0 = %2 coups/s.")
                 .arg(demiVie, ecrit(n, a.activite, a.uActivite), n.entier(std::lround(a.tempsMortUs)));
    else
        l << QCoreApplication::translate("TLaboratoire", "Ajustement de la loi de décroissance (maximum de vraisemblance, comptages de Poisson) : T½ = %1 ; "
                "taux de comptage initial A0 = %2 coups/s.")
                 .arg(demiVie, ecrit(n, a.activite, a.uActivite));
    // mesure describes the background the fit used, because termine() fits again whenever a series
    // or a background ends. Without a measurement the fit assumes zero: a constant background then
    // passes for source counts, the tail fades more slowly and the half-life comes out too long.
    if (a.bruitMesure)
        l << QCoreApplication::translate("TLaboratoire", "Bruit de fond soustrait : %1 coups/s (mesuré : %2).").arg(ecrit(n, a.bruitDeFond, a.uBruitDeFond), mesure);
    else if (serie.reglages.bruitDeFond > 0)
        l << QCoreApplication::translate("TLaboratoire", "Bruit de fond non mesuré : rien n'est soustrait, et la demi-vie en est surestimée (Mesurer le bruit de fond).");
    else
        l << QCoreApplication::translate("TLaboratoire", "Bruit de fond non mesuré : rien n'est soustrait (la série a été faite sans bruit de fond).");
    l << (a.degres == 1 ? QCoreApplication::translate("TLaboratoire", "χ² = %1 pour 1 degré de liberté.").arg(n.decimal(a.khi2, 1))
                        : QCoreApplication::translate("TLaboratoire", "χ² = %1 pour %2 degrés de liberté.").arg(n.decimal(a.khi2, 1), n.entier(a.degres)));
    // The figures above stay shown; the sentences below quote a relative uncertainty only for a
    // fit that has converged.
    if (!a.converge)
        l << QCoreApplication::translate("TLaboratoire", "Attention : l'ajustement ne s'est pas stabilisé.");
    const auto pasDetermine = [&](double incertitude) {
        // Not the fit's own ± (at its estimate): the relative uncertainty a
        // series of this design gives at the source's half-life, which decides.
        return QCoreApplication::translate("TLaboratoire", "La série ne détermine pas la demi-vie : à la demi-vie de la source, son "
                                                           "incertitude relative serait de %1 ; trop courte ou trop peu de coups pour "
                                                           "la comparer à une référence, allongez-la ou prenez une source plus active.")
            .arg(n.pourcent(incertitude, 0));
    };
    // The model compares with the reference even while it is hidden, so this test is what keeps
    // the reference and z out of the text. A determined half-life then adds no line at all.
    if (m.demiVieCachee()) {
        // Nothing to compare with yet: what the series can say of itself.
        if (!a.determine())
            l << (a.converge ? pasDetermine(a.uDemiVieS / a.demiVieS)
                             : QCoreApplication::translate("TLaboratoire", "La demi-vie n'est pas déterminée : pas de comparaison avec une référence."));
    } else if (const auto& c = m.comparaison(); !c || !c->determine) {
        // The general sentence also covers a missing comparison, which must be ruled out before c
        // is read. In the last branch c is therefore present and determined.
        l << (c && a.converge && c->incertitudeRelative > 0
                  ? pasDetermine(c->incertitudeRelative)
                  : QCoreApplication::translate("TLaboratoire", "La demi-vie n'est pas déterminée : pas de comparaison avec une référence."));
    } else {
        // The reference is the half-life the series was made with: demarre() had already put the
        // hidden source's value in place of the form's. For a small uncertainty, 102 ± 4 s against
        // 100 s gives z near 0.5; the core decides whether that is compatible.
        const double ref = serie.reglages.demiVieS;
        l << (c->compatible
                  ? QCoreApplication::translate("TLaboratoire", "Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, "
                                                                "|T½ mesurée − T½ référence| / u quand l'incertitude est petite) : compatible.")
                  : QCoreApplication::translate("TLaboratoire", "Demi-vie de référence : %1 s ; écart normalisé z = %2 (rapport de vraisemblance, "
                                                                "|T½ mesurée − T½ référence| / u quand l'incertitude est petite) : non compatible."))
                 .arg(n.decimal(ref, 2), n.decimal(c->ecartNormalise, 2));
    }
    return l.join(QLatin1Char('\n'));
}
