// What a screen reader is given: a French name for every control, the
// labels' live values, and the chart's summary of the counts.
#include "lecon.h"

#include "laboratoire.h"

#include <QAccessible>
#include <QApplication>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QtTest>

class TestAccessibilite : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void chartSummaryFollowsTheCounts();
    void everyWindowIsReadInFull();
};

namespace {
QString dit(QObject* o, QAccessible::Text t = QAccessible::Name)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i ? i->text(t) : QString();
}
} // namespace

void TestAccessibilite::everyControlHasAName()
{
    Lecon l;
    const QList<std::pair<const char*, const char*>> noms{
        {"comone", "Comptage"},           {"autocheck", "Auto"},
        {"chsound", "Son"},               {"durcompt", "Durée de comptage (s)"},
        {"scrollactiv", "Coeff d'activité"}, {"comcalc", "Calcul"},
        {"comprint", "Impression"},       {"comcls", "CLS all"},
        {"comecart", "CLS écarts"},       {"Image1", "Page web du compteur Geiger"},
        {"pic", "Histogramme des comptages"}, {"Label3", "Durée de comptage (s)"},
        {"Label5", "Ecart type"},         {"Label6", "Ecart moyen"}};
    for (const auto& [objet, nom] : noms)
        QCOMPARE(dit(l.get<QWidget>(objet)), QString::fromUtf8(nom));
    for (const char* commande : {"comone", "autocheck", "chsound", "durcompt", "scrollactiv", "comcalc", "comprint",
                                 "comcls", "comecart", "Image1"})
        QVERIFY2(!dit(l.get<QWidget>(commande), QAccessible::Description).isEmpty(), commande);
    QCOMPARE(QAccessible::queryAccessibleInterface(l.pic())->role(), QAccessible::Chart);
    QCOMPARE(QAccessible::queryAccessibleInterface(l.get<QWidget>("moyshape"))->role(), QAccessible::Graphic);
    // The logo is a link that a screen reader can press.
    QAccessibleInterface* logo = QAccessible::queryAccessibleInterface(l.get<QWidget>("Image1"));
    QCOMPARE(logo->role(), QAccessible::Link);
    int ouvertures = 0;
    connect(l.form.get(), &TForm1::tamlixClicked, [&] { ++ouvertures; });
    logo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(ouvertures, 1);
    // Live values: a label is read as it reads now.
    l.barre("durcompt")->setValue(7);
    QCOMPARE(dit(l.get<QWidget>("etiqdur")), QStringLiteral("7"));
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    QCOMPARE(dit(l.get<QWidget>("Label2")), QStringLiteral("1 mesures"));
}

void TestAccessibilite::chartSummaryFollowsTheCounts()
{
    Lecon l;
    const auto resume = [&l] { return dit(l.pic(), QAccessible::Description); };
    QCOMPARE(resume(), QStringLiteral("Aucun comptage."));
    QList<int> n;
    for (int k = 0; k < 4; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
        n << l.compteur().nbdesint();
    }
    const auto [bas, haut] = std::minmax_element(n.begin(), n.end());
    QVERIFY2(resume().startsWith(QStringLiteral("4 comptages, de %1 à %2 désintégrations ; le plus fréquent : ")
                                     .arg(*bas)
                                     .arg(*haut)),
             qPrintable(resume()));
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    QVERIFY2(resume().contains(QStringLiteral("Moyenne ")) && resume().endsWith(l.texte("Label4") + QLatin1Char('.')),
             qPrintable(resume()));
    // A new count makes the statistics stale: they are left out until the
    // next "Calcul".
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    QVERIFY(resume().startsWith(QStringLiteral("5 comptages")));
    QVERIFY(!resume().contains(QStringLiteral("Moyenne")));
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QCOMPARE(resume(), QStringLiteral("Aucun comptage."));
}

namespace {
// The accessible tree under `racine`, one line an object (role, name,
// description), as a screen reader walks it; and every object a user acts
// on or reads that has no name.
QStringList arbre(QAccessibleInterface* i, int profondeur, QStringList* sansNom)
{
    static const QSet<QAccessible::Role> nommes{
        QAccessible::PushButton,   QAccessible::CheckBox, QAccessible::ComboBox,  QAccessible::SpinBox,
        QAccessible::EditableText, QAccessible::ProgressBar, QAccessible::Table,  QAccessible::Graphic,
        QAccessible::Chart,        QAccessible::ScrollBar, QAccessible::Slider,   QAccessible::Document,
        QAccessible::StaticText,   QAccessible::Dialog};
    QStringList l;
    if (!i || profondeur > 12)
        return l;
    const QString nom = i->text(QAccessible::Name), description = i->text(QAccessible::Description);
    l << QStringLiteral("%1%2 \"%3\"%4").arg(QString(profondeur * 2, QLatin1Char(' ')))
             .arg(int(i->role())).arg(nom, description.isEmpty() ? QString() : QStringLiteral(" [%1]").arg(description));
    // A scroll area's own scroll bars are read by their orientation.
    const auto* w = qobject_cast<QWidget*>(i->object());
    const bool barreDeZone = i->role() == QAccessible::ScrollBar && w && w->parentWidget() &&
                             qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget());
    if (nommes.contains(i->role()) && nom.trimmed().isEmpty() && !i->state().invisible && i->role() != QAccessible::Table &&
        !barreDeZone)
        *sansNom << l.last();
    if (i->role() == QAccessible::Table && nom.trimmed().isEmpty())
        *sansNom << l.last();
    // A table's cells are its rows: the headers and a few cells say enough.
    const int n = i->role() == QAccessible::Table ? std::min(i->childCount(), 8) : i->childCount();
    for (int k = 0; k < n; ++k)
        l << arbre(i->child(k), profondeur + 1, sansNom);
    return l;
}
} // namespace

