#include "laboratoire.h"

#include "choixnomme.h"
#include "dialogues.h"
#include "secondaire.h"
#include "impression.h"
#include "qttimer.h"
#include "son.h"
#include "trace.h"
#include "vuedecroissance.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QDate>
#include <QLocale>
#include <QPageLayout>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QScrollBar>
#include <QScrollArea>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <chrono>
#include <cmath>

namespace {
constexpr int kChoixDemiVie = static_cast<int>(std::size(kSourcesDecroissance));
constexpr int kChoixInconnue = kChoixDemiVie + 1;
// The window at 100 %: the plot takes most of it.
constexpr QSize kTaille(1100, 720);

// The core's messages are French; the laboratory's context holds their
// translations (listed in window/textes.cpp).
QString texteErreur(const std::exception& e)
{
    return QCoreApplication::translate("Decroissance", e.what());
}
} // namespace

TLaboratoire::TLaboratoire(EnvironnementLabo env, QWidget* parent)
    : QDialog(parent), m_env(std::move(env)), m_nombres(m_env.separateur)
{
    setObjectName(QStringLiteral("laboratoire"));
    setWindowTitle(tr("Décroissance radioactive"));
    // A window of its own beside the main one, with the usual title bar.
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (!m_env.rythme)
        m_env.rythme = std::make_unique<QtTimer>();
    if (!m_env.maintenantMs)
        m_env.maintenantMs = [] {
            return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  std::chrono::steady_clock::now().time_since_epoch())
                                                  .count());
        };
    if (!m_env.seed)
        m_env.seed = [] { return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()); };
    if (!m_env.erreur)
        m_env.erreur = [](const QString& m) { qCritical("%s", qPrintable(m)); };
    m_modele = new TModeleDecroissance(std::move(m_env.rythme), m_env.maintenantMs, this);
    connect(m_modele, &TModeleDecroissance::change, this, &TLaboratoire::suitModele);
    connect(m_modele, &TModeleDecroissance::progression, this, [this](int faits, int total) {
        m_progression->setRange(0, std::max(total, 1));
        m_progression->setValue(faits);
    });
    connect(m_modele, &TModeleDecroissance::clic, this, [this] {
        if (m_son->isChecked() && m_env.son)
            m_env.son->bip();
    });
    connect(m_modele, &TModeleDecroissance::echec, this, [this](const QString& message) {
        m_env.erreur(QCoreApplication::translate("Decroissance", message.toUtf8().constData()));
    });
    construit();
    // Escape cancels a running series first; idle, it closes, as Ctrl+W does.
    fermeAuClavier(*this, [this] {
        if (!m_modele->enCours())
            return false;
        annule();
        return true;
    });
    sourceChoisie();
    suitModele();
    // The lesson starts at the top of the settings, not on the outputs
    // that come first in the window's children.
    m_source->setFocus(Qt::OtherFocusReason);
}

TLaboratoire::~TLaboratoire() = default;

void TLaboratoire::garde(const std::function<void()>& f)
{
    try {
        f();
    } catch (const std::exception& e) {
        m_modele->annule(); // a series that failed is over, its controls back
        m_env.erreur(texteErreur(e));
    }
}

