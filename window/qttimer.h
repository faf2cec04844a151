#pragma once

#include "timer.h"

#include <QObject>

class QSocketNotifier;

// The counter's timer on the Qt event loop: a kernel timer (timerfd)
// watched by the event loop. Qt's own timers round every
// wait up to the millisecond, which at a 10 ms coefficient loses about 2 %
// of the disintegrations. The kernel timer is armed a little early, by a
// running estimate of how late the loop wakes up; when the loop does wake
// before the due time, the tick waits out the rest (a busy wait for the
// last kAttenteActiveNs, otherwise a second arming at the due time itself),
// so that a tick is never early and seldom more than a fraction of a
// millisecond late. Each tick arms the next one on the grid of the current
// interval, skipping the due times a busy loop has missed (Timer's rules).
class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    explicit QtTimer(QObject* parent = nullptr);
    ~QtTimer() override;

    // Longest busy wait for a due time, in ns: beyond it the timer is armed
    // again, which costs a wake-up of the loop but no processor time.
    static constexpr std::int64_t kAttenteActiveNs = 50000;


protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    void expiration();
    // Arms the kernel timer once, at `ns` on CLOCK_MONOTONIC.
    bool arme(std::int64_t ns) noexcept;

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::int64_t m_period = 0;   // ns
    std::int64_t m_due = 0;  // when the next tick is due, ns on CLOCK_MONOTONIC
    std::int64_t m_lead = 0;
    bool m_rearmed = false;       // armed again at m_due after an early wake-up
};
