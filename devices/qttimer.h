#pragma once

#include "timer.h"

#include <QObject>

class QSocketNotifier;

// The counter's timer on the Qt event loop: a kernel timer (timerfd) armed
// at absolute due times on the monotonic clock and watched by the event
// loop. Qt's own timers round every wait up to the millisecond, which at a
// 10 ms coefficient loses about 2 % of the disintegrations.
//
// Time is kept from the due times, not from the wake-ups, on one timeline
// shared by these timers, as on virtual time. The loop wakes a little late
// (a tenth of a millisecond, now and then more); a restart made inside a
// tick, of this timer or another (a count started at the end of the last),
// counts from the tick's due time plus the waits its handler made through
// attendSurLesTicks() (the click's 10 ms, which lengthen the interval),
// not from the late wake-up nor the handler's few microseconds of work.
// Real counts therefore equal virtual ones: the manual clock's elapse() is
// that wait. A tick more than kCalageNs late is a stall (a frozen loop, a
// paused machine), not lateness: it is one tick, and time goes on from the
// moment it came, nothing caught up. An unchanged interval keeps its grid
// (Timer's rules).
// The instant on the timeline: inside a tick, its due time plus the waits
// made since; outside, now (ns on CLOCK_MONOTONIC).
std::int64_t instantDesTicks() noexcept;
// Waits `ns` on the timeline: until instantDesTicks() + ns, a plain sleep on
// the monotonic clock; inside a tick the timeline moves on by exactly `ns`.
void attendSurLesTicks(std::int64_t ns) noexcept;

class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    // A bare wake-up on the build machine is 0.2 ms late at the median and
    // up to 3.6 ms at worst, and its hiccups held a tick up to 8.6 ms (see
    // the README); 10 ms is also the longest a handler holds the loop on
    // purpose (a click). Later than that is the loop held by something else
    // (a window being moved, a paused machine), whose time must not be
    // counted as if the ticks had come.
    static constexpr std::int64_t kCalageNs = 10000000;

    explicit QtTimer(QObject* parent = nullptr);
    ~QtTimer() override;

    // Whether the kernel timer is armed: a disabled timer must cost no
    // wake-up.
    bool isArmed() const noexcept;

    // For the benchmarks: ticks delivered, and of them stalls.
    std::uint64_t ticks() const noexcept { return m_ticks; }
    std::uint64_t stalls() const noexcept { return m_stalls; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    void expiration();
    bool arme() noexcept;
    void desarme() noexcept;

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::int64_t m_period = 0; // ns
    std::int64_t m_due = 0;    // the next tick's due time, ns on CLOCK_MONOTONIC
    std::uint64_t m_armements = 0; // restarts and stops, to tell whether a handler made one
    bool m_desarme = false;        // stopped in a tick: disarmed when it ends
    std::uint64_t m_ticks = 0;
    std::uint64_t m_stalls = 0;
};
