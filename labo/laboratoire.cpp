#include "laboratoire.h"

#include "dialogues.h"
#include "impression.h"

#include "exportation.h"
#include "graine.h"
#include "qttimer.h"
#include "resultat.h"
#include "son.h"
#include "trace.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace {
constexpr int kRythmeMs = 5;      // the real-time run's tick: a click within 5 ms of its instant
constexpr qint64 kTrancheMs = 5;  // of work on virtual time between two turns of the event loop
constexpr qint64 kDessinMs = 100; // virtual time: the plot brought up to date at most this often
constexpr int kChoixDemiVie = static_cast<int>(std::size(kSourcesDecroissance));
constexpr int kChoixInconnue = kChoixDemiVie + 1;

const QColor kCouleurPoints(30, 90, 200);
const QColor kCouleurLoi(20, 140, 60);
const QColor kCouleurAjustement(200, 60, 30);
const QColor kCouleurBruit(120, 120, 120);

// The core's messages are French; the laboratory's context holds their
// translations (listed in window/textes.cpp).
QString texteErreur(const std::exception& e)
{
    return QCoreApplication::translate("Decroissance", e.what());
}
} // namespace

struct TLaboratoire::EnCours {
    bool bruitDeFond = false;
    bool tempsReel = false;
    std::unique_ptr<TDecroissance> d; // its settings and base are the new series'

    std::uint64_t debutMs = 0;
    std::optional<TIntervalle> courant; // real time: the interval being played
    std::size_t prochainClic = 0;
    bool annule = false;
    SerieExportee nouvelle; // kept only if the series runs to its end
    QElapsedTimer depuisDessin; // virtual time: since the plot was last brought up to date
};

TLaboratoire::TLaboratoire(EnvironnementLabo env, QWidget* parent)
    : QWidget(parent, Qt::Window), m_env(std::move(env)), m_nombres(m_env.separateur)
{
    setObjectName(QStringLiteral("laboratoire"));
    setWindowTitle(tr("Décroissance radioactive"));
    if (!m_env.rythme)
        m_env.rythme = std::make_unique<QtTimer>();
    if (!m_env.maintenantMs)
        m_env.maintenantMs = [] {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                  .count());
        };
    if (!m_env.graine)
        m_env.graine = [] { return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); };
    if (!m_env.erreur)
        m_env.erreur = [](const QString& m) { qCritical("%s", qPrintable(m)); };
    m_env.rythme->setInterval(kRythmeMs);
    m_env.rythme->setOnTick([this] { garde([this] { tic(); }); });
    construit();
    sourceChoisie();
    redessine();
}

TLaboratoire::~TLaboratoire()
{
    m_env.rythme->setEnabled(false);
    m_env.rythme->setOnTick({});
}

void TLaboratoire::garde(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        if (m_enCours) { // a series that failed is over, its controls back
            m_enCours->annule = true;
            termine();
        }
        m_env.erreur(texteErreur(e));
    }
}

