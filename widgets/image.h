#pragma once

#include <QImage>
#include <QWidget>

// A picture control: sizes itself to its picture and, being transparent,
// leaves unpainted every pixel of the colour of the picture's bottom-left
// pixel. Emits clicked() on a left-button click.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    // The drawing surface; the first call gives the control a picture of its
    // own size, filled with white.
    QImage& canvas();
    // Call after drawing on canvas(): resizes to the picture and repaints.
    void pictureChanged();

    // Presses the picture as a click does (a screen reader's action).
    void press() { emit clicked(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QImage m_picture;
    QPixmap m_shown;
    bool m_pressed = false;
};
