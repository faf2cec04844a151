// Nothing lost, nothing passed off as done: the counts' writer on the file
// cases the real world has (a full disk, a read-only file, a FIFO, a device,
// links live and dangling, a missing folder, a folder of that name), each
// with its French message and what is left on disk; the quit question, the
// undo after "CLS all", the focus after fast counts, and settings read as
// untrusted input.
#include "environnementreel.h"
#include "dialogues.h"
#include "disque.h"
#include "exportation.h"
#include "lecon.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWindow>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

class TestFichiers : public QObject {
    Q_OBJECT

private slots:
    void writerOnEveryKindOfTarget_data();
    void writerOnEveryKindOfTarget();
    void fullDiskKeepsTheOldFile();
    void quitAsksOnlyWithUnsavedCounts_data();
    void quitAsksOnlyWithUnsavedCounts();
    void undoGivesBackWhatClsAllErased();
    void focusComesBackAfterFastCounts_data();
    void focusComesBackAfterFastCounts();
    void settingsAreReadAsUntrustedInput_data();
    void settingsAreReadAsUntrustedInput();
    void sourceIsShownAndKept();
    void openingWhatIsNoFileNeverWaits();
    void theSaveDialogKeepsTheNameAsTyped();
    void openStartsWhereTheLastSaveWent();
};

namespace {
const std::string kContenu = "numéro;désintégrations\r\n1;9\r\n";
const QByteArray kAncien = "ancien contenu";

QByteArray lit(const QString& chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void ecrit(const QString& chemin, const QByteArray& contenu)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(contenu) == contenu.size());
}

// Once the file dialog `d` runs: `texte` typed in its name field, Entrée;
// the box that answers is read and closed by its key, then `ensuite` acts on
// the field. What the box said and whether the dialog stayed open.
struct Reponse {
    QString boite;
    bool ouvertApres = false;
};
void tapeEtValide(QFileDialog& d, const QString& texte, std::function<void(QLineEdit*)> ensuite, Reponse& r)
{
    QTimer::singleShot(0, [&d, &r, texte, ensuite] {
        auto* nom = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QTest::keyClicks(nom, texte);
        QTimer::singleShot(0, [&d, &r, nom, ensuite] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                r.boite = m->text();
                QTest::keyClick(m, Qt::Key_Return);
            }
            r.ouvertApres = d.isVisible();
            ensuite(nom);
        });
        QTest::keyClick(nom, Qt::Key_Return);
    });
}
} // namespace

void TestFichiers::writerOnEveryKindOfTarget_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("erreur"); // the reason after "… dans « nom » : "; empty when written
    QTest::newRow("new file") << "nouveau" << QString();
    QTest::newRow("existing file") << "ancien" << QString();
    QTest::newRow("live link: written at its target") << "lien" << QString();
    QTest::newRow("dangling link: its target made") << "lien-mort" << QString();
    QTest::newRow("read-only file") << "lecture-seule" << QStringLiteral("le fichier est en lecture seule");
    QTest::newRow("FIFO") << "fifo"
                          << QStringLiteral("ce n'est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel");
    QTest::newRow("character device") << "peripherique"
                                      << QStringLiteral("ce n'est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel");
    QTest::newRow("missing folder") << "sans-dossier" << QStringLiteral("le dossier n'existe pas");
    QTest::newRow("folder of that name") << "dossier" << QStringLiteral("c'est un dossier");
}

