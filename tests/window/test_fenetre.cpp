// The window as laid out: every control's place, text, state and order.
#include "lecon.h"

#include "image.h"

#include <QFontInfo>
#include <QMenuBar>
#include <QStatusBar>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QtTest>

class TestFenetre : public QObject {
    Q_OBJECT

private slots:
    void window();
    void opensCentred();
    void controls_data();
    void controls();
    void tabOrder();
    void stacking();
    void labelsFollowTheirText();
    void labelsDoNotOverlap();
    void scrollBarsTakeArrowKeys();
    void resizingMovesNothing();
    void logoIsTransparentOnItsMargin();
};

void TestFenetre::window()
{
    Lecon l;
    TForm1& f = *l.form;
    QCOMPARE(f.objectName(), QStringLiteral("Form1"));
    QCOMPARE(f.windowTitle(), QStringLiteral("Compteur Geiger-Muller"));
    // The client area keeps its size; the window grows by exactly the menu
    // bar and the status bar around it.
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QCOMPARE(l.get<QWidget>("client")->size(), QSize(757, 531));
    QCOMPARE(l.get<QWidget>("client")->mapTo(&f, QPoint(0, 0)), QPoint(0, f.menuBar()->height()));
    QCOMPARE(f.size(), QSize(757, 531 + f.menuBar()->height() + f.statusBar()->height()));
    const auto flags = f.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QCOMPARE(QFontInfo(f.font()).family(), QStringLiteral("FreeSans"));
    QCOMPARE(QFontInfo(f.font()).pixelSize(), 11);
}

void TestFenetre::opensCentred()
{
    Lecon l;
    l.form->move(0, 0); // whatever the stored position
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    const QRect desk = l.form->screen()->availableGeometry();
    const QRect frame = l.form->frameGeometry();
    QVERIFY2(std::abs(frame.center().x() - desk.center().x()) <= 1 &&
                 std::abs(frame.center().y() - desk.center().y()) <= 1,
             qPrintable(QStringLiteral("frame at %1,%2 on %3x%4")
                            .arg(frame.x()).arg(frame.y()).arg(desk.width()).arg(desk.height())));
}

// Labels: left or right edge, top and height exact; width from the text,
// within a few pixels of the given one, which was measured with a bitmap
// font that FreeSans matches only within a pixel or two.
void TestFenetre::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("text");

    auto row = [](const char* n, const char* k, QRect g, const QString& t) {
        QTest::newRow(n) << QString::fromLatin1(n) << QString::fromLatin1(k) << g << t;
    };
    row("Label1", "TLabel", {112, 472, 71, 13}, QStringLiteral("désintégrations"));
    row("Label2", "TLabel", {104, 454, 7, 16}, QStringLiteral("0"));
    row("etiqdur", "TLabel", {596, 458, 6, 13}, QStringLiteral("2"));
    row("Label3", "TLabel", {619, 458, 108, 13}, QStringLiteral("Durée de comptage (s)"));
    row("Label4", "TLabel", {216, 475, 53, 13}, QStringLiteral("Becquerels"));
    row("etikactiv", "TLabel", {595, 489, 18, 13}, QStringLiteral("200"));
    row("Shape2", "TShape", {312, 456, 9, 33}, {});
    row("Shape3", "TShape", {360, 456, 9, 33}, {});
    row("Label5", "TLabel", {352, 496, 25, 26}, QStringLiteral("Ecart type"));
    row("Label6", "TLabel", {296, 496, 31, 26}, QStringLiteral("Ecart moyen"));
    row("Label7", "TLabel", {627, 489, 70, 13}, QStringLiteral("Coeff d'activité"));
    row("Image1", "TImage", {703, 479, 49, 49}, {});
    row("comone", "QPushButton", {16, 456, 73, 33}, QStringLiteral("Comptage"));
    row("autocheck", "QCheckBox", {24, 496, 65, 17}, QStringLiteral("Auto"));
    row("durcompt", "QScrollBar", {491, 456, 97, 17}, {});
    row("comcalc", "QPushButton", {200, 440, 81, 33}, QStringLiteral("Calcul"));
    row("scrollactiv", "QScrollBar", {491, 487, 97, 17}, {});
    row("comcls", "QPushButton", {396, 453, 81, 23}, QStringLiteral("CLS all"));
    row("comecart", "QPushButton", {396, 485, 82, 22}, QStringLiteral("CLS écarts"));
    row("pic", "TChart", {3, 7, 750, 424}, {});
    row("comprint", "QPushButton", {201, 495, 81, 33}, QStringLiteral("Impression"));
    row("chsound", "QCheckBox", {24, 433, 54, 15}, QStringLiteral("Son"));
    row("shapecart2", "TShape", {14, 410, 3, 20}, {});
    row("shapecart1", "TShape", {21, 410, 3, 20}, {});
    row("shapecartk2", "TShape", {686, 410, 3, 20}, {});
    row("shapecartk1", "TShape", {686, 410, 3, 20}, {});
    row("moyshape", "TShape", {16, 410, 3, 20}, {});
}

