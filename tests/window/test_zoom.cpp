// Projector zoom: the whole layout, fonts and chart at 100 % to 300 %, from
// the keyboard; full screen; the zoom kept for the next start.
#include "chart.h"
#include "environnementreel.h"
#include "laboratoire.h"
#include "lecon.h"
#include "marquefocus.h"
#include "police.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFontInfo>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionSlider>
#include <QStyleOptionButton>
#include <QScrollBar>
#include <QCheckBox>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QHeaderView>
#include <QWindow>
#include <QTemporaryDir>
#include <QFile>
#include <QtTest>

class TestZoom : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void stepsFromTheKeyboardScaleEveryControl();
    void markersFollowTheZoom();
    void chartIsRedrawnNotStretched();
    void fullScreenFitsTheScreen();
    void zoomIsKeptForTheNextStart();
    void restartWithAKeptZoomOpensAtItsSize_data();
    void restartWithAKeptZoomOpensAtItsSize();
    void otherWindowsFollowTheZoom();
    void stepsStayOnTheScreen();
    void maximisedFitsTheLayoutThenComesBack();
    void focusMarkIsSeenAndScaled();
    void indicatorsAndArrowsGrow();
    void countLabelKeepsClearOfTheButton();
    void statusBarFollowsTheZoom();
    void undoAfterAZoomPutsTheMarkersBack();
    void everyWindowFitsTheScreen();
    void tooSmallScreenOpensMaximised();
};

namespace {
using Places = QHash<QString, QRect>;

Places places(const Lecon& l)
{
    Places p;
    for (QWidget* w : l.get<QWidget>("client")->findChildren<QWidget*>())
        p.insert(w->objectName(), w->geometry());
    return p;
}

QRect fois(const QRect& r, double z)
{
    return QRect(qRound(r.x() * z), qRound(r.y() * z), qRound(r.width() * z), qRound(r.height() * z));
}

struct Zoomee {
    Lecon l;
    QWindow* w = nullptr;
    Zoomee()
    {
        l.form->show();
        if (QTest::qWaitForWindowActive(l.form.get()))
            w = l.form->windowHandle();
    }
    void touche(const char* k) { QTest::keySequence(w, QKeySequence(QLatin1String(k))); }
};
} // namespace

void TestZoom::stepsFromTheKeyboardScaleEveryControl()
{
    Zoomee z;
    QVERIFY(z.w);
    const Places avant = places(z.l);
    const double pas[] = {1.25, 1.5, 1.75, 2, 2.5, 3, 3};
    for (double attendu : pas) {
        z.touche("Ctrl++");
        QCOMPARE(z.l.form->zoom(), attendu);
        const Places apres = places(z.l);
        for (auto it = avant.cbegin(); it != avant.cend(); ++it) {
            const QRect a = apres.value(it.key());
            if (qobject_cast<TLabel*>(z.l.get<QWidget>(qPrintable(it.key())))) {
                // Labels: their edge and line height to scale, their width
                // from the larger text.
                const QRect d = fois(it.value(), attendu);
                QVERIFY2(std::abs(a.y() - d.y()) <= 1 && std::abs(a.height() - d.height()) <= 2,
                         qPrintable(it.key()));
                continue;
            }
            QCOMPARE(a, fois(it.value(), attendu));
        }
        QCOMPARE(QFontInfo(z.l.bouton("comone")->font()).pixelSize(), qRound(11 * attendu));
        QCOMPARE(z.l.get<QWidget>("client")->size(), QSize(qRound(757 * attendu), qRound(531 * attendu)));
    }
    QCOMPARE(z.l.zooms.last(), 3.0);
    z.touche("Ctrl+-");
    QCOMPARE(z.l.form->zoom(), 2.5);
    z.touche("Ctrl+0");
    QCOMPARE(z.l.form->zoom(), 1.0);
    QCOMPARE(places(z.l), avant);
    z.touche("Ctrl+-");
    QCOMPARE(z.l.form->zoom(), 1.0);
    // Still usable: a count by keyboard and mouse at 200 %.
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    QCOMPARE(z.l.form->zoom(), 2.0);
    QTest::mouseClick(z.l.bouton("comone"), Qt::LeftButton);
    QCOMPARE(z.l.texte("Label2"), QStringLiteral("1 mesures"));
}

