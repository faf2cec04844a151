#include "application.h"
#include "ecran.h"
#include "environnementreel.h"
#include "lienweb.h"
#include "lignecommande.h"

#include <memory>

int main(int argc, char** argv)
{
    // Counting without a window needs no display: decided before any
    // windowing starts.
    if (demandeLigneDeCommande(argc, argv))
        return lanceLigneDeCommande(argc, argv);
    auto garde = std::make_unique<GardeEcran>(langueRetenue());
    TApplication app(argc, argv);
    garde.reset();
    TForm1 form1(environnementReel());
    QObject::connect(&form1, &TForm1::tamlixClicked, [] { tamlixclick(); });
    form1.show();
    return app.exec();
}