void TLaboratoire::construit()
{
    auto* reglages = new QGroupBox(tr("Source et comptage"), this);
    auto* form = new QFormLayout(reglages);
    // Each label above its field: the column stays narrow, and the plot,
    // which the class reads, takes the width.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    m_source = new QComboBox(reglages);
    m_source->setObjectName(QStringLiteral("source"));
    // Named for what it chooses, its item read as its description.
    nommeLeChoix(*m_source, tr("Source"));
    // Each half-life with the decimals it has (55,6 s, 69,54 s), at most two.
    const auto decimales = [](double v) {
        const auto entier = [](double x) { return std::abs(x - std::round(x)) < 1e-9; };
        return entier(v) ? 0 : entier(v * 10) ? 1 : 2;
    };
    for (const SourceDecroissance& s : kSourcesDecroissance)
        m_source->addItem(tr("%1, T½ = %2 s").arg(QCoreApplication::translate("Sources", s.menu.data()),
                                                  m_nombres.decimal(s.demiVieS, decimales(s.demiVieS))));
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
    // What the counter sees, a counting rate: the source's activity in Bq is
    // larger by the counter's geometry and efficiency.
    form->addRow(tr("T&aux de comptage initial (coups/s) :"), m_activite);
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
    m_graine->setAccessibleDescription(
        tr("Vide, la série est tirée de l'horloge ; un nombre entier de 0 à 4294967295 redonne la même série."));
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
    m_annuler->setEnabled(false);
    m_reveler = new QPushButton(tr("Ré&véler la demi-vie"), this);
    m_reveler->setObjectName(QStringLiteral("reveler"));
    m_progression = new QProgressBar(this);
    m_progression->setObjectName(QStringLiteral("progressionSerie"));
    m_progression->setAccessibleName(tr("Avancement de la série"));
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
    auto* fermer = new QPushButton(tr("Fermer"), this); // Escape and Ctrl+W close it too; its letters are taken
    fermer->setObjectName(QStringLiteral("fermerLaboratoire"));

    auto* colonne = new QWidget;
    auto* gauche = new QVBoxLayout(colonne);
    gauche->setContentsMargins(0, 0, 0, 0);
    gauche->addWidget(reglages);
    for (QWidget* w : std::initializer_list<QWidget*>{m_lancer, m_mesurerBruit, m_annuler, m_reveler, m_progression})
        gauche->addWidget(w);
    gauche->addWidget(affichage);
    auto* sorties = new QGridLayout;
    int k = 0;
    for (QWidget* w : std::initializer_list<QWidget*>{enregistrer, copier, imprimer, fermer}) {
        sorties->addWidget(w, k / 2, k % 2);
        ++k;
    }
    gauche->addStretch(1);
    // On a short screen the settings scroll; the plot keeps its height.
    m_colonne = new QScrollArea(this);
    m_colonne->setObjectName(QStringLiteral("colonneReglages"));
    m_colonne->setWidget(colonne);
    m_colonne->setWidgetResizable(true);
    m_colonne->setFrameShape(QFrame::NoFrame);
    m_colonne->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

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
    // Each column as wide as its title at least (the last one's was cut at
    // 125 %), the room left to the last.
    m_tableau->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_tableau->horizontalHeader()->setStretchLastSection(true);
    m_tableau->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableau->verticalHeader()->hide();
    m_tableau->setAccessibleName(tr("Intervalles de la série"));

    auto* droite = new QVBoxLayout;
    droite->addWidget(m_trace, 3);
    droite->addWidget(m_traceNoyaux, 2);
    droite->addWidget(m_resultat);
    droite->addWidget(m_tableau, 1);
    // The outputs stay in view below the column, however short the screen.
    auto* colonneEtSorties = new QVBoxLayout;
    colonneEtSorties->addWidget(m_colonne, 1);
    colonneEtSorties->addLayout(sorties);
    auto* tout = new QHBoxLayout(this);
    tout->addLayout(colonneEtSorties);
    tout->addLayout(droite, 1);
    ajusteColonne();
    // A dialog's buttons take Enter by default: here Enter in a field
    // would start a series.
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);

    connect(m_source, &QComboBox::currentIndexChanged, this, [this] { garde([this] { sourceChoisie(); }); });
    connect(m_graine, &QLineEdit::textChanged, this, [this] {
        if (m_source->currentIndex() == kChoixInconnue && !m_modele->enCours())
            garde([this] { sourceChoisie(); }); // the hidden source follows the seed typed
    });
    connect(m_lancer, &QPushButton::clicked, this, &TLaboratoire::lance);
    connect(m_mesurerBruit, &QPushButton::clicked, this, &TLaboratoire::mesureBruit);
    connect(m_annuler, &QPushButton::clicked, this, &TLaboratoire::annule);
    connect(m_reveler, &QPushButton::clicked, this, &TLaboratoire::revele);
    connect(enregistrer, &QPushButton::clicked, this, &TLaboratoire::enregistre);
    connect(copier, &QPushButton::clicked, this, &TLaboratoire::copie);
    connect(imprimer, &QPushButton::clicked, this, &TLaboratoire::imprime);
    connect(fermer, &QPushButton::clicked, this, &QWidget::close);
    for (QCheckBox* c : {m_log, m_noyaux, m_loi})
        connect(c, &QCheckBox::toggled, this, &TLaboratoire::redessine);
    connect(m_son, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_env.son)
            m_env.son->prepare();
    });
}

