#include "form1.h"

#include "chart.h"
#include "dessins.h"
#include "image.h"
#include "impression.h"
#include "label.h"
#include "police.h"
#include "shape.h"
#include "son.h"
#include "stylebarre.h"
#include "statistiques.h"
#include "timer.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>
#include <QWindow>

#include <algorithm>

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
                  TLabel::Ancrage ancrage = TLabel::Ancrage::Gauche, bool wrap = false)
{
    auto* l = new TLabel(texte, parent, ancrage, wrap);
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

bool printdial(QPrinter& printer, QWidget* parent)
{
    QPrintDialog d(&printer, parent);
    d.setObjectName(QStringLiteral("printdial"));
    return d.exec() == QDialog::Accepted;
}

} // namespace

TForm1::TForm1(Environnement env, QWidget* parent)
    : QWidget(parent), m_env(std::move(env))
{
    m_compteur = std::make_unique<TCompteur>(*m_env.timer1, *m_env.timer2, m_env.seed);
    if (!m_env.printdial)
        m_env.printdial = [this](QPrinter& p) { return printdial(p, this); };
    m_env.timer1->setInterval(1000);
    m_env.timer2->setInterval(2000);
    if (!m_env.erreur)
        m_env.erreur = [](const QString& message) { qCritical("%s", qPrintable(message)); };
    m_env.timer1->setOnTick([this] { garde([this] { Timer1Timer(); }); });
    m_env.timer2->setOnTick([this] { garde([this] { Timer2Timer(); }); });
    construit();
    init();
}

TForm1::~TForm1()
{
    // The timers outlive nothing that their handlers touch.
    m_env.timer1->setOnTick({});
    m_env.timer2->setOnTick({});
}

void TForm1::construit()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Compteur Geiger-Muller"));
    setFont(policeProgramme(11));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    resize(kLargeur, kHauteur);

    // Graphic controls first: they lie beneath every button, box, bar and
    // the chart.
    using A = TLabel::Ancrage;
    Label1 = etiquette(this, "Label1", QStringLiteral("désintégrations"), 183, 472, 13, A::Droite);
    Label2 = etiquette(this, "Label2", QStringLiteral("0"), 104, 454, 16);
    Label2->setFont(policeProgramme(13));
    etiqdur = etiquette(this, "etiqdur", QStringLiteral("2"), 596, 458, 13);
    Label3 = etiquette(this, "Label3", QStringLiteral("Durée de comptage (s)"), 619, 458, 13);
    Label4 = etiquette(this, "Label4", QStringLiteral("Becquerels"), 216, 475, 13);
    etikactiv = etiquette(this, "etikactiv", QStringLiteral("200"), 595, 489, 13);
    Shape2 = forme(this, "Shape2", QColor(), kAqua, QRect(312, 456, 9, 33));
    Shape3 = forme(this, "Shape3", QColor(), kVert, QRect(360, 456, 9, 33));
    Label5 = etiquette(this, "Label5", QStringLiteral("Ecart type"), 352, 496, 13, A::Gauche, true);
    Label6 = etiquette(this, "Label6", QStringLiteral("Ecart moyen"), 296, 496, 13, A::Gauche, true);
    Label7 = etiquette(this, "Label7", QStringLiteral("Coeff d'activité"), 627, 489, 13);
    Image1 = new TImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(703, 479, 49, 49);

    comone = bouton(this, "comone", QStringLiteral("Comptage"), QRect(16, 456, 73, 33));
    autocheck = caseACocher(this, "autocheck", QStringLiteral("Auto"), QRect(24, 496, 65, 17));
    durcompt = barre(this, "durcompt", QRect(491, 456, 97, 17), 1, 10, 2, 1, 2);
    auto* style = new TStyleBarre;
    style->setParent(this);
    comcalc = bouton(this, "comcalc", QStringLiteral("Calcul"), QRect(200, 440, 81, 33));
    scrollactiv = barre(this, "scrollactiv", QRect(491, 487, 97, 17), 10, 1000, 200, 10, 100);
    durcompt->setStyle(style);
    scrollactiv->setStyle(style);
    comcls = bouton(this, "comcls", QStringLiteral("CLS all"), QRect(396, 453, 81, 23));
    comecart = bouton(this, "comecart", QStringLiteral("CLS écarts"), QRect(396, 485, 82, 22));
    pic = new TChart(this);
    pic->setObjectName(QStringLiteral("pic"));
    pic->setGeometry(3, 7, 750, 424);
    comprint = bouton(this, "comprint", QStringLiteral("Impression"), QRect(201, 495, 81, 33));
    chsound = caseACocher(this, "chsound", QStringLiteral("Son"), QRect(24, 433, 54, 15));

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

    const auto gardee = [this](void (TForm1::*handler)()) {
        return [this, handler] { garde([this, handler] { (this->*handler)(); }); };
    };
    connect(comone, &QPushButton::clicked, this, gardee(&TForm1::comoneClick));
    connect(comcalc, &QPushButton::clicked, this, gardee(&TForm1::comcalcClick));
    connect(comcls, &QPushButton::clicked, this, gardee(&TForm1::comclsClick));
    connect(comecart, &QPushButton::clicked, this, gardee(&TForm1::comecartClick));
    connect(comprint, &QPushButton::clicked, this, gardee(&TForm1::comprintClick));
    connect(durcompt, &QScrollBar::valueChanged, this, gardee(&TForm1::durcomptChange));
    connect(scrollactiv, &QScrollBar::valueChanged, this, gardee(&TForm1::scrollactivChange));
    connect(Image1, &TImage::clicked, this, [this] { garde([this] { emit tamlixClicked(); }); });

    auto* entree = new ToucheEntree(this);
    for (QPushButton* b : {comone, comcalc, comcls, comecart, comprint})
        b->installEventFilter(entree);}