void TLaboratoire::construit()
{
    auto* reglages = new QGroupBox(tr("Source et comptage"), this);
    auto* form = new QFormLayout(reglages);
    m_source = new QComboBox(reglages);
    m_source->setObjectName(QStringLiteral("source"));
    for (const SourceDecroissance& s : kSourcesDecroissance)
        m_source->addItem(tr("%1 (T½ = %2 s)").arg(QCoreApplication::translate("Sources", s.menu.data()),
                                                   m_nombres.decimal(s.demiVieS, s.demiVieS == std::floor(s.demiVieS) ? 0 : 2)));
    m_source->addItem(tr("Demi-vie choisie"));
    m_source->addItem(tr("Source inconnue"));
    form->addRow(tr("&Source :"), m_source);
    m_demiVie = new QDoubleSpinBox(reglages);
    m_demiVie->setObjectName(QStringLiteral("demiVie"));
    m_demiVie->setRange(kDemiVieMinS, kDemiVieMaxS);
    m_demiVie->setDecimals(2);
    form->addRow(tr("&Demi-vie (s) :"), m_demiVie);
    m_activite = new QSpinBox(reglages);
    m_activite->setObjectName(QStringLiteral("activite"));
    m_activite->setRange(1, static_cast<int>(kActiviteMax));
    m_activite->setValue(100);
    form->addRow(tr("&Activité initiale (coups/s) :"), m_activite);
    m_bruitDeFond = new QDoubleSpinBox(reglages);
    m_bruitDeFond->setObjectName(QStringLiteral("bruitDeFond"));
    m_bruitDeFond->setRange(0, kBruitDeFondMax);
    m_bruitDeFond->setDecimals(1);
    m_bruitDeFond->setSingleStep(0.1);
    m_bruitDeFond->setValue(kBruitDeFondDefaut);
    form->addRow(tr("&Bruit de fond (coups/s) :"), m_bruitDeFond);
    m_intervalle = new QSpinBox(reglages);
    m_intervalle->setObjectName(QStringLiteral("intervalle"));
    m_intervalle->setRange(static_cast<int>(kIntervalleMinS), static_cast<int>(kIntervalleMaxS));
    m_intervalle->setValue(10);
    form->addRow(tr("&Intervalle de comptage (s) :"), m_intervalle);
    m_intervalles = new QSpinBox(reglages);
    m_intervalles->setObjectName(QStringLiteral("intervalles"));
    m_intervalles->setRange(1, kIntervallesMax);
    m_intervalles->setValue(30);
    form->addRow(tr("&Nombre d'intervalles :"), m_intervalles);
    m_tempsMort = new QSpinBox(reglages);
    m_tempsMort->setObjectName(QStringLiteral("tempsMort"));
    m_tempsMort->setRange(0, static_cast<int>(kTempsMortMaxUs));
    m_tempsMort->setSpecialValueText(tr("aucun"));
    form->addRow(tr("&Temps mort (µs) :"), m_tempsMort);
    m_graine = new QLineEdit(reglages);
    m_graine->setObjectName(QStringLiteral("graine"));
    m_graine->setPlaceholderText(tr("horloge"));
    m_graine->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), m_graine));
    form->addRow(tr("&Graine :"), m_graine);
    m_tempsReel = new QCheckBox(tr("En temps &réel"), reglages);
    m_tempsReel->setObjectName(QStringLiteral("tempsReel"));
    m_son = new QCheckBox(tr("S&on"), reglages);
    m_son->setObjectName(QStringLiteral("son"));
    m_son->setChecked(true);
    form->addRow(m_tempsReel, m_son);

    m_lancer = new QPushButton(tr("&Lancer la série"), this);
    m_lancer->setObjectName(QStringLiteral("lancer"));
    m_mesurerBruit = new QPushButton(tr("&Mesurer le bruit de fond"), this);
    m_mesurerBruit->setObjectName(QStringLiteral("mesurerBruit"));
    m_annuler = new QPushButton(tr("Annuler"), this);
    m_annuler->setObjectName(QStringLiteral("annulerSerie"));
    m_annuler->setShortcut(QKeySequence(Qt::Key_Escape));
    m_annuler->setEnabled(false);
    m_reveler = new QPushButton(tr("Ré&véler la demi-vie"), this);
    m_reveler->setObjectName(QStringLiteral("reveler"));
    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("progressionSerie"));
    auto* affichage = new QGroupBox(tr("Affichage"), this);
    auto* a = new QVBoxLayout(affichage);
    m_log = new QCheckBox(tr("Échelle logarit&hmique"), affichage);
    m_log->setObjectName(QStringLiteral("log"));
    m_noyaux = new QCheckBox(tr("Noya&ux restants"), affichage);
    m_noyaux->setObjectName(QStringLiteral("noyaux"));
    m_loi = new QCheckBox(tr("Loi de décroissance (demi-vie de ré&férence)"), affichage);
    m_loi->setObjectName(QStringLiteral("loi"));
    for (QCheckBox* c : {m_log, m_noyaux, m_loi})
        a->addWidget(c);
    auto* enregistrer = new QPushButton(tr("&Enregistrer…"), this);
    enregistrer->setObjectName(QStringLiteral("enregistrerSerie"));
    auto* copier = new QPushButton(tr("&Copier"), this);
    copier->setObjectName(QStringLiteral("copierSerie"));
    auto* imprimer = new QPushButton(tr("Im&primer…"), this);
    imprimer->setObjectName(QStringLiteral("imprimerSerie"));

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(reglages);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lancer, m_mesurerBruit, m_annuler, m_reveler, m_progression})
        gauche->addWidget(w);
    gauche->addWidget(affichage);
    auto* sorties = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{enregistrer, copier, imprimer})
        sorties->addWidget(w);
    gauche->addLayout(sorties);
    gauche->addStretch(1);

    m_trace = new TTraceWidget(m_nombres, this);
    m_trace->setObjectName(QStringLiteral("traceDecroissance"));
    m_traceNoyaux = new TTraceWidget(m_nombres, this);
    m_traceNoyaux->setObjectName(QStringLiteral("traceNoyaux"));
    m_traceNoyaux->hide();
    m_resultat = new QLabel(this);
    m_resultat->setObjectName(QStringLiteral("resultatAjustement"));
    m_resultat->setWordWrap(true);
    m_resultat->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_tableau = new QTableWidget(0, 4, this);
    m_tableau->setObjectName(QStringLiteral("tableauSerie"));
    m_tableau->setHorizontalHeaderLabels({tr("début (s)"), tr("coups"), tr("± √n"), tr("noyaux restants à la fin")});
    m_tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableau->verticalHeader()->hide();

    auto* droite = new QVBoxLayout;
    droite->addWidget(m_trace, 3);
    droite->addWidget(m_traceNoyaux, 2);
    droite->addWidget(m_resultat);
    droite->addWidget(m_tableau, 1);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(gauche);
    tout->addLayout(droite, 1);
    resize(1100, 720);

    connect(m_source, &QComboBox::currentIndexChanged, this, [this] { garde([this] { sourceChoisie(); }); });
    connect(m_graine, &QLineEdit::textChanged, this, [this] {
        if (m_source->currentIndex() == kChoixInconnue && !m_enCours)
            garde([this] { sourceChoisie(); }); // the hidden source follows the seed typed
    });
    connect(m_lancer, &QPushButton::clicked, this, &TLaboratoire::lance);
    connect(m_mesurerBruit, &QPushButton::clicked, this, &TLaboratoire::mesureBruit);
    connect(m_annuler, &QPushButton::clicked, this, &TLaboratoire::annule);
    connect(m_reveler, &QPushButton::clicked, this, &TLaboratoire::revele);
    connect(enregistrer, &QPushButton::clicked, this, &TLaboratoire::enregistre);
    connect(copier, &QPushButton::clicked, this, &TLaboratoire::copie);
    connect(imprimer, &QPushButton::clicked, this, &TLaboratoire::imprime);
    for (QCheckBox* c : {m_log, m_noyaux, m_loi})
        connect(c, &QCheckBox::toggled, this, &TLaboratoire::redessine);
    connect(m_son, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_env.son)
            m_env.son->prepare();
    });
}

