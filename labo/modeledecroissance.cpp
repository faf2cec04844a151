#include "modeledecroissance.h"

#include <QString>
#include <QTimer>

#include <exception>

namespace {
constexpr int kRythmeMs = 5;      // the real-time run's tick: a click within 5 ms of its instant
constexpr qint64 kTrancheMs = 5;  // of work on virtual time between two turns of the event loop
constexpr qint64 kChangeMs = 100; // virtual time: views told at most this often
} // namespace

struct TModeleDecroissance::EnCours {
    bool bruitDeFond = false;
    bool tempsReel = false;
    std::unique_ptr<TDecroissance> d; // its settings and base are the new series'
    std::uint64_t debutMs = 0;
    std::optional<TIntervalle> courant; // real time: the interval being played
    std::size_t prochainClic = 0;
    SerieExportee nouvelle; // kept only if the series runs to its end
    QElapsedTimer depuisChange;
};

TModeleDecroissance::TModeleDecroissance(std::unique_ptr<Timer> rythme, std::function<std::uint64_t()> maintenantMs,
                                         QObject* parent)
    : QObject(parent), m_rythme(std::move(rythme)), m_maintenantMs(std::move(maintenantMs))
{
    m_rythme->setInterval(kRythmeMs);
    m_rythme->setOnTick([this] { protege([this] { tic(); }); });
}

TModeleDecroissance::~TModeleDecroissance()
{
    m_rythme->setEnabled(false);
    m_rythme->setOnTick({});
}

void TModeleDecroissance::protege(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        if (m_enCours)
            termine(true);
        emit echec(QString::fromUtf8(e.what()));
    }
}

void TModeleDecroissance::nouvelleSource(std::optional<std::uint32_t> baseInconnue)
{
    if (m_enCours)
        termine(true);
    m_serie = {};
    m_bruit = {};
    oublieAjustement();
    // The hidden half-life follows the seed, so that a class sharing a seed
    // shares the source.
    m_demiVieInconnue = baseInconnue ? std::optional<double>(::demiVieInconnue(*baseInconnue)) : std::nullopt;
    m_revelee = false;
    emit change();
}

void TModeleDecroissance::revele()
{
    if (m_demiVieInconnue)
        m_revelee = true;
    for (SerieExportee* s : {&m_serie, &m_bruit})
        s->demiVieCachee = false;
    if (m_enCours)
        m_enCours->nouvelle.demiVieCachee = false;
    emit change();
}

bool TModeleDecroissance::demiVieCachee() const
{
    const SerieExportee& s = serie();
    if (!s.intervalles.empty())
        return s.demiVieCachee;
    return sourceInconnue() && !m_revelee;
}

bool TModeleDecroissance::aReveler() const
{
    return (sourceInconnue() && !m_revelee) || m_serie.demiVieCachee || m_bruit.demiVieCachee ||
           (m_enCours && m_enCours->nouvelle.demiVieCachee);
}

bool TModeleDecroissance::bruitEnCours() const noexcept
{
    return m_enCours && m_enCours->bruitDeFond;
}

int TModeleDecroissance::faits() const noexcept
{
    if (!m_enCours)
        return 0;
    // In real time the interval being played is not done yet.
    return m_enCours->d->faits() - (m_enCours->courant ? 1 : 0);
}

int TModeleDecroissance::total() const noexcept
{
    return m_enCours ? m_enCours->nouvelle.reglages.intervalles : 0;
}

const SerieExportee& TModeleDecroissance::serie() const noexcept
{
    return m_enCours && !m_enCours->bruitDeFond ? m_enCours->nouvelle : m_serie;
}

const SerieExportee& TModeleDecroissance::bruit() const noexcept
{
    return m_enCours && m_enCours->bruitDeFond ? m_enCours->nouvelle : m_bruit;
}

