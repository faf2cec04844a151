// A lesson on an English desktop (ctest runs it under LANG=en_GB.UTF-8):
// the program speaks English, writes the activity with a decimal point, and
// keeps the CSV's header French, as files exchanged between classes must.
#include "lecon.h"

#include "aide.h"
#include "textes.h"
#include "sources.h"

#include "ecran.h"

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <QtTest>

class TestAnglais : public QObject {
    Q_OBJECT

private slots:
    void desktopLanguage_data();
    void desktopLanguage();
    void lessonInEnglish();
    void noFrenchWordInEnglish();
};

void TestAnglais::desktopLanguage_data()
{
    QTest::addColumn<QString>("lcAll");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("anglais");
    QTest::newRow("en_GB") << "" << "en_GB.UTF-8" << "" << true;
    QTest::newRow("en_US, LANGUAGE fr") << "" << "en_US.UTF-8" << "fr" << false;
    QTest::newRow("fr_FR, LANGUAGE en:fr") << "" << "fr_FR.UTF-8" << "en:fr" << true;
    QTest::newRow("LC_ALL over LANG") << "fr_FR.UTF-8" << "en_GB.UTF-8" << "" << false;
    QTest::newRow("C ignores LANGUAGE") << "C.UTF-8" << "" << "en" << false;
    QTest::newRow("POSIX") << "" << "POSIX" << "" << false;
    QTest::newRow("nothing set") << "" << "" << "" << false;
    QTest::newRow("de_DE") << "" << "de_DE.UTF-8" << "" << false;
    QTest::newRow("eng is not en") << "" << "eng_XX.UTF-8" << "" << false;
}

