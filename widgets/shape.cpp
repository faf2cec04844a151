#include "shape.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

namespace {

// A marker or a legend swatch is a picture to a screen reader, read by its
// name.
QAccessibleInterface* fabrique(const QString& classe, QObject* o)
{
    if (classe == QLatin1String("TShape") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
    return nullptr;
}

} // namespace

TShape::TShape(QColor fill, QColor outline, QWidget* parent)
    : QWidget(parent), m_fill(fill), m_outline(outline)
{
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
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