void TestFenetre::controls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);

    Lecon l;
    auto* w = l.form->findChild<QWidget*>(name);
    QVERIFY(w);
    QCOMPARE(QString::fromLatin1(w->metaObject()->className()), kind);
    QVERIFY(w->isEnabled());
    const bool marker = name.startsWith(QLatin1String("shape")) || name == QLatin1String("moyshape");
    QCOMPARE(w->parentWidget()->objectName(), marker ? QStringLiteral("pic") : QStringLiteral("client"));
    QCOMPARE(w->isVisibleTo(l.form.get()), !marker);

    if (auto* label = qobject_cast<TLabel*>(w)) {
        QCOMPARE(label->text(), text);
        if (name == QLatin1String("Label1"))
            QCOMPARE(w->geometry().right() + 1, 183);
        else
            QCOMPARE(w->x(), geometry.x());
        QCOMPARE(w->y(), geometry.y());
        QCOMPARE(w->height(), geometry.height());
        QVERIFY2(qAbs(w->width() - geometry.width()) <= 6,
                 qPrintable(QStringLiteral("%1: width %2, designed %3").arg(name).arg(w->width()).arg(geometry.width())));
        return;
    }
    QCOMPARE(w->geometry(), geometry);
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        QCOMPARE(b->text(), text);
        QVERIFY(!b->isCheckable() || !b->isChecked());
    }
    if (auto* s = qobject_cast<QScrollBar*>(w)) {
        const bool duree = name == QLatin1String("durcompt");
        QCOMPARE(s->orientation(), Qt::Horizontal);
        QCOMPARE(s->minimum(), duree ? 1 : 10);
        QCOMPARE(s->maximum(), duree ? 10 : 1000);
        QCOMPARE(s->value(), duree ? 2 : 200);
        QCOMPARE(s->singleStep(), duree ? 1 : 10);
        QCOMPARE(s->pageStep(), duree ? 2 : 100);
    }
    if (auto* s = qobject_cast<TShape*>(w)) {
        static const QHash<QString, QColor> fills{{"shapecart2", QColor(0, 255, 255)},
                                                  {"shapecart1", QColor(0, 255, 255)},
                                                  {"shapecartk2", QColor(0, 128, 0)},
                                                  {"shapecartk1", QColor(0, 128, 0)},
                                                  {"moyshape", QColor(0, 0, 255)}};
        if (marker) {
            QCOMPARE(s->fill(), fills.value(name));
            QVERIFY(!s->outline().isValid());
        } else {
            QVERIFY(!s->fill().isValid());
            QCOMPARE(s->outline(), name == QLatin1String("Shape2") ? QColor(0, 255, 255) : QColor(0, 128, 0));
        }
    }
}

void TestFenetre::tabOrder()
{
    Lecon l;
    const QStringList expected{"comone",  "autocheck", "durcompt", "comcalc", "scrollactiv",
                               "comcls",  "comecart",  "comprint", "chsound"};
    QStringList seen;
    QWidget* w = l.bouton("comone");
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            seen << w->objectName();
        w = w->nextInFocusChain();
    } while (w != l.bouton("comone"));
    QCOMPARE(seen, expected);
    QCOMPARE(l.pic()->focusPolicy(), Qt::NoFocus);
}

void TestFenetre::stacking()
{
    Lecon l;
    QStringList order;
    for (QObject* c : l.get<QWidget>("client")->children())
        if (c->isWidgetType())
            order << c->objectName();
    // The graphic controls lie beneath all the others, each kind in its order.
    QCOMPARE(order, (QStringList{"Label1", "Label2", "etiqdur", "Label3", "Label4", "etikactiv", "Shape2",
                                 "Shape3", "Label5", "Label6", "Label7", "Image1", "comone", "autocheck",
                                 "durcompt", "comcalc", "scrollactiv", "comcls", "comecart", "pic", "comprint",
                                 "chsound"}));
    QStringList markers;
    for (QObject* c : l.pic()->children())
        markers << c->objectName();
    QCOMPARE(markers, (QStringList{"shapecart2", "shapecart1", "shapecartk2", "shapecartk1", "moyshape"}));
}

