// The application shell: the error box, the web link, start-up.
#include "application.h"
#include "environnementreel.h"
#include "form1.h"
#include "lienweb.h"
#include "statistiques.h"

#include <QAbstractButton>
#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <functional>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

class UrlSpy : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void handlerErrorShowsTheBoxAndTheProgramGoesOn();
    void noSecondBoxWhileOneIsOpen();
    void calculWithNoCountByRealClicks();
    void webAddress_data();
    void webAddress();
    void logoClickOpensThePage();
    void titles();
    void printDialogInFrench_data();
    void printDialogInFrench();
    void printerPropertiesInFrench();
};

void TestApplication::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << QStringLiteral("Opération en virgule flottante incorrecte")
                            << QStringLiteral("Opération en virgule flottante incorrecte.");
    QTest::newRow("full stop") << QStringLiteral("Fini.") << QStringLiteral("Fini.");
    QTest::newRow("exclamation") << QStringLiteral("Attention !") << QStringLiteral("Attention !");
    QTest::newRow("closing bracket") << QStringLiteral("(voir)") << QStringLiteral("(voir)");
    QTest::newRow("digit") << QStringLiteral("Erreur 12") << QStringLiteral("Erreur 12.");
    QTest::newRow("slash") << QStringLiteral("a/") << QStringLiteral("a/.");
    QTest::newRow("accented") << QStringLiteral("zéro é") << QStringLiteral("zéro é.");
    QTest::newRow("empty") << QString() << QString();
}

void TestApplication::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(texteErreur(message), shown);
}

namespace {
// Answers the next modal box from the event loop: records it and presses OK.
struct BoxReader {
    QString text, title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    int seen = 0;

    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) {
                arm();
                return;
            }
            ++seen;
            text = box->text();
            title = box->windowTitle();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(QMessageBox::Ok)->click();
        });
    }
};
} // namespace

void TestApplication::handlerErrorShowsTheBoxAndTheProgramGoesOn()
{
    auto* app = qobject_cast<TApplication*>(QCoreApplication::instance());
    QVERIFY(app);
    QTimer thrower;
    thrower.setSingleShot(true);
    int ran = 0;
    connect(&thrower, &QTimer::timeout, [&] {
        ++ran;
        calculs(Histogramme{}, 2000);
    });
    BoxReader box;
    box.arm();
    thrower.start(0);
    QTRY_COMPARE(box.seen, 1);
    QCOMPARE(box.text, QStringLiteral("Opération en virgule flottante incorrecte."));
    QCOMPARE(box.title, QStringLiteral("Radioactivité"));
    QCOMPARE(box.icon, QMessageBox::Critical);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // The loop goes on: the same timer can fire again.
    thrower.start(0);
    box.arm();
    QTRY_COMPARE(ran, 2);
    QTRY_COMPARE(box.seen, 2);
}

void TestApplication::noSecondBoxWhileOneIsOpen()
{
    QStringList shown;
    int maxOpen = 0;
    std::function<void()> answer = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(5, answer);
            return;
        }
        int open = 0;
        for (auto* w : QApplication::topLevelWidgets())
            open += qobject_cast<QMessageBox*>(w) && w->isVisible();
        maxOpen = std::max(maxOpen, open);
        shown << box->text();
        box->button(QMessageBox::Ok)->click();
        if (shown.size() < 3)
            QTimer::singleShot(5, answer);
    };
    QTimer::singleShot(0, [&] {
        // Errors raised while the first box is open wait for it, each
        // distinct one in turn; repeats are merged.
        QTimer::singleShot(0, [] { throw std::runtime_error("seconde"); });
        QTimer::singleShot(1, [] { throw std::runtime_error("seconde"); });
        QTimer::singleShot(2, [] { throw std::runtime_error("troisieme"); });
        QTimer::singleShot(3, [] { throw std::runtime_error("premiere"); });
        QTimer::singleShot(30, answer);
        throw std::runtime_error("premiere");
    });
    QTRY_COMPARE(shown.size(), 3);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(shown, (QStringList{QStringLiteral("premiere."), QStringLiteral("seconde."),
                                 QStringLiteral("troisieme.")}));
    QCOMPARE(maxOpen, 1);
    QTest::qWait(50);
    QVERIFY(!QApplication::activeModalWidget());
}

// The error is caught where the handler starts, not in Qt's frames: the
// button's release completes, the box reports the error, and the program
// goes on (under the sanitizers, nothing leaks).
void TestApplication::calculWithNoCountByRealClicks()
{
    TForm1 form(environnementReel());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* comcalc = form.findChild<QPushButton*>(QStringLiteral("comcalc"));
    auto* label4 = form.findChild<QLabel*>(QStringLiteral("Label4"));
    auto* moyshape = form.findChild<QWidget*>(QStringLiteral("moyshape"));
    BoxReader box;
    for (int k = 1; k <= 3; ++k) {
        box.arm();
        QTest::mouseClick(comcalc, Qt::LeftButton);
        QTRY_COMPARE(box.seen, k);
        QCOMPARE(box.text, QStringLiteral("Opération en virgule flottante incorrecte."));
        QCOMPARE(box.title, QStringLiteral("Radioactivité"));
        QVERIFY(!comcalc->isDown());
        QCOMPARE(label4->text(), QStringLiteral("Becquerels"));
        QVERIFY(!moyshape->isVisibleTo(&form));
    }
    // Still working: a count starts.
    auto* comone = form.findChild<QPushButton*>(QStringLiteral("comone"));
    QTest::mouseClick(comone, Qt::LeftButton);
    QVERIFY(!comone->isEnabled());
    QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("1 mesures"));
}

