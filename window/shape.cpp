#include "shape.h"

#include <QPainter>

TShape::TShape(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (!m_fill.isValid())
        setAttribute(Qt::WA_TranslucentBackground);
}

void TShape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_fill.isValid())
        p.fillRect(rect(), m_fill);
    if (m_outline.isValid()) {
        p.setPen(QPen(m_outline, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
