#include "comptages.h"

#include <QTimer>
#include <QWidget>

#include <algorithm>

TComptages::TComptages(TCompteur& compteur, QObject* parent) : QObject(parent), m_compteur(compteur) {}

int TComptages::comptage(int dureeS, int coeff)
{
    oublieEffacement();
    m_clicEnCours = m_clic;
    return m_compteur.comptage(dureeS, coeff);
}

TCompteur::Resultat TComptages::fincomptage()
{
    const TCompteur::Resultat r = m_compteur.fincomptage();
    m_groupes.emplace_back();
    m_clics.push_back(m_clicEnCours);
    oublieEffacement();
    ++m_nonEnregistres;
    change();
    emit compte(r);
    return r;
}

void TComptages::effacetout()
{
    // Nothing to give back from an empty histogram: the last real one stays.
    if (!m_compteur.mesures().empty())
        m_efface = Efface{m_compteur.sauvegarde(), m_groupes, m_clics, m_calcul, m_nonEnregistres};
    m_compteur.effacetout();
    m_groupes.clear();
    m_clics.clear();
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
    m_groupes = std::move(e.groupes);
    m_clics = std::move(e.clics);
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

bool TComptages::groupesNommes() const noexcept
{
    for (const std::string& g : m_groupes)
        if (!g.empty())
            return true;
    return false;
}

void TComptages::ajoute(const std::vector<TCompteur::Mesure>& mesures, const std::vector<std::string>& groupes,
                        const std::vector<Clic>& clics, bool remplace)
{
    if (remplace)
        effacetout();
    else
        oublieEffacement();
    TCompteur::Sauvegarde s = m_compteur.sauvegarde();
    for (const TCompteur::Mesure& m : mesures) {
        if (m.desintegrations >= s.histo.size())
            s.histo.resize(m.desintegrations + 1u, 0);
        ++s.histo[m.desintegrations];
        s.mesures.push_back(m);
    }
    s.nbmesures += static_cast<std::int32_t>(mesures.size());
    m_compteur.restaure(std::move(s));
    m_groupes.insert(m_groupes.end(), groupes.begin(), groupes.end());
    m_groupes.resize(m_compteur.mesures().size());
    m_clics.insert(m_clics.end(), clics.begin(), clics.end());
    m_clics.resize(m_compteur.mesures().size(), Clic::Inconnu);
    m_nonEnregistres += mesures.size();
    change();
    emit restaure();
}

std::optional<TComptages::Clic> TComptages::clicCommun() const noexcept
{
    if (m_clics.empty())
        return std::nullopt;
    // One count whose click is unknown makes it unknown for all: what it
    // was is not "mixed", it is not said.
    if (std::find(m_clics.begin(), m_clics.end(), Clic::Inconnu) != m_clics.end())
        return Clic::Inconnu;
    for (Clic c : m_clics)
        if (c != m_clics.front())
            return std::nullopt;
    return m_clics.front();
}

std::optional<TReference> TComptages::reference() const
{
    const std::optional<Clic> clic = clicCommun();
    const std::optional<TReglage> reglage = reglagesCommuns(m_compteur.mesures()).tous();
    if (!clic || !reglage)
        return std::nullopt;
    // Of counts whose click is unknown, no value is the reference: the two
    // differ by half at 10 ms.
    if (*clic == Clic::Inconnu)
        return std::nullopt;
    const bool son = *clic == Clic::Actif;
    if (!m_reference || !(m_reference->reglage == *reglage) || m_reference->son != son)
        m_reference = Reference{*reglage, son, valeurReference(*reglage, son)};
    return m_reference->valeur;
}

QTimer* suitLesComptages(const TComptages& comptages, QWidget& fenetre, int ms, std::function<void()> miseAJour)
{
    auto* attente = new QTimer(&fenetre);
    attente->setSingleShot(true);
    attente->setInterval(ms);
    QObject::connect(attente, &QTimer::timeout, &fenetre, std::move(miseAJour));
    // Counts given back or read are said as a change first.
    QObject::connect(&comptages, &TComptages::histogrammeChange, attente, [attente, &fenetre] {
        if (fenetre.isVisible() && !attente->isActive())
            attente->start();
    });
    return attente;
}