const SerieExportee& TLaboratoire::serieAffichee() const
{
    return m_enCours && !m_enCours->bruitDeFond ? m_enCours->nouvelle : m_serie;
}

const SerieExportee& TLaboratoire::bruitAffiche() const
{
    return m_enCours && m_enCours->bruitDeFond ? m_enCours->nouvelle : m_bruit;
}

bool TLaboratoire::demiVieCachee() const
{
    // A series keeps the state it was made in: choosing another source
    // afterwards does not show what was hidden.
    const SerieExportee& s = serieAffichee();
    if (!s.intervalles.empty())
        return s.demiVieCachee;
    return m_source->currentIndex() == kChoixInconnue && !m_revelee;
}

void TLaboratoire::tireInconnue()
{
    // The hidden half-life follows the seed (typed, or the clock's when
    // none is), so that a class sharing a seed shares the source.
    m_demiVieInconnue = demiVieInconnue(base());
    m_revelee = false;
}

void TLaboratoire::sourceChoisie()
{
    // Another source is another experiment: the series, the background and
    // the fit of the last one go (a hidden half-life with them).
    m_serie = {};
    m_bruit = {};
    m_ajustement.reset();
    m_erreurAjustement.clear();
    const int k = m_source->currentIndex();
    m_demiVie->setEnabled(k == kChoixDemiVie);
    if (k < kChoixDemiVie) {
        m_demiVie->setValue(kSourcesDecroissance[k].demiVieS);
    } else if (k == kChoixInconnue) {
        // A new unknown source each time it is chosen: its half-life is
        // drawn now and kept for the series and the background that follow.
        tireInconnue();
    } else if (m_demiVie->specialValueText().size() && m_demiVie->value() == m_demiVie->minimum()) {
        m_demiVie->setValue(60);
    }
    // "inconnue" stands in for the value only while the source is hidden: a
    // chosen 1 s shows as 1 s.
    m_demiVie->setSpecialValueText(k == kChoixInconnue ? tr("inconnue") : QString());
    if (k == kChoixInconnue)
        m_demiVie->setValue(m_demiVie->minimum());
    suitRevelation();
    redessine();
    remplitTableau();
}