void TLaboratoire::sourceChoisie()
{
    const int k = m_source->currentIndex();
    m_demiVie->setEnabled(k == kChoixDemiVie);
    if (k < kChoixDemiVie) {
        m_demiVie->setValue(kSourcesDecroissance[k].demiVieS);
    } else if (k == kChoixDemiVie && m_demiVie->specialValueText().size() && m_demiVie->value() == m_demiVie->minimum()) {
        m_demiVie->setValue(60);
    }
    // "inconnue" stands in for the value only while the source is hidden: a
    // chosen 1 s shows as 1 s.
    m_demiVie->setSpecialValueText(k == kChoixInconnue ? tr("inconnue") : QString());
    if (k == kChoixInconnue)
        m_demiVie->setValue(m_demiVie->minimum());
    // Another source is another experiment; a new unknown source each time
    // it is chosen, its half-life drawn from the seed (typed, or the clock's).
    m_modele->nouvelleSource(k == kChoixInconnue ? std::optional<std::uint32_t>(base()) : std::nullopt);
}

void TLaboratoire::revele()
{
    m_modele->revele();
    if (m_source->currentIndex() == kChoixInconnue && m_modele->demiVieInconnue()) {
        m_demiVie->setSpecialValueText(QString());
        m_demiVie->setValue(*m_modele->demiVieInconnue());
    }
}

ReglagesDecroissance TLaboratoire::reglages() const
{
    ReglagesDecroissance r;
    r.demiVieS = m_demiVie->value(); // the model puts a hidden half-life in its place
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
        return m_env.seed();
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
    if (m_modele->enCours())
        return;
    const bool tempsReel = m_tempsReel->isChecked();
    if (tempsReel && m_son->isChecked() && m_env.son)
        m_env.son->prepare();
    m_retourFocus = focusWidget();
    m_modele->demarre(reglages(), base(), bruitDeFond, tempsReel); // throws the settings' French message
}

void TLaboratoire::annule()
{
    m_modele->annule();
}

void TLaboratoire::suitModele()
{
    const bool enCours = m_modele->enCours();
    const bool debut = enCours && !m_enCours, fin = !enCours && m_enCours;
    m_enCours = enCours;
    // The button that started the series hands the focus to "Annuler"
    // (Space then cancels, rather than ticking what comes next), and gets
    // it back at the end, unless the user has moved it meanwhile.
    if (debut) {
        m_annuler->setEnabled(true);
        if (!m_retourFocus || m_retourFocus == m_lancer || m_retourFocus == m_mesurerBruit)
            m_annuler->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{m_lancer, m_mesurerBruit, m_source, m_activite, m_bruitDeFond,
                                                      m_intervalle, m_intervalles, m_tempsMort, m_graine, m_tempsReel})
        w->setEnabled(!enCours);
    m_demiVie->setEnabled(!enCours && m_source->currentIndex() == kChoixDemiVie);
    if (fin && m_retourFocus && (focusWidget() == m_annuler || !focusWidget()))
        m_retourFocus->setFocus(Qt::OtherFocusReason);
    m_annuler->setEnabled(enCours);
    m_reveler->setVisible(m_source->currentIndex() == kChoixInconnue || m_modele->aReveler());
    m_reveler->setEnabled(m_modele->aReveler());
    m_loi->setEnabled(!m_modele->demiVieCachee());
    redessine();
    // On virtual time the table is filled once the series is over: a
    // 1000-row table laid out a few times a second would take the event
    // loop's turns; it is emptied when a series starts.
    if (!enCours || m_tempsReel->isChecked() || m_modele->serie().intervalles.empty())
        remplitTableau();
}

QString TLaboratoire::texteResultat() const
{
    return ::texteResultat(*m_modele, m_nombres);
}

void TLaboratoire::redessine()
{
    const VueDecroissance v{m_log->isChecked(), m_loi->isChecked(), reglages()};
    m_trace->setTrace(traceDecroissance(*m_modele, v, m_nombres));
    m_traceNoyaux->setVisible(m_noyaux->isChecked());
    if (m_noyaux->isChecked())
        m_traceNoyaux->setTrace(traceNoyaux(*m_modele, v, m_nombres));
    m_resultat->setText(insecables(texteResultat()));
}

void TLaboratoire::remplitTableau()
{
    const SerieExportee& serie = m_modele->serie();
    const bool cachee = m_modele->demiVieCachee();
    // Filled whole, then shown: row by row, a 1000-interval series would
    // lay the table out a thousand times.
    m_tableau->setUpdatesEnabled(false);
    m_tableau->setRowCount(static_cast<int>(serie.intervalles.size()));
    int k = 0;
    for (const TIntervalle& i : serie.intervalles) {
        const QStringList cellules{m_nombres.decimal(i.debut, i.debut == std::floor(i.debut) ? 0 : 1),
                                   m_nombres.entier(i.coups), m_nombres.decimal(std::sqrt(double(i.coups)), 1),
                                   cachee ? tr("—") : m_nombres.entier(i.restants)};
        for (int c = 0; c < cellules.size(); ++c)
            m_tableau->setItem(k, c, new QTableWidgetItem(cellules[c]));
        ++k;
    }
    m_tableau->setUpdatesEnabled(true);
}

