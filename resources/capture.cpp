// Grabs the real windows, offscreen, after short lessons replayed on virtual
// time: the README's screenshots.
//   capture OUTPUT.png [COUNTS]     the window after COUNTS counts and "Calcul"
//   capture --classe OUTPUT.png     three groups' files pooled: the panel's result and the convergence
//   capture --decroissance OUTPUT.png   the decay laboratory: protactinium, background, fit, log scale
//   capture --tableau OUTPUT.png    the window at the board, on a 1024 x 768 projector
#include "chart.h"
#include "form1.h"
#include "graine.h"
#include "laboratoire.h"
#include "manualclock.h"
#include "tableau.h"
#include "virtuel.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QCheckBox>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>

namespace {

int decroissance(const QString& sortie)
{
    EnvironnementLabo e;
    e.seed = [] { return 1u; };
    e.separateur = QStringLiteral(",");
    TLaboratoire labo{std::move(e)};
    labo.show();
    // The screenshot's size, whatever the offscreen screen (800 x 600) allows a window.
    labo.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    labo.resize(1100, 720);
    labo.findChild<QLineEdit*>(QStringLiteral("graine"))->setText(QStringLiteral("20240517"));
    const auto attend = [&labo] {
        while (labo.enCours())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    };
    labo.mesureBruit();
    attend();
    labo.lance();
    attend();
    for (const char* c : {"log", "noyaux", "loi"})
        labo.findChild<QCheckBox*>(QLatin1String(c))->setChecked(true);
    // The settings from their top, where the focus given back may have scrolled them.
    if (auto* colonne = labo.findChild<QScrollArea*>(QStringLiteral("colonneReglages")))
        colonne->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    return labo.grab().save(sortie) ? 0 : 1;
}

int classe(const QString& sortie)
{
    QTemporaryDir dossier;
    QStringList fichiers;
    const ReglagesComptage r{2, 200, TCompteur::Source::Exponentielle, false};
    for (std::uint32_t g : {1u, 2u, 3u}) {
        const QString f = dossier.filePath(QStringLiteral("groupe%1.csv").arg(g));
        QFile fichier(f);
        if (!fichier.open(QIODevice::WriteOnly))
            return 1;
        const auto mesures = comptagesVirtuels(25, r, grainesFixes(g));
        fichier.write(QByteArray::fromStdString(tableauComptages(mesures, std::vector<Clic>(mesures.size(), Clic::Coupe), ';')));
        fichiers << f;
    }
    ManualClock clock;
    Environnement env;
    env.timer1 = std::make_unique<ManualTimer>(clock);
    env.timer2 = std::make_unique<ManualTimer>(clock);
    env.seed = grainesFixes(2026);
    env.separateur = QStringLiteral(",");
    env.choisitFichiersOuverts = [fichiers] { return fichiers; };
    TForm1 form(std::move(env));
    form.show();
    form.findChild<QAction*>(QStringLiteral("actionOuvrir"))->trigger();
    form.findChild<QAction*>(QStringLiteral("actionLoiPoisson"))->setChecked(true);
    form.findChild<QAction*>(QStringLiteral("actionStatistiques"))->trigger();
    form.findChild<QAction*>(QStringLiteral("actionConvergence"))->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
    auto* panneau = form.findChild<QDialog*>(QStringLiteral("statistiques"));
    auto* convergence = form.findChild<QDialog*>(QStringLiteral("convergence"));
    if (!panneau || !convergence)
        return 1;
    // The whole panel, whatever the offscreen screen (800 x 600) allows a window.
    panneau->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    panneau->resize(panneau->sizeHint());
    QApplication::processEvents();
    const QPixmap a = form.grab(), b = panneau->grab(), c = convergence->grab();
    QPixmap tout(a.width() + std::max(b.width(), c.width()) + 8, std::max(a.height() + 8 + c.height(), b.height()));
    tout.fill(Qt::white);
    QPainter p(&tout);
    p.drawPixmap(0, 0, a);
    p.drawPixmap(0, a.height() + 8, c);
    p.drawPixmap(std::max(a.width(), c.width()) + 8, 0, b);
    p.end();
    return tout.save(sortie) ? 0 : 1;
}

// The window after `counts` counts and "Calcul": with the Poisson law, or,
// at the board (`tableau`), as a projector shows it: a zoom of 300 % kept
// from a larger screen opens at the largest that fits, the exponential
// source in the status bar, the focus ring on "Comptage".
int fenetre(const QString& sortie, int counts, bool tableau)
{
    ManualClock clock;
    Environnement env;
    env.timer1 = std::make_unique<ManualTimer>(clock);
    env.timer2 = std::make_unique<ManualTimer>(clock);
    std::uint32_t seed = 20261220;
    env.seed = [&seed] { return seed += 0x9E3779B9u; };
    env.separateur = QStringLiteral(",");
    if (tableau) {
        env.zoom = 3;
        env.source = TCompteur::Source::Exponentielle;
    }
    TForm1 form(std::move(env));
    form.show();

    auto* autocheck = form.findChild<QCheckBox*>(QStringLiteral("autocheck"));
    autocheck->setChecked(true);
    form.comoneClick();
    clock.advance(static_cast<std::uint64_t>(counts) * 2000 - 1000);
    autocheck->setChecked(false);
    clock.advance(2000);
    // "Calcul" with the Poisson law shown, as a teacher would.
    if (!tableau)
        form.findChild<QAction*>(QStringLiteral("actionLoiPoisson"))->setChecked(true);
    form.findChild<QPushButton*>(QStringLiteral("comcalc"))->click();
    if (tableau)
        form.findChild<QPushButton*>(QStringLiteral("comone"))->setFocus();
    QApplication::processEvents();
    return form.grab().save(sortie) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const bool tableau = argc == 3 && QByteArray(argv[1]) == "--tableau";
    // Offscreen; at the board, on a 1024 x 768 screen of its own.
    QTemporaryDir ecran;
    QByteArray plateforme("offscreen");
    if (tableau) {
        QFile f(ecran.filePath(QStringLiteral("projecteur.json")));
        if (!f.open(QIODevice::WriteOnly) ||
            f.write(R"({ "screens": [ { "name": "projecteur", "x": 0, "y": 0, "width": 1024, "height": 768, "dpi": 96, "dpr": 1 } ] })") < 0)
            return 1;
        f.close();
        plateforme += ":configfile=" + QFile::encodeName(f.fileName());
    }
    qputenv("QT_QPA_PLATFORM", plateforme);
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "--decroissance")
        return decroissance(QString::fromLocal8Bit(argv[2]));
    if (argc == 3 && QByteArray(argv[1]) == "--classe")
        return classe(QString::fromLocal8Bit(argv[2]));
    if (tableau)
        return fenetre(QString::fromLocal8Bit(argv[2]), 80, true);
    if (argc < 2) {
        std::fprintf(stderr, "usage: capture OUTPUT.png [COUNTS]\n");
        return 2;
    }
    return fenetre(QString::fromLocal8Bit(argv[1]), argc > 2 ? std::atoi(argv[2]) : 60, false);
}
