// The window's controls: their kinds, places, sizes, texts, stacking and
// tab order, and where the window opens on the screen.
#include "form1.h"
#include "zoom.h"

#include "chart.h"
#include "image.h"
#include "label.h"
#include "marquefocus.h"
#include "police.h"
#include "shape.h"
#include "stylebarre.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>

namespace {

const QColor kAqua(0, 255, 255);
const QColor kVert(0, 128, 0);
const QColor kBleu(0, 0, 255);

constexpr int kMarqueurHaut = 410;

QPushButton* bouton(QWidget* parent, const char* nom, const QString& texte, QRect g)
{
    auto* b = new QPushButton(texte, parent);
    b->setObjectName(QLatin1String(nom));
    b->setGeometry(g);
    b->setAutoDefault(false);
    return b;
}

QCheckBox* caseACocher(QWidget* parent, const char* nom, const QString& texte, QRect g)
{
    auto* c = new QCheckBox(texte, parent);
    c->setObjectName(QLatin1String(nom));
    c->setGeometry(g);
    return c;
}

QScrollBar* barre(QWidget* parent, const char* nom, QRect g, int min, int max, int pos, int pas, int page)
{
    auto* s = new QScrollBar(Qt::Horizontal, parent);
    s->setObjectName(QLatin1String(nom));
    s->setGeometry(g);
    s->setRange(min, max);
    s->setValue(pos);
    s->setSingleStep(pas);
    s->setPageStep(page);
    // Qt's horizontal scroll bar takes no focus and inverts the arrow keys by
    // default; here it is a tab stop where Right and Up increase.
    s->setFocusPolicy(Qt::StrongFocus);
    s->setInvertedControls(false);
    s->setInvertedAppearance(false);
    return s;
}

TLabel* etiquette(QWidget* parent, const char* nom, const QString& texte, int bord, int haut, int ligne,
                  TLabel::Anchor anchor = TLabel::Anchor::Left, bool wrap = false)
{
    auto* l = new TLabel(texte, parent, anchor, wrap);
    l->setObjectName(QLatin1String(nom));
    l->place(bord, haut, ligne);
    return l;
}

TShape* forme(QWidget* parent, const char* nom, QColor fill, QColor outline, QRect g)
{
    auto* s = new TShape(fill, outline, parent);
    s->setObjectName(QLatin1String(nom));
    s->setGeometry(g);
    return s;
}

// Return and Enter press a focused button as Space does; Qt's buttons
// outside a dialog ignore them.
class ToucheEntree : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int k = static_cast<QKeyEvent*>(e)->key();
        auto* b = qobject_cast<QPushButton*>(o);
        if (!b || (k != Qt::Key_Return && k != Qt::Key_Enter))
            return false;
        if (b->isEnabled())
            b->click();
        return true;
    }
};

} // namespace