void TLaboratoire::suitRevelation()
{
    const bool inconnue = m_source->currentIndex() == kChoixInconnue;
    const bool cachee = (inconnue && !m_revelee) || m_serie.demiVieCachee || m_bruit.demiVieCachee;
    m_reveler->setVisible(inconnue || cachee);
    m_reveler->setEnabled(cachee);
    m_loi->setEnabled(!demiVieCachee());
}

void TLaboratoire::revele()
{
    if (m_source->currentIndex() == kChoixInconnue) {
        m_revelee = true;
        m_demiVie->setSpecialValueText(QString());
        if (m_demiVieInconnue)
            m_demiVie->setValue(*m_demiVieInconnue);
    }
    for (SerieExportee* s : {&m_serie, &m_bruit})
        s->demiVieCachee = false;
    if (m_enCours)
        m_enCours->nouvelle.demiVieCachee = false;
    suitRevelation();
    redessine();
    remplitTableau();
}

ReglagesDecroissance TLaboratoire::reglages() const
{
    ReglagesDecroissance r;
    r.demiVieS = m_source->currentIndex() == kChoixInconnue && m_demiVieInconnue ? *m_demiVieInconnue : m_demiVie->value();
    r.activite = m_activite->value();
    r.bruitDeFond = m_bruitDeFond->value();
    r.intervalleS = m_intervalle->value();
    r.intervalles = m_intervalles->value();
    r.tempsMortUs = m_tempsMort->value();
    return r;
}

std::uint32_t TLaboratoire::base()
{
    if (m_graine->text().isEmpty())
        return m_env.graine();
    bool ok = false;
    const qulonglong g = m_graine->text().toULongLong(&ok);
    if (!ok || g > 0xFFFFFFFFull)
        throw std::invalid_argument(tr("La graine doit être un nombre entier de 0 à 4294967295.").toStdString());
    return static_cast<std::uint32_t>(g);
}

void TLaboratoire::lance()
{
    garde([this] { demarre(false); });
}

void TLaboratoire::mesureBruit()
{
    garde([this] { demarre(true); });
}

void TLaboratoire::demarre(bool bruitDeFond)
{
    if (m_enCours)
        return;
    auto e = std::make_unique<EnCours>();
    e->bruitDeFond = bruitDeFond;
    ReglagesDecroissance r = reglages();
    std::uint32_t b = base();
    if (bruitDeFond) {
        r.activite = 0; // the source removed
        b = baseBruitDeFond(b);
    }
    e->tempsReel = m_tempsReel->isChecked();
    // The instants only for the clicks of a run in real time.
    e->d = std::make_unique<TDecroissance>(r, b, e->tempsReel); // throws the settings' French message
    e->nouvelle = SerieExportee{bruitDeFond ? kSerieBruitDeFond : kSerieDecroissance, r,
                                m_source->currentIndex() == kChoixInconnue && !m_revelee, b, {}};
    m_enCours = std::move(e);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lancer, m_mesurerBruit, m_source, m_demiVie, m_activite,
                                                      m_bruitDeFond, m_intervalle, m_intervalles, m_tempsMort, m_graine,
                                                      m_tempsReel})
        w->setEnabled(false);
    m_annuler->setEnabled(true);
    m_progression->setRange(0, m_enCours->nouvelle.reglages.intervalles);
    m_progression->setValue(0);
    redessine();
    remplitTableau();
    if (m_enCours->tempsReel) {
        if (m_son->isChecked() && m_env.son)
            m_env.son->prepare();
        m_enCours->debutMs = m_env.maintenantMs();
        m_enCours->courant = m_enCours->d->suivant();
        m_env.rythme->setEnabled(true);
    } else {
        QTimer::singleShot(0, this, [this] { garde([this] { tranche(); }); });
    }
}

