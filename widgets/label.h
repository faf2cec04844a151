#pragma once

#include <QLabel>

// A label that sizes itself to its text, as the window's labels do: it
// keeps its left edge (or, anchored right, its right edge) and takes the
// width of the new text. A wrapping label breaks at spaces, one word a line,
// centred, and is as wide as its widest word; text() is always the text as
// given.
class TLabel : public QLabel {
    Q_OBJECT
public:
    enum class Anchor { Left, Right };

    TLabel(const QString& text, QWidget* parent, Anchor anchor = Anchor::Left, bool wrap = false);

    // Sets the text and fits the label to it. QLabel::setText alone keeps
    // the label's size.
    void display(const QString& text);

    // Places the label: `edge` is its left edge, or its right edge when
    // anchored right; the width follows the text. In layout coordinates:
    // the label is placed at `echelle` times them.
    void place(int edge, int top, int lineHeight);
    void setEchelle(double echelle);

    // Fits the label to its current text and font.
    void fitToText();

    // A label does not run into its neighbour (left of a label anchored
    // right, right of one anchored left) nor into the focus ring drawn
    // around it: its text is narrowed (down to 80 %) to keep that far from
    // `limite` (layout coordinates).
    void setLimite(int limite) { m_limite = limite; fitToText(); }
    double serrage() const { return m_serre; }

protected:
    // A new font resizes the label as a new text does.
    void changeEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    Anchor m_anchor;
    bool m_wrap;
    int m_edge = 0;       // in layout coordinates, as m_top and m_lineHeight
    int m_top = 0;
    int m_lineHeight = 13;
    double m_echelle = 1;
    int m_limite = -1;  // none
    double m_serre = 1; // horizontal scale of the text
};
