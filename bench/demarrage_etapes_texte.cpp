// demarrage-texte's start-up marked as demarrage-etapes marks the program's.
#include "etapes.h"
#include "premiere_image.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <clocale>

using etapes::etape;
using etapes::premiereImage;

int main(int argc, char** argv)
{
    etape("main");
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    etape("QApplication");
    QWidget w;
    w.setWindowTitle(QStringLiteral("Compteur Geiger-Muller"));
    w.resize(757, 531);
    QLabel label(QStringLiteral("Comptage de désintégrations"), &w);
    label.move(300, 10);
    etape("window");
    PremiereImage fin(&w, premiereImage);
    w.show();
    etape("show");
    return app.exec();
}
