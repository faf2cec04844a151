#include "barseries.h"

#include <algorithm>

void TBarSeries::addXY(double x, double y)
{
    Column& c = m_columns[x];
    while (!c.visible.empty() && c.visible.back() <= y)
        c.visible.pop_back();
    c.visible.push_back(y);
    ++c.points;
    m_maxY = m_count == 0 ? y : std::max(m_maxY, y);
    ++m_count;
}

void TBarSeries::clear()
{
    m_columns.clear();
    m_count = 0;
    m_maxY = 0;
}

double TBarSeries::maxX() const
{
    return m_columns.empty() ? 0 : m_columns.rbegin()->first;
}