void TModeleDecroissance::demarre(ReglagesDecroissance r, std::uint32_t base, bool bruitDeFond, bool tempsReel)
{
    if (m_enCours)
        return;
    if (m_demiVieInconnue)
        r.demiVieS = *m_demiVieInconnue;
    if (bruitDeFond) {
        r.activite = 0; // the source removed
        base = baseBruitDeFond(base);
    }
    auto e = std::make_unique<EnCours>();
    e->bruitDeFond = bruitDeFond;
    e->tempsReel = tempsReel;
    // The instants only for the clicks of a run in real time.
    e->d = std::make_unique<TDecroissance>(r, base, tempsReel); // throws the settings' French message
    e->nouvelle = SerieExportee{bruitDeFond ? kSerieBruitDeFond : kSerieDecroissance, r,
                                m_demiVieInconnue && !m_revelee, base, {}};
    m_enCours = std::move(e);
    // The last fit belongs to the series it was made of.
    oublieAjustement();
    emit change();
    emit progression(0, total());
    if (tempsReel) {
        m_enCours->debutMs = m_maintenantMs();
        m_enCours->courant = m_enCours->d->suivant();
        m_rythme->setEnabled(true);
    } else {
        m_enCours->depuisChange.start();
        QTimer::singleShot(0, this, [this] { protege([this] { tranche(); }); });
    }
}

void TModeleDecroissance::tranche()
{
    if (!m_enCours || m_enCours->tempsReel)
        return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kTrancheMs) {
        std::optional<TIntervalle> i = m_enCours->d->suivant();
        if (!i)
            break;
        ajoute(std::move(*i));
    }
    emit progression(faits(), total());
    if (m_enCours->d->fini()) {
        termine(false);
        return;
    }
    if (m_enCours->depuisChange.elapsed() >= kChangeMs) {
        emit change();
        m_enCours->depuisChange.start();
    }
    QTimer::singleShot(0, this, [this] { protege([this] { tranche(); }); });
}

void TModeleDecroissance::tic()
{
    if (!m_enCours || !m_enCours->tempsReel)
        return;
    EnCours& e = *m_enCours;
    const double t = double(m_maintenantMs() - e.debutMs) / 1000;
    while (e.courant) {
        // One click for the instants now past: the click lasts 10 ms, more
        // would only pile up.
        bool passe = false;
        while (e.prochainClic < e.courant->instants.size() && e.courant->instants[e.prochainClic] <= t) {
            ++e.prochainClic;
            passe = true;
        }
        if (passe)
            emit clic();
        if (t < e.courant->debut + e.nouvelle.reglages.intervalleS)
            break;
        ajoute(std::move(*e.courant));
        e.courant = e.d->suivant();
        e.prochainClic = 0;
        emit progression(faits(), total());
        emit change();
    }
    if (!e.courant)
        termine(false);
}

void TModeleDecroissance::ajoute(TIntervalle i)
{
    std::vector<double>().swap(i.instants); // played already: a day's series would hold 10^8 of them
    m_enCours->nouvelle.intervalles.push_back(std::move(i));
}

void TModeleDecroissance::annule()
{
    if (m_enCours)
        termine(true);
}

void TModeleDecroissance::termine(bool annulee)
{
    m_rythme->setEnabled(false);
    if (!m_enCours)
        return;
    const int n = total();
    // A series cancelled leaves the one it would have replaced.
    if (!annulee) {
        (m_enCours->bruitDeFond ? m_bruit : m_serie) = std::move(m_enCours->nouvelle);
        m_nonEnregistree = true;
    }
    m_enCours.reset();
    ajuste();
    emit progression(annulee ? 0 : n, n);
    emit change();
}

void TModeleDecroissance::oublieAjustement()
{
    m_ajustement.reset();
    m_comparaison.reset();
    m_erreurAjustement.clear();
}

void TModeleDecroissance::ajuste()
{
    oublieAjustement();
    if (m_serie.intervalles.empty())
        return;
    const BruitDeFond b = m_bruit.intervalles.empty() ? bruitFixe(0)
                                                      : bruitMesure(m_bruit.intervalles, m_bruit.reglages.intervalleS);
    try {
        const std::vector<std::int64_t> coups = coupsEnregistres(m_serie.intervalles);
        const ReglagesDecroissance& r = m_serie.reglages;
        m_ajustement = ajusteDecroissance(coups, r.intervalleS, b, r.tempsMortUs);
        m_comparaison = compareDemiVie(coups, r.intervalleS, b, r.tempsMortUs, *m_ajustement, r.demiVieS);
    } catch (const std::exception& e) { // AjustementImpossible: the series says why
        m_erreurAjustement = e.what();
    }
}

std::string TModeleDecroissance::tableau(char separateur) const
{
    std::vector<SerieExportee> series;
    for (const SerieExportee* s : {&m_serie, &m_bruit})
        if (!s->intervalles.empty())
            series.push_back(*s); // each says whether its half-life is hidden
    return tableauDecroissance(series, separateur);
}