void TLaboratoire::tranche()
{
    if (!m_enCours || m_enCours->tempsReel)
        return;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < kTrancheMs) {
        std::optional<TIntervalle> i = m_enCours->d->suivant();
        if (!i)
            break;
        ajouteIntervalle(std::move(*i));
    }
    m_progression->setValue(m_enCours->d->faits());
    if (m_enCours->d->fini()) {
        termine();
        return;
    }
    // The plot follows a few times a second: painting it every slice would
    // take the turns of the event loop that input needs.
    if (!m_enCours->depuisDessin.isValid() || m_enCours->depuisDessin.elapsed() >= kDessinMs) {
        redessine();
        m_enCours->depuisDessin.start();
    }
    QTimer::singleShot(0, this, [this] { garde([this] { tranche(); }); });
}

void TLaboratoire::tic()
{
    if (!m_enCours || !m_enCours->tempsReel)
        return;
    EnCours& e = *m_enCours;
    const double t = double(m_env.maintenantMs() - e.debutMs) / 1000;
    while (e.courant) {
        // One click for the instants now past: the click lasts 10 ms, more
        // would only pile up.
        bool clic = false;
        while (e.prochainClic < e.courant->instants.size() && e.courant->instants[e.prochainClic] <= t) {
            ++e.prochainClic;
            clic = true;
        }
        if (clic && m_son->isChecked() && m_env.son)
            m_env.son->bip();
        if (t < e.courant->debut + e.nouvelle.reglages.intervalleS)
            break;
        ajouteIntervalle(std::move(*e.courant));
        e.courant = e.d->suivant();
        e.prochainClic = 0;
        m_progression->setValue(e.d->faits() - (e.courant ? 1 : 0));
        redessine();
        remplitTableau();
    }
    if (!e.courant)
        termine();
}

void TLaboratoire::ajouteIntervalle(TIntervalle i)
{
    std::vector<double>().swap(i.instants); // played already: a day's series would hold 10^8 of them
    m_enCours->nouvelle.intervalles.push_back(std::move(i));
}

void TLaboratoire::annule()
{
    if (!m_enCours)
        return;
    m_enCours->annule = true;
    termine();
}

void TLaboratoire::termine()
{
    m_env.rythme->setEnabled(false);
    if (!m_enCours)
        return;
    // A series cancelled leaves the one it would have replaced.
    if (!m_enCours->annule) {
        (m_enCours->bruitDeFond ? m_bruit : m_serie) = std::move(m_enCours->nouvelle);
        m_nonEnregistree = true;
    } else
        m_progression->setValue(0);
    m_enCours.reset();
    for (QWidget* w : std::initializer_list<QWidget*>{m_lancer, m_mesurerBruit, m_source, m_activite, m_bruitDeFond,
                                                      m_intervalle, m_intervalles, m_tempsMort, m_graine, m_tempsReel})
        w->setEnabled(true);
    m_demiVie->setEnabled(m_source->currentIndex() == kChoixDemiVie);
    m_annuler->setEnabled(false);
    suitRevelation();
    ajuste();
    redessine();
    remplitTableau();
}

void TLaboratoire::ajuste()
{
    m_ajustement.reset();
    m_erreurAjustement.clear();
    if (m_serie.intervalles.empty())
        return;
    const BruitDeFond b = m_bruit.intervalles.empty() ? bruitFixe(0)
                                                      : bruitMesure(m_bruit.intervalles, m_bruit.reglages.intervalleS);
    try {
        m_ajustement = ajusteDecroissance(coupsEnregistres(m_serie.intervalles), m_serie.reglages.intervalleS, b,
                                          m_serie.reglages.tempsMortUs);
    } catch (const std::exception& e) {
        m_erreurAjustement = texteErreur(e);
    }
}