bool TLaboratoire::enregistre()
{
    bool enregistree = false;
    garde([&] {
        const QString chemin = m_env.choisitFichier
                                   ? m_env.choisitFichier()
                                   : choisitFichierCsv(this, tr("Enregistrer la série"), tr("decroissance.csv"),
                                                       QStringLiteral("dialogueEnregistrerSerie"));
        if (!chemin.isEmpty()) {
            enregistreFichier(chemin, m_modele->tableau(';'));
            m_modele->enregistree();
            enregistree = true;
        }
    });
    return enregistree;
}

bool TLaboratoire::peutFermer()
{
    if (!m_modele->nonEnregistree())
        return true;
    using Q = ChoixQuitter;
    const Q choix = m_env.demandeQuitter
                        ? m_env.demandeQuitter()
                        : demandeSiEnregistrer(this, tr("Enregistrer la série de décroissance avant de quitter ?"),
                                               QString(), QStringLiteral("questionQuitterSerie"));
    if (choix == Q::Enregistrer)
        return enregistre(); // a failed or cancelled save keeps the window
    return choix == Q::SansEnregistrer;
}

void TLaboratoire::copie()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(m_modele->tableau('\t')));
}

QStringList TLaboratoire::enteteRapport() const
{
    // What a student's report needs above the plot: the source (never a
    // hidden half-life), the settings the series was made with, its seed.
    const SerieExportee& serie = m_modele->serie();
    const ReglagesDecroissance& r = serie.intervalles.empty() ? reglages() : serie.reglages;
    const int k = m_source->currentIndex();
    QString source = k == kChoixInconnue ? m_source->itemText(k)
                     : k == kChoixDemiVie ? tr("%1, T½ = %2 s").arg(m_source->itemText(k), m_nombres.decimal(r.demiVieS, 2))
                                          : m_source->itemText(k);
    const auto d = [this](double v) { return m_nombres.decimal(v, v == std::floor(v) ? 0 : 1); };
    QStringList l;
    l << tr("Source : %1").arg(source);
    l << tr("Taux de comptage initial : %1 coups/s ; bruit de fond : %2 coups/s ; %3 intervalles de %4 s ; temps mort : %5 ; graine : %6")
             .arg(d(r.activite), m_nombres.decimal(r.bruitDeFond, 1), m_nombres.entier(r.intervalles), d(r.intervalleS),
                  r.tempsMortUs > 0 ? tr("%1 µs").arg(d(r.tempsMortUs)) : tr("aucun"),
                  serie.intervalles.empty() ? tr("—") : QString::number(serie.graine));
    return l;
}

