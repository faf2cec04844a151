// A whole lesson from the keyboard alone, with real key events delivered to
// the window as the system would: counts, "Auto", both settings, "Calcul",
// "CLS écarts", "CLS all" and "Impression" cancelled.
#include "lecon.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QWindow>
#include <QtTest>

class TestClavier : public QObject {
    Q_OBJECT

private slots:
    void focusIsShownOnEveryControl();
    void lessonFromTheKeyboard();
    void escapeLeavesTheMenus();
};

namespace {
QImage rendu(QWidget* w)
{
    return w->grab().toImage();
}

QWidget* focus()
{
    return QApplication::focusWidget();
}
} // namespace

void TestClavier::focusIsShownOnEveryControl()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QWindow* w = l.form->windowHandle();
    auto* comone = l.bouton("comone");
    QCOMPARE(focus(), comone);
    // At start-up "Comptage" already wears its focus ring: it looks
    // different from the same button once the focus has moved on.
    const QImage avecFocus = rendu(comone);

    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.coche("autocheck"));
    QVERIFY(rendu(comone) != avecFocus);

    for (const char* nom : {"durcompt", "scrollactiv"}) {
        QScrollBar* bar = l.barre(nom);
        const QImage sans = rendu(bar);
        while (focus() != bar)
            QTest::keyClick(w, Qt::Key_Tab);
        QVERIFY2(rendu(bar) != sans, nom);
    }
}

// A menu opened by its Alt letter, left for the next with the arrow and
// closed with Escape gives the focus back to the control that had it.
void TestClavier::escapeLeavesTheMenus()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QWindow* w = l.form->windowHandle();
    while (focus() != l.bouton("comcalc"))
        QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(l.form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right); // on to Édition
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // The window's focus (offscreen, the closed menu stays the active
    // window: the window's own focus widget is what will get the keys).
    QTRY_COMPARE(l.form->focusWidget(), l.bouton("comcalc"));
    QVERIFY(!l.form->menuBar()->activeAction());
    QVERIFY(!l.form->menuBar()->hasFocus());
}

void TestClavier::lessonFromTheKeyboard()
{
    int dialogues = 0;
    Lecon l([&](QPrinter&) {
        ++dialogues;
        return false;
    });
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QWindow* w = l.form->windowHandle();
    auto* comone = l.bouton("comone");
    auto* autocheck = l.coche("autocheck");
    QCOMPARE(focus(), comone);

    // Space, Return and keypad Enter each make one count; after each the
    // focus is back on "Comptage", never on "Auto".
    const QList<std::pair<Qt::Key, Qt::KeyboardModifiers>> touches{
        {Qt::Key_Space, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_Space, Qt::NoModifier}};
    int mesures = 0;
    for (const auto& [touche, modif] : touches) {
        QTest::keyClick(w, touche, modif);
        ++mesures;
        QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(mesures));
        QVERIFY(!comone->isEnabled());
        QVERIFY(focus() != autocheck);
        // A stray Space while counting changes nothing.
        QTest::keyClick(w, Qt::Key_Space);
        QVERIFY(!autocheck->isChecked());
        l.finirComptage();
        QVERIFY(comone->isEnabled());
        QCOMPARE(focus(), comone);
    }
    QVERIFY(!l.timer2->enabled());

    // "Auto" on: Tab to it, Space; back to "Comptage" and start the run.
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), autocheck);
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(autocheck->isChecked());
    QTest::keyClick(w, Qt::Key_Backtab);
    QTest::keyClick(w, Qt::Key_Space);
    l.finirComptage();
    l.finirComptage();
    QCOMPARE(l.texte("Label2"), QStringLiteral("%1 mesures").arg(mesures + 3));
    QVERIFY(!l.bouton("comcalc")->isEnabled() && !l.bouton("comprint")->isEnabled());
    // "Auto" off from the keyboard: the running count ends the run.
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), autocheck);
    QTest::keyClick(w, Qt::Key_Space);
    QVERIFY(!autocheck->isChecked());
    l.finirComptage();
    QVERIFY(!l.timer2->enabled());
    QVERIFY(comone->isEnabled() && l.bouton("comcalc")->isEnabled());
    QCOMPARE(focus(), autocheck); // the user's own choice is kept
    const int comptages = mesures + 3;
    QCOMPARE(l.compteur().nbmesures(), comptages);

    // Both settings with the arrow keys.
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.barre("durcompt"));
    QTest::keyClick(w, Qt::Key_Right);
    QCOMPARE(l.texte("etiqdur"), QStringLiteral("3"));
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.bouton("comcalc"));
    QTest::keyClick(w, Qt::Key_Return);
    QVERIFY(l.erreurs.isEmpty());
    QVERIFY(l.texte("Label4").endsWith(QStringLiteral(" Bq")));
    QVERIFY(l.marqueur("moyshape")->isVisibleTo(l.form.get()));
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.barre("scrollactiv"));
    QTest::keyClick(w, Qt::Key_Left);
    QCOMPARE(l.texte("etikactiv"), QStringLiteral("190"));

    // "CLS écarts", then "CLS all" (Shift+Tab back to it).
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.bouton("comecart"));
    QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
    QVERIFY(!l.marqueur("moyshape")->isVisibleTo(l.form.get()));
    QTest::keyClick(w, Qt::Key_Backtab);
    QCOMPARE(focus(), l.bouton("comcls"));
    QTest::keyClick(w, Qt::Key_Space);
    QCOMPARE(l.compteur().nbmesures(), 0);
    QCOMPARE(l.pic()->series().count(), std::size_t{0});

    // "Impression", dialog cancelled: the title stays.
    QTest::keyClick(w, Qt::Key_Tab);
    QTest::keyClick(w, Qt::Key_Tab);
    QCOMPARE(focus(), l.bouton("comprint"));
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(dialogues, 1);
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations")});
    QVERIFY(l.erreurs.isEmpty());
}

QTEST_MAIN(TestClavier)
#include "test_clavier.moc"
