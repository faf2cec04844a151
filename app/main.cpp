#include "application.h"
#include "form1.h"
#include "lienweb.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TForm1 form1(environnementReel());
    QObject::connect(&form1, &TForm1::tamlixClicked, [] { tamlixclick(); });
    form1.show();
    return app.exec();
}
