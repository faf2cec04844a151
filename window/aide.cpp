#include "aide.h"

#include "secondaire.h"

#include "langue.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

TAide::TAide(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("aide"));
    fermeAuClavier(*this);
    setWindowTitle(tr("Utilisation de Radioactivité"));
    auto* texte = new QTextBrowser(this);
    texte->setObjectName(QStringLiteral("guide"));
    texte->setAccessibleName(tr("Guide d'utilisation"));
    texte->setOpenExternalLinks(true);
    texte->setMarkdown(TAide::texte());
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto* l = new QVBoxLayout(this);
    l->addWidget(texte);
    l->addWidget(boutons);
    resize(640, 560);
}

QString TAide::texte()
{
    QFile f(langueInstallee() == Langue::Anglais ? QStringLiteral(":/aide/utilisation.en.md")
                                                 : QStringLiteral(":/aide/utilisation.md"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
