#pragma once

#include <QLabel>

// A label that sizes itself to its text, as the window's labels do: it
// keeps its left edge (or, anchored right, its right edge) and takes the
// width of the new text. A wrapping label breaks at spaces, one word a line,
// centred, and is as wide as its widest word.
class TLabel : public QLabel {
    Q_OBJECT
public:
    enum class Ancrage { Gauche, Droite };

    TLabel(const QString& text, QWidget* parent, Ancrage ancrage = Ancrage::Gauche, bool wrap = false);

    // Hides QLabel::setText (not virtual) so that every text change resizes.
    void setText(const QString& text);

    // Places the label: `edge` is its left edge, or its right edge when
    // anchored right; the width follows the text.
    void place(int edge, int top, int lineHeight);

protected:
    // A new font resizes the label as a new text does.
    void changeEvent(QEvent* e) override;

private:
    void ajuste();

    Ancrage m_ancrage;
    bool m_wrap;
    int m_edge = 0;
    int m_lineHeight = 13;
};