void TestApplication::webAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("opened");
    QTest::newRow("no scheme") << QStringLiteral("Exemple.FR/Compteur/") << QStringLiteral("http://Exemple.FR/Compteur/");
    QTest::newRow("upper-case scheme kept") << QStringLiteral("HTTP://exemple.fr/") << QStringLiteral("HTTP://exemple.fr/");
    QTest::newRow("scheme inside") << QStringLiteral("x.fr/?r=http://y.fr/") << QStringLiteral("x.fr/?r=http://y.fr/");
    QTest::newRow("https is not http://") << QStringLiteral("https://x.fr/") << QStringLiteral("http://https://x.fr/");
}

void TestApplication::webAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, opened);
    QCOMPARE(adresseWeb(address), opened);
}

void TestApplication::logoClickOpensThePage()
{
    UrlSpy spy;
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &spy, "open");
    TForm1 form(environnementReel());
    QObject::connect(&form, &TForm1::tamlixClicked, [] { tamlixclick(); });
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto* logo = form.findChild<QWidget*>(QStringLiteral("Image1"));
    QTest::mouseClick(logo, Qt::LeftButton, {}, QPoint(20, 20));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    QCOMPARE(spy.urls.size(), 1);
    QCOMPARE(spy.urls[0].toString(), QStringLiteral("http://") + adresseWebProgramme());
    QVERIFY(!adresseWebProgramme().startsWith(QLatin1String("http")));
}

void TestApplication::titles()
{
    TForm1 form(environnementReel());
    QCOMPARE(form.windowTitle(), QStringLiteral("Compteur Geiger-Muller"));
    // Qt's own dialogs speak French too.
    QCOMPARE(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Imprimer"));
    QVERIFY(!QGuiApplication::windowIcon().isNull());
}

// The print dialog's duplex choices, which Qt's own French catalogue lacks,
// as shown on its "Options" tab.
void TestApplication::printDialogInFrench_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("shown");
    QTest::newRow("duplex group") << QStringLiteral("duplex") << QStringLiteral("Impression recto verso");
    QTest::newRow("one side") << QStringLiteral("noDuplex") << QStringLiteral("Non");
    QTest::newRow("long side") << QStringLiteral("duplexLong") << QStringLiteral("Reliure côté long");
    QTest::newRow("short side") << QStringLiteral("duplexShort") << QStringLiteral("Reliure côté court");
}

void TestApplication::printDialogInFrench()
{
    QFETCH(QString, widget);
    QFETCH(QString, shown);
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* options = nullptr;
    for (auto* b : dialog.findChildren<QPushButton*>())
        if (b->text() == QStringLiteral("&Options >>"))
            options = b;
    QVERIFY(options);
    QTest::mouseClick(options, Qt::LeftButton);
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("tabs"));
    QVERIFY(tabs);
    const int onglet = tabs->indexOf(dialog.findChild<QWidget*>(QStringLiteral("optionsTab")));
    QVERIFY(onglet >= 0);
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(onglet).center());
    auto* w = dialog.findChild<QWidget*>(widget);
    QVERIFY(w);
    QTRY_VERIFY(w->isVisible());
    if (auto* group = qobject_cast<QGroupBox*>(w))
        QCOMPARE(group->title(), shown);
    else
        QCOMPARE(qobject_cast<QAbstractButton*>(w)->text(), shown);
}

// "P&roperties" opens the printer properties: its title and the CUPS tab.
void TestApplication::printerPropertiesInFrench()
{
    QPrinter printer;
    QPrintDialog dialog(&printer);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* properties = dialog.findChild<QPushButton*>(QStringLiteral("properties"));
    QVERIFY(properties);
    QString title;
    QStringList tabs;
    std::function<void()> read = [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box == &dialog) {
            QTimer::singleShot(10, read);
            return;
        }
        title = box->windowTitle();
        for (auto* t : box->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                tabs << t->tabText(i);
        box->reject();
    };
    QTimer::singleShot(0, read);
    QTest::mouseClick(properties, Qt::LeftButton);
    QCOMPARE(title, QStringLiteral("Propriétés de l'imprimante"));
    QVERIFY2(tabs.contains(QStringLiteral("Avancé")), qPrintable(tabs.join(u',')));
}

int main(int argc, char** argv)
{
    TApplication app(argc, argv);
    TestApplication t;
    return QTest::qExec(&t, argc, argv);
}
#include "test_application.moc"
