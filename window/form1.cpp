#include "form1.h"

#include "chart.h"
#include "comptages.h"
#include "dessins.h"
#include "dialogues.h"
#include "image.h"
#include "impression.h"
#include "barreetat.h"
#include "label.h"
#include "marquefocus.h"
#include "nombres.h"
#include "qtimersource.h"
#include "rapides.h"
#include "shape.h"
#include "son.h"
#include "zoom.h"
#include "sources.h"
#include "textes.h"
#include "statistiques.h"
#include "timer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QInputDialog>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>

#include <algorithm>
#include <cmath>

namespace {

bool printdial(QPrinter& printer, QWidget* parent)
{
    // Qt's dialog proposes its PDF in the current folder when that lies in
    // the home folder, else in the home folder: the documents folder is
    // where a teacher looks for it.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString avant = QDir::currentPath();
    const bool deplace = !documents.isEmpty() && QDir(documents).exists() && QDir::setCurrent(documents);
    TDialogueImpression d(&printer, parent);
    d.setObjectName(QStringLiteral("printdial"));
    const bool accepte = d.exec() == QDialog::Accepted;
    if (deplace)
        QDir::setCurrent(avant);
    return accepte;
}

} // namespace

TForm1::TForm1(Environnement env, QWidget* parent)
    : QMainWindow(parent), m_env(std::move(env)), m_policeApplication(QApplication::font())
{
    installeLangue(m_env.langue);
    m_compteur = std::make_unique<TCompteur>(*m_env.timer1, *m_env.timer2, m_env.seed);
    m_comptages = new TComptages(*m_compteur, this);
    m_comptages->setSource(m_env.source);
    m_dialogueDonne = static_cast<bool>(m_env.printdial);
    if (!m_env.printdial)
        m_env.printdial = [this](QPrinter& p) { return printdial(p, this); };
    m_env.timer1->setInterval(1000);
    m_env.timer2->setInterval(2000);
    if (!m_env.erreur)
        m_env.erreur = [](const QString& message) { qCritical("%s", qPrintable(message)); };
    if (!m_env.timerEtat) // a clock of whole seconds: Qt's coarse timer will do
        m_env.timerEtat = std::make_unique<QTimerSource>(Qt::CoarseTimer);
    m_env.timer1->setOnTick([this] {
        garde([this] { Timer1Timer(); });
        afficheSon();
    });
    m_env.timer2->setOnTick([this] {
        garde([this] { Timer2Timer(); });
        suitComptage();
    });
    construit();
    construitAjouts();
    construitMenus();
    connecte();
    init();
    afficheEtat();
    m_echelleFenetre = std::isfinite(m_env.zoom) ? std::clamp(m_env.zoom, 1.0, 3.0) : 1.0;
    // A zoom kept on a larger screen opens at the largest that fits this one.
    m_echelleFenetre = zoom::plusGrandQuiTient(m_echelleFenetre, QSize(kLargeur, kHauteur), zoom::ecranDe(*this, m_echelle));
    if (m_echelleFenetre != 1)
        zoome(m_echelleFenetre);
    suitEcran();
    // The stream opens before a tick needs it, without blocking the window.
    connect(chsound, &QCheckBox::toggled, this, [this](bool on) {
        if (on && m_env.son)
            m_env.son->prepare();
    });
    if (chsound->isChecked() && m_env.son)
        m_env.son->prepare();
}

TForm1::~TForm1()
{
    QApplication::setFont(m_policeApplication);
    // The timers outlive nothing that their handlers touch.
    m_env.timer1->setOnTick({});
    m_env.timer2->setOnTick({});
}

