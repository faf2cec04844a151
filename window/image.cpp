#include "image.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
}

QImage& TImage::canvas()
{
    if (m_picture.isNull()) {
        m_picture = QImage(size(), QImage::Format_RGB32);
        m_picture.fill(Qt::white);
    }
    return m_picture;
}

void TImage::pictureChanged()
{
    m_shown = QPixmap::fromImage(m_picture);
    if (!m_picture.isNull()) {
        const QRgb transparent = m_picture.pixel(0, m_picture.height() - 1);
        m_shown.setMask(QBitmap::fromImage(m_picture.createMaskFromColor(transparent, Qt::MaskInColor)));
    }
    resize(m_picture.size());
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (m_shown.isNull())
        return;
    QPainter p(this);
    // Zoomed, the picture fills the control.
    if (size() != m_shown.size())
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), m_shown);
}

void TImage::mousePressEvent(QMouseEvent* e)
{
    m_pressed = e->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = m_pressed && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