// Which language the desktop asks for, as gettext reads the variables.
void TestAnglais::desktopLanguage()
{
    QFETCH(QString, lcAll);
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(bool, anglais);
    const QByteArray avant[] = {qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"), qgetenv("LANGUAGE")};
    const auto pose = [](const char* nom, const QString& v) {
        if (v.isEmpty())
            qunsetenv(nom);
        else
            qputenv(nom, v.toUtf8());
    };
    pose("LC_ALL", lcAll);
    qunsetenv("LC_MESSAGES");
    pose("LANG", lang);
    pose("LANGUAGE", language);
    const Langue l = langueDuBureau();
    int k = 0;
    for (const char* nom : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        pose(nom, QString::fromUtf8(avant[k++]));
    QCOMPARE(l == Langue::Anglais, anglais);
}

void TestAnglais::lessonInEnglish()
{
    QCOMPARE(langueDuBureau(), Langue::Anglais);
    QCOMPARE(QLocale().decimalPoint(), QStringLiteral("."));
    Lecon l({}, QString());
    QCOMPARE(l.form->windowTitle(), QStringLiteral("Geiger–Müller counter"));
    QCOMPARE(l.bouton("comone")->text(), QStringLiteral("Count"));
    QCOMPARE(l.bouton("comcalc")->text(), QStringLiteral("Calculate"));
    QCOMPARE(l.texte("Label3"), QStringLiteral("Counting time (s)"));
    QCOMPARE(l.get<QLabel>("etat")->text(), QStringLiteral("Ready"));
    QStringList menus;
    for (QAction* a : l.form->menuBar()->actions())
        menus << a->text();
    QCOMPARE(menus, (QStringList{"&File", "&Edit", "C&ounting", "&View", "&Help"}));

    l.barre("durcompt")->setValue(3);
    long somme = 0;
    for (int k = 0; k < 3; ++k) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        QCOMPARE(l.get<QLabel>("etat")->text(), QStringLiteral("Counting: 0 of 3 s"));
        l.finirComptage();
        somme += l.compteur().nbdesint();
        if (k == 0)
            QCOMPARE(l.texte("Label2"), QStringLiteral("1 count"));
    }
    QCOMPARE(l.texte("Label1"), QStringLiteral("%1 disintegration%2").arg(l.compteur().nbdesint()).arg(l.compteur().nbdesint() == 1 ? "" : "s"));
    QCOMPARE(l.texte("Label2"), QStringLiteral("3 counts"));
    QCOMPARE(l.get<QLabel>("nombreComptages")->text(), QStringLiteral("3 counts in the histogram"));
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    QVERIFY(l.erreurs.isEmpty());
    const long dixiemes = (somme * 10 * 2 + 9) / 18; // somme / 3 counts / 3 s, in tenths
    QCOMPARE(l.texte("Label4"), QStringLiteral("%1.%2 Bq").arg(dixiemes / 10).arg(dixiemes % 10));

    // The files stay French.
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keySequence(l.form->windowHandle(), QKeySequence::Copy);
    QVERIFY(QApplication::clipboard()->text().startsWith(
        QStringLiteral("numéro\tdésintégrations\tdurée (s)\tcoefficient (ms)\tsource\tson\r\n1\t")));
    // A refused file is said in English, its counts kept out and the
    // histogram's kept; every part of the reader's sentences has its
    // translation.
    QTemporaryDir dossier;
    QFile f(dossier.filePath(QStringLiteral("group-b.csv")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("numéro;désintégrations;durée (s);coefficient (ms);source\r\n1;12;2;200;gauss\r\n2;3,5;2;200;gauss\r\n"
            "3;8;2;200;cobalt\r\n");
    f.close();
    l.fichiersOuverts = {f.fileName()};
    QTest::keyClick(l.form.get(), Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_A); // Add counts…
    QTRY_COMPARE(l.erreurs.size(), 1);
    QCOMPARE(l.erreurs[0], QStringLiteral("“group-b.csv”, line 3: the number of disintegrations “3,5” is not a whole number of 0 or more."));
    QCOMPARE(l.compteur().mesures().size(), std::size_t{3});
    for (const char* modele : kModelesLecture)
        QVERIFY2(QCoreApplication::translate("Lecture", modele) != QString::fromUtf8(modele), modele);
    QCOMPARE(texteLecture(ErreurLecture("b.csv", 4, ModeleLecture::Source, {{{"cobalt"}, true}, {{"gauss", "exp"}, true}})),
             QStringLiteral("“b.csv”, line 4: the source “cobalt” is unknown (the sources are “gauss” and “exp”)."));
    l.erreurs.clear();

    // The guide in English.
    QTest::keySequence(l.form->windowHandle(), QKeySequence::HelpContents);
    auto* aide = l.form->findChild<TAide*>(QStringLiteral("aide"));
    QVERIFY(aide && aide->isVisible());
    QCOMPARE(aide->windowTitle(), QStringLiteral("Radioactivité user guide"));
    const QString guide = aide->findChild<QTextBrowser*>(QStringLiteral("guide"))->toPlainText().replace(QChar(0x2212), '-');
    QVERIFY(guide.contains(QStringLiteral("Counting time (s)")));
    // It names every command of the English menus, with its keys.
    for (QAction* a : l.form->findChildren<QAction*>()) {
        if (a->isSeparator() || a->text().isEmpty() || a->menu() || a->objectName().startsWith(QLatin1String("actionRapides")))
            continue;
        const QString nom = a->text().remove(QLatin1Char('&'));
        QVERIFY2(guide.contains(nom, Qt::CaseInsensitive), qPrintable(nom));
        QVERIFY2(guide.contains(a->shortcut().toString(QKeySequence::NativeText)), qPrintable(nom));
    }
    // The decay laboratory, in English, each of its Alt+letter keys to one control.
    aide->close();
    QWidget* labo = ouvreLaboratoire(l, Qt::Key_R); // Radioactive decay…
    QVERIFY(labo);
    QCOMPARE(labo->windowTitle(), QStringLiteral("Radioactive decay"));
    QCOMPARE(mnemoniquesEnDouble(*labo), QStringList());
    // The core's tables, translated through their own context.
    for (const DescriptionSource& d : kSources)
        for (std::string_view t : {d.menu, d.etat, d.aide})
            QVERIFY2(texteSource(t) != QString::fromUtf8(t.data(), qsizetype(t.size())), t.data());
}

namespace {
// Every text a user reads or hears in `w` and its children: window titles,
// labels, buttons, group titles, menus, tooltips, placeholders, list items,
// table headers, and what a screen reader is given.
QStringList textesDe(QWidget* w)
{
    QStringList t;
    QList<QWidget*> tous = w->findChildren<QWidget*>();
    tous.prepend(w);
    for (QWidget* e : tous) {
        t << e->windowTitle() << e->toolTip() << e->accessibleName() << e->accessibleDescription();
        if (auto* i = QAccessible::queryAccessibleInterface(e))
            t << i->text(QAccessible::Name) << i->text(QAccessible::Description);
        if (auto* l = qobject_cast<QLabel*>(e))
            t << QTextDocumentFragment::fromHtml(l->text()).toPlainText();
        if (auto* b = qobject_cast<QAbstractButton*>(e))
            t << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(e))
            t << g->title();
        if (auto* c = qobject_cast<QComboBox*>(e))
            for (int k = 0; k < c->count(); ++k)
                t << c->itemText(k);
        if (auto* le = qobject_cast<QLineEdit*>(e))
            t << le->placeholderText();
        if (auto* sp = qobject_cast<QAbstractSpinBox*>(e))
            t << sp->specialValueText() << sp->text();
        if (auto* tw = qobject_cast<QTableWidget*>(e))
            for (int k = 0; k < tw->columnCount(); ++k)
                t << (tw->horizontalHeaderItem(k) ? tw->horizontalHeaderItem(k)->text() : QString());
        for (QAction* a : e->actions())
            t << a->text() << a->toolTip();
    }
    t.removeAll(QString());
    return t;
}

// What gives a French text away in an English window: its words, and its
// typography (a space before : ; ? ! or %, guillemets, thousands grouped
// with a narrow space).
QString francais(const QString& texte)
{
    static const QRegularExpression mots(QStringLiteral(
        "\\b(le|la|les|des|du|une|est|et|pas|sur|dans|avec|pour|aucun|aucune|comptages?|désintégrations?|moyenne|"
        "écarts?|bruit|fond|séries?|demi-vie|intervalles?|coups|noyaux|loi|lois|mesures|fenêtre|fichiers?|"
        "enregistrer|ouvrir|horloge|graine|activité|incertitude|référence|résultat|tracée|échelle|linéaire|"
        "logarithmique|attendus|premier|dernier|secondes|taux|serveur|muets|clics|avancement|tableau|réglage|"
        "source simulée|valeur|fois)\\b"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression typographie(QStringLiteral("[ \\x{00A0}\\x{202F}][:;?!%]|[«»]|\\d\\x{202F}\\d"));
    if (const auto m = mots.match(texte); m.hasMatch())
        return m.captured(0);
    if (const auto m = typographie.match(texte); m.hasMatch())
        return m.captured(0);
    return {};
}
} // namespace

// Every window of a lesson in English, with its figures, the laws and a
// decay series: no French word and no French typography, outside the
// program's name.
void TestAnglais::noFrenchWordInEnglish()
{
    Lecon l({}, QString());
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.nombreRapides = 1200; // over a thousand: how thousands are written
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    l.get<QAction>("actionLoiPoisson")->trigger();
    l.get<QAction>("actionLoiNormale")->trigger();
    QStringList fautes;
    int lus = 0;
    const auto lit = [&](QWidget* w) {
        for (QString t : textesDe(w)) {
            ++lus;
            t.remove(QLatin1Char('&')); // the Alt letters' marks
            if (const QString f = francais(t); !f.isEmpty())
                fautes << QStringLiteral("%1: “%2” in “%3”").arg(w->objectName(), f, t);
        }
    };
    lit(l.form.get());
    // Each window read, then closed: offscreen, the main window gets the
    // keys back only so.
    for (const auto& [touche, nom] : {std::pair{"F3", "statistiques"}, {"F4", "convergence"}}) {
        l.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
        QTest::keySequence(l.form->windowHandle(), QKeySequence(QLatin1String(touche)));
        auto* w = l.form->findChild<QWidget*>(QLatin1String(nom));
        QVERIFY2(w, touche);
        QTRY_VERIFY(w->isVisible());
        lit(w);
        w->close();
    }
    QWidget* labo = ouvreLaboratoire(l, Qt::Key_R); // Radioactive decay…
    QVERIFY(labo);
    for (auto [nom, valeur] : {std::pair{"intervalles", 40}, {"intervalle", 10}})
        labo->findChild<QSpinBox*>(QLatin1String(nom))->setValue(valeur);
    labo->findChild<QLineEdit*>(QStringLiteral("graine"))->setText(QStringLiteral("12"));
    auto* mesurer = labo->findChild<QPushButton*>(QStringLiteral("mesurerBruit"));
    QTest::mouseClick(mesurer, Qt::LeftButton);
    QTRY_VERIFY(mesurer->isEnabled());
    QTest::mouseClick(labo->findChild<QPushButton*>(QStringLiteral("lancer")), Qt::LeftButton);
    QTRY_VERIFY(mesurer->isEnabled());
    for (const char* c : {"log", "noyaux", "loi"})
        labo->findChild<QCheckBox*>(QLatin1String(c))->setChecked(true);
    lit(labo);
    // The lines said without a window.
    for (const std::string& m : {messageSansEcran(Langue::Anglais), messageSansEcran(Langue::Anglais, "foo", "xcb, offscreen")})
        if (const QString f = francais(QString::fromStdString(m)); !f.isEmpty())
            fautes << QStringLiteral("no display: “%1” in “%2”").arg(f, QString::fromStdString(m));
    QVERIFY(lus > 200);
    fautes.removeDuplicates();
    QVERIFY2(fautes.isEmpty(), qPrintable(fautes.join(QLatin1Char('\n'))));
    // Thousands with a comma, as English writes them.
    QVERIFY2(l.get<QLabel>("nombreComptages")->text().startsWith(QStringLiteral("1,200 counts")),
             qPrintable(l.get<QLabel>("nombreComptages")->text()));
    QCOMPARE(l.texte("Label2"), QStringLiteral("1,200 counts"));
}

QTEST_MAIN(TestAnglais)
#include "test_anglais.moc"
