// What a screen reader is given: a French name for every control, the
// labels' live values, and the chart's summary of the counts.
#include "lecon.h"

#include <QAccessible>
#include <QtTest>

class TestAccessibilite : public QObject {
    Q_OBJECT

private slots:
    void everyControlHasAName();
    void chartSummaryFollowsTheCounts();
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

QTEST_MAIN(TestAccessibilite)
#include "test_accessibilite.moc"
