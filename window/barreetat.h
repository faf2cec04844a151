#pragma once

#include "compteur.h"

#include <QObject>

#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class Timer;
class TComptages;

// The status bar: what the counter is doing, the source of the counts to
// come, how many counts the histogram holds, a notice when the clicks are
// muted, and the progress of fast counts with their cancel button. It
// follows the owner of the counts by itself; the window tells it what the
// counter is doing.
class TBarreEtat : public QObject {
    Q_OBJECT
public:
    // What the counter is doing, as the status bar says it.
    struct Activite {
        enum class Genre { Pret, Comptage, ComptageAuto, Rapides };
        Genre genre = Genre::Pret;
        int dureeS = 0;            // Comptage, ComptageAuto: of the running count
        int faits = 0, total = 0;  // Rapides
    };

    // `horloge` ticks each second of a count (its interval is set here).
    TBarreEtat(QStatusBar& barre, const TComptages& comptages, std::unique_ptr<Timer> horloge,
               QObject* parent = nullptr);
    ~TBarreEtat() override;

    // A count starts (its seconds from 0) or the counter is between counts.
    void suit(const Activite& a);
    // The same activity said otherwise ("Auto" checked during a count), or
    // fast counts' progress: the clock goes on.
    void montre(const Activite& a);
    void montreSource(TCompteur::Source source);
    void montreSonMuet(bool muet);
    // The fast counts' progress bar and cancel button, shown during a run.
    void montreProgression(int faits, int total);
    void cacheProgression();
    QPushButton& annuler() noexcept { return *m_annuler; }
    // A passing message over the activity, e.g. a file saved.
    void message(const QString& texte, int ms);

private:
    void afficheActivite();
    void afficheNombre();
    static QString texteNombre(qint64 n);

    QStatusBar& m_barre;
    const TComptages& m_comptages;
    std::unique_ptr<Timer> m_horloge;
    Activite m_activite;
    int m_secondes = 0; // of the running count
    QLabel* m_etat = nullptr;
    QLabel* m_nombre = nullptr;
    QLabel* m_sonMuet = nullptr;
    QLabel* m_source = nullptr;
    QProgressBar* m_progression = nullptr;
    QPushButton* m_annuler = nullptr;
};