void TForm1::connecte()
{
    const auto gardee = [this](void (TForm1::*handler)()) {
        return [this, handler] { garde([this, handler] { (this->*handler)(); }); };
    };
    connect(comone, &QPushButton::clicked, this, gardee(&TForm1::comoneClick));
    connect(comcalc, &QPushButton::clicked, this, gardee(&TForm1::comcalcClick));
    connect(comcls, &QPushButton::clicked, this, gardee(&TForm1::comclsClick));
    connect(comecart, &QPushButton::clicked, this, gardee(&TForm1::comecartClick));
    connect(comprint, &QPushButton::clicked, this, gardee(&TForm1::comprintClick));
    connect(durcompt, &QScrollBar::valueChanged, this, gardee(&TForm1::durcomptChange));
    connect(scrollactiv, &QScrollBar::valueChanged, this, gardee(&TForm1::scrollactivChange));
    connect(Image1, &TImage::clicked, this, [this] { garde([this] { emit tamlixClicked(); }); });
    // The status bar follows, after the handlers.
    connect(comone, &QPushButton::clicked, this, &TForm1::suitComptage);
    connect(comcls, &QPushButton::clicked, this, &TForm1::afficheEtat);
    connect(autocheck, &QCheckBox::toggled, this, [this] { m_barre->montre(activite()); });
    connect(chsound, &QCheckBox::toggled, this, &TForm1::afficheSon);
    // The chart's summary follows the counts and the last "Calcul".
    connect(m_comptages, &TComptages::calcule, this, &TForm1::resumeStatistiques);
    connect(m_comptages, &TComptages::histogrammeChange, this, [this] { pic->setStatistiques({}); });
    // The chart draws what the owner holds: the point of each count recorded
    // (by hand, "Auto" or fast counts), everything again when counts come back.
    connect(m_comptages, &TComptages::compte, this,
            [this](const TCompteur::Resultat& r) { pic->addXY(r.n, r.frequence); });
    connect(m_comptages, &TComptages::restaure, this, [this] {
        redessine();
        // The counts given back or read: the number of measurements with
        // them, which the printed title also takes.
        Label2->display(tr("%n mesures", nullptr, m_compteur->nbmesures()));
        afficheEtat();
    });
    connect(m_comptages, &TComptages::annulableChange, this, [this](bool annulable) {
        if (!annulable)
            m_marquesAvantOuverture.reset();
    });
    // Each count records whether the click held its intervals.
    m_comptages->setClic(chsound->isChecked());
    connect(chsound, &QCheckBox::toggled, m_comptages, &TComptages::setClic);

}

void TForm1::init()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    dessineLogo();
    comecartClick();
    pic->clear();
    m_compteur->reset();
}

void TForm1::dessineLogo()
{
    const QImage logo = ::dessineLogo();
    QPainter p(&Image1->canvas());
    p.drawImage(0, 0, logo);
    p.end();
    Image1->pictureChanged();
}

void TForm1::garde(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        m_env.erreur(QString::fromUtf8(e.what()));
    } catch (...) {
        m_env.erreur(tr("Erreur inconnue"));
    }
}

void TForm1::desactive(QWidget* b)
{
    // The window's focus widget, even while a dialog has just closed and the
    // window is not yet active again: Qt would hand the focus to the next
    // control ("CLS all") when it comes back.
    if (b->hasFocus() || focusWidget() == b) {
        setFocus(Qt::OtherFocusReason);
        m_focusRendu = b;
        m_marqueFocus->setRemplacant(b); // its ring stays where the keys go back
    }
    b->setEnabled(false);
}

void TForm1::active(QWidget* b)
{
    b->setEnabled(true);
    if (m_focusRendu == b) {
        m_focusRendu = nullptr;
        // Unless the user has moved it meanwhile.
        if (focusWidget() == this || !focusWidget())
            b->setFocus(Qt::OtherFocusReason);
        m_marqueFocus->setRemplacant(nullptr); // follows the focus, wherever it is now
    }
}

void TForm1::debutComptage()
{
    const int n = m_comptages->comptage(durcompt->value(), scrollactiv->value());
    desactive(comone);
    Label2->display(tr("%n mesures", nullptr, n));
}

void TForm1::comoneClick()
{
    debutComptage();
}

void TForm1::Timer1Timer()
{
    if (chsound->isChecked() && m_env.son)
        m_env.son->bip();
    const int n = m_comptages->desintegration();
    Label1->display(tr("%n Désintégrations", nullptr, n));
}

void TForm1::Timer2Timer()
{
    m_comptages->fincomptage(); // the chart gets its point as the owner's listener
    active(comone);
    if (autocheck->isChecked()) {
        debutComptage();
        desactive(comcalc);
        desactive(comprint);
    } else {
        active(comcalc);
        active(comprint);
    }
}

void TForm1::durcomptChange()
{
    m_comptages->changeDuree(durcompt->value());
    etiqdur->display(QString::number(durcompt->value()));
}

void TForm1::scrollactivChange()
{
    etikactiv->display(QString::number(scrollactiv->value()));
}

void TForm1::comcalcClick()
{
    const TStatistiques s = m_comptages->calculs();
    auto place = [this](TShape* m, long double v) { placeMarqueur(m, pic->pixelX(static_cast<double>(v))); };
    const long double moy = s.moyenne;
    place(moyshape, moy);
    const QString sep = m_env.separateur.isEmpty() ? QLocale().decimalPoint() : m_env.separateur;
    Label4->display(QString::fromStdString(texteActivite(s.becquerels, sep.toStdString())));
    place(shapecart1, moy - s.ecartmoyen);
    place(shapecart2, moy + s.ecartmoyen);
    place(shapecartk1, moy - s.ecarttype);
    place(shapecartk2, moy + s.ecarttype);
    for (TShape* m : marqueurs())
        m->show();
}

