#pragma once

#include "timer.h"

#include <QObject>

class QSocketNotifier;

// The counter's timer on the Qt event loop: a kernel timer (timerfd) armed
// at absolute due times on the monotonic clock and watched by the event
// loop. Qt's own timers round every wait up to the millisecond, which at a
// 10 ms coefficient loses about 2 % of the disintegrations.
//
// Time is kept from the due times, not from the wake-ups: the loop wakes a
// little late (a tenth of a millisecond, now and then more), and a restart
// made inside the timer's own tick counts from that tick's due time plus the
// time the handler itself has run (the click's 10 ms lengthen the interval,
// the wake-up's lateness does not); so does a restart of another of these
// timers from that tick (a count started at the end of the last one). Real
// counts therefore follow the same timeline as counts on virtual time. A tick more than kCalageNs late
// is a stall (a frozen loop, a paused machine), not lateness: it is one
// tick, and time goes on from the moment it came, nothing caught up. An
// unchanged interval keeps its grid (Timer's rules).
class QtTimer : public QObject, public Timer {
    Q_OBJECT
public:
    // A wake-up on this machine is seldom more than 2 ms late (p99 0.1 to
    // 1.5 ms, see the README); 5 ms later is the loop held by something
    // else, whose time must not be counted as if the ticks had come.
    static constexpr std::int64_t kCalageNs = 5000000;

    explicit QtTimer(QObject* parent = nullptr);
    ~QtTimer() override;

    // Whether the kernel timer is armed: a disabled timer must cost no
    // wake-up.
    bool enAttente() const noexcept;

    // For the benchmarks: ticks delivered, and of them stalls.
    std::uint64_t ticks() const noexcept { return m_ticks; }
    std::uint64_t calages() const noexcept { return m_calages; }

protected:
    void restart(std::uint32_t ms) override;
    void stop() noexcept override;

private:
    void expiration();
    bool arme() noexcept;

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::int64_t m_period = 0; // ns
    std::int64_t m_due = 0;    // the next tick's due time, ns on CLOCK_MONOTONIC
    std::uint64_t m_armements = 0; // restarts and stops, to tell whether a handler made one
    std::uint64_t m_ticks = 0;
    std::uint64_t m_calages = 0;
};
