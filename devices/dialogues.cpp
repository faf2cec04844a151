#include "dialogues.h"

#include "sources.h"

#include "exportation.h"
#include "nombres.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QStandardPaths>

void TDialogueFichier::accept()
{
    if (acceptMode() == AcceptSave) {
        const auto* nom = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (nom && nom->text().contains(QLatin1Char('"'))) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("Un nom de fichier ne peut pas contenir de guillemet droit (\")."));
            return;
        }
    } else {
        for (const QString& chemin : selectedFiles()) {
            const QString refus = refusLecture(chemin);
            if (!refus.isEmpty()) {
                QMessageBox::warning(this, windowTitle(),
                                     tr("« %1 » ne peut pas être ouvert : %2.").arg(QFileInfo(chemin).fileName(), refus));
                return;
            }
        }
    }
    QFileDialog::accept();
}

TDialogueImpression::TDialogueImpression(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
{
    // Qt's own check runs on the buttons' accepted(), before accept(): ours
    // goes first and calls it.
    if (auto* boutons = findChild<QDialogButtonBox*>()) {
        disconnect(boutons, &QDialogButtonBox::accepted, this, nullptr);
        connect(boutons, &QDialogButtonBox::accepted, this, &TDialogueImpression::verifieSortie);
    }
}

void TDialogueImpression::verifieSortie()
{
    m_lien.clear();
    auto* champ = findChild<QLineEdit*>(QStringLiteral("filename"));
    const QString tape = champ ? champ->text() : QString();
    if (champ && champ->isEnabled() && !champ->text().isEmpty()) {
        QString chemin = champ->text();
        if (QDir::isRelativePath(chemin)) // as Qt gives it to the printer
            chemin = QDir::homePath() + QLatin1Char('/') + chemin;
        const CibleEcriture cible = cibleEcriture(chemin);
        if (!cible.refus.isEmpty()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("Le fichier « %1 » ne peut pas recevoir l'impression : %2.")
                                     .arg(QDir::toNativeSeparators(champ->text()), cible.refus));
            return;
        }
        // Qt's check opens the field's text as it stands, a relative name
        // from the current folder, where its printer takes it from home:
        // the field gets the absolute file meant, a link's target in its
        // place, so that Qt opens nothing else. The link, absolute, is what
        // the printer keeps.
        const QString absolu = QFileInfo(chemin).absoluteFilePath();
        if (cible.chemin != absolu)
            m_lien = absolu;
        if (champ->text() != cible.chemin)
            champ->setText(cible.chemin);
    }
    // Qt's check (it asks before replacing a file), then accept().
    if (!QMetaObject::invokeMethod(this, "_q_checkFields"))
        accept();
    // Refused by Qt (a target folder missing, say): the field says again
    // what was typed, not the file it stood for.
    if (champ && isVisible() && result() != QDialog::Accepted && champ->text() != tape) {
        champ->setText(tape);
        m_lien.clear();
    }
}

void TDialogueImpression::accept()
{
    QPrintDialog::accept();
    if (!m_lien.isEmpty()) {
        // The link's own name is what the user chose, and what is offered next time.
        printer()->setOutputFileName(m_lien);
        if (auto* champ = findChild<QLineEdit*>(QStringLiteral("filename")))
            champ->setText(m_lien);
    }
}

namespace {
QString s_dernierDossier; // of this run: a teacher saving each group's file saves them side by side, and opens them there

QString dossierPropose()
{
    if (!s_dernierDossier.isEmpty() && QDir(s_dernierDossier).exists())
        return s_dernierDossier;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QDir(documents).exists() ? documents : QDir::homePath();
}
} // namespace

QStringList choisitFichiersCsv(QWidget* parent, const QString& titre, const QString& nomObjet)
{
    TDialogueFichier d(parent, titre);
    d.setObjectName(nomObjet);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFiles);
    d.setNameFilters({TDialogueFichier::tr("Tableau CSV (*.csv)"), TDialogueFichier::tr("Tous les fichiers (*)")});
    d.setDirectory(dossierPropose());
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    s_dernierDossier = QFileInfo(d.selectedFiles().constFirst()).absolutePath();
    return d.selectedFiles();
}

QString choisitFichierCsv(QWidget* parent, const QString& titre, const QString& nomPropose, const QString& nomObjet)
{
    TDialogueFichier d(parent, titre);
    d.setObjectName(nomObjet);
    d.setAcceptMode(QFileDialog::AcceptSave);
    d.setNameFilter(TDialogueFichier::tr("Tableau CSV (*.csv)"));
    d.setDefaultSuffix(QStringLiteral("csv")); // a name typed without it gets it
    d.setDirectory(dossierPropose());
    d.selectFile(nomPropose);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
        return {};
    const QString chemin = d.selectedFiles().constFirst();
    s_dernierDossier = QFileInfo(chemin).absolutePath();
    return chemin;
}

std::optional<TReglage> demandeReglages(QWidget* parent, const QString& fichier, const TReglage& propose)
{
    QDialog d(parent);
    d.setObjectName(QStringLiteral("dialogueReglagesColonne"));
    d.setWindowTitle(TDialogueFichier::tr("Réglages des comptages"));
    auto* texte = new QLabel(
        insecables(TDialogueFichier::tr("« %1 » ne contient que des comptages. Avec quels réglages ont-ils été faits ?").arg(fichier)), &d);
    texte->setWordWrap(true);
    auto* duree = new QSpinBox(&d);
    duree->setObjectName(QStringLiteral("dureeColonne"));
    duree->setRange(1, 10);
    duree->setValue(propose.dureeS);
    auto* coeff = new QSpinBox(&d);
    coeff->setObjectName(QStringLiteral("coeffColonne"));
    coeff->setRange(10, 1000);
    coeff->setValue(propose.coeff);
    auto* source = new QComboBox(&d);
    source->setObjectName(QStringLiteral("sourceColonne"));
    for (const DescriptionSource& s : kSources)
        source->addItem(QCoreApplication::translate("Sources", std::string(s.menu).c_str()), int(s.source));
    source->setCurrentIndex(std::max(0, source->findData(int(propose.source))));
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &d);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    auto* f = new QFormLayout(&d);
    f->addRow(texte);
    f->addRow(TDialogueFichier::tr("&Durée de comptage (s) :"), duree);
    f->addRow(TDialogueFichier::tr("&Coeff d'activité (ms) :"), coeff);
    f->addRow(TDialogueFichier::tr("&Source :"), source);
    f->addRow(boutons);
    if (d.exec() != QDialog::Accepted)
        return std::nullopt;
    return TReglage{duree->value(), coeff->value(), static_cast<TCompteur::Source>(source->currentData().toInt())};
}

ChoixQuitter demandeSiEnregistrer(QWidget* parent, const QString& question, const QString& detail,
                                  const QString& nomObjet)
{
    QMessageBox box(QMessageBox::Question, TDialogueFichier::tr("Radioactivité"), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setObjectName(nomObjet);
    box.setInformativeText(detail);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return ChoixQuitter::Enregistrer;
    case QMessageBox::Discard:
        return ChoixQuitter::SansEnregistrer;
    default:
        return ChoixQuitter::Annuler;
    }
}
