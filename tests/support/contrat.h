#pragma once

// The timer contract as one table of scenarios, run alike on the manual
// clock (exactly, tests/counter/test_timer.cpp) and on the program's kernel
// timer in real time (tests/window/test_qttimer.cpp). Times in ms from the
// start. Gaps between the rules' answers are 20 ms or more, so that a real
// timer within its tolerance cannot pass for another rule.
#include "timer.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace contrat {

// Done at `a`, outside any tick.
struct Geste {
    std::uint64_t a;
    enum Quoi { Intervalle, Active, Desactive } quoi;
    std::uint32_t valeur = 0;
};

// What the handler of tick `tick` (from 1) does, in this order: waits on the
// timeline (the click), blocks the loop without saying so, sets an interval,
// disables the timer.
struct Handler {
    int tick;
    std::uint32_t attente = 0;
    std::uint32_t bloque = 0;
    std::optional<std::uint32_t> intervalle;
    bool desactive = false;
};

struct Scenario {
    const char* nom;
    std::vector<Geste> gestes;
    std::vector<Handler> handlers;
    std::uint64_t fin;
    std::vector<std::uint64_t> ticks; // when each tick is due
};

inline const std::vector<Scenario>& scenarios()
{
    using G = Geste;
    static const std::vector<Scenario> s = {
        {"ticks once per interval", {{0, G::Intervalle, 50}, {0, G::Active}}, {}, 170, {50, 100, 150}},
        {"a new interval restarts the wait from that moment",
         {{0, G::Intervalle, 100}, {0, G::Active}, {50, G::Intervalle, 80}}, {}, 220, {130, 210}},
        {"the same interval or enabled state keeps the phase",
         {{0, G::Intervalle, 80}, {0, G::Active}, {40, G::Intervalle, 80}, {40, G::Active}}, {}, 200, {80, 160}},
        {"disabled, then enabled: a whole interval from then",
         {{0, G::Intervalle, 60}, {0, G::Active}, {90, G::Desactive}, {120, G::Active}}, {}, 200, {60, 180}},
        {"a zero interval never ticks", {{0, G::Intervalle, 0}, {0, G::Active}}, {}, 100, {}},
        {"a new interval set in a tick counts from its due time plus the click",
         {{0, G::Intervalle, 40}, {0, G::Active}},
         {{1, 10, 0, 60}, {2, 10, 0, 40}, {3, 10, 0, 60}}, 240, {40, 110, 160, 230}},
        {"the same interval set in a tick with a click keeps the grid",
         {{0, G::Intervalle, 50}, {0, G::Active}},
         {{1, 10, 0, 50}, {2, 10, 0, 50}, {3, 10, 0, 50}}, 170, {50, 100, 150}},
        {"a late tick is one tick, and the grid is kept",
         {{0, G::Intervalle, 100}, {0, G::Active}}, {{1, 0, 250, std::nullopt}}, 450, {100, 350, 400}},
        {"disabled in its own tick, it ticks no more",
         {{0, G::Intervalle, 30}, {0, G::Active}}, {{1, 0, 0, std::nullopt, true}}, 150, {30}},
    };
    return s;
}

// A backend to run them on: its timer, the time since the start, time
// passing outside ticks, and the two ways a handler holds the loop.
struct Banc {
    virtual ~Banc() = default;
    virtual Timer& timer() = 0;
    virtual double maintenant() = 0;           // ms since the start
    virtual void jusqua(std::uint64_t ms) = 0; // runs the loop until then
    virtual void attend(std::uint32_t ms) = 0; // on the timeline, as the click
    virtual void bloque(std::uint32_t ms) = 0; // the loop held, nothing said
};

// Plays `s` on `b`, every time `echelle` times longer (a real timer on a
// loaded machine needs room); returns when each tick came, in the table's
// units.
inline std::vector<double> joue(const Scenario& s, Banc& b, std::uint32_t echelle = 1)
{
    std::vector<double> ticks;
    Timer& t = b.timer();
    t.setOnTick([&] {
        ticks.push_back(b.maintenant() / echelle);
        const int n = static_cast<int>(ticks.size());
        for (const Handler& h : s.handlers) {
            if (h.tick != n)
                continue;
            if (h.attente)
                b.attend(h.attente * echelle);
            if (h.bloque)
                b.bloque(h.bloque * echelle);
            if (h.intervalle)
                t.setInterval(*h.intervalle * echelle);
            if (h.desactive)
                t.setEnabled(false);
        }
    });
    for (const Geste& g : s.gestes) {
        b.jusqua(g.a * echelle);
        if (g.quoi == Geste::Intervalle)
            t.setInterval(g.valeur * echelle);
        else
            t.setEnabled(g.quoi == Geste::Active);
    }
    b.jusqua(s.fin * echelle);
    t.setEnabled(false);
    t.setOnTick({});
    return ticks;
}

} // namespace contrat