QString TLaboratoire::texteResultat() const
{
    const SerieExportee& serie = serieAffichee();
    const SerieExportee& bruit = bruitAffiche();
    // The last fit belongs to the series it was made of: while another runs
    // it would pass for that one's.
    if (m_enCours)
        return tr("Série en cours : l'ajustement s'affichera à la fin de la série.");
    const auto ecrit = [this](double v, double u) {
        const TArrondi r = arrondiMesure(v, u);
        const int d = std::max(0, r.decimales);
        return tr("%1 ± %2").arg(m_nombres.decimal(r.valeur, d), m_nombres.decimal(r.incertitude, d));
    };
    std::int64_t coupsBruit = 0;
    for (const TIntervalle& i : bruit.intervalles)
        coupsBruit += i.coups;
    const double dureeBruit = double(bruit.intervalles.size()) * bruit.reglages.intervalleS;
    const QString mesure = tr("%1 coups en %2 s").arg(m_nombres.entier(coupsBruit), m_nombres.decimal(dureeBruit, 0));
    // The background's rate as soon as it is measured, a Poisson count's √n.
    const QString bruitSeul =
        bruit.intervalles.empty()
            ? QString()
            : tr("Bruit de fond mesuré : %1 coups/s (%2).")
                  .arg(ecrit(double(coupsBruit) / dureeBruit, std::sqrt(double(coupsBruit)) / dureeBruit), mesure);
    if (!m_erreurAjustement.isEmpty())
        return bruitSeul.isEmpty() ? m_erreurAjustement : m_erreurAjustement + QLatin1Char('\n') + bruitSeul;
    if (!m_ajustement) {
        const QString invite = tr("Lancez une série : l'ajustement de la loi de décroissance s'affichera ici.");
        if (!serie.intervalles.empty())
            return bruitSeul;
        return bruitSeul.isEmpty() ? invite : bruitSeul + QLatin1Char('\n') + invite;
    }
    const TAjustement& a = *m_ajustement;
    QStringList l;
    if (a.tempsMortUs > 0)
        l << tr("Ajustement de la loi de décroissance (quasi-vraisemblance, temps mort de %3 µs pris en compte) : "
                "T½ = %1 s ; activité initiale A0 = %2 coups/s.")
                 .arg(ecrit(a.demiVieS, a.uDemiVieS), ecrit(a.activite, a.uActivite), m_nombres.entier(std::lround(a.tempsMortUs)));
    else
        l << tr("Ajustement de la loi de décroissance (maximum de vraisemblance, comptages de Poisson) : T½ = %1 s ; "
                "activité initiale A0 = %2 coups/s.")
                 .arg(ecrit(a.demiVieS, a.uDemiVieS), ecrit(a.activite, a.uActivite));
    if (a.bruitMesure) {
        l << tr("Bruit de fond soustrait : %1 coups/s (mesuré : %2).").arg(ecrit(a.bruitDeFond, a.uBruitDeFond), mesure);
    } else if (serie.reglages.bruitDeFond > 0) {
        l << tr("Bruit de fond non mesuré : rien n'est soustrait, et la demi-vie en est surestimée (Mesurer le bruit de fond).");
    } else {
        l << tr("Bruit de fond non mesuré : rien n'est soustrait (la série a été faite sans bruit de fond).");
    }
    l << (a.degres == 1 ? tr("χ² = %1 pour 1 degré de liberté.").arg(m_nombres.decimal(a.khi2, 1))
                        : tr("χ² = %1 pour %2 degrés de liberté.").arg(m_nombres.decimal(a.khi2, 1), m_nombres.entier(a.degres)));
    if (!a.converge)
        l << tr("Attention : l'ajustement ne s'est pas stabilisé.");
    if (!a.determine()) {
        l << (a.converge ? tr("La série ne détermine pas la demi-vie (incertitude de %1) : trop courte ou trop peu de coups "
                              "pour la comparer à une référence ; allongez-la ou prenez une source plus active.")
                               .arg(m_nombres.pourcent(a.uDemiVieS / a.demiVieS, 0))
                         : tr("La demi-vie n'est pas déterminée : pas de comparaison avec une référence."));
    } else if (!demiVieCachee()) {
        const double ref = serie.reglages.demiVieS;
        const double z = a.ecartNormalise(ref);
        l << (z <= kEcartCompatible
                  ? tr("Demi-vie de référence : %1 s ; écart normalisé |T½ mesurée − T½ référence| / u = %2 : compatible.")
                  : tr("Demi-vie de référence : %1 s ; écart normalisé |T½ mesurée − T½ référence| / u = %2 : non compatible."))
                 .arg(m_nombres.decimal(ref, 2), m_nombres.decimal(z, 2));
    }
    return l.join(QLatin1Char('\n'));
}