void TestFichiers::writerOnEveryKindOfTarget()
{
    QFETCH(QString, cas);
    QFETCH(QString, erreur);
    QTemporaryDir dir;
    QString chemin = dir.filePath(QStringLiteral("comptages.csv"));
    const QString cible = dir.filePath(QStringLiteral("cible.csv"));
    const QByteArray chemin8 = QFile::encodeName(chemin);
    if (cas == QLatin1String("ancien")) {
        ecrit(chemin, kAncien);
    } else if (cas == QLatin1String("lien")) {
        ecrit(cible, kAncien);
        QVERIFY(QFile::link(cible, chemin));
    } else if (cas == QLatin1String("lien-mort")) {
        QVERIFY(QFile::link(cible, chemin));
    } else if (cas == QLatin1String("lecture-seule")) {
        ecrit(chemin, kAncien);
        QVERIFY(QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else if (cas == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(chemin8.constData(), 0644), 0);
    } else if (cas == QLatin1String("peripherique")) {
        // A copy of /dev/full, which a root writer once replaced.
        if (::mknod(chemin8.constData(), S_IFCHR | 0666, makedev(1, 7)) != 0)
            QSKIP(qPrintable(QStringLiteral("no device node here: ") + QString::fromLocal8Bit(std::strerror(errno))));
    } else if (cas == QLatin1String("sans-dossier")) {
        chemin = dir.filePath(QStringLiteral("absent/comptages.csv"));
    } else if (cas == QLatin1String("dossier")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("comptages.csv")));
    }
    const QFileInfo avant(chemin);
    QString message;
    try {
        enregistreFichier(chemin, kContenu);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    if (erreur.isEmpty()) {
        QCOMPARE(message, QString());
        const QString ecrit = cas.startsWith(QLatin1String("lien")) ? cible : chemin;
        QCOMPARE(lit(ecrit), QByteArray::fromStdString(kContenu));
        if (cas.startsWith(QLatin1String("lien")))
            QVERIFY(QFileInfo(chemin).isSymLink()); // the link stays a link
    } else {
        QCOMPARE(message, QStringLiteral("Les comptages n'ont pas pu être enregistrés dans « comptages.csv » : ") + erreur);
        // Left as it was.
        const QFileInfo apres(chemin);
        QCOMPARE(apres.exists(), avant.exists());
        QCOMPARE(apres.isFile(), avant.isFile());
        QCOMPARE(apres.isDir(), avant.isDir());
        struct stat st{};
        if (cas == QLatin1String("fifo"))
            QVERIFY(::stat(chemin8.constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        if (cas == QLatin1String("peripherique"))
            QVERIFY(::stat(chemin8.constData(), &st) == 0 && S_ISCHR(st.st_mode));
        if (cas == QLatin1String("lecture-seule"))
            QCOMPARE(lit(chemin), kAncien);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).filter(QStringLiteral(".~")).size(), 0);
    }
}

void TestFichiers::fullDiskKeepsTheOldFile()
{
    const DisqueDeTest point("size=8k");
    if (!point.monte())
        QSKIP(qPrintable(point.raison()));
    const QString chemin = point.filePath(QStringLiteral("comptages.csv"));
    ecrit(chemin, kAncien);
    QString message;
    try {
        enregistreFichier(chemin, std::string(20000, 'x'));
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    }
    QCOMPARE(message, QStringLiteral("Les comptages n'ont pas pu être enregistrés dans « comptages.csv » : le disque est plein"));
    QCOMPARE(lit(chemin), kAncien);
    QCOMPARE(QDir(point.chemin()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("comptages.csv")});
}

void TestFichiers::quitAsksOnlyWithUnsavedCounts_data()
{
    QTest::addColumn<bool>("compte");   // a count made before quitting
    QTest::addColumn<bool>("enregistre"); // and saved
    QTest::addColumn<int>("reponse");   // to the question, when asked
    QTest::addColumn<bool>("question");
    QTest::addColumn<bool>("ferme");
    const int sans = int(Environnement::Quitter::SansEnregistrer); // not asked
    QTest::newRow("nothing counted") << false << false << sans << false << true;
    QTest::newRow("counts saved") << true << true << sans << false << true;
    QTest::newRow("unsaved, Annuler") << true << false << int(Environnement::Quitter::Annuler) << true << false;
    QTest::newRow("unsaved, Quitter sans enregistrer")
        << true << false << int(Environnement::Quitter::SansEnregistrer) << true << true;
    QTest::newRow("unsaved, Enregistrer") << true << false << int(Environnement::Quitter::Enregistrer) << true << true;
}

