#include "label.h"

#include "marquefocus.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

TLabel::TLabel(const QString& text, QWidget* parent, Anchor anchor, bool wrap)
    : QLabel(parent), m_anchor(anchor), m_wrap(wrap)
{
    setAlignment((wrap ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setContentsMargins(0, 0, 0, 0);
    setMargin(0);
    setIndent(0);
    setWordWrap(wrap);
    setText(text);
}

void TLabel::display(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
    fitToText();
}

void TLabel::changeEvent(QEvent* e)
{
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::paintEvent(QPaintEvent* e)
{
    if (m_serre >= 1) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter p(this);
    p.scale(m_serre, 1);
    p.setFont(font());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    p.drawText(QRectF(0, 0, width() / m_serre, height()), static_cast<int>(alignment()), text());
}

void TLabel::place(int edge, int top, int lineHeight)
{
    m_edge = edge;
    m_top = top;
    m_lineHeight = lineHeight;
    fitToText();
}

void TLabel::setEchelle(double echelle)
{
    m_echelle = echelle;
    fitToText();
}

void TLabel::fitToText()
{
    const QFontMetrics fm(font());
    int width = 0;
    int lines = 1;
    if (m_wrap) {
        // As wide as the widest word, so that word wrapping puts one word
        // on each line.
        const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& w : words)
            width = std::max(width, fm.horizontalAdvance(w));
        lines = std::max(1, static_cast<int>(words.size()));
    } else {
        width = fm.horizontalAdvance(text());
    }
    const int edge = qRound(m_edge * m_echelle);
    m_serre = 1;
    if (m_limite >= 0 && width > 0) {
        // Clear of the neighbour and of the focus ring drawn around it: at
        // 100 % under X a wider font than the layout's put the first digit
        // of "487 Désintégrations" under the ring around "Comptage".
        const int bord = qRound(m_limite * m_echelle);
        const int place = (m_anchor == Anchor::Right ? edge - bord : bord - edge) - TMarqueFocus::debord(m_echelle);
        if (width > place) {
            m_serre = std::max(0.8, static_cast<double>(place) / width);
            width = static_cast<int>(std::ceil(width * m_serre));
        }
    }
    resize(width, lines * qRound(m_lineHeight * m_echelle));
    move(m_anchor == Anchor::Right ? edge - width : edge, qRound(m_top * m_echelle));
}