void TLaboratoire::redessine()
{
    const SerieExportee& serie = serieAffichee();
    const SerieExportee& bruit = bruitAffiche();
    using G = TTrace::Serie::Genre;
    const ReglagesDecroissance r = serie.intervalles.empty() ? reglages() : serie.reglages;
    const double dt = r.intervalleS;
    TTrace t;
    t.titre = tr("Coups par intervalle de %1 s").arg(m_nombres.decimal(dt, dt == std::floor(dt) ? 0 : 1));
    t.titreX = tr("temps (s)");
    t.titreY = m_log->isChecked() ? tr("coups (échelle logarithmique)") : tr("coups");
    t.logY = m_log->isChecked();
    TTrace::Serie points{tr("coups mesurés ± √n"), kCouleurPoints, G::Points, {}, {}};
    for (const TIntervalle& i : serie.intervalles) {
        points.points.emplace_back(i.debut + dt / 2, double(i.coups));
        points.demiHauteurs.push_back(std::sqrt(double(i.coups)));
    }
    const double fin = std::max(1.0, double(r.intervalles) * dt);
    // The background measured, as the level it adds to each interval of
    // this series, over the series' own time (its own series may be longer).
    TTrace::Serie niveau{tr("bruit de fond mesuré"), kCouleurBruit, G::Tirets, {}, {}};
    if (!bruit.intervalles.empty()) {
        const BruitDeFond b = bruitMesure(bruit.intervalles, bruit.reglages.intervalleS);
        const double parIntervalle = double(b.coups) / b.dureeS * dt;
        niveau.points = {QPointF(dt / 2, parIntervalle), QPointF(fin - dt / 2, parIntervalle)};
    }
    // What the counter records: through its dead time, as the points are.
    const auto courbe = [&](const QString& nom, const QColor& c, double demiVie, double a0, double b) {
        TTrace::Serie s{nom, c, G::Ligne, {}, {}};
        for (int k = 0; k <= 200; ++k) {
            const double debut = (fin - dt) * k / 200;
            s.points.emplace_back(debut + dt / 2, coupsAttendus(demiVie, a0, b, debut, dt, r.tempsMortUs));
        }
        return s;
    };
    if (!points.points.empty())
        t.series.push_back(points);
    if (!niveau.points.empty() && (!t.logY || niveau.points[0].y() > 0))
        t.series.push_back(niveau);
    if (m_loi->isChecked() && !demiVieCachee())
        t.series.push_back(courbe(tr("loi, demi-vie de référence"), kCouleurLoi, r.demiVieS, r.activite, r.bruitDeFond));
    if (m_ajustement && !m_enCours) {
        const TAjustement& a = *m_ajustement;
        t.series.push_back(courbe(tr("ajustement"), kCouleurAjustement, a.demiVieS, a.activite, a.bruitDeFond));
        const TArrondi e = arrondiMesure(a.demiVieS, a.uDemiVieS);
        const int d = std::max(0, e.decimales);
        t.notes.push_back(tr("T½ = %1 ± %2 s").arg(m_nombres.decimal(e.valeur, d), m_nombres.decimal(e.incertitude, d)));
    }
    m_trace->setTrace(std::move(t));

    m_traceNoyaux->setVisible(m_noyaux->isChecked());
    if (m_noyaux->isChecked()) {
        TTrace n;
        n.titre = tr("Noyaux restants");
        n.titreX = tr("temps (s)");
        n.titreY = tr("noyaux");
        n.logY = m_log->isChecked();
        if (!demiVieCachee()) {
            TTrace::Serie s{tr("noyaux restants"), kCouleurPoints, G::Points, {}, {}};
            if (!serie.intervalles.empty())
                s.points.emplace_back(0, double(noyauxInitiaux(serie.reglages)));
            for (const TIntervalle& i : serie.intervalles)
                s.points.emplace_back(i.debut + dt, double(i.restants));
            n.series.push_back(s);
        } else {
            n.notes.push_back(tr("Révélez la demi-vie pour voir les noyaux restants."));
        }
        m_traceNoyaux->setTrace(std::move(n));
    }
    m_resultat->setText(texteResultat());
}

void TLaboratoire::remplitTableau()
{
    const SerieExportee& serie = serieAffichee();
    // Filled whole, then shown: row by row, a 1000-interval series would
    // lay the table out a thousand times.
    m_tableau->setUpdatesEnabled(false);
    m_tableau->setRowCount(static_cast<int>(serie.intervalles.size()));
    int k = 0;
    for (const TIntervalle& i : serie.intervalles) {
        const QStringList cellules{m_nombres.decimal(i.debut, i.debut == std::floor(i.debut) ? 0 : 1),
                                   m_nombres.entier(i.coups), m_nombres.decimal(std::sqrt(double(i.coups)), 1),
                                   demiVieCachee() ? tr("—") : m_nombres.entier(i.restants)};
        for (int c = 0; c < cellules.size(); ++c)
            m_tableau->setItem(k, c, new QTableWidgetItem(cellules[c]));
        ++k;
    }
    m_tableau->setUpdatesEnabled(true);
}

