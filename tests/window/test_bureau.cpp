// Around the window: the menus and their shortcuts, the status bar, saving
// and copying the counts, the guide and the "À propos" box, driven with real
// key events as a teacher would.
#include "aide.h"
#include "disque.h"
#include "lecon.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QWindow>
#include <QMenu>
#include <QtTest>

#include <optional>

#include <sys/mount.h>

class TestBureau : public QObject {
    Q_OBJECT

private slots:
    void shortcutsReachTheCommands();
    void printEntryFollowsTheButton();
    void statusBarSaysWhatTheCounterDoes();
    void savedFileReadsBackInPython();
    void copyPastesIntoCells();
    void saveFailures_data();
    void saveFailures();
    void guideNamesEveryCommand();
    void aboutBox();
};

namespace {
struct Fenetre {
    Lecon l;
    QWindow* w = nullptr;
    explicit Fenetre(std::function<bool(QPrinter&)> printdial = {}) : l(std::move(printdial), QStringLiteral(","), true)
    {
        l.form->show();
        if (QTest::qWaitForWindowActive(l.form.get()))
            w = l.form->windowHandle();
    }
    void touche(QKeySequence k)
    {
        QTest::keySequence(w, k);
    }
    // `n` counts by hand, at the settings shown.
    void comptages(int n)
    {
        for (int k = 0; k < n; ++k) {
            QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
            l.finirComptage();
        }
    }
    QString etat() const { return l.get<QLabel>("etat")->text(); }
    QString nombre() const { return l.get<QLabel>("nombreComptages")->text(); }
    QAction* action(const char* nom) const { return l.get<QAction>(nom); }
};

// The rows of a CSV file as Python's csv module reads them.
QList<QStringList> luParPython(const QString& chemin)
{
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import csv, json, sys\n"
                            "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                            "    print(json.dumps(list(csv.reader(f, delimiter=';'))))"),
             chemin});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning() << p.readAllStandardError();
    QList<QStringList> rangs;
    for (const QJsonValue& r : QJsonDocument::fromJson(p.readAllStandardOutput()).array())
        rangs << r.toVariant().toStringList();
    return rangs;
}

QList<QStringList> attendu(const TCompteur& c)
{
    QList<QStringList> rangs{{QStringLiteral("numéro"), QStringLiteral("désintégrations"), QStringLiteral("durée (s)"),
                              QStringLiteral("coefficient (ms)"), QStringLiteral("source"), QStringLiteral("son")}};
    int k = 0;
    for (const auto& m : c.mesures())
        rangs << QStringList{QString::number(++k), QString::number(m.desintegrations), QString::number(m.dureeS),
                             QString::number(m.coeffMs), QStringLiteral("gauss"), QStringLiteral("non")};
    return rangs;
}

// Presses OK on the next modal box and keeps its text.
void litLaBoite(QString* texte)
{
    QTimer::singleShot(0, [texte] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            litLaBoite(texte);
            return;
        }
        *texte = box->text();
        box->accept();
    });
}
} // namespace

void TestBureau::shortcutsReachTheCommands()
{
    int dialogues = 0;
    Fenetre f([&](QPrinter&) {
        ++dialogues;
        return false;
    });
    QVERIFY(f.w);
    f.comptages(2);
    f.touche(QKeySequence::Print);
    QCOMPARE(dialogues, 1);
    QTemporaryDir dir;
    f.l.fichier = dir.filePath(QStringLiteral("c.csv"));
    f.touche(QKeySequence::Save);
    QVERIFY(QFile::exists(f.l.fichier));
    QApplication::clipboard()->clear();
    f.touche(QKeySequence::Copy);
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("numéro\t")));
    f.touche(QKeySequence::HelpContents);
    auto* aide = f.l.form->findChild<TAide*>(QStringLiteral("aide"));
    QVERIFY(aide && aide->isVisible());
    aide->close();
    f.l.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.l.form.get()));
    f.touche(QKeySequence(QStringLiteral("Ctrl+Q")));
    QVERIFY(!f.l.form->isVisible());
    QVERIFY(f.l.erreurs.isEmpty());
}

