#pragma once

#include <QColor>
#include <QWidget>

// A plain rectangle: a fill, an outline, or both. Used for the statistic
// markers (filled, no outline) and the legend swatches (outline only).
class TShape : public QWidget {
    Q_OBJECT
public:
    TShape(QColor fill, QColor outline, QWidget* parent = nullptr);

    QColor fill() const { return m_fill; }
    QColor outline() const { return m_outline; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor m_fill;    // invalid: not filled
    QColor m_outline; // invalid: no outline
};
