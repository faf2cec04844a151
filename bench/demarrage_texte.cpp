// A second reference: the bare window with one line of text, which alone
// brings up the font database that any window showing text needs.
#include "premiere_image.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Compteur Geiger-Muller"));
    w.resize(757, 531);
    QLabel label(QStringLiteral("Comptage de désintégrations"), &w);
    label.move(300, 10);
    PremiereImage fin(&w);
    w.show();
    return app.exec();
}
