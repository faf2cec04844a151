// The program's own start-up (app/main.cpp's), ending at its first frame.
#include "application.h"
#include "ecran.h"
#include "environnementreel.h"
#include "lienweb.h"
#include "lignecommande.h"
#include "premiere_image.h"

#include <memory>

int main(int argc, char** argv)
{
    if (demandeLigneDeCommande(argc, argv))
        return lanceLigneDeCommande(argc, argv);
    auto garde = std::make_unique<GardeEcran>(langueRetenue());
    TApplication app(argc, argv);
    garde.reset();
    TForm1 form1(environnementReel());
    QObject::connect(&form1, &TForm1::tamlixClicked, [] { tamlixclick(); });
    PremiereImage fin(&form1);
    form1.show();
    return app.exec();
}