void TestBureau::printEntryFollowsTheButton()
{
    Fenetre f;
    QAction* imprimer = f.action("actionImprimer");
    QVERIFY(imprimer->isEnabled());
    QVERIFY(!f.action("actionEnregistrer")->isEnabled()); // nothing to save yet
    QVERIFY(!f.action("actionCopier")->isEnabled());
    QTest::mouseClick(f.l.coche("autocheck"), Qt::LeftButton);
    QTest::mouseClick(f.l.bouton("comone"), Qt::LeftButton);
    f.l.finirComptage();
    QVERIFY(!f.l.bouton("comprint")->isEnabled());
    QVERIFY(!imprimer->isEnabled());
    QVERIFY(f.action("actionEnregistrer")->isEnabled());
    QTest::mouseClick(f.l.coche("autocheck"), Qt::LeftButton);
    f.l.finirComptage();
    QVERIFY(f.l.bouton("comprint")->isEnabled());
    QVERIFY(imprimer->isEnabled());
}

void TestBureau::statusBarSaysWhatTheCounterDoes()
{
    Fenetre f;
    QCOMPARE(f.etat(), QStringLiteral("Prêt"));
    QCOMPARE(f.nombre(), QStringLiteral("0 comptage dans l'histogramme"));
    f.l.barre("durcompt")->setValue(10);
    QTest::mouseClick(f.l.bouton("comone"), Qt::LeftButton);
    QCOMPARE(f.etat(), QStringLiteral("Comptage : 0 s sur 10"));
    f.l.clock.advance(3000);
    QCOMPARE(f.etat(), QStringLiteral("Comptage : 3 s sur 10"));
    QTest::mouseClick(f.l.coche("autocheck"), Qt::LeftButton);
    QCOMPARE(f.etat(), QStringLiteral("Comptage automatique : 3 s sur 10"));
    f.l.finirComptage(); // the next count starts at once
    QCOMPARE(f.etat(), QStringLiteral("Comptage automatique : 0 s sur 10"));
    QCOMPARE(f.nombre(), QStringLiteral("1 comptage dans l'histogramme"));
    QTest::mouseClick(f.l.coche("autocheck"), Qt::LeftButton);
    f.l.finirComptage();
    QCOMPARE(f.etat(), QStringLiteral("Prêt"));
    QCOMPARE(f.nombre(), QStringLiteral("2 comptages dans l'histogramme"));
    QTest::mouseClick(f.l.bouton("comcls"), Qt::LeftButton);
    QCOMPARE(f.nombre(), QStringLiteral("0 comptage dans l'histogramme"));

    // Muted clicks are said while "Son" is ticked.
    auto* muet = f.l.get<QLabel>("sonMuet");
    f.l.son->sansServeur = true;
    QTest::mouseClick(f.l.coche("chsound"), Qt::LeftButton);
    QVERIFY(muet->isVisibleTo(f.l.form.get()));
    f.l.son->sansServeur = false;
    QTest::mouseClick(f.l.bouton("comone"), Qt::LeftButton);
    f.l.finirComptage();
    QVERIFY(!muet->isVisibleTo(f.l.form.get()));
}

void TestBureau::savedFileReadsBackInPython()
{
    Fenetre f;
    f.comptages(3);
    f.l.barre("scrollactiv")->setValue(50);
    f.l.barre("durcompt")->setValue(1);
    f.comptages(2);
    QTemporaryDir dir;
    f.l.fichier = dir.filePath(QStringLiteral("comptages.csv"));
    f.touche(QKeySequence::Save);
    QVERIFY(f.l.erreurs.isEmpty());
    const QList<QStringList> rangs = luParPython(f.l.fichier);
    QCOMPARE(rangs.size(), 6);
    QCOMPARE(rangs, attendu(f.l.compteur()));
    QCOMPARE(rangs[5].mid(2), (QStringList{QStringLiteral("1"), QStringLiteral("50"), QStringLiteral("gauss"), QStringLiteral("non")}));
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("comptages.csv")});
    // "CLS all" forgets the counts with the histogram.
    QTest::mouseClick(f.l.bouton("comcls"), Qt::LeftButton);
    QVERIFY(f.l.compteur().mesures().empty());
}

void TestBureau::copyPastesIntoCells()
{
    Fenetre f;
    f.comptages(2);
    f.touche(QKeySequence::Copy);
    QList<QStringList> rangs;
    for (const QString& ligne : QApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        rangs << ligne.split(QLatin1Char('\t'));
    QCOMPARE(rangs, attendu(f.l.compteur()));
}

void TestBureau::saveFailures_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison");
    QTest::newRow("disque plein") << "plein" << "le disque est plein";
    QTest::newRow("disque en lecture seule") << "lecture seule" << "le disque est en lecture seule";
    QTest::newRow("un dossier") << "dossier" << "c'est un dossier";
    QTest::newRow("dossier absent") << "absent" << "le dossier n'existe pas";
}