void TestZoom::markersFollowTheZoom()
{
    Zoomee z;
    QTest::mouseClick(z.l.bouton("comone"), Qt::LeftButton);
    z.l.finirComptage();
    QTest::mouseClick(z.l.bouton("comcalc"), Qt::LeftButton);
    const int x = z.l.marqueur("moyshape")->x();
    QCOMPARE(x, z.l.pic()->pixelX(z.l.compteur().nbdesint()));
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    QCOMPARE(z.l.marqueur("moyshape")->x(), 2 * x);
    QCOMPARE(z.l.marqueur("moyshape")->y(), 820);
    QTest::mouseClick(z.l.bouton("comcalc"), Qt::LeftButton); // placed while zoomed
    QCOMPARE(z.l.marqueur("moyshape")->x(), 2 * x);
    z.touche("Ctrl+0");
    QCOMPARE(z.l.marqueur("moyshape")->x(), x);
}

void TestZoom::chartIsRedrawnNotStretched()
{
    Zoomee z;
    for (int k = 0; k < 5; ++k) {
        QTest::mouseClick(z.l.bouton("comone"), Qt::LeftButton);
        z.l.finirComptage();
    }
    const QImage petit = z.l.pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    z.touche("Ctrl++");
    const QImage grand = z.l.pic()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grand.size(), petit.size() * 2);
    // A stretched picture would repeat each pixel of the small one; the
    // chart re-draws its text and lines at the larger size instead.
    QVERIFY(grand != petit.scaled(grand.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    // The title's blue is there, at twice the place.
    bool bleu = false;
    for (int x = 0; x < grand.width() && !bleu; ++x)
        for (int y = 10; y < 50 && !bleu; ++y)
            bleu = QColor(grand.pixel(x, y)) == QColor(Qt::blue);
    QVERIFY(bleu);
}

void TestZoom::fullScreenFitsTheScreen()
{
    Zoomee z;
    z.touche("Ctrl++");
    z.touche("F11");
    QVERIFY(z.l.form->isFullScreen());
    const QRect ecran = z.l.form->screen()->geometry();
    const QSize client = z.l.get<QWidget>("client")->size();
    // The largest zoom that fits: the layout's far corner (the logo) stays
    // inside the client area, which the layout fills in one direction.
    const double zoom = z.l.form->zoom();
    const QRect logo = z.l.get<QWidget>("Image1")->geometry();
    QVERIFY2(logo.right() < client.width() && logo.bottom() < client.height(),
             qPrintable(QStringLiteral("logo %1,%2 in %3x%4").arg(logo.right()).arg(logo.bottom())
                            .arg(client.width()).arg(client.height())));
    QVERIFY2(qRound(TForm1::kLargeur * zoom) >= client.width() - 2 ||
                 qRound(TForm1::kHauteur * zoom) >= client.height() - 2,
             qPrintable(QStringLiteral("zoom %1 in %2x%3").arg(zoom).arg(client.width()).arg(client.height())));
    QVERIFY2(client.width() <= ecran.width() &&
                 client.height() + z.l.form->menuBar()->height() + z.l.form->statusBar()->height() <=
                     ecran.height() + 2,
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(client.width()).arg(client.height()).arg(ecran.width()).arg(ecran.height())));
    z.touche("F11");
    QVERIFY(!z.l.form->isFullScreen());
    QCOMPARE(z.l.form->zoom(), 1.25);
}

