#include "impression.h"

#include "chart.h"
#include "exportation.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPrintEngine>
#include <QRandomGenerator>

#include <cups/cups.h>
#include <dlfcn.h>

#include <type_traits>

#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unistd.h>

namespace {

std::runtime_error error(const QString& message)
{
    return std::runtime_error(message.toStdString());
}

QString quoted(const QString& name)
{
    return QCoreApplication::translate("Impression", "«\u00A0%1\u00A0»").arg(name);
}

// True when `pdf` is whole. Qt writes the cross-reference table's offset
// from the bytes it meant to write, not from what reached the disk: a lost
// write anywhere before it moves the table away from where "startxref"
// points, and one after it cuts the trailer.
bool completePdf(QByteArrayView pdf)
{
    const qsizetype start = pdf.lastIndexOf(QByteArrayView("startxref"));
    if (start < 0)
        return false;
    const QList<QByteArray> tail = pdf.sliced(start + 9).toByteArray().simplified().split(' ');
    bool ok = false;
    const qsizetype xref = tail.size() == 2 && tail[1] == "%%EOF" ? tail[0].toLongLong(&ok) : -1;
    return ok && xref >= 0 && xref < start && pdf.sliced(xref).startsWith(QByteArrayView("xref"));
}

// An empty file of a fresh name in `folder`, created with the usual
// permissions; empty when the folder refuses it.
QString createFresh(const QString& folder, const QString& base)
{
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString name = QStringLiteral("%1/.%2.%3")
                                 .arg(folder, base)
                                 .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        if (!file.exists())
            break;
    }
    return {};
}

// Qt's PDF engine ignores write errors: a full disk leaves a truncated file
// and no error. The printer writes to a temporary file instead, which is
// checked, then renamed over the target (or copied into it when the target
// is a device). Until commit() succeeds the target is left alone.
class StagedFile {
public:
    explicit StagedFile(QPrinter& printer) : m_printer(printer), m_target(printer.outputFileName())
    {
        // The counts' file rule: links followed, only a regular file replaced.
        const CibleEcriture cible = cibleEcriture(m_target);
        if (!cible.refus.isEmpty())
            throw error(QCoreApplication::translate("Impression", "Le fichier %1 n'a pas pu être écrit : %2").arg(quoted(m_target), cible.refus));
        m_real = cible.chemin;
        const QFileInfo real(m_real);
        if (const QString refus = refusEcriture(m_real); !refus.isEmpty())
            throw error(QCoreApplication::translate("Impression", "Le fichier %1 n'a pas pu être écrit : %2").arg(quoted(m_target), refus));
        // Beside the target, so that the rename stays on its file system.
        m_temp = createFresh(real.absolutePath(), real.fileName());
        if (m_temp.isEmpty())
            throw error(QCoreApplication::translate("Impression", "Le fichier %1 n'a pas pu être créé").arg(quoted(m_target)));
        if (real.exists())
            QFile::setPermissions(m_temp, QFile::permissions(m_real));
        m_printer.setOutputFileName(m_temp);
    }

    ~StagedFile()
    {
        m_printer.setOutputFileName(m_target);
        if (!m_temp.isEmpty())
            QFile::remove(m_temp);
    }

    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    void commit()
    {
        QFile written(m_temp);
        const QByteArray pdf = written.open(QIODevice::ReadOnly) ? written.readAll() : QByteArray();
        if (!completePdf(pdf) || ::fsync(written.handle()) != 0)
            throw incomplete();
        written.close();
        if (std::rename(QFile::encodeName(m_temp).constData(), QFile::encodeName(m_real).constData()) != 0)
            throw error(QCoreApplication::translate("Impression", "Le fichier %1 n'a pas pu être remplacé").arg(quoted(m_target)));
        m_temp.clear();
    }

private:
    std::runtime_error incomplete() const
    {
        return error(
            QCoreApplication::translate("Impression", "L'écriture du fichier %1 a échoué : le disque est peut-être plein").arg(quoted(m_target)));
    }

    QPrinter& m_printer;
    QString m_target; // as the printer was given it
    QString m_real;   // the file it designates, links resolved
    QString m_temp;
};

// The print queues' library, loaded on the first print rather than linked:
// linked, it and the 19 libraries it needs (TLS, Kerberos, DNS-SD) were
// mapped at every start, 3.4 MiB and 3 ms before the window showed. Qt's
// own print plugin has loaded the same library by the time a queue is
// checked: one instance, one last-error state.
struct Cups {
    decltype(&cupsGetNamedDest) getNamedDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsLastError) lastError = nullptr;
    bool present() const { return getNamedDest && getOption && freeDests && lastError; }
};

const Cups& cups()
{
    static const Cups c = [] {
        Cups r;
        void* bibliotheque = dlopen("libcups.so.2", RTLD_NOW | RTLD_GLOBAL);
        if (!bibliotheque)
            return r;
        const auto f = [bibliotheque](auto& pointeur, const char* nom) {
            pointeur = reinterpret_cast<std::remove_reference_t<decltype(pointeur)>>(dlsym(bibliotheque, nom));
        };
        f(r.getNamedDest, "cupsGetNamedDest");
        f(r.getOption, "cupsGetOption");
        f(r.freeDests, "cupsFreeDests");
        f(r.lastError, "cupsLastError");
        return r;
    }();
    return c;
}

