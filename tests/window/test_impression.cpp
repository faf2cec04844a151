// Printing the chart to a PDF file, read back with poppler's tools, and to
// the queues of a CUPS server of the test's own.
#include "impression.h"
#include "disque.h"
#include "lecon.h"
#include "privatecups.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTimer>
#include <QPushButton>
#include <QPointer>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <utility>

class TestImpression : public QObject {
    Q_OBJECT
public:
    TestImpression();

private slots:
    void initTestCase();
    void cleanupTestCase();
    void printsTheTitleAndTheScaledChart();
    void orientation_data();
    void orientation();
    void printBeforeAnyCountUsesTheStartUpTexts();
    void lawsShownArePrinted();
    void cancelChangesNothing();
    void dialogProposesTheDocumentsFolder();
    void failureToBeginIsReportedAndTheTitleStays();
    void fullDiskIsReportedAndLeavesNoPartialFile_data();
    void fullDiskIsReportedAndLeavesNoPartialFile();
    void queueThatCannotPrintIsReported_data();
    void queueThatCannotPrintIsReported();
    void pdfTargetsFollowTheFileRule_data();
    void pdfTargetsFollowTheFileRule();
    void theDialogChecksItsFileBeforeQtOpensIt_data();
    void theDialogChecksItsFileBeforeQtOpensIt();

private:
    QString run(const QString& program, const QStringList& args);
    QString startCups();
    QTemporaryDir m_dir;
    QTemporaryDir m_cupsDir;
    PrivateCups m_cups{m_cupsDir.path()};
    QString m_noCups; // why the CUPS server could not start
};

namespace {
std::function<bool(QPrinter&)> versPdf(const QString& file, int* shown = nullptr)
{
    return [file, shown](QPrinter& p) {
        if (shown)
            ++*shown;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(file);
        return true;
    };
}

QString quoted(const QString& name)
{
    return QStringLiteral("«\u00A0") + name + QStringLiteral("\u00A0»");
}

// Clicks "Impression" as a user does; the errors it reported.
QStringList clickPrint(Lecon& l)
{
    QTest::mouseClick(l.bouton("comprint"), Qt::LeftButton);
    return std::exchange(l.erreurs, {});
}

QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}
} // namespace

// libcups reads CUPS_SERVER once: it points at the private server before
// any print device exists, so that the machine's own queues never interfere.
TestImpression::TestImpression()
{
    qputenv("CUPS_SERVER", QFile::encodeName(m_cups.socket()));
}

void TestImpression::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(m_cupsDir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("poppler-utils is missing: scripts/test installs it");
    m_noCups = startCups();
}

void TestImpression::cleanupTestCase()
{
    m_cups.stop();
}

// Two queues printing into nothing: "salle", and "fermee", which looks
// ready but is full.
QString TestImpression::startCups()
{
    if (const QString why = m_cups.start(); !why.isEmpty())
        return why;
    for (const char* queue : {"salle", "fermee"})
        m_cups.run(QStringLiteral("lpadmin"),
                   {QStringLiteral("-p"), QLatin1String(queue), QStringLiteral("-E"), QStringLiteral("-v"),
                    QStringLiteral("file:/dev/null")});
    // A job held on "fermee" fills it: the server takes one job per queue.
    m_cups.run(QStringLiteral("lp"), {QStringLiteral("-d"), QStringLiteral("fermee"), QStringLiteral("-H"),
                                      QStringLiteral("indefinite"), m_cupsDir.filePath(QStringLiteral("etc/cupsd.conf"))});
    const QByteArray queues = m_cups.run(QStringLiteral("lpstat"), {QStringLiteral("-a")});
    if (!queues.contains("salle accepting") || !queues.contains("fermee accepting"))
        return QStringLiteral("the queues could not be made: ") + QString::fromUtf8(queues) + m_cups.log();
    return {};
}