void TestZoom::zoomIsKeptForTheNextStart()
{
    {
        QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite"))
            .setValue(QStringLiteral("zoom"), 2.0);
        TForm1 form(environnementReel());
        QCOMPARE(form.zoom(), 2.0);
        QCOMPARE(QFontInfo(form.font()).pixelSize(), 22);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keySequence(form.windowHandle(), QKeySequence(QStringLiteral("Ctrl+-")));
    }
    TForm1 form(environnementReel());
    QCOMPARE(form.zoom(), 1.75);
    QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite")).remove(QStringLiteral("zoom"));
    TForm1 neuve(environnementReel());
    QCOMPARE(neuve.zoom(), 1.0);
}

void TestZoom::restartWithAKeptZoomOpensAtItsSize_data()
{
    QTest::addColumn<double>("zoom");
    for (double z : {1.0, 1.25, 1.5, 2.0, 3.0})
        QTest::newRow(qPrintable(QString::number(z))) << z;
}

// Opened at a kept zoom, the client area is the layout's times the zoom and
// the window only that and its bars: not grown from a client area that had
// no size yet.
void TestZoom::restartWithAKeptZoomOpensAtItsSize()
{
    QFETCH(double, zoom);
    QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite")).setValue(QStringLiteral("zoom"), zoom);
    TForm1 form(environnementReel());
    QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite")).remove(QStringLiteral("zoom"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QSize client(qRound(TForm1::kLargeur * zoom), qRound(TForm1::kHauteur * zoom));
    QTRY_COMPARE(form.centralWidget()->size(), client);
    QCOMPARE(form.size(), QSize(client.width(), client.height() + form.menuBar()->height() + form.statusBar()->height()));
}

// At the board the statistics panel, the guide, the menus and the dialogs
// are read from the back of the room too: their font follows the zoom.
void TestZoom::otherWindowsFollowTheZoom()
{
    const int base = QFontInfo(QApplication::font()).pixelSize();
    {
        Zoomee z;
        QVERIFY(z.w);
        z.touche("F3");
        auto* panneau = z.l.form->findChild<QDialog*>(QStringLiteral("statistiques"));
        QVERIFY(panneau);
        QCOMPARE(QFontInfo(panneau->font()).pixelSize(), base);
        z.l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
        z.touche("Ctrl++");
        z.touche("Ctrl++"); // 150 %
        QCOMPARE(z.l.form->zoom(), 1.5);
        QVERIFY2(std::abs(QFontInfo(panneau->font()).pixelSize() - 1.5 * base) <= 1,
                 qPrintable(QString::number(QFontInfo(panneau->font()).pixelSize())));
        z.touche("F1");
        QWidget* guide = nullptr;
        QTRY_VERIFY((guide = QApplication::activeWindow()) && guide != z.l.form.get());
        QVERIFY(std::abs(QFontInfo(guide->font()).pixelSize() - 1.5 * base) <= 1);
        z.l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
        z.touche("Ctrl+0");
        QCOMPARE(QFontInfo(panneau->font()).pixelSize(), base);
    }
    // The window gone, the application's font is its own again.
    QCOMPARE(QFontInfo(QApplication::font()).pixelSize(), base);
}

