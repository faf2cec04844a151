// Long unattended runs and hostile sequences of user actions, on virtual
// time.
#include "lecon.h"

#include "nombres.h"
#include "statistiques.h"

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QtTest>

#include <cmath>
#include <optional>
#include <random>

class TestEndurance : public QObject {
    Q_OBJECT

private slots:
    void nightInAuto();
    void randomWalk_data();
    void randomWalk();
};

namespace {
std::int64_t totalHisto(const TCompteur& c)
{
    std::int64_t t = 0;
    for (auto v : c.histo())
        t += v;
    return t;
}
} // namespace

// 2.5 million counts in "Auto" at 1 s and 1000 ms: the histogram invariant
// holds, the chart has received every count, and "Calcul" equals the
// statistics computed exactly from the counts recorded. (The series' memory
// is bounded by its type, one entry per count value; bench/dessin measures
// it.)
void TestEndurance::nightInAuto()
{
    constexpr std::int64_t kComptages = 2'500'000;
    Lecon l;
    l.barre("durcompt")->setValue(1);
    l.barre("scrollactiv")->setValue(1000);
    l.coche("autocheck")->setChecked(true);

    std::vector<std::int64_t> tally(kCellules, 0);
    l.timer2->setOnTick([&] {
        const int n = l.compteur().nbdesint();
        l.form->Timer2Timer();
        ++tally[static_cast<std::size_t>(std::min(n, kCellules - 1))];
    });

    l.bouton("comone")->click();
    l.clock.advance(std::uint64_t(kComptages) * 1000 - 500);
    l.coche("autocheck")->setChecked(false);
    l.finirComptage();

    QCOMPARE(totalHisto(l.compteur()), kComptages);
    QCOMPARE(l.compteur().nbmesures(), std::int32_t(kComptages));
    QCOMPARE(l.pic()->series().count(), std::size_t(kComptages));
    for (int i = 0; i < kCellules; ++i)
        QCOMPARE(std::int64_t(l.compteur().histo()[std::size_t(i)]), tally[std::size_t(i)]);

    // Exact figures from the tally, in integers and long double.
    std::int64_t somme = 0;
    for (int i = 0; i < kCellules; ++i)
        somme += i * tally[std::size_t(i)];
    const long double moyenne = static_cast<long double>(somme) / kComptages;
    long double se = 0, sq = 0;
    for (int i = 0; i < kCellules; ++i) {
        se += std::fabs(moyenne - i) * tally[std::size_t(i)];
        sq += (moyenne - i) * (moyenne - i) * tally[std::size_t(i)];
    }
    l.bouton("comcalc")->click();
    const TStatistiques s = calculs(l.compteur().histo(), l.compteur().durms());
    QCOMPARE(s.moyenne, static_cast<float>(moyenne));
    QVERIFY(std::fabs(s.ecartmoyen - se / kComptages) <= 1e-5L * (se / kComptages));
    QVERIFY(std::fabs(s.ecarttype - std::sqrt(sq / kComptages)) <= 1e-5L * std::sqrt(sq / kComptages));
    QVERIFY(l.marqueur("moyshape")->isVisibleTo(l.form.get()));
}

void TestEndurance::randomWalk_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned s : {1u, 2u, 3u, 20261220u, 0xC0FFEEu})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(s))) << s;
}

