#include "stylebarre.h"

#include <QStyleOptionFocusRect>
#include <QStyleOptionSlider>

#include <algorithm>

int TStyleBarre::pixelMetric(PixelMetric m, const QStyleOption* opt, const QWidget* widget) const
{
    const int v = QProxyStyle::pixelMetric(m, opt, widget);
    switch (m) {
    case PM_ScrollBarExtent:
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_CheckBoxLabelSpacing:
        return static_cast<int>(v * m_echelle + 0.5);
    default:
        return v;
    }
}

QRect TStyleBarre::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                  const QWidget* widget) const
{
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    const bool pages = sc == SC_ScrollBarSlider || sc == SC_ScrollBarAddPage || sc == SC_ScrollBarSubPage;
    if (cc != CC_ScrollBar || !bar || !pages)
        return QProxyStyle::subControlRect(cc, opt, sc, widget);

    const QRect groove = QProxyStyle::subControlRect(cc, opt, SC_ScrollBarGroove, widget);
    const bool horizontal = bar->orientation == Qt::Horizontal;
    const int span = horizontal ? groove.width() : groove.height();
    const int length = std::min(span, horizontal ? groove.height() : groove.width());
    const int pos = sliderPositionFromValue(bar->minimum, bar->maximum, bar->sliderPosition, span - length,
                                            bar->upsideDown);
    const QRect slider = horizontal ? QRect(groove.x() + pos, groove.y(), length, groove.height())
                                    : QRect(groove.x(), groove.y() + pos, groove.width(), length);
    QRect r = slider;
    if (sc == SC_ScrollBarSubPage)
        r = horizontal ? QRect(groove.topLeft(), QPoint(slider.left() - 1, groove.bottom()))
                       : QRect(groove.topLeft(), QPoint(groove.right(), slider.top() - 1));
    else if (sc == SC_ScrollBarAddPage)
        r = horizontal ? QRect(QPoint(slider.right() + 1, groove.top()), groove.bottomRight())
                       : QRect(QPoint(groove.left(), slider.bottom() + 1), groove.bottomRight());
    return visualRect(bar->direction, bar->rect, r);
}

void TStyleBarre::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                     const QWidget* widget) const
{
    QProxyStyle::drawComplexControl(cc, opt, p, widget);
    if (cc != CC_ScrollBar || !(opt->state & State_HasFocus))
        return;
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(*opt);
    focus.rect = subControlRect(cc, opt, SC_ScrollBarSlider, widget).adjusted(2, 2, -2, -2);
    focus.backgroundColor = opt->palette.color(QPalette::Button);
    proxy()->drawPrimitive(PE_FrameFocusRect, &focus, p, widget);
}
