#pragma once

// A histogram from (count, how many times) pairs, grown past 1000 where a
// count asks for it, as the counter grows its own.
#include "compteur.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

inline Histogramme histo(std::initializer_list<std::pair<int, std::int32_t>> cells)
{
    Histogramme h(kCellules, 0);
    for (auto [k, n] : cells) {
        if (static_cast<std::size_t>(k) >= h.size())
            h.resize(static_cast<std::size_t>(k) + 1, 0);
        h[static_cast<std::size_t>(k)] += n;
    }
    return h;
}