// Every window of a lesson read as a screen reader reads it: each control
// named for what it is (the Source box not after its item), the plots and
// the markers with their figures, the focus back on "Lancer la série" after
// a series.
void TestAccessibilite::everyWindowIsReadInFull()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    for (int k = 0; k < 12; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
    }
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    l.get<QAction>("actionLoiPoisson")->trigger();
    for (const char* m : {"moyshape", "shapecart1", "shapecart2", "shapecartk1", "shapecartk2"})
        QVERIFY2(dit(l.get<QWidget>(m), QAccessible::Description).contains(QRegularExpression(QStringLiteral("\\d"))), m);
    QVERIFY2(dit(l.pic(), QAccessible::Description).contains(QStringLiteral("Loi de Poisson tracée, de moyenne ")),
             qPrintable(dit(l.pic(), QAccessible::Description)));

    // The laboratory: a short series from the keyboard and the mouse.
    QTest::keyClick(l.form.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_D); // Décroissance radioactive…
    auto* labo = l.form->findChild<TLaboratoire*>(QStringLiteral("laboratoire"));
    QVERIFY(labo);
    QVERIFY(QTest::qWaitForWindowExposed(labo));
    auto* source = labo->findChild<QComboBox*>(QStringLiteral("source"));
    QCOMPARE(labo->focusWidget(), source); // opened on its first setting
    QCOMPARE(dit(source), QStringLiteral("Source"));
    QCOMPARE(dit(source, QAccessible::Description), source->currentText());
    QTest::keyClick(source, Qt::Key_Down);
    QCOMPARE(dit(source, QAccessible::Description), source->itemText(1));
    QTest::keyClick(source, Qt::Key_Up);
    labo->findChild<QSpinBox*>(QStringLiteral("intervalles"))->setValue(6);
    labo->findChild<QLineEdit*>(QStringLiteral("graine"))->setText(QStringLiteral("7"));
    auto* lancer = labo->findChild<QPushButton*>(QStringLiteral("lancer"));
    lancer->setFocus();
    QTest::keyClick(lancer, Qt::Key_Space);
    QTRY_VERIFY(lancer->isEnabled());
    QCOMPARE(labo->focusWidget(), lancer);
    QWidget* trace = labo->findChild<QWidget*>(QStringLiteral("traceDecroissance"));
    QVERIFY2(dit(trace, QAccessible::Description).contains(QStringLiteral("6 intervalles de 10 s, ")),
             qPrintable(dit(trace, QAccessible::Description)));

    QStringList sansNom;
    const auto litLArbre = [&sansNom](QWidget* w) {
        const QStringList t = arbre(QAccessible::queryAccessibleInterface(w), 0, &sansNom);
        qInfo("%s", qPrintable(t.join(QLatin1Char('\n'))));
    };
    litLArbre(labo);
    labo->close();

    // Each secondary window, opened by its key, read, closed.
    litLArbre(l.form.get());
    for (const auto& [touche, nom] : {std::pair{"F3", "statistiques"}, {"F4", "convergence"}, {"F1", "aide"}}) {
        l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
        QTest::keySequence(l.form->windowHandle(), QKeySequence(QLatin1String(touche)));
        auto* w = l.form->findChild<QWidget*>(QLatin1String(nom));
        QVERIFY2(w, touche);
        QTRY_VERIFY2(w->isVisible(), touche);
        litLArbre(w);
        if (qstrcmp(nom, "convergence") == 0) {
            const QString s = dit(w->findChild<QWidget*>(QStringLiteral("traceEcartType")), QAccessible::Description);
            QVERIFY2(s.contains(QStringLiteral("N = 12 : s = ")) && s.contains(QStringLiteral("De N = 2 à N = 12, s va de ")),
                     qPrintable(s));
        }
        w->close();
    }
    QVERIFY2(sansNom.isEmpty(), qPrintable(sansNom.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