QString TestImpression::run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning() << program << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The laws drawn over the bars are part of the chart: printed with it, and
// only when shown.
void TestImpression::lawsShownArePrinted()
{
    const QString pdf = m_dir.filePath(QStringLiteral("lois.pdf"));
    // The dialog is shown a printer named for the file it proposes
    // ("histogramme.pdf"); the job is the chart's, "pic".
    QStringList noms;
    Lecon l([&noms, pdf](QPrinter& p) {
        noms << p.docName();
        return versPdf(pdf)(p);
    });
    l.nombreRapides = 50;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    l.bouton("comcalc")->click();
    l.bouton("comprint")->click();
    QVERIFY(!run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}).contains(QStringLiteral("Loi de Poisson")));
    l.get<QAction>("actionLoiPoisson")->trigger();
    l.bouton("comprint")->click();
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.contains(QStringLiteral("Loi de Poisson")) && !text.contains(QStringLiteral("Loi normale")),
             qPrintable(text));
    // The original source prints its title alone; the exponential one says
    // itself on a line under it, and the status bar says where it went.
    QVERIFY(!text.contains(QStringLiteral("Intervalles")));
    l.get<QAction>("actionSourceExp")->trigger();
    l.bouton("comprint")->click();
    const QString exp = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(exp.contains(QStringLiteral("Comptage de désintégrations: 50 mesures de 2 s chacune")) &&
                 exp.contains(QStringLiteral("Intervalles exponentiels (comme une vraie source)")),
             qPrintable(exp));
    QCOMPARE(l.form->statusBar()->currentMessage(), QStringLiteral("Histogramme imprimé dans « %1 »").arg(pdf));
    QCOMPARE(noms, QStringList(3, QStringLiteral("histogramme")));
    QCOMPARE(l.form->printer().docName(), QStringLiteral("pic"));
    QVERIFY(l.erreurs.isEmpty());
}

void TestImpression::printsTheTitleAndTheScaledChart()
{
    const QString pdf = m_dir.filePath(QStringLiteral("lecon.pdf"));
    int dialogs = 0;
    Lecon l(versPdf(pdf, &dialogs));
    l.coche("autocheck")->setChecked(true);
    l.bouton("comone")->click();
    l.clock.advance(11 * 2000 + 1000);
    l.coche("autocheck")->setChecked(false);
    l.finirComptage();
    l.bouton("comcalc")->click(); // markers shown on screen, never printed
    l.bouton("comprint")->click();
    QCOMPARE(dialogs, 1);
    // Written beside the target, renamed over it: nothing else is left, and
    // the dialog offers the same file next time.
    QCOMPARE(filesIn(m_dir.path()), QStringList{QStringLiteral("lecon.pdf")});
    QCOMPARE(l.form->printer().outputFileName(), pdf);
    const QString line = QStringLiteral("Comptage de désintégrations: 12 mesures de 2 s chacune");
    QCOMPARE(l.pic()->title(), QStringList{line});

    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.simplified().contains(line), qPrintable(text));
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Title:\\s+pic"))), qPrintable(info));
    QVERIFY(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\b"))));

    const QString png = m_dir.filePath(QStringLiteral("page"));
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"),
                                     QStringLiteral("-singlefile"), pdf, png});
    QImage page(png + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    page = page.convertToFormat(QImage::Format_RGB32);

    // Where the chart should land: its 750 x 424 picture scaled to the
    // printable area less 50 device pixels, from the printable area's corner.
    QPrinter& printer = l.form->printer();
    const double dpi = printer.resolution();
    const QRect paint = printer.pageLayout().paintRectPixels(printer.resolution());
    const double sx = (paint.width() - 50.0) / 750 * 100 / dpi;
    const double sy = (paint.height() - 50.0) / 424 * 100 / dpi;
    const double ox = paint.left() * 100 / dpi;
    const double oy = paint.top() * 100 / dpi;

    int redRight = -1, redBottom = -1, markers = 0;
    const int belowTitle = int(oy + 30 * sy);
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c(page.pixel(x, y));
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) {
                redRight = std::max(redRight, x);
                redBottom = std::max(redBottom, y);
            }
            if (y > belowTitle &&
                ((c.red() < 60 && c.green() < 60 && c.blue() > 200) ||
                (c.red() < 60 && c.green() > 200 && c.blue() > 200) ||
                 (c.red() < 30 && c.green() > 100 && c.green() < 150 && c.blue() < 30)))
                ++markers;
        }
    const auto d = l.pic()->plotLayout(l.pic()->size());
    const int lastBar = l.pic()->pixelX(l.pic()->series().maxX()) + 2;
    QVERIFY2(std::abs(redRight - (ox + (lastBar + 0.5) * sx)) <= 3,
             qPrintable(QStringLiteral("right red %1, expected %2").arg(redRight).arg(ox + (lastBar + 0.5) * sx)));
    QVERIFY2(std::abs(redBottom - (oy + (d.plot.bottom() - 0.5) * sy)) <= 3,
             qPrintable(QStringLiteral("bottom red %1, expected %2").arg(redBottom).arg(oy + d.plot.bottom() * sy)));
    // Below the (blue) title no marker colour appears.
    QCOMPARE(markers, 0);
    // No panel: the page is white around the plot.
    QCOMPARE(QColor(page.pixel(int(ox + 3), int(oy + 3))), QColor(Qt::white));
}

