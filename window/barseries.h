#pragma once

#include <cstddef>
#include <map>

// The histogram's bar series. Points are kept in ascending X, a point whose
// X is already present going after the earlier ones. Since a later bar at
// the same X is drawn over the earlier ones, only what can still be seen is
// stored per X: memory and drawing stay bounded by the number of distinct X
// however many points are added, while count() still reports them all.
class TBarSeries {
public:
    struct Colonne {
        double dernier = 0;          // Y of the last point at this X: the bar on top
        double plusHautAvant = 0;    // tallest earlier Y, seen only if above dernier
        std::size_t points = 0;      // points held at this X
    };

    void addXY(double x, double y);
    void clear();

    std::size_t count() const noexcept { return m_count; }
    bool empty() const noexcept { return m_count == 0; }
    double maxX() const; // 0 when empty
    double maxY() const noexcept { return m_maxY; }
    const std::map<double, Colonne>& colonnes() const noexcept { return m_colonnes; }

private:
    std::map<double, Colonne> m_colonnes;
    std::size_t m_count = 0;
    double m_maxY = 0;
};
