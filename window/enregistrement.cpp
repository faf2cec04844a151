#include "enregistrement.h"

#include "comptages.h"
#include "exportation.h"
#include "nombres.h"
#include "tableau.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

TEnregistrement::TEnregistrement(TComptages& comptages, QWidget& fenetre, std::function<QString()> choisitFichier,
                                 std::function<Quitter()> demandeQuitter, QObject* parent)
    : QObject(parent), m_comptages(comptages), m_fenetre(fenetre), m_choisitFichier(std::move(choisitFichier)),
      m_demandeQuitter(std::move(demandeQuitter))
{
}

bool TEnregistrement::enregistre()
{
    QString chemin;
    if (m_choisitFichier) {
        chemin = m_choisitFichier();
    } else {
        QFileDialog d(&m_fenetre, tr("Enregistrer les comptages"));
        d.setObjectName(QStringLiteral("dialogueEnregistrer"));
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setNameFilter(tr("Tableau CSV (*.csv)"));
        d.setDefaultSuffix(QStringLiteral("csv")); // a name typed without it gets it
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        d.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
        d.selectFile(QStringLiteral("comptages.csv"));
        if (d.exec() == QDialog::Accepted && !d.selectedFiles().isEmpty())
            chemin = d.selectedFiles().constFirst();
    }
    if (chemin.isEmpty())
        return false;
    enregistreFichier(chemin, tableauComptages(m_comptages.compteur().mesures(), ';'));
    m_comptages.enregistres();
    emit message(tr("Comptages enregistrés dans %1").arg(QDir::toNativeSeparators(chemin)), 5000);
    return true;
}

void TEnregistrement::copie()
{
    QGuiApplication::clipboard()->setText(QString::fromStdString(tableauComptages(m_comptages.compteur().mesures(), '\t')));
    emit message(tr("Comptages copiés"), 3000);
}

TEnregistrement::Quitter TEnregistrement::demandeQuitter()
{
    if (m_demandeQuitter)
        return m_demandeQuitter();
    QMessageBox box(QMessageBox::Question, tr("Radioactivité"), tr("Enregistrer les comptages avant de quitter ?"),
                    QMessageBox::NoButton, &m_fenetre);
    box.setObjectName(QStringLiteral("questionQuitter"));
    const auto n = static_cast<qint64>(m_comptages.nonEnregistres());
    box.setInformativeText(n == 1 ? tr("Un comptage n'a pas été enregistré.")
                                  : tr("%1 comptages n'ont pas été enregistrés.").arg(TNombres().entier(n)));
    QPushButton* enregistrer = box.addButton(tr("Enregistrer"), QMessageBox::AcceptRole);
    QPushButton* quitter = box.addButton(tr("Quitter sans enregistrer"), QMessageBox::DestructiveRole);
    box.addButton(tr("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(enregistrer);
    box.exec();
    return box.clickedButton() == enregistrer ? Quitter::Enregistrer
           : box.clickedButton() == quitter  ? Quitter::SansEnregistrer
                                             : Quitter::Annuler;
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