void TestImpression::orientation_data()
{
    QTest::addColumn<bool>("portrait"); // what the user picks in the dialog
    QTest::newRow("as the dialog opens") << false;
    QTest::newRow("portrait chosen") << true;
}

// The chart is wide: the dialog opens on landscape, and a portrait choice is
// printed portrait and offered again next time.
void TestImpression::orientation()
{
    QFETCH(bool, portrait);
    const QString pdf = m_dir.filePath(portrait ? QStringLiteral("portrait.pdf") : QStringLiteral("paysage.pdf"));
    QList<QPageLayout::Orientation> offered;
    Lecon l([&](QPrinter& p) {
        offered << p.pageLayout().orientation();
        if (portrait)
            p.setPageOrientation(QPageLayout::Portrait);
        return versPdf(pdf)(p);
    });
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    for (int i = 0; i < 2; ++i)
        QCOMPARE(clickPrint(l), QStringList());
    const auto chosen = portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
    QCOMPARE(offered, (QList<QPageLayout::Orientation>{QPageLayout::Landscape, chosen}));

    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    QVERIFY2(size.hasMatch(), qPrintable(info));
    const double width = size.captured(1).toDouble(), height = size.captured(2).toDouble();
    QCOMPARE(width < height, portrait);
}

void TestImpression::printBeforeAnyCountUsesTheStartUpTexts()
{
    const QString pdf = m_dir.filePath(QStringLiteral("vide.pdf"));
    Lecon l(versPdf(pdf));
    l.bouton("comprint")->click();
    const QString text = run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    QVERIFY2(text.simplified().contains(QStringLiteral("Comptage de désintégrations: 0 de 2 s chacune")),
             qPrintable(text));
    // The duration bar moved since: the new figure, whatever the counts.
    l.barre("durcompt")->setValue(7);
    l.bouton("comprint")->click();
    QCOMPARE(l.pic()->title().join(QString()), QStringLiteral("Comptage de désintégrations: 0 de 7 s chacune"));
}

void TestImpression::cancelChangesNothing()
{
    int shown = 0;
    Lecon l([&shown](QPrinter&) {
        ++shown;
        return false;
    });
    l.bouton("comprint")->click();
    QCOMPARE(shown, 1);
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations")});
}

void TestImpression::failureToBeginIsReportedAndTheTitleStays()
{
    Lecon l(versPdf(QStringLiteral("/nonexistent-dir/x/out.pdf")));
    try {
        l.form->comprintClick();
        QFAIL("no error");
    } catch (const std::runtime_error& e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Le fichier %1 n'a pas pu être créé").arg(quoted(QStringLiteral("/nonexistent-dir/x/out.pdf"))));
    }
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations: 0 de 2 s chacune")});
}

void TestImpression::fullDiskIsReportedAndLeavesNoPartialFile_data()
{
    QTest::addColumn<bool>("device"); // the target is /dev/full, else a file on a small tmpfs
    QTest::newRow("file on a full tmpfs") << false;
    QTest::newRow("/dev/full") << true;
}

