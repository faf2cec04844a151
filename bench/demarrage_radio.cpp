// The program's own start-up (as app/main.cpp), ending at its first frame.
#include "application.h"
#include "environnementreel.h"
#include "premiere_image.h"

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TForm1 form1(environnementReel());
    PremiereImage fin(&form1);
    form1.show();
    return app.exec();
}
