#pragma once

// A window wired to virtual time: two manual timers, a fixed run of seeds,
// a click that takes its 10 ms of virtual time, the comma as decimal
// separator (or, given an empty one, the user's locale's), and the errors
// that handlers report collected in `erreurs`.
#include "chart.h"
#include "form1.h"
#include "langue.h"
#include "label.h"
#include "manualclock.h"
#include "shape.h"
#include "son.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTest>

#include <memory>

// The Alt+letter keys of a window's controls (buttons, check boxes, the
// labels of fields) that two controls share: Alt+letter then cycles between
// them and presses neither.
inline QStringList mnemoniquesEnDouble(const QWidget& fenetre)
{
    QHash<QChar, QString> vus;
    QStringList doubles;
    const auto note = [&](const QString& texte) {
        for (qsizetype i = texte.indexOf(QLatin1Char('&')); i >= 0 && i + 1 < texte.size();
             i = texte.indexOf(QLatin1Char('&'), i + 2)) {
            if (texte[i + 1] == QLatin1Char('&'))
                continue;
            const QChar c = texte[i + 1].toLower();
            if (vus.contains(c))
                doubles << vus[c] + QStringLiteral(" / ") + texte;
            vus[c] = texte;
            break;
        }
    };
    for (const QAbstractButton* b : fenetre.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&fenetre))
            note(b->text());
    for (const QLabel* l : fenetre.findChildren<QLabel*>())
        if (l->buddy() && l->isVisibleTo(&fenetre))
            note(l->text());
    return doubles;
}

class SonVirtuel : public Son {
public:
    explicit SonVirtuel(ManualClock& clock) : m_clock(clock) {}
    void bip() override
    {
        ++bips;
        m_clock.elapse(kDureeBipMs);
    }
    void prepare() override { ++prepares; }
    bool muet() const override { return sansServeur; }
    int bips = 0;
    int prepares = 0;
    bool sansServeur = false; // the clicks as a missing sound server leaves them

private:
    ManualClock& m_clock;
};


// A wrapped text as the window shows it, its French spacing unbreakable
// (insecables), read back with the plain spaces the program writes.
inline QString espacesOrdinaires(QString t)
{
    t.replace(QStringLiteral("\u00A0:"), QStringLiteral(" :"));
    for (const char* signe : {";", "?", "!"})
        t.replace(QChar(0x202F) + QLatin1String(signe), QLatin1Char(' ') + QLatin1String(signe));
    t.replace(QStringLiteral("\u00A0±\u00A0"), QStringLiteral(" ± "));
    t.replace(QStringLiteral("«\u00A0"), QStringLiteral("« "));
    t.replace(QStringLiteral("\u00A0»"), QStringLiteral(" »"));
    return t;
}

struct Lecon {
    ManualClock clock;
    // Where the status bar's clock runs unless a test asks for it on
    // `clock`: time that never passes, so that step() meets only the
    // counter's own ticks.
    ManualClock arret;
    ManualTimer* timer1 = nullptr;
    ManualTimer* timer2 = nullptr;
    ManualTimer* timerEtat = nullptr;
    QString fichier; // what the save dialog answers; empty: cancelled
    QStringList fichiersOuverts; // what the open dialog answers; empty: cancelled
    QList<double> zooms; // each zoom the window asked to keep
    QList<TCompteur::Source> sources; // each source the window asked to keep
    int nombreRapides = 0; // what the fast counts' dialog answers; 0: cancelled
    bool demandeParDialogue = false; // the program's own dialog, answered by keys, instead
    Environnement::Quitter reponseQuitter = Environnement::Quitter::SansEnregistrer;
    int questionsQuitter = 0;
    SonVirtuel* son = nullptr;
    std::uint32_t seed = 1;
    QStringList erreurs;
    std::unique_ptr<TForm1> form;

    // `graines`: the seeds as the program takes them (the clock) instead of the fixed run.
    explicit Lecon(std::function<bool(QPrinter&)> printdial = {}, QString separateur = QStringLiteral(","),
                   bool etatSurLHorloge = false, SeedClock graines = {})
    {
        Environnement env;
        auto t1 = std::make_unique<ManualTimer>(clock);
        auto t2 = std::make_unique<ManualTimer>(clock);
        auto s = std::make_unique<SonVirtuel>(clock);
        auto t3 = std::make_unique<ManualTimer>(etatSurLHorloge ? clock : arret);
        timer1 = t1.get();
        timer2 = t2.get();
        timerEtat = t3.get();
        env.timerEtat = std::move(t3);
        env.choisitFichier = [this] { return fichier; };
        env.choisitFichiersOuverts = [this] { return fichiersOuverts; };
        env.newTimer = [this] { return std::make_unique<ManualTimer>(clock); };
        env.maintenantMs = [this] { return clock.now(); };
        env.pageWeb = QStringLiteral("http://exemple.fr/radioactivite/");
        env.retientZoom = [this](double z) { zooms << z; };
        env.retientSource = [this](TCompteur::Source s) { sources << s; };
        env.demandeNombre = [this] { return demandeParDialogue ? -1 : nombreRapides; };
        env.demandeQuitter = [this] {
            ++questionsQuitter;
            return reponseQuitter;
        };
        son = s.get();
        env.timer1 = std::move(t1);
        env.timer2 = std::move(t2);
        env.son = std::move(s);
        env.seed = graines ? std::move(graines) : SeedClock([this] { return seed++ * 2654435761u; });
        env.separateur = std::move(separateur);
        env.erreur = [this](const QString& message) { erreurs << message; };
        env.printdial = std::move(printdial);
        env.langue = langueDuBureau(); // as the program takes it: French under C
        form = std::make_unique<TForm1>(std::move(env));
    }

    template <class T> T* get(const char* name) const
    {
        T* w = form->findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("no control %s", name);
        return w;
    }
    QPushButton* bouton(const char* name) const { return get<QPushButton>(name); }
    QCheckBox* coche(const char* name) const { return get<QCheckBox>(name); }
    QScrollBar* barre(const char* name) const { return get<QScrollBar>(name); }
    QString texte(const char* name) const { return get<TLabel>(name)->text(); }
    TShape* marqueur(const char* name) const { return get<TShape>(name); }
    TChart* pic() const { return get<TChart>("pic"); }
    const TCompteur& compteur() const { return form->compteur(); }

    // Runs virtual time until the running count ends.
    void finirComptage()
    {
        const auto fin = timer2->due();
        clock.advanceTo(fin);
    }
};

// Comptage ▸ Décroissance radioactive…, from the keyboard (`entree`: the
// entry's letter in the window's language); null if it did not open.
inline QWidget* ouvreLaboratoire(Lecon& l, Qt::Key entree = Qt::Key_D)
{
    l.form->show();
    l.form->activateWindow();
    if (!QTest::qWaitForWindowActive(l.form.get()))
        return nullptr;
    QTest::keyClick(l.form.get(), Qt::Key_O, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 2000))
        return nullptr;
    QTest::keyClick(QApplication::activePopupWidget(), entree);
    auto* labo = l.form->findChild<QWidget*>(QStringLiteral("laboratoire"));
    return labo && QTest::qWaitForWindowExposed(labo) ? labo : nullptr;
}
