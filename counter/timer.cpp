#include "timer.h"

void Timer::setInterval(std::uint32_t ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    update();
}

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    update();
}

void Timer::fire()
{
    if (m_enabled && m_interval != 0 && m_onTick)
        m_onTick();
}

void Timer::update()
{
    stop();
    if (!m_enabled || m_interval == 0)
        return;
    try {
        restart(m_interval);
    } catch (...) {
        // A timer that could not start must not claim to be running.
        m_enabled = false;
        stop();
        throw;
    }
}
