#include "barseries.h"

#include <algorithm>

void TBarSeries::addXY(double x, double y)
{
    Colonne& c = m_colonnes[x];
    while (!c.visibles.empty() && c.visibles.back() <= y)
        c.visibles.pop_back();
    c.visibles.push_back(y);
    ++c.points;
    m_maxY = m_count == 0 ? y : std::max(m_maxY, y);
    ++m_count;
}

void TBarSeries::clear()
{
    m_colonnes.clear();
    m_count = 0;
    m_maxY = 0;
}

double TBarSeries::maxX() const
{
    return m_colonnes.empty() ? 0 : m_colonnes.rbegin()->first;
}
