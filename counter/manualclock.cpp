#include "manualclock.h"

#include <algorithm>

ManualTimer* ManualClock::earliest() const
{
    ManualTimer* best = nullptr;
    for (ManualTimer* t : m_timers) {
        if (!t->m_running)
            continue;
        if (!best || t->m_due < best->m_due || (t->m_due == best->m_due && t->m_order < best->m_order))
            best = t;
    }
    return best;
}

bool ManualClock::step()
{
    ManualTimer* e = earliest();
    if (!e)
        return false;
    m_now = std::max(m_now, e->m_due);
    e->tick();
    return true;
}

void ManualClock::advanceTo(std::uint64_t t)
{
    for (ManualTimer* e = earliest(); e && e->m_due <= std::max(t, m_now); e = earliest()) {
        m_now = std::max(m_now, e->m_due);
        e->tick();
    }
    m_now = std::max(m_now, t);
}

ManualTimer::ManualTimer(ManualClock& clock) : m_clock(clock)
{
    m_clock.m_timers.push_back(this);
}

ManualTimer::~ManualTimer()
{
    auto& ts = m_clock.m_timers;
    ts.erase(std::remove(ts.begin(), ts.end(), this), ts.end());
}

void ManualTimer::restart(std::uint32_t ms)
{
    if (m_failNext) {
        m_failNext = false;
        throw TimerError();
    }
    m_running = true;
    m_period = ms;
    m_due = m_clock.m_now + ms;
    m_order = m_clock.m_sequence++;
    ++m_restarts;
}

void ManualTimer::tick()
{
    // Schedule the next periodic tick first, so that a restart made by the
    // handler replaces it.
    m_due += m_period;
    if (m_due <= m_clock.m_now)
        m_due += m_period * ((m_clock.m_now - m_due) / m_period + 1);
    m_order = m_clock.m_sequence++;
    fire();
}