void TForm1::init()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    dessineLogo();
    comecartClick();
    pic->clear();
    m_compteur->reset();
}

void TForm1::dessineLogo()
{
    const QImage logo = ::dessineLogo();
    QPainter p(&Image1->canvas());
    p.drawImage(0, 0, logo);
    p.end();
    Image1->pictureChanged();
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
    // move() places the frame as far as the widget knows it; under X11 it
    // learns of the window manager's frame late, when only the platform
    // window knows it.
    if (!bords.isNull() && frameGeometry().size() == size())
        fenetre->setFramePosition(coin);
    else
        move(coin);
}

void TForm1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_premierAffichage) {
        m_premierAffichage = false;
        // The focus ring shows from the start, not only after the first Tab.
        setAttribute(Qt::WA_KeyboardFocusChange);
        centre();
        attendsCadre();
    }
}

void TForm1::attendsCadre()
{
    // Under X11 the frame's size is known only once the window manager has
    // framed the window, which no event reliably announces: look for it for
    // a moment after the first show, and centre the frame again once.
    m_attenteCadre = 50;
    auto* t = new QTimer(this);
    t->setInterval(20);
    connect(t, &QTimer::timeout, this, [this, t] {
        if (windowHandle() && !windowHandle()->frameMargins().isNull()) {
            centre();
            m_attenteCadre = 0;
        } else {
            --m_attenteCadre;
        }
        if (m_attenteCadre <= 0)
            t->deleteLater();
    });
    t->start();
}

template <class Handler> void TForm1::garde(Handler&& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        m_env.erreur(QString::fromUtf8(e.what()));
    } catch (...) {
        m_env.erreur(QStringLiteral("Erreur inconnue"));
    }
}

void TForm1::desactive(QPushButton* b)
{
    if (b->hasFocus()) {
        setFocus(Qt::OtherFocusReason);
        m_focusRendu = b;
    }
    b->setEnabled(false);
}

void TForm1::active(QPushButton* b)
{
    b->setEnabled(true);
    if (m_focusRendu == b) {
        m_focusRendu = nullptr;
        // Unless the user has moved it meanwhile.
        if (focusWidget() == this || !focusWidget())
            b->setFocus(Qt::OtherFocusReason);
    }
}

void TForm1::debutComptage()
{
    const int n = m_compteur->comptage(durcompt->value(), scrollactiv->value());
    desactive(comone);
    Label2->setText(QString::number(n) + QStringLiteral(" mesures"));
}

void TForm1::comoneClick()
{
    debutComptage();
}

void TForm1::Timer1Timer()
{
    if (chsound->isChecked() && m_env.son)
        m_env.son->bip();
    const int n = m_compteur->desintegration();
    Label1->setText(QString::number(n) + QStringLiteral(" Désintégrations"));
}

void TForm1::Timer2Timer()
{
    const TCompteur::Resultat r = m_compteur->fincomptage();
    active(comone);
    pic->addXY(r.n, r.frequence);
    if (autocheck->isChecked()) {
        debutComptage();
        desactive(comcalc);
        desactive(comprint);
    } else {
        active(comcalc);
        active(comprint);
    }
}

void TForm1::durcomptChange()
{
    m_compteur->changeDuree(durcompt->value());
    etiqdur->setText(QString::number(durcompt->value()));
}

void TForm1::scrollactivChange()
{
    etikactiv->setText(QString::number(scrollactiv->value()));
}

void TForm1::comcalcClick()
{
    const TStatistiques s = calculs(m_compteur->histo(), m_compteur->durms());
    auto place = [this](TShape* m, long double v) { m->move(pic->pixelX(static_cast<double>(v)), m->y()); };
    const long double moy = s.moyenne;
    place(moyshape, moy);
    const QString sep = m_env.separateur.isEmpty() ? QLocale().decimalPoint() : m_env.separateur;
    Label4->setText(QString::fromStdString(texteActivite(s.becquerels, sep.toStdString())));
    place(shapecart1, moy - s.ecartmoyen);
    place(shapecart2, moy + s.ecartmoyen);
    place(shapecartk1, moy - s.ecarttype);
    place(shapecartk2, moy + s.ecarttype);
    for (TShape* m : {moyshape, shapecart1, shapecart2, shapecartk1, shapecartk2})
        m->show();
}

void TForm1::comclsClick()
{
    m_compteur->effacetout();
    pic->clear();
}

void TForm1::comecartClick()
{
    for (TShape* m : {moyshape, shapecart1, shapecart2, shapecartk1, shapecartk2})
        m->hide();
}

QPrinter& TForm1::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The chart is wide: a portrait page would stretch it 2.5 times in
        // height. The dialog opens on landscape; the user still chooses.
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

void TForm1::comprintClick()
{
    if (!m_env.printdial(printer()))
        return;
    pic->clearTitle();
    pic->addTitleLine(QStringLiteral("Comptage de désintégrations: ") + Label2->text() + QStringLiteral(" de ") +
                      etiqdur->text() + QStringLiteral(" s chacune"));
    const QRect page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    imprimeGraphique(*pic, *m_printer, QRect(0, 0, page.width() - 50, page.height() - 50));
}
