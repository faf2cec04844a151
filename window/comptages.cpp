#include "comptages.h"

TComptages::TComptages(TCompteur& compteur, QObject* parent) : QObject(parent), m_compteur(compteur) {}

int TComptages::comptage(int dureeS, int coeff)
{
    const int n = m_compteur.comptage(dureeS, coeff);
    emit compteDebute();
    return n;
}

TCompteur::Resultat TComptages::fincomptage()
{
    const TCompteur::Resultat r = m_compteur.fincomptage();
    emit compteEnregistre(r.n, r.frequence);
    change();
    return r;
}

void TComptages::effacetout()
{
    m_compteur.effacetout();
    emit efface();
    change();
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
