#include "marquefocus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <cmath>

TMarqueFocus::TMarqueFocus(QWidget* zone, QWidget* fenetre) : QWidget(fenetre), m_zone(zone)
{
    setObjectName(QStringLiteral("marqueFocus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // The window's own focus widget, kept while another window is active or
    // none is: where the keys go when the user comes back.
    connect(qApp, &QApplication::focusChanged, this, [this] {
        if (m_zone)
            suit(m_zone->window()->focusWidget());
    });
}

void TMarqueFocus::setEchelle(double echelle)
{
    m_echelle = echelle;
    place();
}

int TMarqueFocus::epaisseur() const
{
    return std::max(2, static_cast<int>(std::lround(2 * m_echelle)));
}

int TMarqueFocus::debord(double echelle)
{
    return std::max(2, static_cast<int>(std::lround(2 * echelle))) + 1;
}

void TMarqueFocus::suit(QWidget* w)
{
    if (m_cible)
        m_cible->removeEventFilter(this);
    if (m_zone && w == m_zone->window() && m_remplacant)
        w = m_remplacant;
    m_cible = w && m_zone && m_zone->isAncestorOf(w) ? w : nullptr;
    if (m_cible)
        m_cible->installEventFilter(this); // moved, resized, hidden with the zoom
    place();
}

void TMarqueFocus::setRemplacant(QWidget* w)
{
    m_remplacant = w;
    if (m_zone)
        suit(m_zone->window()->focusWidget());
}

void TMarqueFocus::place()
{
    if (!m_cible || !m_zone || !m_cible->isVisible()) {
        hide();
        return;
    }
    const int d = debord(m_echelle);
    const QRect r(m_cible->mapTo(parentWidget(), QPoint(0, 0)), m_cible->size());
    setGeometry(r.adjusted(-d, -d, d, d));
    show();
    raise();
    update();
}

bool TMarqueFocus::eventFilter(QObject* o, QEvent* e)
{
    if (o == m_cible && (e->type() == QEvent::Move || e->type() == QEvent::Resize || e->type() == QEvent::Hide ||
                         e->type() == QEvent::Show))
        place();
    return false;
}

void TMarqueFocus::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const int e = epaisseur();
    p.setPen(QPen(palette().color(QPalette::Highlight), e, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.drawRect(QRectF(rect()).adjusted(e / 2.0, e / 2.0, -e / 2.0, -e / 2.0));
}