// Qt's PDF engine drops write errors: without a check a truncated PDF would
// replace the file and the print would look done.
void TestImpression::fullDiskIsReportedAndLeavesNoPartialFile()
{
    QFETCH(bool, device);
    std::optional<DisqueDeTest> mountPoint;
    QString target;
    const QByteArray before = "ancien";
    if (device) {
        target = QStringLiteral("/dev/full");
        if (!QFileInfo(target).exists() || QFileInfo(target).isFile())
            QSKIP("no /dev/full here");
    } else {
        // Two pages: the old file takes one, the chart's PDF needs more than the other.
        mountPoint.emplace("size=8k");
        if (!mountPoint->monte())
            QSKIP(qPrintable(mountPoint->raison()));
        target = mountPoint->filePath(QStringLiteral("lecon.pdf"));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write(before) == before.size());
    }
    // A device is written from a checked copy in the temporary folder: a
    // folder of the test's own shows what is left there.
    QTemporaryDir temp;
    QVERIFY(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const auto restoreTemp = qScopeGuard([&] {
        if (oldTemp.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTemp);
    });

    QString vers = target; // what the dialog is answered, print after print
    Lecon l([&vers](QPrinter& p) { return versPdf(vers)(p); });
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    // 100 counts, as a class has them: a page past the PDF engine's buffer,
    // so that the full disk fails a write and not only the last flush.
    l.nombreRapides = 100;
    l.get<QAction>("actionRapidesAutre")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!l.form->rapidesEnCours(), 30000);
    // A device is never written to, as for the counts; a full disk is said.
    QCOMPARE(clickPrint(l),
             QStringList{device ? QStringLiteral("Le fichier %1 n'a pas pu être écrit : ce n'est pas un fichier ordinaire "
                                                 "(un tube ou un périphérique), il est laissé tel quel")
                                      .arg(quoted(target))
                                : QStringLiteral("L'écriture du fichier %1 a échoué : le disque est peut-être plein")
                                      .arg(quoted(target))});
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations: 100 mesures de 2 s chacune")});
    QCOMPARE(l.form->printer().outputFileName(), target);
    if (device) {
        QVERIFY(!QFileInfo(target).isFile());
        QCOMPARE(filesIn(temp.path()), QStringList());
    } else {
        QCOMPARE(filesIn(mountPoint->chemin()), QStringList{QStringLiteral("lecon.pdf")});
        QFile old(target);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), before);
        // Qt's PDF engine keeps its failed stream: the next job, from the same
        // window to a disk with room, must not inherit it.
        QTemporaryDir room;
        const QString next = room.filePath(QStringLiteral("lecon.pdf"));
        vers = next;
        QCOMPARE(clickPrint(l), QStringList());
        QFile written(next);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray pdf = written.readAll();
        QVERIFY2(pdf.startsWith("%PDF") && pdf.trimmed().endsWith("%%EOF"), qPrintable(QString::number(pdf.size())));
    }
}

void TestImpression::pdfTargetsFollowTheFileRule_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<QString>("raison"); // after "n'a pas pu être écrit : "; empty when printed
    QTest::newRow("live link: its target replaced") << "lien" << QString();
    QTest::newRow("dangling link: its target made") << "lien-mort" << QString();
    QTest::newRow("FIFO") << "fifo"
                          << "ce n'est pas un fichier ordinaire (un tube ou un périphérique), il est laissé tel quel";
    QTest::newRow("read-only file") << "lecture-seule" << "le fichier est en lecture seule";
    QTest::newRow("folder of that name") << "dossier" << "c'est un dossier";
}

// The counts' file rule, for the PDF writer: links followed to their target
// (the link stays a link), only a regular file replaced, the reason said.
void TestImpression::pdfTargetsFollowTheFileRule()
{
    QFETCH(QString, cas);
    QFETCH(QString, raison);
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("lecon.pdf"));
    const QString cible = dir.filePath(QStringLiteral("cible.pdf"));
    const QByteArray ancien = "ancien";
    const auto ecrit = [&ancien](const QString& f) {
        QFile o(f);
        return o.open(QIODevice::WriteOnly) && o.write(ancien) == ancien.size();
    };
    if (cas == QLatin1String("lien")) {
        QVERIFY(ecrit(cible) && QFile::link(cible, chemin));
    } else if (cas == QLatin1String("lien-mort")) {
        QVERIFY(QFile::link(cible, chemin));
    } else if (cas == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
    } else if (cas == QLatin1String("lecture-seule")) {
        QVERIFY(ecrit(chemin) && QFile::setPermissions(chemin, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("lecon.pdf")));
    }
    Lecon l(versPdf(chemin));
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    const QStringList erreurs = clickPrint(l);
    if (raison.isEmpty()) {
        QCOMPARE(erreurs, QStringList());
        QVERIFY(QFileInfo(chemin).isSymLink());
        QFile f(cible);
        QVERIFY(f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF"));
    } else {
        QCOMPARE(erreurs, QStringList{QStringLiteral("Le fichier %1 n'a pas pu être écrit : %2").arg(quoted(chemin), raison)});
        struct stat st{};
        QCOMPARE(::lstat(QFile::encodeName(chemin).constData(), &st), 0);
        if (cas == QLatin1String("fifo"))
            QVERIFY(S_ISFIFO(st.st_mode));
        if (cas == QLatin1String("lecture-seule")) {
            QFile f(chemin);
            QVERIFY(f.open(QIODevice::ReadOnly) && f.readAll() == ancien);
        }
        if (cas == QLatin1String("dossier"))
            QVERIFY(S_ISDIR(st.st_mode));
        QCOMPARE(filesIn(dir.path()).filter(QStringLiteral("lecon.pdf.")), QStringList());
    }
}

