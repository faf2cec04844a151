// Printing the chart to a PDF file, read back with poppler's tools.
#include "impression.h"
#include "lecon.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestImpression : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsTheTitleAndTheScaledChart();
    void printBeforeAnyCountUsesTheStartUpTexts();
    void cancelChangesNothing();
    void failureToBeginIsReportedAndTheTitleStays();

private:
    QString run(const QString& program, const QStringList& args);
    QTemporaryDir m_dir;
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
} // namespace

void TestImpression::initTestCase()
{
    QVERIFY(m_dir.isValid());
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QFAIL("poppler-utils is missing: scripts/test installs it");
}

QString TestImpression::run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        qWarning() << program << p.readAllStandardError();
    return QString::fromUtf8(p.readAllStandardOutput());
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
    const auto d = l.pic()->disposition(l.pic()->size());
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
        QVERIFY(!QString::fromUtf8(e.what()).isEmpty());
    }
    QCOMPARE(l.pic()->title(), QStringList{QStringLiteral("Comptage de désintégrations: 0 de 2 s chacune")});
}

QTEST_MAIN(TestImpression)
#include "test_impression.moc"
