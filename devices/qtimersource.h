#pragma once

#include "timer.h"

#include <QTimer>

#include <limits>

// Qt's own timers behind the counter's Timer: the status bar's one-second
// clock, which needs no precision, and the benchmarks' comparison with the
// program's kernel timer (QtTimer). They keep the phase rules (Timer filters
// the calls on which QTimer would restart) but not the timing ones: every
// wait is rounded up to the millisecond, and a coarse timer may tick up to
// 5 % early.
class QTimerSource : public Timer {
public:
    explicit QTimerSource(Qt::TimerType type)
    {
        m_timer.setTimerType(type);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { fire(); });
    }

protected:
    void restart(std::uint32_t ms) override
    {
        constexpr auto kMax = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
        m_timer.start(static_cast<int>(ms > kMax ? kMax : ms));
        if (!m_timer.isActive())
            throw TimerError();
    }
    void stop() noexcept override { m_timer.stop(); }

private:
    QTimer m_timer;
};