void TLaboratoire::imprime()
{
    garde([this] {
        QPrinter printer;
        // A report a student hands in: its title, the program that made it,
        // margins a printer does not clip.
        printer.setDocName(tr("Décroissance radioactive"));
        printer.setCreator(QStringLiteral("Radioactivité"));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        if (m_env.printdial) {
            if (!m_env.printdial(printer))
                return;
        } else {
            // The laboratory's own: over it, not over the main window.
            TDialogueImpression d(&printer, this);
            d.setObjectName(QStringLiteral("printdialSerie"));
            if (d.exec() != QDialog::Accepted)
                return;
        }
        const QStringList entete = enteteRapport();
        // The date in the language of the texts (the locale's name is one of them).
        const QString date = QLocale(tr("fr_FR")).toString(QDate::currentDate(), QLocale::LongFormat);
        const SerieExportee& serie = m_modele->serie();
        const bool cachee = m_modele->demiVieCachee();
        // The histogram's checked path: a failed print is said, never passed for done.
        imprimePage(printer, printer.docName(), [&](QPainter& p) {
            auto* imprimante = static_cast<QPrinter*>(p.device());
            const QRect page = imprimante->pageLayout().paintRectPixels(imprimante->resolution());
            const double echelle = page.width() / 1000.0;
            p.scale(echelle, echelle);
            const int largeur = 1000, hauteur = int(page.height() / echelle);
            QFont f = p.font();
            f.setPointSizeF(9);
            p.setFont(f);
            const int h = p.fontMetrics().height();
            const auto texte = [&](int& y, const QString& t, int drapeaux = Qt::AlignLeft | Qt::TextWordWrap) {
                const QRect r = p.boundingRect(QRect(0, y, largeur, hauteur), drapeaux, t);
                p.drawText(QRect(0, y, largeur, r.height()), drapeaux, t);
                y += r.height();
            };
            // Title and date, a place for the names, the settings.
            int y = 0;
            QFont titre = f;
            titre.setPointSizeF(13);
            titre.setBold(true);
            p.setFont(titre);
            const int ht = p.fontMetrics().height();
            p.drawText(QRect(0, y, largeur, ht), Qt::AlignLeft | Qt::AlignVCenter, tr("Décroissance radioactive"));
            p.setFont(f);
            p.drawText(QRect(0, y, largeur, ht), Qt::AlignRight | Qt::AlignVCenter, date);
            y += ht + h / 2;
            texte(y, tr("Noms : ") + QString(60, QLatin1Char('_')));
            y += h / 2;
            for (const QString& l : entete)
                texte(y, insecables(l));
            y += h / 2;
            // The plot, then the fit's text.
            const QRect trace(0, y, largeur, int(hauteur * 0.42));
            dessineTrace(p, trace, m_trace->trace(), m_nombres);
            y = trace.bottom() + h;
            for (const QString& l : texteResultat().split(QLatin1Char('\n')))
                texte(y, insecables(l));
            y += h;
            // The data, in two blocks of columns, continued on the next page.
            const QStringList titres{tr("début (s)"), tr("coups"), tr("± √n"), tr("noyaux restants à la fin")};
            // Each block half the page: the nuclei's column, the widest title, the widest.
            const int colonnes[] = {110, 90, 80, 210};
            const auto ligne = [&](int x, int yl, const QStringList& cellules) {
                for (int c = 0; c < cellules.size(); ++c) {
                    p.drawText(QRect(x, yl, colonnes[c] - 8, h), Qt::AlignRight | Qt::AlignVCenter, cellules[c]);
                    x += colonnes[c];
                }
            };
            std::size_t i = 0;
            while (i < serie.intervalles.size()) {
                const int lignes = std::max(1, (hauteur - y) / h - 1);
                for (int bloc = 0; bloc < 2 && i < serie.intervalles.size(); ++bloc) {
                    const int x = bloc * largeur / 2;
                    QFont gras = f;
                    gras.setBold(true);
                    p.setFont(gras);
                    ligne(x, y, titres);
                    p.setFont(f);
                    for (int k = 0; k < lignes && i < serie.intervalles.size(); ++k, ++i) {
                        const TIntervalle& t = serie.intervalles[i];
                        ligne(x, y + (k + 1) * h,
                              {m_nombres.decimal(t.debut, t.debut == std::floor(t.debut) ? 0 : 1), m_nombres.entier(t.coups),
                               m_nombres.decimal(std::sqrt(double(t.coups)), 1), cachee ? tr("—") : m_nombres.entier(t.restants)});
                    }
                }
                if (i < serie.intervalles.size()) {
                    imprimante->newPage();
                    y = 0;
                }
            }
        });
    });
}

void TLaboratoire::suitZoom(double zoom)
{
    m_env.zoom = zoom;
    // The application's font has changed with the zoom: the column's width with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ajusteColonne();
    if (isVisible())
        dimensionne();
    else
        m_dimensionne = false;
}

void TLaboratoire::ajusteColonne()
{
    // Measured once the style has polished the column and its layout has
    // run: before, its hint lacks the frames' and margins' pixels.
    QWidget* colonne = m_colonne->widget();
    for (QWidget* w : colonne->findChildren<QWidget*>())
        w->ensurePolished();
    colonne->ensurePolished();
    if (colonne->layout())
        colonne->layout()->activate();
    m_colonne->setFixedWidth(colonne->sizeHint().width() + m_colonne->verticalScrollBar()->sizeHint().width() +
                             2 * m_colonne->frameWidth());
}

void TLaboratoire::dimensionne()
{
    // The size the plot wants at the program's zoom, within the screen it
    // opens on, its frame included, and wholly on it.
    tientSurEcran(*this, (QSizeF(kTaille) * m_env.zoom).toSize());
    m_dimensionne = true;
}

void TLaboratoire::showEvent(QShowEvent* e)
{
    ajusteColonne();
    if (!m_dimensionne)
        dimensionne();
    QDialog::showEvent(e);
}

void TLaboratoire::closeEvent(QCloseEvent* e)
{
    m_modele->annule();
    QDialog::closeEvent(e);
}