void TestFenetre::labelsFollowTheirText()
{
    Lecon l;
    auto* label1 = l.get<TLabel>("Label1");
    auto* label4 = l.get<TLabel>("Label4");
    const int narrow = label1->width();
    label1->display(QStringLiteral("123 Désintégrations"));
    QVERIFY(label1->width() > narrow);
    QCOMPARE(label1->geometry().right() + 1, 183);
    label4->display(QStringLiteral("1234,6 Bq"));
    QCOMPARE(label4->x(), 216);
    // Qt's own text layout fits the new text, which stays clear of the
    // legend to its right.
    QVERIFY(label4->sizeHint().width() <= label4->width());
    QVERIFY(label4->geometry().right() < l.get<QWidget>("Shape2")->x());
    auto* label5 = l.get<TLabel>("Label5");
    QCOMPARE(label5->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    QCOMPARE(label5->text(), QStringLiteral("Ecart type"));
}

void TestFenetre::labelsDoNotOverlap()
{
    Lecon l;
    const auto widgets = l.get<QWidget>("client")->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (auto* label : l.form->findChildren<TLabel*>()) {
        // Qt's layout of the text, wrapped at the label's width where it
        // wraps, fits the label: nothing is cut off.
        if (label->wordWrap())
            QVERIFY2(label->heightForWidth(label->width()) <= label->height() + 2, qPrintable(label->text()));
        else // the bounding box may add a pixel of the last glyph's bearing
            QVERIFY2(label->sizeHint().width() <= label->width() + 1, qPrintable(label->text()));
        for (auto* other : widgets)
            if (other != label && other->isVisibleTo(l.form.get()))
                QVERIFY2(!label->geometry().intersects(other->geometry()),
                         qPrintable(label->objectName() + QStringLiteral(" overlaps ") + other->objectName()));
    }
}

void TestFenetre::scrollBarsTakeArrowKeys()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    auto* bar = l.barre("durcompt");
    QVERIFY(bar->focusPolicy() & Qt::TabFocus);
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    QCOMPARE(bar->value(), 3);
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(bar, Qt::Key_Left);
    QCOMPARE(bar->value(), 1);
    QCOMPARE(l.texte("etiqdur"), QStringLiteral("1"));
    QCOMPARE(l.compteur().durms(), 1000);

    // A page size of 0: the thumb stays square whatever the large step, and
    // a click in the track still moves by the large step.
    for (const char* name : {"durcompt", "scrollactiv"}) {
        auto* b = l.barre(name);
        QStyleOptionSlider opt;
        opt.initFrom(b);
        opt.orientation = b->orientation();
        opt.minimum = b->minimum();
        opt.maximum = b->maximum();
        opt.sliderPosition = opt.sliderValue = b->value();
        opt.pageStep = b->pageStep();
        opt.singleStep = b->singleStep();
        const QRect thumb = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarSlider, b);
        const QRect groove = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarGroove, b);
        QVERIFY2(thumb.width() <= groove.height(), qPrintable(QStringLiteral("%1: thumb %2").arg(name).arg(thumb.width())));
        const int before = b->value();
        const QRect add = b->style()->subControlRect(QStyle::CC_ScrollBar, &opt, QStyle::SC_ScrollBarAddPage, b);
        QTest::mouseClick(b, Qt::LeftButton, {}, add.center());
        QCOMPARE(b->value(), std::min(b->maximum(), before + b->pageStep()));
    }
}

void TestFenetre::resizingMovesNothing()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    QHash<QString, QRect> before;
    const auto controls = l.get<QWidget>("client")->findChildren<QWidget*>();
    for (auto* w : controls)
        before.insert(w->objectName(), w->geometry());
    l.form->resize(500, 300);
    QApplication::processEvents();
    l.form->resize(1000, 800);
    QApplication::processEvents();
    for (auto* w : controls)
        QCOMPARE(w->geometry(), before.value(w->objectName()));
}

void TestFenetre::logoIsTransparentOnItsMargin()
{
    Lecon l;
    auto* image = l.get<TImage>("Image1");
    QCOMPARE(image->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(image->canvas().size(), QSize(49, 49));
    const QImage& c = image->canvas();
    QCOMPARE(QColor(c.pixel(47, 10)), QColor(Qt::white)); // right margin
    QCOMPARE(QColor(c.pixel(10, 46)), QColor(Qt::white)); // bottom margin
    QCOMPARE(QColor(c.pixel(1, 1)), QColor(212, 208, 200));

    // Painted on a red window, the margin shows the window through.
    QWidget host;
    QPalette pal;
    pal.setColor(QPalette::Window, Qt::red);
    host.setPalette(pal);
    host.setAutoFillBackground(true);
    host.resize(49, 49);
    image->setParent(&host);
    image->move(0, 0);
    const QImage shot = host.grab().toImage();
    QCOMPARE(QColor(shot.pixel(47, 10)), QColor(Qt::red));
    QCOMPARE(QColor(shot.pixel(1, 1)), QColor(212, 208, 200));
}

QTEST_MAIN(TestFenetre)
#include "test_fenetre.moc"
