#include "qttimer.h"

#include <QTimer>

#include <limits>

QtTimer::QtTimer(QObject* parent) : QObject(parent), m_timer(new QTimer(this))
{
    // A coarse timer may fire 5 % late, which visibly lowers the counts at
    // small coefficients.
    m_timer->setTimerType(Qt::PreciseTimer);
    connect(m_timer, &QTimer::timeout, this, [this] { fire(); });
}

void QtTimer::restart(std::uint32_t ms)
{
    const auto capped = ms > static_cast<std::uint32_t>(std::numeric_limits<int>::max())
                            ? std::numeric_limits<int>::max()
                            : static_cast<int>(ms);
    m_timer->start(capped);
    if (!m_timer->isActive())
        throw TimerError();
}

void QtTimer::stop() noexcept
{
    m_timer->stop();
}