void TForm1::resumeStatistiques(const TStatistiques& s)
{
    const TNombres x(m_env.separateur);
    const auto nombre = [&x](float v) { return x.decimal(static_cast<double>(v), 2); };
    pic->setStatistiques(tr("Moyenne %1, écart moyen %2, écart type %3, activité %4.")
                             .arg(nombre(s.moyenne), nombre(s.ecartmoyen), nombre(s.ecarttype),
                                  QString::fromStdString(texteActivite(s.becquerels, x.separateur().toStdString()))));
    // Each marker read with the value it stands at.
    const auto a = [&](TShape* m, float v) { m->setAccessibleDescription(tr("à %1 désintégrations").arg(nombre(v))); };
    a(moyshape, s.moyenne);
    a(shapecart1, s.moyenne - s.ecartmoyen);
    a(shapecart2, s.moyenne + s.ecartmoyen);
    a(shapecartk1, s.moyenne - s.ecarttype);
    a(shapecartk2, s.moyenne + s.ecarttype);
}

void TForm1::comclsClick()
{
    m_marquesAvantOuverture.reset(); // Ctrl+Z now gives back what "CLS all" erased
    m_comptages->effacetout();
    pic->clear();
}

void TForm1::redessine()
{
    pic->clear();
    Histogramme h(kCellules, 0);
    for (const TCompteur::Mesure& m : m_compteur->mesures()) {
        const std::size_t n = m.desintegrations;
        if (n >= h.size())
            h.resize(n + 1, 0);
        pic->addXY(static_cast<double>(n), ++h[n]);
    }
}

void TForm1::comecartClick()
{
    for (TShape* m : marqueurs())
        m->hide();
}

QPrinter& TForm1::printer()
{
    if (!m_printer) {
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The chart is wide: a portrait page would stretch it 2.5 times in
        // height. The dialog opens on landscape; the user still chooses.
        m_printer->setPageOrientation(QPageLayout::Landscape);
    }
    return *m_printer;
}

void TForm1::comprintClick()
{
    // What the dialog proposes to print to a file: "histogramme.pdf" (in the
    // program's language); the job itself is named after the chart when it
    // is sent.
    printer().setDocName(tr("histogramme"));
    if (!m_env.printdial(printer()))
        return;
    pic->clearTitle();
    pic->addTitleLine(tr("Comptage de désintégrations: %1 de %2 s chacune").arg(Label2->text(), etiqdur->text()));
    // Counts of the exponential source say so on the page; the original
    // source's title stays the only line.
    if (m_comptages->source() != TCompteur::Source::Gauss) {
        const auto& d = description(m_comptages->source());
        pic->addTitleLine(texteSource(d.menu));
    }
    const QRect page = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
    imprimeGraphique(*pic, *m_printer, QRect(0, 0, page.width() - 50, page.height() - 50));
    // Nothing else says the page went out.
    const QString fichier = m_printer->outputFileName();
    m_barre->message(fichier.isEmpty()
                                 ? tr("Histogramme envoyé à l'imprimante « %1 »").arg(m_printer->printerName())
                                 : tr("Histogramme imprimé dans « %1 »").arg(QDir::toNativeSeparators(fichier)),
                             5000);
}

bool TForm1::rapidesEnCours() const
{
    return m_rapides->enCours();
}

void TForm1::comptagesRapides(int n)
{
    m_rapides->lance(n, !m_comptages->enCours());
}

void TForm1::annuleRapides()
{
    m_rapides->annule();
}

void TForm1::debutRapides(int total)
{
    for (QWidget* w : std::initializer_list<QWidget*>{comone, autocheck, durcompt, scrollactiv, comcalc, comprint})
        desactive(w);
    m_barre->montreProgression(0, total);
    afficheRapides(0, total);
}

void TForm1::afficheRapides(int faits, int total)
{
    Label1->display(tr("%n Désintégrations", nullptr, m_compteur->nbdesint()));
    Label2->display(tr("%n mesures", nullptr, m_compteur->nbmesures()));
    m_barre->montreProgression(faits, total);
    m_barre->montre({TBarreEtat::Activite::Genre::Rapides, 0, faits, total});
    afficheEtat();
}

void TForm1::finRapides()
{
    m_barre->cacheProgression();
    for (QWidget* w : std::initializer_list<QWidget*>{comone, autocheck, durcompt, scrollactiv, comcalc, comprint})
        active(w);
    m_barre->suit({});
    afficheEtat();
}

int TForm1::demandeNombreRapides()
{
    // A hook that answers -1 leaves the question to the system's dialog.
    if (m_env.demandeNombre) {
        const int n = m_env.demandeNombre();
        if (n >= 0)
            return n;
    }
    bool ok = false;
    const int n = QInputDialog::getInt(this, tr("Comptages rapides"),
                                       tr("Nombre de comptages (de 1 à %1) :").arg(TNombres().entier(kComptagesMax)),
                                       500, 1, kComptagesMax, 100, &ok);
    return ok ? n : 0;
}