void TestFichiers::quitAsksOnlyWithUnsavedCounts()
{
    QFETCH(bool, compte);
    QFETCH(bool, enregistre);
    QFETCH(int, reponse);
    QFETCH(bool, question);
    QFETCH(bool, ferme);
    QTemporaryDir dir;
    Lecon l;
    l.reponseQuitter = Environnement::Quitter(reponse);
    l.fichier = dir.filePath(QStringLiteral("comptages.csv"));
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    if (compte) {
        QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
        l.finirComptage();
    }
    if (enregistre)
        QTest::keyClick(l.form.get(), Qt::Key_S, Qt::ControlModifier);
    QTest::keyClick(l.form.get(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(l.questionsQuitter, question ? 1 : 0);
    QCOMPARE(!l.form->isVisible(), ferme);
    QCOMPARE(QFileInfo::exists(l.fichier), enregistre || reponse == int(Environnement::Quitter::Enregistrer));
    QVERIFY(l.erreurs.isEmpty());
}

void TestFichiers::undoGivesBackWhatClsAllErased()
{
    Lecon l;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    l.nombreRapides = 40;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    QTest::mouseClick(l.bouton("comcalc"), Qt::LeftButton);
    const auto mesures = l.compteur().mesures();
    const auto histo = l.compteur().histo();
    const QString resume = l.pic()->resume();
    QAction* annuler = l.get<QAction>("actionAnnulerEffacement");
    QVERIFY(!annuler->isEnabled());
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QVERIFY(annuler->isEnabled());
    QCOMPARE(l.compteur().mesures().size(), std::size_t{0});
    QTest::keyClick(l.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(l.compteur().histo(), histo);
    QCOMPARE(l.compteur().mesures().size(), mesures.size());
    for (std::size_t k = 0; k < mesures.size(); ++k)
        QCOMPARE(l.compteur().mesures()[k].desintegrations, mesures[k].desintegrations);
    QCOMPARE(l.compteur().nbmesures(), 40);
    QCOMPARE(l.pic()->resume(), resume); // the chart and the last "Calcul" as they were
    QCOMPARE(l.pic()->series().count(), std::size_t{40});
    QVERIFY(!annuler->isEnabled());
    // Until the next count only.
    QTest::mouseClick(l.bouton("comcls"), Qt::LeftButton);
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    QVERIFY(!annuler->isEnabled());
    l.finirComptage();
    QCOMPARE(l.compteur().mesures().size(), std::size_t{1});
    QVERIFY(l.erreurs.isEmpty());
}

void TestFichiers::focusComesBackAfterFastCounts_data()
{
    QTest::addColumn<int>("bas"); // arrows down the fast-counts menu: 0 → 10, 3 → "Autre nombre…"
    QTest::addColumn<QString>("avant"); // the control that has the focus first
    QTest::newRow("10, from Comptage") << 0 << "comone";
    QTest::newRow("100, from Comptage") << 1 << "comone";
    QTest::newRow("1000, from a scroll bar") << 2 << "scrollactiv";
    QTest::newRow("Autre nombre…, from Comptage") << 3 << "comone";
    QTest::newRow("Autre nombre…, from a scroll bar") << 3 << "durcompt";
}

void TestFichiers::focusComesBackAfterFastCounts()
{
    QFETCH(int, bas);
    QFETCH(QString, avant);
    Lecon l;
    l.demandeParDialogue = true;
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QWidget* w = l.get<QWidget>(qPrintable(avant));
    w->setFocus(Qt::TabFocusReason);
    QVERIFY(w->hasFocus());
    // Alt+O, R, then down to the entry, Enter; the dialog answered by keys.
    QTest::keyClick(l.form.get(), Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_R);
    QTRY_VERIFY(QApplication::activePopupWidget() && QApplication::activePopupWidget()->objectName() == QLatin1String("menuRapides"));
    for (int k = 0; k < bas; ++k)
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Down);
    if (bas == 3) {
        QTimer::singleShot(0, [] {
            QTRY_VERIFY(qobject_cast<QInputDialog*>(QApplication::activeModalWidget()));
            QWidget* d = QApplication::activeModalWidget();
            QTest::keyClick(d, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(d->focusWidget(), QStringLiteral("50"));
            QTest::keyClick(d->focusWidget(), Qt::Key_Return);
        });
    }
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours() && l.compteur().mesures().size() > 0, 30000);
    const std::size_t attendus[] = {10, 100, 1000, 50};
    QCOMPARE(l.compteur().mesures().size(), attendus[bas]);
    QTRY_COMPARE(l.form->focusWidget(), w);
    // So a stray Enter or Space does not erase the counts.
    QTest::keyClick(l.form->focusWidget(), Qt::Key_Space);
    QVERIFY(l.compteur().mesures().size() >= attendus[bas]);
    QVERIFY(l.erreurs.isEmpty());
}

void TestFichiers::settingsAreReadAsUntrustedInput_data()
{
    QTest::addColumn<QVariant>("valeur");
    QTest::addColumn<double>("zoom");
    QTest::newRow("1.5") << QVariant(QStringLiteral("1.5")) << 1.5;
    QTest::newRow("nan") << QVariant(QStringLiteral("nan")) << 1.0;
    QTest::newRow("inf") << QVariant(QStringLiteral("inf")) << 1.0;
    QTest::newRow("-inf") << QVariant(QStringLiteral("-inf")) << 1.0;
    QTest::newRow("text") << QVariant(QStringLiteral("grand")) << 1.0;
    QTest::newRow("out of range") << QVariant(QStringLiteral("40")) << 1.0;
    QTest::newRow("a group of that name") << QVariant(QVariantMap{{QStringLiteral("a"), 2}}) << 1.0;
    QTest::newRow("missing") << QVariant() << 1.0;
}

void TestFichiers::settingsAreReadAsUntrustedInput()
{
    QFETCH(QVariant, valeur);
    QFETCH(double, zoom);
    QCOMPARE(zoomRetenu(valeur), zoom);
}

void TestFichiers::sourceIsShownAndKept()
{
    // Read back by name; anything else is the original source.
    QCOMPARE(sourceRetenue(QStringLiteral("exp")), TCompteur::Source::Exponentielle);
    for (const char* autre : {"gauss", "", "poisson", "EXP"})
        QCOMPARE(sourceRetenue(QLatin1String(autre)), TCompteur::Source::Gauss);
    Lecon l;
    QList<TCompteur::Source> gardees;
    // The window says its source and hands the one chosen to be kept.
    QCOMPARE(l.get<QLabel>("sourceEtat")->text(), QStringLiteral("Intervalles gaussiens"));
    l.get<QAction>("actionSourceExp")->trigger();
    QCOMPARE(l.get<QLabel>("sourceEtat")->text(), QStringLiteral("Intervalles exponentiels"));
    QCOMPARE(l.sources, QList<TCompteur::Source>{TCompteur::Source::Exponentielle});
}

// A FIFO picked in Ouvrir would block the window in open() for want of a
// writer: it is refused at once, by the dialog and by the reader, and the
// counts already there stay.
void TestFichiers::openingWhatIsNoFileNeverWaits()
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("tube.csv"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    Lecon l;
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    l.fichiersOuverts = {fifo};
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QTest::keyClick(l.form.get(), Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(l.erreurs.size(), 1);
    QVERIFY2(l.erreurs[0].contains(QStringLiteral("« tube.csv » n'a pas pu être lu : ce n'est pas un fichier ordinaire")),
             qPrintable(l.erreurs[0]));
    QCOMPARE(l.compteur().mesures().size(), std::size_t{1});
    for (const QString& chemin : {fifo, QStringLiteral("/dev/zero"), dir.path()})
        QVERIFY2(!refusLecture(chemin).isEmpty(), qPrintable(chemin));

    // The system's dialog, the FIFO's name typed: a box says why, the dialog stays.
    TDialogueFichier d(nullptr, QStringLiteral("Ouvrir des comptages"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setDirectory(dir.path());
    Reponse r;
    tapeEtValide(d, QStringLiteral("tube.csv"), [&d](QLineEdit*) { d.reject(); }, r);
    const QString& boite = r.boite;
    const bool& ouvertApres = r.ouvertApres;
    QCOMPARE(d.exec(), int(QDialog::Rejected));
    QVERIFY2(boite.contains(QStringLiteral("« tube.csv » ne peut pas être ouvert")), qPrintable(boite));
    QVERIFY(ouvertApres);
}

// Qt reads a typed name as a list of "quoted" names: `essai"` would be the
// hidden ".csv". Refused with a box, the dialog open; the name mended, it is
// the file written.
// The open dialog starts in the folder the counts were last saved to (a
// teacher saves each group's file side by side, then opens them there).
void TestFichiers::openStartsWhereTheLastSaveWent()
{
    QTemporaryDir dir;
    QString dossierOuvert;
    int etape = 0;
    // Each dialog, once shown: the save one gets a name in `dir` and Enter,
    // the open one is read and cancelled.
    QTimer t;
    t.setInterval(20);
    connect(&t, &QTimer::timeout, [&] {
        auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!d || !d->isVisible())
            return;
        if (etape == 0 && d->acceptMode() == QFileDialog::AcceptSave) {
            auto* boutons = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            QPushButton* enregistrer = boutons ? boutons->button(QDialogButtonBox::Save) : nullptr;
            if (!enregistrer)
                return;
            etape = 1;
            // The name set, then the button clicked: typed, a path would open
            // the name's completer, which takes Enter.
            d->selectFile(dir.filePath(QStringLiteral("groupe-a.csv")));
            QTest::mouseClick(enregistrer, Qt::LeftButton);
        } else if (etape == 1 && d->acceptMode() == QFileDialog::AcceptOpen) {
            dossierOuvert = d->directory().absolutePath();
            d->reject();
            etape = 2;
        }
    });
    t.start();
    // A dialog the keys did not close fails the test rather than hanging it.
    QTimer secours;
    secours.setSingleShot(true);
    connect(&secours, &QTimer::timeout, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            d->done(QDialog::Rejected);
    });
    secours.start(20000);
    const QString sauve = choisitFichierCsv(nullptr, QStringLiteral("Enregistrer"), QStringLiteral("x.csv"), QStringLiteral("d"));
    QCOMPARE(QFileInfo(sauve).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    QVERIFY(choisitFichiersCsv(nullptr, QStringLiteral("Ouvrir"), QStringLiteral("o")).isEmpty());
    QCOMPARE(etape, 2);
    QCOMPARE(dossierOuvert, QFileInfo(dir.path()).absoluteFilePath());
}

void TestFichiers::theSaveDialogKeepsTheNameAsTyped()
{
    QTemporaryDir dir;
    TDialogueFichier d(nullptr, QStringLiteral("Enregistrer les comptages"));
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setDefaultSuffix(QStringLiteral("csv"));
    d.setDirectory(dir.path());
    // The stray quote taken back, Entrée again.
    Reponse r;
    tapeEtValide(
        d, QStringLiteral("essai\""),
        [](QLineEdit* nom) {
            QTest::keyClick(nom, Qt::Key_Backspace);
            QTest::keyClick(nom, Qt::Key_Return);
        },
        r);
    const QString& boite = r.boite;
    const bool& ouvertApres = r.ouvertApres;
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QVERIFY2(boite.contains(QStringLiteral("guillemet")), qPrintable(boite));
    QVERIFY(ouvertApres);
    QCOMPARE(d.selectedFiles(), QStringList{dir.filePath(QStringLiteral("essai.csv"))});
}

QTEST_MAIN(TestFichiers)
#include "test_fichiers.moc"
