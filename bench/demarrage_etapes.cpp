// The program's start-up cut into the steps app/main.cpp takes, each marked
// on standard error with the time and the memory then: where the start-up's
// time and memory go, for `demarrage --etapes`.
#include "application.h"
#include "dessins.h"
#include "ecran.h"
#include "environnementreel.h"
#include "etapes.h"
#include "premiere_image.h"

#include <QApplication>

#include <clocale>
#include <memory>

using etapes::etape;
using etapes::premiereImage;

int main(int argc, char** argv)
{
    etape("main");
    auto garde = std::make_unique<GardeEcran>(langueRetenue());
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // the marks' decimal points
    etape("QApplication");
    prepareProgramme(app); // as TApplication: the translators
    etape("translators");
    app.setDesktopFileName(QStringLiteral("radioactivite"));
    app.setWindowIcon(iconeProgramme());
    garde.reset();
    etape("icon");
    Environnement env = environnementReel();
    etape("settings");
    TForm1 form1(std::move(env));
    etape("window");
    PremiereImage fin(&form1, premiereImage);
    form1.show();
    etape("show");
    return app.exec();
}
