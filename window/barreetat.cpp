#include "barreetat.h"

#include "comptages.h"
#include "nombres.h"
#include "sources.h"
#include "textes.h"
#include "timer.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include <climits>

namespace {
// A part of the status bar: a rule on its left, room for its widest text
// (`gabarit`) whatever the zoom. Painted rather than styled: a style sheet
// would keep the font it was polished with when the window zooms.
class TPartie : public QLabel {
public:
    TPartie(const QString& texte, QWidget* parent) : QLabel(texte, parent) { setContentsMargins(7, 0, 6, 0); }
    void setGabarit(const QString& g)
    {
        m_gabarit = g;
        updateGeometry();
    }
    QSize minimumSizeHint() const override
    {
        QSize s = QLabel::minimumSizeHint();
        if (!m_gabarit.isEmpty())
            s.setWidth(std::max(s.width(), fontMetrics().horizontalAdvance(m_gabarit) + 13));
        return s;
    }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(minimumSizeHint()); }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QLabel::paintEvent(e);
        QPainter p(this);
        p.setPen(palette().color(QPalette::Mid));
        p.drawLine(0, 0, 0, height() - 1);
    }

private:
    QString m_gabarit;
};
} // namespace

TBarreEtat::TBarreEtat(QStatusBar& barre, const TComptages& comptages, std::unique_ptr<Timer> horloge, QObject* parent)
    : QObject(parent), m_barre(barre), m_comptages(comptages), m_horloge(std::move(horloge))
{
    m_horloge->setInterval(1000);
    m_horloge->setOnTick([this] {
        ++m_secondes;
        afficheActivite();
    });
    m_etat = new QLabel(&barre);
    m_etat->setObjectName(QStringLiteral("etat"));
    // The parts apart, each a rule on its left, none cut while a count runs.
    auto* nombre = new TPartie(QString(), &barre);
    nombre->setGabarit(texteNombre(100000));
    m_nombre = nombre;
    m_nombre->setObjectName(QStringLiteral("nombreComptages"));
    m_sonMuet = new TPartie(tr("Clics muets : pas de serveur de son"), &barre);
    m_sonMuet->setObjectName(QStringLiteral("sonMuet"));
    m_source = new TPartie(QString(), &barre);
    m_source->setObjectName(QStringLiteral("sourceEtat"));
    barre.addWidget(m_etat, 1);
    barre.addPermanentWidget(m_sonMuet);
    barre.addPermanentWidget(m_source);
    m_progression = new QProgressBar(&barre);
    m_progression->setObjectName(QStringLiteral("progression"));
    m_progression->setAccessibleName(tr("Avancement des comptages rapides"));
    m_annuler = new QPushButton(tr("Annuler"), &barre);
    m_annuler->setObjectName(QStringLiteral("annuler"));
    m_annuler->setShortcut(QKeySequence(Qt::Key_Escape));
    m_annuler->setAutoDefault(false);
    m_annuler->setFocusPolicy(Qt::NoFocus); // reached by Escape, out of the lesson's tab order
    barre.addPermanentWidget(m_progression);
    barre.addPermanentWidget(m_annuler);
    barre.addPermanentWidget(m_nombre);
    m_sonMuet->hide();
    m_progression->hide();
    m_annuler->hide();
    // During fast counts the number follows with the activity, once a frame,
    // not at each of the hundreds of counts a frame holds.
    connect(&comptages, &TComptages::histogrammeChange, this, [this] {
        if (m_activite.genre != Activite::Genre::Rapides)
            afficheNombre();
    });
    connect(&comptages, &TComptages::restaure, this, &TBarreEtat::afficheNombre);
    afficheActivite();
    afficheNombre();
}

TBarreEtat::~TBarreEtat()
{
    m_horloge->setOnTick({});
}

void TBarreEtat::suit(const Activite& a)
{
    m_horloge->setEnabled(false);
    m_secondes = 0;
    montre(a);
    if (a.genre == Activite::Genre::Comptage || a.genre == Activite::Genre::ComptageAuto)
        m_horloge->setEnabled(true);
}

void TBarreEtat::montre(const Activite& a)
{
    m_activite = a;
    afficheActivite();
    afficheNombre();
}

void TBarreEtat::afficheActivite()
{
    using G = Activite::Genre;
    const TNombres nombres;
    switch (m_activite.genre) {
    case G::Pret:
        m_etat->setText(tr("Prêt"));
        break;
    case G::Rapides:
        m_etat->setText(tr("Comptages rapides : %1 sur %2")
                            .arg(nombres.entier(m_activite.faits), nombres.entier(m_activite.total)));
        break;
    case G::Comptage:
        m_etat->setText(tr("Comptage : %1 s sur %2").arg(m_secondes).arg(m_activite.dureeS));
        break;
    case G::ComptageAuto:
        m_etat->setText(tr("Comptage automatique : %1 s sur %2").arg(m_secondes).arg(m_activite.dureeS));
        break;
    }
}

void TBarreEtat::afficheNombre()
{
    m_nombre->setText(texteNombre(static_cast<qint64>(m_comptages.nombre())));
}

QString TBarreEtat::texteNombre(qint64 n)
{
    // The plural is chosen by n; the number is written as the window writes numbers.
    const int pluriel = n > INT_MAX ? INT_MAX : static_cast<int>(n);
    return tr("%1 comptage(s) dans l'histogramme", nullptr, pluriel)
        .arg(TNombres().entier(n));
}

void TBarreEtat::montreSource(TCompteur::Source source)
{
    const auto& d = description(source);
    m_source->setText(texteSource(d.etat));
    m_source->setToolTip(texteSource(d.menu));
}

void TBarreEtat::montreSonMuet(bool muet)
{
    m_sonMuet->setVisible(muet);
}

void TBarreEtat::montreProgression(int faits, int total)
{
    m_progression->setRange(0, total);
    m_progression->setValue(faits);
    m_progression->show();
    m_annuler->show();
}

void TBarreEtat::cacheProgression()
{
    m_progression->hide();
    m_annuler->hide();
}

void TBarreEtat::message(const QString& texte, int ms)
{
    m_barre.showMessage(texte, ms);
}
