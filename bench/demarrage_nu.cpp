// The reference: a bare Qt window of the same size, ending at its first frame.
#include "premiere_image.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Compteur Geiger-Muller"));
    w.resize(757, 531);
    PremiereImage fin(&w);
    w.show();
    return app.exec();
}
