#pragma once

#include <QProxyStyle>

// The settings' scroll bars have a page size of 0: a square thumb whatever
// the large step. Qt sizes the thumb by the page step, which here is the
// large step (2 of 10 s, 100 of 1000 ms); this style keeps the page step for
// clicks in the track and draws a thumb as long as the bar is high. A bar
// that has the keyboard focus shows it around its thumb, which Qt's styles
// do not. Zoomed, the bars' arrows and the check boxes' indicators grow with
// the layout (the style serves both); at 100 % they are the platform's.
class TStyleBarre : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void setEchelle(double echelle) { m_echelle = echelle; }
    int pixelMetric(PixelMetric m, const QStyleOption* opt = nullptr, const QWidget* widget = nullptr) const override;

    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* widget) const override;

private:
    double m_echelle = 1;
};