// On a 1024 x 768 projector no zoom step puts a control off the screen's
// available area: a step that would not fit is not offered (its menu entry
// greyed out), its keys say so in the status bar, and a zoom kept on a
// larger screen opens at the largest that fits. Run on such a screen (CTest's
// test_zoom_projecteur); elsewhere it says why not.
void TestZoom::stepsStayOnTheScreen()
{
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1024, 768))
        QSKIP("needs a 1024 x 768 screen (test_zoom_projecteur gives it one)");
    const auto surEcran = [&dispo](const Lecon& l) {
        for (QWidget* w : l.get<QWidget>("client")->findChildren<QWidget*>()) {
            if (!w->isVisible())
                continue;
            const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
            if (!dispo.contains(r))
                return w->objectName();
        }
        return QString();
    };
    {
        Zoomee z;
        QVERIFY(z.w);
        for (int k = 0; k < 6; ++k) {
            z.touche("Ctrl++");
            QCOMPARE(surEcran(z.l), QString());
        }
        QCOMPARE(z.l.form->zoom(), 1.25); // 1.5 would be 1136 wide
        QVERIFY(!z.l.get<QAction>("actionAgrandir")->isEnabled());
        QCOMPARE(z.l.form->statusBar()->currentMessage(),
                 QStringLiteral("Agrandir à 150 % : la fenêtre ne tiendrait plus sur l'écran"));
        z.touche("Ctrl+-");
        QVERIFY(z.l.get<QAction>("actionAgrandir")->isEnabled());
    }
    // Kept at 300 % on the classroom's large screen: opens at 125 % here.
    QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite")).setValue(QStringLiteral("zoom"), 3.0);
    TForm1 form(environnementReel());
    QSettings(QStringLiteral("radioactivite"), QStringLiteral("radioactivite")).remove(QStringLiteral("zoom"));
    QCOMPARE(form.zoom(), 1.25);
}

// The maximise button some window managers draw: the layout zoomed to fill
// the window, as full screen does, and the zoom chosen back after.
void TestZoom::maximisedFitsTheLayoutThenComesBack()
{
    Zoomee z;
    QVERIFY(z.w);
    z.touche("Ctrl++");
    QCOMPARE(z.l.form->zoom(), 1.25);
    z.l.form->showMaximized();
    QTRY_VERIFY(z.l.form->isMaximized());
    QTRY_VERIFY(z.l.form->zoom() > 1.25);
    const QSize fenetre = z.l.form->size();
    const QSize client = z.l.get<QWidget>("client")->size();
    QVERIFY2(client.width() <= fenetre.width() && client.height() <= fenetre.height(),
             qPrintable(QStringLiteral("%1x%2 in %3x%4").arg(client.width()).arg(client.height())
                            .arg(fenetre.width()).arg(fenetre.height())));
    // It fills the window one way or the other: within a pixel of its
    // width, or of its height less the bars.
    const int barres = z.l.form->menuBar()->height() + z.l.form->statusBar()->height();
    QVERIFY(fenetre.width() - client.width() <= 2 || fenetre.height() - barres - client.height() <= 2);
    // F11 and back: the window is maximised again, as the teacher had it.
    const double maximise = z.l.form->zoom();
    z.touche("F11");
    QTRY_VERIFY(z.l.form->isFullScreen());
    z.touche("F11");
    QTRY_VERIFY(!z.l.form->isFullScreen());
    QTRY_VERIFY(z.l.form->isMaximized());
    QTRY_COMPARE(z.l.form->zoom(), maximise);
    z.l.form->showNormal();
    QTRY_COMPARE(z.l.form->zoom(), 1.25);
    QTRY_COMPARE(z.l.get<QWidget>("client")->size(), QSize(qRound(757 * 1.25), qRound(531 * 1.25)));
    QCOMPARE(z.l.zooms.last(), 1.25); // maximising chose nothing to keep
}