// A job sent to a stopped or rejecting CUPS queue is lost without a word
// from Qt: say so before sending anything.
void checkQueue(const QString& name)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    if (name.isEmpty() || info.isNull())
        throw error(QCoreApplication::translate("Impression", "L'imprimante %1 est introuvable").arg(quoted(name)));
    // Qt reports a stopped queue as in error.
    if (info.state() == QPrinter::Error)
        throw error(QCoreApplication::translate("Impression", "L'imprimante %1 est arrêtée").arg(quoted(name)));
    // QPrinterInfo reports a queue that rejects jobs as idle: ask CUPS (a
    // queue Qt lists comes from it; without the library there is none).
    if (!cups().present())
        return;
    const QByteArray queue = name.section(QLatin1Char('/'), 0, 0).toLocal8Bit();
    const QByteArray instance = name.section(QLatin1Char('/'), 1).toLocal8Bit();
    cups_dest_t* dest =
        cups().getNamedDest(CUPS_HTTP_DEFAULT, queue.constData(), instance.isEmpty() ? nullptr : instance.constData());
    if (!dest)
        throw error(QCoreApplication::translate("Impression", "L'imprimante %1 est introuvable").arg(quoted(name)));
    const char* accepting = cups().getOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    const bool rejects = accepting && std::strcmp(accepting, "false") == 0;
    cups().freeDests(1, dest);
    if (rejects)
        throw error(QCoreApplication::translate("Impression", "L'imprimante %1 refuse les travaux").arg(quoted(name)));
}

// Qt's PDF engine (the print queues' too) keeps one data stream for its
// life: after one failed write, every later document of that QPrinter is
// empty. Each job is so painted on a printer of its own, with the user's
// settings; the user's printer keeps them for the next dialog.
std::unique_ptr<QPrinter> imprimanteDuTravail(const QPrinter& choisie)
{
    std::unique_ptr<QPrinter> job;
    if (choisie.outputFormat() == QPrinter::NativeFormat) {
        job = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(choisie.printerName()), QPrinter::HighResolution);
        // A queue gone meanwhile would fall back on the default one.
        if (job->printerName() != choisie.printerName())
            throw error(QCoreApplication::translate("Impression", "L'imprimante %1 est introuvable").arg(quoted(choisie.printerName())));
    } else {
        job = std::make_unique<QPrinter>(QPrinter::HighResolution);
        job->setOutputFormat(QPrinter::PdfFormat);
        job->setPdfVersion(choisie.pdfVersion());
    }
    if (!choisie.outputFileName().isEmpty()) // an empty name would switch to the default queue
        job->setOutputFileName(choisie.outputFileName());
    job->setResolution(choisie.resolution());
    job->setFullPage(choisie.fullPage());
    job->setPageLayout(choisie.pageLayout());
    job->setCopyCount(choisie.copyCount());
    job->setCollateCopies(choisie.collateCopies());
    job->setColorMode(choisie.colorMode());
    job->setDuplex(choisie.duplex());
    job->setPageOrder(choisie.pageOrder());
    job->setDocName(choisie.docName());
    job->setCreator(choisie.creator());
    job->setFontEmbeddingEnabled(choisie.fontEmbeddingEnabled());
    job->setPrintRange(choisie.printRange());
    job->setPageRanges(choisie.pageRanges());
    // The dialog's job options (pages per sheet, priority…), under Qt's own key.
    constexpr auto optionsCups = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    if (const QVariant o = choisie.printEngine()->property(optionsCups); o.isValid())
        job->printEngine()->setProperty(optionsCups, o);
    return job;
}

} // namespace

void imprimePage(QPrinter& choisie, const QString& nom, const std::function<void(QPainter&)>& dessine)
{
    choisie.setDocName(nom);
    const std::unique_ptr<QPrinter> job = imprimanteDuTravail(choisie);
    QPrinter& printer = *job;
    std::optional<StagedFile> staged;
    const bool queue = printer.outputFileName().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat;
    if (queue)
        checkQueue(printer.printerName());
    else if (!printer.outputFileName().isEmpty())
        staged.emplace(printer);

    QPainter p;
    if (!p.begin(&printer))
        throw error(QCoreApplication::translate("Impression", "L'impression n'a pas pu commencer"));
    try {
        dessine(p);
        if (printer.printerState() == QPrinter::Error)
            throw error(QCoreApplication::translate("Impression", "L'impression a échoué"));
    } catch (...) {
        printer.abort();
        if (p.isActive())
            p.end();
        throw;
    }
    if (!p.end())
        throw error(QCoreApplication::translate("Impression", "L'impression n'a pas pu se terminer"));
    // Qt hands the job to CUPS last thing in end() and drops the answer; the
    // thread's last CUPS status is that answer.
    if (queue && cups().present() && cups().lastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw error(QCoreApplication::translate("Impression", "Le serveur d'impression a refusé le travail pour l'imprimante %1")
                        .arg(quoted(printer.printerName())));
    if (staged)
        staged->commit();
}

void imprimeGraphique(const TChart& chart, QPrinter& printer, const QRect& rect)
{
    imprimePage(printer, chart.objectName(), [&](QPainter& p) {
        const QSize ecran = chart.tailleDessin();
        p.translate(rect.topLeft());
        p.scale(static_cast<double>(rect.width()) / ecran.width(),
                static_cast<double>(rect.height()) / ecran.height());
        chart.paint(p, QRect(QPoint(0, 0), ecran), false);
    });
}
