#include "impression.h"

#include "chart.h"

#include <QPainter>
#include <QPrinter>

#include <stdexcept>

void imprimeGraphique(const TChart& chart, QPrinter& printer, const QRect& rect)
{
    printer.setDocName(chart.objectName());
    QPainter p;
    if (!p.begin(&printer))
        throw std::runtime_error("L'impression n'a pas pu commencer");
    try {
        const QSize ecran = chart.size();
        p.translate(rect.topLeft());
        p.scale(static_cast<double>(rect.width()) / ecran.width(),
                static_cast<double>(rect.height()) / ecran.height());
        chart.paint(p, QRect(QPoint(0, 0), ecran), false);
        if (printer.printerState() == QPrinter::Error)
            throw std::runtime_error("L'impression a échoué");
    } catch (...) {
        printer.abort();
        if (p.isActive())
            p.end();
        throw;
    }
    if (!p.end())
        throw std::runtime_error("L'impression n'a pas pu se terminer");
}