void TestImpression::theDialogChecksItsFileBeforeQtOpensIt_data()
{
    QTest::addColumn<QString>("cas");
    QTest::addColumn<bool>("relatif"); // the name typed alone: Qt opens it from the current folder
    QTest::newRow("FIFO: refused, never opened") << "fifo" << false;
    QTest::newRow("dangling link: the link stays, its target printed") << "lien-mort" << false;
    QTest::newRow("FIFO typed as a name alone") << "fifo" << true;
    QTest::newRow("dangling link typed as a name alone") << "lien-mort" << true;
}

// The system's dialog checks a print-to-file target by opening it: a FIFO
// would freeze the window, a dangling link would be replaced by a file.
// The program's check runs first, with the keys and clicks of a user.
void TestImpression::theDialogChecksItsFileBeforeQtOpensIt()
{
    QFETCH(QString, cas);
    QFETCH(bool, relatif);
    QTemporaryDir dir;
    const QString chemin = dir.filePath(QStringLiteral("lecon.pdf"));
    const QString cible = dir.filePath(QStringLiteral("cible.pdf"));
    if (cas == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(chemin).constData(), 0644), 0);
    else
        QVERIFY(QFile::link(cible, chemin));
    // A name alone: both the folder Qt checks from and home are the test's.
    const QByteArray home = qgetenv("HOME");
    const QString avant = QDir::currentPath();
    if (relatif) {
        qputenv("HOME", QFile::encodeName(dir.path()));
        QDir::setCurrent(dir.path());
    }
    const auto retour = qScopeGuard([&] {
        qputenv("HOME", home);
        QDir::setCurrent(avant);
    });
    const QString tape = relatif ? QStringLiteral("lecon.pdf") : chemin;
    Lecon l; // the program's own dialog
    // Printing to a file, as the user chose last time: the dialog opens on it.
    l.form->printer().setOutputFormat(QPrinter::PdfFormat);
    l.form->printer().setOutputFileName(dir.filePath(QStringLiteral("propose.pdf")));
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    QString boite;
    bool ouvertApres = false;
    bool champVu = false;
    // The dialog asks the print server for its queues as it is made, which
    // may turn the event loop before it shows: wait for it.
    std::function<void()> agit;
    int essais = 0;
    agit = [&] {
        QPointer<QDialog> d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d && ++essais < 500) {
            QTimer::singleShot(10, agit);
            return;
        }
        auto* champ = d ? d->findChild<QLineEdit*>(QStringLiteral("filename")) : nullptr;
        if (!champ || !champ->isEnabled()) {
            if (d)
                d->reject();
            return;
        }
        champVu = true;
        champ->setCompleter(nullptr); // the folder's names would pop up over the dialog
        champ->setFocus();
        QTest::keyClick(champ, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(champ, tape);
        QTimer::singleShot(0, [&, d] {
            if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boite = m->text();
                QTest::keyClick(m, Qt::Key_Return);
            }
            ouvertApres = d && d->isVisible();
            if (ouvertApres)
                d->reject();
        });
        auto* boutons = d->findChild<QDialogButtonBox*>();
        QTest::mouseClick(boutons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    };
    QTimer::singleShot(0, agit);
    QTest::mouseClick(l.bouton("comprint"), Qt::LeftButton);
    QVERIFY(champVu);
    QVERIFY(l.erreurs.isEmpty());
    struct stat st {};
    QCOMPARE(::lstat(QFile::encodeName(chemin).constData(), &st), 0);
    if (cas == QLatin1String("fifo")) {
        QVERIFY2(boite.contains(QStringLiteral("ce n'est pas un fichier ordinaire")), qPrintable(boite));
        QVERIFY(ouvertApres);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else {
        QVERIFY2(boite.isEmpty(), qPrintable(boite));
        QVERIFY(S_ISLNK(st.st_mode));
        QCOMPARE(l.form->printer().outputFileName(), chemin); // offered again next time
        QFile f(cible);
        QVERIFY(f.open(QIODevice::ReadOnly) && f.readAll().startsWith("%PDF"));
    }
}