void TForm1::construit()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Compteur Geiger-Muller"));
    setFont(policeProgramme(11));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    // The client area, where every control has its place; the window
    // around it can take bars of its own.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    client->setBackgroundRole(QPalette::Button);
    setCentralWidget(client);
    resize(kLargeur, kHauteur);
    m_marqueFocus = new TMarqueFocus(client, this);

    // Graphic controls first: they lie beneath every button, box, bar and
    // the chart.
    using A = TLabel::Anchor;
    Label1 = etiquette(client, "Label1", tr("désintégrations"), 183, 472, 13, A::Right);
    Label1->setLimite(89); // "Comptage"'s right edge: at the board 916 Désintégrations would touch it
    Label2 = etiquette(client, "Label2", QStringLiteral("0"), 104, 454, 16);
    Label2->setFont(policeProgramme(13));
    Label2->setLimite(200); // "Calcul"'s left edge: "100000 mesures" would run under it
    etiqdur = etiquette(client, "etiqdur", QStringLiteral("2"), 596, 458, 13);
    Label3 = etiquette(client, "Label3", tr("Durée de comptage (s)"), 619, 458, 13);
    Label4 = etiquette(client, "Label4", tr("Becquerels"), 216, 475, 13);
    etikactiv = etiquette(client, "etikactiv", QStringLiteral("200"), 595, 489, 13);
    Shape2 = forme(client, "Shape2", QColor(), kAqua, QRect(312, 456, 9, 33));
    Shape3 = forme(client, "Shape3", QColor(), kVert, QRect(360, 456, 9, 33));
    Label5 = etiquette(client, "Label5", tr("Ecart type"), 352, 496, 13, A::Left, true);
    Label6 = etiquette(client, "Label6", tr("Ecart moyen"), 296, 496, 13, A::Left, true);
    Label7 = etiquette(client, "Label7", tr("Coeff d'activité"), 627, 489, 13);
    Image1 = new TImage(client);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(703, 479, 49, 49);

    comone = bouton(client, "comone", tr("Comptage"), QRect(16, 456, 73, 33));
    autocheck = caseACocher(client, "autocheck", tr("Auto"), QRect(24, 496, 65, 17));
    durcompt = barre(client, "durcompt", QRect(491, 456, 97, 17), 1, 10, 2, 1, 2);
    auto* style = new TStyleBarre;
    style->setParent(this);
    comcalc = bouton(client, "comcalc", tr("Calcul"), QRect(200, 440, 81, 33));
    scrollactiv = barre(client, "scrollactiv", QRect(491, 487, 97, 17), 10, 1000, 200, 10, 100);
    durcompt->setStyle(style);
    scrollactiv->setStyle(style);
    m_style = style;
    comcls = bouton(client, "comcls", tr("CLS all"), QRect(396, 453, 81, 23));
    comecart = bouton(client, "comecart", tr("CLS écarts"), QRect(396, 485, 82, 22));
    pic = new TChart(client);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setGeometry(3, 7, 750, 424);
    pic->setTailleDessin(pic->size());
    // The chart keeps the layout's font: zoomed, it is drawn to scale.
    pic->setFont(policeProgramme(11));
    comprint = bouton(client, "comprint", tr("Impression"), QRect(201, 495, 81, 33));
    chsound = caseACocher(client, "chsound", tr("Son"), QRect(24, 433, 54, 15));
    autocheck->setStyle(m_style);
    chsound->setStyle(m_style);

    // The markers, inside the chart, in stacking order: the mean on top,
    // green over aqua.
    shapecart2 = forme(pic, "shapecart2", kAqua, QColor(), QRect(14, kMarqueurHaut, 3, 20));
    shapecart1 = forme(pic, "shapecart1", kAqua, QColor(), QRect(21, kMarqueurHaut, 3, 20));
    shapecartk2 = forme(pic, "shapecartk2", kVert, QColor(), QRect(686, kMarqueurHaut, 3, 20));
    shapecartk1 = forme(pic, "shapecartk1", kVert, QColor(), QRect(686, kMarqueurHaut, 3, 20));
    moyshape = forme(pic, "moyshape", kBleu, QColor(), QRect(16, kMarqueurHaut, 3, 20));

    QWidget::setTabOrder(comone, autocheck);
    QWidget::setTabOrder(autocheck, durcompt);
    QWidget::setTabOrder(durcompt, comcalc);
    QWidget::setTabOrder(comcalc, scrollactiv);
    QWidget::setTabOrder(scrollactiv, comcls);
    QWidget::setTabOrder(comcls, comecart);
    QWidget::setTabOrder(comecart, comprint);
    QWidget::setTabOrder(comprint, chsound);

    auto* entree = new ToucheEntree(this);
    for (QPushButton* b : {comone, comcalc, comcls, comecart, comprint})
        b->installEventFilter(entree);

    decrit();

    // The places above are the layout's one source of geometry: zoomed, every
    // control is placed at the same multiple of its place.
    for (QWidget* w : client->findChildren<QWidget*>())
        if (!qobject_cast<TLabel*>(w))
            m_dessin.insert(w, w->geometry());
}

