// Writes the program's pictures as PNG files for the desktop: the icon in
// every size the icon theme expects and the logo, drawn by window/dessins.cpp.
#include "dessins.h"

#include <QDir>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: dessine OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = QDir().mkpath(out.path());
    for (int taille : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = ok && dessineIcone(taille).save(out.filePath(QStringLiteral("radioactivite-%1.png").arg(taille)));
    ok = ok && dessineLogo().save(out.filePath(QStringLiteral("tamlix.png")));
    return ok ? 0 : 1;
}