void TestImpression::queueThatCannotPrintIsReported_data()
{
    QTest::addColumn<QString>("queue");
    QTest::addColumn<QString>("change"); // done to the server once the dialog is closed
    QTest::addColumn<QString>("error");  // the box's text; none when the job is received
    QTest::newRow("ready") << "salle" << QString() << QString();
    QTest::newRow("stopped") << "salle"
                             << "cupsdisable" << QStringLiteral("L'imprimante %1 est arrêtée").arg(quoted("salle"));
    QTest::newRow("rejecting jobs") << "salle"
                                    << "cupsreject"
                                    << QStringLiteral("L'imprimante %1 refuse les travaux").arg(quoted("salle"));
    QTest::newRow("queue full") << "fermee" << QString()
                                   << QStringLiteral("Le serveur d'impression a refusé le travail pour l'imprimante %1")
                                          .arg(quoted("fermee"));
    QTest::newRow("server gone") << "salle"
                                 << "stop" << QStringLiteral("L'imprimante %1 est introuvable").arg(quoted("salle"));
}

void TestImpression::queueThatCannotPrintIsReported()
{
    QFETCH(QString, queue);
    QFETCH(QString, change);
    QFETCH(QString, error);
    if (m_noCups.isEmpty() && !m_cups.running())
        m_noCups = startCups();
    if (!m_noCups.isEmpty())
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + m_noCups));
    m_cups.run(QStringLiteral("cupsenable"), {QStringLiteral("salle")});
    m_cups.run(QStringLiteral("cupsaccept"), {QStringLiteral("salle")});
    const int received = m_cups.documents().size();

    int dialogs = 0;
    Lecon l([&](QPrinter& p) {
        ++dialogs;
        p.setOutputFileName(QString());
        p.setPrinterName(queue);
        if (change == QLatin1String("stop"))
            m_cups.stop();
        else if (!change.isEmpty())
            m_cups.run(change, {queue});
        return true;
    });
    l.form->show();
    QVERIFY(QTest::qWaitForWindowExposed(l.form.get()));
    const QStringList errors = clickPrint(l);
    QVERIFY2(errors == (error.isEmpty() ? QStringList() : QStringList{error}),
             qPrintable(errors.join(QLatin1Char('\n')) + QStringLiteral("\nServer log:\n") + m_cups.log()));

    QCOMPARE(dialogs, 1);
    QCOMPARE(l.form->printer().printerName(), queue);
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations: 0 de 2 s chacune")});
    const QStringList documents = m_cups.documents();
    QCOMPARE(documents.size(), received + (error.isEmpty() ? 1 : 0));
    if (error.isEmpty()) {
        const QString text = run(QStringLiteral("pdftotext"), {documents.last(), QStringLiteral("-")});
        QVERIFY2(text.simplified().contains(l.pic()->title().constFirst()), qPrintable(text));
    }
}

// The system's print dialog, opened by "Impression", proposes its PDF in the
// documents folder, and the program's folder is the same after it.
void TestImpression::dialogProposesTheDocumentsFolder()
{
    QTemporaryDir maison;
    const QByteArray home = qgetenv("HOME"), xdg = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (maison.path() + QStringLiteral("/.config")).toUtf8()); // no user-dirs.dirs
    QVERIFY(QDir(maison.path()).mkpath(QStringLiteral("Documents")));
    const QString avant = QDir::currentPath();
    Lecon l; // the program's own dialog
    QTest::mouseClick(l.bouton("comone"), Qt::LeftButton);
    l.finirComptage();
    QString propose;
    QString dossierPendant;
    QString dialogue;
    QTimer::singleShot(0, [&] {
        // Read, then closed whatever was read: a check failing here would
        // leave the dialog open and the test waiting.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d)
            return;
        dialogue = d->objectName();
        if (auto* f = d->findChild<QLineEdit*>(QStringLiteral("filename")))
            propose = f->text();
        dossierPendant = QDir::currentPath();
        d->reject();
    });
    QTest::mouseClick(l.bouton("comprint"), Qt::LeftButton);
    qputenv("HOME", home);
    if (xdg.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", xdg);
    const QString documents = maison.path() + QStringLiteral("/Documents");
    QCOMPARE(dialogue, QStringLiteral("printdial"));
    QCOMPARE(dossierPendant, documents);
    QVERIFY2(propose.startsWith(documents), qPrintable(propose));
    QCOMPARE(QDir::currentPath(), avant);
    QVERIFY(l.erreurs.isEmpty());
}

QTEST_MAIN(TestImpression)
#include "test_impression.moc"
