#include "enregistrement.h"

#include "comptages.h"
#include "dialogues.h"
#include "exportation.h"
#include "lecture.h"
#include "nombres.h"
#include "tableau.h"
#include "textes.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <stdexcept>

TEnregistrement::TEnregistrement(TComptages& comptages, QWidget& fenetre, std::function<QString()> choisitFichier,
                                 std::function<Quitter()> demandeQuitter,
                                 std::function<QStringList()> choisitFichiersOuverts, QObject* parent)
    : QObject(parent), m_comptages(comptages), m_fenetre(fenetre), m_choisitFichier(std::move(choisitFichier)),
      m_demandeQuitter(std::move(demandeQuitter)), m_choisitFichiersOuverts(std::move(choisitFichiersOuverts))
{
}

namespace {
// The table as it is written: with the groups' column once counts came from
// files, so that a pooled class's file says which group made each count.
std::string tableau(const TComptages& c, char separateur)
{
    return c.groupesNommes() ? tableauComptages(c.compteur().mesures(), c.clics(), c.groupes(), separateur)
                             : tableauComptages(c.compteur().mesures(), c.clics(), separateur);
}

// The counts of a file's (or, `copie`, the clipboard's) bytes, each without
// a group of its own taking `groupe`; throws the reader's error in the
// program's language. A column of counts alone takes the settings
// `reglages` gives (asked once, kept in `reglage`); none: cancelled.
std::optional<TComptagesLus> lit(const QByteArray& octets, const QString& nom, const QString& groupe, std::size_t deja,
                                 std::optional<TReglage>& reglage,
                                 const std::function<std::optional<TReglage>(const QString&)>& reglages, bool copie = false)
{
    TComptagesLus lus;
    const std::string_view texte(octets.constData(), static_cast<std::size_t>(octets.size()));
    try {
        if (uneColonne(texte) && reglages) {
            if (!reglage)
                reglage = reglages(nom);
            if (!reglage)
                return std::nullopt;
            lus = litColonne(texte, nom.toStdString(), *reglage, deja, copie);
        } else {
            lus = litComptages(texte, nom.toStdString(), deja, copie);
        }
    } catch (const ErreurLecture& e) {
        throw std::runtime_error(texteLecture(e).toStdString());
    }
    const std::string g = groupe.toStdString();
    for (std::string& l : lus.groupes)
        if (l.empty())
            l = g;
    return lus;
}
} // namespace

bool TEnregistrement::ouvre(bool remplace)
{
    QStringList chemins;
    if (m_choisitFichiersOuverts) {
        chemins = m_choisitFichiersOuverts();
    } else {
        chemins = choisitFichiersCsv(&m_fenetre, remplace ? tr("Ouvrir des comptages") : tr("Ajouter des comptages"),
                                     QStringLiteral("dialogueOuvrir"));
    }
    if (chemins.isEmpty())
        return false;
    TComptagesLus tous;
    const std::size_t deja = remplace ? 0 : m_comptages.nombre();
    std::optional<TReglage> reglage; // asked once for the columns of counts among the files
    for (const QString& chemin : chemins) {
        const QString nom = QFileInfo(chemin).fileName();
        // One byte past the limit is enough for the reader to refuse it.
        const QByteArray octets = litFichier(chemin, static_cast<qint64>(kOctetsMax) + 1);
        const std::optional<TComptagesLus> l =
            lit(octets, nom, QFileInfo(chemin).completeBaseName(), deja + tous.mesures.size(), reglage, m_demandeReglages);
        if (!l)
            return false; // cancelled: nothing read, nothing lost
        const TComptagesLus& lus = *l;
        tous.mesures.insert(tous.mesures.end(), lus.mesures.begin(), lus.mesures.end());
        tous.groupes.insert(tous.groupes.end(), lus.groupes.begin(), lus.groupes.end());
        tous.clics.insert(tous.clics.end(), lus.clics.begin(), lus.clics.end());
    }
    m_comptages.ajoute(tous.mesures, tous.groupes, tous.clics, remplace);
    const auto n = static_cast<qint64>(tous.mesures.size());
    emit message(tr("Comptages lus : %1 (fichiers : %2)").arg(TNombres().entier(n), TNombres().entier(chemins.size())),
                 5000);
    return true;
}

void TEnregistrement::colle()
{
    // Each UTF-16 unit is a byte or more: past kOctetsMax units the reader
    // refuses it as too long, without the whole text converted first.
    const QByteArray octets = QGuiApplication::clipboard()->text().left(qsizetype(kOctetsMax) + 1).toUtf8();
    const QString nom = tr("presse-papiers");
    std::optional<TReglage> reglage;
    const std::optional<TComptagesLus> l = lit(octets, nom, nom, m_comptages.nombre(), reglage, m_demandeReglages, true);
    if (!l)
        return;
    const TComptagesLus& lus = *l;
    m_comptages.ajoute(lus.mesures, lus.groupes, lus.clics, false);
    emit message(tr("Comptages collés : %1").arg(TNombres().entier(static_cast<qint64>(lus.mesures.size()))), 5000);
}

bool TEnregistrement::enregistre()
{
    const QString chemin = m_choisitFichier ? m_choisitFichier()
                                            : choisitFichierCsv(&m_fenetre, tr("Enregistrer les comptages"),
                                                                tr("comptages.csv"), QStringLiteral("dialogueEnregistrer"));
    if (chemin.isEmpty())
        return false;
    enregistreFichier(chemin, tableau(m_comptages, ';'));
    m_comptages.enregistres();
    emit message(tr("Comptages enregistrés dans %1").arg(QDir::toNativeSeparators(chemin)), 5000);
    return true;
}

void TEnregistrement::copie()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(tableau(m_comptages, '\t')));
    emit message(tr("Comptages copiés"), 3000);
}

TEnregistrement::Quitter TEnregistrement::demandeQuitter()
{
    if (m_demandeQuitter)
        return m_demandeQuitter();
    const auto n = static_cast<qint64>(m_comptages.nonEnregistres());
    return demandeSiEnregistrer(&m_fenetre, tr("Enregistrer les comptages avant de quitter ?"),
                                n == 1 ? tr("Un comptage n'a pas été enregistré.")
                                       : tr("%1 comptages n'ont pas été enregistrés.").arg(TNombres().entier(n)),
                                QStringLiteral("questionQuitter"));
}

bool TEnregistrement::peutFermer(const std::function<void(const QString&)>& erreur)
{
    if (m_comptages.nonEnregistres() == 0)
        return true;
    const Quitter choix = demandeQuitter();
    if (choix != Quitter::Enregistrer)
        return choix == Quitter::SansEnregistrer;
    try {
        return enregistre();
    } catch (const std::exception& e) {
        erreur(QString::fromUtf8(e.what())); // the window stays, its error said
        return false;
    }
}
