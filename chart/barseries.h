#pragma once

#include <cstddef>
#include <map>
#include <vector>

// The histogram's bar series. Points are kept in ascending X, a point whose
// X is already present going after the earlier ones. Since a later bar at
// the same X is drawn over the earlier ones, only the bars that can still be
// seen are stored per X: an earlier bar no taller than a later one is
// dropped. In the program the heights at an X only grow, so each X keeps
// one bar and memory and drawing stay bounded by the number of distinct X
// however many points are added, while count() still reports them all.
class TBarSeries {
public:
    struct Column {
        // Heights still seen, earliest first, each lower than the one before;
        // back() is the last point's Y, the bar on top.
        std::vector<double> visible;
        std::size_t points = 0; // points held at this X
        double top() const { return visible.back(); }
    };

    void addXY(double x, double y);
    void clear();

    std::size_t count() const noexcept { return m_count; }
    bool empty() const noexcept { return m_count == 0; }
    double maxX() const; // 0 when empty
    double maxY() const noexcept { return m_maxY; }
    const std::map<double, Column>& columns() const noexcept { return m_columns; }

private:
    std::map<double, Column> m_columns;
    std::size_t m_count = 0;
    double m_maxY = 0;
};
