#pragma once

#include <QPointer>
#include <QWidget>

// A focus mark a projector does not lose: a ring of the selection colour
// around whichever control of `zone` has the keyboard focus, its thickness
// following the zoom, drawn over the controls without taking the mouse.
// Hidden while the window's focus is on no control of the zone (the menu
// bar, the window itself during a count). It lives on `fenetre`
// (an ancestor of the zone), not among the zone's own controls.
class TMarqueFocus : public QWidget {
    Q_OBJECT
public:
    TMarqueFocus(QWidget* zone, QWidget* fenetre);

    // The window's zoom: the ring is 2 px at 100 %, as thick again at 200 %.
    void setEchelle(double echelle);
    // While the window holds the focus for a control it disabled (a count
    // running), the ring stays around that control: where the keys go back.
    void setRemplacant(QWidget* w);
    // The control the ring is around, or null.
    QWidget* cible() const { return m_cible; }
    int epaisseur() const;
    // How far the ring reaches outside its control at a zoom: its thickness
    // and a pixel of air.
    static int debord(double echelle);

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void suit(QWidget* w);
    void place();

    QPointer<QWidget> m_zone; // gone first when the window is destroyed
    QPointer<QWidget> m_cible;
    QPointer<QWidget> m_remplacant;
    double m_echelle = 1;
};