std::string TLaboratoire::tableau(char separateur) const
{
    std::vector<SerieExportee> series;
    for (const SerieExportee* s : {&m_serie, &m_bruit})
        if (!s->intervalles.empty())
            series.push_back(*s); // each says whether its half-life is hidden
    return tableauDecroissance(series, separateur);
}

bool TLaboratoire::enregistre()
{
    bool enregistree = false;
    garde([&] {
        QString chemin;
        if (m_env.choisitFichier) {
            chemin = m_env.choisitFichier();
        } else {
            TDialogueFichier d(this, tr("Enregistrer la série"));
            d.setObjectName(QStringLiteral("dialogueEnregistrerSerie"));
            d.setAcceptMode(QFileDialog::AcceptSave);
            d.setNameFilter(tr("Tableau CSV (*.csv)"));
            d.setDefaultSuffix(QStringLiteral("csv"));
            const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
            d.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
            d.selectFile(QStringLiteral("decroissance.csv"));
            if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
                chemin = d.selectedFiles().constFirst();
        }
        if (!chemin.isEmpty()) {
            enregistreFichier(chemin, tableau(';'));
            m_nonEnregistree = false;
            enregistree = true;
        }
    });
    return enregistree;
}

bool TLaboratoire::peutFermer(const std::function<ChoixQuitter()>& demande)
{
    if (!m_nonEnregistree)
        return true;
    using Q = ChoixQuitter;
    Q choix = Q::Annuler;
    if (demande) {
        choix = demande();
    } else {
        QMessageBox box(QMessageBox::Question, tr("Radioactivité"),
                        tr("Enregistrer la série de décroissance avant de quitter ?"), QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("questionQuitterSerie"));
        QPushButton* enregistrer = box.addButton(tr("Enregistrer"), QMessageBox::AcceptRole);
        QPushButton* quitter = box.addButton(tr("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
        box.addButton(tr("Annuler"), QMessageBox::RejectRole);
        box.setDefaultButton(enregistrer);
        box.exec();
        choix = box.clickedButton() == enregistrer ? Q::Enregistrer
                : box.clickedButton() == quitter  ? Q::SansEnregistrer
                                                  : Q::Annuler;
    }
    if (choix == Q::Enregistrer)
        return enregistre(); // a failed or cancelled save keeps the window
    return choix == Q::SansEnregistrer;
}

void TLaboratoire::copie()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(tableau('\t')));
}

void TLaboratoire::imprime()
{
    garde([this] {
        QPrinter printer;
        printer.setDocName(QStringLiteral("decroissance"));
        printer.setPageOrientation(QPageLayout::Landscape);
        if (m_env.printdial) {
            if (!m_env.printdial(printer))
                return;
        } else {
            TDialogueImpression d(&printer, this);
            d.setObjectName(QStringLiteral("printdialSerie"));
            if (d.exec() != QDialog::Accepted)
                return;
        }
        // The histogram's checked path: a failed print is said, never passed for done.
        imprimePage(printer, QStringLiteral("decroissance"), [&](QPainter& p) {
            const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
            const double echelle = page.width() / 1000.0;
            p.scale(echelle, echelle);
            const QRect logique(0, 0, 1000, int(page.height() / echelle));
            QFont f = p.font();
            f.setPointSizeF(9);
            p.setFont(f);
            const QStringList lignes = texteResultat().split(QLatin1Char('\n'));
            const int h = p.fontMetrics().height();
            const QRect trace(0, 0, logique.width(), logique.height() - h * (int(lignes.size()) + 1));
            dessineTrace(p, trace, m_trace->trace(), m_nombres);
            int y = trace.bottom() + h;
            for (const QString& l : lignes) {
                p.drawText(QRect(0, y, logique.width(), h), Qt::AlignLeft, l);
                y += h;
            }
        });
    });
}

void TLaboratoire::closeEvent(QCloseEvent* e)
{
    if (m_enCours) {
        m_enCours->annule = true;
        termine();
    }
    QWidget::closeEvent(e);
}