// Every control used at random through real clicks and keys, the menus
// too (fast counts, the laws, undo, the statistics panel, the zoom),
// interleaved with time passing. After each step the window must match a
// model of its states, and the histogram its invariant. A failure names its
// seed and step, to replay it.
void TestEndurance::randomWalk()
{
    QFETCH(unsigned, seed);
    std::mt19937 rng(seed);
    int dialogs = 0;
    Lecon l([&dialogs](QPrinter&) {
        ++dialogs;
        return false; // cancelled: nothing may change
    });
    l.form->show();
    QVERIFY(QTest::qWaitForWindowActive(l.form.get()));
    QWindow* fenetre = l.form->windowHandle();
    const auto clic = [&](const char* nom) {
        QWidget* w = l.form->findChild<QWidget*>(QLatin1String(nom));
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    };
    const auto menu = [&](QAction* a) { return a->isEnabled(); };
    // Back to the main window. The offscreen platform leaves a closed menu
    // as the active window, where a window manager gives the activation back.
    const auto retour = [&] {
        l.form->activateWindow();
        return QTest::qWaitForWindowActive(l.form.get());
    };
    // The menu that opens on top of `sous` (none: the first one).
    const auto popup = [](QWidget* sous) -> QMenu* {
        (void)QTest::qWaitFor([sous] { return QApplication::activePopupWidget() && QApplication::activePopupWidget() != sous; },
                        2000);
        QWidget* w = QApplication::activePopupWidget();
        return w != sous ? qobject_cast<QMenu*>(w) : nullptr;
    };
    const auto action = [&](const char* nom) { return l.form->findChild<QAction*>(QLatin1String(nom)); };

    // The model.
    bool counting = false;
    bool autoRun = false;     // the running count was started by "Auto"
    bool buttonsOn = true;    // "Calcul" and "Impression"
    int mesures = 0;          // nbmesures
    std::int64_t completed = 0;
    std::size_t points = 0;
    bool markers = false;
    QString label2 = QStringLiteral("0");
    QString label4 = QStringLiteral("Becquerels");
    struct Efface {
        int mesures;
        std::int64_t completed;
        std::size_t points;
    };
    std::optional<Efface> efface; // what "Annuler l'effacement" gives back
    int erreurs = 0;

    // The window's own handling of the end of a count, then the model's.
    l.timer2->setOnTick([&, finFenetre = l.timer2->onTick()] {
        finFenetre();
        ++completed;
        ++points;
        efface.reset();
        counting = l.coche("autocheck")->isChecked();
        autoRun = counting;
        buttonsOn = !counting;
        if (counting)
            label2 = QStringLiteral("%1 mesures").arg(++mesures);
    });

    QString trace; // the last actions, to read a failure
    for (int step = 0; step < 1500; ++step) {
        const unsigned choix = rng() % 19;
        trace = (trace + QStringLiteral(" %1").arg(choix)).right(40);
        const QString where = QStringLiteral("seed %1, step %2, last actions%3").arg(seed).arg(step).arg(trace);
        switch (choix) {
        case 0:
            if (l.bouton("comone")->isEnabled()) {
                clic("comone");
                counting = true;
                efface.reset();
                label2 = QStringLiteral("%1 mesures").arg(++mesures);
            }
            break;
        case 1:
            clic("autocheck");
            break;
        case 2:
            clic("chsound");
            break;
        case 3:
            l.barre("durcompt")->setFocus();
            QTest::keyClick(l.barre("durcompt"), rng() % 2 ? Qt::Key_Right : Qt::Key_Left);
            break;
        case 4:
            l.barre("scrollactiv")->setFocus();
            QTest::keyClick(l.barre("scrollactiv"), rng() % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
            break;
        case 5:
            if (l.bouton("comcalc")->isEnabled()) {
                clic("comcalc");
                if (completed == 0) {
                    QVERIFY2(l.erreurs.size() == ++erreurs, qPrintable(where)); // nothing to compute: said
                } else {
                    markers = true;
                    label4 = l.texte("Label4");
                    QVERIFY2(label4.endsWith(QStringLiteral(" Bq")), qPrintable(where));
                }
            }
            break;
        case 6:
            clic("comcls");
            if (completed > 0) // an empty histogram leaves the last one to give back
                efface = Efface{mesures, completed, points};
            mesures = 0;
            completed = 0;
            points = 0;
            break;
        case 7:
            clic("comecart");
            markers = false;
            break;
        case 8:
            if (l.bouton("comprint")->isEnabled()) {
                const int before = dialogs;
                clic("comprint");
                QVERIFY2(dialogs == before + 1, qPrintable(where));
                QVERIFY2(l.pic()->title() == QStringList{QStringLiteral("Comptage de désintégrations")},
                         qPrintable(where));
            }
            break;
        case 9:
            l.clock.advance(rng() % 20000);
            break;
        case 10: // Ctrl+Z
            QVERIFY2(menu(action("actionAnnulerEffacement")) == efface.has_value(), qPrintable(where));
            QTest::keySequence(fenetre, QKeySequence::Undo);
            if (efface) {
                mesures = efface->mesures;
                completed = efface->completed;
                points = efface->points;
                efface.reset();
                label2 = QStringLiteral("%1 mesures").arg(mesures); // shown again with them
            }
            break;
        case 11: { // Affichage ▸ Loi normale / Loi de Poisson, by the menu's letters
            const bool poisson = rng() % 2;
            QAction* loi = action(poisson ? "actionLoiPoisson" : "actionLoiNormale");
            const bool avant = loi->isChecked();
            QTest::keyClick(l.form.get(), Qt::Key_A, Qt::AltModifier);
            QMenu* ouvert = popup(nullptr);
            QVERIFY2(ouvert && ouvert->objectName() == QLatin1String("menuAffichage"), qPrintable(where));
            QTest::keyClick(ouvert, poisson ? Qt::Key_P : Qt::Key_N);
            QVERIFY2(QTest::qWaitFor([&] { return loi->isChecked() != avant; }, 2000), qPrintable(where));
            QVERIFY2(retour(), qPrintable(where));
            break;
        }
        case 12: // F3, then back to the main window, as a click on it does
            QTest::keyClick(fenetre, Qt::Key_F3);
            QVERIFY2(retour(), qPrintable(where));
            break;
        case 13: // Ctrl++ or Ctrl+-
            QTest::keySequence(fenetre, rng() % 3 ? QKeySequence::ZoomOut : QKeySequence::ZoomIn);
            break;
        case 14: // Comptage ▸ Comptages rapides ▸ 10 comptages
            if (!counting) {
                QTest::keyClick(l.form.get(), Qt::Key_O, Qt::AltModifier);
                QMenu* comptage = popup(nullptr);
                QVERIFY2(comptage, qPrintable(where));
                QTest::keyClick(comptage, Qt::Key_R);
                QMenu* rapides = popup(comptage);
                QVERIFY2(rapides && rapides->objectName() == QLatin1String("menuRapides"), qPrintable(where));
                if (!rapides->activeAction())
                    QTest::keyClick(rapides, Qt::Key_Down);
                QVERIFY2(rapides->activeAction() == action("actionRapides10"), qPrintable(where));
                QTest::keyClick(rapides, Qt::Key_Return);
                QVERIFY2(retour(), qPrintable(where));
                QVERIFY2(QTest::qWaitFor([&] { return !l.form->rapidesEnCours(); }, 10000), qPrintable(where));
                mesures += 10;
                completed += 10;
                points += 10;
                efface.reset();
                label2 = QStringLiteral("%1 mesures").arg(mesures);
            }
            break;
        default:
            l.clock.advance(rng() % 500);
            break;
        }
        QCoreApplication::processEvents(); // the laws and the panel follow on the next turn

        QVERIFY2(!QApplication::activePopupWidget(), qPrintable(where));
        QVERIFY2(l.bouton("comone")->isEnabled() == !counting, qPrintable(where));
        QVERIFY2(l.timer2->enabled() == counting && l.timer1->enabled() == counting, qPrintable(where));
        QVERIFY2(l.bouton("comcalc")->isEnabled() == buttonsOn, qPrintable(where));
        QVERIFY2(l.bouton("comprint")->isEnabled() == buttonsOn, qPrintable(where));
        QVERIFY2(!autoRun || counting, qPrintable(where));
        QVERIFY2(l.bouton("comcls")->isEnabled() && l.bouton("comecart")->isEnabled(), qPrintable(where));
        QVERIFY2(totalHisto(l.compteur()) == completed, qPrintable(where));
        QVERIFY2(l.compteur().nbmesures() == mesures, qPrintable(where));
        QVERIFY2(l.pic()->series().count() == points, qPrintable(where));
        QVERIFY2(l.texte("Label2") == label2, qPrintable(where));
        QVERIFY2(l.texte("Label4") == label4, qPrintable(where));
        QVERIFY2(l.marqueur("moyshape")->isVisibleTo(l.form.get()) == markers, qPrintable(where));
        QVERIFY2(l.texte("etiqdur") == QString::number(l.barre("durcompt")->value()), qPrintable(where));
        QVERIFY2(l.compteur().durms() == 1000 * l.barre("durcompt")->value() || l.compteur().durms() == 0,
                 qPrintable(where));
        QVERIFY2(l.texte("etikactiv") == QString::number(l.barre("scrollactiv")->value()), qPrintable(where));
        // The laws drawn are those checked, over counts there are.
        for (const auto& [nom, objet] : {std::pair{"Loi normale", "actionLoiNormale"}, std::pair{"Loi de Poisson", "actionLoiPoisson"}})
            QVERIFY2((l.pic()->courbe(QString::fromUtf8(nom)) != nullptr) == (action(objet)->isChecked() && completed > 0),
                     qPrintable(where + QLatin1String(" ") + QLatin1String(nom)));
        // The panel, once opened, tells the histogram's number of counts.
        if (auto* panneau = l.form->findChild<QDialog*>(QStringLiteral("statistiques")); panneau && panneau->isVisible()) {
            const QString texte = espacesOrdinaires(panneau->findChild<QLabel*>(QStringLiteral("texteStatistiques"))->text());
            QVERIFY2(completed == 0 ? texte.startsWith(QStringLiteral("Aucun comptage"))
                                    : texte.startsWith(QStringLiteral("Nombre de comptages N : %1").arg(TNombres().entier(completed))),
                     qPrintable(where + QLatin1String(": ") + texte.left(60)));
        }
        // At every zoom, the controls keep their place in the layout, scaled.
        const double z = l.form->zoom();
        QVERIFY2(z >= 1 && z <= 3, qPrintable(where));
        const QRect comone = l.bouton("comone")->geometry();
        QVERIFY2(std::abs(comone.x() - 16 * z) <= 1 && std::abs(comone.width() - 73 * z) <= 1, qPrintable(where));
    }
    QVERIFY(l.erreurs.size() == erreurs);
}

QTEST_MAIN(TestEndurance)
#include "test_endurance.moc"