void TForm1::decrit()
{
    // What a screen reader says: the name where the control shows none,
    // and what each command does. Labels are read with their live text.
    const auto dit = [](QWidget* w, const QString& nom, const QString& description) {
        if (!nom.isEmpty())
            w->setAccessibleName(nom);
        w->setAccessibleDescription(description);
    };
    dit(comone, {}, tr("Lance un comptage de la durée choisie"));
    dit(autocheck, {}, tr("Coché, chaque comptage terminé en lance un autre"));
    dit(chsound, {}, tr("Un clic à chaque désintégration"));
    dit(durcompt, tr("Durée de comptage (s)"), tr("De 1 à 10 secondes"));
    dit(scrollactiv, tr("Coeff d'activité"),
        tr("Intervalle moyen entre deux désintégrations, de 10 à 1000 millisecondes"));
    dit(comcalc, {}, tr("Calcule la moyenne, les écarts et l'activité en becquerels"));
    dit(comprint, {}, tr("Imprime l'histogramme"));
    dit(comcls, {}, tr("Efface l'histogramme et le nombre de mesures"));
    dit(comecart, {}, tr("Cache les repères sous l'histogramme"));
    dit(Image1, tr("Page web du compteur Geiger"), tr("Ouvre la page dans le navigateur"));
    dit(Shape2, tr("Légende bleu clair : écart moyen"), {});
    dit(Shape3, tr("Légende verte : écart type"), {});
    dit(moyshape, tr("Repère de la moyenne"), {});
    dit(shapecart1, tr("Repère moyenne moins écart moyen"), {});
    dit(shapecart2, tr("Repère moyenne plus écart moyen"), {});
    dit(shapecartk1, tr("Repère moyenne moins écart type"), {});
    dit(shapecartk2, tr("Repère moyenne plus écart type"), {});
    dit(etiqdur, {}, tr("Durée de comptage en secondes"));
    dit(etikactiv, {}, tr("Coefficient d'activité en millisecondes"));
    dit(Label1, {}, tr("Désintégrations du comptage en cours ou du dernier"));
    dit(Label2, {}, tr("Nombre de mesures"));
    dit(Label4, {}, tr("Activité en becquerels après Calcul"));
}

void TForm1::placeMarqueur(TShape* m, int x)
{
    QRect& r = m_dessin[m];
    r.moveLeft(x);
    m->setGeometry(zoom::echelle(r, m_echelle));
}

void TForm1::zoome(double facteur)
{
    m_echelle = facteur;
    // Every other window follows: the menus, the statistics panel, the
    // guide, the dialogs and the error box take the application's font.
    QFont autres = m_policeApplication;
    if (autres.pixelSize() > 0)
        autres.setPixelSize(qRound(autres.pixelSize() * facteur));
    else
        autres.setPointSizeF(autres.pointSizeF() * facteur);
    QApplication::setFont(autres);
    setFont(policeProgramme(qRound(11 * facteur)));
    Label2->setFont(policeProgramme(qRound(13 * facteur)));
    for (auto it = m_dessin.cbegin(); it != m_dessin.cend(); ++it)
        it.key()->setGeometry(zoom::echelle(it.value(), facteur));
    for (TLabel* l : centralWidget()->findChildren<TLabel*>())
        l->setEchelle(facteur);
    if (m_marqueFocus)
        m_marqueFocus->setEchelle(facteur);
    if (m_style) {
        m_style->setEchelle(facteur);
        for (QWidget* w : std::initializer_list<QWidget*>{durcompt, scrollactiv, autocheck, chsound}) {
            w->updateGeometry();
            w->update();
        }
    }
    suitEcran();
    emit zoomChange(facteur);
    if (isFullScreen() || isMaximized())
        return;
    tailleClient(QSize(qRound(kLargeur * facteur), qRound(kHauteur * facteur)));
    // Grown or shrunk, the window is centred again, its title bar on the
    // screen.
    if (isVisible())
        centre();
}

void TForm1::tailleClient(QSize client)
{
    const int barres = menuBar()->sizeHint().height() + statusBar()->sizeHint().height();
    if (!isVisible()) {
        // Not laid out yet, the client area has no size to measure: from the
        // bars' hints for now, fitted exactly when first shown.
        resize(client.width(), client.height() + barres);
        return;
    }
    // The bars' heights follow their font only once the window's layout has
    // taken the change in: size, measure, and size again.
    for (int passe = 0; passe < 4; ++passe) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        if (passe > 0 && centralWidget()->size() == client)
            break;
        resize(client.width(),
               passe == 0 ? client.height() + barres : height() + client.height() - centralWidget()->height());
    }
}

