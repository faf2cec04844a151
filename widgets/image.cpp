#include "image.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>

namespace {

// The logo opens a web page: a link to a screen reader, pressed by its
// action as by a click.
class TImageAccessible : public QAccessibleWidget {
public:
    explicit TImageAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link)
    {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override
    {
        if (action == pressAction())
            static_cast<TImage*>(widget())->press();
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* o)
{
    if (classe == QLatin1String("TImage") && o && o->isWidgetType())
        return new TImageAccessible(static_cast<QWidget*>(o));
    return nullptr;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    static const bool installee = (QAccessible::installFactory(fabrique), true);
    Q_UNUSED(installee);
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
