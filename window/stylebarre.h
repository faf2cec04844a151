#pragma once

#include <QProxyStyle>

// The settings' scroll bars have a page size of 0: a square thumb whatever
// the large step. Qt sizes the thumb by the page step, which here is the
// large step (2 of 10 s, 100 of 1000 ms); this style keeps the page step for
// clicks in the track and draws a thumb as long as the bar is high.
class TStyleBarre : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override;
};