// After Alt+letter and Escape the focus mark is drawn around the control
// that has the focus, in the selection colour, twice as thick at 200 %.
void TestZoom::focusMarkIsSeenAndScaled()
{
    Zoomee z;
    QVERIFY(z.w);
    QPushButton* comone = z.l.bouton("comone");
    comone->setFocus(Qt::TabFocusReason);
    for (double zoom : {1.0, 2.0}) {
        if (zoom == 2.0) {
            z.l.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
            z.touche("Ctrl++");
            z.touche("Ctrl++");
            z.touche("Ctrl++");
            z.touche("Ctrl++");
            QCOMPARE(z.l.form->zoom(), 2.0);
        }
        QTest::keyClick(z.l.form.get(), Qt::Key_F, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // The menu bar keeps the keys until a second Escape.
        QTest::keyClick(z.l.form->focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(z.l.form->focusWidget(), comone);
        QCoreApplication::processEvents();
        const QImage img = z.l.form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QColor marque = z.l.form->palette().color(QPalette::Highlight);
        // Across the ring on the button's left side, at its middle: as many
        // pixels of the mark as its thickness.
        const QRect b(comone->mapTo(z.l.form.get(), QPoint(0, 0)), comone->size());
        const int y = b.center().y();
        int vus = 0;
        for (int x = b.left() - 12; x < b.left(); ++x)
            vus += img.rect().contains(x, y) && QColor(img.pixel(x, y)) == marque;
        QVERIFY2(vus >= qRound(2 * zoom), qPrintable(QStringLiteral("%1 px of the mark at %2 %").arg(vus).arg(zoom * 100)));
    }
    // During a count the window holds the focus for "Comptage", greyed
    // out: the ring stays around it, and comes with the focus after.
    auto* marque = z.l.form->findChild<TMarqueFocus*>(QStringLiteral("marqueFocus"));
    QVERIFY(marque);
    z.l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
    QTest::keyClick(comone, Qt::Key_Space);
    QVERIFY(!comone->isEnabled());
    QVERIFY(z.l.form->focusWidget() != comone);
    QVERIFY(marque->isVisible());
    QCOMPARE(marque->cible(), comone);
    z.l.finirComptage();
    QCOMPARE(z.l.form->focusWidget(), comone);
    QCOMPARE(marque->cible(), comone);
}

// The check boxes' indicators and the bars' arrows grow with the layout.
void TestZoom::indicatorsAndArrowsGrow()
{
    Zoomee z;
    QVERIFY(z.w);
    const auto mesures = [&z] {
        QCheckBox* c = z.l.coche("autocheck");
        QScrollBar* b = z.l.barre("durcompt");
        QStyleOptionButton o;
        o.initFrom(c);
        QStyleOptionSlider s;
        s.initFrom(b);
        s.orientation = Qt::Horizontal;
        s.minimum = b->minimum();
        s.maximum = b->maximum();
        return std::pair{c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c).width(),
                         b->style()->subControlRect(QStyle::CC_ScrollBar, &s, QStyle::SC_ScrollBarAddLine, b).width()};
    };
    const auto [indicateur, fleche] = mesures();
    for (int k = 0; k < 4; ++k)
        z.touche("Ctrl++");
    QCOMPARE(z.l.form->zoom(), 2.0);
    const auto [indicateur2, fleche2] = mesures();
    QVERIFY2(indicateur2 >= 2 * indicateur - 1, qPrintable(QStringLiteral("%1 then %2").arg(indicateur).arg(indicateur2)));
    QVERIFY2(fleche2 >= 2 * fleche - 2, qPrintable(QStringLiteral("%1 then %2").arg(fleche).arg(fleche2)));
}

// "916 Désintégrations", anchored on its right, would run into "Comptage"
// at the board: zoomed, its text is narrowed to keep clear; at 100 % it
// keeps its place and is narrowed only as far as not to run under the
// button nor under the focus ring around it (a digit hidden there would be
// a wrong figure: under X, "487 Désintégrations" lost half its 4).
void TestZoom::countLabelKeepsClearOfTheButton()
{
    Zoomee z;
    QVERIFY(z.w);
    auto* label = z.l.get<TLabel>("Label1");
    QPushButton* comone = z.l.bouton("comone");
    comone->setFocus();
    auto* anneau = z.l.form->findChild<TMarqueFocus*>();
    QVERIFY(anneau);
    label->display(QStringLiteral("916 Désintégrations"));
    const QRect avant = label->geometry();
    QTRY_VERIFY(anneau->isVisible());
    // In the window's coordinates: the ring lies over the client area.
    const auto dans = [&](QWidget* w) { return QRect(w->mapTo(z.l.form.get(), QPoint(0, 0)), w->size()); };
    const auto clair = [&] { return dans(label).left() > dans(anneau).right() && dans(anneau).contains(dans(comone)); };
    QVERIFY2(clair(), qPrintable(QStringLiteral("label from %1, ring to %2").arg(dans(label).left()).arg(dans(anneau).right())));
    QVERIFY(label->serrage() >= 0.9);
    QCOMPARE(avant.right(), 182); // its place: anchored at 183
    for (int k = 0; k < 6; ++k) {
        z.touche("Ctrl++");
        QVERIFY2(clair(), qPrintable(QStringLiteral("at %1 %: label from %2, ring to %3")
                                         .arg(z.l.form->zoom() * 100).arg(dans(label).left()).arg(dans(anneau).right())));
        QCOMPARE(label->text(), QStringLiteral("916 Désintégrations"));
    }
    z.touche("Ctrl+0");
    QCOMPARE(label->geometry(), avant);
    // The number of counts, left of "Calcul", stays clear of it and of its ring.
    auto* mesures = z.l.get<TLabel>("Label2");
    QPushButton* comcalc = z.l.bouton("comcalc");
    mesures->display(QStringLiteral("100000 mesures"));
    for (int k = 0; k < 7; ++k) {
        QVERIFY2(dans(mesures).right() < dans(comcalc).left() - TMarqueFocus::debord(z.l.form->zoom()),
                 qPrintable(QStringLiteral("at %1 %: label to %2, Calcul from %3").arg(z.l.form->zoom() * 100)
                                .arg(dans(mesures).right()).arg(dans(comcalc).left())));
        QVERIFY(mesures->serrage() >= 0.8);
        z.touche("Ctrl++");
    }
}

// The status bar's texts grow with the rest, the right-hand ones too, and
// each is shown whole.
void TestZoom::statusBarFollowsTheZoom()
{
    Zoomee z;
    QVERIFY(z.w);
    QStatusBar* barre = z.l.form->statusBar();
    z.l.form->findChild<QLabel*>(QStringLiteral("sonMuet"))->show();
    for (int k = 0; k < 3; ++k) {
        const int voulue = qRound(11 * z.l.form->zoom());
        for (const char* nom : {"etat", "nombreComptages", "sourceEtat", "sonMuet"}) {
            auto* l = barre->findChild<QLabel*>(QLatin1String(nom));
            QVERIFY2(l, nom);
            QVERIFY2(QFontInfo(l->font()).pixelSize() == voulue,
                     qPrintable(QStringLiteral("%1 at %2: %3 px").arg(QLatin1String(nom)).arg(z.l.form->zoom())
                                    .arg(QFontInfo(l->font()).pixelSize())));
            QTRY_VERIFY2(l->width() >= l->fontMetrics().horizontalAdvance(l->text()),
                         qPrintable(QStringLiteral("%1 at %2: %3 < %4").arg(QLatin1String(nom)).arg(z.l.form->zoom())
                                        .arg(l->width()).arg(l->fontMetrics().horizontalAdvance(l->text()))));
        }
        z.touche("Ctrl++");
    }
}

// Ouvrir hides the last "Calcul"'s markers; Ctrl+Z after a zoom gives them
// back where the zoom puts them, not where they stood before it.
void TestZoom::undoAfterAZoomPutsTheMarkersBack()
{
    Zoomee z;
    QVERIFY(z.w);
    for (int k = 0; k < 4; ++k) {
        QTest::mouseClick(z.l.bouton("comone"), Qt::LeftButton);
        z.l.finirComptage();
    }
    QTest::mouseClick(z.l.bouton("comcalc"), Qt::LeftButton);
    const char* noms[] = {"moyshape", "shapecart1", "shapecart2", "shapecartk1", "shapecartk2"};
    QList<QRect> avant;
    for (const char* n : noms)
        avant << z.l.get<QWidget>(n)->geometry();
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("un.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("num\xc3\xa9ro;d\xc3\xa9sint\xc3\xa9grations;dur\xc3\xa9" "e (s);coefficient (ms);source\r\n1;40;2;200;gauss\r\n");
    f.close();
    z.l.fichiersOuverts = {f.fileName()};
    z.touche("Ctrl+O");
    QCOMPARE(z.l.compteur().mesures().size(), std::size_t{1});
    z.touche("Ctrl++");
    QCOMPARE(z.l.form->zoom(), 1.25);
    z.touche("Ctrl+Z");
    QCOMPARE(z.l.compteur().mesures().size(), std::size_t{4});
    for (int k = 0; k < 5; ++k) {
        const QWidget* m = z.l.get<QWidget>(noms[k]);
        QVERIFY2(m->isVisible(), noms[k]);
        QCOMPARE(m->geometry(), fois(avant[k], 1.25));
    }
}

QTEST_MAIN(TestZoom)
#include "test_zoom.moc"

// Every window fits the screen it opens on at every zoom the main window
// offers, wholly, and the laboratory's plot takes most of its area (run on
// a 1024 x 768 projector, and on 1920 x 1200 at a scale of 2).
void TestZoom::everyWindowFitsTheScreen()
{
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    if (dispo.width() > 1100)
        QSKIP("needs a screen narrower than 1100 logical pixels (the laboratory's own width)");
    Zoomee z;
    QVERIFY(z.w);
    // A lesson's histogram, which the statistics panel must leave in view.
    z.l.nombreRapides = 80;
    z.l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!z.l.form->rapidesEnCours(), 30000);
    QCOMPARE(z.l.form->compteur().nbmesures(), 80);
    QList<double> zooms;
    for (int k = 0; k < 7; ++k) {
        zooms << z.l.form->zoom();
        // Each window, opened at this zoom.
        for (const char* touche : {"F3", "F4", "F1"}) {
            z.l.form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
            z.touche(touche);
            QDialog* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t != z.l.form.get() && t->isVisible() && qobject_cast<QDialog*>(t))
                    d = qobject_cast<QDialog*>(t);
            QVERIFY2(d, touche);
            if (qstrcmp(touche, "F3") == 0) {
                // The panel hides at most a quarter of the bars, so the class
                // sees the bars and the figures together.
                const TChart* pic = z.l.pic();
                long long tout = 0, cache = 0;
                for (const QRect& b : pic->rectanglesBarres()) {
                    const QRect g(pic->mapToGlobal(b.topLeft()), b.size());
                    tout += 1LL * g.width() * g.height();
                    const QRect c = g.intersected(d->frameGeometry());
                    cache += c.isEmpty() ? 0 : 1LL * c.width() * c.height();
                }
                QVERIFY(tout > 0);
                QVERIFY2(4 * cache <= tout, qPrintable(QStringLiteral("at %1: %2 of %3 px hidden")
                                                           .arg(z.l.form->zoom()).arg(cache).arg(tout)));
            }
            if (qstrcmp(touche, "F1") == 0) {
                // The guide opens at a size to read, the screen allowing.
                const QSize voulue = (QSizeF(640, 560) * z.l.form->zoom()).toSize().boundedTo(dispo.size() * 0.9);
                QVERIFY2(d->width() >= voulue.width() && d->height() >= voulue.height(),
                         qPrintable(QStringLiteral("guide %1x%2 at %3").arg(d->width()).arg(d->height()).arg(z.l.form->zoom())));
            }
            QVERIFY2(dispo.contains(d->frameGeometry()), qPrintable(QStringLiteral("%1 at %2: %3,%4 %5x%6")
                                                                      .arg(QLatin1String(touche)).arg(z.l.form->zoom())
                                                                      .arg(d->frameGeometry().x()).arg(d->frameGeometry().y())
                                                                      .arg(d->frameGeometry().width()).arg(d->frameGeometry().height())));
            d->close();
        }
        z.l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
        QTest::keyClick(z.l.form.get(), Qt::Key_O, Qt::AltModifier);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D); // Décroissance radioactive…
        auto* labo = z.l.form->findChild<TLaboratoire*>(QStringLiteral("laboratoire"));
        QVERIFY(labo);
        QTRY_VERIFY(labo->isVisible());
        const QRect cadre = labo->frameGeometry();
        QVERIFY2(dispo.contains(cadre), qPrintable(QStringLiteral("laboratory at %1: %2,%3 %4x%5 on %6x%7")
                                                        .arg(z.l.form->zoom()).arg(cadre.x()).arg(cadre.y())
                                                        .arg(cadre.width()).arg(cadre.height())
                                                        .arg(dispo.width()).arg(dispo.height())));
        // Ctrl+L… no: the log scale and the nuclei left, the plot still the largest part.
        for (const char* c : {"log", "noyaux"})
            labo->findChild<QCheckBox*>(QLatin1String(c))->setChecked(true);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget* trace = labo->findChild<QWidget*>(QStringLiteral("traceDecroissance"));
        QVERIFY2(trace->width() >= labo->width() / 2 && trace->height() >= labo->height() / 4,
                 qPrintable(QStringLiteral("plot %1x%2 in %3x%4").arg(trace->width()).arg(trace->height())
                                .arg(labo->width()).arg(labo->height())));
        for (const char* c : {"log", "noyaux"})
            labo->findChild<QCheckBox*>(QLatin1String(c))->setChecked(false);
        // The table's titles whole.
        auto* tableau = labo->findChild<QTableWidget*>(QStringLiteral("tableauSerie"));
        for (int c = 0; c < tableau->columnCount(); ++c) {
            const QString titre = tableau->horizontalHeaderItem(c)->text();
            const int voulue = tableau->horizontalHeader()->fontMetrics().horizontalAdvance(titre);
            QVERIFY2(tableau->horizontalHeader()->sectionSize(c) >= voulue,
                     qPrintable(QStringLiteral("%1 at %2: %3 < %4").arg(titre).arg(z.l.form->zoom())
                                    .arg(tableau->horizontalHeader()->sectionSize(c)).arg(voulue)));
        }
        // The outputs in view without scrolling.
        for (const char* b : {"enregistrerSerie", "copierSerie", "imprimerSerie", "fermerLaboratoire"}) {
            const QWidget* w = labo->findChild<QWidget*>(QLatin1String(b));
            const QRect r(w->mapTo(labo, QPoint(0, 0)), w->size());
            QVERIFY2(w->isVisible() && labo->rect().contains(r), b);
            const QWidget* colonne = labo->findChild<QWidget*>(QStringLiteral("colonneReglages"));
            QVERIFY2(!colonne->isAncestorOf(w), b);
        }
        labo->close();
        if (!z.l.get<QAction>("actionAgrandir")->isEnabled())
            break;
        z.l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(z.l.form.get()));
        z.touche("Ctrl++");
    }
    // The projector offers 125 %, where the laboratory once opened too wide.
    if (QGuiApplication::primaryScreen()->geometry().width() == 1024)
        QVERIFY(zooms.contains(1.25));
}

// On a screen smaller than the layout at 100 % (1280 x 1024 at a scale of
// 2), the window keeps its controls' places, takes the screen, and says why.
void TestZoom::tooSmallScreenOpensMaximised()
{
    const QRect dispo = QGuiApplication::primaryScreen()->availableGeometry();
    if (dispo.height() >= TForm1::kHauteur + 60)
        QSKIP("needs a screen smaller than the window's layout");
    Zoomee z;
    QVERIFY(z.w);
    QTRY_VERIFY(z.l.form->isMaximized());
    QCOMPARE(z.l.form->zoom(), 1.0);
    QCOMPARE(z.l.get<QWidget>("comone")->size(), QSize(73, 33)); // not shrunk
    QVERIFY2(z.l.form->statusBar()->currentMessage().contains(QStringLiteral("trop petit")),
             qPrintable(z.l.form->statusBar()->currentMessage()));
}
