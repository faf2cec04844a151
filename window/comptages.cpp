#include "comptages.h"

TComptages::TComptages(TCompteur& compteur, QObject* parent) : QObject(parent), m_compteur(compteur) {}

int TComptages::comptage(int dureeS, int coeff)
{
    oublieEffacement();
    return m_compteur.comptage(dureeS, coeff);
}

TCompteur::Resultat TComptages::fincomptage()
{
    const TCompteur::Resultat r = m_compteur.fincomptage();
    oublieEffacement();
    ++m_nonEnregistres;
    change();
    return r;
}

void TComptages::effacetout()
{
    // Nothing to give back from an empty histogram: the last real one stays.
    if (!m_compteur.mesures().empty())
        m_efface = Efface{m_compteur.sauvegarde(), m_calcul, m_nonEnregistres};
    m_compteur.effacetout();
    m_nonEnregistres = 0;
    change();
    emit annulableChange(annulable());
}

void TComptages::annuleEffacement()
{
    if (!m_efface)
        return;
    Efface e = std::move(*m_efface);
    m_efface.reset();
    m_compteur.restaure(std::move(e.compteur));
    m_nonEnregistres = e.nonEnregistres;
    change();
    m_calcul = e.calcul;
    emit restaure();
    if (m_calcul)
        emit calcule(*m_calcul);
    emit annulableChange(false);
}

void TComptages::oublieEffacement()
{
    if (!m_efface)
        return;
    m_efface.reset();
    emit annulableChange(false);
}

TStatistiques TComptages::calculs()
{
    const TStatistiques s = ::calculs(m_compteur.histo(), m_compteur.durms());
    m_calcul = s;
    emit calcule(s);
    return s;
}

void TComptages::change()
{
    m_calcul.reset();
    emit histogrammeChange();
}