void TForm1::centre()
{
    const QScreen* ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect bureau = ecran->availableGeometry();
    QWindow* fenetre = windowHandle();
    const QMargins bords = fenetre ? fenetre->frameMargins() : QMargins();
    const QSize cadre = size().grownBy(bords);
    // The frame is centred; on a screen smaller than the window, its title
    // bar and top-left corner stay reachable.
    const QPoint coin(std::max(bureau.left(), bureau.left() + (bureau.width() - cadre.width()) / 2),
                      std::max(bureau.top(), bureau.top() + (bureau.height() - cadre.height()) / 2));
    // move() places the frame as far as the widget knows it. Under X11 it
    // learns of the window manager's frame late, and for a moment may hold
    // a wrong one (seen as 1 x 1 on a busy machine): until its frame is the
    // platform window's, the platform window places it.
    if (!bords.isNull() && frameGeometry().size() != cadre)
        fenetre->setFramePosition(coin);
    else
        move(coin);
}

void TForm1::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || isFullScreen())
        return;
    const auto avant = static_cast<QWindowStateChangeEvent*>(e)->oldState();
    if (!isMaximized() && (avant & Qt::WindowMaximized) && !(avant & Qt::WindowFullScreen))
        zoome(m_echelleFenetre);
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (!isMaximized() || isFullScreen())
        return;
    // Twice: the bars take the new font's height after the first.
    for (int passe = 0; passe < 2; ++passe) {
        const double z = zoom::pour(size(), QSize(kLargeur, kHauteur),
                                    menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
        if (std::abs(z - m_echelle) < 1e-3)
            break;
        zoome(z);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void TForm1::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    if (m_premierAffichage) {
        m_premierAffichage = false;
        // The focus ring shows from the start, not only after the first Tab.
        setAttribute(Qt::WA_KeyboardFocusChange);
        // Sized from the bars' hints while hidden: fitted now that the
        // layout has run, only if they were off (no resize under the window
        // manager's feet otherwise).
        const QSize client(qRound(kLargeur * m_echelle), qRound(kHauteur * m_echelle));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        layout()->activate();
        if (!isFullScreen() && centralWidget()->size() != client)
            tailleClient(client);
        centre();
        waitForFrame();
        // A screen smaller than the layout itself (1280 x 1024 at a scale
        // of 2 is 640 x 512): the controls keep their places, the window
        // takes the whole screen with what fits, and says why once.
        if (!isFullScreen() && !zoomTient(1)) {
            showMaximized();
            m_barre->message(tr("Écran trop petit : des commandes n'y tiennent pas."), 0);
        }
        // Moved to another screen, the zoom steps that fit are those of it.
        if (QWindow* w = windowHandle())
            connect(w, &QWindow::screenChanged, this, [this] { suitEcran(); });
    }
}

void TForm1::waitForFrame()
{
    // Under X11 the frame's size is known only once the window manager has
    // framed the window, which no event reliably announces: look for it
    // after the first show, for up to 5 s (a busy machine's window manager
    // can take more than a second), and centre the frame again once. Other
    // platforms frame at once or never: nothing to wait for.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_framePolls = 250;
    auto* t = new QTimer(this);
    t->setInterval(20);
    // The size may still settle meanwhile (the bars take their fonts on a
    // busy machine): each new size is centred again too, until the frame is
    // known and the size has stayed put for a few polls.
    connect(t, &QTimer::timeout, this, [this, t, taille = QSize(), stable = 0]() mutable {
        const bool cadre = windowHandle() && !windowHandle()->frameMargins().isNull();
        if (size() != taille) {
            taille = size();
            stable = 0;
            if (cadre)
                centre();
        } else if (cadre && ++stable == 1) {
            centre();
        }
        if (--m_framePolls <= 0 || (cadre && stable >= 5))
            t->deleteLater();
    });
    t->start();
}