void TestBureau::saveFailures()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QTemporaryDir dir;
    std::optional<DisqueDeTest> disque;
    QString lieu = dir.filePath(QStringLiteral("lieu"));
    QVERIFY(QDir().mkdir(lieu));
    const QByteArray ancien = "ancien contenu\n";
    const bool monte = cas == QLatin1String("plein") || cas == QLatin1String("lecture seule");
    if (monte) {
        // Needs root: a tiny file system of its own, full or read-only.
        disque.emplace("size=8k");
        if (!disque->monte())
            QSKIP(qPrintable(disque->raison()));
        lieu = disque->chemin();
    }
    QString cible = lieu + QStringLiteral("/comptages.csv");
    if (monte) {
        QFile f(cible);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ancien);
        f.close();
        QVERIFY(cas == QLatin1String("lecture seule") ? disque->lectureSeule() : disque->remplit());
    } else if (cas == QLatin1String("dossier")) {
        QVERIFY(QDir().mkdir(cible));
    } else {
        cible = lieu + QStringLiteral("/absent/comptages.csv");
    }
    const QStringList avant = QDir(lieu).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    Fenetre f;
    f.comptages(40); // more than the full disk's last free bytes
    f.l.fichier = cible;
    f.touche(QKeySequence::Save);
    QCOMPARE(f.l.erreurs.size(), 1);
    QCOMPARE(f.l.erreurs[0],
             QStringLiteral("Les comptages n'ont pas pu être enregistrés dans « comptages.csv » : ") + raison);
    QCOMPARE(QDir(lieu).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
    if (monte) {
        QFile f2(cible);
        QVERIFY(f2.open(QIODevice::ReadOnly));
        QCOMPARE(f2.readAll(), ancien);
    }
}

// The guide opens on F1 and names every command of the menus, with its
// keys: a menu entry added without its paragraph fails here.
void TestBureau::guideNamesEveryCommand()
{
    Fenetre f;
    f.touche(QKeySequence::HelpContents);
    auto* aide = f.l.form->findChild<TAide*>(QStringLiteral("aide"));
    QVERIFY(aide && aide->isVisible());
    // The guide writes a true minus in Ctrl+−.
    const QString lu = aide->findChild<QTextBrowser*>(QStringLiteral("guide"))->toPlainText().replace(QChar(0x2212), QLatin1Char('-'));
    QVERIFY(!lu.isEmpty());
    int entrees = 0;
    for (QAction* a : f.l.form->findChildren<QAction*>()) {
        if (a->isSeparator() || a->text().isEmpty() || a->menu())
            continue;
        QString nom = a->text().remove(QLatin1Char('&'));
        // "10 comptages" and the like: the guide names the submenu.
        if (a->objectName().startsWith(QLatin1String("actionRapides")) && a->objectName() != QLatin1String("actionRapidesAutre"))
            nom = QStringLiteral("Comptages rapides");
        QVERIFY2(lu.contains(nom, Qt::CaseInsensitive), qPrintable(nom));
        // The first of its keys; desktops add others (Alt+Backspace for undo).
        const QString touche = a->shortcut().toString(QKeySequence::NativeText);
        QVERIFY2(lu.contains(touche), qPrintable(nom + QLatin1String(" ") + touche));
        ++entrees;
    }
    QVERIFY(entrees >= 15);
    // French spacing: a no-break space inside the guillemets and before
    // : ; ? !, so that none of them is left alone at a line's start or end.
    const QString brut = aide->findChild<QTextBrowser*>(QStringLiteral("guide"))->document()->toRawText();
    static const QRegularExpression seul(
        QStringLiteral("«[ \\x{2029}]|[ \\x{2029}][»:;?!]|«(?!\\x{00A0})|(?<![\\x{00A0}\\x{202F}])»"));
    const QRegularExpressionMatch m = seul.match(brut);
    QVERIFY2(!m.hasMatch(), qPrintable(brut.mid(std::max(0, int(m.capturedStart()) - 30), 60)));
}

void TestBureau::aboutBox()
{
    Fenetre f;
    QString texte;
    litLaBoite(&texte);
    f.action("actionAPropos")->trigger();
    QVERIFY(texte.contains(QCoreApplication::applicationVersion()));
    QVERIFY(texte.contains(QStringLiteral("GPL version 3 ou ultérieure")));
    QVERIFY(texte.contains(QStringLiteral("http://exemple.fr/radioactivite/")));
}

QTEST_MAIN(TestBureau)
#include "test_bureau.moc"
