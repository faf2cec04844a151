#include "dessins.h"

#include <QIcon>
#include <QPixmap>

#include <algorithm>

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

QImage dessineLogo()
{
    QImage img(46, 45, QImage::Format_RGB888);
    img.fill(QColor(212, 208, 200));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(23, 22.5);
    QRadialGradient g(c + QPointF(-6, -6), 24);
    g.setColorAt(0, QColor(235, 235, 235));
    g.setColorAt(1, QColor(110, 110, 110));
    p.setPen(QPen(QColor(70, 70, 70), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, 20, 20);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(60, 60, 60), 2));
    p.drawEllipse(c, 13, 13);
    // Three orbits: the emblem of a counting lab.
    p.setPen(QPen(QColor(40, 40, 40), 1.2));
    for (int k = 0; k < 3; ++k) {
        p.save();
        p.translate(c);
        p.rotate(60.0 * k);
        p.drawEllipse(QPointF(0, 0), 11, 4);
        p.restore();
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(c, 2.5, 2.5);
    // White highlight: shown transparent in the window, like the margin.
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15, 13), 2.5, 1.8);
    return img;
}

QImage dessineIcone(int taille)
{
    QImage img(taille, taille, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 32.0, taille / 32.0);

    const QPointF c(14, 18);
    const qreal r0 = 3.2;
    const qreal r1 = 12.5;
    QPainterPath pales;
    for (int k = 0; k < 3; ++k) {
        const qreal milieu = 90 + 120 * k; // one blade up, two down
        QPainterPath pale;
        const QRectF ext(c.x() - r1, c.y() - r1, 2 * r1, 2 * r1);
        const QRectF inte(c.x() - r0 - 1.3, c.y() - r0 - 1.3, 2 * (r0 + 1.3), 2 * (r0 + 1.3));
        pale.arcMoveTo(ext, milieu - 30);
        pale.arcTo(ext, milieu - 30, 60);
        pale.arcTo(inte, milieu + 30, -60);
        pale.closeSubpath();
        pales.addPath(pale);
    }
    p.setPen(QPen(Qt::black, 1.1));
    p.setBrush(QColor(255, 221, 0));
    p.drawPath(pales);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r0, r0);

    const QPointF disque(27.5, 4.5);
    p.setBrush(Qt::black);
    for (int k = 1; k <= 4; ++k) {
        const qreal t = 0.2 + 0.16 * k;
        p.drawEllipse(c + (disque - c) * t, 0.7, 0.7);
    }
    p.setBrush(QColor(230, 0, 0));
    p.setPen(QPen(QColor(120, 0, 0), 0.6));
    p.drawEllipse(disque, 3, 3);
    return img;
}

namespace {

class MoteurIcone : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        p->drawImage(rect, dessineIcone(std::min(rect.width(), rect.height())));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(dessineIcone(std::min(size.width(), size.height())));
    }
    QIconEngine* clone() const override { return new MoteurIcone; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        // No larger: under X11 Qt draws every size offered for the window
        // manager at start (256 px took 4 ms); menus and docks take the
        // large icons from the desktop entry's.
        return {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
    }
};

} // namespace

QIcon iconeProgramme()
{
    return QIcon(new MoteurIcone);
}
